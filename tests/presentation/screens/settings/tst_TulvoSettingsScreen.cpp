/*
 * Runs the settings page in a fully started, logged-in program and checks what it makes of the
 * server's answer about a sample logbook. Each test gets a new program from init and scripts the
 * server's reply before tapping the settings entry, because opening the page sends the request.
 * The tests then follow the answer into the tile's ID, the snack bar, the progress column or the
 * error box. Signal spies and retrying checks cover the steps that finish in a later event-loop
 * turn.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/settings/TulvoSettingsScreen.h"
#include "presentation/session/UserTokenTimer.h"

#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QEnterEvent>
#include <QtTest>

// The settings page: the sample-logbook tile with the server's answer.
class tst_TulvoSettingsScreen : public QObject {
    Q_OBJECT

private:
    ProgramUnderTest *_program = nullptr;

    // Scripts the server's sample answer and opens the settings page.
    TulvoSettingsScreen *openSettings(const Json &data)
    {
        // The answer is a success envelope around the given data: null leaves the screen with
        // sample ID 0, while 17 gives it ID 17.
        const Json body{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        if (!_program->server().control(
                {{"fault", {{"path", "api/v1/LogBook/Sample"}, {"status", 200}, {"body", body.dump()}}}}))
            return nullptr;
        MenuDrawer *menu = _program->home()->menuDrawer();
        // The spy is made before the tap, and its count is read before waiting: wait() sees only
        // later emissions, so a signal sent during the tap would otherwise cost the full 10
        // seconds and fail.
        QSignalSpy handled(menu, &MenuDrawer::menuTapHandled);
        menu->_onMenuTap(NavigationModel::Settings);
        if (!handled.count() && !handled.wait(10000))
            return nullptr;
        // The cast gives null when another page is on top, so callers have to check the result.
        auto *screen = qobject_cast<TulvoSettingsScreen *>(_program->root()->router()->nested()->topPage());
        if (screen && !screen->isRequestFinished()) {
            // An answer that already arrived is not waited for, as its signal will not come again.
            // The result of the wait is ignored, so after 10 seconds the screen is returned even
            // if its request is unfinished.
            QSignalSpy finished(screen, &TulvoSettingsScreen::sampleLogbookRequestFinished);
            finished.wait(10000);
        }
        return screen;
    }

private slots:
    void init()
    {
        _program = new ProgramUnderTest;
        QVERIFY(_program->start());
        QVERIFY(_program->logIn());
    }

    void cleanup()
    {
        // Stopped while the program still exists, so no refresh tick comes during its deletion.
        UserTokenTimer::stopCurrent();
        delete _program;
        _program = nullptr;
    }

    void noSampleOnTheServer()
    {
        TulvoSettingsScreen *screen = openSettings(nullptr);
        QVERIFY(screen);
        QCOMPARE(_program->root()->layoutProvider()->selectedMenu(), 3);
        // Widgets added to a shown page become visible on the next event-loop turn.
        QTRY_VERIFY(screen->sampleTile() && screen->sampleTile()->isVisible());
        QCOMPARE(screen->sampleLogbookID(), 0);
        QTest::mouseClick(screen->sampleTile(), Qt::LeftButton);
        // Read without a retry: the click has to show the message before it returns.
        SnackBar *snack = SnackBar::current(screen);
        QVERIFY(snack);
        QCOMPARE(snack->text(), qtTrId("LBLNosamplelogbookavailable"));
        QVERIFY(screen->page()->isVisible());
        QVERIFY(!screen->isSampleOpened());
    }

    void sampleOpensInTheProgressColumn()
    {
        TulvoSettingsScreen *screen = openSettings(17);
        QVERIFY(screen);
        QCOMPARE(screen->sampleLogbookID(), 17);
        QTest::mouseClick(screen->sampleTile(), Qt::LeftButton);
        QTRY_VERIFY(screen->isSampleOpened());
        QVERIFY(!screen->page()->isVisible());
        // The numeric ID is kept as text in the progress details, so 17 is compared as "17".
        QCOMPARE(_program->root()->progressProvider()->logBookDetails().value("logBookID"), QStringLiteral("17"));
        QVERIFY(LayoutProvider::showQualificationProgress);
        QVERIFY(_program->home()->qualificationProgressColumn()->isVisible());
        // Opening the sample moves the menu selection from 3, the settings entry, to 2.
        QCOMPARE(_program->root()->layoutProvider()->selectedMenu(), 2);
        QVERIFY(_program->root()->layoutProvider()->isSampleLogbook());
    }

    void failedRequestShowsTheErrorBox()
    {
        // openSettings() always scripts status 200, so the failing answer and the tap are set up
        // here by hand.
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/LogBook/Sample"}, {"status", 500}}}}));
        MenuDrawer *menu = _program->home()->menuDrawer();
        QSignalSpy handled(menu, &MenuDrawer::menuTapHandled);
        menu->_onMenuTap(NavigationModel::Settings);
        QVERIFY(handled.count() || handled.wait(10000));
        auto *screen = qobject_cast<TulvoSettingsScreen *>(_program->root()->router()->nested()->topPage());
        QVERIFY(screen);
        QTRY_VERIFY(screen->isRequestFinished());
        // A failed request also counts as finished, but no page is built for it.
        QVERIFY(!screen->page());
        auto *box = screen->findChild<TulvoErrorContainer *>();
        QVERIFY(box);
        // Shown on the screen, not merely made.
        QTRY_VERIFY(box->isVisible());
        QVERIFY(screen->isVisible());
        // isVisible() also holds for a widget that is clipped away or has no size, so the region
        // and the size are checked too.
        QVERIFY(!box->visibleRegion().isEmpty());
        QVERIFY(box->width() > 0 && box->height() > 0);
        QTRY_VERIFY(SnackBar::current(screen));
    }

    void hoverHighlightsTheTile()
    {
        TulvoSettingsScreen *screen = openSettings(nullptr);
        SettingsMenuTile *tile = screen->sampleTile();
        QVERIFY(!tile->isHighlighted());
        // The events are sent straight to the tile, which makes the test independent of where the
        // real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(tile, &enter);
        QVERIFY(tile->isHighlighted());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tile, &leave);
        QVERIFY(!tile->isHighlighted());
    }
};

TULVO_TEST_MAIN(tst_TulvoSettingsScreen)
#include "tst_TulvoSettingsScreen.moc"
