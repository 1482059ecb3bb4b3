#include "EditTestSupport.h"

#include "repository/DQRepo.h"
#include "servicelayer/components/LoaderHook.h"
#include "support/TestMain.h"

using namespace storetest;
using namespace edittest;

class TestOnlineEdits : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    StandinServer m_server;
    // Shared with EditDataManager, so a test can read here what the manager prompted.
    std::shared_ptr<RecordingPrompts> m_prompts;
    // Both ids are given out by the server and renewed in init(); m_dq belongs to the logbook in
    // m_logBook.
    qint64 m_logBook = 0;
    qint64 m_dq = 0;

    // Runs one edit to its end and returns its outcome. The reload callback writes through the
    // caller's pointer, which is fine for a local counter because awaitTask() returns after the
    // edit is done; null means the reloads are not counted. The fixed 1001 and 2 show up in the
    // request as qualificationTypeID and stepNo.
    qint64 edit(const QString &field, const Json &oldValue, const Json &newValue, int *reloads = nullptr,
                std::vector<EditedFieldTransaction> dependent = {})
    {
        return awaitTask(EditDataManager::showEditedComments(
            nullptr, field, change(oldValue, newValue), m_logBook, m_dq, 1001, 2,
            [reloads] {
                if (reloads)
                    ++*reloads;
            },
            std::move(dependent)));
    }

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        QVERIFY(m_server.start());
        m_server.pointAppSettingsAtIt(QStringLiteral("5"));
    }
    void init()
    {
        m_fixture.freshDatabase();
        // The logbook comes first because its id is part of the create body of the qualification.
        m_logBook = freshServerWithLogbook(m_server, QStringLiteral("tulvo-online-edit-tests"), false);
        Json create = Json::object();
        create["logBookID"] = m_logBook;
        create["designQualificationStatus"] = 1;
        create["language"] = "de";
        m_dq = awaitTask(DQRepo().createDQ(create, RequestKey::generate())).data.get<qint64>();
        // A new recorder for each test, so that index 0 is the first message of that test.
        m_prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(m_prompts);
    }
    void cleanupTestCase()
    {
        EditDataManager::setPrompts({});
        m_fixture.tearDown();
    }

    void aChangeIsSentToTheServerAtOnce()
    {
        int reloads = 0;
        QCOMPARE(edit("dqMaxWeight", "220 g", "210 g", &reloads), EditDataManager::recorded);
        QCOMPARE(reloads, 1);
        // value(0) gives an empty pair when nothing was prompted, so a missing message fails the
        // comparison instead of reading out of bounds. The second member is false for success and
        // true for an error.
        QCOMPARE(m_prompts->messages.value(0), std::pair(QStringLiteral("LBLDataHasBeenChangedSuccessfully"), false));

        const Json sent = m_server.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        // The two zero ids of logbook and qualification are replaced below, since the server gives
        // them out at run time.
        Json expected = Json::parse(R"json({"logbookID":0,"qualificationID":0,"qualificationTypeID":1001,
            "fieldName":"dqMaxWeight","fieldID":0,"stepNo":2,"userID":42,"language":"de",
            "transactions":[{"oldValue":"220 g","newValue":"210 g","comments":"checked against the certificate",
                             "userName":null,"visa":null,"modifiedDate":"2024-03-05T10:00:00",
                             "hasDependentFields":false}]})json");
        expected["logbookID"] = m_logBook;
        expected["qualificationID"] = m_dq;
        QCOMPARE(sent[0], expected);
        // Nothing of it is kept locally.
        QCOMPARE(countRows("TulvoEditDetails"), 0);
    }

    void aChangeTheServerDoesNotTakeIsToldAsAnError()
    {
        // The HTTP status is 200, yet data 0 counts as not recorded. The screen is still reloaded
        // once.
        QVERIFY(standinFault(m_server, "api/v1/LogBook/Qualification", 200, R"({"data":0})"));
        int reloads = 0;
        QCOMPARE(edit("dqMaxWeight", "220 g", "210 g", &reloads), EditDataManager::notRecorded);
        QCOMPARE(reloads, 1);
        QCOMPARE(m_prompts->messages.value(0), std::pair(QStringLiteral("LBLErrorwhileChangingTheData"), true));
    }

    void dependentFieldsCountOnlyWhenAllAreRecorded()
    {
        // The first entry repeats the main edit of deliveryBill, and three requests are expected
        // below, not four: the main field is not sent a second time.
        std::vector<EditedFieldTransaction> fields{change("No", "Yes"), change("", "DN-7"), change("", "4711")};
        fields[0].fieldKey = QStringLiteral("deliveryBill");
        fields[1].fieldKey = QStringLiteral("deliveryNoteNumber");
        fields[2].fieldKey = QStringLiteral("serialNumber");
        // The server refuses the first of the three; the others are still sent.
        QVERIFY(standinFault(m_server, "api/v1/LogBook/Qualification", 200, R"({"data":0})"));
        QCOMPARE(edit("deliveryBill", "No", "Yes", nullptr, fields), EditDataManager::notRecorded);
        QCOMPARE(m_prompts->messages.value(0).second, true);
        QVERIFY(errorLogText().contains("dependent fields not recorded"));
        QVERIFY(errorLogText().contains("deliveryBill"));

        const Json sent = m_server.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 3u);
        QCOMPARE(sent[0]["fieldName"], "deliveryBill");
        QCOMPARE(sent[0]["transactions"][0]["comments"], "checked against the certificate");
        QCOMPARE(sent[0]["transactions"][0]["hasDependentFields"], false);
        QCOMPARE(sent[1]["fieldName"], "deliveryNoteNumber");
        // A dependent field carries the text key as its comment and the flag true, while the main
        // field keeps the comment typed by the user.
        QCOMPARE(sent[1]["transactions"][0]["comments"], "LogBook.LBLDependentChangesComment");
        QCOMPARE(sent[1]["transactions"][0]["hasDependentFields"], true);
        QCOMPARE(sent[2]["fieldName"], "serialNumber");

        // All three taken: recorded.
        m_prompts->messages.clear();
        QCOMPARE(edit("deliveryBill", "No", "Yes", nullptr, fields), EditDataManager::recorded);
        QCOMPARE(m_prompts->messages.value(0).second, false);
    }

    void theHistoryComesFromTheServer()
    {
        edit("temperatureRangeFrom", "10", "15");
        edit("temperatureRangeTo", "30", "35");
        awaitTask(EditDataManager::getEditedFieldDetails(
            nullptr, "temperatureRangeFrom", m_logBook, m_dq, 1001, 2,
            {.isMultipleAPICallRequired = true, .secondFieldName = "temperatureRangeTo"}));
        QCOMPARE(m_prompts->histories.size(), 1);
        const auto &changes = *m_prompts->histories[0].transactions;
        QCOMPARE(changes.size(), 1u);
        // Two edits become one entry: 10 to 15 and 30 to 35 read as "10 - 30" to "15 - 35".
        QCOMPARE(changes[0].newValue, "15 - 35");
        QCOMPARE(changes[0].oldValue, "10 - 30");
        QCOMPARE(*changes[0].modifiedDate, QStringLiteral("05-03-2024"));

        const Json asked = m_server.received("api/v1/LogBook/QualificationTransactions");
        Json expected = Json::parse(R"({"logbookID":0,"qualificationID":0,"fieldID":0,
                                        "fieldName":"temperatureRangeFrom","language":"de"})");
        expected["logbookID"] = m_logBook;
        expected["qualificationID"] = m_dq;
        QCOMPARE(asked[0], expected);

        // A history answer without data is a failure for the screen to log.
        QVERIFY(standinFault(m_server, "api/v1/LogBook/QualificationTransactions", 200, "{}"));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 awaitTask(EditDataManager::fieldHistory("dqMaxWeight", m_logBook, m_dq, 1001, 2)));
    }

    void aReloadAsksTheServer()
    {
        const auto reloaded =
            awaitTask(EditDataManager::getQualificationDetails(QString::number(m_logBook), m_dq, 1001, 2));
        QVERIFY(reloaded);
        QCOMPARE(reloaded->data["logBookID"], m_logBook);
        const Json asked = m_server.received("api/v1/DQ/Details");
        Json expected = Json::parse(R"({"language":"de","logBookID":"","stepNo":2,"designQualificationID":0})");
        expected["logBookID"] = QString::number(m_logBook).toStdString();
        expected["designQualificationID"] = m_dq;
        QCOMPARE(asked[0], expected);
        // Details that cannot be found give an empty result, not an exception.
        QVERIFY(!awaitTask(EditDataManager::getQualificationDetails(QString::number(m_logBook), 1, 1005, 1)));
    }
};

TULVO_TEST_GUILESS_MAIN(TestOnlineEdits)
#include "tst_OnlineEdits.moc"
