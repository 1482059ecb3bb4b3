/*
 * Turns stored Base64 text into images and leads the user to a field that failed a check.
 * errorPointer() walks outwards through the scroll areas around the field, starts an animated
 * scroll in each, and then shows the message unless a popup asked for none.
 */
#include "presentation/form-controls/CommonHelperUi.h"

#include "presentation/dialogs/SnackBar.h"
#include "servicelayer/components/Base64Text.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The scroll areas holding the widget, nearest first.
QList<QScrollArea *> scrollAreasAround(QWidget *widget)
{
    QList<QScrollArea *> areas;
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // Areas without a content widget are skipped, since positions are mapped onto that widget.
        if (auto *area = qobject_cast<QScrollArea *>(parent); area && area->widget())
            areas << area;
    }
    return areas;
}

void scrollTo(QScrollBar *bar, int value)
{
    // A field near the end may not reach the top: a target of 500 with a maximum of 320 scrolls to
    // 320.
    value = std::clamp(value, bar->minimum(), bar->maximum());
    if (value == bar->value())
        return;
    // With no start value set, the animation begins at the bar's current position.
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(CommonHelperUi::scrollDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(value);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

std::optional<QImage> CommonHelperUi::convertBytesToImage(const std::optional<QString> &text)
{
    const std::optional<QByteArray> bytes = Base64Text::convertStringToBytes(text);
    if (!bytes)
        return std::nullopt;
    return QImage::fromData(*bytes);
}

void CommonHelperUi::errorPointer(QWidget *field, QWidget *screen, const QString &errorText, bool isPopup)
{
    if (field) {
        // The nearest area brings the field to its top, each outer one the area inside it.
        QWidget *target = field;
        for (QScrollArea *area : scrollAreasAround(field)) {
            // Measured within the content widget, so the current scroll position does not alter
            // the result.
            scrollTo(area->verticalScrollBar(), target->mapTo(area->widget(), QPoint(0, 0)).y());
            target = area;
        }
    }
    if (!isPopup) {
        SnackBar *bar = errorSnackBar(screen ? screen : field, errorText);
        if (bar && field)
            bar->keepClearOf(field);
    }
}
