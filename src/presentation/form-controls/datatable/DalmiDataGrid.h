#pragma once

#include "presentation/form-controls/datatable/ColumnConfig.h"
#include "presentation/form-controls/datatable/DalmiDataGridModel.h"
#include "presentation/form-controls/datatable/GridRows.h"
#include "presentation/startup/TulvoWidget.h"

#include <QFont>
#include <QHash>

class DalmiDataGridHeader;
class QFontMetrics;
class QHeaderView;
class QLabel;
class QTableView;
class TulvoErrorContainer;

// The one table control of the system: a header row with optional sort
// arrows, one row per record of the caller's list, special cells for a fixed
// set of keys and, after the last column, each row's action group.
//
//   auto *grid = new DalmiDataGrid(
//       {{"LBLName", std::make_shared<ColumnConfig>()}, {"LBLSignature"}},   // headings, in order
//       {"reviewerFullName", "reviewerSignature"},                         // one key per heading
//       &step.teamMembers,                                                 // the caller's list
//       [](GridRow &row, int i) { ... },                                   // rowViewEvent
//       [](int column, bool ascending) {},                                 // sortClickEvent
//       0.8 * windowWidth,                                                 // gridWidth
//       {.isSignView = true, .rightViewIconEvent = isReadOnly, .rightDeleteIconEvent = !isReadOnly,
//        .rowEditEvent = ..., .rowDeleteEvent = ...});
//
// Rows are records with the grid-row interface (get(key), isSelected,
// isDefault, signature); callbacks receive the record and its index (cast it
// back to its own type). The grid never changes data except a row's
// isSelected (the accessory check boxes) and the sort state of the
// ColumnConfig records, which it shares with the caller.
//
// Special cells: "status" 0 "Skipped" orange / 3 completed green;
// "stepStatus" 1 in progress blue / 3 completed green; "logBookStatus"
// "In-Progress" orange / "Completed" green; "showReviewedDate" as
// dd-MM-yyyy; "language" in column 0 of the dashboard: the flag (or the
// sample icon); a column headed with the translation of "LBLSignature": the
// row's signature image; "dqAccessoryName": a check box on rows 0 to 3.
// Action group, first match: dashboard set (isQualificationReport, or
// isDashboard while online): view, PDF, e-mail, maintenance notice; offline
// set (isDashboardOffline): view, delete (isDeleteIcon), synchronise
// (completed rows); generic set: view, edit, delete by the right*IconEvent
// flags, isSignView and the row's isDefault / isSelected.
//
// The grid reads the caller's list when it is created and at refresh()
// (rows added, removed or changed in place); rowsAdded, rowsRemoved and
// rowChanged read only the rows they name; setRows takes another list
// object (what a new key does). Only the rows on screen are ever read, so
// long lists stay smooth. A column wants its heading on one line and the
// texts of its first rows whole; spare width goes to the columns by their
// weights (ColumnConfig::columnWidth, else what they want). A grid short of
// room first wraps headings (between words or at a soft hyphen, to two lines,
// then to their longest word; the header grows for all columns), and only
// then cuts texts: it gives the columns that want least what they want and
// narrows the widest alike, so that the action group stays in sight, and
// scrolls sideways only when not even a few letters of every column fit. A row that cannot be shown (a key it lacks, a
// status that is not a whole number, a tap whose callback is missing) is
// logged and the grid shows the error box in its place.
class DalmiDataGrid : public TulvoWidget {
    Q_OBJECT
public:
    using RowCallback = DalmiDataGridParams::RowCallback;
    using SortCallback = DalmiDataGridParams::SortCallback;
    using Options = DalmiDataGridParams::Options;

    DalmiDataGrid(ColumnConfigs columnConfigs, QStringList columnKeys, GridRows rows, RowCallback rowViewEvent,
                  SortCallback sortClickEvent, double gridWidth, Options options = {}, QWidget *parent = nullptr);
    ~DalmiDataGrid() override;

    // The next build: the row list is read again (count and values), and the
    // column descriptions with it.
    void refresh();
    // Rows added to, removed from or changed in the caller's list: only those
    // rows are read again (a step's list editor keeps the grid as it is).
    void rowsAdded(int first, int count = 1);
    void rowsRemoved(int first, int count = 1);
    void rowChanged(int row);
    // Another list object, or new headings (what a new key does).
    void setRows(GridRows rows);
    void setColumnConfigs(ColumnConfigs columnConfigs, QStringList columnKeys);
    // New flags and callbacks from the parent; the rows stay.
    void setOptions(Options options);
    void setGridWidth(double gridWidth);
    // A grid that scrolls within takes the height its page gives it (down to
    // a few rows) and scrolls its rows under its header, so that the page
    // around it (a list's title, search and paging) stays in sight; by
    // default a grid is as high as its first ten rows at least.
    void setScrollsWithin(bool scrollsWithin);

    // A tap on the sort arrow of a column.
    void onSortClick(int column);
    // A tap on an action icon of a row: calls the action's callback with the
    // row's record and index.
    void triggerAction(int row, GridAction action);

    const DalmiDataGridParams &params() const { return _params; }
    DalmiDataGridModel *model() const { return _model; }
    QTableView *view() const { return _view; }
    QHeaderView *header() const;
    QLabel *emptyBox() const { return _emptyBox; }
    bool isShowingError() const;
    // Where things are: action slots and check boxes in the view's viewport,
    // sort arrows in the header (empty rectangles when absent).
    QRect actionRect(int row, GridAction action) const;
    QRect checkBoxRect(int row) const;
    QRect sortArrowRect(int column) const;
    // A column's heading as drawn (lines apart by "\n"), and the whole
    // heading when that is cut, else the empty text: its tooltip.
    QString shownHeading(int column) const;
    QString headingToolTip(int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void retranslate() override;
    void restyle() override;

private:
    void build();
    DalmiDataGridHeader *gridHeader() const;
    void layoutColumns();
    void updateParts();
    void showError();
    int actionsColumnWidth() const;
    int contentHeight(int rows) const;
    int leastRowsShown() const;
    int cellTextWidth(const QString &text, const QFont &font, const QFontMetrics &metrics);

    DalmiDataGridParams _params;
    DalmiDataGridModel *_model = nullptr;
    QTableView *_view = nullptr;
    QLabel *_emptyBox = nullptr;
    QWidget *_emptyArea = nullptr;
    TulvoErrorContainer *_error = nullptr;
    bool _horizontalOverflow = false;
    bool _scrollsWithin = false;
    // The cell texts' widths measured so far in the cells' font: the columns
    // are laid out again on every resize, restyle and refresh, mostly with
    // the same texts.
    QHash<QString, int> _cellTextWidths;
    QFont _cellTextWidthsFont;
};
