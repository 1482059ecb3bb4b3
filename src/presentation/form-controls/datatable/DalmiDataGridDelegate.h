#pragma once

#include "presentation/form-controls/datatable/DalmiDataGridModel.h"

#include <QStyledItemDelegate>

class DalmiDataGrid;

// The cells of DalmiDataGrid: a row's texts in their colours, the special
// cells (signature, flag, accessory check box) and the row's action icons.
class DalmiDataGridDelegate : public QStyledItemDelegate {
public:
    explicit DalmiDataGridDelegate(DalmiDataGrid *grid);

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QWidget *view() const;
    qreal dpr() const;
    void paintText(QPainter *p, const QRect &area, const QString &text, const QColor &color) const;
    void paintCell(QPainter *p, const QRect &cell, const QModelIndex &index, const DalmiDataGridModel::Row &row) const;
    void paintActions(QPainter *p, const QRect &cell, const DalmiDataGridModel::Row &row) const;

    DalmiDataGrid *_grid;
};
