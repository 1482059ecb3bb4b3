/*
 * Checks the local store that holds logbooks, their progress records, common values, the signed-in
 * user and attachments for offline use. The tests write through LogBookData and
 * QualificationStatusData, then look at the outcome both through the store's own reads and through
 * direct SQL on the tables. Several tests damage or change rows by SQL behind the store's back, to
 * see that the offline list leaves out what it cannot decode and follows what changed. The list is
 * read in three ways (in full, shown fields alone, row by row from stored keys), and the results
 * are compared as JSON text. Each test starts from the database that init() prepares, so fixed
 * logbook numbers can be used again from test to test.
 */
#include "OfflineStoreFixture.h"
#include "SampleRecords.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/QualificationStatusData.h"
#include "servicelayer/logbook/OfflineDashboardList.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// The id is put in after parsing, so the same answer serves numeric ids such as "42" and ones the
// store has to refuse, such as "x". The three token values share the prefix "secret-", which lets
// a test search the stored text for that prefix instead of checking field by field.
AuthLoginResponse loginAnswer(const char *userId)
{
    Json j = Json::parse(R"({"version":"1","responseCode":20000,"error":null,"data":{
        "token":"secret-bearer","ssoToken":"secret-sso","refreshToken":"secret-refresh","firstName":"Dana",
        "lastName":"Roth","fuName":"Dana Roth","userId":"","userStatus":"active","emailId":"dana@example.test",
        "visa":"DR","signature":"iVBORw0KGgo=","showSampleLogBook":false}})");
    j["data"]["userId"] = userId;
    return AuthLoginResponse::fromJson(j);
}

// Joins the text of the .txt files found at any depth below the folder. QDirIterator promises no
// order and nothing is put between files, so the result suits a contains() check but not a
// comparison. A file that cannot be opened is passed over, and with no file the text is empty.
QString errorLogTextIn(const QString &folder)
{
    QString text;
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

// The dashboard's page of rows read by the list as it shows them.
std::string shownPage(const std::vector<FilteredList> &rows)
{
    // The wrapping has to match what OfflineDashboardList::view() builds, since callers compare
    // the two dumps as whole strings. A totalRecords that differed from the row count would fail
    // the comparison even with equal rows.
    Data data;
    data.totalRecords = qint64(rows.size());
    data.filteredList = rows;
    DashboardView view;
    view.data = data;
    return view.toJson().dump();
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. Setting m_fixture up once and renewing the
// database per test keeps the tests independent of each other's rows.
class TestLogBookData : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.setUpOnce(); }
    // Runs before each test and before each data row. Some tests depend on it heavily: one leaves
    // behind a trigger that refuses every insert into TulvoLogBook, and the tests after it could
    // store nothing if that trigger were still there.
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    void takingALogbookOfflineStoresItsRowValuesAndProgress()
    {
        awaitTask(storeSampleLogBook(12));

        const SqlRow row = onlyRow("SELECT dq, iq, oq, pq, qr, rc, qualificationsyncstatus, createdBy, modifiedBy, "
                                   "createdOn FROM TulvoLogBook WHERE logBookID = 12");
        for (const char *column : {"dq", "iq", "oq", "pq", "qr"}) {
            // The type is checked as well as the content because a NULL also turns into an empty
            // string. Taking a logbook offline stores real empty strings in these five columns,
            // while a reset later sets them to NULL.
            QCOMPARE(row.value(column).typeId(), QMetaType::QString);
            QVERIFY(row.value(column).toString().isEmpty());
        }
        // Unlike the five columns above, rc starts as NULL, and resetLogbook() does not touch it
        // either.
        QVERIFY(row.value("rc").isNull());
        QCOMPARE(row.value("qualificationsyncstatus").toLongLong(), 1001);
        QCOMPARE(row.value("createdBy").toString(), QString(userId));
        QCOMPARE(row.value("modifiedBy").toString(), QString(userId));
        // An invalid QDateTime is what fromString() gives for text that is not ISO, so this fixes
        // the stored form. The offline list shows the date in another form.
        QVERIFY(QDateTime::fromString(row.value("createdOn").toString(), Qt::ISODate).isValid());

        // The logbook record comes back whole, umlauts and all.
        const LogBook stored = awaitTask(LogBookData().getLogbookStartOff("12"));
        QCOMPARE(json::dump(stored.data->toJson()), json::dump(sampleLogBook(12).toJson()));

        // The first progress record is written with the row.
        const LogBookStatus status = awaitTask(LogBookData().getLogBookStatus("12"));
        QCOMPARE(*status.data->currentQualification, QStringLiteral("DQ"));
        QCOMPARE(*status.data->tulvoStatus, 1);
        QCOMPARE(*status.data->isOffLine, true);
        QCOMPARE(*status.data->logBookID, QStringLiteral("12"));
        QCOMPARE(*status.data->equipmentName, QStringLiteral("Analytical balance"));
        QCOMPARE(*status.data->companyEmailID, QStringLiteral("qa@example.test"));
        QCOMPARE(*status.data->language, QStringLiteral("en"));

        const TulvoResponse sync = awaitTask(LogBookData().getLogbookSyncStatus("12"));
        QCOMPARE(sync.data.get<qint64>(), 1001);
        // The update answers with the number of rows it changed, here 1. Reading the value again
        // shows that the new status was stored and not just accepted.
        QCOMPARE(awaitTask(LogBookData().updateLogbookSyncStatus(1002, "12")), 1);
        QCOMPARE(awaitTask(LogBookData().getLogbookSyncStatus("12")).data.get<qint64>(), 1002);
    }

    void commonValuesJoinTheRangesOfEachLogbookAlone()
    {
        LogBookData store;
        const LogBookDetails first = sampleLogBook(12);
        awaitTask(store.insertLogBookData(first, LogBookData::firstProgressRecord(first, "en")));
        // The second logbook is cut to one range with an empty platform. If ranges were gathered
        // across logbooks, its maxWeight would not come out as plain "220 g".
        LogBookDetails second = sampleLogBook(13);
        second.ranges->resize(1);
        second.ranges->front().weighingPlatform = QStringLiteral("");
        awaitTask(store.insertLogBookData(second, LogBookData::firstProgressRecord(second, "en")));

        const TulvoResponse values12 = awaitTask(store.getCommonValues("12"));
        // The values of the two ranges are joined with a slash in range order: 220 g and 4200 g
        // give "220 g/4200 g". With the single range of logbook 13 there is no slash.
        QCOMPARE(values12.data["equipmentRange"]["maxWeight"], "220 g/4200 g");
        QCOMPARE(values12.data["equipmentRange"]["readOutWeight"], "0.001 g/0.01 g");
        QCOMPARE(values12.data["equipmentRange"]["weighingPlatform"], "WP1");
        QCOMPARE(values12.data["manufacturer"], "Example Scales");
        QCOMPARE(values12.data["logBookID"], 12);

        const TulvoResponse values13 = awaitTask(store.getCommonValues("13"));
        QCOMPARE(values13.data["equipmentRange"]["maxWeight"], "220 g");
        // An empty platform stays an empty string in the joined object and does not become null.
        QCOMPARE(values13.data["equipmentRange"]["weighingPlatform"], "");

        // Missing common values are answered with null data and no exception. This differs from
        // getLogbookStartOff() and getLogBookStatus(), which throw for a logbook that is not
        // stored.
        QVERIFY(awaitTask(store.getCommonValues("99")).data.is_null());
        QCOMPARE(countRows("TulvoCommonValues", "createdBy = ? AND modifiedBy = ?", {"42", "42"}), 2);

        // updateCommonValues() is given no separate logbook id, so the logBookID carried in the
        // values has to pick the row. Starting from the values just read keeps that id at 12. The
        // answer 1, with two rows in the table, shows that logbook 13 was not changed too.
        CommonValues changed = CommonValues::fromJson(values12.data);
        changed.requiredAccuracy = QStringLiteral("0.1 %");
        QCOMPARE(awaitTask(store.updateCommonValues(changed)), 1);
        QCOMPARE(awaitTask(store.getCommonValues("12")).data["requiredAccuracy"], "0.1 %");
    }

    void takingTheSameLogbookOfflineAgainKeepsOneCopy()
    {
        awaitTask(storeSampleLogBook(12, QStringLiteral("LB-12")));
        awaitTask(storeSampleLogBook(13));
        // The second copy differs in serial number and in the language of its progress record, so
        // the reads below can tell a replaced row from one that was kept. The serial number is
        // checked in both tables, since each holds its own copy.
        LogBookDetails again = sampleLogBook(12, QStringLiteral("LB-12"));
        again.serialNumber = QStringLiteral("SN-again");
        awaitTask(LogBookData().insertLogBookData(again, LogBookData::firstProgressRecord(again, "de")));

        QCOMPARE(countRows("TulvoLogBook", "logBookID = 12"), 1);
        QCOMPARE(countRows("TulvoCommonValues", "logBookID = 12"), 1);
        QCOMPARE(*awaitTask(LogBookData().getLogbookStartOff("12")).data->serialNumber, QStringLiteral("SN-again"));
        QCOMPARE(*awaitTask(LogBookData().getLogBookStatus("12")).data->language, QStringLiteral("de"));
        QCOMPARE(awaitTask(LogBookData().getCommonValues("12")).data["serialNumber"], "SN-again");
        // The other logbook is untouched.
        QCOMPARE(countRows("TulvoLogBook", "logBookID = 13"), 1);
        QCOMPARE(countRows("TulvoCommonValues", "logBookID = 13"), 1);
    }

    void takingOfflineLeavesNothingBehindWhenItFails()
    {
        // Incomplete ranges: refused before anything is written.
        LogBookDetails noRanges = sampleLogBook(12);
        noRanges.ranges.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().insertLogBookData(
                                                      noRanges, LogBookData::firstProgressRecord(noRanges, "en"))));
        LogBookDetails noReadOut = sampleLogBook(12);
        // One incomplete range is enough for a refusal, even when it is the last one and those
        // before it are whole. The joined text needs a read-out weight from each range.
        noReadOut.ranges->back().readOutWeight.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().insertLogBookData(
                                                      noReadOut, LogBookData::firstProgressRecord(noReadOut, "en"))));

        // The logbook row fails after the common values were written: both go.
        DBHelper::database().execute("CREATE TRIGGER refuse BEFORE INSERT ON TulvoLogBook "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        // RAISE(ABORT) undoes just the failing statement and leaves an open transaction as it was.
        // The common values row therefore disappears only if the store rolls the whole transaction
        // back. The exception is SqliteError here, not the LocalStoreError of the two refusals
        // above.
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(storeSampleLogBook(12)));
        // These counts cover the two refused attempts as well, because nothing empties the tables
        // in between.
        QCOMPARE(countRows("TulvoCommonValues"), 0);
        QCOMPARE(countRows("TulvoLogBook"), 0);
    }

    void offlineListShowsEveryReadableLogbookNewestFirst()
    {
        awaitTask(storeSampleLogBook(7));
        awaitTask(storeSampleLogBook(12));
        awaitTask(storeSampleLogBook(9));
        // One damaged row must not hide the others.
        DBHelper::database().execute("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = 9",
                                     {QStringLiteral("not cipher text")});

        // Three rows are stored and one is damaged, so the list holds 12 and 7 and reports one
        // skipped row. The size and skippedRows add up to the stored rows.
        const OfflineLogbookList list = awaitTask(LogBookData().getLogbookList());
        QCOMPARE(list.data->size(), 2u);
        QCOMPARE(list.skippedRows, 1);  // the screen tells the user
        const FilteredList &top = list.data->at(0);
        QCOMPARE(*top.logBookID, 12);
        QCOMPARE(*top.logBookNumber, QStringLiteral("LB-12"));
        QCOMPARE(*top.createdBy, QString(userId));
        // The list shows the date as two, two and four digits with dashes, while the column itself
        // holds ISO text.
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}$").match(*top.createdOn).hasMatch());
        QCOMPARE(*top.qualificationStatus->currentQualification, QStringLiteral("DQ"));
        QCOMPARE(*top.logBookStartOff->serialNumber, QStringLiteral("B-4711-22"));
        // Comparing with an optional that holds false also requires the flag to be set. A plain
        // negation would pass for a flag that was never filled in.
        QCOMPARE(top.isMaintenanceReminderAvailable, std::optional<bool>(false));
        QCOMPARE(top.isDefault, std::optional<bool>(false));
        QCOMPARE(*list.data->at(1).logBookID, 7);
        // A left-out row is also named in the error log with its logbook number, so the log tells
        // which row it was while the list gives just a count.
        QVERIFY(errorLogTextIn(m_fixture.folder()).contains("logbook 9 left out of the offline list"));

        awaitTask(DBHelper::deleteLogbook("12"));
        // Removing the damaged logbook must work although its progress record cannot be decoded.
        // Once it is gone the skipped count falls back to 0, which shows that the count belongs to
        // one reading and is not carried over.
        awaitTask(DBHelper::deleteLogbook("9"));
        const OfflineLogbookList rest = awaitTask(LogBookData().getLogbookList());
        QCOMPARE(rest.data->size(), 1u);
        QCOMPARE(rest.skippedRows, 0);
    }

    // The dashboard's reading of the list decodes only the shown fields: it
    // gives the same dashboard rows, in the same order, and counts the same
    // unreadable rows as the full reading, for logbooks in every state.
    void theShownListMatchesTheFullList()
    {
        // Indexed by id % 4, so the eight logbooks go through each state twice: 32 and 36 get 1,
        // 33 and 37 get 2, 34 and 38 get 3, and 31 and 35 get none.
        const std::optional<qint64> states[] = {1, 2, 3, std::nullopt};
        for (qint64 id = 31; id <= 38; ++id) {
            const LogBookDetails logBook = sampleLogBook(id);
            LogBookStatusDetails status = LogBookData::firstProgressRecord(logBook, QStringLiteral("fr"));
            status.tulvoStatus = states[id % 4];
            awaitTask(LogBookData().insertLogBookData(logBook, status));
        }
        DBHelper::database().execute("UPDATE TulvoLogBook SET logBookStartOff = ? WHERE logBookID = 33",
                                     {QStringLiteral("not cipher text")});
        DBHelper::database().execute("UPDATE TulvoLogBook SET logBookNumber = ? WHERE logBookID = 36",
                                     {QStringLiteral("not cipher text")});

        const OfflineLogbookList full = awaitTask(LogBookData().getLogbookList());
        // The damage sits in two different columns, the logbook record of 33 and the number of 36.
        // The shorter reading must decode both columns, or it would show a row that the full
        // reading leaves out.
        const OfflineLogbookList shown = awaitTask(LogBookData().getShownLogbookList());
        QCOMPARE(shown.skippedRows, 2);
        QCOMPARE(shown.skippedRows, full.skippedRows);
        // Comparing the dumps checks rows, order and field values in one step, so a field the
        // shorter reading forgot to decode turns up here as a difference.
        QCOMPARE(OfflineDashboardList::view(*shown.data).toJson().dump(),
                 OfflineDashboardList::view(*full.data).toJson().dump());
        QStringList statuses;
        const DashboardView view = OfflineDashboardList::view(*shown.data);
        for (const FilteredList &row : *view.data->filteredList)
            statuses << row.logBookStatus.value_or(QStringLiteral("-"));
        // Newest first without 33 and 36 the order is 38, 37, 35, 34, 32, 31. Their states 3, 2,
        // none, 3, 1, none give Completed, an empty text, In-Progress, Completed, In-Progress,
        // In-Progress. The "-" used above for an unset status would set it apart from the empty
        // text of state 2.
        QCOMPARE(statuses, (QStringList{"Completed", "", "In-Progress", "Completed", "In-Progress", "In-Progress"}));
        for (qint64 id = 31; id <= 38; ++id)
            awaitTask(DBHelper::deleteLogbook(QString::number(id)));
    }

    // The dashboard's offline list decodes its rows as they are needed: read
    // page by page, or asked for out of turn, it ends with the same rows, in
    // the same order, and the same unreadable count as the reading of all.
    // With its list rows derived (the rows it shows kept apart, decoded
    // alone) the same: unreadable rows are read whole and counted as before.
    void theListReadAsNeededMatchesTheShownList_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("outOfTurn");
        QTest::addColumn<bool>("derived");
        QTest::newRow("one row at a time") << 1 << false << false;
        QTest::newRow("pages of three") << 3 << false << false;
        // A page larger than the ten stored rows, so readUpTo() is asked for more than there is
        // and has to stop at the end.
        QTest::newRow("all at once") << 100 << false << false;
        QTest::newRow("rows asked for before their page") << 2 << true << false;
        QTest::newRow("derived, one row at a time") << 1 << false << true;
        QTest::newRow("derived, all at once") << 100 << false << true;
        QTest::newRow("derived, rows asked for before their page") << 2 << true << true;
    }

    void theListReadAsNeededMatchesTheShownList()
    {
        QFETCH(int, page);
        QFETCH(bool, outOfTurn);
        QFETCH(bool, derived);
        const std::optional<qint64> states[] = {1, 2, 3, std::nullopt};
        // Ten logbooks, listed from 60 down to 51, so logbook n stands at index 60 - n: 55 at
        // index 5 and 51 at index 9.
        for (qint64 id = 51; id <= 60; ++id) {
            const LogBookDetails logBook = sampleLogBook(id);
            LogBookStatusDetails status = LogBookData::firstProgressRecord(logBook, QStringLiteral("it"));
            status.tulvoStatus = states[id % 4];
            awaitTask(LogBookData().insertLogBookData(logBook, status));
        }
        // Unreadable: the first row, one in the middle, the last one.
        DBHelper::database().execute("UPDATE TulvoLogBook SET logBookStartOff = ? WHERE logBookID = 60",
                                     {QStringLiteral("not cipher text")});
        // This text decrypts but is not valid JSON, as its closing brace is missing. It covers the
        // failure in parsing, where the other two damaged columns fail in decryption.
        DBHelper::database().execute("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = 55",
                                     {localstore::encrypted(QStringLiteral("{\"tulvoStatus\": \"three\""))});
        DBHelper::database().execute("UPDATE TulvoLogBook SET logBookNumber = ? WHERE logBookID = 51",
                                     {QStringLiteral("not cipher text")});

        // Taken before the test derives any list row, so the expected text comes from the stored
        // logbook rows themselves.
        const OfflineLogbookList shown = awaitTask(LogBookData().getShownLogbookList());
        QCOMPARE(shown.skippedRows, 3);
        const std::string expected = OfflineDashboardList::view(*shown.data).toJson().dump();

        if (derived) {
            // The first call works through all ten rows, the three unreadable ones included. The
            // second finds nothing left to do, so an unreadable row is not tried again on each
            // call. Such a row is kept with NULL shownFields, which is what the count of 3 checks.
            QCOMPARE(OfflineDashboardList::deriveListRows(), 10);
            QCOMPARE(OfflineDashboardList::deriveListRows(), 0);
            QCOMPARE(countRows(DBHelper::listRowTableName(), QStringLiteral("shownFields IS NULL")), 3);
        }
        OfflineListRows rows(awaitTask(LogBookData().getStoredLogbookKeys()));
        // Before anything is read the size is the number of keys, with unreadable rows still
        // included. It shrinks from 10 to 7 as the reading meets them.
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.unreadable(), 0);
        if (outOfTurn) {
            // The grid may draw a row before the reading reached it: an unreadable
            // one shows only its identifier until the reading leaves it out.
            QCOMPARE(rows[5].logBookID, std::optional<qint64>(55));
            // The missing manufacturer shows that the row was not decoded, although its identifier
            // was already known from the stored keys.
            QVERIFY(!rows[5].manufacturer);
            QCOMPARE(rows[9].logBookID, std::optional<qint64>(51));
            // Asking for a row out of turn must not take it out of the list, or the indexes of the
            // rows after it would move while the grid is drawing.
            QCOMPARE(rows.size(), 10);
        }
        // The number of rows wanted so far, not an index. It may run past the size, which also
        // falls when unreadable rows drop out, so the loop asks isAllRead() and does not compare
        // the two.
        int reached = 0;
        while (!rows.isAllRead()) {
            reached += page;
            rows.readUpTo(reached);
            // The count must not pass 3 at any step. It would if rows 55 and 51, asked for early
            // in the out-of-turn cases, were counted then and again when the reading reached them.
            QVERIFY(rows.unreadable() <= 3);
        }
        QCOMPARE(rows.unreadable(), 3);
        QCOMPARE(rows.size(), 7);
        std::vector<FilteredList> read;
        for (int i = 0; i < rows.size(); ++i)
            read.push_back(rows[i]);
        Data data;
        data.totalRecords = qint64(read.size());
        data.filteredList = read;
        DashboardView view;
        view.data = data;
        QCOMPARE(view.toJson().dump(), expected);
        for (qint64 id = 51; id <= 60; ++id)
            awaitTask(DBHelper::deleteLogbook(QString::number(id)));
    }

    // Whichever way a logbook's row changed since its list row was derived,
    // the list shows it as it is now: the same rows as the full reading.
    void theListFollowsChangesOfItsRows_data()
    {
        QTest::addColumn<QString>("change");
        // The values name the branch taken in the test below. A misspelt one would end in the last
        // branch, which removes the logbook.
        QTest::newRow("progress record written") << "progress";
        QTest::newRow("progress record written in a batch") << "batch";
        QTest::newRow("logbook taken offline again") << "again";
        QTest::newRow("logbook reset") << "reset";
        QTest::newRow("logbook removed") << "removed";
    }

    void theListFollowsChangesOfItsRows()
    {
        QFETCH(QString, change);
        for (qint64 id = 81; id <= 83; ++id)
            awaitTask(storeSampleLogBook(id));
        // The first loading derives a list row for each stored logbook. Without it there would be
        // no derived row that the change could make out of date, and the test would prove nothing.
        QCOMPARE(awaitTask(OfflineDashboardList::load()).offlineRows->size(), 3);
        QCOMPARE(countRows(DBHelper::listRowTableName()), 3);

        // A copy of the stored record with just the state altered. State 3 is shown as
        // "Completed", so an out-of-date list row is easy to tell from a fresh one.
        LogBookStatusDetails completed = *awaitTask(LogBookData().getLogBookStatus(QStringLiteral("82"))).data;
        completed.tulvoStatus = 3;
        if (change == QLatin1String("progress")) {
            awaitTask(LogBookData().updateQualificationStatus(completed, QStringLiteral("82")));
        } else if (change == QLatin1String("batch")) {
            // Runs the write command directly in a transaction and so goes around
            // updateQualificationStatus(). The list row has to be renewed on this path too.
            awaitTask(DBHelper::executeInTransaction({QualificationStatusData::writeCommand(completed, QStringLiteral("82"))}));
        } else if (change == QLatin1String("again")) {
            LogBookDetails logBook = sampleLogBook(82);
            logBook.manufacturer = QStringLiteral("Another maker");
            awaitTask(LogBookData().insertLogBookData(logBook, completed));
        } else if (change == QLatin1String("reset")) {
            // The logbook is completed and the list loaded once more before the reset, so that the
            // derived row holds the completed state. The reset then has something to make out of
            // date.
            awaitTask(LogBookData().updateQualificationStatus(completed, QStringLiteral("82")));
            QCOMPARE(awaitTask(OfflineDashboardList::load()).offlineRows->size(), 3);
            awaitTask(LogBookData().resetLogbook(QStringLiteral("82")));
        } else {
            awaitTask(DBHelper::deleteLogbook(QStringLiteral("82")));
        }

        const DashboardView loaded = awaitTask(OfflineDashboardList::load());
        // Holds for removal as well: the list row goes with its logbook, which leaves two rows in
        // both tables.
        QCOMPARE(countRows(DBHelper::listRowTableName()), countRows(QStringLiteral("TulvoLogBook")));
        loaded.offlineRows->readAll();
        std::vector<FilteredList> read;
        for (int i = 0; i < loaded.offlineRows->size(); ++i)
            read.push_back((*loaded.offlineRows)[i]);
        // This reading does not need the list row table (another test here calls it while that
        // table is dropped), so it can serve as the measure for the derived rows.
        const OfflineLogbookList full = awaitTask(LogBookData().getShownLogbookList());
        QCOMPARE(shownPage(read), OfflineDashboardList::view(*full.data).toJson().dump());
        // The checks below expect logbook 82 at index 1. After its removal 83 and 81 are left and
        // index 1 would be 81, so this case ends here.
        if (change == QLatin1String("removed")) {
            QCOMPARE(read.size(), 2u);
            return;
        }
        QCOMPARE(read.size(), 3u);
        // Logbook 82 keeps its place between 83 and 81, even after it was taken offline again.
        QCOMPARE(read.at(1).logBookID, std::optional<qint64>(82));
        if (change == QLatin1String("again"))
            QCOMPARE(read.at(1).manufacturer, std::optional<QString>(QStringLiteral("Another maker")));
        // The reset case is left out here, since it undoes the completion. It is covered by the
        // comparison with the full reading above.
        if (change != QLatin1String("reset"))
            QCOMPARE(read.at(1).logBookStatus, std::optional<QString>(QStringLiteral("Completed")));
    }

    // A file written before the list rows existed keeps every stored logbook:
    // it gains the table and its triggers with every row pending, and the
    // first loading of the list derives them.
    void aFileWrittenBeforeTheListRowsKeepsItsLogbooks()
    {
        for (qint64 id = 91; id <= 94; ++id)
            awaitTask(storeSampleLogBook(id));
        // The path is asked for while the database is open, since the same file is opened again
        // after closeDatabase().
        const QString file = DBHelper::database().filePath();
        DBHelper::database().execute(QStringLiteral("DROP TABLE %1").arg(DBHelper::listRowTableName()));
        // Dropping a table in SQLite removes the triggers attached to that table, but not those on
        // other tables that write into it. The remaining ones are dropped by name, so the file
        // holds neither the table nor its triggers.
        for (const SqlRow &trigger : DBHelper::database().query(
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")))
            DBHelper::database().execute(QStringLiteral("DROP TRIGGER %1").arg(trigger.value("name").toString()));
        const OfflineLogbookList before = awaitTask(LogBookData().getShownLogbookList());
        DBHelper::closeDatabase();

        awaitTask(DBHelper::initializeSchema(file));
        QCOMPARE(countRows(QStringLiteral("TulvoLogBook")), 4);
        QCOMPARE(countRows(DBHelper::listRowTableName(), QStringLiteral("pending = 1")), 4);
        // Loading turns the four pending rows into derived ones before any row is read from the
        // list, which the count on the next line checks.
        const DashboardView loaded = awaitTask(OfflineDashboardList::load());
        QCOMPARE(countRows(DBHelper::listRowTableName(), QStringLiteral("pending = 0 AND shownFields IS NOT NULL")), 4);
        loaded.offlineRows->readAll();
        std::vector<FilteredList> read;
        for (int i = 0; i < loaded.offlineRows->size(); ++i)
            read.push_back((*loaded.offlineRows)[i]);
        QCOMPARE(shownPage(read), OfflineDashboardList::view(*before.data).toJson().dump());
    }

    // A logbook removed after the list read its keys (an upload ended) is left
    // out when the reading reaches it, without counting as unreadable; asked
    // for before, it shows its identifier only.
    void aLogbookGoneSinceTheListLoadedIsLeftOut_data()
    {
        QTest::addColumn<bool>("outOfTurn");
        QTest::newRow("reached by the reading") << false;
        QTest::newRow("asked for before its page") << true;
    }

    void aLogbookGoneSinceTheListLoadedIsLeftOut()
    {
        QFETCH(bool, outOfTurn);
        for (qint64 id = 71; id <= 74; ++id)
            awaitTask(storeSampleLogBook(id));
        // The keys are read before the removal, so the list still counts logbook 73 when its row
        // is already gone. In the other order the list would simply have three rows.
        OfflineListRows rows(awaitTask(LogBookData().getStoredLogbookKeys()));
        QCOMPARE(rows.size(), 4);
        awaitTask(DBHelper::deleteLogbook(QStringLiteral("73")));
        if (outOfTurn) {
            // The keys run 74, 73, 72, 71, so index 1 is the removed logbook.
            QCOMPARE(rows[1].logBookID, std::optional<qint64>(73));
            QVERIFY(!rows[1].manufacturer);
        }
        QVERIFY(rows.readAll());
        // A row that is gone is not damaged. Counting it here would report a logbook as unreadable
        // that no longer exists.
        QCOMPARE(rows.unreadable(), 0);
        QCOMPARE(rows.size(), 3);
        QList<qint64> ids;
        // A row without an identifier would show up as 0 in the list and fail the comparison.
        for (int i = 0; i < rows.size(); ++i)
            ids << rows[i].logBookID.value_or(0);
        QCOMPARE(ids, (QList<qint64>{74, 72, 71}));
        QVERIFY(rows[0].manufacturer.has_value());
        for (qint64 id : {71, 72, 74})
            awaitTask(DBHelper::deleteLogbook(QString::number(id)));
    }

    void readsOfAMissingLogbookFail()
    {
        // Nothing is stored in this test, so "5" is a well-formed number with no row, while "x" is
        // no number at all. Both end in the same LocalStoreError.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().getLogbookStartOff("5")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().getLogBookStatus("5")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().getLogbookSyncStatus("x")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().getQualificationStatus("5", 1001)));
        // An update of a missing logbook does not throw. It answers 0 changed rows, so a caller
        // that needs the write has to check the count.
        QCOMPARE(awaitTask(LogBookData().updateQualificationStatus(LogBookStatusDetails{}, "5")), 0);
    }

    void qualificationStatusEntryByType()
    {
        awaitTask(storeSampleLogBook(12));
        // The logbook exists but has no entry for this type yet, which gives null data. A logbook
        // that is not stored throws instead.
        QVERIFY(awaitTask(LogBookData().getQualificationStatus("12", 1001)).data.is_null());
        awaitTask(QualificationStatusData().updateQualificationStatus("12", 1001, {.status = 1, .stepNo = 2,
                                                                                 .isSavedDraft = true,
                                                                                 .tulvoStatus = 1}));
        const Json entry = awaitTask(LogBookData().getQualificationStatus("12", 1001)).data;
        QCOMPARE(entry["status"], 1);
        QCOMPARE(entry["stepNo"], 2);
        QCOMPARE(entry["isSavedDraft"], true);
        // The entry was written under 1001, so the other types must still answer null. An entry
        // filed under the wrong type would show here.
        QVERIFY(awaitTask(LogBookData().getQualificationStatus("12", 1006)).data.is_null());
        QVERIFY(awaitTask(LogBookData().getQualificationStatus("12", 1002)).data.is_null());
    }

    void encryptedColumnsAreFoundByTheirCipherText()
    {
        // A number whose cipher text holds code 0 and codes above 127: stored
        // and compared as the same bytes.
        QString number;
        // Tries LB-0, LB-1 and so on until a cipher text holds both kinds of code. A zero would
        // cut the text short if it were handled as a C string, and a code above 127 takes more
        // than one byte in UTF-8.
        for (int n = 0; number.isEmpty(); ++n) {
            const QString candidate = QStringLiteral("LB-%1").arg(n);
            const QString cipher = Crypto::encrypt(candidate);
            const bool hasZero = cipher.contains(QChar(0));
            const bool hasHigh = std::any_of(cipher.begin(), cipher.end(), [](QChar c) { return c.unicode() > 127; });
            if (hasZero && hasHigh)
                number = candidate;
        }
        awaitTask(storeSampleLogBook(12, number));
        // The search encrypts the number again and compares cipher texts, so it finds the row only
        // because the same number gives the same cipher text each time. With a result that varied
        // per call the count would be 0.
        QCOMPARE(countRows("TulvoLogBook", "logBookNumber = ?", {localstore::encrypted(number)}), 1);
        QCOMPARE(countRows("TulvoLogBook", "typeof(logBookNumber) = 'text'"), 1);
        QCOMPARE(awaitTask(LogBookData().getLogbookList()).data->front().logBookNumber, number);
    }

    void oneUserIsKeptWithoutItsTokens()
    {
        LogBookData store;
        awaitTask(store.addUserDetails(loginAnswer("41")));
        // The second user takes the place of the first, so the table holds one row, now for 42.
        awaitTask(store.addUserDetails(loginAnswer("42")));
        QCOMPARE(countRows("TulvoUser"), 1);
        const SqlRow row = onlyRow("SELECT userID, createdBy, modifiedBy FROM TulvoUser");
        QCOMPARE(row.value("userID").toLongLong(), 42);
        QCOMPARE(row.value("createdBy").toString(), QStringLiteral("42"));

        const Json stored = storedObject("TulvoUser", "userDetails", "userID = 42");
        QCOMPARE(stored["data"]["firstName"], "Dana");
        for (const char *secret : {"token", "refreshToken", "ssoToken"})
            QVERIFY2(!stored["data"].contains(secret), secret);
        // Looks through the whole stored text, so a token kept under another key or at another
        // level is found too.
        QVERIFY(!json::dump(stored).contains("secret-"));

        const User user = awaitTask(store.getUserDetails("42"));
        QCOMPARE(*user.data->firstName, QStringLiteral("Dana"));
        QCOMPARE(*user.data->lastName, QStringLiteral("Roth"));
        QCOMPARE(*user.data->visa, QStringLiteral("DR"));
        QCOMPARE(*user.data->signature, QStringLiteral("iVBORw0KGgo="));
        // The user read back carries no id in its data. The caller already has it from the
        // request.
        QVERIFY(!user.data->userID);

        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.getUserDetails("41")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.getUserDetails("Dana")));
        // An id that is not a number is refused, and the user stored before stays.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.addUserDetails(loginAnswer("x"))));
        QCOMPARE(countRows("TulvoUser"), 1);

        // A new user the store refuses to take leaves the one kept before.
        DBHelper::database().execute(QStringLiteral("CREATE TEMP TRIGGER refuseUser43 BEFORE INSERT ON TulvoUser "
                                                    "WHEN NEW.userID = 43 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // Replacing a user means that the old row goes and a new one comes. When the insert is
        // refused, user 42 must still be there, so both steps have to succeed or fail together. A
        // temporary trigger is seen by its own connection alone, so the store must write through
        // the same one for this to throw.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(store.addUserDetails(loginAnswer("43"))));
        DBHelper::database().execute(QStringLiteral("DROP TRIGGER refuseUser43"));
        QCOMPARE(countRows("TulvoUser"), 1);
        QCOMPARE(*awaitTask(store.getUserDetails("42")).data->firstName, QStringLiteral("Dana"));

        awaitTask(DBHelper::deleteUserDetails());
        QCOMPARE(countRows("TulvoUser"), 0);
    }

    void attachmentsAreStoredLinkedAndPreparedForUpload()
    {
        LogBookData store;
        const QString contents = QString::fromLatin1(QByteArray("%PDF-1.7 sample").toBase64());
        // An empty logbook id is allowed and stored as 0, so an attachment can be added before it
        // belongs to a logbook. updateAttachment() links it later. Text that is no number, such as
        // "twelve", is refused by both calls.
        const TulvoResponse added = awaitTask(store.addAttachment(contents, "contract.pdf", ""));
        const qint64 id = added.data.get<qint64>();
        QCOMPARE(countRows("TulvoLogBookAttachment", "id = ? AND logBookID = 0 AND createdBy = '42'", {id}), 1);

        const FileAttachment attachment = awaitTask(store.getAttachment(id));
        // The returned id is 0 and not the row's own, so a caller has to keep the id that
        // addAttachment() answered with.
        QCOMPARE(*attachment.data->id, 0);
        QCOMPARE(*attachment.data->fileType, QString());
        QCOMPARE(*attachment.data->fileName, QStringLiteral("contract.pdf"));
        QCOMPARE(attachment.data->fileContents.get<std::string>(), contents.toStdString());
        QCOMPARE(*attachment.data->fileStatus, true);

        QCOMPARE(awaitTask(store.updateAttachment("12", id)), 1);
        QCOMPARE(countRows("TulvoLogBookAttachment", "logBookID = 12"), 1);
        // No row has this id, so the update changes nothing and answers 0, whereas getAttachment()
        // throws for the same id.
        QCOMPARE(awaitTask(store.updateAttachment("12", id + 100)), 0);
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.updateAttachment("twelve", id)));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.addAttachment(contents, "a.pdf", "twelve")));

        const TulvoResponse upload = awaitTask(store.callAttachmentAPI(id));
        // The upload body names a general binary type, although getAttachment() gives an empty
        // fileType for the same row. Name and contents go in unchanged.
        QCOMPARE(upload.data["fileType"], "application/octet-stream");
        QCOMPARE(upload.data["fileName"], "contract.pdf");
        QCOMPARE(upload.data["fileContents"], contents.toStdString());

        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.getAttachment(id + 100)));
    }

    void resetPutsTheChainBackToItsStart()
    {
        awaitTask(storeSampleLogBook(12));
        awaitTask(storeSampleLogBook(13));
        // Has no WHERE, so both logbooks are filled. The letters give each column its own value,
        // which lets the test see that five are cleared and rc keeps its "f".
        DBHelper::database().execute("UPDATE TulvoLogBook SET dq = 'a', iq = 'b', oq = 'c', pq = 'd', qr = 'e', "
                                     "rc = 'f'");
        const QString editInsert = "INSERT INTO TulvoEditDetails (transactions, logBookID, qualificationID, "
                                   "qualificationTypeID, stepNo, fieldID, fieldName, userID, language) "
                                   "VALUES ('t', ?, 3, 1002, 4, 0, 'f', 42, 'en')";
        DBHelper::database().execute(editInsert, {12});
        DBHelper::database().execute(editInsert, {13});
        // A reviewer is set on the common values first, since the check that the reset clears it
        // would otherwise pass without any reset.
        CommonValues values = CommonValues::fromJson(awaitTask(LogBookData().getCommonValues("12")).data);
        values.reviewer = Reviewer::fromJson(Json::parse(R"({"reviewerFirstName":"Kim","reviewerLastName":"Ode",
            "reviewerIsAgreementSigned":true,"isDefault":true})"));
        awaitTask(LogBookData().updateCommonValues(values));
        awaitTask(QualificationStatusData().updateQualificationStatus("12", 1001, {.status = 4, .stepNo = 6,
                                                                                 .isSavedDraft = false,
                                                                                 .tulvoStatus = 1}));

        awaitTask(LogBookData().resetLogbook("12"));
        // The progress record is put back by a call of its own after resetLogbook(). The status
        // checks at the end look at the result of both calls.
        awaitTask(QualificationStatusData().updateQualificationStatus("12", 0, {.isResetLogbook = true}));

        const SqlRow row = onlyRow("SELECT dq, iq, oq, pq, qr, rc FROM TulvoLogBook WHERE logBookID = 12");
        for (const char *column : {"dq", "iq", "oq", "pq", "qr"})
            QVERIFY2(row.value(column).isNull(), column);
        QCOMPARE(row.value("rc").toString(), QStringLiteral("f"));
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 0);
        // The edit row is not deleted but cut loose from its logbook: logBookID and userID become
        // 0 and the texts NULL, while qualificationID keeps its 3. The row of logbook 13 stays as
        // it was.
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 0 AND qualificationID = 3 AND transactions IS NULL "
                                               "AND fieldName IS NULL AND language IS NULL AND userID = 0"),
                 1);
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 13"), 1);

        const Json reviewer = awaitTask(LogBookData().getCommonValues("12")).data["reviewer"];
        // The names become null but the two flags become false, so a reader of the reviewer still
        // finds real booleans.
        QCOMPARE(reviewer["reviewerFirstName"], nullptr);
        QCOMPARE(reviewer["reviewerLastName"], nullptr);
        QCOMPARE(reviewer["reviewerIsAgreementSigned"], false);
        QCOMPARE(reviewer["isDefault"], false);

        const LogBookStatus status = awaitTask(LogBookData().getLogBookStatus("12"));
        QCOMPARE(*status.data->currentQualification, QStringLiteral("DQ"));
        QVERIFY(!status.data->designQualificationStatus);
        // After the reset the state is unset, not put back to the 1 that a first progress record
        // carries. The offline flag and the logbook number stay, so the logbook can still be
        // recognised.
        QVERIFY(!status.data->tulvoStatus);
        QCOMPARE(*status.data->isOffLine, true);
        QCOMPARE(*status.data->logBookNumber, QStringLiteral("LB-12"));

        // Without common values the reset fails at its last step.
        DBHelper::database().execute("DELETE FROM TulvoCommonValues WHERE logBookID = 13");
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(LogBookData().resetLogbook("13")));
    }
};

// The .moc file has to be included after the class, because a class with Q_OBJECT that is defined
// in a .cpp file gets its meta-object code this way. Without it the program does not link.
TULVO_TEST_GUILESS_MAIN(TestLogBookData)
#include "tst_LogBookData.moc"
