/*
 * Scrolls the nearest enclosing scroll area just far enough to show a field that failed
 * validation, then raises the error snack bar unless the form is a popup.
 */
#include "presentation/common/ErrorPointer.h"

#include "presentation/common/SnackBar.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int scrollDurationMs = 300;

// The search starts at the parent, so a field that is itself a scroll area is not taken for its
// own container. A null widget gives nullptr.
QScrollArea *scrollAreaAround(QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    return nullptr;
}

// Moves the scroll bar to the value that shows the field, gliding there.
void glideTo(QScrollBar *bar, int value)
{
    if (!bar || bar->value() == value)
        return;
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(scrollDurationMs);
    animation->setEndValue(value);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void errorPointer(QWidget *field, QWidget *context, const QString &errorText, bool isPopup)
{
    if (QScrollArea *area = scrollAreaAround(field); area && area->widget()) {
        QScrollBar *bar = area->verticalScrollBar();
        // Measured in the content's coordinates, like the bar's value. With the bar at 100, a
        // viewport 400 high and a field 40 high at 600, the bottom edge 640 lies past 500, so the
        // target is 240.
        const int top = field->mapTo(area->widget(), QPoint(0, 0)).y();
        const int visible = area->viewport()->height();
        int target = bar->value();
        if (top < bar->value())
            target = top;
        else if (top + field->height() > bar->value() + visible)
            target = top + field->height() - visible;
        glideTo(bar, qBound(bar->minimum(), target, bar->maximum()));
    }
    if (!isPopup)
        errorSnackBar(context, errorText.isEmpty() ? qtTrId("LBLPleaseprovideinputfortherequiredfields") : errorText);
}
