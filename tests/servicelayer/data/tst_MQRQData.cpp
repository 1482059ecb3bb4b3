/*
 * Runs MQData and RQData against a real offline database: a list row and a full record go in
 * together, then come back through the list, details and detailsForEdit calls, with some columns
 * checked directly in SQL. The builders make matching pairs for logbook 12, so both halves of one
 * insert carry the same qualification number. The fixture is set up once and its database is
 * renewed before each test, which is why IDs and counts can be written as fixed numbers. Within a
 * test the order matters, as later checks rely on the rows written before them.
 */
#include "OfflineStoreFixture.h"

#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RQData.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// Makes the list half of an MQ insert. The MQ number and the executor's full name exist only here,
// not in the record from mqDetails, so a column holding them must have been filled from this row.
// For id 2 the number becomes "LB-12_MQ2".
MQListDetails mqRow(qint64 id, bool savedForLater)
{
    MQListDetails row;
    row.logBookID = 12;
    row.logbookNumber = QStringLiteral("LB-12");
    row.isSavedForLater = savedForLater;
    row.stepStatus = 1;
    row.stepNo = 1;
    row.maintenanceQualificationID = id;
    row.maintenanceQualificationNumber = QStringLiteral("LB-12_MQ%1").arg(id);
    row.executorFullName = QStringLiteral("Dana Roth");
    row.language = QStringLiteral("de");
    return row;
}

// Makes the record half of an MQ insert through fromJson, so the optional members are filled as
// they would be from JSON. createdBy appears only here and not in mqRow, which lets a test tell
// which half the column came from. The id and the draft flag must match those given to mqRow.
MQDetails mqDetails(qint64 id, bool savedForLater)
{
    Json j = Json::parse(R"({"logBookID":12,"stepNo":1,"stepStatus":1,"language":"de",
        "createdBy":"42","modifiedBy":"42","modifiedDate":"2024-03-05T10:00:00",
        "maintenanceQualificationStep1":{"logBookID":12,"language":"de"}})");
    j["maintenanceQualificationID"] = id;
    j["isSavedForLater"] = savedForLater;
    return MQDetails::fromJson(j);
}

// The RQ counterpart of mqRow, without a draft parameter: each row it makes is a finished save at
// step 1. Its number and executor name are likewise absent from the record.
RQListDetails rqRow(qint64 id)
{
    RQListDetails row;
    row.logBookID = 12;
    row.logbookNumber = QStringLiteral("LB-12");
    row.isSavedForLater = false;
    row.stepStatus = 1;
    row.stepNo = 1;
    row.repairQualificationID = id;
    row.repairQualificationNumber = QStringLiteral("LB-12_RQ%1").arg(id);
    row.executorFullName = QStringLiteral("Dana Roth");
    row.language = QStringLiteral("en");
    return row;
}

// The id is set after parsing because the raw literal is fixed text. It must equal the id given to
// rqRow for the same insert.
RQDetails rqRecord(qint64 id)
{
    Json j = Json::parse(R"({"logBookID":12,"stepNo":1,"stepStatus":1,"isSavedForLater":false,"language":"en",
        "modifiedBy":"42","modifiedDate":"2024-03-05T10:00:00",
        "repairQualificationStep1":{"logBookID":12,"rqReferenceID":1,"language":"en"}})");
    j["repairQualificationID"] = id;
    return RQDetails::fromJson(j);
}

} // namespace

class TestMQRQData : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    // Qt Test calls initTestCase once, init before each test function and cleanupTestCase at the
    // end. The tests therefore share the fixture but not their rows.
    void initTestCase() { m_fixture.setUpOnce(); }
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    void maintenanceQualificationsAreListedLoadedAndUpdated()
    {
        MQData store;
        // A logbook without any MQ starts numbering at 1.
        QCOMPARE(awaitTask(store.nextID("12")), 1);
        // The insert returns the key of the new table row, which the count below looks up in the
        // id column. That is a separate column from maintenanceQualificationID.
        const qint64 firstRow = awaitTask(store.insert(mqRow(1, true), mqDetails(1, true))).data.get<qint64>();
        awaitTask(store.insert(mqRow(2, false), mqDetails(2, false)));
        QCOMPARE(countRows("TulvoMQLogBookDetails", "id = ? AND isSavedForLater = 1 AND createdBy = '42'", {firstRow}),
                 1);
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 2 AND isSavedForLater = 0"), 1);

        const MQList list = awaitTask(store.list("12"));
        QCOMPARE(list.data->size(), 2u);
        // The list is expected newest first: MQ 2, inserted last, is at the front and MQ 1 at the
        // back.
        const MQListDetails &newest = list.data->front();
        QCOMPARE(*newest.maintenanceQualificationID, 2);
        QCOMPARE(*newest.maintenanceQualificationNumber, QStringLiteral("LB-12_MQ2"));
        QCOMPARE(*newest.isSavedForLater, false);
        QCOMPARE(*newest.executorFullName, QStringLiteral("Dana Roth"));
        QCOMPARE(*list.data->back().isSavedForLater, true);
        // The list shows the day the MQ was created.
        const QString createdOn =
            onlyRow("SELECT createdOn FROM TulvoMQLogBookDetails WHERE maintenanceQualificationID = 2")
                .value("createdOn")
                .toString();
        QCOMPARE(*newest.createdDate, DateTimeHelper::toShortDateForUI(createdOn));
        // Another logbook gives an empty list that is still present as data, not an exception.
        // Asking for the details of a single absent MQ does throw.
        QVERIFY(awaitTask(store.list("13")).data->empty());

        const MQView loaded = awaitTask(store.details("12", 1));
        QCOMPARE(*loaded.data->maintenanceQualificationID, 1);
        QCOMPARE(*loaded.data->isSavedForLater, true);
        QVERIFY(loaded.data->maintenanceQualificationStep1);
        // The edit variant gives the stored JSON map, so members are read by key rather than
        // through optionals.
        QCOMPARE(awaitTask(store.detailsForEdit("12", 1)).data["language"], "de");

        // The update is matched by the ID in the record, here 1. Everything changed below differs
        // from the inserted values, so a column left unwritten would show.
        MQDetails step3 = mqDetails(1, false);
        step3.stepNo = 3;
        step3.stepStatus = 3;
        step3.modifiedBy = QStringLiteral("43");
        step3.modifiedDate = QStringLiteral("2024-03-06T09:30:00");
        QCOMPARE(awaitTask(store.update(step3)).data.get<qint64>(), 1);
        const SqlRow row = onlyRow("SELECT * FROM TulvoMQLogBookDetails WHERE maintenanceQualificationID = 1");
        QCOMPARE(row.value("stepNo").toLongLong(), 3);
        QCOMPARE(row.value("stepStatus").toLongLong(), 3);
        QCOMPARE(row.value("isSavedForLater").toLongLong(), 0);
        QCOMPARE(row.value("modifiedBy").toString(), QStringLiteral("43"));
        QCOMPARE(row.value("modifiedOn").toString(), QStringLiteral("2024-03-06T09:30:00"));
        // The record passed to update has neither the number nor the executor name. Both columns
        // must keep what the insert wrote instead of being blanked.
        QCOMPARE(row.value("maintenanceQualificationNumber").toString(), QStringLiteral("LB-12_MQ1"));
        QCOMPARE(row.value("executorFullName").toString(), QStringLiteral("Dana Roth"));
        QCOMPARE(*awaitTask(store.details("12", 1)).data->stepNo, 3);

        // No MQ 9 exists, so the count of changed rows is 0 and nothing is thrown.
        QCOMPARE(awaitTask(store.update(mqDetails(9, false))).data.get<qint64>(), 0);
    }

    void incompleteOrMissingMaintenanceQualifications()
    {
        MQData store;
        // Two layers refuse incomplete input. A missing draft flag raises the store's own
        // LocalStoreError, while a missing step number surfaces as a SqliteError from the
        // database.
        MQListDetails noFlag = mqRow(1, false);
        noFlag.isSavedForLater.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.insert(noFlag, mqDetails(1, false))));
        MQListDetails noStep = mqRow(1, false);
        noStep.stepNo.reset();
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(store.insert(noStep, mqDetails(1, false))));
        // On update the flag comes from the record itself, as no list row is passed, so it is the
        // record that must carry it.
        MQDetails noRecordFlag = mqDetails(1, false);
        noRecordFlag.isSavedForLater.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.update(noRecordFlag)));
        // Neither refused insert may leave a partial row behind.
        QCOMPARE(countRows("TulvoMQLogBookDetails"), 0);

        // Here the table has no row at all, which is a failure, unlike the row with an empty
        // record further down.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.details("12", 1)));
        // A row whose record was never written gives no data rather than a failure.
        DBHelper::database().execute("INSERT INTO TulvoMQLogBookDetails (logBookID, mq, isSavedForLater, stepStatus, "
                                     "stepNo, maintenanceQualificationID) VALUES (12, '', 0, 1, 1, 1)");
        QVERIFY(!awaitTask(store.details("12", 1)).data);
        QVERIFY(awaitTask(store.detailsForEdit("12", 1)).data.is_null());
    }

    void identifiersAreNeverGivenTwice()
    {
        MQData mq;
        awaitTask(mq.insert(mqRow(1, false), mqDetails(1, false)));
        awaitTask(mq.insert(mqRow(2, false), mqDetails(2, false)));
        // The next number is the highest one in use plus one: 2 + 1 = 3.
        QCOMPARE(awaitTask(mq.nextID("12")), 3);
        // The upload removed MQ 1: one row is left, yet 2 is taken.
        awaitTask(DBHelper::deleteMQ(12, 1));
        // Counting rows would give 1 + 1 = 2 here and hand out a number that is already taken.
        QCOMPARE(awaitTask(mq.nextID("12")), 3);
        // The caller's list may know of higher ones.
        QCOMPARE(awaitTask(mq.nextID("12", 7)), 8);
        // Numbering is separate for each logbook, so 13 starts at 1 whatever 12 holds.
        QCOMPARE(awaitTask(mq.nextID("13")), 1);

        RQData rq;
        awaitTask(rq.insert(rqRow(1), rqRecord(1)));
        awaitTask(rq.insert(rqRow(2), rqRecord(2)));
        awaitTask(DBHelper::deleteRQ(12, 1));
        QCOMPARE(awaitTask(rq.nextID("12")), 3);
    }

    void repairQualificationsKeepTheirCreationAndNumber()
    {
        RQData store;
        awaitTask(store.insert(rqRow(1), rqRecord(1)));
        awaitTask(store.insert(rqRow(2), rqRecord(2)));
        const RQList list = awaitTask(store.list("12"));
        QCOMPARE(list.data->size(), 2u);
        QCOMPARE(*list.data->front().repairQualificationID, 2);
        QCOMPARE(*list.data->front().repairQualificationNumber, QStringLiteral("LB-12_RQ2"));
        QVERIFY(list.data->front().createdDate);

        // A fixed old creation time makes two things visible: an update that rewrote createdOn
        // would lose it, and the list's day can be compared with a constant.
        DBHelper::database().execute("UPDATE TulvoRQLogBookDetails SET createdOn = '2023-01-02T10:00:00'");
        RQDetails step2 = rqRecord(1);
        step2.stepNo = 2;
        step2.stepStatus = 3;
        step2.modifiedDate = QStringLiteral("2024-03-07T08:00:00");
        QCOMPARE(awaitTask(store.update(step2)).data.get<qint64>(), 1);
        const SqlRow row = onlyRow("SELECT * FROM TulvoRQLogBookDetails WHERE repairQualificationID = 1");
        QCOMPARE(row.value("createdOn").toString(), QStringLiteral("2023-01-02T10:00:00"));
        QCOMPARE(row.value("repairQualificationNumber").toString(), QStringLiteral("LB-12_RQ1"));
        QCOMPARE(row.value("stepStatus").toLongLong(), 3);
        QCOMPARE(row.value("modifiedOn").toString(), QStringLiteral("2024-03-07T08:00:00"));
        // The list shows the creation day with the day first, so 2023-01-02 becomes 02-01-2023. RQ
        // 1 is at the back because RQ 2 is newer.
        QCOMPARE(*awaitTask(store.list("12")).data->back().createdDate, QStringLiteral("02-01-2023"));

        // The record keeps its step status under "status": loaded whole it has
        // none, the map shows it, and the plain column keeps it for the list.
        QCOMPARE(awaitTask(store.detailsForEdit("12", 1)).data["status"], 3);
        const RQView loaded = awaitTask(store.details("12", 1));
        QCOMPARE(*loaded.data->stepNo, 2);
        QVERIFY(!loaded.data->stepStatus);
        QCOMPARE(*awaitTask(store.list("12")).data->back().stepStatus, 3);

        // Saved without a step status it cannot be stored.
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(store.update(*loaded.data)));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(store.details("12", 5)));
    }
};

TULVO_TEST_GUILESS_MAIN(TestMQRQData)
#include "tst_MQRQData.moc"
