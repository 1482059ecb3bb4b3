// Offline work reaches the server once, whatever happens to the answers: the
// request keys the stand-in honours, answers lost after the server applied
// the upload, a lost answer anywhere in the upload of a whole chain with its
// MQ and RQ, and local writes that fail after the server took the upload,
// followed by a restart. Against the stand-in server and a real local
// database, through the two synchronisation dialogs.

#include "servicelayer/edit/EditTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/startup/Localisation.h"
#include "repository/MQRepo.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/sync/ChainUpload.h"
#include "servicelayer/sync/SyncSupport.h"
#include "servicelayer/writes/OnceOnlyWrite.h"
#include "support/KeyStrippingProxy.h"
#include "support/OfflineUploads.h"
#include "support/TestMain.h"
#include "support/TestVariant.h"
#include "support/UserInput.h"

#include <sqlite3.h>

TULVO_TEST_VARIANTS(keyIgnored keyRemoved)

using namespace storetest;
using namespace edittest;
using namespace offlineuploads;
using State = SyncRow::State;

namespace {

QCoro::Task<bool> uploadInternetAnswer()
{
    co_return true;
}

ConfirmationDialog *openUploadAlert()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<ConfirmationDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

constexpr qint64 uploadedMQ = 21;
// How long the store waits for another program's write lock in the test that
// holds one past its waits.
constexpr int shortLockWaitMs = 500;
constexpr qint64 uploadedRQ = 31;

} // namespace

class TestUploadsOnce : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    StandinServer m_server;
    QWidget m_screen;
    qint64 m_id = 0;
    QString m_text;

    Json rec(const char *text) { return logbookRecord(m_id, text); }

    // A chain completed offline, then an MQ and an RQ.
    void storeOfflineWork()
    {
        storeChainRecord(m_text, QualificationType::DQ,
                         rec(R"({"designQualificationStatus":3,"language":"en","designQualificationStep1":{"description":"A"}})"));
        storeChainRecord(m_text, QualificationType::IQ,
                         rec(R"({"installationQualificationStatus":3,"language":"en","installationQualificationStep5":{"cleaned":"Yes"}})"));
        storeChainRecord(m_text, QualificationType::OQ,
                         rec(R"({"operationQualificationStatus":3,"language":"en","operationQualificationStep1":{"display":"ok"}})"));
        storeChainRecord(m_text, QualificationType::PQ,
                         rec(R"({"performanceQualificationStatus":3,"language":"en","performanceQualificationStep1":{"result":"ok"}})"));
        storeChainRecord(m_text, QualificationType::RC,
                         rec(R"({"routineCheckStatus":3,"language":"en","routineCheckStep1":{"testInterval":"weekly"}})"));
        storeChainRecord(m_text, QualificationType::QR, rec(R"({"qualificationReportStep1":{"qrRemarks":"r1"},"status":3})"));
        awaitTask(LogBookData().updateLogbookSyncStatus(1001, m_text));

        storeCompletedMQ(m_id, uploadedMQ, rec(R"({"language":"en","maintenanceQualificationID":21,
            "maintenanceQualificationStatus":3,"createdDate":"2024-05-06T07:08:09",
            "maintenanceQualificationStep1":{"mqStep1City":"Basel"}})"));
        storeCompletedRQ(m_id, uploadedRQ, rec(R"({"language":"en","repairQualificationID":31,
            "repairQualificationStatus":3,"createdDate":"2024-05-06T08:09:10"})"));
    }

    // The stored qualifications of that kind on the stand-in, of this logbook.
    int heldOnServer(const char *area)
    {
        const Json all = m_server.controlAt(QStringLiteral("__control"), {{"qualifications", area}});
        int count = 0;
        for (const Json &q : all.is_array() ? all : Json::array())
            count += q.value("logBookID", qint64(0)) == m_id ? 1 : 0;
        return count;
    }
    QList<int> heldEverywhere()
    {
        QList<int> counts;
        for (const char *area : {"DQ", "IQ", "OQ", "PQ", "RC", "QR", "MQ", "RQ"})
            counts << heldOnServer(area);
        return counts;
    }
    bool logbookStored() { return countRows("TulvoLogBook", "logBookID = ?", {m_id}) == 1; }
    qint64 mqStored() { return countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = ?", {uploadedMQ}); }
    qint64 rqStored() { return countRows("TulvoRQLogBookDetails", "repairQualificationID = ?", {uploadedRQ}); }

    // Runs the chain's dialog from the stored progress to its end; its rows' states.
    QList<State> runChain()
    {
        const qint64 progress = awaitTask(LogBookData().getLogbookSyncStatus(m_text)).data.get<qint64>();
        QPointer<TulvoSyncingPopup> popup = new TulvoSyncingPopup(&m_screen, progress, m_text, {});
        popup->open();
        QList<State> states;
        if (!TestWait::waitFor([&] { return popup && popup->isCloseEnabled(); }, waitMs))
            return states;
        for (int i = 0; i < popup->rowCount(); ++i)
            states << popup->rowState(i);
        delete popup;
        return states;
    }
    State runRecurring(qint64 type, qint64 id)
    {
        QPointer<TulvoMQRQSyncingPopup> popup = new TulvoMQRQSyncingPopup(
            &m_screen, type, m_id, {}, id);
        popup->open();
        if (!TestWait::waitFor([&] { return popup && popup->isCloseEnabled(); }, waitMs))
            return State::Pending;
        const State state = popup->rowState(0);
        delete popup;
        return state;
    }

    // The program ends and starts again on the same database.
    void restart()
    {
        const QString file = DBHelper::database().filePath();
        AcceptedWrites::forgetAll();
        DBHelper::closeDatabase();
        awaitTask(DBHelper::initializeSchema(file));
    }

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        QVERIFY(m_server.start());
        // Short time-outs: a lost answer is noticed within a second.
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));
        Localisation::instance().setLocale(QStringLiteral("en"));
        setInternetChecker([] { return uploadInternetAnswer(); });
        Errorlog::installUserInterface({.showSessionExpired = [](QObject *) {}, .showErrorMessage = [](QObject *, bool) {}});
        m_screen.resize(1300, 800);
        m_screen.show();
    }
    void init()
    {
        // The other run of the class repeats only the fault matrix, against its server kind.
        if (TestMain::variant(QStringLiteral("keyIgnored")) == QLatin1String("keyRemoved")
            && QLatin1String(QTest::currentTestFunction()) != QLatin1String("aLostAnswerAnywhereInTheOfflineWorkUploadsEverythingOnce"))
            QSKIP("the fault matrix alone runs against the proxy");
        m_id = freshServerWithLogbook(m_server, QStringLiteral("tulvo-uploads-once-tests"), true);
        m_text = QString::number(m_id);
        m_fixture.freshDatabase();
        AcceptedWrites::forgetAll();
        takeOffline(m_id);
        storeOfflineWork();
    }
    void cleanup()
    {
        if (ConfirmationDialog *alert = openUploadAlert())
            delete alert;
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));  // a failed test's own time-out
    }
    void cleanupTestCase()
    {
        setInternetChecker([] { return InternetCheck::internetChecker(); });
        m_fixture.tearDown();
    }

    // The stand-in answers a repeated key with the first answer and applies
    // nothing again; another key is another request.
    void aRepeatedKeyIsAppliedOnce()
    {
        const Json body = rec(R"({"language":"en","maintenanceQualificationStatus":3,"createdDate":"2024-01-01T00:00:00"})");
        const RequestKey key = RequestKey::generate();
        const auto send = [&body](const RequestKey &k) { return awaitTask(MQRepo().syncMQ(body, k)); };
        const TulvoResponse first = send(key);
        const TulvoResponse again = send(key);
        QCOMPARE(QString::fromStdString(again.toJson().dump()), QString::fromStdString(first.toJson().dump()));
        QCOMPARE(heldOnServer("MQ"), 1);
        QCOMPARE(m_server.keysSentTo(QStringLiteral("api/v1/MQ/Sync")), (QStringList{key.text(), key.text()}));

        send(RequestKey::generate());
        QCOMPARE(heldOnServer("MQ"), 2);
    }

    // The server applies the MQ or RQ but its answer is lost (the connection
    // drops, also on the network layer's own re-sends, or the answer comes
    // after the time-out): the dialog finds it on the server and shows it
    // uploaded, the local copy leaves, nothing is there twice.
    void aLostAnswerOfAnMQOrRQIsFoundOnTheServer_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<Json>("fault");
        const Json dropped{{"dropAnswer", true}, {"times", 3}};
        const Json late{{"delayMs", 6000}};
        QTest::newRow("MQ, connection dropped") << qint64(1006) << dropped;
        QTest::newRow("MQ, answer after the time-out") << qint64(1006) << late;
        QTest::newRow("RQ, connection dropped") << qint64(1007) << dropped;
        QTest::newRow("RQ, answer after the time-out") << qint64(1007) << late;
        // A server that does not know the request key: the check alone keeps it once.
        const Json lateKeyIgnored{{"delayMs", 6000}, {"ignoreKeys", true}};
        QTest::newRow("MQ, answer after the time-out, key ignored") << qint64(1006) << lateKeyIgnored;
        QTest::newRow("RQ, answer after the time-out, key ignored") << qint64(1007) << lateKeyIgnored;
    }
    void aLostAnswerOfAnMQOrRQIsFoundOnTheServer()
    {
        QFETCH(qint64, type);
        QFETCH(Json, fault);
        const bool repair = type == 1007;
        const QString path = repair ? QStringLiteral("api/v1/RQ/Sync") : QStringLiteral("api/v1/MQ/Sync");
        fault["path"] = path.toStdString();
        if (fault.value("ignoreKeys", false))
            QVERIFY(m_server.control({{"ignoreRequestKeys", true}}));
        fault.erase("ignoreKeys");
        QVERIFY(m_server.control({{"fault", fault}}));
        // The answer comes seconds after a one-second time-out, as in the
        // fault matrix below.
        m_server.pointAppSettingsAtIt(QStringLiteral("1"));

        QCOMPARE(runRecurring(type, repair ? uploadedRQ : uploadedMQ), State::Done);
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));
        QCOMPARE(heldOnServer(repair ? "RQ" : "MQ"), 1);
        QCOMPARE(repair ? rqStored() : mqStored(), 0);
        QCOMPARE(countRows("TulvoRequestKey"), 0);
        // Every request went with one key.
        const QStringList keys = m_server.keysSentTo(path);
        QVERIFY(!keys.isEmpty());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        QVERIFY(!keys.first().isEmpty());
    }

    // The answer is lost and the server did not apply the upload: the row
    // fails and keeps everything; the retry sends the same key and the
    // server then holds the MQ once.
    void aLostAnswerOfAnUploadTheServerDoesNotHoldIsRetried()
    {
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/MQ/Sync"}, {"silent", true}}}}));
        QCOMPARE(runRecurring(1006, uploadedMQ), State::Failed);
        QCOMPARE(heldOnServer("MQ"), 0);
        QCOMPARE(mqStored(), 1);

        QCOMPARE(runRecurring(1006, uploadedMQ), State::Done);
        QCOMPARE(heldOnServer("MQ"), 1);
        QCOMPARE(mqStored(), 0);
        const QStringList keys = m_server.keysSentTo(QStringLiteral("api/v1/MQ/Sync"));
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0], keys[1]);
    }

    // The chain DQ..QR, then the MQ and the RQ, with the answer of one upload
    // lost after the server applied it (the connection dropped, or the answer
    // came after the time-out), by a server that does not know the request
    // key (the stand-in told to ignore it, or behind a proxy that removes
    // it): everything arrives once, the rows show each upload done, and the
    // local copies leave only once the server holds them.
    void aLostAnswerAnywhereInTheOfflineWorkUploadsEverythingOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Json>("fault");
        QTest::addColumn<bool>("throughProxy");
        const struct {
            const char *name;
            const char *path;
        } places[] = {{"first: DQ", "api/v1/DQ/Sync"},
                      {"middle: PQ", "api/v1/PQ/Sync"},
                      {"end of the chain: QR", "api/v1/QR/Sync"},
                      {"middle: MQ", "api/v1/MQ/Sync"},
                      {"last: RQ", "api/v1/RQ/Sync"}};
        const struct {
            const char *name;
            Json fault;
        } faults[] = {{"applied then dropped", Json{{"dropAnswer", true}}},
                      {"applied then answered late", Json{{"delayMs", 2500}}}};
        // One server kind per run of the class (its variant).
        const bool proxy = TestMain::variant(QStringLiteral("keyIgnored")) == QLatin1String("keyRemoved");
        for (const auto &place : places)
            for (const auto &fault : faults)
                QTest::addRow("%s, %s, %s", place.name, fault.name, proxy ? "key removed by a proxy" : "key ignored")
                    << QString::fromLatin1(place.path) << fault.fault << proxy;
    }
    void aLostAnswerAnywhereInTheOfflineWorkUploadsEverythingOnce()
    {
        QFETCH(QString, path);
        QFETCH(Json, fault);
        QFETCH(bool, throughProxy);
        KeyStrippingProxy proxy;
        if (throughProxy) {
            QVERIFY(proxy.start(m_server.port()));
            proxy.pointAppSettingsAtIt(QStringLiteral("1"));
        } else {
            QVERIFY(m_server.control({{"ignoreRequestKeys", true}}));
            m_server.pointAppSettingsAtIt(QStringLiteral("1"));
        }
        fault["path"] = path.toStdString();
        QVERIFY(m_server.control({{"fault", fault}}));

        QCOMPARE(runChain(), QList<State>(6, State::Done));
        QVERIFY(!logbookStored());
        // The MQ and RQ stay until they are uploaded themselves.
        QCOMPARE(mqStored(), 1);
        QCOMPARE(rqStored(), 1);
        QCOMPARE(runRecurring(1006, uploadedMQ), State::Done);
        QCOMPARE(rqStored(), 1);
        QCOMPARE(runRecurring(1007, uploadedRQ), State::Done);
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));

        QCOMPARE(heldEverywhere(), QList<int>(8, 1));
        // Each upload reached the server once: the network layer sent none again.
        for (const char *area : {"DQ", "IQ", "OQ", "PQ", "RC", "QR", "MQ", "RQ"})
            QVERIFY2(m_server.received(QStringLiteral("api/v1/%1/Sync").arg(QLatin1String(area))).size() == 1, area);
        QCOMPARE(mqStored(), 0);
        QCOMPARE(rqStored(), 0);
        QCOMPARE(countRows("TulvoRequestKey"), 0);
        // Through the proxy the server saw none of the eight uploads' keys.
        if (throughProxy)
            QCOMPARE(proxy.keysRemoved(), 8);
    }

    // A reset of the logbook after a DQ upload whose outcome is unknown
    // (its answer was lost and the server could not be asked then): the
    // reset asks the server first. Holding the DQ, the server's copy counts
    // as uploaded, the reset is refused and the upload goes on after the DQ.
    // Not holding it, the reset goes ahead, and the DQ redone afterwards is
    // sent under a new key and held once.
    void aResetAfterALostUploadAsksTheServer_data()
    {
        QTest::addColumn<bool>("serverHoldsIt");
        QTest::newRow("the server holds the DQ") << true;
        QTest::newRow("the server never got it") << false;
    }
    void aResetAfterALostUploadAsksTheServer()
    {
        QFETCH(bool, serverHoldsIt);
        QVERIFY(m_server.control({{"ignoreRequestKeys", true}}));
        m_server.pointAppSettingsAtIt(QStringLiteral("1"));
        if (serverHoldsIt) {
            QVERIFY(m_server.control({{"fault", {{"path", "api/v1/DQ/Sync"}, {"delayMs", 2500}}}}));
            QVERIFY(m_server.control({{"fault", {{"path", "api/v1/LogBook/Step"}, {"status", 500}, {"after", 1}}}}));
        } else {
            QVERIFY(m_server.control({{"fault", {{"path", "api/v1/DQ/Sync"}, {"silent", true}}}}));
        }
        QCOMPARE(runChain().value(0), State::Failed);
        QCOMPARE(heldOnServer("DQ"), serverHoldsIt ? 1 : 0);
        QCOMPARE(awaitTask(LogBookData().getLogbookSyncStatus(m_text)).data.get<qint64>(), qint64(1001));

        const bool uploaded = awaitTask(ChainUpload::settleBeforeReset(m_text));
        QCOMPARE(uploaded, serverHoldsIt);
        if (serverHoldsIt) {
            QCOMPARE(awaitTask(LogBookData().getLogbookSyncStatus(m_text)).data.get<qint64>(), qint64(1002));
            QVERIFY_THROWS_EXCEPTION(LogbookResetRefused, awaitTask(LogBookData().resetLogbook(m_text)));
        } else {
            awaitTask(LogBookData().resetLogbook(m_text));
            storeChainRecord(m_text, QualificationType::DQ,
                             rec(R"({"designQualificationStatus":3,"language":"en","designQualificationStep1":{"description":"REDONE"}})"));
            storeChainRecord(m_text, QualificationType::IQ,
                             rec(R"({"installationQualificationStatus":3,"language":"en"})"));
            storeChainRecord(m_text, QualificationType::OQ,
                             rec(R"({"operationQualificationStatus":3,"language":"en"})"));
            storeChainRecord(m_text, QualificationType::PQ,
                             rec(R"({"performanceQualificationStatus":3,"language":"en"})"));
            storeChainRecord(m_text, QualificationType::QR, rec(R"({"qualificationReportStep1":{"qrRemarks":"r2"},"status":3})"));
        }
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));
        const QList<State> rest = runChain();
        QVERIFY(!rest.isEmpty() && !rest.contains(State::Failed));
        QVERIFY(!logbookStored());
        QCOMPARE(heldOnServer("DQ"), 1);
        const Json held = m_server.controlAt(QStringLiteral("__control"), {{"qualifications", "DQ"}});
        QCOMPARE(held.back()["designQualificationStep1"]["description"], Json(serverHoldsIt ? "A" : "REDONE"));
        const QStringList keys = m_server.keysSentTo(QStringLiteral("api/v1/DQ/Sync"));
        QCOMPARE(keys.size(), serverHoldsIt ? 1 : 2);
        if (!serverHoldsIt)
            QVERIFY(keys[0] != keys[1]);
    }

    // The server takes the upload, then the local write fails (the store
    // refuses the write as a full disk or an I/O error would): the row shows
    // the upload done, and after a restart nothing is sent again while the
    // local write is finished. With its mark lost too, the restart asks the
    // server first.
    void anAcceptedUploadWhoseLocalWriteFailsIsNotSentAgain_data()
    {
        QTest::addColumn<bool>("markFailsToo");
        QTest::newRow("the accepted mark is kept") << false;
        QTest::newRow("the accepted mark is lost too") << true;
    }
    void anAcceptedUploadWhoseLocalWriteFailsIsNotSentAgain()
    {
        QFETCH(bool, markFailsToo);
        SqliteDatabase &db = DBHelper::database();
        db.execute("CREATE TRIGGER failMQRemoval BEFORE DELETE ON TulvoMQLogBookDetails "
                   "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        db.execute("CREATE TRIGGER failProgress BEFORE UPDATE ON TulvoLogBook "
                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
        if (markFailsToo)
            db.execute("CREATE TRIGGER failMark BEFORE UPDATE ON TulvoRequestKey "
                       "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");

        // Shown as the server holds them, although nothing could be written.
        QCOMPARE(runRecurring(1006, uploadedMQ), State::Done);
        QCOMPARE(mqStored(), 1);
        QCOMPARE(runChain(), QList<State>(6, State::Done));
        QVERIFY(logbookStored());
        QCOMPARE(awaitTask(LogBookData().getLogbookSyncStatus(m_text)).data.get<qint64>(), qint64(1001));

        for (const char *trigger : {"failMQRemoval", "failProgress", "failMark"})
            db.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger)));
        restart();

        QCOMPARE(runRecurring(1006, uploadedMQ), State::Done);
        QCOMPARE(mqStored(), 0);
        QCOMPARE(runChain(), QList<State>(6, State::Done));
        QVERIFY(!logbookStored());
        QCOMPARE(countRows("TulvoRequestKey"), 0);
        for (const char *area : {"DQ", "IQ", "OQ", "PQ", "RC", "QR", "MQ"})
            QVERIFY2(m_server.received(QStringLiteral("api/v1/%1/Sync").arg(QLatin1String(area))).size() == 1, area);
        QCOMPARE(heldEverywhere(), (QList<int>{1, 1, 1, 1, 1, 1, 1, 0}));
    }

    // The same with a real write lock that another connection holds on the
    // database file past the store's waits, taken while the server applies
    // the MQ and answers late.
    void anAcceptedUploadBehindALongWriteLockIsNotSentAgain()
    {
        m_server.pointAppSettingsAtIt(QStringLiteral("30"));
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/MQ/Sync"}, {"delayMs", 1500}}}}));
        QPointer<TulvoMQRQSyncingPopup> popup = new TulvoMQRQSyncingPopup(&m_screen, 1006, m_id, {}, uploadedMQ);
        popup->open();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.received(QStringLiteral("api/v1/MQ/Sync")).size() == 1, waitMs);
        SqliteDatabase other(DBHelper::database().filePath());
        other.execute("BEGIN EXCLUSIVE");
        // The store's waits for the lock, each of which runs out here, made
        // short: what is tested is what the program does once they have.
        sqlite3_busy_timeout(DBHelper::database().handle(), shortLockWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(popup && popup->isCloseEnabled(), 60000);
        QCOMPARE(popup->rowState(0), State::Done);
        other.execute("ROLLBACK");
        sqlite3_busy_timeout(DBHelper::database().handle(), SqliteDatabase::kBusyTimeoutMs);
        delete popup;
        m_server.pointAppSettingsAtIt(QStringLiteral("3"));
        QCOMPARE(mqStored(), 1);

        restart();
        QCOMPARE(runRecurring(1006, uploadedMQ), State::Done);
        QCOMPARE(mqStored(), 0);
        QCOMPARE(m_server.received(QStringLiteral("api/v1/MQ/Sync")).size(), 1u);
        QCOMPARE(heldOnServer("MQ"), 1);
    }
};

TULVO_TEST_MAIN(TestUploadsOnce)
#include "tst_UploadsOnce.moc"
