/*
 * Drives the home frame of a logged-in user in a complete program that talks to a test server,
 * then checks what the widgets show. Before each test function and each data row, init starts and
 * logs in a new program, and cleanup deletes it again, so tests share no program state. Most tests
 * set a flag in the LayoutProvider or tap a menu entry, then read widget sizes, colours, texts or
 * route names. Results that arrive later are polled with the QTRY macros or awaited through a
 * QSignalSpy on menuTapHandled; direct comparisons expect the effect to be there as soon as the
 * call returns.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"
#include "presentation/screens/layouts/ExpandMenuIcon.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/StatusBar.h"
#include "presentation/screens/layouts/TulvoHeaderSection.h"
#include "presentation/screens/layouts/WindowControls.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/components/InternetStatus.h"

#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <QToolButton>
#include <QtTest>

// The home frame of a logged-in user: status bar, full screen, the menu's
// size, entries, tap guard and language choice.
class tst_HomeScreen : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, which Qt Test also runs when init fails.
    ProgramUnderTest *_program = nullptr;
    // Taken from _program once login has succeeded, so it is usable only between init and cleanup.
    HomeScreen *_home = nullptr;
    LayoutProvider *layout() const { return _program->root()->layoutProvider(); }

    // A left-button event on the window as the windowing system delivers it.
    void sendMouse(QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
    {
        QWidget *window = _program->root()->window();
        // A move reports no changed button, as Qt does, while buttons carries the ones still held.
        // A release passes NoButton there because the button is already up.
        QMouseEvent event(type, QPointF(position), QPointF(window->mapToGlobal(position)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        // The event goes to the QWindow, not to a widget, so it takes the same way in as real
        // pointer input. sendEvent returns after delivery, which lets the event live on the stack.
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }

    // The mean lightness of a picture's pixels (0 black, 255 white).
    static int meanLightness(const QImage &image)
    {
        qint64 sum = 0;
        qint64 count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x, ++count)
                sum += image.pixelColor(x, y).lightness();
        // An empty picture gives 0 instead of a division by zero.
        return count ? int(sum / count) : 0;
    }

    QString popupText() const
    {
        // Without a popup or its label the result is an empty string, so callers can poll this
        // until the expected message appears.
        auto *popup = _program->root()->window()->findChild<ConfirmationDialog *>();
        auto *text = popup ? popup->findChild<QLabel *>(QStringLiteral("popupText")) : nullptr;
        return text ? text->text() : QString();
    }

private slots:
    void init()
    {
        _program = new ProgramUnderTest;
        QVERIFY(_program->start());
        QVERIFY(_program->logIn());
        _home = _program->home();
        // The menu reads the user's data after the login; a test that began earlier could see a
        // half-filled menu.
        QTRY_VERIFY(_home->menuDrawer()->isUserDataRead());
    }

    void cleanup()
    {
        // The timer and the locale are reached without _program and are reset here by hand.
        // Otherwise French from the language test would carry over into the texts of the next
        // test.
        UserTokenTimer::stopCurrent();
        Localisation::instance().setLocale(QStringLiteral("en"));
        delete _program;
        _program = nullptr;
    }

    void statusBarFollowsOfflineAndInternet()
    {
        StatusBar *bar = _home->statusBar();
        // The colour in the middle of the mode's dot.
        const auto dotColor = [bar] {
            // A missing dot or pixmap gives an invalid colour, which equals none of the expected
            // ones, so the comparison fails cleanly.
            auto *dot = bar->findChild<QLabel *>(QStringLiteral("modeDot"));
            const QImage image = dot ? dot->pixmap().toImage() : QImage();
            return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
        };
        layout()->setInternetAvailability(true);
        // isVisibleTo asks whether the icon would show if the bar does, so the answer does not
        // depend on the state of the window.
        QVERIFY(bar->internetIcon()->isVisibleTo(bar));
        QVERIFY(bar->internetIcon()->isAvailable());
        QCOMPARE(bar->modeLabel()->text(), qtTrId("dashboard.LBLOnline"));
        QCOMPARE(dotColor(), QColor::fromRgb(TulvoColors::green));
        layout()->setInternetAvailability(false);
        QVERIFY(!bar->internetIcon()->isAvailable());
        // Losing the internet changes the icon only. The dot shows the chosen mode, which is still
        // online.
        QCOMPARE(dotColor(), QColor::fromRgb(TulvoColors::green));
        // True means offline mode: the icon disappears altogether, and the label and dot switch
        // with it.
        layout()->setIndicatorMode(true);
        QVERIFY(!bar->internetIcon()->isVisibleTo(bar));
        QCOMPARE(bar->modeLabel()->text(), qtTrId("dashboard.LBLOffline"));
        QCOMPARE(dotColor(), QColor::fromRgb(TulvoColors::lightRed));
        layout()->setIndicatorMode(false);
        QVERIFY(bar->internetIcon()->isVisibleTo(bar));
        QCOMPARE(dotColor(), QColor::fromRgb(TulvoColors::green));
    }

    void fullScreenHidesMenuAndHeader()
    {
        ExpandMenuIcon *icon = _home->expandMenuIcon();
        // This is where the icon is heading, not where it is now, so it can be compared without
        // waiting. The drawer's width and the header's height need polling.
        QCOMPARE(icon->targetPosition(), QPoint(60, 70));
        layout()->setLayoutDimension(true);
        // A negative x puts the icon beyond the left edge while full screen lasts.
        QCOMPARE(icon->targetPosition().x(), -50);
        QTRY_COMPARE(_home->menuDrawer()->width(), 0);
        QTRY_COMPARE(_home->headerSection()->height(), 0);
        QVERIFY(_home->statusBar()->isVisible());
        layout()->setLayoutDimension(false);
        QCOMPARE(icon->targetPosition(), QPoint(60, 70));
        QTRY_COMPARE(_home->headerSection()->height(), TulvoHeaderSection::barHeight);
        QTRY_COMPARE(_home->menuDrawer()->width(), MenuDrawer::minWidth);

        // The logbook and step screens' toggle drives the same flag.
        ExpandFullScreenIcon toggle;
        // This toggle stands outside the home frame, so agreement with the layout's flag proves
        // that both use the same state.
        QCOMPARE(toggle.toolTip(), qtTrId("LBLMaximize"));
        toggle.click();
        QVERIFY(layout()->isFullScreen());
        QCOMPARE(toggle.toolTip(), qtTrId("LBLMinimize"));
        // The flag is changed behind the toggle's back here; the toggle must follow it and not
        // just count its own clicks.
        layout()->setLayoutDimension(false);
        QVERIFY(!toggle.isFullScreen());
    }

    void menuIconExpandsAndCollapsesTheMenu()
    {
        MenuDrawer *menu = _home->menuDrawer();
        QTRY_COMPARE(menu->width(), MenuDrawer::minWidth);
        QVERIFY(!menu->nameLine()->isVisible());
        QVERIFY(!menu->tile(NavigationModel::Dashboard)->showsTitle());
        _home->expandMenuIcon()->click();
        // The flag flips within the click, while the width reaches its new value later.
        QVERIFY(!layout()->isMenuCollapsed());
        QTRY_COMPARE(menu->width(), MenuDrawer::maxWidth);
        QVERIFY(menu->nameLine()->isVisible());
        QVERIFY(menu->tile(NavigationModel::Dashboard)->showsTitle());
        // The icon travels with the menu's edge: x goes from 60 to 200 and y stays at 70.
        QCOMPARE(_home->expandMenuIcon()->targetPosition(), QPoint(200, 70));
        _home->expandMenuIcon()->click();
        QTRY_COMPARE(menu->width(), MenuDrawer::minWidth);
        QVERIFY(!menu->nameLine()->isVisible());
    }

    void progressColumnWidth()
    {
        // At 1500 the column is 19 percent of the width, 285. The same share of 1199 would be
        // about 228, so the expected 200 shows that narrow frames follow another rule. With the
        // second argument true, the column takes no width.
        QCOMPARE(HomeScreen::progressColumnWidth(1199, false), 200);
        QCOMPARE(HomeScreen::progressColumnWidth(1500, false), 285);
        QCOMPARE(HomeScreen::progressColumnWidth(1500, true), 0);
        QVERIFY(!_home->qualificationProgressColumn()->isVisible());
        layout()->setQualificationProgress(true);
        QVERIFY(_home->qualificationProgressColumn()->isVisible());
        layout()->setQualificationProgress(false);
    }

    void entriesNavigateInTheOutlet()
    {
        MenuDrawer *menu = _home->menuDrawer();
        // The spy is connected before the tap so that the signal cannot be missed.
        QSignalSpy handled(menu, &MenuDrawer::menuTapHandled);
        // Seeds an open logbook, so that the empty id checked below proves that tapping the entry
        // cleared it.
        _program->root()->progressProvider()->setLogBookDetails("logBookID", "5");
        QTest::mouseClick(menu->tile(NavigationModel::Logbook), Qt::LeftButton);
        QVERIFY(handled.wait(10000));
        QCOMPARE(_program->childRouteName(), QStringLiteral("LogbookRoute"));
        QCOMPARE(layout()->selectedMenu(), 2);
        QCOMPARE(_program->root()->progressProvider()->logBookDetails().value("logBookID"), QString());
        QVERIFY(menu->tile(NavigationModel::Logbook)->isSelected());

        QTest::mouseClick(menu->tile(NavigationModel::Dashboard), Qt::LeftButton);
        QVERIFY(handled.wait(10000));
        QCOMPARE(_program->childRouteName(), QStringLiteral("DashboardRoute"));
        QCOMPARE(layout()->selectedMenu(), 1);
        QVERIFY(menu->tile(NavigationModel::Dashboard)->isSelected());
    }

    // The status bar's icon and the menu's guard give one answer: with the
    // server gone the guard's check turns the icon red, and back it turns green.
    void internetIconFollowsTheServer()
    {
        StatusBar *bar = _home->statusBar();
        // The guard checks the server only when the stored value is "false"; the last row of
        // tapGuard_data shows that other text leaves it out.
        ProgramUnderTest::store("isOffline", "false");
        QTRY_VERIFY(bar->internetIcon()->isAvailable());
        // The port is noted before the stop, because the restarted server must listen where the
        // program already looks for it.
        const quint16 port = _program->server().port();
        _program->server().stop();
        MenuDrawer *menu = _home->menuDrawer();
        QSignalSpy handled(menu, &MenuDrawer::menuTapHandled);
        menu->_onMenuTap(NavigationModel::Settings);
        // The tap may be finished before the wait begins, and wait accepts only signals that
        // arrive after it is called. Looking at the count first covers that case.
        QVERIFY(handled.count() || handled.wait(20000));
        QTRY_COMPARE(popupText(), qtTrId("LBLNointernet"));
        QVERIFY(!bar->internetIcon()->isAvailable());
        QVERIFY(!layout()->isInternetAvailable());

        QVERIFY(_program->server().start({QStringLiteral("--port"), QString::number(port)}));
        QCOMPARE(_program->server().port(), port);
        _program->root()->window()->findChild<ConfirmationDialog *>()->close();
        // The first tap's signal would otherwise satisfy the count at once, and the checks would
        // run before the second tap was handled.
        handled.clear();
        menu->_onMenuTap(NavigationModel::Dashboard);
        QVERIFY(handled.count() || handled.wait(20000));
        QVERIFY(bar->internetIcon()->isAvailable());
        // findChild also returns hidden dialogs, so this passes only when the popup object itself
        // is gone, which can happen after close returns.
        QTRY_VERIFY(!_program->root()->window()->findChild<ConfirmationDialog *>());
    }

    // While a request runs, the loader covers the frame but not the header's
    // window buttons and move area.
    void loaderLeavesTheWindowControlsFree()
    {
        DalmiTulvo *root = _program->root();
        // The dashboard's first load has ended: no loader yet.
        QTRY_VERIFY_WITH_TIMEOUT(!layout()->showLoader() && !(root->loader() && root->loader()->isVisible()), 20000);
        // The header's strip, as bright as it is without the loader.
        auto *strip = _home->headerSection()->findChild<WindowMoveArea *>();
        QVERIFY(strip);
        // The areas are mapped to the root and cut out of a grab of the root, because a grab of
        // the strip alone would leave out a loader lying over it.
        const QRect stripArea(strip->mapTo(root, QPoint(0, 0)), strip->size());
        const int undimmed = meanLightness(root->grab(stripArea).toImage());
        WindowButtons *windowButtons = _home->headerSection()->windowButtons();
        const QRect buttonsArea(windowButtons->mapTo(root, QPoint(0, 0)), windowButtons->size());
        const int buttonsUndimmed = meanLightness(root->grab(buttonsArea).toImage());
        layout()->setShowLoader(true);
        QTRY_VERIFY(root->loader() && root->loader()->isVisible());
        WindowButtons *buttons = _home->headerSection()->windowButtons();
        for (auto kind : {WindowButtons::Kind::Minimise, WindowButtons::Kind::Maximise, WindowButtons::Kind::Close}) {
            QAbstractButton *button = buttons->button(kind);
            // childAt returns the topmost widget at a point, the one a press would reach. Getting
            // the button itself shows that the loader does not cover it.
            QCOMPARE(root->childAt(button->mapTo(root, button->rect().center())), button);
        }
        auto *moveArea = _home->headerSection()->findChild<WindowMoveArea *>();
        QCOMPARE(root->childAt(moveArea->mapTo(root, moveArea->rect().center())), moveArea);
        QWidget *menuTile = _home->menuDrawer()->tile(NavigationModel::Settings);
        QWidget *atTile = root->childAt(menuTile->mapTo(root, menuTile->rect().center()));
        // Over a menu tile the topmost widget must be the loader or something inside it, so the
        // menu cannot be tapped during a request.
        QVERIFY(atTile == root->loader() || root->loader()->isAncestorOf(atTile));
        // Free to take the pointer, the strip is still dimmed with the rest:
        // no bright band along the top of the window.
        QTRY_VERIFY2(meanLightness(root->grab(stripArea).toImage()) < undimmed - 40,
                     qPrintable(QStringLiteral("%1 -> %2").arg(undimmed).arg(meanLightness(root->grab(stripArea).toImage()))));
        QVERIFY(meanLightness(root->grab(buttonsArea).toImage()) < buttonsUndimmed - 30);
        layout()->setShowLoader(false);
        QTRY_VERIFY(meanLightness(root->grab(stripArea).toImage()) >= undimmed - 5);
    }

    // A dialog open over the window stays over its middle when the window
    // is narrowed or moved: it never hangs over the window's edge.
    void dialogsStayCentredOverTheWindow()
    {
        QWidget *window = _program->root()->window();
        const QSize before = window->size();
        auto *dialog = new QDialog(_program->root());
        dialog->setFixedSize(400, 240);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const auto centred = [&] {
            const QPoint middle = window->mapToGlobal(window->rect().center());
            const QPoint own = dialog->mapToGlobal(dialog->rect().center());
            // Allows for rounding and small placement differences: 2 pixels off in both directions
            // passes, 3 and 2 does not.
            return (middle - own).manhattanLength() <= 4;
        };
        window->resize(1600, 900);
        QTRY_VERIFY(centred());
        window->resize(1000, 700);
        QTRY_VERIFY(centred());
        window->move(window->pos() + QPoint(60, 30));
        QTRY_VERIFY(centred());
        delete dialog;
        window->resize(before);
    }

    // Where a press on the frameless window resizes it.
    void edgesOfTheWindow_data()
    {
        QTest::addColumn<QPoint>("position");
        // Edges are kept as an int so that combined flags compare as one number: top is 1 and left
        // is 2, so the top left corner is 3.
        QTest::addColumn<int>("edges");
        QTest::newRow("left") << QPoint(0, 350) << int(Qt::LeftEdge);
        // The rows assume a window of 1000 by 700, so 999 and 699 are the last coordinates inside
        // it.
        QTest::newRow("right") << QPoint(999, 350) << int(Qt::RightEdge);
        QTest::newRow("top") << QPoint(500, 2) << int(Qt::TopEdge);
        QTest::newRow("bottom") << QPoint(500, 699) << int(Qt::BottomEdge);
        QTest::newRow("top left") << QPoint(3, 1) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("top right") << QPoint(995, 0) << int(Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("bottom left") << QPoint(5, 695) << int(Qt::BottomEdge | Qt::LeftEdge);
        QTest::newRow("bottom right") << QPoint(999, 699) << int(Qt::BottomEdge | Qt::RightEdge);
        // One pixel further in than the x of 5 in the bottom left row, and no longer an edge.
        QTest::newRow("inside the band") << QPoint(6, 350) << 0;
        QTest::newRow("middle") << QPoint(500, 350) << 0;
        QTest::newRow("outside") << QPoint(-1, 350) << 0;
    }

    void edgesOfTheWindow()
    {
        QFETCH(QPoint, position);
        QFETCH(int, edges);
        QCOMPARE(int(WindowResizeFrame::edgesAt(QSize(1000, 700), position)), edges);
    }

    // Dragging an edge or a corner resizes the frameless window, never below
    // 800 by 550; a maximised window is not resized.
    void draggingEdgesResizesTheWindow()
    {
        DalmiTulvo *root = _program->root();
        QWidget *window = root->window();
        QCOMPARE(window->minimumSize(), QSize(800, 550));
        // Changing a window flag hides the window, so it has to be shown again before its geometry
        // is set.
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(100, 100, 1000, 700);
        QTRY_COMPARE(window->geometry(), QRect(100, 100, 1000, 700));
        QVERIFY(root->resizeFrame()->isActive());

        // The right edge, 120 to the right.
        sendMouse(QEvent::MouseButtonPress, QPoint(998, 350), Qt::LeftButton);
        sendMouse(QEvent::MouseMove, QPoint(1118, 350), Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, QPoint(1118, 350), Qt::NoButton);
        // The pointer moved from 998 to 1118, so the width grows from 1000 to 1120 and the left
        // edge stays at 100.
        QTRY_COMPARE(window->geometry(), QRect(100, 100, 1120, 700));

        // The bottom-left corner, far up and to the right: the minimum holds and
        // the top and right edges stay where they were.
        sendMouse(QEvent::MouseButtonPress, QPoint(1, 698), Qt::LeftButton);
        sendMouse(QEvent::MouseMove, QPoint(601, 98), Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, QPoint(601, 98), Qt::NoButton);
        // The drag of 600 right and 600 up asks for 520 by 100, and the minimum makes it 800 by
        // 550. The right edge was at 100 + 1120 = 1220 and stays there, so x becomes 1220 - 800 =
        // 420; the top remains 100.
        QTRY_COMPARE(window->geometry(), QRect(420, 100, 800, 550));

        // Maximised, the window is not resized by its edges.
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(!root->resizeFrame()->isActive());
    }

    void tapGuard_data()
    {
        QTest::addColumn<QString>("isOffline");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<int>("entry");
        // An empty key means that the tap must go through without a popup.
        QTest::addColumn<QString>("messageKey");
        // The server is up in this row, so it is the offline mode alone that blocks the entry.
        QTest::newRow("offline: settings") << "true" << true << int(NavigationModel::Settings) << "LBLSwitchToOnlineMode";
        QTest::newRow("offline without internet: logout")
            << "true" << false << int(NavigationModel::Logout) << "LBLSwitchToOnlineMode";
        // The dashboard stays reachable in offline mode, even with no server.
        QTest::newRow("offline: dashboard") << "true" << false << int(NavigationModel::Dashboard) << "";
        QTest::newRow("online without internet: dashboard")
            << "false" << false << int(NavigationModel::Dashboard) << "LBLNointernet";
        // "0" is neither "true" nor "false", and the guard then lets the tap pass although the
        // server is down.
        QTest::newRow("never written: no guard") << "0" << false << int(NavigationModel::Settings) << "";
    }

    void tapGuard()
    {
        QFETCH(QString, isOffline);
        QFETCH(bool, serverUp);
        QFETCH(int, entry);
        QFETCH(QString, messageKey);
        // Written after init has logged in, so each row starts from the same dashboard and differs
        // only in what the guard finds.
        ProgramUnderTest::store("isOffline", isOffline);
        if (!serverUp)
            _program->server().stop();
        MenuDrawer *menu = _home->menuDrawer();
        QSignalSpy handled(menu, &MenuDrawer::menuTapHandled);
        menu->_onMenuTap(entry);
        QVERIFY(handled.count() || handled.wait(20000));
        if (messageKey.isEmpty()) {
            // The tap went through, which a guard's popup never lets happen.
            QCOMPARE(menu->selectedMenu(), entry);
            QVERIFY(!_program->root()->window()->findChild<ConfirmationDialog *>());
            // Only Settings has a route worth checking: the dashboard is already open, so its
            // route would look the same without a tap.
            if (entry == NavigationModel::Settings)
                QCOMPARE(_program->childRouteName(), QStringLiteral("TulvoSettingsRoute"));
        } else {
            QTRY_COMPARE(popupText(), qtTrId(messageKey.toUtf8().constData()));
            // A blocked tap leaves the user where they were, on the dashboard within the home
            // route.
            QCOMPARE(_program->childRouteName(), QStringLiteral("DashboardRoute"));
            QCOMPARE(_program->topRouteName(), QStringLiteral("HomeRoute"));
        }
    }

    void choosingALanguageSwitchesAndStoresIt()
    {
        MenuDrawer *menu = _home->menuDrawer();
        QCOMPARE(menu->languageName(), QStringLiteral("English"));
        QCOMPARE(menu->languageButton()->menu()->actions().size(), 5);
        menu->chooseLanguage(QStringLiteral("Francais"));
        // The stored value may be written after chooseLanguage returns, hence the polling.
        QTRY_COMPARE(ProgramUnderTest::stored("language"), QStringLiteral("fr"));
        QCOMPARE(Localisation::instance().currentLocale(), QStringLiteral("fr"));
        QCOMPARE(menu->flagPicture(), QStringLiteral(":/assets/images/factory/frlogo.svg"));
        // The expected text is looked up after the switch, so it is the French one, and a tile
        // that kept its English tooltip would fail if the two differ.
        QTRY_COMPARE(menu->tile(NavigationModel::Dashboard)->toolTip(), qtTrId("LBLDashboard"));
        // An unknown code gives an empty name, not a default language.
        QCOMPARE(MenuDrawer::languageNameOf(QStringLiteral("xx")), QString());
        QCOMPARE(MenuDrawer::languageCodeOf(QStringLiteral("Espanol")), QStringLiteral("es"));
    }
};

TULVO_TEST_MAIN(tst_HomeScreen)
#include "tst_HomeScreen.moc"
