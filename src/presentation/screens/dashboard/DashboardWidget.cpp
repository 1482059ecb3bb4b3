/*
 * Shows the logbook list and reloads it when the user pages, sorts, filters, searches or switches
 * between online and offline. Members such as _pageNumber, _searchText and _sortKey hold the
 * query; _getLogbooks() sends them and stores the answer, and refreshList() then updates the
 * existing grid and pager. A change of mode or layout goes through redraw(), which builds the
 * whole page anew from the same members. Offline rows are decoded bit by bit as they scroll into
 * view. Handlers are coroutines, so each tests a QPointer to the body after a wait.
 */
#include "presentation/screens/dashboard/DashboardWidget.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/GridPagination.h"
#include "presentation/form-controls/FilledWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoSearchBox.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/dashboard/DashboardRowActions.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/ExportToExcel.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/logbook/OfflineDashboardList.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace {

const QString widgetLabel = QStringLiteral("dashboard widget");
const QString fileLabel = QStringLiteral("dashboardlistscreen");

TextStyle dashboardTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 14, 22), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle noticeStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 11, 13)), QColor::fromRgb(TulvoColors::orange)};
}

} // namespace

// Starts from an answer that has already been loaded, so building the body sends no request. Only
// the exact mode text "true" means offline. An answer without a list leaves _rows empty, and the
// grid then shows its empty label.
DashboardWidget::DashboardWidget(const DashboardView &firstAnswer, const QString &modeText, QWidget *parent)
    : TulvoWidget(parent), _isOffline(modeText == QLatin1String("true")), _toggleIndex(_isOffline ? 1 : 0),
      _lastAnswer(firstAnswer), _unreadableOfflineRows(firstAnswer.unreadableOfflineRows),
      _rowActions(new DashboardRowActions(this))
{
    setObjectName(QStringLiteral("DashboardWidget"));
    if (firstAnswer.data && firstAnswer.data->filteredList)
        _rows = *firstAnswer.data->filteredList;
    if (_isOffline)
        _offlineRows = firstAnswer.offlineRows;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("dashboardScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table follows the width of the visible area (window resized,
    // vertical scroll bar shown or hidden).
    _scroll->viewport()->installEventFilter(this);
    column->addWidget(_scroll);
    // Noted before the first build, so that restyle() can tell whether the window has since
    // crossed the desktop width.
    _isDesktopLayout = Responsive::isDesktop(this);
    build();
}

DashboardWidget::~DashboardWidget() = default;

// ---- building ----------------------------------------------------------------

void DashboardWidget::build()
{
    // Made in the scroll area's viewport, where setWidget puts it: built
    // parentless, the page and every control in it would have their style
    // resolved again when it moves there.
    // The body's light blue ground, painted by the page itself: a style sheet
    // here would make each rebuild of the body (every page, sort and filter)
    // several times slower.
    auto *page = new FilledWidget(QColor::fromRgb(0xFFF3F9FF), _scroll->viewport());
    page->setObjectName(QStringLiteral("dashboardPage"));
    _pageLayout = new QVBoxLayout(page);
    _pageLayout->setContentsMargins(20, 10, 20, 10);
    _pageLayout->setSpacing(10);
    // These pointers belong to the old page, which is about to go. They are cleared before
    // anything is built, so that if a step below throws, the controls not yet made read as null
    // and not as leftovers of that page.
    _optionBar = nullptr;
    _createButton = nullptr;
    _pager = nullptr;
    _grid = nullptr;
    _offlineNotice = nullptr;
    try {
        _pageLayout->addWidget(buildTitleRow(page));
        if (!_isOffline)
            _pageLayout->addWidget(buildOptionBar(page));
        if (_isOffline) {
            // Built hidden when no row was unreadable yet: one may turn up
            // while the list is scrolled.
            _offlineNotice = new TulvoLabel(page);
            _offlineNotice->setObjectName(QStringLiteral("offlineNotice"));
            _offlineNotice->setWordWrap(true);
            applyTextStyle(_offlineNotice, noticeStyle(this));
            _pageLayout->addWidget(_offlineNotice);
            updateOfflineNotice();
        }
        auto *divider = new QFrame(page);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
        _pageLayout->addWidget(divider);
        _grid = buildGrid(page);
        _pageLayout->addWidget(_grid, 1);
    } catch (...) {
        logFailure(QStringLiteral("build"), false);
        // The box goes below whatever was built before the failure, so a title row already made
        // stays usable.
        _pageLayout->addWidget(new TulvoErrorContainer(page));
    }
    _pageLayout->addStretch(0);
    // setWidget() would delete the page it replaces on the spot. Taking the old page out first
    // hands it back to this method, and deleteLater() keeps it until control returns to the event
    // loop, since a rebuild may have been started by a control on that very page.
    QWidget *old = _scroll->takeWidget();
    _scroll->setWidget(page);
    _page = page;
    if (old)
        old->deleteLater();
}

// Rebuilds from the members as they stand and loads nothing; callers store the new rows and mode
// first.
void DashboardWidget::redraw()
{
    build();
    emit redrawn();
}

void DashboardWidget::refreshList()
{
    // qobject_cast gives null both for a missing widget and for one of another class, so a failed
    // build ends up in the same branch. The pager is required online only, as offline there is no
    // option bar to hold one.
    auto *grid = qobject_cast<DalmiDataGrid *>(_grid);
    auto *pager = qobject_cast<GridPagination *>(_pager);
    if (!grid || grid->isShowingError() || (!_isOffline && !pager)) {
        redraw();  // no grid to refresh: it, or the body, showed an error
        return;
    }
    // The option bar and the body stay: only the grid's rows and sort arrows
    // and the pager follow the new answer.
    if (_optionBar)
        _optionBar->showStatus(_statusChoice);
    // The headings are made from _activeSortColumn and _isDescending, so a handler must set these
    // before it calls refreshList(). The rows need no handing over: online the grid points at
    // _rows itself, which setRows() refills in place.
    grid->setColumnConfigs(prepareAscOrDescColumns(_activeSortColumn, _isDescending, _isSortedOnce), columnKeys());
    grid->refresh();
    if (pager) {
        // A page size that is not a positive number falls back to 25: "50" gives 50, while an
        // empty text converts to 0 and gives 25. buildPager() uses the same rule, so a rebuilt
        // pager and a refreshed one agree.
        const int size = _pageSize.toInt() > 0 ? _pageSize.toInt() : 25;
        pager->setPaging(int(totalRecords()), size, int(_pageNumber), size);
    }
    emit redrawn();
}

void DashboardWidget::restyle()
{
    // The option bar changes between the search box and the search button.
    const bool desktop = Responsive::isDesktop(this);
    const bool tablet = Responsive::isTablet(this) || Responsive::isMobile(this);
    Q_UNUSED(tablet)
    if (_page && desktop != _isDesktopLayout) {
        // Stored before the rebuild, so that further size changes on the same side of the desktop
        // width cost nothing.
        _isDesktopLayout = desktop;
        redraw();
    }
}

QWidget *DashboardWidget::buildTitleRow(QWidget *page)
{
    auto *row = new QWidget(page);
    row->setObjectName(QStringLiteral("dashboardTitleRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    _title = new TrLabel(_isOffline ? "LBLDashboardOffline" : "LBLDashboardOnline", dashboardTitleStyle, row);
    _title->setObjectName(QStringLiteral("dashboardTitle"));
    line->addWidget(_title);
    line->addStretch(1);
    // Creating a logbook is offered online only; offline _createButton stays null, as build() left
    // it.
    if (!_isOffline) {
        _createButton = new TulvoButton(
            {.text = TrText("dashboard.LBLCreatelogbook"), .onPressed = [this] { onCreatePressed(); }, .height = 32},
            row);
        _createButton->setObjectName(QStringLiteral("createLogbookButton"));
        line->addWidget(_createButton);
    }
    _toggle = new OnlineOfflineToggle(_toggleIndex, [this](int index) { onTogglePressed(index); }, row);
    line->addWidget(_toggle);
    return row;
}

QWidget *DashboardWidget::buildOptionBar(QWidget *page)
{
    // The pager has no parent until the option bar takes it in. If the bar's constructor throws
    // after that, the pager is deleted as its child and this pointer turns null, so the delete
    // below does nothing; if it throws earlier, the delete frees the pager. A plain pointer could
    // not tell these cases apart.
    QPointer<QWidget> pager;
    try {
        pager = buildPager();
        _pager = pager;
        // Built in its place in the page, so that its sizes follow the
        // window and its style is not resolved a second time.
        _optionBar = new DashboardOptionBar(
            {.searchText = _searchText,
             .statusChoice = _statusChoice,
             .onSearch = [this](const QString &text) { _searchClickEvent(text); },
             .onOpenSearch = [this] { _openMobileSearchboxDialog(); },
             .onStatus = [this](const QString &status, int choice) { _onRadioButtonClick(status, choice); },
             .onExport = [this] { _onClickExportButton(); }},
            pager, page);
    } catch (...) {
        logFailure(QStringLiteral("optionBar"));
        delete pager.data();
        _pager = nullptr;
        _optionBar = nullptr;
        return new TulvoErrorContainer;
    }
    return _optionBar;
}

// Builds the headings with their sort arrows. Column numbers here leave out the language column,
// which is the first in the grid: activeColumn 0 is the logbook number, grid column 1.
ColumnConfigs DashboardWidget::prepareAscOrDescColumns(int activeColumn, bool descending, bool sortedOnce)
{
    struct Column {
        const char *title;
        double width;
    };
    static constexpr Column columns[] = {{"dashboard.LBLLogbookno", 0},   {"dashboard.LBLEquipment", 70},
                                         {"LogBook.LBLEquipmenttype", 60}, {"LogBook.LBLCompanyname", 80},
                                         {"dashboard.LBLQualificationofficer", 70}, {"dashboard.LBLCreateddate", 50},
                                         {"LBLStatus", 70}};
    ColumnConfigs configs;
    auto language = std::make_shared<ColumnConfig>();
    language->columnWidth = 20;
    configs.append({TrText::plain(QString()), language});
    for (int j = 0; j < int(std::size(columns)); ++j) {
        auto config = std::make_shared<ColumnConfig>();
        config->isSortable = true;
        config->columnWidth = columns[j].width;
        config->isActiveSort = j == activeColumn;
        // Until the first sort no column is marked ascending, even the active one. After it,
        // activeColumn 5 with descending false marks only the created date as ascending.
        config->isAscending = sortedOnce && j == activeColumn && !descending;
        configs.append({TrText(columns[j].title), config});
    }
    return configs;
}

// The order must match prepareAscOrDescColumns(): the language column first, then the seven titled
// ones. A column added or moved there has to change here and in _getColumnSortParamName() too.
QStringList DashboardWidget::columnKeys()
{
    return {QStringLiteral("language"),     QStringLiteral("logBookNumber"), QStringLiteral("manufacturer"),
            QStringLiteral("equipmentType"), QStringLiteral("companyName"),  QStringLiteral("executedBy"),
            QStringLiteral("executedDate"),  QStringLiteral("logBookStatus")};
}

QWidget *DashboardWidget::buildGrid(QWidget *page)
{
    // The row and sort callbacks hold this QPointer, so a call that comes after the body has gone
    // does nothing.
    QPointer<DashboardWidget> self(this);
    // Each handler gets the row as its record; the grid hands out FilteredList rows.
    auto rowOf = [](GridRow &row) -> const FilteredList & { return static_cast<const FilteredList &>(row); };
    DalmiDataGrid::Options options;
    options.isDashboard = true;
    options.isDashboardOffline = _isOffline;
    options.rightDeleteIconEvent = _isOffline;
    options.isListEmpty = true;
    options.listEmptyLabel = TrText("dashboard.LBLNorecords");
    options.sendEmailEvent = [self, rowOf](GridRow &row, int) {
        if (self)
            self->_rowActions->_onClickEmailIcon(logBookIDText(rowOf(row)));
    };
    options.rowGeneratePDFEvent = [self, rowOf](GridRow &row, int) {
        if (!self)
            return;
        const FilteredList &r = rowOf(row);
        self->_rowActions->_onPDFICONClick(logBookIDText(r), r.logBookNumber.value_or(QString()),
                                           r.logBookVersion.value_or(QString()));
    };
    options.rowDeleteEvent = [self, rowOf](GridRow &row, int) {
        if (self)
            self->_rowActions->_onDeleteICONClick(logBookIDText(rowOf(row)));
    };
    options.rowSyncLogbookEvent = [self, rowOf](GridRow &row, int) {
        if (self)
            self->_rowActions->_onReSyncICONClick(logBookIDText(rowOf(row)));
    };
    // The grid reads offline rows through a bare pointer, so this member keeps them alive:
    // setRows() may already have put another object into _offlineRows while the present grid is
    // still standing. Online, or without offline rows, the grid reads _rows.
    _gridOfflineRows = _isOffline ? _offlineRows : nullptr;
    GridRows rows = _gridOfflineRows ? GridRows(_gridOfflineRows.get()) : GridRows(&_rows);
    auto *grid = new DalmiDataGrid(
        prepareAscOrDescColumns(_activeSortColumn, _isDescending, _isSortedOnce), columnKeys(), rows,
        [self, rowOf](GridRow &row, int) {
            if (!self)
                return;
            const FilteredList &r = rowOf(row);
            // Offline the sample flag is passed as false whatever the row says, so a logbook
            // opened from the offline list is not opened for editing as a sample.
            self->_onClickViewIcon(logBookIDText(r), !self->_isOffline && r.isSampleLogBook.value_or(false));
        },
        [self](int column, bool ascending) {
            if (self)
                self->_sortClickEvent(column, ascending);
        },
        tableWidth(), options, page);
    grid->setObjectName(QStringLiteral("dashboardGrid"));
    // A low window scrolls the rows under the headings; the title, the
    // search and the paging stay in sight.
    grid->setScrollsWithin(true);
    if (_isOffline && _offlineRows) {
        // The rows a scroll or a taller grid brings on screen are decoded
        // before they are drawn.
        QScrollBar *scrollBar = grid->view()->verticalScrollBar();
        connect(scrollBar, &QScrollBar::valueChanged, this, [this] { readShownOfflineRows(); });
        connect(scrollBar, &QScrollBar::rangeChanged, this, [this] { readShownOfflineRows(); });
    }
    return grid;
}

// Runs at each scroll step and change of the scroll range, so it leaves early when there is
// nothing to do: no offline rows, a grid that shows an error, or a list already read to its end.
void DashboardWidget::readShownOfflineRows()
{
    auto *grid = qobject_cast<DalmiDataGrid *>(_grid);
    if (!_gridOfflineRows || !grid || grid->isShowingError() || _gridOfflineRows->isAllRead())
        return;
    const QTableView *view = grid->view();
    const int height = view->viewport()->height();
    // Without a height no row is on screen yet, and the calculation below would have nothing to go
    // by.
    if (height <= 0)
        return;
    int last = view->rowAt(height - 1);
    // rowAt() gives -1 where there is no row. If the top of the viewport has none either, the grid
    // is empty and last stays -1; otherwise the last row of the list is the last one visible.
    if (last < 0)  // the rows end above the viewport's bottom: all are on screen
        last = view->rowAt(0) < 0 ? -1 : _gridOfflineRows->size() - 1;
    // The next page is read ahead once less than half a page below the
    // screen is decoded, not for every row scrolled: each reading is a query
    // of its own, and the first page read with the list covers the screen it
    // opens on.
    if (_gridOfflineRows->decodedRows() > last + OfflineListRows::firstPage / 2)
        return;
    // If firstPage were 50 and the last visible row 30, then 56 decoded rows would be enough,
    // being more than 30 + 25, while 55 would lead to a reading up to 30 + 1 + 50 = 81.
    readOfflineRowsUpTo(last + 1 + OfflineListRows::firstPage);
}

// Decodes offline rows up to the given end. A failure is logged and not passed on, since the
// callers include scroll bar signals.
void DashboardWidget::readOfflineRowsUpTo(int end)
{
    if (!_offlineRows)
        return;
    try {
        const bool leftOut = _offlineRows->readUpTo(end);
        if (!leftOut)
            return;
        // Reached only if this reading left rows out. The count is taken over as a total, not
        // added to the old one. The grid is refreshed only if it draws from this same object;
        // otherwise its row count has not changed.
        _unreadableOfflineRows = _offlineRows->unreadable();
        // Rows left out change the grid's row count: it reads the list again.
        if (auto *grid = qobject_cast<DalmiDataGrid *>(_grid); grid && _gridOfflineRows == _offlineRows)
            grid->refresh();
        updateOfflineNotice();
    } catch (...) {
        logFailure(QStringLiteral("_getOfflineLogbooks"));
    }
}

void DashboardWidget::updateOfflineNotice()
{
    // There is no notice online, nor after a build that failed before making it.
    if (!_offlineNotice)
        return;
    _offlineNotice->setText(qtTrId("dashboard.LBLUnreadableOfflineLogbooks").arg(_unreadableOfflineRows));
    _offlineNotice->setVisible(_unreadableOfflineRows > 0);
}

QLabel *DashboardWidget::offlineNotice() const
{
    // isHidden() asks whether the notice itself was hidden, unlike isVisible(), which is also
    // false while the window around it is not shown. The notice therefore counts as present before
    // the window opens.
    return _offlineNotice && !_offlineNotice->isHidden() ? _offlineNotice : nullptr;
}

// Online these are the rows of the loaded page. Offline the whole list is decoded and copied,
// which can be slow for a long one. The reference is to a member that the next load or call
// refills, so callers should not keep it across either.
const std::vector<FilteredList> &DashboardWidget::rows()
{
    if (_isOffline && _offlineRows) {
        // Must come before the loop: rows that cannot be read are left out during the reading,
        // which changes size().
        readOfflineRowsUpTo(std::numeric_limits<int>::max());
        _rows.clear();
        for (int i = 0; i < _offlineRows->size(); ++i)
            _rows.push_back((*_offlineRows)[i]);
    }
    return _rows;
}

double DashboardWidget::tableWidth() const
{
    // The body sits beside the side menu: the window's width would reach past
    // its right edge and push the row actions out of sight.
    const QMargins margins = _pageLayout ? _pageLayout->contentsMargins() : QMargins();
    // With side margins of 20 each, a viewport 1000 wide gives 960. A viewport 30 wide would give
    // -10, which the next line raises to 0.
    const double visible = _scroll->viewport()->width() - margins.left() - margins.right();
    return std::max(0.0, std::min(visible, Responsive::windowWidth(this)));
}

bool DashboardWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == _scroll->viewport()) {
        // A resize that changes only the height leaves the width as it is and is skipped here. The
        // event is then passed on, not swallowed, because the scroll area needs it too.
        if (auto *grid = qobject_cast<DalmiDataGrid *>(_grid); grid && grid->params().gridWidth != tableWidth())
            grid->setGridWidth(tableWidth());
    }
    return TulvoWidget::eventFilter(watched, event);
}

// The pager is returned without a parent; buildOptionBar() gives it to the option bar or deletes
// it. Its callbacks start a reload, after which refreshList() sets the same pager to the new page.
QWidget *DashboardWidget::buildPager()
{
    QPointer<DashboardWidget> self(this);
    const int size = _pageSize.toInt() > 0 ? _pageSize.toInt() : 25;
    auto *pager = new GridPagination({.pageClickEvent = [self](int page) {
                                          if (self)
                                              self->_paginationclick(page);
                                      },
                                      .rowsPerPageClickEvent = [self](const QString &text) {
                                          if (self)
                                              self->_paginationdropdownclick(text);
                                      },
                                      .totalRecords = int(totalRecords()),
                                      .rowsPerPage = size,
                                      .pageNo = int(_pageNumber),
                                      .selectedRowsPerPage = size});
    pager->setObjectName(QStringLiteral("dashboardPager"));
    return pager;
}

qint64 DashboardWidget::totalRecords() const
{
    // An answer without data or without a total counts as 0 records.
    return _lastAnswer.data && _lastAnswer.data->totalRecords ? *_lastAnswer.data->totalRecords : 0;
}

// Replaces both kinds of rows. An answer without a list empties _rows, so rows of an earlier
// answer cannot stay behind. Showing the result is left to the caller, through refreshList() or
// redraw().
void DashboardWidget::setRows(const DashboardView &answer)
{
    _rows = answer.data && answer.data->filteredList ? *answer.data->filteredList : std::vector<FilteredList>();
    _offlineRows = answer.offlineRows;
    _gridGeneration = !_gridGeneration;
}

void DashboardWidget::logFailure(const QString &method, bool withContext)
{
    Errorlog::capture(widgetLabel, method, fileLabel, Errorlog::currentErrorText(), QString(),
                      withContext ? this : nullptr);
}

QString DashboardWidget::logBookIDText(const FilteredList &row)
{
    // A row without an id gives an empty text, which goes to the row's action as it is.
    return row.logBookID ? QString::number(*row.logBookID) : QString();
}

// Takes the column number without the language column. A number outside the seven sortable columns
// keeps the current key, so the request always has one to sort by if it had one before.
QString DashboardWidget::_getColumnSortParamName(int column, const QString &current)
{
    static const char *const keys[] = {"logBookNumber", "manufacturer", "equipmentType", "companyName",
                                       "executedBy",    "executedDate", "logBookStatus"};
    if (column < 0 || column >= int(std::size(keys)))
        return current;
    return QString::fromLatin1(keys[column]);
}

// ---- loading -------------------------------------------------------------------

QCoro::Task<std::optional<DashboardView>> DashboardWidget::_getLogbooks(qint64 pageNo, QString pageSize,
                                                                      bool isDependentCall)
{
    // Loads one page with the current search, status and sort. On failure the flag decides: a
    // dependent call throws, so that its handler can skip the refresh and undo its changes; any
    // other call logs the failure and returns no value.
    QPointer<DashboardWidget> self(this);
    try {
        LoaderScope loader(this);
        const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
        if (!self)
            co_return std::nullopt;
        // The search, status and sort are read here, after the wait for the user id, so a change
        // made during that wait is already part of the request. The page number and size are the
        // ones passed in.
        const Json body = _request.prepare(pageNo, pageSize, _searchText, _statusText, _sortKey, userID.value_or(QString()));
        const DashboardView answer = co_await LogBookRepo().getQualificationsList(body);
        if (!self)
            co_return answer;
        _lastAnswer = answer;
        if (answer.data)
            setRows(answer);
        loader.dismiss();
        co_return answer;
    } catch (...) {
        if (isDependentCall)
            throw;
        if (self)
            logFailure(QStringLiteral("_getLogbooks"));
    }
    co_return std::nullopt;
}

// Has no catch block of its own: a failure goes to whoever awaits it, and the rows shown stay as
// they are.
QCoro::Task<> DashboardWidget::_getOfflineLogbooks()
{
    QPointer<DashboardWidget> self(this);
    const DashboardView view = co_await OfflineDashboardList::load();
    if (!self)
        co_return;
    _lastAnswer = view;
    _unreadableOfflineRows = view.unreadableOfflineRows;
    setRows(view);
    // A full rebuild is needed here, because the present grid still points at the offline rows of
    // the earlier load; only buildGrid() ties a grid to the new ones.
    redraw();
}

QCoro::Task<> DashboardWidget::_sortClickEvent(int column, bool ascending)
{
    QPointer<DashboardWidget> self(this);
    try {
        _isSortedOnce = true;
        // The grid counts the language column as 0, the sort keys do not: a click on grid column 2
        // becomes 1 and sorts by "manufacturer". A click on column 0 becomes -1 and keeps the
        // current key.
        _sortKey = _getColumnSortParamName(column - 1, _sortKey);
        _request.setSortOrder(ascending);
        // The last argument makes a failed load throw, so the refresh is skipped and the failure
        // is logged once, under this handler's name. The filter, search and paging handlers do the
        // same.
        co_await _getLogbooks(_pageNumber, _pageSize, true);
        if (self) {
            // Set only after the load has succeeded, so the arrow in the heading describes the
            // rows on screen.
            _activeSortColumn = column - 1;
            _isDescending = !ascending;
            refreshList();
        }
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_sortClickEvent"));
    }
    if (self)
        emit self->handled(QStringLiteral("_sortClickEvent"));
}

QCoro::Task<> DashboardWidget::_onRadioButtonClick(QString statusText, int statusChoice)
{
    QPointer<DashboardWidget> self(this);
    try {
        _statusText = statusText;
        // The filtered list may have fewer pages than the one shown, so it starts at the first.
        _pageNumber = 1;
        co_await _getLogbooks(1, _pageSize, true);
        if (self) {
            // Follows the load, so refreshList() moves the radio's highlight only when the
            // filtered rows have arrived.
            _statusChoice = statusChoice;
            refreshList();
        }
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_onRadioButtonClick"));
    }
    if (self)
        emit self->handled(QStringLiteral("_onRadioButtonClick"));
}

QCoro::Task<> DashboardWidget::_searchClickEvent(QString searchText)
{
    QPointer<DashboardWidget> self(this);
    try {
        _searchText = searchText;
        // A new search lists its results from their first page.
        _pageNumber = 1;
        co_await _getLogbooks(1, _pageSize, true);
        if (self)
            refreshList();
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_searchClickEvent"));
    }
    if (self)
        emit self->handled(QStringLiteral("_searchClickEvent"));
}

void DashboardWidget::_openMobileSearchboxDialog()
{
    try {
        // A click beside it closes it.
        auto *dialog = new QDialog(this, Qt::Popup);
        dialog->setObjectName(QStringLiteral("mobileSearchDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; border: 1px solid #CCCCCC; }"));
        auto *column = new QVBoxLayout(dialog);
        column->setContentsMargins(12, 12, 12, 12);
        // The box and its dialog are children of the body, so they cannot outlive the this their
        // callbacks capture.
        auto *box = new TulvoSearchBox({.initialText = _searchText,
                                        .onSubmitted = [this](const QString &text) { _searchClickEvent(text); },
                                        .onSearch = [this](const QString &text) { _searchClickEvent(text); },
                                        .autofocus = true},
                                       dialog);
        box->setObjectName(QStringLiteral("mobileSearchBox"));
        box->setMinimumWidth(320);
        column->addWidget(box);
        // Places the dialog 4 pixels below the search button: with the button 45 high, at 49 in
        // its own coordinates, turned into screen coordinates because the dialog is a window.
        // Without a button the dialog keeps its default place.
        if (QWidget *button = searchButton())
            dialog->move(button->mapToGlobal(QPoint(0, button->height() + 4)));
        dialog->show();
    } catch (...) {
        logFailure(QStringLiteral("_openMobileSearchboxDialog"));
    }
}

QCoro::Task<> DashboardWidget::_paginationclick(qint64 pageNo)
{
    QPointer<DashboardWidget> self(this);
    // A failed load leaves the page shown: the next reload asks for it again.
    const qint64 previous = _pageNumber;
    try {
        _pageNumber = pageNo;
        co_await _getLogbooks(pageNo, _pageSize, true);
        if (self)
            refreshList();
    } catch (...) {
        if (self) {
            // When a move from page 2 to page 5 fails, 2 is put back, so a sort clicked next loads
            // page 2 again, the one still on screen.
            _pageNumber = previous;
            logFailure(QStringLiteral("_paginationclick"));
        }
    }
    if (self)
        emit self->handled(QStringLiteral("_paginationclick"));
}

QCoro::Task<> DashboardWidget::_paginationdropdownclick(QString pageSize)
{
    QPointer<DashboardWidget> self(this);
    const QString previous = _pageSize;
    const qint64 previousPage = _pageNumber;
    try {
        _pageSize = pageSize;
        // A page number means other rows at another size: page 4 starts at row 76 with 25 rows a
        // page, but at row 151 with 50, which may lie past the end. The first page exists at any
        // size.
        _pageNumber = 1;
        co_await _getLogbooks(1, pageSize, true);
        if (self)
            refreshList();
    } catch (...) {
        if (self) {
            // Size and page are put back together, since either one alone would ask for rows other
            // than those shown.
            _pageSize = previous;
            _pageNumber = previousPage;
            logFailure(QStringLiteral("_paginationdropdownclick"));
        }
    }
    if (self)
        emit self->handled(QStringLiteral("_paginationdropdownclick"));
}

QCoro::Task<> DashboardWidget::_onClickExportButton()
{
    QPointer<DashboardWidget> self(this);
    try {
        co_await ExportToExcel::exportToExcel(this);
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_onClickExportButton"));
    }
    if (self)
        emit self->handled(QStringLiteral("_onClickExportButton"));
}

// ---- mode and create --------------------------------------------------------------

QCoro::Task<> DashboardWidget::onTogglePressed(int index)
{
    // Switches the mode in the layout's indicator, the stored setting and this body, then loads
    // the list for it. The stored text is what the dashboard screen reads when it is next opened,
    // so the choice outlasts this body.
    QPointer<DashboardWidget> self(this);
    try {
        // Both directions need the internet: going offline takes nothing
        // along, but coming back must reach the server.
        const bool reachable = co_await checkInternet();
        if (!self)
            co_return;
        if (!reachable) {
            confirmationPopup(this, {}, tulvoText(QStringLiteral("LBLNointernet")), {.isAlertPopup = true});
            // The early return skips the signal at the end, so it is sent here. The mode, the
            // stored setting and the rows have not been touched at this point.
            emit handled(QStringLiteral("toggle"));
            co_return;
        }
        _isOffline = index == OnlineOfflineToggle::offline;
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setIndicatorMode(_isOffline);
        if (_isOffline) {
            // Only the text "true" is read back as offline, so the two branches must keep to
            // "true" and "false".
            co_await TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("true"));
            if (!self)
                co_return;
            _toggleIndex = OnlineOfflineToggle::offline;
            co_await _getOfflineLogbooks();
        } else {
            _toggleIndex = OnlineOfflineToggle::online;
            co_await TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false"));
            if (!self)
                co_return;
            // The list starts again at its first page.
            _pageNumber = 1;
            _pageSize = QStringLiteral("25");
            // Called without the dependent flag: a failed load is logged inside and does not
            // throw, so the redraw below still gives the body its online title and controls.
            co_await _getLogbooks(1, _pageSize);
        }
        if (self)
            redraw();
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("toggle"));
    }
    if (self)
        emit self->handled(QStringLiteral("toggle"));
}

void DashboardWidget::onCreatePressed()
{
    try {
        // The id is emptied before the route changes, so that no logbook opened earlier from a row
        // is carried into the new one. Without a current provider, layout or router the step
        // concerned is left out.
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setLogBookDetails(QStringLiteral("logBookID"), QString());
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->selectVerticalMenuBar(2);
        if (StackRouter *router = StackRouter::of(this))
            router->replace(LogbookRoute());
    } catch (...) {
        logFailure(QStringLiteral("onCreatePressed"));
    }
}

// ---- opening a row ---------------------------------------------------------------

void DashboardWidget::_onClickViewIcon(QString logBookID, bool isSampleLogBook)
{
    QPointer<DashboardWidget> self(this);
    // After the current frame: the qualification progress takes over and
    // opens the logbook where it stands.
    QTimer::singleShot(0, this, [self, logBookID, isSampleLogBook] {
        // The lambda runs from the event loop, into which no exception may escape, and after the
        // method itself has returned; so the try block has to be in here.
        try {
            LayoutProvider *layout = LayoutProvider::current();
            // Reverses what the dashboard screen did when it opened, where it switched the
            // progress column off.
            if (layout)
                layout->setQualificationProgress(true);
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->setLogBookDetails(QStringLiteral("logBookID"), logBookID);
            if (layout) {
                layout->selectVerticalMenuBar(2);
                // Editing is allowed for a sample logbook and otherwise explicitly refused, so a
                // permission left from a row opened earlier does not carry over.
                layout->setIsLogbookEditmodeAllowed(isSampleLogBook);
            }
        } catch (...) {
            Errorlog::capture(widgetLabel, QStringLiteral("_onClickViewIcon"), fileLabel, Errorlog::currentErrorText(),
                              QString(), self.data());
        }
    });
}
