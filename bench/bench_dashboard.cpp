// The dashboard with 2,000 logbooks: the offline list loaded from the local
// database and shown in the grid, a page switch and a sort of the online list,
// each laid out and painted in an offscreen window of 1280 x 800, next to
// floors that do the same work with the bare libraries in the same binary.
//
// Online, paging and sorting are the server's work; here a small server inside
// the benchmark answers the list request from the same 2,000 rows (pages cut
// and sorted once, then kept), so a page switch measures what the program does
// around it: the request with the stored user and token, the answer's JSON,
// the grid's rows refreshed for the new rows, layout and paint. Its floor
// sends the same request with the same headers through a bare network
// manager, parses the answer with nlohmann-json and puts the shown cells
// into a bare table, laid out and painted.
//
// The offline list at 10,000 and 50,000 logbooks whose rows are as large as
// worked ones: opened, scrolled to its end, and the memory it holds, which is
// measured in a process of its own (this program, started again on the
// store's file) so that no memory an earlier benchmark freed hides it.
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
#include "servicelayer/networking/APIProvider.h"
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
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <optional>

#include <openssl/evp.h>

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
        // As the program's first loading of the list leaves the store.
        OfflineDashboardList::deriveListRows();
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

// ---- the floors' bare parts ---------------------------------------------------------

// A stored cipher text (its UTF-8 of one character per cipher byte)
// decrypted with bare EVP.
QByteArray bareDecrypt(const QByteArray &storedUtf8)
{
    const QByteArray cipher = QString::fromUtf8(storedUtf8).toLatin1();
    const QByteArray key = benchKey.toLatin1();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    int written = 0;
    int last = 0;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, k);
    EVP_DecryptUpdate(ctx, out, &written, reinterpret_cast<const unsigned char *>(cipher.constData()),
                      int(cipher.size()));
    EVP_DecryptFinal_ex(ctx, out + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    plain.truncate(written + last);
    return plain;
}

// A cell's text as the grid shows it: texts as they are, numbers written
// out, a server date in the grid's form.
QString bareCell(const Json &row, const char *key)
{
    const auto found = row.find(key);
    if (found == row.end() || found->is_null())
        return QString();
    if (!found->is_string())
        return QString::fromStdString(found->dump());
    const QString text = QString::fromStdString(found->get_ref<const std::string &>());
    if (std::string_view(key) == "executedDate" && text.size() >= 10 && text.at(4) == QLatin1Char('-'))
        return QDate::fromString(text.left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy"));
    return text;
}

const char *const shownColumns[] = {"language",    "logBookNumber", "manufacturer", "equipmentType",
                                    "companyName", "executedBy",    "executedDate", "logBookStatus"};

// The texts of one row's cells.
QStringList bareCells(const Json &row)
{
    QStringList cells;
    for (const char *key : shownColumns)
        cells << bareCell(row, key);
    return cells;
}

// What the program's grid shows when the offline list opens: its headings,
// column widths and size, and its row height. Taken once from the program's
// grid.
struct ShownList {
    QStringList headings;
    QList<int> columnWidths;
    QSize size;
    int rowHeight = 0;
};

ShownList shownGrid(DashboardWidget *widget)
{
    ShownList list;
    const auto *grid = widget->findChild<DalmiDataGrid *>(QStringLiteral("dashboardGrid"));
    const QTableView *view = grid ? grid->view() : nullptr;
    if (!view)
        return list;
    const QAbstractItemModel *model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        list.headings << grid->shownHeading(column);
        list.columnWidths << view->columnWidth(column);
    }
    list.size = view->size();
    list.rowHeight = model->rowCount() > 0 ? view->rowHeight(0) : 0;
    return list;
}

const ShownList &shownOfflineList()
{
    static const ShownList shown = [] {
        Fixture &fixture = Fixture::instance();
        auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
        fixture.show(widget);
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
        ShownList list = shownGrid(widget);
        fixture.show(new QWidget);
        return list;
    }();
    return shown;
}

// A bare table of the program grid's look, its model filled with the rows'
// cells (all of them, or the first columns the row has).
QTableView *bareTable(const ShownList &shown, const std::vector<QStringList> &rows)
{
    auto *view = new QTableView;
    auto *model = new QStandardItemModel(int(rows.size()), int(shown.headings.size()), view);
    model->setHorizontalHeaderLabels(shown.headings);
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < rows[size_t(row)].size() && column < shown.headings.size(); ++column)
            model->setItem(row, column, new QStandardItem(rows[size_t(row)].at(column)));
    view->setModel(model);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(shown.rowHeight);
    for (int column = 0; column < shown.columnWidths.size(); ++column)
        view->setColumnWidth(column, shown.columnWidths.at(column));
    view->setFixedSize(shown.size);
    return view;
}

// The offline list's first page as the bare libraries read it from the same
// file: the stored rows' keys in the list's order, the first page's list
// rows selected, each decrypted with EVP and parsed by nlohmann-json.
std::vector<QStringList> bareOfflineFirstPage()
{
    SqliteDatabase &db = DBHelper::database();
    SqliteStatement keys =
        db.prepare(QStringLiteral("SELECT id, logBookID FROM TulvoLogBook ORDER BY logBookID DESC, id DESC"));
    QList<std::pair<qint64, qint64>> order;
    while (keys.step())
        order.append({keys.column(0).toLongLong(), keys.column(1).toLongLong()});
    const int count = std::min(int(order.size()), OfflineListRows::firstPage);
    QString marks = QStringLiteral("?");
    marks += QStringLiteral(",?").repeated(std::max(0, count - 1));
    SqliteStatement select = db.prepare(
        QStringLiteral("SELECT id, shownFields FROM %1 WHERE id IN (%2)").arg(DBHelper::listRowTableName(), marks));
    for (int i = 0; i < count; ++i)
        select.bind(i + 1, order.at(i).first);
    QHash<qint64, QByteArray> stored;
    while (select.step())
        stored.insert(select.column(0).toLongLong(), select.columnUtf8(1));
    std::vector<QStringList> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QByteArray plain = bareDecrypt(stored.value(order.at(i).first));
        Json row = Json::parse(plain.constData(), plain.constData() + plain.size());
        row["logBookID"] = order.at(i).second;
        rows.push_back(bareCells(row));
    }
    return rows;
}

// The floor of an offline list's opening: its first page read as above and
// shown in a new bare table (the program builds its grid anew), laid out
// and painted.
void bareOfflineList(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    const ShownList &shown = shownOfflineList();
    if (shown.headings.isEmpty()) {
        state.SkipWithError("the program's grid showed no rows");
        return;
    }
    for (auto _ : state)
        fixture.show(bareTable(shown, bareOfflineFirstPage()));
    fixture.show(new QWidget);
}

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
    bareOfflineList(state);
}

// ---- the online list: paging and sorting -------------------------------------------

// The program's list request as it goes out: its address and headers, noted
// from the dashboard's first load.
QNetworkRequest listRequest;

DashboardWidget *onlineDashboard(Fixture &fixture)
{
    QMetaObject::Connection noting = QObject::connect(
        &APIProvider::network(), &QNetworkAccessManager::finished,
        [](QNetworkReply *reply) {
            listRequest = reply->request();
            // Each body sets its own length.
            listRequest.setHeader(QNetworkRequest::ContentLengthHeader, QVariant());
        });
    const DashboardView first =
        awaitTask(LogBookRepo().getQualificationsList(DashboardListRequest::firstLoad(QStringLiteral("42"))));
    QObject::disconnect(noting);
    auto *widget = new DashboardWidget(first, QStringLiteral("false"));
    fixture.show(widget);
    return widget;
}

// The floor of a change of the online list: the body sent with the
// program's address and headers by a bare network manager, the answer parsed
// by nlohmann-json, the shown cells of its rows put into the model of a bare
// table of the program grid's look (kept, as the program keeps its grid),
// laid out and painted.
class BareOnlineList {
public:
    explicit BareOnlineList(Fixture &fixture) : _fixture(fixture)
    {
        auto *widget = onlineDashboard(fixture);
        _shown = shownGrid(widget);
        _view = bareTable(_shown, {});
        _model = static_cast<QStandardItemModel *>(_view->model());
        fixture.show(_view);
    }
    ~BareOnlineList() { _fixture.show(new QWidget); }

    bool ready() const { return !_shown.headings.isEmpty() && listRequest.url().isValid(); }

    // One change; false when the answer did not come.
    bool show(const QByteArray &body)
    {
        QNetworkReply *reply = _network.post(listRequest, body);
        if (!runUntil([reply] { return reply->isFinished(); }))
            return false;
        const QByteArray answer = reply->readAll();
        reply->deleteLater();
        const Json page = Json::parse(answer.constData(), answer.constData() + answer.size());
        const Json &rows = page["data"]["filteredList"];
        _model->setRowCount(int(rows.size()));
        int row = 0;
        for (const Json &item : rows) {
            const QStringList cells = bareCells(item);
            for (int column = 0; column < cells.size() && column < _model->columnCount(); ++column)
                _model->setItem(row, column, new QStandardItem(cells.at(column)));
            ++row;
        }
        _fixture.settle();
        return row > 0;
    }

private:
    Fixture &_fixture;
    ShownList _shown;
    QTableView *_view = nullptr;
    QStandardItemModel *_model = nullptr;
    QNetworkAccessManager _network;
};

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
    Fixture &fixture = Fixture::instance();
    BareOnlineList bare(fixture);
    if (!bare.ready()) {
        state.SkipWithError("no list request to send");
        return;
    }
    // The bodies the program sends for each page (made beforehand, not timed).
    std::vector<QByteArray> bodies;
    DashboardListRequest request;
    for (int page = 1; page <= Pages; ++page)
        bodies.push_back(QByteArray::fromStdString(
            request.prepare(page, QStringLiteral("25"), {}, {}, {}, QStringLiteral("42")).dump()));
    int page = 1;
    for (auto _ : state) {
        page = page % Pages + 1;
        if (!bare.show(bodies[size_t(page - 1)])) {
            state.SkipWithError("the bare request got no page");
            break;
        }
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
    Fixture &fixture = Fixture::instance();
    BareOnlineList bare(fixture);
    if (!bare.ready()) {
        state.SkipWithError("no list request to send");
        return;
    }
    // The bodies of the seven columns' sorts, each way (made beforehand, not timed).
    std::vector<QByteArray> bodies;
    for (int tap = 0; tap < 14; ++tap) {
        DashboardListRequest request;
        request.setSortOrder((tap / 7) % 2 == 0);
        bodies.push_back(QByteArray::fromStdString(
            request.prepare(1, QStringLiteral("25"), {}, {}, DashboardWidget::_getColumnSortParamName(tap % 7, {}),
                            QStringLiteral("42")).dump()));
    }
    int tap = 0;
    for (auto _ : state) {
        if (!bare.show(bodies[size_t(tap++ % 14)])) {
            state.SkipWithError("the bare request got no page");
            break;
        }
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

// ---- the offline list at 10,000 and 50,000 logbooks --------------------------------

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

// Stores of logbooks whose rows are as large as worked ones: the DQ to QR
// records (about 60 KB of cipher text, the same for every row) stand before
// the progress record, as the table orders its columns; the list rows
// derived as the program's first loading of the list leaves them. Each is
// made once a run; use() puts one in place of the fixture's database.
class LargeStore {
public:
    static LargeStore &use(int logbooks)
    {
        static std::map<int, std::unique_ptr<LargeStore>> stores;
        Fixture::instance();
        auto &store = stores[logbooks];
        if (!store)
            store.reset(new LargeStore(logbooks));
        if (DBHelper::database().filePath() != QFileInfo(store->file()).absoluteFilePath()) {
            DBHelper::closeDatabase();
            awaitTask(DBHelper::initializeSchema(store->file()));
        }
        return *store;
    }

    QString file() const { return _dir.filePath(QStringLiteral("large.db")); }

private:
    explicit LargeStore(int logbooks)
    {
        DBHelper::closeDatabase();
        awaitTask(DBHelper::initializeSchema(file()));
        Json chain = Json::object();
        chain["notes"] = std::string(5000, 'x');
        const QVariant record = localstore::encryptedJson(chain);
        SqliteDatabase &db = DBHelper::database();
        const QString user = QStringLiteral("42");
        const QString time = QStringLiteral("2024-03-05T11:00:00");
        // Commits of a thousand rows keep the log small while the file grows.
        for (qint64 first = 1; first <= logbooks; first += 1000) {
            SqliteTransaction transaction(db);
            for (qint64 id = first; id < first + 1000 && id <= logbooks; ++id) {
                const LogBookDetails details = logBook(id);
                LogBookStatusDetails status = LogBookData::firstProgressRecord(details, QStringLiteral("de"));
                db.execute(QStringLiteral("INSERT INTO TulvoCommonValues (commonValues, logBookID, createdBy, "
                                          "createdOn, modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?)"),
                           {localstore::encryptedJson(LogBookData::commonValuesFor(details).toJson()), id, user, time,
                            user, time});
                db.execute(QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, dq, "
                                          "iq, oq, pq, rc, qr, qualificationStatus, qualificationsyncstatus, createdBy, "
                                          "createdOn, modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                           {id, localstore::encrypted(*details.logBookNumber),
                            localstore::encryptedJson(details.toJson()), record, record, record, record, record, record,
                            localstore::encryptedJson(status.toJson()), LogBookData::firstSyncStatus, user, time, user,
                            time});
            }
            transaction.commit();
        }
        OfflineDashboardList::deriveListRows();
    }

    QTemporaryDir _dir;
};

// The offline list opened as switching to offline does: read from the store,
// the rows on screen decoded, the body and its grid built and painted.
void BM_OfflineList(benchmark::State &state)
{
    LargeStore::use(int(state.range(0)));
    Fixture &fixture = Fixture::instance();
    auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
    fixture.show(widget);
    for (auto _ : state) {
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
    }
    if (widget->rows().size() != size_t(state.range(0)))
        state.SkipWithError("rows missing from the offline list");
}

void BM_OfflineList_Raw(benchmark::State &state)
{
    LargeStore::use(int(state.range(0)));
    bareOfflineList(state);
}

// The list's reading alone: the keys and the first rows decoded.
void BM_OfflineListLoad(benchmark::State &state)
{
    LargeStore::use(int(state.range(0)));
    for (auto _ : state) {
        const DashboardView view = awaitTask(OfflineDashboardList::load());
        if (!view.offlineRows || view.offlineRows->size() != state.range(0))
            state.SkipWithError("rows missing from the offline list");
    }
}

// Its floor: the same first page read, decrypted and parsed by the bare libraries.
void BM_OfflineListLoad_Raw(benchmark::State &state)
{
    LargeStore::use(int(state.range(0)));
    for (auto _ : state) {
        const std::vector<QStringList> rows = bareOfflineFirstPage();
        benchmark::DoNotOptimize(rows.size());
    }
}

// The list scrolled to its end at once, as dragging the scroll bar down does:
// from the opened list (not timed) until the last rows are painted, every
// row before them read (the unreadable ones are counted in their turn).
void BM_OfflineListScrollToEnd(benchmark::State &state)
{
    LargeStore::use(int(state.range(0)));
    Fixture &fixture = Fixture::instance();
    for (auto _ : state) {
        auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
        fixture.show(widget);
        awaitTask(widget->_getOfflineLogbooks());
        fixture.settle();
        auto *grid = widget->findChild<DalmiDataGrid *>(QStringLiteral("dashboardGrid"));
        if (!grid) {
            state.SkipWithError("no grid");
            break;
        }
        QScrollBar *bar = grid->view()->verticalScrollBar();
        QElapsedTimer scrolled;
        scrolled.start();
        bar->setValue(bar->maximum());
        fixture.settle();
        state.SetIterationTime(double(scrolled.nsecsElapsed()) / 1e9);
        if (widget->rows().size() != size_t(state.range(0))) {
            state.SkipWithError("rows missing from the offline list");
            break;
        }
    }
    fixture.show(new QWidget);
}

// What the list holds, measured in a process of its own started on the
// store's file (measureOfflineListMemory below): the memory with the online
// dashboard shown (no rows), then with the offline list shown, then after a
// scroll to its end (every row read); and that scroll's time. One pass.
void BM_OfflineListMemory(benchmark::State &state)
{
    const LargeStore &store = LargeStore::use(int(state.range(0)));
    // The file as the program leaves it: its log folded in.
    DBHelper::database().execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--offline-list-memory"), store.file()});
        if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> pair = line.trimmed().split('=');
            if (pair.size() == 2)
                state.counters[pair.at(0).toStdString()] = pair.at(1).toDouble();
        }
    }
}

// The measuring process of BM_OfflineListMemory: the program's dashboard
// widgets in a window as the fixture's, on the store's file.
int measureOfflineListMemory(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tulvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tulvo"));
    Localisation::instance().initialise();
    Crypto::setKey(benchKey);
    TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-dashboard-bench"));
    QTemporaryDir data;
    AppPaths::setDataFolderOverride(data.filePath(QStringLiteral("data")));
    awaitTask(DBHelper::initializeSchema(QString::fromLocal8Bit(argv[2])));
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    window.resize(1280, 800);
    window.show();
    QWidget *shown = nullptr;
    const auto show = [&](QWidget *widget) {
        delete shown;
        shown = widget;
        column->addWidget(widget);
    };
    const auto settle = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        window.repaint();
        QCoreApplication::processEvents();
    };
    show(new DashboardWidget(DashboardView{}, QStringLiteral("false")));
    settle();
    const double without = residentMegabytes();
    auto *widget = new DashboardWidget(DashboardView{}, QStringLiteral("true"));
    show(widget);
    awaitTask(widget->_getOfflineLogbooks());
    settle();
    const double listed = residentMegabytes();
    auto *grid = widget->findChild<DalmiDataGrid *>(QStringLiteral("dashboardGrid"));
    if (!grid)
        return 1;
    QElapsedTimer scrolled;
    scrolled.start();
    QScrollBar *bar = grid->view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    const double scrollSeconds = double(scrolled.nsecsElapsed()) / 1e9;
    const double all = residentMegabytes();
    std::printf("rss_dashboard_MB=%.2f\nlist_over_dashboard_MB=%.2f\nscrolled_over_dashboard_MB=%.2f\n"
                "scroll_to_end_s=%.3f\nrows_read=%d\n",
                without, listed - without, all - without, scrollSeconds, int(widget->rows().size()));
    delete shown;
    DBHelper::closeDatabase();
    return 0;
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
// The large stores replace the one of 2,000 from here on.
BENCHMARK(BM_OfflineList)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfflineList_Raw)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfflineListLoad)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_OfflineListLoad_Raw)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_OfflineListScrollToEnd)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_OfflineListMemory)->Arg(10000)->Arg(50000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--offline-list-memory")
        return measureOfflineListMemory(argc, argv);
    return runWidgetBenchmarks(argc, argv, [] { Localisation::instance().initialise(); }, [] { theFixture.reset(); });
}
