#pragma once

#include <QHeaderView>
#include <QStringList>

class DalmiDataGrid;

// The heading row of DalmiDataGrid: each column's title, wrapped between
// words (or at a soft hyphen) to its column, and the sort arrow of a sortable column; taps on an
// arrow sort the grid.
class DalmiDataGridHeader : public QHeaderView {
public:
    explicit DalmiDataGridHeader(DalmiDataGrid *grid);

    QFont titleFont() const;
    bool showsArrow(int column) const;
    // The title's room and the arrow after it.
    QRect titleRect(int column) const;
    QRect arrowRect(int column) const;

    // The header grows to hold the headings' lines (up to three) in full:
    // a heading that wraps is never clipped at its top and bottom.
    void fitHeight();

    // The heading as drawn in its room: wrapped between words or at a soft
    // hyphen only, as many lines as the header holds; a word wider than the column, or a last line
    // that leaves words out, ends in an ellipsis (cut then says so).
    struct ShownTitle {
        QStringList lines;
        bool cut = false;
    };
    ShownTitle shownTitle(int column) const;

protected:
    // A cut heading shows itself whole in its tooltip.
    bool viewportEvent(QEvent *event) override;
    void paintSection(QPainter *p, const QRect &rect, int column) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    DalmiDataGrid *_grid;
};
