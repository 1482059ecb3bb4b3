#include "../common/QualificationTestSupport.h"
#include "presentation/screens/rq/RQSteps.h"

#include "domain/model/rq/RQDetails.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/steps/QualificationListRules.h"
#include "support/TestMain.h"

#include <QDir>

using namespace qualtest;

// The list of a logbook's repair qualifications, online against the stand-in
// server and offline on the program's local database.
class tst_RQList : public QObject {
    Q_OBJECT

    QualificationProgram _rq;
    bool _internet = true;

    RepairQualificationListScreen *openList()
    {
        return qualtest::openList<RepairQualificationListScreen>(_rq, RepairQualificationListRoute());
    }

    // A local RQ of the logbook at the given progress.
    static void localRQ(qint64 logBook, qint64 rq, qint64 stepStatus, qint64 stepNo)
    {
        RQListDetails row;
        row.logBookID = logBook;
        row.logbookNumber = "LB7";
        row.repairQualificationID = rq;
        row.repairQualificationNumber = QStringLiteral("LB7_RQ%1").arg(rq);
        row.isSavedForLater = false;
        row.stepStatus = stepStatus;
        row.stepNo = stepNo;
        row.executorFullName = "Demo User";
        RQDetails record;
        record.isSavedForLater = false;
        record.logBookID = logBook;
        record.repairQualificationID = rq;
        record.repairQualificationStatus = stepStatus;
        record.stepStatus = stepStatus;
        record.stepNo = stepNo;
        record.repairQualificationStep1 =
            RepairQualificationStep1::fromJson({{"logBookID", logBook}, {"repairQualificationID", rq}});
        QVERIFY(awaitTask(RQData().insert(row, record)).data.is_number_integer());
    }

    // No common values stored. A list the test before left reloads for the
    // new logbook (and may store them): it finishes first. Opening the
    // logbook starts that load at once, so a list still loading shows it.
    void withoutCommonValues()
    {
        const auto loading = [this] {
            for (const QualificationListScreen *list : _rq.root()->window()->findChildren<QualificationListScreen *>())
                if (list->state() == QualificationListScreen::State::Loading)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!loading(), 15000);
        QVERIFY(_rq.waitForLoader());
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoCommonValues")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_rq.start());
        setInternetChecker([this]() -> QCoro::Task<bool> {
            const bool reachable = _internet;
            co_return reachable;
        });
    }

    // Each test starts without local RQs (the stand-in's reset gives its
    // logbooks the same identifiers again).
    void init() { awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoRQLogBookDetails"))); }

    void cleanup()
    {
        closeLeftovers(_rq);
        _internet = true;
    }

    void cleanupTestCase() { _rq.stop(); }

    void openRule_data()
    {
        addOpeningColumns();
        QTest::addRow("completed: step 1 read-only at stepNo 2") << "LB7_RQ3" << 3 << 2 << false
                                                                 << opensAt(1, 2, true, true, false, "3");
        QTest::addRow("no _RQ: nothing") << "LB7_MQ3" << 3 << 2 << false << std::optional<ListOpening>();
        QTest::addRow("stepNo 1 not saved: step 2") << "LB7_RQ3" << 1 << 1 << false << opensAt(2, 2, false, false, false, "3");
        QTest::addRow("stepNo 2 not saved: step 2") << "LB7_RQ3" << 1 << 2 << false << opensAt(2, 2, false, false, false, "3");
        QTest::addRow("a draft at stepNo 2: step 2 with it") << "LB7_RQ3" << 1 << 2 << true
                                                             << opensAt(2, 2, false, false, true, "3");
        QTest::addRow("stepNo 0: step 1, no draft") << "LB7_RQ3" << 1 << 0 << true << opensAt(1, 0, false, false, false, "3");
        QTest::addRow("stepNo 3: step 1, no draft") << "LB7_RQ12" << 1 << 3 << true << opensAt(1, 3, false, false, false, "12");
    }

    void openRule()
    {
        checkOpening(repairQualificationList().numberMarker, repairQualificationList().lastStep);
    }

    // No RQ yet online: the empty text; the new RQ is number 1, opened at
    // step 1 without common values; the logbook's common values are stored.
    void emptyOnline()
    {
        const qint64 logBook = _rq.newLogbook(false);
        withoutCommonValues();
        RepairQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->state(), QualificationListScreen::State::Shown);
        QVERIFY(screen->rows().empty());
        QVERIFY(!screen->isOffline());
        QCOMPARE(repairQualificationList().emptyLabel.value(), QStringLiteral("LBLNorqrecords"));
        QVERIFY(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data.is_object());
        QVERIFY(screen->isPerformEnabled());
        QTest::mouseClick(screen->performButton()->iconButton(), Qt::LeftButton);
        QTRY_COMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        const PageRouteInfo route = _rq.router()->topRoute();
        const auto args = route.argsOr<StepRouteArgs>();
        QCOMPARE(args.values.qualificationID, 1);
        QCOMPARE(args.values.qualificationNo, QStringLiteral("1"));
        QCOMPARE(args.values.stepNo, 1);
        QVERIFY(!args.values.isReadOnly);
    }

    // Stored common values are read online and left as they are.
    void storedCommonValuesKept()
    {
        const qint64 logBook = _rq.newLogbook(false);
        withoutCommonValues();
        CommonValues values;
        values.logBookID = logBook;
        values.rqReferenceID = 7;
        values.netInitialWeight = QStringLiteral("kept");
        awaitTask(LogBookData().addCommonValues(values));
        RepairQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->state(), QualificationListScreen::State::Shown);
        const CommonValues stored =
            CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        QCOMPARE(stored.rqReferenceID.value_or(0), 7);
        QCOMPARE(stored.netInitialWeight.value_or(QString()), QStringLiteral("kept"));
        QVERIFY(!stored.maintenanceInterval);
    }

    // Online a failed common-values request fails the load (the list then
    // shows the error box); offline nothing but the local store is read.
    void commonValuesFailure()
    {
        const qint64 logBook = _rq.newLogbook(false);
        withoutCommonValues();
        _rq.server().control({{"fault", {{"path", "api/v1/LogBook/CommonValues"}, {"status", 500}, {"times", 2}}}});
        bool failed = false;
        try {
            awaitTask(repairQualificationList().load(QString::number(logBook), false));
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        // A failed load is logged under the RQ's own name, not the MQ's.
        QCOMPARE(repairQualificationList().loadMethod, QStringLiteral("_getRQList"));
        const QualificationListLoad offline = awaitTask(repairQualificationList().load(QString::number(logBook), true));
        QVERIFY(offline.rows);
        QVERIFY(!awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data.is_object());
    }

    // Offline without stored common values the rows are listed all the same
    // (nothing but the local store is read), newest first; the new RQ takes
    // the store's next identifier.
    void offlineWithoutCommonValues()
    {
        const qint64 logBook = _rq.newLogbook(true);
        localRQ(logBook, 1, 3, 2);
        localRQ(logBook, 4, 3, 2);
        withoutCommonValues();
        _rq.server().control({{"fault", {{"path", "api/v1/LogBook/CommonValues"}, {"status", 500}, {"times", 1}}}});
        RepairQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->state(), QualificationListScreen::State::Shown);
        QCOMPARE(screen->rows().size(), 2u);
        QCOMPARE(screen->rows()[0].row.qualificationID, 4);
        QCOMPARE(screen->rows()[0].record->get("repairQualificationNumber"), Json("LB7_RQ4"));
        QTest::mouseClick(screen->performButton()->iconButton(), Qt::LeftButton);
        QTRY_COMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        QCOMPARE(_rq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, 5);
    }

    // Opening rows: a completed one read-only at step 1, one in progress at step 2.
    void openRows()
    {
        const qint64 logBook = _rq.newLogbook(true);
        localRQ(logBook, 1, 3, 2);
        RepairQualificationListScreen *screen = openList();
        QVERIFY(screen);
        screen->openRow(0);
        QTRY_COMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        auto args = _rq.router()->topRoute().argsOr<StepRouteArgs>();
        QVERIFY(args.values.isReadOnly);
        QVERIFY(args.values.isCompleted);
        QCOMPARE(args.values.stepNo, 2);
        QCOMPARE(args.values.qualificationNo, QStringLiteral("1"));

        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoRQLogBookDetails")));
        localRQ(logBook, 2, 1, 1);
        screen = openList();
        QVERIFY(screen);
        screen->openRow(0);
        QTRY_COMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
        const auto step2 = _rq.router()->topRoute().argsOr<StepRouteArgs>();
        QCOMPARE(step2.values.stepNo, 2);
        QCOMPARE(step2.values.qualificationID, 2);
        QVERIFY(!step2.values.isReadOnly);
    }

    // The upload of a completed offline RQ: the dialog for type 1007, the
    // row gone once it is closed.
    void uploadRemovesRow()
    {
        const qint64 logBook = _rq.newLogbook(true);
        localRQ(logBook, 9, 3, 2);
        RepairQualificationListScreen *screen = openList();
        QVERIFY(screen);
        QCOMPARE(screen->rows().size(), 1u);
        QTRY_VERIFY(!screen->grid()->actionRect(0, GridAction::sync).isEmpty());
        QSignalSpy reloaded(screen, &QualificationListScreen::rowsReloaded);
        awaitTask(screen->uploadRow(0));
        auto *popup = qobject_cast<TulvoMQRQSyncingPopup *>(screen->uploadDialog());
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), 15000);
        QCOMPARE(popup->rowState(0), SyncRow::State::Done);
        popup->closePopup();
        QVERIFY(reloaded.wait(10000));
        QVERIFY(screen->rows().empty());
        QCOMPARE(_rq.received("api/v1/RQ/Sync").size(), 1u);
        QVERIFY(_rq.received("api/v1/MQ/Sync").empty());
        // The server's row carries the number it gave the uploaded qualification.
        const auto listed = awaitTask(RQRepo().getRQList(logBook));
        QVERIFY(listed.data && listed.data->size() == 1);
        const QString number = listed.data->front().repairQualificationNumber.value_or(QString());
        QVERIFY2(number.contains(QLatin1String("_RQ")), qPrintable(number));
        // Its step record names it by the server's identifier, not the local one.
        const qint64 id = listed.data->front().repairQualificationID.value_or(0);
        QVERIFY(id != 9);
        const auto details = awaitTask(RQRepo().getRQ(
            {{"logBookID", QString::number(logBook).toStdString()}, {"repairQualificationID", id}, {"stepNo", 1}, {"language", "en"}}));
        QVERIFY(details.data && details.data->repairQualificationStep1);
        QCOMPARE(details.data->repairQualificationStep1->repairQualificationID, std::optional<qint64>(id));
    }

    // Pictures of the list, narrow and wide, empty and with rows, for looking
    // at them: only when TULVO_SHOT_DIR is set.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(folder);
        QWidget *window = _rq.root()->window();
        const QSize before = window->size();
        const qint64 logBook = _rq.newLogbook(true);
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoRQLogBookDetails")));
            QVERIFY(openList());
            QTest::qWait(300);
            QVERIFY(window->grab().save(QStringLiteral("%1/rq-list-empty-%2.png").arg(folder).arg(width)));
            localRQ(logBook, 1, 3, 2);
            localRQ(logBook, 2, 1, 1);
            QVERIFY(openList());
            QTest::qWait(300);
            QVERIFY(window->grab().save(QStringLiteral("%1/rq-list-%2.png").arg(folder).arg(width)));
        }
        window->resize(before);
    }
};

TULVO_TEST_MAIN(tst_RQList)
#include "tst_RQList.moc"
