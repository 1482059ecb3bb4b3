#pragma once

#include "domain/model/dashboard/DashboardListRequest.h"
#include "domain/model/dashboard/DashboardView.h"
#include "presentation/form-controls/datatable/ColumnConfig.h"
#include "presentation/screens/dashboard/DashboardOptionBar.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class DashboardRowActions;
class OnlineOfflineToggle;
class QLabel;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;
class TrLabel;
class TulvoButton;
class TulvoSearchBox;

// The body of the dashboard: the title with the online/offline switch and the
// create button, the option bar (DashboardOptionBar; online only) and the
// logbook grid with its paging; the grid's row actions are carried out by
// DashboardRowActions. Online every change of page, page size, search, status
// or sort reloads the page from the server; offline the whole local list
// shows at once.
class DashboardWidget : public TulvoWidget {
    Q_OBJECT
public:
    static constexpr int statusAll = DashboardOptionBar::statusAll;
    static constexpr int statusInProgress = DashboardOptionBar::statusInProgress;
    static constexpr int statusCompleted = DashboardOptionBar::statusCompleted;

    DashboardWidget(const DashboardView &firstAnswer, const QString &modeText, QWidget *parent = nullptr);
    ~DashboardWidget() override;

    // ---- state ----
    bool isOffline() const { return _isOffline; }
    int toggleIndex() const { return _toggleIndex; }
    // The rows the grid shows. Offline the list decodes its rows as they are
    // shown; this reads the whole list first (the unreadable count is then
    // complete).
    const std::vector<FilteredList> &rows();
    const DashboardView &lastAnswer() const { return _lastAnswer; }
    qint64 totalRecords() const;
    const QString &statusText() const { return _statusText; }
    int statusChoice() const { return _statusChoice; }
    const QString &searchText() const { return _searchText; }
    qint64 pageNumber() const { return _pageNumber; }
    const QString &pageSize() const { return _pageSize; }
    const QString &sortKey() const { return _sortKey; }
    int activeSortColumn() const { return _activeSortColumn; }
    bool isDescending() const { return _isDescending; }
    bool isSortedOnce() const { return _isSortedOnce; }
    bool gridGeneration() const { return _gridGeneration; }
    const Json &reloadRequest() const { return _request.body(); }

    // ---- parts ----
    OnlineOfflineToggle *toggle() const { return _toggle; }
    TrLabel *title() const { return _title; }
    TulvoButton *createButton() const { return _createButton; }
    QWidget *optionBar() const { return _optionBar; }
    TulvoSearchBox *searchBox() const { return _optionBar ? _optionBar->searchBox() : nullptr; }
    QWidget *searchButton() const { return _optionBar ? _optionBar->searchButton() : nullptr; }
    QRadioButton *statusRadio(int choice) const { return _optionBar ? _optionBar->statusRadio(choice) : nullptr; }
    TulvoButton *exportButton() const { return _optionBar ? _optionBar->exportButton() : nullptr; }
    QWidget *grid() const { return _grid; }
    QWidget *pager() const { return _pager; }
    // The report, e-mail, reset and re-sync of a row.
    DashboardRowActions *rowActions() const { return _rowActions; }
    // A message about logbooks the offline list could not read, while there
    // are any among the rows read so far; null otherwise.
    QLabel *offlineNotice() const;

    // The grid's columns: the language column, then the seven sortable ones;
    // the active column (counted from the logbook number as 0) carries the
    // sort state.
    static ColumnConfigs prepareAscOrDescColumns(int activeColumn, bool descending, bool sortedOnce);
    static QStringList columnKeys();

    // The sort key sent for a column, counted from the logbook number as 0.
    static QString _getColumnSortParamName(int column, const QString &current);

    // ---- handlers (the controls call them; each catches and logs its failures) ----
    QCoro::Task<std::optional<DashboardView>> _getLogbooks(qint64 pageNo, QString pageSize, bool isDependentCall = false);
    QCoro::Task<> _getOfflineLogbooks();
    QCoro::Task<> _sortClickEvent(int column, bool ascending);
    QCoro::Task<> _onRadioButtonClick(QString statusText, int statusChoice);
    QCoro::Task<> _searchClickEvent(QString searchText);
    void _openMobileSearchboxDialog();
    QCoro::Task<> _paginationclick(qint64 pageNo);
    QCoro::Task<> _paginationdropdownclick(QString pageSize);
    QCoro::Task<> _onClickExportButton();

    QCoro::Task<> onTogglePressed(int index);
    void onCreatePressed();
    void _onClickViewIcon(QString logBookID, bool isSampleLogBook);

    // Builds the body again from the rows held.
    void redraw();

signals:
    // The rows, the mode or a filter changed and the body was redrawn.
    void redrawn();
    // A handler has ended (its name), whatever its outcome.
    void handled(const QString &handler);

protected:
    void restyle() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    // After a page switch, sort, filter or search: the grid and the pager
    // follow the new rows; the option bar and the body are kept.
    void refreshList();
    // Each part is made in the page it is placed in.
    QWidget *buildTitleRow(QWidget *page);
    QWidget *buildOptionBar(QWidget *page);
    QWidget *buildGrid(QWidget *page);
    // The width the table can take: the visible body less the page margins.
    double tableWidth() const;
    QWidget *buildPager();
    void setRows(const DashboardView &answer);
    // Offline: decodes the rows on screen and the page after them, and when
    // rows turned out unreadable, refreshes the grid and the notice.
    void readShownOfflineRows();
    void readOfflineRowsUpTo(int end);
    void updateOfflineNotice();
    void logFailure(const QString &method, bool withContext = true);
    static QString logBookIDText(const FilteredList &row);

    bool _isOffline;
    int _toggleIndex;
    std::vector<FilteredList> _rows;
    DashboardView _lastAnswer;
    QString _statusText;
    int _statusChoice = statusAll;
    QString _searchText;
    qint64 _pageNumber = 1;
    QString _pageSize = QStringLiteral("25");
    QString _sortKey;
    int _activeSortColumn = -1;
    bool _isDescending = false;
    bool _isSortedOnce = false;
    bool _gridGeneration = false;
    qint64 _unreadableOfflineRows = 0;
    std::shared_ptr<OfflineListRows> _offlineRows;  // offline: the rows, decoded as shown
    std::shared_ptr<OfflineListRows> _gridOfflineRows;  // what the grid reads, kept until the next grid
    DashboardListRequest _request;

    DashboardRowActions *_rowActions;  // a child

    QScrollArea *_scroll = nullptr;
    QWidget *_page = nullptr;
    QVBoxLayout *_pageLayout = nullptr;
    TrLabel *_title = nullptr;
    OnlineOfflineToggle *_toggle = nullptr;
    TulvoButton *_createButton = nullptr;
    DashboardOptionBar *_optionBar = nullptr;
    QWidget *_grid = nullptr;
    QWidget *_pager = nullptr;
    QLabel *_offlineNotice = nullptr;
    bool _isDesktopLayout = false;
};
