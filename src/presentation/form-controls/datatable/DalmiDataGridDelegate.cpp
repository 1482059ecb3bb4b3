/*
 * Paints one grid cell at a time from the row record the model holds, keeping no cell state of its
 * own. Each call to paint lays down background and divider, then sends the action column to the
 * icon painter and the other columns to a painter that switches on the model's cell kind. Texts
 * and colours come ready-made from the row; sizes follow the view's width class and pixmaps its
 * pixel ratio. The grid's model and view must therefore exist before the first paint.
 */
#include "presentation/form-controls/datatable/DalmiDataGridDelegate.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridParts.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"

#include <QPainter>
#include <QTableView>

// The grid is also the QObject parent, so it deletes the delegate and the plain back pointer needs
// no clean-up here.
DalmiDataGridDelegate::DalmiDataGridDelegate(DalmiDataGrid *grid) : QStyledItemDelegate(grid), _grid(grid) {}

void DalmiDataGridDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    // Paired with the restore at the end: the cell painters change font, pen and render hints and
    // may return early, and none of that may leak into the next cell.
    p->save();
    p->fillRect(cell, QColor::fromRgb(dalmigrid::rowBackground));
    p->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), dalmigrid::divider());
    const DalmiDataGridModel *model = _grid->model();
    const DalmiDataGridModel::Row *row = model->row(index.row());
    // With no row record from the model, the cell stays an empty band with its divider.
    if (row) {
        if (index.column() == model->actionColumn())
            paintActions(p, cell, *row);
        else
            paintCell(p, cell, index, *row);
    }
    p->restore();
}

QSize DalmiDataGridDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The same height for all rows, found without reading a row, so asking for a hint costs no
    // data access.
    return {100, dalmigrid::gridRowHeight};
}

QWidget *DalmiDataGridDelegate::view() const
{
    return _grid->view();
}

qreal DalmiDataGridDelegate::dpr() const
{
    return view()->devicePixelRatioF();
}

void DalmiDataGridDelegate::paintText(QPainter *p, const QRect &area, const QString &text, const QColor &color) const
{
    // The font must be set before fontMetrics() is asked, or the ellipsis would be placed by
    // another font's widths. The width is held at 0 or more because the paddings can exceed a very
    // narrow column.
    p->setFont(tulvoFont(responsiveWidgetSizer(view(), 12, 14)));
    p->setPen(color);
    p->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, area.width())));
}

void DalmiDataGridDelegate::paintCell(QPainter *p, const QRect &cell, const QModelIndex &index,
                                      const DalmiDataGridModel::Row &row) const
{
    const int column = index.column();
    const QRect content = cell.adjusted(dalmigrid::cellPadding, 0, -dalmigrid::cellPadding, 0);
    switch (_grid->model()->cellKind(column)) {
    case DalmiDataGridModel::CellKind::signature: {
        if (!row.signature || row.signature->isEmpty())
            return;
        const QPixmap pm = dalmigrid::signaturePixmap(*row.signature);
        if (pm.isNull())
            return;
        const QRect box(content.left(), cell.top() + (cell.height() - 40) / 2, 100, 40);
        // Fits the image in the 100 by 40 box without distortion: a 300 by 60 image becomes 100 by
        // 20, placed at the box's top left corner.
        const QSize drawn = pm.size().scaled(box.size(), Qt::KeepAspectRatio);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(QRect(box.topLeft(), drawn), pm);
        return;
    }
    case DalmiDataGridModel::CellKind::language: {
        if (row.isSampleLogBook) {
            const QPixmap pm = dalmigrid::glyphPixmap(TulvoIcon::sample, 22, QColor::fromRgb(TulvoColors::blue), dpr());
            p->drawPixmap(cell.left() + 3, cell.top() + (cell.height() - 22) / 2, pm);
        } else if (dalmigrid::hasFlag(row.language)) {
            const QPixmap pm = dalmigrid::flagPixmap(row.language, dpr());
            // The pixmap's width counts device pixels while the painter works in logical ones: 44
            // pixels at a ratio of 2 take up 22.
            const int side = int(pm.width() / pm.devicePixelRatio());
            p->drawPixmap(cell.left() + 3, cell.top() + (cell.height() - side) / 2, pm);
        }
        return;
    }
    case DalmiDataGridModel::CellKind::nothing: return;
    case DalmiDataGridModel::CellKind::accessory: {
        QRect text = content;
        if (index.row() < dalmigrid::accessoryCheckBoxRows) {
            const int size = responsiveWidgetSizer(view(), 18, 20);
            const QRect box = dalmigrid::checkBoxRectIn(cell, size);
            p->drawPixmap(box.topLeft(),
                          dalmigrid::glyphPixmap(TulvoCheckBox::boxGlyph(row.isSelected), size, Qt::black, dpr()));
            // QRect::right() is the last pixel inside the box, so the 1 steps past it and the 10
            // is the gap before the text.
            text.setLeft(box.right() + 1 + 10);
        } else {
            // Rows past the check box rows have no box, but their text is still indented.
            text.setLeft(content.left() + 30);
        }
        paintText(p, text, row.texts.value(column), row.colors.value(column));
        return;
    }
    case DalmiDataGridModel::CellKind::text:
        paintText(p, content, row.texts.value(column), row.colors.value(column));
        return;
    }
}

void DalmiDataGridDelegate::paintActions(QPainter *p, const QRect &cell, const DalmiDataGridModel::Row &row) const
{
    // One rectangle per slot, in the order of row.actions; hidden slots are skipped in the loop
    // below without shifting the index that pairs the two lists.
    const QList<QRect> rects = dalmigrid::slotRects(cell, row.actions, dalmigrid::actionInset(_grid->params().options));
    for (int i = 0; i < row.actions.size(); ++i) {
        const GridActionSlot &slot = row.actions.at(i);
        if (!slot.shown)
            continue;
        const int size = responsiveWidgetSizer(view(), slot.size, slot.wideSize);
        const QRect r = rects.at(i);
        // Centres the icon in its slot: a 20 wide icon in a 30 wide slot starts 5 in.
        p->drawPixmap(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2,
                      dalmigrid::glyphPixmap(slot.glyph, size, slot.color, dpr()));
    }
}
