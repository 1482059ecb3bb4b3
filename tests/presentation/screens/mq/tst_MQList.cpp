#include "../common/QualificationTestSupport.h"
#include "presentation/screens/mq/MQSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"

#include <QPushButton>
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "repository/MQRepo.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/steps/QualificationListRules.h"
#include "support/TestMain.h"

using namespace qualtest;

// The list of a logbook's maintenance qualifications, online against the
// stand-in server and offline on the program's local database.
class tst_MQList : public QObject {
    Q_OBJECT

    QualificationProgram _mq;
    bool _internet = true;

    MaintenanceQualificationListScreen *openList()
    {
        return qualtest::openList<MaintenanceQualificationListScreen>(_mq, MaintenanceQualificationListRoute());
    }

    static void waitShown(QualificationListScreen *screen)
    {
        (void)TestWait::waitFor([screen] { return screen->state() == QualificationListScreen::State::Shown; }, 15000);
    }

    // A local MQ of the logbook at the given progress.
    static void localMQ(qint64 logBook, qint64 mq, qint64 stepStatus, qint64 stepNo)
    {
        MQListDetails row;
        row.logBookID = logBook;
        row.logbookNumber = "LB-7";
        row.maintenanceQualificationID = mq;
        row.maintenanceQualificationNumber = QStringLiteral("LB-7_MQ%1").arg(mq);
        row.isSavedForLater = false;
        row.stepStatus = stepStatus;
        row.stepNo = stepNo;
        row.executorFullName = "Demo User";
        MQDetails record;
        record.isSavedForLater = false;
        record.logBookID = logBook;
        record.maintenanceQualificationID = mq;
        record.maintenanceQualificationStatus = stepStatus;
        record.stepStatus = stepStatus;
        record.stepNo = stepNo;
        record.maintenanceQualificationStep1 = MaintenanceQualificationStep1::fromJson(
            {{"logBookID", logBook}, {"maintenanceQualificationID", mq}, {"mqStep1PersonName", "Ada"}});
        QVERIFY(awaitTask(MQData().insert(row, record)).data.is_number_integer());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_mq.start());
        setInternetChecker([this]() -> QCoro::Task<bool> {
            const bool reachable = _internet;
            co_return reachable;
        });
    }

    // Each test starts without local MQs (the stand-in's reset gives its
    // logbooks the same identifiers again).
    void init() { awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoMQLogBookDetails"))); }

    void cleanup()
    {
        closeLeftovers(_mq);
        _internet = true;
        _mq.layout()->setIsLogbookEditmodeAllowed(false);
    }

    void cleanupTestCase() { _mq.stop(); }

    void openRule_data()
    {
        addOpeningColumns();
        QTest::addRow("completed: step 1 read-only") << "LB-7_MQ3" << 3 << 2 << false << opensAt(1, 3, true, true, false, "3");
        QTest::addRow("another status: read-only") << "LB-7_MQ3" << 5 << 1 << false << opensAt(1, 3, true, true, false, "3");
        QTest::addRow("no _MQ: nothing") << "LB-7-3" << 3 << 3 << false << std::optional<ListOpening>();
        QTest::addRow("stepNo 1 not saved: step 2") << "LB-7_MQ3" << 1 << 1 << false << opensAt(2, 2, false, false, false, "3");
        QTest::addRow("stepNo 1 saved for later: step 1 draft") << "LB-7_MQ3" << 1 << 1 << true << opensAt(1, 1, false, false, true, "3");
        QTest::addRow("stepNo 3 not saved: step 3") << "LB-7_MQ3" << 1 << 3 << false << opensAt(3, 3, false, false, false, "3");
        QTest::addRow("stepNo 0: step 1, no draft") << "LB-7_MQ3" << 1 << 0 << true << opensAt(1, 0, false, false, false, "3");
        QTest::addRow("status 2 as 1") << "LB-7_MQ12" << 2 << 2 << true << opensAt(2, 2, false, false, true, "12");
        QTest::addRow("status 0 as 1") << "LB-7_MQ12" << 0 << 2 << false << opensAt(3, 3, false, false, false, "12");
    }

    void openRule()
    {
        checkOpening("_MQ", 3);
    }

    // A row in progress and a sample logbook disable the perform button.
    void performStates_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("no rows") << QList<int>{} << false << true;
        QTest::addRow("completed rows") << QList<int>{3, 3} << false << true;
        QTest::addRow("one in progress") << QList<int>{3, 1} << false << false;
        QTest::addRow("sample logbook") << QList<int>{} << true << false;
    }

    void performStates()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(bool, sample);
        QFETCH(bool, enabled);
        const qint64 logBook = _mq.newLogbook(true);
        for (int i = 0; i < statuses.size(); ++i)
            localMQ(logBook, i + 1, statuses[i], statuses[i] == 3 ? 3 : 1);
        _mq.layout()->setIsLogbookEditmodeAllowed(sample);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->state(), QualificationListScreen::State::Shown);
        QCOMPARE(int(screen->rows().size()), statuses.size());
        QCOMPARE(screen->isPerformEnabled(), enabled);
        // Seen on the page: blue when it starts one, grey when it cannot.
        QCOMPARE(screen->performButton()->iconButton()->color(),
                 enabled ? QColor::fromRgb(TulvoColors::blue) : borderColor());
        QCOMPARE(screen->toggle() != nullptr, !sample);
        QSignalSpy moved(_mq.router(), &StackRouter::topRouteChanged);
        QTest::mouseClick(screen->performButton()->iconButton(), Qt::LeftButton);
        if (!enabled) {
            // A press that started an MQ would show its step 1 well within the wait.
            QVERIFY(!moved.wait(2000));
            QCOMPARE(_mq.router()->topRouteName(), MaintenanceQualificationListRoute::name());
            return;
        }
        // Offline the new MQ takes the store's next identifier, its number the same.
        QTRY_COMPARE(_mq.router()->topRouteName(), mqServiceProviderStep1().routeName);
        auto *step1 = qobject_cast<StepScreen *>(_mq.router()->topPage());
        QVERIFY(step1);
        QCOMPARE(step1->route().qualificationID, statuses.size() + 1);
        QCOMPARE(step1->route().qualificationNo, QString::number(statuses.size() + 1));
        QCOMPARE(step1->route().stepNo, 1);
    }

    // The new identifier offline never repeats a stored one, not even after
    // an upload removed a row.
    void offlineIdentifierAfterUpload()
    {
        const qint64 logBook = _mq.newLogbook(true);
        localMQ(logBook, 2, 3, 3);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->rows().size(), 1u);
        QTest::mouseClick(screen->performButton()->iconButton(), Qt::LeftButton);
        QTRY_COMPARE(_mq.router()->topRouteName(), mqServiceProviderStep1().routeName);
        QCOMPARE(qobject_cast<StepScreen *>(_mq.router()->topPage())->route().qualificationID, 3);
    }

    // Offline rows show their stored creation date; a completed row offers
    // the upload, a row in progress does not.
    void offlineRows()
    {
        const qint64 logBook = _mq.newLogbook(true);
        localMQ(logBook, 1, 3, 3);
        localMQ(logBook, 2, 1, 2);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->rows().size(), 2u);
        QCOMPARE(screen->rows()[0].row.qualificationID, 2);  // newest first
        const Json created = screen->rows()[1].record->get("createdDate");
        QCOMPARE(created, Json(DateTimeHelper::now().date().toString("dd-MM-yyyy").toStdString()));
        QTRY_VERIFY(!screen->grid()->actionRect(1, GridAction::sync).isEmpty());
        QVERIFY(screen->grid()->actionRect(0, GridAction::sync).isEmpty());
        QVERIFY(!screen->grid()->actionRect(0, GridAction::view).isEmpty());
    }

    // Offline without stored common values and without an answer for them:
    // the rows are listed all the same, the common values stay empty.
    void offlineWithoutCommonValues()
    {
        const qint64 logBook = _mq.newLogbook(true);
        localMQ(logBook, 1, 3, 3);
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoCommonValues")));
        _mq.server().control({{"fault", {{"path", "api/v1/LogBook/CommonValues"}, {"status", 500}, {"times", 1}}}});
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->state(), QualificationListScreen::State::Shown);
        QCOMPARE(screen->rows().size(), 1u);
        QVERIFY(!screen->commonValues().logBookID);
    }

    // Online the list comes from the server and the common values are stored
    // with the schedule; without internet the switch to online shows the
    // alert and changes nothing; to offline needs none.
    void switchModes()
    {
        const qint64 logBook = _mq.newLogbook(false);
        awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()));
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QVERIFY(!screen->isOffline());
        QCOMPARE(screen->rows().size(), 1u);
        QVERIFY(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data.is_object());

        _internet = false;
        awaitTask(screen->switchMode(OnlineOfflineToggle::offline));
        QTRY_VERIFY(_mq.progress()->isMQRQMode());
        screen = qobject_cast<MaintenanceQualificationListScreen *>(_mq.router()->topPage());
        waitShown(screen);
        QVERIFY(screen->isOffline());
        QCOMPARE(ProgramUnderTest::stored("isOffline"), std::optional<QString>("true"));
        QVERIFY(screen->rows().empty());

        awaitTask(screen->switchMode(OnlineOfflineToggle::online));
        QTRY_VERIFY(_mq.root()->window()->findChild<ConfirmationDialog *>());
        QVERIFY(screen->isOffline());
        QCOMPARE(ProgramUnderTest::stored("isOffline"), std::optional<QString>("true"));
        QCOMPARE(screen->toggle()->selected(), int(OnlineOfflineToggle::offline));
        _mq.progress()->setMQRQMode(false);
    }

    // The upload of a completed offline MQ: without internet the alert; with
    // it the dialog, and once it is closed the row is gone.
    void uploadRemovesRow()
    {
        const qint64 logBook = _mq.newLogbook(true);
        localMQ(logBook, 9, 3, 3);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->rows().size(), 1u);

        _internet = false;
        awaitTask(screen->uploadRow(0));
        QTRY_VERIFY(_mq.root()->window()->findChild<ConfirmationDialog *>());
        QVERIFY(!screen->uploadDialog());
        for (QDialog *d : _mq.root()->window()->findChildren<QDialog *>())
            d->close();

        _internet = true;
        QSignalSpy reloaded(screen, &QualificationListScreen::rowsReloaded);
        awaitTask(screen->uploadRow(0));
        auto *popup = qobject_cast<TulvoMQRQSyncingPopup *>(screen->uploadDialog());
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), 15000);
        QCOMPARE(popup->rowState(0), SyncRow::State::Done);
        popup->closePopup();
        QVERIFY(reloaded.wait(10000));
        QVERIFY(screen->rows().empty());
        QCOMPARE(_mq.received("api/v1/MQ/Sync").size(), 1u);
        // The server's row carries the number it gave the uploaded qualification.
        const auto listed = awaitTask(MQRepo().getMQList(logBook));
        QVERIFY(listed.data && listed.data->size() == 1);
        const QString number = listed.data->front().maintenanceQualificationNumber.value_or(QString());
        QVERIFY2(number.contains(QLatin1String("_MQ")), qPrintable(number));
        // Its step record names it by the server's identifier, not the local one.
        const qint64 id = listed.data->front().maintenanceQualificationID.value_or(0);
        QVERIFY(id != 9);
        const auto details = awaitTask(MQRepo().getMQ(
            {{"logBookID", QString::number(logBook).toStdString()}, {"maintenanceQualificationID", id}, {"stepNo", 1}, {"language", "en"}}));
        QVERIFY(details.data && details.data->maintenanceQualificationStep1);
        QCOMPARE(details.data->maintenanceQualificationStep1->maintenanceQualificationID, std::optional<qint64>(id));
    }

    // Exit: the dashboard.
    void exitLeavesForTheDashboard()
    {
        _mq.newLogbook(false);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QTest::mouseClick(screen->exitButton()->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_mq.router()->topRouteName(), DashboardRoute::name());
    }
};

TULVO_TEST_MAIN(tst_MQList)
#include "tst_MQList.moc"
