// Taking logbooks offline, next to raw SQLite inserts of the same bytes in the
// same binary, so the cost of the records' JSON and of the field cipher shows.
// (The offline list is measured as the dashboard reads it, in bench_dashboard.)
//
// Run inside a secure-store session (scripts/with-keyring build/bench/bench_offline):
// taking a logbook offline reads the user identifier from the secure store.
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <exception>
#include <optional>

namespace {

// Logbooks handled per benchmark iteration, with ids 1 to 1000. rowsPerSecond multiplies by it, so
// each timed loop has to do exactly this many rows of work per iteration for the rates to be
// comparable.
constexpr int Logbooks = 1000;
const QString benchKey = QStringLiteral("Tk4#vQ9!mZ2@pL7$wR1%nB6^cX3&hJ8*");

// Blocks until the task has finished and hands back its value or rethrows its exception. Qt events
// keep being served while it waits, so a QCoreApplication must already exist.
template <class T>
T run(QCoro::Task<T> task)
{
    QEventLoop loop;
    // Optional, so T needs no default constructor; it stays empty if the task throws.
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    // The coroutine refers to this function's locals through the closure, so both must outlive it.
    // They do, because run does not return before done is set.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            // An exception is carried out of the coroutine by hand and rethrown to the caller once
            // the loop has ended.
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    // A QCoro task starts running at once and may finish without ever suspending. quit() has then
    // been called on a loop that was not yet running, which has no effect, and exec() would wait
    // forever.
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    // With no error stored, the co_await has delivered a value, so the optional is filled here.
    return std::move(*result);
}

// A task without a value cannot use the template, as there is no std::optional<void>. It is
// wrapped in one that returns a dummy int, and exceptions still pass through.
void run(QCoro::Task<> task)
{
    // The task is a by-value parameter, not a capture, so it lives in the coroutine's own frame.
    auto wrapped = [](QCoro::Task<> t) -> QCoro::Task<int> {
        co_await std::move(t);
        co_return 0;
    };
    run(wrapped(std::move(task)));
}

LogBookDetails logBook(qint64 id)
{
    // The json delimiter is needed: the notes text contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early.
    Json j = Json::parse(R"json({
        "serialNumber": "B-4711-22", "inventoryNumber": "INV-0093", "qualificationOfficer": "Dana Roth",
        "companyName": "Example Labs", "companyEmailId": "qa@example.test", "manufacturerID": 12,
        "forerunnerNo": "B-4000-01", "subsequentNo": null, "qoVisa": "DR",
        "dateofInstallation": "2024-03-05T11:59:00", "dateofPuttingOOS": "1753-01-01T00:00:00",
        "serviceContract": "Yes", "manufacturer": "Example Scales", "operatingInstructionsManagedby": "Lab lead",
        "uploadServiceContract": 31, "serviceCaseTelephone": "+49 30 1234567", "verifiedvalue": "0.01 g", "status": 1,
        "ranges": [
            {"maxWeight": "220 g", "minWeight": "10 mg", "readOutWeight": "0.001 g", "verificationValue": "0.01 g",
             "weighingPlatform": null, "isDefault": false, "isSelected": false},
            {"maxWeight": "4200 g", "minWeight": "0.5 g", "readOutWeight": "0.01 g", "verificationValue": "0.1 g",
             "weighingPlatform": "WP1", "isDefault": false, "isSelected": false}
        ],
        "language": "de", "model": "XS-4200", "equipmentType": "Analytical balance",
        "scaleType": "Multi-range balance", "verified": "Yes", "connectedAccessories": "Printer;Draft shield;Ionizer",
        "notes": "Ablesung geprüft, Wägebereich 2 überprüft; Aufstellort Labor 3, Tisch 4 (schwingungsarm)",
        "executedBy": "42", "reviewedBy": null, "createdBy": "42", "modifiedBy": 42,
        "serviceContractFileName": "contract.pdf", "filetype": "pdf",
        "singleRangeDevice": "No", "multiRangeDevice": "Yes", "multiIntervalDevice": "No"
    })json");
    // Only the id and the number differ between logbooks, e.g. id 7 gives "LB-2024-7", so the
    // records are of nearly equal size. storedTexts and BM_EncodeAndEncrypt dereference
    // logBookNumber unchecked and rely on it being set here.
    j["logBookID"] = id;
    j["logBookNumber"] = "LB-2024-" + std::to_string(id);
    return LogBookDetails::fromJson(j);
}

// What insertLogBookData writes for one logbook, already encrypted.
struct StoredTexts {
    qint64 id;
    QString commonValues;
    QString number;
    QString startOff;
    QString status;
};

StoredTexts storedTexts(qint64 id)
{
    const LogBookDetails details = logBook(id);
    // The values follow the member order of StoredTexts. Four of the five are strings, so a swap
    // would compile unnoticed.
    return {id, localstore::encryptedJson(LogBookData::commonValuesFor(details).toJson()).toString(),
            localstore::encrypted(*details.logBookNumber).toString(),
            localstore::encryptedJson(details.toJson()).toString(),
            localstore::encryptedJson(LogBookData::firstProgressRecord(details, QStringLiteral("de")).toJson()).toString()};
}

class Database {
public:
    Database()
    {
        AppPaths::setDataFolderOverride(m_dir.filePath(QStringLiteral("data")));
        run(DBHelper::initializeSchema(m_dir.filePath(QStringLiteral("bench.db"))));
    }
    // The destructor body runs before m_dir is destroyed, so the database is closed before its
    // temporary directory is removed.
    ~Database() { DBHelper::closeDatabase(); }
    // Each iteration inserts the same ids again, so the tables are emptied in between; otherwise
    // they would also grow from one iteration to the next.
    void clear()
    {
        DBHelper::database().execute(QStringLiteral("DELETE FROM TulvoLogBook"));
        DBHelper::database().execute(QStringLiteral("DELETE FROM TulvoCommonValues"));
    }

private:
    QTemporaryDir m_dir;
};

void setUp()
{
    // The key has to be in place before anything is encrypted, which includes the texts that
    // BM_TakeOffline_Raw prepares ahead of its loop.
    Crypto::setKey(benchKey);
    TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-offline-bench"));
    // Written after the service name is set, and with the same "42" that rawInsert stores as
    // creator and modifier.
    run(TulvoLocalStorage::writeToStore(QStringLiteral("appUserId"), QStringLiteral("42")));
}

void rowsPerSecond(benchmark::State &state)
{
    // kIsRate divides by the measured time: 5 iterations in 2 seconds give 5 * 1000 / 2 = 2500
    // rows/s. Call it after the timed loop, when the iteration count is final.
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * Logbooks, benchmark::Counter::kIsRate);
}

void rawInsert(SqliteDatabase &db, const StoredTexts &t)
{
    // The same two statements in one transaction, as the store writes them.
    SqliteTransaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO TulvoCommonValues (commonValues, logBookID, createdBy, createdOn, "
                              "modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?)"),
               {t.commonValues, t.id, QStringLiteral("42"), QStringLiteral("2024-03-05T11:00:00"),
                QStringLiteral("42"), QStringLiteral("2024-03-05T11:00:00")});
    // Eight values are bound for fourteen columns; the five empty texts and 1001 are literals in
    // the statement.
    db.execute(QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, dq, oq, iq, pq, qr, "
                              "qualificationStatus, qualificationsyncstatus, createdBy, createdOn, modifiedBy, "
                              "modifiedOn) VALUES (?,?,?,'','','','','',?,1001,?,?,?,?)"),
               {t.id, t.number, t.startOff, t.status, QStringLiteral("42"), QStringLiteral("2024-03-05T11:00:00"),
                QStringLiteral("42"), QStringLiteral("2024-03-05T11:00:00")});
    transaction.commit();
}

// ---- taking logbooks offline ------------------------------------------------

void BM_TakeOffline(benchmark::State &state)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, so everything above the loop is repeated but not timed.
    setUp();
    Database database;
    std::vector<LogBookDetails> logBooks;
    for (int i = 1; i <= Logbooks; ++i)
        logBooks.push_back(logBook(i));
    for (auto _ : state) {
        LogBookData store;
        for (const LogBookDetails &details : logBooks)
            run(store.insertLogBookData(details, LogBookData::firstProgressRecord(details, QStringLiteral("de"))));
        // Emptying the tables is kept out of the measured time.
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
    }
    rowsPerSecond(state);
}

void BM_TakeOffline_Raw(benchmark::State &state)
{
    setUp();
    Database database;
    std::vector<StoredTexts> texts;
    // Encoding and encryption happen here, before timing starts, so the loop measures the inserts
    // alone.
    for (int i = 1; i <= Logbooks; ++i)
        texts.push_back(storedTexts(i));
    for (auto _ : state) {
        for (const StoredTexts &t : texts)
            rawInsert(DBHelper::database(), t);
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
    }
    // Taken from the first logbook as a sample, without the short number column.
    state.counters["bytes/row"] =
        double(texts.front().commonValues.size() + texts.front().startOff.size() + texts.front().status.size());
    rowsPerSecond(state);
}

// Records to JSON text and through the cipher, without the database.
void BM_EncodeAndEncrypt(benchmark::State &state)
{
    setUp();
    std::vector<LogBookDetails> logBooks;
    for (int i = 1; i <= Logbooks; ++i)
        logBooks.push_back(logBook(i));
    for (auto _ : state) {
        for (const LogBookDetails &details : logBooks) {
            // The same four encodings as in storedTexts. DoNotOptimize keeps the compiler from
            // dropping results nobody uses.
            benchmark::DoNotOptimize(localstore::encryptedJson(LogBookData::commonValuesFor(details).toJson()));
            benchmark::DoNotOptimize(localstore::encrypted(*details.logBookNumber));
            benchmark::DoNotOptimize(localstore::encryptedJson(details.toJson()));
            benchmark::DoNotOptimize(
                localstore::encryptedJson(LogBookData::firstProgressRecord(details, QStringLiteral("de")).toJson()));
        }
    }
    rowsPerSecond(state);
}

// The user identifier every take-offline reads from the secure store.
void BM_ReadUserFromSecureStore(benchmark::State &state)
{
    setUp();
    for (auto _ : state) {
        // One read per logbook, so the rate can be set directly against BM_TakeOffline.
        for (int i = 0; i < Logbooks; ++i)
            benchmark::DoNotOptimize(run(localstore::appUserId()));
    }
    rowsPerSecond(state);
}

} // namespace

// Real time is used wherever the work may wait on the disk or in the event loop, which CPU time
// would miss. BM_EncodeAndEncrypt only computes and keeps the default.
BENCHMARK(BM_TakeOffline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TakeOffline_Raw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeAndEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUserFromSecureStore)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Created before the benchmarks run, because run() needs it for its event loop.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tulvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tulvo"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
