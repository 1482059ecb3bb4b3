/*
 * Draws the heading row and turns presses on sort arrows into calls to the grid's onSortClick.
 * Painting, hit testing and tooltips share one chain of geometry: titleRect gives a heading's
 * room, shownTitle wraps the text into it, and arrowRect places the arrow after the widest wrapped
 * line. Nothing is cached, so the results follow the current section sizes, scroll position and
 * header height. Column widths have to be set before fitHeight, since the wrapping depends on
 * them, and the height it sets decides how many lines shownTitle allows.
 */
#include "presentation/form-controls/datatable/DalmiDataGridHeader.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridParts.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

// No parent is passed, so ownership falls to the table view that takes this as its header.
DalmiDataGridHeader::DalmiDataGridHeader(DalmiDataGrid *grid) : QHeaderView(Qt::Horizontal), _grid(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // The hand cursor over an arrow needs move events while no button is held.
    setMouseTracking(true);
    setSectionResizeMode(QHeaderView::Fixed);
    // Lets a column be set narrower than the style's minimum section size, to which Qt would
    // otherwise raise it.
    setMinimumSectionSize(0);
    setFixedHeight(dalmigrid::gridHeaderHeight);
}

// Used for measuring as well as painting; if the two used different fonts, the line breaks and
// arrow positions would not match the drawn text.
QFont DalmiDataGridHeader::titleFont() const
{
    return tulvoFont(responsiveWidgetSizer(this, 12.0, 13.5));
}

// False for the action column, which lies past the configs, and for a column with a null config.
// Callers rely on this before they dereference the config.
bool DalmiDataGridHeader::showsArrow(int column) const
{
    const auto &p = _grid->params();
    if (column < 0 || column >= p.columnConfigs.size() || p.options.isDashboardOffline)
        return false;
    const ColumnConfigPtr &c = p.columnConfigs.at(column).config;
    return c && c->isSortable;
}

// In viewport coordinates, so it moves with sideways scrolling. A sortable column gives up the
// arrow's width and a gap of 4 even when its title is short.
QRect DalmiDataGridHeader::titleRect(int column) const
{
    const QRect section(sectionViewportPosition(column), 0, sectionSize(column), height());
    QRect r = section.adjusted(dalmigrid::cellPadding, 4, -dalmigrid::cellPadding, -4);
    if (showsArrow(column))
        r.setRight(r.right() - dalmigrid::arrowSize - 4);
    return r;
}

QRect DalmiDataGridHeader::arrowRect(int column) const
{
    if (!showsArrow(column))
        return {};
    const QRect title = titleRect(column);
    const QFontMetrics fm(titleFont());
    int used = 0;
    for (const QString &line : shownTitle(column).lines)
        used = std::max(used, fm.horizontalAdvance(line));
    // A title 60 wide starting at 10 puts the arrow at 74. The cap matters for a long title: the
    // arrow then ends exactly at the column's right padding, because titleRect kept that room
    // free.
    used = std::min(title.width(), used);
    using dalmigrid::arrowSize;
    return QRect(title.left() + used + 4, (height() - arrowSize) / 2, arrowSize, arrowSize);
}

// Call again after widths, titles or font change; the height can shrink back as well as grow, but
// not below gridHeaderHeight.
void DalmiDataGridHeader::fitHeight()
{
    const QFontMetrics fm(titleFont());
    int lines = 1;
    for (int column = 0; column < _grid->params().columnConfigs.size(); ++column) {
        const QString title = _grid->params().columnConfigs.at(column).title.text();
        const int count =
            int(dalmigrid::wrapHeading(title, titleFont(), std::max(1, titleRect(column).width()), 3).lines.size());
        lines = std::max(lines, count);
    }
    // The 8 is the margin of 4 above and below in titleRect. Three lines of 18 give 62, from which
    // shownTitle gets 54 back and so allows three lines; changing one margin without the other
    // breaks this match.
    const int height = std::max(dalmigrid::gridHeaderHeight, lines * fm.lineSpacing() + 8);
    if (height != this->height())
        setFixedHeight(height);
}

DalmiDataGridHeader::ShownTitle DalmiDataGridHeader::shownTitle(int column) const
{
    if (column < 0 || column >= _grid->params().columnConfigs.size())
        return {};
    // Line breaks in a heading's text are spaces: the heading wraps to its column.
    const QRect room = titleRect(column);
    const QFontMetrics fm(titleFont());
    // At least one line is allowed even when the header is lower than a line, and the inner
    // maximum keeps the division from meeting a zero.
    const int maxLines = std::max(1, room.height() / std::max(1, fm.lineSpacing()));
    const dalmigrid::HeadingLines wrapped =
        dalmigrid::wrapHeading(_grid->params().columnConfigs.at(column).title.text(), titleFont(), room.width(), maxLines);
    return {wrapped.lines, wrapped.cut};
}

bool DalmiDataGridHeader::viewportEvent(QEvent *event)
{
    // A cut heading shows itself whole in its tooltip.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int column = logicalIndexAt(help->pos());
        // Past the last section the index is -1, and for the action column shownTitle returns an
        // uncut empty title, so the config list is not read out of range.
        if (column >= 0 && shownTitle(column).cut)
            showPlainToolTip(help->globalPos(),
                             dalmigrid::plainHeading(_grid->params().columnConfigs.at(column).title.text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

void DalmiDataGridHeader::paintSection(QPainter *p, const QRect &rect, int column) const
{
    p->save();
    p->fillRect(rect, QColor::fromRgb(dalmigrid::rowBackground));
    p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dalmigrid::divider());
    const auto &params = _grid->params();
    p->setFont(titleFont());
    if (column < params.columnConfigs.size()) {
        const GridColumn &col = params.columnConfigs.at(column);
        // The arrow test comes first because the config may be null. The title's colour follows
        // the sort direction, while the arrow's blue below follows isActiveSort and isArrowMuted.
        const bool ascending = showsArrow(column) && col.config->isAscending;
        p->setPen(QColor::fromRgb(ascending ? dalmigrid::headingDefault : dalmigrid::headingGrey));
        // titleRect answers in viewport coordinates, but Qt may ask for a section at another
        // place; the shift moves the title to the rectangle given and is 0 when both agree.
        const QRect title = titleRect(column).translated(rect.left() - sectionViewportPosition(column), 0);
        p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, shownTitle(column).lines.join(QLatin1Char('\n')));
        if (showsArrow(column)) {
            const bool blue = col.config->isActiveSort && !col.config->isArrowMuted;
            const QRect arrow = arrowRect(column).translated(rect.left() - sectionViewportPosition(column), 0);
            const int glyph = col.config->isAscending ? TulvoIcon::arrowDownward : TulvoIcon::arrowUpward;
            const QColor colour = QColor::fromRgb(blue ? TulvoColors::blue : dalmigrid::arrowDark);
            p->drawPixmap(arrow.topLeft(),
                          dalmigrid::glyphPixmap(glyph, dalmigrid::arrowSize, colour, devicePixelRatioF()));
        }
    } else if (column == _grid->model()->actionColumn() && _grid->model()->showsActionsHeading()) {
        // "Actions" in a box at the right: 90 wide for view-mode grids and
        // the dashboard, 60 otherwise; wider for a longer word, never wider
        // than the column.
        const int wanted = params.options.rightViewIconEvent || params.options.isDashboard ? 90 : 60;
        // Measured in the title font set above, which is still the painter's font here.
        const int word = p->fontMetrics().horizontalAdvance(tulvoText(QStringLiteral("LBLActions")));
        // For a wanted width of 60 and a word of 75 the box is 75, and the text starts 75 left of
        // the section's right edge if the column has that room.
        const int box = std::min(rect.width() - dalmigrid::cellPadding, std::max(wanted, word));
        p->setPen(QColor::fromRgb(dalmigrid::headingGrey));
        p->drawText(QRect(rect.right() + 1 - box, rect.top(), box, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    tulvoText(QStringLiteral("LBLActions")));
    }
    p->restore();
}

void DalmiDataGridHeader::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    for (int column = 0; column < _grid->params().columnConfigs.size(); ++column) {
        // The target is 4 larger on each side than the drawn arrow, so a 16 wide arrow takes
        // presses over 24. Returning after the first hit means one press sorts one column at most
        // and does not reach the base class.
        if (arrowRect(column).adjusted(-4, -4, 4, 4).contains(pos)) {
            _grid->onSortClick(column);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void DalmiDataGridHeader::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    bool overArrow = false;
    for (int column = 0; column < _grid->params().columnConfigs.size() && !overArrow; ++column)
        overArrow = arrowRect(column).adjusted(-4, -4, 4, 4).contains(pos);
    setCursor(overArrow ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QHeaderView::mouseMoveEvent(event);
}
