/*
 * Flows items into rows, breaking to a new row when the next item would pass the right edge.
 * arrange() does the work both for measuring a height and for placing items, so the two agree;
 * empty items take no room in it.
 */
#include "presentation/form-controls/WrapLayout.h"

#include <QWidget>

WrapLayout::WrapLayout(int spacing, int runSpacing, QWidget *parent)
    : QLayout(parent), _spacing(spacing), _runSpacing(runSpacing)
{
    // arrange() uses the whole rectangle and subtracts no margins.
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout()
{
    // The layout owns its items; takeAt() returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapLayout::addItem(QLayoutItem *item)
{
    _items << item;
}

QLayoutItem *WrapLayout::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

QSize WrapLayout::sizeHint() const
{
    // All items in one run.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem *item : _items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        width += s.width() + (shown++ ? _spacing : 0);
        height = std::max(height, s.height());
    }
    return QSize(width, height);
}

QSize WrapLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem *item : _items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void WrapLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect &rect, bool apply) const
{
    int x = rect.x();
    int y = rect.y();
    int runHeight = 0;
    for (QLayoutItem *item : _items) {
        if (item->isEmpty())
            continue;
        QSize s = item->sizeHint().boundedTo(QSize(std::max(rect.width(), 1), QWIDGETSIZE_MAX));
        // An item whose text wraps takes the height of its lines at its width.
        if (item->hasHeightForWidth())
            s.setHeight(std::max(s.height(), item->heightForWidth(s.width())));
        // The first item of a run never wraps, however wide. QRect::right() is x + width - 1,
        // hence the + 1: at width 100 and spacing 10, two items of 45 fill the run exactly and a
        // third wraps.
        if (x > rect.x() && x + s.width() > rect.right() + 1) {
            x = rect.x();
            y += runHeight + _runSpacing;
            runHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + _spacing;
        runHeight = std::max(runHeight, s.height());
    }
    return y + runHeight - rect.y();
}
