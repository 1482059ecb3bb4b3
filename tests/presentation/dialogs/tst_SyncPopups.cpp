// The two synchronisation dialogs against the stand-in server and a real local
// database: the chain uploaded from the stored progress on, a failure that
// stops it and a retry that resumes it, the removal of an uploaded logbook,
// a session expiry, and one upload per row however often the dialog redraws.

#include "servicelayer/edit/EditTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/form-controls/TulvoAnimatedSyncICON.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RQData.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QPushButton>
#include <QVariantAnimation>

using namespace storetest;
using namespace edittest;
using State = SyncRow::State;

namespace {

// Reads the state of each row in row order, so one comparison checks the whole dialog, including
// how many rows it has.
QList<State> states(const SyncPopupFrame &popup)
{
    QList<State> list;
    for (int i = 0; i < popup.rowCount(); ++i)
        list << popup.rowState(i);
    return list;
}

// The internet check is expected as a coroutine task. This one finishes without waiting for
// anything and yields the value that was passed in when it was called.
QCoro::Task<bool> answer(bool value)
{
    co_return value;
}

// The alert of a refused retry, when one is open.
ConfirmationDialog *openAlert()
{
    // Hidden dialogs are skipped, so an alert that was closed but not yet deleted does not count
    // as open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<ConfirmationDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

// The tests share one server, one store and one parent widget. What a test changes in them is
// rebuilt by init() before the next test or data row, so each starts with a new logbook, a full
// chain of records and zeroed counters. The locale and the size of the parent widget are not reset
// there, so a test that changes them has to put them back itself.
class TestSyncPopups : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    StandinServer m_server;
    QWidget m_screen;  // the caller of the dialogs
    // The same id is kept twice: as a number for SQL bindings and JSON records, and as text for
    // the store calls and the dialog. init() sets both together.
    qint64 m_id = 0;
    QString m_text;
    int m_callbacks = 0;
    // Collects the context objects handed to the session expiry hook, so a test can check both how
    // often it was called and for which widget.
    QList<QObject *> m_expiredShownIn;
    // The installed checker reads this flag at each call, so a test can switch the connection off
    // and on while a dialog is open.
    bool m_internet = true;

    // Stamps the current logbook id into the record, because the id is only known once init() has
    // created the logbook. The text has to be a JSON object.
    Json rec(const char *text)
    {
        Json record = Json::parse(text);
        record["logBookID"] = m_id;
        return record;
    }
    // Stores one record for each of the six qualifications, so a run can start at any of them and
    // still find something to upload. It relies on m_id and m_text, and on the database already
    // being fresh.
    void storeChain()
    {
        storeChainRecord(m_text, QualificationType::DQ,
                         rec(R"({"designQualificationStatus":3,"language":"en","designQualificationStep1":{"description":"A"}})"));
        storeChainRecord(m_text, QualificationType::IQ, rec(R"({"language":"en","installationQualificationStep5":{"cleaned":"Yes"}})"));
        storeChainRecord(m_text, QualificationType::OQ, rec(R"({"language":"en","operationQualificationStep1":{"display":"ok"}})"));
        storeChainRecord(m_text, QualificationType::PQ, rec(R"({"language":"en","performanceQualificationStep1":{"result":"ok"}})"));
        storeChainRecord(m_text, QualificationType::RC, rec(R"({"language":"en","routineCheckStep1":{"testInterval":"weekly"}})"));
        storeChainRecord(m_text, QualificationType::QR, rec(R"({"qualificationReportStep1":{"qrRemarks":"r1"},"status":3})"));
    }
    // Sets the value in the database only. The dialog gets its starting value as a constructor
    // argument, so a test that starts further along sets both.
    void storeProgress(qint64 value) { awaitTask(LogBookData().updateLogbookSyncStatus(value, m_text)); }
    qint64 storedProgress() { return awaitTask(LogBookData().getLogbookSyncStatus(m_text)).data.get<qint64>(); }
    bool logbookStored() { return countRows("TulvoLogBook", "logBookID = ?", {m_id}) == 1; }
    // Counts requests that reached the server, including those answered with an injected failure.
    // A failed upload followed by a successful retry therefore counts as 2.
    int uploads(const char *area) { return int(m_server.received(QStringLiteral("api/v1/%1/Sync").arg(area)).size()); }
    // The order matches the dialog's rows 0 to 5, so an index here and a row index mean the same
    // qualification.
    QList<int> chainUploads()
    {
        return {uploads("DQ"), uploads("IQ"), uploads("OQ"), uploads("PQ"), uploads("RC"), uploads("QR")};
    }

    // Returns while the run is still going on; the uploads advance when the test waits and events
    // are processed. The dialog deletes itself after closing, so callers keep the result in a
    // QPointer, which then turns null.
    TulvoSyncingPopup *open(qint64 value)
    {
        auto *popup = new TulvoSyncingPopup(&m_screen, value, m_text, [this] { ++m_callbacks; });
        popup->open();
        return popup;
    }

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        QVERIFY(m_server.start());
        m_server.pointAppSettingsAtIt(QStringLiteral("5"));
        Localisation::instance().setLocale(QStringLiteral("en"));
        // This replaces the checker for the whole process and captures this test object, so it has
        // to be replaced again before the object goes away.
        setInternetChecker([this] { return answer(m_internet); });
        Errorlog::installUserInterface({.showSessionExpired = [this](QObject *context) { m_expiredShownIn << context; },
                                        .showErrorMessage = [](QObject *, bool) {}});
        m_screen.resize(1300, 800);
        m_screen.show();
    }
    // The order matters. The server hands out the logbook id first, since the later steps use it,
    // and the database is emptied before the logbook and its records are put into it.
    void init()
    {
        m_id = freshServerWithLogbook(m_server, QStringLiteral("tulvo-sync-popup-tests"), true);
        m_text = QString::number(m_id);
        m_fixture.freshDatabase();
        takeOffline(m_id);
        storeChain();
        m_callbacks = 0;
        m_expiredShownIn.clear();
        m_internet = true;
    }
    void cleanup()
    {
        // A failed check returns from the test function at once and can leave an alert open.
        // Without this, openAlert() in the next test could find the old one.
        if (ConfirmationDialog *alert = openAlert())
            delete alert;
    }
    void cleanupTestCase()
    {
        setInternetChecker([] { return InternetCheck::internetChecker(); });
        m_fixture.tearDown();
    }

    void theRowsStartAtTheStoredProgress_data()
    {
        // The second column is the index of the row that should be uploading. From 1001 on it is
        // the value minus 1001, so 1003 gives 2, but the report in row 5 has the value 1000. With
        // -1 no row is active.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("uploading");
        QTest::newRow("DQ") << qint64(1001) << 0;
        QTest::newRow("OQ") << qint64(1003) << 2;
        QTest::newRow("PQ") << qint64(1004) << 3;
        QTest::newRow("QR after RC") << qint64(1000) << 5;
        QTest::newRow("a value of no row") << qint64(1234) << -1;
    }
    void theRowsStartAtTheStoredProgress()
    {
        QFETCH(qint64, value);
        QFETCH(int, uploading);
        TulvoSyncingPopup popup(&m_screen, value, m_text, {});
        QList<State> expected;
        // With uploading = 2 this expects Done, Done, Uploading and three times Pending. With -1
        // all six rows are Pending. The dialog is never opened here, so the states come from its
        // constructor alone.
        for (int i = 0; i < 6; ++i)
            expected << (uploading < 0 ? State::Pending
                         : i < uploading ? State::Done
                         : i == uploading ? State::Uploading
                                          : State::Pending);
        QCOMPARE(states(popup), expected);
        QCOMPARE(popup.isCloseEnabled(), uploading < 0);
        QCOMPARE(popup.row(0)->title()->text(), qtTrId("LogBook.LBLDesignqualification"));
        QCOMPARE(popup.row(5)->title()->text(), qtTrId("LogBook.LBLQualificationsReport"));
    }

    // Opened at 1004: PQ goes first, each success stores the next value, and
    // after the report the logbook leaves the local store.
    void aRunUploadsFromTheStoredQualificationToTheReport()
    {
        storeProgress(1004);
        // RC answers late, so the state between two uploads can be seen.
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/RC/Sync"}, {"delayMs", 400}}}}));
        QPointer<TulvoSyncingPopup> popup = open(1004);
        QTRY_COMPARE_WITH_TIMEOUT(popup->rowState(4), State::Uploading, waitMs);
        QCOMPARE(popup->rowState(3), State::Done);
        // PQ's success has already moved the stored value from 1004 to 1005 while RC is still
        // waiting for its answer. A run broken off here would resume at RC and not send PQ again.
        QCOMPARE(storedProgress(), qint64(1005));
        QVERIFY(!popup->isCloseEnabled());
        QVERIFY(popup->rotation()->state() == QAbstractAnimation::Running);
        // While an upload runs there is no way out: Escape does nothing.
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(popup && popup->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(states(*popup), QList<State>(6, State::Done));
        // DQ, IQ and OQ are shown as done because of the starting value, but nothing is sent for
        // them.
        QCOMPARE(chainUploads(), (QList<int>{0, 0, 0, 1, 1, 1}));
        QVERIFY(!logbookStored());
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = ?", {m_id}), 0);

        // Finishing the run does not call back. The callback comes only after the user closes the
        // dialog, and both the deletion and the callback may need another turn of the event loop.
        QCOMPARE(m_callbacks, 0);
        press(popup->closeButton());
        QTRY_VERIFY(!popup);
        QTRY_COMPARE(m_callbacks, 1);
    }

    // A failure at OQ keeps 1003; a retry without internet changes nothing,
    // one with internet resumes at OQ and runs to the end.
    void aFailureStopsTheRunAndARetryResumesIt()
    {
        // The fault applies to one request: the retry further down uses the same path and succeeds
        // although the fault is not cleared in between.
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/OQ/Sync"}, {"status", 500}, {"body", "{}"}}}}));
        QPointer<TulvoSyncingPopup> popup = open(1001);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(states(*popup),
                 (QList<State>{State::Done, State::Done, State::Failed, State::Pending, State::Pending, State::Pending}));
        // DQ and IQ succeeded and moved the value from 1001 to 1003. The failed OQ leaves it
        // there, which is where a later run has to start.
        QCOMPARE(storedProgress(), qint64(1003));
        QVERIFY(popup->rotation()->state() != QAbstractAnimation::Running);
        QVERIFY(popup->row(2)->syncIcon()->isVisible());
        // The dialog shows the icon only; the cause is in the error log.
        const QString log = errorLogText();
        QVERIFY(log.contains(QLatin1String("TulvoSyncingPopup")));
        QVERIFY(log.contains(QLatin1String("_syncLogbook")));
        QVERIFY(log.contains(QLatin1String("500")));

        m_internet = false;
        QTest::mouseClick(popup->row(2)->syncIcon(), Qt::LeftButton);
        QTRY_VERIFY(openAlert());
        QCOMPARE(openAlert()->findChild<QLabel *>(QStringLiteral("popupText"))->text(), qtTrId("LBLNointernet"));
        QCOMPARE(openAlert()->findChild<QLabel *>(QStringLiteral("popupText2"))->text(),
                 qtTrId("LBLPleaseConnectToTheInternetToSync"));
        QCOMPARE(popup->rowState(2), State::Failed);
        QVERIFY(popup->isCloseEnabled());
        delete openAlert();

        // A tap on a row that has not failed does nothing.
        m_internet = true;
        QTest::mouseClick(popup->row(3)->syncIcon(), Qt::LeftButton);
        QTest::mouseClick(popup->row(2)->syncIcon(), Qt::LeftButton);
        // Wait for the close button to be disabled first. It is still enabled from the failed run,
        // so waiting only for the enabled state could succeed before the retry has even started.
        QTRY_VERIFY(!popup->isCloseEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(states(*popup), QList<State>(6, State::Done));
        // OQ has 2 requests, the failed one and the successful retry, so the tap without internet
        // sent nothing. PQ has 1, so the tap on its pending row started no upload of its own.
        QCOMPARE(chainUploads(), (QList<int>{1, 1, 2, 1, 1, 1}));
        QVERIFY(!logbookStored());
    }

    // The report was uploaded but the logbook stayed behind with 0: the
    // dialog completes the removal and lets the user close it.
    void aLogbookLeftAtZeroIsRemoved()
    {
        storeProgress(0);
        QPointer<TulvoSyncingPopup> popup = open(0);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(states(*popup), QList<State>(6, State::Done));
        QVERIFY(!logbookStored());
        // The rows show Done without a single request, since at 0 only the local removal is left
        // to do.
        QCOMPARE(chainUploads(), (QList<int>{0, 0, 0, 0, 0, 0}));
        // Once the close button is usable, Escape is that button.
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup);
        QTRY_COMPARE(m_callbacks, 1);
    }

    void anExpiredSessionClosesTheDialogWithoutTheCallback()
    {
        QVERIFY(m_server.control({{"expireSessions", true}}));
        QPointer<TulvoSyncingPopup> popup = open(1001);
        QTRY_VERIFY_WITH_TIMEOUT(!popup, waitMs);
        // The expiry is reported for the caller's widget and not for the dialog, which is already
        // gone by then.
        QTRY_COMPARE(m_expiredShownIn, QList<QObject *>{&m_screen});
        QCOMPARE(m_callbacks, 0);
        // Nothing was accepted, so the progress stays at DQ and the next run starts there again.
        QCOMPARE(storedProgress(), qint64(1001));
    }

    // A failed row says why: the server's message, the communication error,
    // or that the server did not take it. Codes are read from the answer's
    // code field only: a message naming 10014 ends no session.
    void aFailedRowSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        const QByteArray refused = R"({"version":"1.0","responseCode":10500,"error":{"message":"Serial number already used"},"data":null})";
        // The raw string needs its own delimiter j, because the message contains a closing bracket
        // followed by a quote, which would end a plain raw string early.
        const QByteArray naming =
            R"j({"version":"1.0","responseCode":10500,"error":{"message":"Attachment 10014 is unknown (code 1001)"},"data":null})j";
        // A 200 answer with no error but null data still has to count as a failure; the row then
        // shows its own text, as there is no server message to show.
        const QByteArray noData = R"({"version":"1.0","responseCode":10000,"error":null,"data":null})";
        QTest::newRow("the server's message") << 400 << refused << "Serial number already used";
        QTest::newRow("a message naming 10014") << 400 << naming << "Attachment 10014 is unknown (code 1001)";
        QTest::newRow("server failure") << 500 << QByteArray("{}") << qtTrId("LBLErrorduringcommunication");
        QTest::newRow("not taken") << 200 << noData << qtTrId("LBLSyncNotAccepted");
    }
    void aFailedRowSaysWhy()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        QVERIFY(m_server.control(
            {{"fault", {{"path", "api/v1/DQ/Sync"}, {"status", status}, {"body", body.toStdString()}}}}));
        QPointer<TulvoSyncingPopup> popup = open(1001);
        // The pointer is tested as well, because a dialog that wrongly took the answer for a
        // session expiry would close and delete itself during the wait.
        QTRY_VERIFY_WITH_TIMEOUT(popup && popup->isCloseEnabled(), waitMs);
        QCOMPARE(popup->rowState(0), State::Failed);
        QVERIFY(popup->row(0)->reasonLabel()->isVisible());
        QCOMPARE(popup->row(0)->reasonLabel()->text(), reason);
        QVERIFY(!popup->row(1)->reasonLabel()->isVisible());
        QVERIFY(m_expiredShownIn.isEmpty());
        QCOMPARE(storedProgress(), qint64(1001));
        // The language follows a switch.
        if (reason == qtTrId("LBLSyncNotAccepted")) {
            Localisation::instance().setLocale(QStringLiteral("de"));
            QTRY_COMPARE(popup->row(0)->reasonLabel()->text(), qtTrId("LBLSyncNotAccepted"));
            // Makes sure the German text really differs from the English one; otherwise the
            // comparison above would pass even if the label had not changed.
            QVERIFY(popup->row(0)->reasonLabel()->text() != reason);
            Localisation::instance().setLocale(QStringLiteral("en"));
        }
        press(popup->closeButton());
        QTRY_VERIFY(!popup);
    }

    // Redrawing and resizing while an upload runs starts no second one.
    void everyRowUploadsOnceHoweverOftenTheDialogRedraws()
    {
        for (const char *area : {"DQ", "IQ", "OQ", "PQ", "RC", "QR"})
            QVERIFY(m_server.control(
                {{"fault", {{"path", QStringLiteral("api/v1/%1/Sync").arg(area).toStdString()}, {"delayMs", 150}}}}));
        QPointer<TulvoSyncingPopup> popup = open(1001);
        int round = 0;
        // The cap ends the loop after 2000 rounds of at least 10 ms, about 20 seconds, if the run
        // hangs. The check after the loop then fails.
        while (popup && !popup->isCloseEnabled() && round < 2000) {
            // Alternating -7 and +7 gives a real size change in each round without letting the
            // width drift.
            popup->resize(popup->width() + (round % 2 ? 7 : -7), popup->height());
            popup->repaint();
            broadcastSizeClassChange(popup);
            QEvent languageChange(QEvent::LanguageChange);
            QCoreApplication::sendEvent(popup, &languageChange);
            QTest::qWait(10);
            ++round;
        }
        QVERIFY(popup && popup->isCloseEnabled());
        // The dialog's own count and the server's count are both checked, so an extra upload shows
        // up whether or not its request arrived.
        QCOMPARE(popup->uploadsStarted(), 6);
        QCOMPARE(chainUploads(), QList<int>(6, 1));
        QVERIFY(!logbookStored());
    }

    // A picture of the dialog mid-run, to look at (TULVO_SHOT_DIR, else the
    // temp folder), beside a narrow and a wide window.
    void screenshotMidRun_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000;
        QTest::newRow("wide") << 1600;
    }
    void screenshotMidRun()
    {
        QFETCH(int, width);
        m_screen.resize(width, 800);
        // The long delay keeps OQ in the uploading state while the picture is taken.
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/OQ/Sync"}, {"delayMs", 1500}}}}));
        QPointer<TulvoSyncingPopup> popup = open(1001);
        QTRY_COMPARE_WITH_TIMEOUT(popup->rowState(2), State::Uploading, waitMs);
        const QString dir = qEnvironmentVariableIsSet("TULVO_SHOT_DIR") ? qEnvironmentVariable("TULVO_SHOT_DIR")
                                                                         : QDir::tempPath();
        QVERIFY(popup->grab().save(dir + QStringLiteral("/tulvo-sync-dialog-%1.png").arg(width)));
        // The run is allowed to finish before the dialog is deleted, so no upload is still under
        // way when it goes.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        delete popup.data();
        m_screen.resize(1300, 800);
    }

    void theSyncIconTurnsWithItsAnimation()
    {
        QVariantAnimation animation;
        animation.setStartValue(0.0);
        animation.setEndValue(380.0);
        animation.setDuration(1000);
        int taps = 0;
        TulvoAnimatedSyncICON icon(&animation, [&taps] { ++taps; });
        QCOMPARE(icon.iconSize(), 22);
        QCOMPARE(TulvoAnimatedSyncICON(&animation, {}, 18).iconSize(), 18);
        // Half of the 1000 ms with the default linear easing gives half of 380, so the icon has to
        // report 190. The animation does not have to be running for this.
        animation.setCurrentTime(500);
        QCOMPARE(icon.angle(), 190.0);
        icon.show();
        QTest::mouseClick(&icon, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // ---- maintenance and repair ----

    void anRQIsUploadedOnceAndLeavesTheLocalStore()
    {
        RQListDetails row;
        row.logBookID = m_id;
        row.logbookNumber = QStringLiteral("LB-1");
        row.isSavedForLater = false;
        row.stepStatus = 3;
        row.stepNo = 2;
        row.repairQualificationID = 31;
        // The id 31 appears in the list row, in the stored record and in the dialog's arguments;
        // the three have to agree for the dialog to find and remove the right entry.
        awaitTask(RQData().insert(row, RQDetails::fromJson(rec(R"({"language":"en","repairQualificationID":31})"))));
        QVERIFY(m_server.control({{"fault", {{"path", "api/v1/RQ/Sync"}, {"status", 500}, {"body", "{}"}}}}));

        QPointer<TulvoMQRQSyncingPopup> popup =
            new TulvoMQRQSyncingPopup(&m_screen, 1007, m_id, [this] { ++m_callbacks; }, 31);
        QCOMPARE(popup->findChild<TrLabel *>(QStringLiteral("syncTitle"))->text(), qtTrId("LBLRepairqualificationsync"));
        QCOMPARE(popup->rowCount(), 1);
        QCOMPARE(popup->row(0)->title()->text(), qtTrId("LogBook.LBLRepairqualification"));
        popup->open();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(popup->rowState(0), State::Failed);
        // A failed upload must leave the local row in place, since the retry needs it.
        QCOMPARE(countRows("TulvoRQLogBookDetails", "repairQualificationID = 31"), 1);

        QTest::mouseClick(popup->row(0)->syncIcon(), Qt::LeftButton);
        QTRY_VERIFY(!popup->isCloseEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(popup->rowState(0), State::Done);
        QCOMPARE(countRows("TulvoRQLogBookDetails", "repairQualificationID = 31"), 0);
        const Json bodies = m_server.received(QStringLiteral("api/v1/RQ/Sync"));
        QCOMPARE(int(bodies.size()), 2);
        // Index 1 is the retry. It has to carry the repair id just as the first attempt did.
        QCOMPARE(bodies[1]["repairQualificationID"], 31);
        QCOMPARE(int(m_server.received(QStringLiteral("api/v1/MQ/Sync")).size()), 0);
        press(popup->closeButton());
        QTRY_COMPARE(m_callbacks, 1);
    }

    // The title is whole in every language: a long one breaks onto a second
    // line within the dialog's width instead of being cut at its edge.
    void titlesAreWhole_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        for (const char *locale : {"en", "de", "es", "fr", "it"})
            for (const int type : {1006, 1007})
                QTest::addRow("%s, %d", locale, type) << QString::fromLatin1(locale) << type;
    }
    void titlesAreWhole()
    {
        QFETCH(QString, locale);
        QFETCH(int, type);
        Localisation::instance().setLocale(locale);
        TulvoMQRQSyncingPopup popup(&m_screen, type, m_id, {}, 5, 0);
        // The dialog is never shown, so its layouts are run by hand. The outer one goes first,
        // because the content's layout depends on the size it hands down.
        popup.layout()->activate();
        popup.findChild<QWidget *>(QStringLiteral("syncContent"))->layout()->activate();
        auto *title = popup.findChild<TrLabel *>(QStringLiteral("syncTitle"));
        // Set back before the checks, because a failed check returns at once and would leave the
        // other language active for the tests that follow.
        Localisation::instance().setLocale(QStringLiteral("en"));
        // A width of zero would mean the layout had not run, and the measurements below would say
        // nothing.
        QVERIFY(title->width() > 0);
        // A title 420 pixels long in a label 300 wide does not fit on one line. It then passes
        // only if word wrap is on and the height needed at width 300 is no more than the label's
        // height.
        const bool fitsOneLine = QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width();
        QVERIFY2(fitsOneLine || (title->wordWrap() && title->heightForWidth(title->width()) <= title->height()),
                 qPrintable(QStringLiteral("\"%1\" in %2 x %3").arg(title->text()).arg(title->width()).arg(title->height())));
    }

    void anMQDialogNamesItsQualification()
    {
        TulvoMQRQSyncingPopup popup(&m_screen, 1006, m_id, {}, 5, 0);
        QCOMPARE(popup.findChild<TrLabel *>(QStringLiteral("syncTitle"))->text(), qtTrId("LBLMaintenancequalificationsync"));
        QCOMPARE(popup.row(0)->title()->text(), qtTrId("LogBook.LBLMaintenancequalification"));
        // The single row counts as uploading from construction on, and closing is already blocked
        // before the dialog is opened.
        QCOMPARE(popup.rowState(0), State::Uploading);
        QVERIFY(!popup.isCloseEnabled());
    }
};

TULVO_TEST_MAIN(TestSyncPopups)
#include "tst_SyncPopups.moc"
