#pragma once

#include "presentation/form-controls/datatable/DalmiDataGridModel.h"

#include <QTableView>

#include <optional>

class DalmiDataGrid;

// The rows of DalmiDataGrid: no selection, no editing; a tap on an action
// icon or an accessory's check box (pressed and released on the same one)
// acts, and an icon names its action in its tooltip.
class DalmiDataGridView : public QTableView {
public:
    explicit DalmiDataGridView(DalmiDataGrid *grid);

    // What a press hit in the view.
    struct Target {
        int row = -1;
        int slot = -1;
        std::optional<GridAction> action;
        bool checkBox = false;
        bool operator==(const Target &o) const { return row == o.row && action == o.action && checkBox == o.checkBox; }
        bool isSomething() const { return row >= 0 && (action || checkBox); }
    };
    Target targetAt(const QPoint &pos) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    bool canTap(const Target &t) const;
    void tapCheckBox(int row);

    DalmiDataGrid *_grid;
    Target _pressed;
};
