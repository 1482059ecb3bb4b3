// The dashboard with 2,000 logbooks: the offline list loaded from the local
// database and shown in the grid, a page switch and a sort of the online list,
// each laid out and painted in an offscreen window of 1280 x 800, next to raw
// SQLite selects of the same rows in the same binary.
//
// Online, paging and sorting are the server's work; here a small server inside
// the benchmark answers the list request from the same 2,000 rows (pages cut
// and sorted once, then kept), so a page switch measures what the program does
// around it: the request with the stored user and token, the answer's JSON,
// the body and grid built again for the new rows, layout and paint.
//
// Run inside a secure-store session (scripts/bench does): the user and the
// token are read from the secure store once, then served from memory as in
// the program.
#include "domain/model/dashboard/DashboardListRequest.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/logbook/OfflineDashboardList.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "support/AwaitTask.h"

#include "WidgetBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int Logbooks = 2000;
constexpr int PageSize = 25;
constexpr int Pages = Logbooks / PageSize;
const QString benchKey = QStringLiteral("Tk4#vQ9!mZ2@pL7$wR1%nB6^cX3&hJ8*");
const QString rawListQuery = QStringLiteral("SELECT logBookID, logBookNumber, createdBy, createdOn, logBookStartOff, "
                                            "qualificationStatus FROM TulvoLogBook ");

// Logbooks that differ where the list shows them: maker, type, company,
// officer, language and status.
LogBookDetails logBook(qint64 id)
{
    static const char *const makers[] = {"Example Scales", "Sample Weighing", "Acme Balances", "Norden Mess"};
    static const char *const types[] = {"Analytical balance", "Precision balance", "Micro balance", "Floor scale"};
    static const char *const languages[] = {"de", "en", "fr", "it", "es"};
    Json j = Json::parse(R"json({
        "serialNumber": "B-4711-22", "inventoryNumber": "INV-0093", "manufacturerID": 12,
        "companyEmailId": "qa@example.test", "qoVisa": "DR", "dateofInstallation": "2024-03-05T11:59:00",
        "serviceContract": "Yes", "operatingInstructionsManagedby": "Lab lead", "verifiedvalue": "0.01 g",
        "status": 1, "ranges": [{"maxWeight": "220 g", "minWeight": "10 mg", "readOutWeight": "0.001 g",
        "verificationValue": "0.01 g", "weighingPlatform": null, "isDefault": false, "isSelected": false}],
        "model": "XS-4200", "scaleType": "Single-range balance", "verified": "Yes",
        "notes": "Aufstellort Labor 3, Tisch 4", "executedBy": "42", "createdBy": "42", "modifiedBy": 42,
        "singleRangeDevice": "Yes", "multiRangeDevice": "No", "multiIntervalDevice": "No"
    })json");
    j["logBookID"] = id;
    j["logBookNumber"] = "LB-2024-" + std::to_string(id);
    j["manufacturer"] = makers[id % 4];
    j["equipmentType"] = types[(id / 4) % 4];
    j["companyName"] = "Example Labs " + std::to_string(id % 13);
    j["qualificationOfficer"] = "Officer " + std::to_string(id % 7);
    j["language"] = languages[id % 5];
    return LogBookDetails::fromJson(j);
}

// The list rows as the server sends them.
Json serverRow(const FilteredList &row)
{
    return Json{{"logBookID", row.logBookID.value_or(0)},
                {"logBookNumber", row.logBookNumber.value_or(QString()).toStdString()},
                {"logBookVersion", nullptr},
                {"manufacturer", row.manufacturer.value_or(QString()).toStdString()},
                {"equipmentType", row.equipmentType.value_or(QString()).toStdString()},
                {"companyName", row.companyName.value_or(QString()).toStdString()},
                {"executedBy", row.executedBy.value_or(QString()).toStdString()},
                {"executedDate", row.executedDate.value_or(QString()).toStdString()},
                {"logBookStatus", row.logBookStatus.value_or(QString()).toStdString()},
                {"language", row.language.value_or(QString()).toStdString()},
                {"isMaintenanceReminderAvailable", false},
                {"isSampleLogBook", false}};
}

qint64 integer(const Json &body, const char *key)
{
    const Json &v = body.value(key, Json());
    if (v.is_number_integer())
        return v.get<qint64>();
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).toLongLong() : 0;
}

// The list request answered from memory: each (sort, order, page, size) is
// cut and serialised once, so a repeated page costs the server next to nothing.
class ListServer {
public:
    explicit ListServer(const std::vector<FilteredList> &rows)
    {
        for (const FilteredList &row : rows)
            _rows.push_back(serverRow(row));
        _server.route("/api/v1/Dashboard", QHttpServerRequest::Method::Post,
                      [this](const QHttpServerRequest &request) { return answer(request); });
        _port = _server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return _port; }

private:
    QHttpServerResponse answer(const QHttpServerRequest &request)
    {
        const Json body = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
        const std::string sortParam = body.value("sortParam", std::string());
        const bool descending = body.value("sortOrder", std::string()) == "desc";
        const qint64 size = std::max<qint64>(1, integer(body, "noOfItems"));
        const qint64 first = (std::max<qint64>(1, integer(body, "pageNo")) - 1) * size;
        const std::string key = sortParam + '/' + (descending ? "d" : "a") + '/' + std::to_string(first) + '/'
            + std::to_string(size);
        auto it = _pages.find(key);
        if (it == _pages.end()) {
            std::vector<const Json *> order;
            for (const Json &row : _rows)
                order.push_back(&row);
            if (!sortParam.empty())
                std::stable_sort(order.begin(), order.end(), [&](const Json *a, const Json *b) {
                    const Json &av = (*a)[sortParam], &bv = (*b)[sortParam];
                    return descending ? bv < av : av < bv;
                });
            Json list = Json::array();
            for (qint64 i = first; i < qint64(order.size()) && i < first + size; ++i)
                list.push_back(*order[size_t(i)]);
            const Json envelope{{"version", "1.0"},
                                {"responseCode", 10000},
                                {"error", nullptr},
                                {"data", {{"filteredList", list}, {"totalRecords", qint64(_rows.size())}}}};
            it = _pages.emplace(key, QByteArray::fromStdString(envelope.dump())).first;
        }
        return QHttpServerResponse("application/json", it->second);
    }

    std::vector<Json> _rows;
    std::map<std::string, QByteArray> _pages;
    QHttpServer _server;
    quint16 _port = 0;
};

// One per process, made on first use and gone before the application: the
// database holding the logbooks as taking them offline stores them, the list
// server and the window.
class Fixture;
std::unique_ptr<Fixture> theFixture;

class Fixture {
public:
    static Fixture &instance()
    {
        if (!theFixture)
            theFixture.reset(new Fixture);
        return *theFixture;
    }
    ~Fixture()
    {
        delete _shown;
        DBHelper::closeDatabase();
    }

    // The offline list as the store reads it (highest identifier first).
    const std::vector<FilteredList> &offlineRows() const { return *_offline.data->filteredList; }

    // Shows the widget alone in the window (the previous one goes).
    void show(QWidget *widget)
    {
        delete _shown;
        _shown = widget;
        _window.layout()->addWidget(widget);
        settle();
    }

    // The work a change leaves for the event loop: deferred deletes, layout
    // and the paint of what changed. A change that asked for no paint at all
    // is painted whole, so that no iteration leaves its drawing undone.
    void settle()
    {
        _paints.count = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (_paints.count == 0)
            _window.repaint();
    }

private:
    Fixture()
    {
        Crypto::setKey(benchKey);
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-dashboard-bench"));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appUserId"), QStringLiteral("42")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("token"), QStringLiteral("bench-token")));
        AppPaths::setDataFolderOverride(_dir.filePath(QStringLiteral("data")));
        awaitTask(DBHelper::initializeSchema(_dir.filePath(QStringLiteral("bench.db"))));
        fill();
        // Every row decoded: the rows the list server answers from.
        _offline = OfflineDashboardList::view(*awaitTask(LogBookData().getShownLogbookList()).data);
        _server = std::make_unique<ListServer>(offlineRows());
        AppSettings::instance().loadFromMap(Json{{"baseurl", "127.0.0.1:" + std::to_string(_server->port())},
                                                 {"secureapi", "false"},
                                                 {"apiTimeoutSeconds", "30"}});
        qApp->installEventFilter(&_paints);
        _window.setObjectName(QStringLiteral("benchWindow"));
        auto *column = new QVBoxLayout(&_window);
        column->setContentsMargins(0, 0, 0, 0);
        _window.resize(1280, 800);
        _window.show();
    }

    // What taking each logbook offline writes (the store's statements, texts
    // and cipher), in one transaction so that filling takes seconds, not a
    // disk flush per logbook.
    static void fill()
    {
        SqliteDatabase &db = DBHelper::database();
        SqliteTransaction transaction(db);
        const QString user = QStringLiteral("42");
        const QString time = QStringLiteral("2024-03-05T11:00:00");
        for (qint64 id = 1; id <= Logbooks; ++id) {
            const LogBookDetails details = logBook(id);
            LogBookStatusDetails status = LogBookData::firstProgressRecord(details, QStringLiteral("de"));
            if (id % 3 == 0)
                status.tulvoStatus = 3;
            db.execute(QStringLiteral("INSERT INTO TulvoCommonValues (commonValues, logBookID, createdBy, createdOn, "
                                      "modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?)"),
                       {localstore::encryptedJson(LogBookData::commonValuesFor(details).toJson()), id, user, time, user,
                        time});
            db.execute(QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, dq, oq, iq, "
                                      "pq, qr, qualificationStatus, qualificationsyncstatus, createdBy, createdOn, "
                                      "modifiedBy, modifiedOn) VALUES (?,?,?,'','','','','',?,?,?,?,?,?)"),
                       {id, localstore::encrypted(*details.logBookNumber), localstore::encryptedJson(details.toJson()),
                        localstore::encryptedJson(status.toJson()), LogBookData::firstSyncStatus, user, time, user, time});
        }
        transaction.commit();
    }

    // Counts the paint events of the window and its children.
    struct PaintCounter : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    };

    PaintCounter _paints;
    QTemporaryDir _dir;
    DashboardView _offline;
    std::unique_ptr<ListServer> _server;
    QWidget _window;
    QWidget *_shown = nullptr;
};

// ---- the offline list -----------------------------------------------------------

// Read from the store, the rows the grid shows turned into list rows, the
// body and its grid built again and painted: what switching to offline and
// every offline reload do.
void BM_DashboardOfflineList(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
    fixture.show(widget);
    for (auto _ : state) {
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
    }
    if (widget->rows().size() != size_t(Logbooks))
        state.SkipWithError("rows missing from the offline list");
    state.counters["rows"] = double(widget->rows().size());
}

void BM_DashboardOfflineList_Raw(benchmark::State &state)
{
    Fixture::instance();
    for (auto _ : state) {
        const SqlRows rows = DBHelper::database().query(rawListQuery + QStringLiteral("ORDER BY logBookID DESC"));
        benchmark::DoNotOptimize(rows.size());
    }
}

// ---- the online list: paging and sorting -------------------------------------------

DashboardWidget *onlineDashboard(Fixture &fixture)
{
    const DashboardView first =
        awaitTask(LogBookRepo().getQualificationsList(DashboardListRequest::firstLoad(QStringLiteral("42"))));
    auto *widget = new DashboardWidget(first, QStringLiteral("false"));
    fixture.show(widget);
    return widget;
}

// A tap on another page in the page bar: page 2, 3, ... 80, 1, 2 ...
void BM_DashboardPageSwitch(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    DashboardWidget *widget = onlineDashboard(fixture);
    int page = 1;
    bool wrong = false;
    for (auto _ : state) {
        page = page % Pages + 1;
        awaitTask(widget->_paginationclick(page));
        fixture.settle();
        wrong = wrong || widget->rows().size() != size_t(PageSize)
            || widget->rows().front().logBookID != fixture.offlineRows().at(size_t(page - 1) * PageSize).logBookID;
    }
    if (wrong)
        state.SkipWithError("a page switch did not show the page's rows");
}

void BM_DashboardPageSwitch_Raw(benchmark::State &state)
{
    Fixture::instance();
    int page = 1;
    for (auto _ : state) {
        page = page % Pages + 1;
        const SqlRows rows = DBHelper::database().query(rawListQuery + QStringLiteral("ORDER BY logBookID DESC LIMIT ? OFFSET ?"),
                                                        {PageSize, (page - 1) * PageSize});
        benchmark::DoNotOptimize(rows.size());
    }
}

// A tap on a column's sort arrow: the seven sortable columns in turn, each
// alternately ascending and descending; the current page stays.
void BM_DashboardSort(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    DashboardWidget *widget = onlineDashboard(fixture);
    int tap = 0;
    bool wrong = false;
    for (auto _ : state) {
        const int column = 1 + tap % 7;
        const bool ascending = (tap / 7) % 2 == 0;
        ++tap;
        awaitTask(widget->_sortClickEvent(column, ascending));
        fixture.settle();
        wrong = wrong || widget->activeSortColumn() != column - 1 || widget->rows().size() != size_t(PageSize);
    }
    if (wrong)
        state.SkipWithError("a sort did not show the sorted page");
}

void BM_DashboardSort_Raw(benchmark::State &state)
{
    Fixture::instance();
    int tap = 0;
    for (auto _ : state) {
        const bool ascending = (tap++ / 7) % 2 == 0;
        const SqlRows rows = DBHelper::database().query(
            rawListQuery + (ascending ? QStringLiteral("ORDER BY logBookID ASC LIMIT ?") : QStringLiteral("ORDER BY logBookID DESC LIMIT ?")),
            {PageSize});
        benchmark::DoNotOptimize(rows.size());
    }
}

// The grid alone, given the next page's rows in place: its share of a page switch.
void BM_DashboardGridPageSwitch(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    std::vector<FilteredList> rows(fixture.offlineRows().begin(), fixture.offlineRows().begin() + PageSize);
    DalmiDataGrid::Options options;
    options.isDashboard = true;
    options.isListEmpty = true;
    auto *grid = new DalmiDataGrid(DashboardWidget::prepareAscOrDescColumns(-1, false, false),
                                   DashboardWidget::columnKeys(), &rows, [](GridRow &, int) {}, [](int, bool) {},
                                   1240, options);
    fixture.show(grid);
    int page = 1;
    for (auto _ : state) {
        page = page % Pages + 1;
        const auto first = fixture.offlineRows().begin() + (page - 1) * PageSize;
        rows.assign(first, first + PageSize);
        grid->refresh();
        fixture.settle();
    }
    fixture.show(new QWidget); // the grid goes before its rows do
}

// ---- the offline list at 10,000 logbooks ------------------------------------------

constexpr int ManyLogbooks = 10000;

// The memory the process holds now, in megabytes (Linux).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A store of 10,000 logbooks whose rows are as large as worked ones: the DQ to
// QR records (about 40 KB of cipher text, the same for every row) stand
// before the progress record, as the table orders its columns. Replaces the
// fixture's database from its first use on.
class LargeStore {
public:
    static LargeStore &instance()
    {
        static LargeStore store;
        return store;
    }

private:
    LargeStore()
    {
        Fixture::instance();
        DBHelper::closeDatabase();
        awaitTask(DBHelper::initializeSchema(_dir.filePath(QStringLiteral("large.db"))));
        Json chain = Json::object();
        chain["notes"] = std::string(5000, 'x');
        const QVariant record = localstore::encryptedJson(chain);
        SqliteDatabase &db = DBHelper::database();
        SqliteTransaction transaction(db);
        const QString user = QStringLiteral("42");
        const QString time = QStringLiteral("2024-03-05T11:00:00");
        for (qint64 id = 1; id <= ManyLogbooks; ++id) {
            const LogBookDetails details = logBook(id);
            LogBookStatusDetails status = LogBookData::firstProgressRecord(details, QStringLiteral("de"));
            db.execute(QStringLiteral("INSERT INTO TulvoCommonValues (commonValues, logBookID, createdBy, createdOn, "
                                      "modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?)"),
                       {localstore::encryptedJson(LogBookData::commonValuesFor(details).toJson()), id, user, time, user,
                        time});
            db.execute(QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, dq, iq, oq, "
                                      "pq, rc, qr, qualificationStatus, qualificationsyncstatus, createdBy, createdOn, "
                                      "modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {id, localstore::encrypted(*details.logBookNumber), localstore::encryptedJson(details.toJson()),
                        record, record, record, record, record, record, localstore::encryptedJson(status.toJson()),
                        LogBookData::firstSyncStatus, user, time, user, time});
        }
        transaction.commit();
    }

    QTemporaryDir _dir;
};

// The offline list opened as switching to offline does: read from the store,
// the rows on screen decoded, the body and its grid built and painted.
void BM_OfflineList10000(benchmark::State &state)
{
    LargeStore::instance();
    Fixture &fixture = Fixture::instance();
    auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
    fixture.show(widget);
    for (auto _ : state) {
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
    }
    if (widget->rows().size() != size_t(ManyLogbooks))
        state.SkipWithError("rows missing from the offline list");
}

// The list's reading alone: the keys and the first rows decoded.
void BM_OfflineListLoad10000(benchmark::State &state)
{
    LargeStore::instance();
    for (auto _ : state) {
        const DashboardView view = awaitTask(OfflineDashboardList::load());
        if (!view.offlineRows || view.offlineRows->size() != ManyLogbooks)
            state.SkipWithError("rows missing from the offline list");
    }
}

// The floor of the reading: the bare identifiers query and the select of the
// rows shown first (the first page), records still encrypted.
SqlRows offlineListFloorRows()
{
    const SqlRows ids = DBHelper::database().query(
        QStringLiteral("SELECT id, logBookID FROM TulvoLogBook ORDER BY logBookID DESC, id DESC"));
    QVariantList shown;
    QString marks;
    for (int i = 0; i < OfflineListRows::firstPage && i < ids.size(); ++i) {
        shown << ids.at(i).value(QStringLiteral("id"));
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
    }
    return DBHelper::database().query(
        QStringLiteral("SELECT id, logBookID, logBookNumber, createdBy, createdOn, logBookStartOff, "
                       "qualificationStatus FROM TulvoLogBook WHERE id IN (%1)").arg(marks), shown);
}

// What the program's grid shows when the offline list opens: its headings,
// column widths and size, and the texts of the cells of the first page's rows.
// Taken once from the program's grid.
struct ShownList {
    QStringList headings;
    QList<int> columnWidths;
    QSize size;
    int rowHeight = 0;
    std::vector<QStringList> cells;  // per row, per column
};

const ShownList &shownOfflineList()
{
    static const ShownList shown = [] {
        ShownList list;
        Fixture &fixture = Fixture::instance();
        auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
        fixture.show(widget);
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
        const auto *grid = widget->findChild<DalmiDataGrid *>(QStringLiteral("dashboardGrid"));
        const QTableView *view = grid ? grid->view() : nullptr;
        if (view) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                list.headings << grid->shownHeading(column);
                list.columnWidths << view->columnWidth(column);
            }
            list.size = view->size();
            list.rowHeight = view->rowHeight(0);
            for (int row = 0; row < OfflineListRows::firstPage && row < model->rowCount(); ++row) {
                QStringList texts;
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->data(model->index(row, column)).toString();
                list.cells.push_back(texts);
            }
        }
        fixture.show(new QWidget);
        return list;
    }();
    return shown;
}

void BM_OfflineList10000_Raw(benchmark::State &state)
{
    LargeStore::instance();
    Fixture &fixture = Fixture::instance();
    const ShownList &shown = shownOfflineList();
    if (shown.cells.empty()) {
        state.SkipWithError("the program's grid showed no rows");
        return;
    }
    for (auto _ : state) {
        const SqlRows rows = offlineListFloorRows();
        const int count = std::min(int(rows.size()), int(shown.cells.size()));
        auto *view = new QTableView;
        auto *model = new QStandardItemModel(count, int(shown.headings.size()), view);
        model->setHorizontalHeaderLabels(shown.headings);
        for (int row = 0; row < count; ++row)
            for (int column = 0; column < shown.cells[size_t(row)].size(); ++column)
                model->setItem(row, column, new QStandardItem(shown.cells[size_t(row)].at(column)));
        view->setModel(model);
        view->setShowGrid(false);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(shown.rowHeight);
        for (int column = 0; column < shown.columnWidths.size(); ++column)
            view->setColumnWidth(column, shown.columnWidths.at(column));
        view->setFixedSize(shown.size);
        fixture.show(view);
    }
    fixture.show(new QWidget);
}

void BM_OfflineListLoad10000_Raw(benchmark::State &state)
{
    LargeStore::instance();
    for (auto _ : state) {
        const SqlRows rows = offlineListFloorRows();
        benchmark::DoNotOptimize(rows.size());
    }
}

// What the list holds: the process's memory with the online dashboard shown
// (no rows), then with the offline list of 10,000 shown, then after a scroll
// to its end (every row read); and the time of that scroll. One pass.
void BM_OfflineListMemory10000(benchmark::State &state)
{
    LargeStore::instance();
    Fixture &fixture = Fixture::instance();
    for (auto _ : state) {
        fixture.show(new DashboardWidget(DashboardView{}, QStringLiteral("false")));
        const double without = residentMegabytes();
        auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
        fixture.show(widget);
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
        const double shown = residentMegabytes();
        auto *grid = widget->findChild<DalmiDataGrid *>(QStringLiteral("dashboardGrid"));
        if (!grid) {
            state.SkipWithError("no grid");
            return;
        }
        QElapsedTimer scrolled;
        scrolled.start();
        QScrollBar *bar = grid->view()->verticalScrollBar();
        bar->setValue(bar->maximum());
        fixture.settle();
        const double scrollSeconds = scrolled.nsecsElapsed() / 1e9;
        state.counters["rss_dashboard_MB"] = without;
        state.counters["rss_list_MB"] = shown;
        state.counters["list_over_dashboard_MB"] = shown - without;
        state.counters["rss_scrolled_MB"] = residentMegabytes();
        state.counters["scroll_to_end_s"] = scrollSeconds;
    }
    fixture.show(new QWidget);
}

} // namespace

// Each benchmark and its raw baseline run with the same options, so that
// their names pair up in scripts/bench.
BENCHMARK(BM_DashboardOfflineList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DashboardOfflineList_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DashboardPageSwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DashboardPageSwitch_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DashboardSort)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DashboardSort_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DashboardGridPageSwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
// The store of 10,000 replaces the one of 2,000 from here on.
BENCHMARK(BM_OfflineList10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfflineList10000_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfflineListLoad10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_OfflineListLoad10000_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_OfflineListMemory10000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, [] { Localisation::instance().initialise(); }, [] { theFixture.reset(); });
}
