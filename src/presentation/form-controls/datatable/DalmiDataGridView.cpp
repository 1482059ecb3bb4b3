/*
 * Turns mouse positions over the grid's rows into row actions, check box clicks, cursor shapes and
 * tooltips. Press, release, move and tooltip events go through targetAt(), which works out what
 * lies under the point from the model and the slot geometry. A press is kept in _pressed until a
 * release compares it with its own target and decides whether to act. The view stores no row data:
 * it reads the model and the options through _grid when an event arrives.
 */
#include "presentation/form-controls/datatable/DalmiDataGridView.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridParts.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

DalmiDataGridView::DalmiDataGridView(DalmiDataGrid *grid) : QTableView(grid), _grid(grid)
{
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(dalmigrid::gridRowHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(dalmigrid::rowBackground));
    palette.setColor(QPalette::Window, QColor::fromRgb(dalmigrid::rowBackground));
    setPalette(palette);
}

DalmiDataGridView::Target DalmiDataGridView::targetAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    Target t;
    if (!index.isValid())
        return t;
    // From here on the row is set even if no icon or box is hit, so a valid row alone does not
    // make a target; isSomething() asks for more.
    t.row = index.row();
    const DalmiDataGridModel *model = _grid->model();
    if (index.column() == model->actionColumn()) {
        const DalmiDataGridModel::Row *row = model->row(index.row());
        if (!row)
            return t;
        const QList<QRect> rects =
            dalmigrid::slotRects(visualRect(index), row->actions, dalmigrid::actionInset(_grid->params().options));
        // The index i means the same slot in rects and in row->actions. A point on a slot that is
        // not shown yields no action.
        for (int i = 0; i < rects.size(); ++i)
            if (rects.at(i).contains(pos) && row->actions.at(i).shown) {
                t.action = row->actions.at(i).action;
                t.slot = i;
            }
    } else if (model->cellKind(index.column()) == DalmiDataGridModel::CellKind::accessory
               && index.row() < dalmigrid::accessoryCheckBoxRows) {
        t.checkBox = dalmigrid::checkBoxRectIn(visualRect(index), responsiveWidgetSizer(this, 18, 20)).contains(pos);
    }
    return t;
}

void DalmiDataGridView::mousePressEvent(QMouseEvent *event)
{
    // A press with another button clears the remembered target, so the release that follows finds
    // nothing to match.
    _pressed = event->button() == Qt::LeftButton ? targetAt(event->position().toPoint()) : Target{};
    QTableView::mousePressEvent(event);
}

void DalmiDataGridView::mouseReleaseEvent(QMouseEvent *event)
{
    const Target released = targetAt(event->position().toPoint());
    // The press is taken and cleared before anything is triggered, so one press leads to one
    // action at most.
    const Target pressed = std::exchange(_pressed, Target{});
    QTableView::mouseReleaseEvent(event);
    // Pressing an icon in row 3 and letting go over row 4 ends here, because the rows differ.
    if (event->button() != Qt::LeftButton || !released.isSomething() || !(released == pressed))
        return;
    if (released.checkBox)
        tapCheckBox(released.row);
    else if (canTap(released))
        _grid->triggerAction(released.row, *released.action);
}

void DalmiDataGridView::mouseMoveEvent(QMouseEvent *event)
{
    const Target t = targetAt(event->position().toPoint());
    // The hand follows the same conditions as a release: a box in view mode and an icon that is
    // not tappable keep the arrow.
    const bool hand = (t.checkBox && !_grid->params().options.rightViewIconEvent) || canTap(t);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

bool DalmiDataGridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Target t = targetAt(help->pos());
        const DalmiDataGridModel::Row *row = t.row >= 0 ? _grid->model()->row(t.row) : nullptr;
        // Tappable or not, a shown icon gets its tooltip; elsewhere a tooltip still open is
        // hidden.
        if (row && t.action && t.slot >= 0)
            showPlainToolTip(help->globalPos(), tulvoText(QString::fromLatin1(row->actions.at(t.slot).tooltip)),
                             viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool DalmiDataGridView::canTap(const Target &t) const
{
    if (!t.action || t.row < 0)
        return false;
    const DalmiDataGridModel::Row *row = _grid->model()->row(t.row);
    return row && t.slot >= 0 && row->actions.at(t.slot).tappable;
}

void DalmiDataGridView::tapCheckBox(int row)
{
    // The box is read-only in view mode: it has no tap action at all.
    if (_grid->params().options.rightViewIconEvent)
        return;
    const DalmiDataGridModel::Row *values = _grid->model()->row(row);
    if (values)
        _grid->model()->checkBoxClick(row, values->isSelected);
}
