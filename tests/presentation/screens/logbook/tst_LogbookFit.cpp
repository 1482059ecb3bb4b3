// The logbook screens inside the home frame, as a user sees them: beside the
// side menu and the progress column, narrow and wide, every button and row
// action in sight; the progress titles in German break only between words.

#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/logbook/LogBookViewWidget.h"
#include "presentation/screens/logbook/LogbookWidget.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/logbook/LogbookLookups.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include "support/AwaitTask.h"
#include "support/LogbookSamples.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"
#include "support/UserInput.h"
#include "support/WordBreaks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The widget scrolled into view lies inside the visible body and the window.
bool inSight(QScrollArea *body, QWidget *widget, const QRect &part, QString *why)
{
    // Scrolling comes first because it moves the widget inside the viewport, and a position mapped
    // before it would be stale. This also means that every poll of a check built on this function
    // may scroll the body. The rectangle must fit whole: in a viewport 640 wide the last column is
    // 639, so a part at x 600 passes with a width of 40 (right edge 639) and fails with 41 (right
    // edge 640).
    body->ensureWidgetVisible(widget, 0, 0);
    QWidget *area = body->viewport();
    const QRect shown(widget->mapTo(area, part.topLeft()), part.size());
    // The viewport may itself reach past the window's edge when the frame is laid out too wide, so
    // the part is also mapped to window coordinates. Being inside the body alone would not prove
    // that the user sees it.
    const QRect inWindow(area->mapTo(area->window(), shown.topLeft()), shown.size());
    *why = QStringLiteral("%1 at x %2..%3 of a visible body 0..%4 (window %5)")
               .arg(widget->objectName())
               .arg(shown.left())
               .arg(shown.right())
               .arg(area->width() - 1)
               .arg(area->window()->width());
    return area->rect().contains(shown) && area->window()->rect().contains(inWindow);
}

// Polls until the inner push button lies in sight, since a resize or a locale change settles over
// several events. Each poll refills the text, so a time-out reports the last measured position. A
// failed check here returns from this helper and marks the test as failed, but the calling test
// function runs on.
void verifyButtonInSight(QScrollArea *body, TulvoButton *button)
{
    QVERIFY(button);
    QString why;
    QPushButton *text = button->textButton();
    QTRY_VERIFY2_WITH_TIMEOUT(inSight(body, text, text->rect(), &why), qPrintable(why), 5000);
}

void verifyActionsInSight(QScrollArea *body, QWidget *gridWidget, const QList<GridAction> &actions)
{
    auto *grid = qobject_cast<DalmiDataGrid *>(gridWidget);
    QVERIFY(grid);
    // The actions are looked up in row 0 below, so an empty grid has to fail here instead of
    // timing out later with a misleading position.
    QVERIFY(grid->model()->rowCount() > 0);
    for (GridAction action : actions) {
        QString why;
        // The rectangle is asked for again at each poll because the columns can still move while
        // the layout settles. An empty one counts as not in sight yet. It is read in the
        // coordinates of the grid view's viewport, which is why that widget is the one handed to
        // inSight.
        const auto icon = [&] { return grid->actionRect(0, action); };
        QTRY_VERIFY2_WITH_TIMEOUT(!icon().isEmpty() && inSight(body, grid->view()->viewport(), icon(), &why),
                                  qPrintable(QStringLiteral("action %1: %2").arg(int(action)).arg(why)), 5000);
    }
    // The grid itself ends inside the body, once the layout has settled.
    QString why;
    QTRY_VERIFY2_WITH_TIMEOUT(inSight(body, grid, QRect(QPoint(), grid->size()), &why), qPrintable(why), 5000);
}

} // namespace

// One running program and one login serve all tests. Each test sets its own window size and
// reaches the form through the dashboard, so none depends on the screen the previous one left
// open. The rows with two different widths open the screen at the first and resize to the second,
// which catches layouts that are right only when first built.
class tst_LogbookFit : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> _program;
    // Set once in initTestCase from the server's answer and read by openView, so the view tests
    // need that creation to have succeeded.
    QString _logbookID;

    QWidget *window() const { return _program->root()->window(); }
    HomeScreen *home() const { return _program->home(); }

    template <class Screen>
    Screen *shownScreen() const
    {
        // Gives null while there is no home frame, and also while another type of screen is
        // current. Callers can therefore poll it during a route change without checking what is
        // shown at the moment.
        return home() ? qobject_cast<Screen *>(home()->outlet()->currentWidget()) : nullptr;
    }

    // The creation form as the dashboard's button opens it, with a looked-up
    // equipment type and its ranges in the grid.
    LogbookWidget *openForm()
    {
        home()->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        // The lambda assigns the pointer as it polls, so after a successful wait it holds the
        // screen that met the condition. The list body and its button are asked for too, because
        // the click below goes through both.
        if (!TestWait::waitFor([&] { return (dashboard = shownScreen<DashboardScreen>()) && dashboard->isLoaded()
                                          && dashboard->listBody() && dashboard->listBody()->createButton(); },
                             waitMs))
            return nullptr;
        QTest::mouseClick(dashboard->listBody()->createButton()->textButton(), Qt::LeftButton);
        LogbookScreen *screen = nullptr;
        if (!TestWait::waitFor([&] { return (screen = shownScreen<LogbookScreen>()) && screen->form(); }, waitMs))
            return nullptr;
        LogbookWidget *form = screen->form();
        pick(form->manufacturerBox(), QStringLiteral("Demo Scales Ltd"));
        // The type list is filled after the manufacturer is picked, so a list with one entry or
        // none does not count as loaded. Picking a type earlier would find nothing to pick.
        if (!TestWait::waitFor([&] { return form->equipmentTypeBox()->allItems().size() > 1; }, waitMs))
            return nullptr;
        pick(form->equipmentTypeBox(), QStringLiteral("Analytical balance"));
        // The grid pointer stays null until there are ranges to show, which makes it the sign that
        // the lookup for the type has finished. A null result from this method stands for a
        // time-out at any of its steps.
        if (!TestWait::waitFor([&] { return form->rangesGrid() != nullptr; }, waitMs))
            return nullptr;
        return form;
    }

    LogBookViewWidget *openView()
    {
        home()->replaceChild(LogBookViewRoute({.logId = _logbookID}));
        LogBookViewScreen *screen = nullptr;
        if (!TestWait::waitFor([&] { return (screen = shownScreen<LogBookViewScreen>()) && screen->view(); }, waitMs))
            return nullptr;
        return screen->view();
    }

private slots:
    void initTestCase()
    {
        _program = std::make_unique<ProgramUnderTest>();
        QVERIFY(_program->start());
        // The reset comes after the start, which brings up the server, and before the login, so
        // that the session and the logbook made below belong to freshly filled data.
        QVERIFY(_program->server().control({{"reset", true}, {"demo", true}}));
        QVERIFY(_program->logIn());

        // A logbook with a range and two accessories to view.
        LogbookFormValues values = sampleLogbookValues(QStringLiteral("en"));
        const Json request = LogbookRequest::createRequest(values);
        const std::optional<NewLogbook> created = LogbookRequest::createdLogbook(
            awaitTask(LogBookRepo().createLogBook(request, RequestKey::generate())), request, 0, QString(), QStringLiteral("Dana Demo"));
        // An empty result means that the answer did not yield a logbook. A failure in initTestCase
        // makes Qt Test skip the test functions, so openView does not run with an empty id.
        QVERIFY(created);
        _logbookID = created->id;
    }

    void cleanupTestCase()
    {
        Localisation::instance().setLocale(QStringLiteral("en"));
        UserTokenTimer::stopCurrent();
        _program.reset();
    }

    // Qt Test calls this after each data row, also after a failed one, so a German row cannot leak
    // its language into the next.
    void cleanup() { Localisation::instance().setLocale(QStringLiteral("en")); }

    // Exit, "Create new logbook" and the grids' row actions lie inside the
    // body beside the menu and the progress column, also after a resize.
    void theCreationFormStaysInTheWorkArea_data()
    {
        QTest::addColumn<int>("openedAt");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("locale");
        QTest::newRow("narrow") << 1000 << 1000 << QStringLiteral("en");
        QTest::newRow("narrow, German") << 1000 << 1000 << QStringLiteral("de");
        QTest::newRow("wide") << 1600 << 1600 << QStringLiteral("en");
        QTest::newRow("narrowed") << 1600 << 1000 << QStringLiteral("en");
    }
    void theCreationFormStaysInTheWorkArea()
    {
        QFETCH(int, openedAt);
        QFETCH(int, width);
        QFETCH(QString, locale);
        // The language is set before the form is built, so the longer German texts take part in
        // the first layout. The progress title test does the opposite and switches with the form
        // already open.
        Localisation::instance().setLocale(locale);
        window()->resize(openedAt, 800);
        LogbookWidget *form = openForm();
        QVERIFY(form);
        window()->resize(width, 800);
        QTRY_COMPARE(window()->width(), width);
        QVERIFY(home()->qualificationProgressColumn()->isVisible());
        QScrollArea *body = form->scrollArea();
        // At 1000 the body must be narrower than 700, at 1600 narrower than 1300. Without this the
        // checks below could pass with the side columns missing and the whole width free.
        QTRY_VERIFY(body->viewport()->width() < width - 300); // menu and progress column take their share
        verifyButtonInSight(body, form->exitButton());
        verifyButtonInSight(body, form->createButton());
        // Looked-up ranges are viewed, ranges typed in are edited.
        verifyActionsInSight(body, form->rangesGrid(),
                             {form->lookups()->isRangeView() ? GridAction::view : GridAction::edit});
        // The fields of both columns too.
        for (QWidget *field : {static_cast<QWidget *>(form->manufacturerBox()), static_cast<QWidget *>(form->modelField())}) {
            // No polling is needed here, as the checks above have already waited for the layout to
            // settle and the scrolling takes effect at once.
            QString why;
            QVERIFY2(inSight(body, field, field->rect(), &why), qPrintable(why));
        }
    }

    void theViewStaysInTheWorkArea_data()
    {
        QTest::addColumn<int>("openedAt");
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000 << 1000;
        QTest::newRow("wide") << 1600 << 1600;
        QTest::newRow("narrowed") << 1600 << 1000;
        QTest::newRow("widened") << 1000 << 1600;
    }
    void theViewStaysInTheWorkArea()
    {
        QFETCH(int, openedAt);
        QFETCH(int, width);
        window()->resize(openedAt, 800);
        QVERIFY(openForm()); // the progress column shows, as when a logbook is open
        LogBookViewWidget *view = openView();
        QVERIFY(view);
        window()->resize(width, 800);
        QTRY_COMPARE(window()->width(), width);
        auto *body = view->findChild<QScrollArea *>();
        QVERIFY(body);
        QTRY_VERIFY(body->viewport()->width() < width - 300);
        verifyButtonInSight(body, view->exitButton());
        verifyActionsInSight(body, view->rangesGrid(), {GridAction::view});
        verifyActionsInSight(body, view->accessoriesGrid(), {GridAction::view});
        // Wide windows keep the grids at their usual share of the body.
        auto *ranges = qobject_cast<DalmiDataGrid *>(view->rangesGrid());
        // The smaller bound counts, with 2 pixels of tolerance. At width 1600 a body of 1200 gives
        // min(1280, 1180) - 2 = 1178. Because the body was found narrower than the window by more
        // than 300, the body term is the smaller one at both widths.
        QTRY_VERIFY2_WITH_TIMEOUT(ranges->width() >= std::min(0.8 * width, body->viewport()->width() - 20.0) - 2,
                                  qPrintable(QStringLiteral("grid %1, body %2").arg(ranges->width()).arg(body->viewport()->width())),
                                  5000);
    }

    // The progress column in German: "Installationsqualifizierung" and its
    // sisters break at their parts, never inside one, narrow and wide.
    void progressTitlesBreakOnlyBetweenWords_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000;
        QTest::newRow("wide") << 1600;
    }
    void progressTitlesBreakOnlyBetweenWords()
    {
        QFETCH(int, width);
        window()->resize(width, 800);
        QVERIFY(openForm());
        Localisation::instance().setLocale(QStringLiteral("de"));
        QualificationProgress *progress = nullptr;
        // The column is fetched after the language switch and polled, so the test does not hold on
        // to a widget from before the switch.
        QTRY_VERIFY_WITH_TIMEOUT((progress = home()->qualificationProgress()) && progress->stepper(), waitMs);
        QTRY_COMPARE(home()->qualificationProgressColumn()->width(), HomeScreen::progressColumnWidth(width, false));
        TulvoStepper *stepper = progress->stepper();
        QCOMPARE(stepper->steps().size(), 9);
        for (int i = 0; i < stepper->steps().size(); ++i) {
            const TulvoStepper::TitleLines shown = stepper->shownTitle(i);
            // Without lines the word-break check would have nothing to examine, and a shortened
            // title could hide a bad break, so both are ruled out before the lines are compared
            // with the full text.
            QVERIFY(!shown.lines.isEmpty());
            QVERIFY2(!shown.cut, qPrintable(stepper->titleText(i)));
            verifyBrokenOnlyBetweenWords(stepper->titleText(i), shown.lines);
        }
    }
};

TULVO_TEST_MAIN(tst_LogbookFit)
#include "tst_LogbookFit.moc"
