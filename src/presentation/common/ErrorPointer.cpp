#include "presentation/common/ErrorPointer.h"

#include "presentation/common/SnackBar.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int scrollMilliseconds = 300;

// The scroll-bar value that brings the field's rectangle into the viewport,
// with a small margin, moving as little as possible.
int targetValue(QScrollArea *area, QWidget *field)
{
    QScrollBar *bar = area->verticalScrollBar();
    const QWidget *content = area->widget();
    const int top = field->mapTo(content, QPoint(0, 0)).y() - 10;
    const int bottom = top + field->height() + 20;
    const int viewport = area->viewport()->height();
    int value = bar->value();
    if (top < value)
        value = top;
    else if (bottom > value + viewport)
        value = std::min(top, bottom - viewport);
    return std::clamp(value, bar->minimum(), bar->maximum());
}

} // namespace

void errorPointer(QWidget *field, QWidget *context, const QString &errorText, bool isPopup)
{
    for (QWidget *w = field ? field->parentWidget() : nullptr; w; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(field))
            continue;
        QScrollBar *bar = area->verticalScrollBar();
        const int target = targetValue(area, field);
        if (target != bar->value()) {
            auto *animation = new QPropertyAnimation(bar, "value", bar);
            animation->setDuration(scrollMilliseconds);
            animation->setEasingCurve(QEasingCurve::InOutCubic);
            animation->setEndValue(target);
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    if (!isPopup && context)
        errorSnackBar(context, errorText);
}
