#pragma once

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/startup/Constants.h"

#include <QEvent>
#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>
#include <functional>

// Keeps a screen's body inside the visible part of its scroll area, that is
// the window less the side menu and the progress column: every grid in the
// body takes the width the screen asks for but never more than the body has,
// and the screen's own fields are sized again (onWidth) whenever that width
// changes (window resized, menu or column opened or closed, scroll bar shown).
// The body never scrolls sideways.
class WorkAreaFit : public QObject {
public:
    // The width a grid asks for before the body's width limits it.
    using Preferred = std::function<double(const QWidget *grid)>;

    WorkAreaFit(QScrollArea *area, Preferred preferred, std::function<void(double)> onWidth = {})
        : QObject(area), _area(area), _preferred(std::move(preferred)), _onWidth(std::move(onWidth))
    {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->viewport()->installEventFilter(this);
    }

    // The width the body's content can take: the visible area less the
    // margins of the content's layout.
    double width() const
    {
        if (!_area)
            return 0;
        double visible = _area->viewport()->width();
        if (QWidget *content = _area->widget(); content && content->layout()) {
            const QMargins margins = content->layout()->contentsMargins();
            visible -= margins.left() + margins.right();
        }
        return std::max(0.0, visible);
    }

    // The preferred width of a grid, capped at the body's width.
    double gridWidth(const QWidget *grid) const
    {
        const double preferred = _preferred ? _preferred(grid) : width();
        return std::max(0.0, std::min(preferred, width()));
    }

    // Gives every grid in the body its width and calls onWidth.
    void apply()
    {
        if (!_area || !_area->widget())
            return;
        for (DalmiDataGrid *grid : _area->widget()->findChildren<DalmiDataGrid *>()) {
            const double target = gridWidth(grid);
            if (grid->params().gridWidth != target)
                grid->setGridWidth(target);
        }
        if (_onWidth)
            _onWidth(width());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hidden area is sized once more when it shows (a page of a stack).
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && _area
            && watched == _area->viewport())
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QScrollArea> _area;
    Preferred _preferred;
    std::function<void(double)> _onWidth;
};
