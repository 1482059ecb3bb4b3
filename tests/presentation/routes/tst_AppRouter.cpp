/*
 * Checks the router from the outside, through route names, printed argument records, stack depth
 * and the widgets shown. Some cases need no router: they read the route table, print records or
 * build pages from a local registry. The guard and navigation cases first put a login state in the
 * local store, then start an AppRouter, then replace, push or pop routes and look at the root and
 * nested stacks. That order matters, because the stored value decides whether the home route is
 * let in. Asynchronous calls are waited for, so each check sees a finished navigation.
 */
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/AuthGuard.h"
#include "presentation/routes/AuthService.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/rc/RCSteps.h"
#include "presentation/screens/rq/RQSteps.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QtTest>

// Route table, argument records, guard and navigation of the root router.
class tst_AppRouter : public QObject {
    Q_OBJECT

private:
    // Passing std::nullopt leaves the new store without the key, which is a different case from
    // storing "false". The service name is set statically, so later writes in the same test land
    // in this store too. Call it before the router is started.
    void storeAuthenticated(const std::optional<QString> &value)
    {
        // A fresh store name per case: a value never written reads as "0".
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-router-%1").arg(++_storeCounter));
        // Blocks until the write has finished; without the wait the router could read the store
        // before the value is there.
        if (value)
            QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("authenticated"), *value));
    }
    // Qt Test runs all slots and data rows on one object, so the count keeps rising: the first
    // call uses the suffix 1, the next 2, and no two cases of a run share a store.
    int _storeCounter = 0;

private slots:
    void routeTableHoldsEveryRoute()
    {
        // The order of the list counts as well as its content: positions 0 and 2 are checked
        // below. Adding or removing a route means changing both counts.
        const QStringList names = AppRouter::allRouteNames();
        QCOMPARE(names.size(), 47);
        // The set drops duplicates, so a name listed twice in 47 entries would leave 46 here
        // although the size check above still passes.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 47);
        QCOMPARE(names.first(), QStringLiteral("AuthenticationRoute"));
        QCOMPARE(names.at(2), QStringLiteral("DashboardRoute"));
        // A step route keeps the spelling of its form and description.
        QVERIFY(names.contains(QStringLiteral("OQBriefingOfUsersStep6Route")));
        QVERIFY(names.contains(QStringLiteral("DQDecisonForBalanceStep5Route")));
        QVERIFY(names.contains(QStringLiteral("OQErrorMessageStep5Route")));
        // Ties the table to the step definitions: the route a step creates must carry the very
        // name listed in the table.
        QCOMPARE(oqBriefingOfUsersStep6().route({}).routeName(), QStringLiteral("OQBriefingOfUsersStep6Route"));
    }

    // Each row stores the text a route already printed, so the records are built here and the test
    // itself only compares strings. Field names and their order are part of the expected text;
    // reordering a record breaks its row.
    void argumentRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dashboard default") << DashboardRoute().args()->toString()
                                           << "DashboardRouteArgs{key: null, showSampleLogBookWarning: false}";
        QTest::newRow("dashboard at login") << DashboardRoute({.showSampleLogBookWarning = true}).args()->toString()
                                            << "DashboardRouteArgs{key: null, showSampleLogBookWarning: true}";
        QTest::newRow("logbook view: logId before key")
            << LogBookViewRoute({.logId = QStringLiteral("42")}).args()->toString()
            << "LogBookViewRouteArgs{logId: 42, key: null}";
        QTest::newRow("DQ 1: stepNo after dqID")
            << dqDescriptionStep1().route({}).args()->toString()
            << "DQDescriptionStep1RouteArgs{key: null, dqID: 0, stepNo: 0, isReadOnly: false, isDQCompleted: false, "
               "isSavedDraft: false}";
        // The generic qualificationID is printed as dqID. The stepNo of 4 on a step 3 route shows
        // that the number comes from the values passed in and not from the step's own position.
        QTest::newRow("DQ 3 standard")
            << dqDocumentationStep3().route({.qualificationID = 7, .isReadOnly = true, .stepNo = 4}).args()->toString()
            << "DQDocumentationStep3RouteArgs{key: null, dqID: 7, isReadOnly: true, isDQCompleted: false, "
               "isSavedDraft: false, stepNo: 4}";
        QTest::newRow("DQ 6: draft before completed")
            << dqAcceptanceStep6().route({}).args()->toString()
            << "DQAcceptanceStep6RouteArgs{key: null, dqID: 0, isReadOnly: false, isSavedDraft: false, "
               "isDQCompleted: false, stepNo: 0}";
        // The shared isCompleted flag appears under the name of its form, here isIQCompleted:
        // true, while the flags left out print as false.
        QTest::newRow("IQ 11")
            << iqSignatureIdentificationStep11().route({.qualificationID = 3, .isCompleted = true, .stepNo = 11})
                   .args()->toString()
            << "IQSignatureIdentificationStep11RouteArgs{key: null, iqID: 3, isReadOnly: false, isIQCompleted: true, "
               "isSavedDraft: false, stepNo: 11}";
        QTest::newRow("OQ 6") << oqBriefingOfUsersStep6().route({}).args()->toString()
                              << "OQBriefingOfUsersStep6RouteArgs{key: null, oqID: 0, isReadOnly: false, "
                                 "isOQCompleted: false, isSavedDraft: false, stepNo: 0}";
        QTest::newRow("PQ 2") << pqAcceptanceStep2().route({}).args()->toString()
                              << "PQAcceptanceStep2RouteArgs{key: null, pqID: 0, isReadOnly: false, "
                                 "isPQCompleted: false, isSavedDraft: false, stepNo: 0}";
        QTest::newRow("RC 1") << rcRoutineChecksByUserStep1().route({}).args()->toString()
                              << "RCRoutineChecksByUserStep1RouteArgs{key: null, rcID: 0, isReadOnly: false, "
                                 "isRCCompleted: false, isSavedDraft: false, stepNo: 0}";
        QTest::newRow("QR 1 ends with isRCSkipped")
            << qrEquipmentQualificationStep1().route({}).args()->toString()
            << "QREquipmentQualificationStep1RouteArgs{key: null, qrID: 0, isReadOnly: false, isQRCompleted: false, "
               "isSavedDraft: false, stepNo: 0, isRCSkipped: false}";
        // This record differs from its neighbours: its name has no QR prefix, it prints no
        // isReadOnly, and stepNo follows qrID directly. The input does not set isRCSkipped, which
        // then prints as false.
        QTest::newRow("QR 2 without isRCSkipped")
            << qrQualificationReportStep2().route(
                   {.qualificationID = 5, .isCompleted = true, .isSavedDraft = false, .stepNo = 2})
                   .args()
                   ->toString()
            << "QualificationReportStep2RouteArgs{key: null, qrID: 5, stepNo: 2, isQRCompleted: true, "
               "isSavedDraft: false, isRCSkipped: false}";
        // Here the step is looked up by type and number instead of by its own function: MQ with 1
        // gives MQServiceProviderStep1Route. The qualificationNo becomes mqNo, and the common
        // values print as a fixed text without their content.
        QTest::newRow("MQ 1 with common values")
            << stepRoute(QualificationType::MQ, 1,
                         {.qualificationID = 2, .stepNo = 1, .qualificationNo = QStringLiteral("MQ-2")}, CommonValues{})
                   .args()
                   ->toString()
            << "MQServiceProviderStep1RouteArgs{key: null, mqID: 2, mqNo: MQ-2, isReadOnly: false, "
               "isMQCompleted: false, isSavedDraft: false, stepNo: 1, commonValues: Instance of 'CommonValues'}";
        // An unset number prints as nothing, which leaves "mqNo: ," with a blank before the comma.
        // This step has no commonValues field, unlike MQ 1.
        QTest::newRow("MQ 3") << mqMaintenanceProtocolStep3().route({}).args()->toString()
                              << "MQMaintenanceProtocolStep3RouteArgs{key: null, mqID: 0, mqNo: , isReadOnly: false, "
                                 "isMQCompleted: false, isSavedDraft: false, stepNo: 0}";
        QTest::newRow("RQ 1 without rqNo")
            << rqProtocolsoffailuresandrepairStep1().route({.qualificationID = 9, .stepNo = 1}).args()->toString()
            << "RQProtocolsoffailuresandrepairStep1RouteArgs{key: null, rqID: 9, rqNo: , isReadOnly: false, "
               "isRQCompleted: false, isSavedDraft: false, stepNo: 1}";
    }

    void argumentRecords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // A route that arrives without its record builds its screen from defaults.
    void pageBuilderGetsDefaultsWithoutRecord()
    {
        RoutePageRegistry pages;
        // Starts with values that differ from the defaults, so the checks below fail if the
        // builder never runs or leaves the record untouched.
        StepRouteArgs received{.values = {.qualificationID = 99, .isReadOnly = true, .stepNo = 99}};
        pages.add(QStringLiteral("IQVisualCheckStep1Route"), [&](const PageRouteInfo &route) {
            received = route.argsOr<StepRouteArgs>();
            return new QWidget;
        });
        // The test owns the page that build returns, hence the unique_ptr. The route is made from
        // a bare name and so carries no record.
        std::unique_ptr<QWidget> page(pages.build(PageRouteInfo(QStringLiteral("IQVisualCheckStep1Route"))));
        QCOMPARE(received.values.qualificationID, qint64(0));
        QCOMPARE(received.values.isReadOnly, false);
        QCOMPARE(received.values.stepNo, qint64(0));
        // No builder was added for this route, so the registry falls back to the placeholder page.
        std::unique_ptr<QWidget> placeholder(pages.build(TulvoSettingsRoute()));
        QVERIFY(qobject_cast<RoutePlaceholderPage *>(placeholder.get()));
    }

    // A screen not built yet shows a plain translated message, never the
    // route's inner name or arguments.
    void placeholderSaysNotAvailableYet()
    {
        // The locale belongs to a shared instance and outlives this test, so it is set explicitly
        // here and switched to English at the end.
        QVERIFY(Localisation::instance().setLocale(QStringLiteral("de")));
        RoutePageRegistry pages;
        std::unique_ptr<QWidget> page(
            pages.build(iqVisualCheckStep1().route({.qualificationID = 2, .isReadOnly = true, .stepNo = 1})));
        QVERIFY(qobject_cast<RoutePlaceholderPage *>(page.get()));
        auto *message = page->findChild<QLabel *>(QStringLiteral("notAvailable"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("Diese Qualifizierung ist noch nicht verfügbar"));
        // Looks through every label on the page, not just the message, so that a title or hint
        // showing "Route" or "iqID" is caught as well.
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            QVERIFY2(!label->text().contains(QLatin1String("Route")), qPrintable(label->text()));
            QVERIFY2(!label->text().contains(QLatin1String("iqID")), qPrintable(label->text()));
        }
        QVERIFY(Localisation::instance().setLocale(QStringLiteral("en")));
        // Reads the same label again without rebuilding the page, so an open placeholder has to
        // retranslate itself. QTRY_COMPARE keeps processing events until the text matches or the
        // time runs out.
        QTRY_COMPARE(message->text(), QStringLiteral("This qualification is not available yet"));
    }

    // Only the exact text "true" admits: another case, a leading blank, "0" and a missing value
    // are all refused.
    void guard_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: never written
        QTest::addColumn<bool>("admitted");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << false;
        QTest::newRow("leading blank") << QStringLiteral(" true") << false;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("missing") << QString() << false;
    }

    void guard()
    {
        QFETCH(QString, stored);
        QFETCH(bool, admitted);
        // Turns the null text of the "missing" row into std::nullopt, so nothing is written. The
        // test is isNull and not isEmpty, because an empty text would still be a value to store.
        storeAuthenticated(stored.isNull() ? std::nullopt : std::optional<QString>(stored));
        AppRouter router;
        QVERIFY(QCoro::waitFor(router.start()));
        // The router starts on the login route whatever is stored, even in the row that holds
        // "true".
        QCOMPARE(router.root()->topRouteName(), QStringLiteral("AuthenticationRoute"));

        // The result tells whether the guard let the route in. A refusal returns false and leaves
        // the stack as it was, so the depth is 1 in both outcomes.
        const bool entered = QCoro::waitFor(router.root()->replace(HomeRoute({DashboardRoute()})));
        QCOMPARE(entered, admitted);
        QCOMPARE(router.root()->topRouteName(), admitted ? QStringLiteral("HomeRoute") : QStringLiteral("AuthenticationRoute"));
        QCOMPARE(router.root()->depth(), 1);
        if (admitted) {
            QVERIFY(router.nested());
            QCOMPARE(router.nested()->topRouteName(), QStringLiteral("DashboardRoute"));
        }
    }

    // The home route is refused again after the session ended.
    void guardRefusesAfterSessionEnd()
    {
        storeAuthenticated(QStringLiteral("true"));
        AppRouter router;
        QCoro::waitFor(router.start());
        QVERIFY(QCoro::waitFor(router.root()->replace(HomeRoute())));
        QCoro::waitFor(router.root()->replace(AuthenticationRoute()));
        // Only the store changes here and the auth service is not told, so the refusal below shows
        // that the guard reads the stored value anew on each attempt instead of keeping its
        // earlier answer.
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("authenticated"), QStringLiteral("false")));
        QVERIFY(!QCoro::waitFor(router.root()->replace(HomeRoute())));
        QCOMPARE(router.root()->topRouteName(), QStringLiteral("AuthenticationRoute"));
    }

    // Inside the home outlet a screen replaces only the child; a top-level
    // route is handed up to the root router.
    void nestedReplaceAndHandOver()
    {
        storeAuthenticated(QStringLiteral("true"));
        AppRouter router;
        QCoro::waitFor(router.start());
        QVERIFY(QCoro::waitFor(router.root()->replace(HomeRoute())));
        StackRouter *nested = router.nested();
        QCOMPARE(nested->topRouteName(), QStringLiteral("DashboardRoute")); // the initial child
        QWidget *dashboard = nested->topPage();
        // Looking up the router from a page finds the nested one that holds it, not the root. The
        // replace calls below rely on this.
        QCOMPARE(StackRouter::of(dashboard), nested);

        QVERIFY(QCoro::waitFor(
            StackRouter::of(dashboard)->replace(rqFinalDecommissioningStep2().route({.qualificationID = 4, .stepNo = 1}))));
        QCOMPARE(nested->depth(), 1);
        QCOMPARE(nested->topRouteName(), QStringLiteral("RQFinalDecommissioningStep2Route"));
        // The record travels with the route through the nested router: qualificationID 4 passed
        // above is read back here.
        QCOMPARE(nested->topRoute().argsOr<StepRouteArgs>().values.qualificationID, qint64(4));
        QCOMPARE(router.root()->topRouteName(), QStringLiteral("HomeRoute"));
        QCOMPARE(nested->outlet()->currentWidget(), nested->topPage());

        // clearSession's way back: replacing with the login route from a child screen.
        QVERIFY(QCoro::waitFor(StackRouter::of(nested->topPage())->replace(AuthenticationRoute())));
        // Comparing the whole stack shows that home is gone and that login was not merely laid on
        // top of it.
        QCOMPARE(router.root()->stackRouteNames(), QStringList{QStringLiteral("AuthenticationRoute")});
    }

    // Nothing is stored as authenticated, yet the push succeeds, as the login route is open to
    // everyone.
    void pushAndPop()
    {
        storeAuthenticated(std::nullopt);
        AppRouter router;
        QCoro::waitFor(router.start());
        // Kept to prove that popping brings back this same widget, not a newly built login page.
        QWidget *login = router.root()->topPage();
        QVERIFY(!router.root()->pop()); // the last route stays
        QVERIFY(QCoro::waitFor(router.root()->push(AuthenticationRoute())));
        QCOMPARE(router.root()->depth(), 2);
        QVERIFY(router.root()->pop());
        QCOMPARE(router.root()->depth(), 1);
        QCOMPARE(router.root()->topPage(), login);
        QCOMPARE(router.rootOutlet()->currentWidget(), login);
    }

    // When the guard's notifier fires it decides again on the shown home route.
    void authServiceChangeReRunsGuard()
    {
        storeAuthenticated(QStringLiteral("true"));
        AppRouter router;
        QCoro::waitFor(router.start());
        QVERIFY(QCoro::waitFor(router.root()->replace(HomeRoute())));
        // The store must say "false" before the service signals the change, since the guard
        // decides from the stored value when it runs again.
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("authenticated"), QStringLiteral("false")));
        router.authService()->setAuthenticated(false);
        // Nobody awaits the guard's second run, so the check polls until the router has moved to
        // login.
        QTRY_COMPARE(router.root()->topRouteName(), QStringLiteral("AuthenticationRoute"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
TULVO_TEST_MAIN(tst_AppRouter)
#include "tst_AppRouter.moc"
