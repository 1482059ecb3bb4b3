// Every screen whole in one interface language, at the window sizes users
// have (1000, 1280 and 1600 px wide, and a maximised window on a 1366x768
// laptop; in German and French also at a scale factor of 1.5, on a screen of
// 1280x720 of the program's pixels): every registered step page, new and as a
// completed qualification with edit mode on (all qualifications of a finished
// demo logbook, a maintenance and a repair qualification), the row dialogs of
// their lists, the signature dialogs, the dashboard, the logbook's creation
// form and view, and the maintenance and repair lists. A page is opened once
// and checked at each width by resizing the window; the faults it may not
// show are those of support/LayoutFaults.h. Each language runs in two
// processes of their own (the test's variants below: tst_ScreenFit_de.new
// holds the new step pages, the dialogs and the other screens,
// tst_ScreenFit_de.completed the completed step pages; tst_ScreenFit_de.new.scaled
// and de.completed.scaled the same at 1.5), so that CTest runs them side by
// side. The program's window itself is checked against the screen: the
// login window as the program places it, and the window after login, both
// inside the screen's free area.
//
// With TULVO_SHOT_DIR set, every page and dialog is also saved there as a
// picture (<language>-<page>-<size>.png, the size 1000 for 1000x860,
// 1366x768, 1000x720@1.5) for a look by eye.

#include "../dq/DQScreenTestSupport.h"

#include "domain/model/mq/MaintenanceLog.h"
#include "domain/model/rq/FaultDetection.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/routes/StepRegistry.h"
#include "presentation/screens/common/QualificationListScreen.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/WindowPlacement.h"
#include "repository/MQRepo.h"
#include "repository/RQRepo.h"

#include "support/DialogShot.h"
#include "support/LayoutFaults.h"
#include "support/OffscreenScreen.h"
#include "support/TestMain.h"
#include "support/TestVariant.h"
#include "support/UserInput.h"

#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QStackedWidget>
#include <QTextDocument>

TULVO_TEST_VARIANTS(en.new en.completed de.new de.completed es.new es.completed fr.new fr.completed it.new it.completed de.new.scaled de.completed.scaled fr.new.scaled fr.completed.scaled)

// The dialogs and the other screens go with the new pages.
#define SKIP_UNLESS_NEW_PART() \
    if (!runsNewPages())        \
        QSKIP("in the variant with the new pages")

class tst_ScreenFit : public QObject {
    Q_OBJECT

    // "de.new": the language and the part of the pages; "de.new.scaled" at a
    // scale factor of 1.5; run by hand without a variant, every page in English.
    const QString _variant = TestMain::variant(QString());
    const QString _language = _variant.isEmpty() ? QStringLiteral("en") : _variant.section(QLatin1Char('.'), 0, 0);
    const QString _part = _variant.section(QLatin1Char('.'), 1, 1);
    const bool _scaled = isScaled(_variant);

    static bool isScaled(const QString &variant) { return variant.section(QLatin1Char('.'), 2) == QLatin1String("scaled"); }

    // The window sizes of this run: the narrow, the usual, a 1366x768
    // laptop's and the wide; at 1.5 the narrow and the whole screen.
    QList<QSize> _sizes = _scaled ? QList<QSize>{{1000, 720}, {1280, 720}}
                                  : QList<QSize>{{1000, 860}, {1280, 860}, {1366, 768}, {1600, 860}};
    // The size at which the row dialogs are not opened again (their sizes
    // change at the narrow and the wide end only).
    QSize usualSize() const { return _sizes.value(1); }
    QString sizeName(QSize size) const
    {
        QString name = size.height() == 860 ? QString::number(size.width())
                                             : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        return _scaled ? name + QStringLiteral("@1.5") : name;
    }
    // What the login and the window after it showed (windowOnTheScreen reports it).
    QStringList _windowFaults;

    bool runsNewPages() const { return _part != QLatin1String("completed"); }
    bool runsCompletedPages() const { return _part != QLatin1String("new"); }
    qualtest::QualificationProgram _program;
    qint64 _logBook = 0;
    QString _logBookText;
    LogBookStatusDetails _status;
    qint64 _mq = 0;
    qint64 _rq = 0;

    QWidget *window() const { return _program.root()->window(); }
    HomeScreen *home() { return _program.program().home(); }

    // Lets resizes and the layouts they start settle, and the progress
    // column's slide (200 ms when it opens) end: a picture taken meanwhile
    // shows the column on its way.
    void settle()
    {
        if (HomeScreen *frame = _program.root() ? home() : nullptr) {
            const auto slides = frame->findChildren<QVariantAnimation *>(QString(), Qt::FindDirectChildrenOnly);
            (void)TestWait::waitFor([&] {
                return std::none_of(slides.begin(), slides.end(), [](const QVariantAnimation *slide) {
                    return slide->state() == QAbstractAnimation::Running;
                });
            }, 2000);
        }
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // The faults once the layout has settled: a wrapped label's height
    // follows its width a pass of posted events later, more so on a busy
    // machine. A fault that stays for two seconds is a fault.
    static QStringList settledFaults(QWidget *widget)
    {
        QStringList found;
        (void)TestWait::waitFor([&] {
            found = layoutfaults::find(widget);
            return found.isEmpty();
        }, 2000);
        return found;
    }

    bool resizeTo(QSize size)
    {
        if (window()->isMaximized())
            window()->showNormal();
        window()->resize(size);
        if (!TestWait::waitFor([&] { return window()->size() == size; }, 5000))
            return false;
        settle();
        return true;
    }

    void shoot(QWidget *widget, const QString &name, QSize size) const
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            return;
        QDir().mkpath(dialogShotFolder());
        widget->grab().save(dialogShotFolder() + QStringLiteral("/%1-%2-%3.png").arg(_language, name, sizeName(size)));
    }

    // The faults of the whole window at one size, each marked with it.
    QStringList windowFaults(QSize size, const QString &name)
    {
        QStringList faults;
        for (const QString &fault : settledFaults(window()))
            faults << QStringLiteral("%1: %2").arg(sizeName(size), fault);
        shoot(window(), name, size);
        return faults;
    }

    // A dialog as it opens at one size: whole inside itself, its buttons in
    // sight, and inside the window.
    QStringList dialogFaults(QDialog *dialog, QSize size, const QString &name)
    {
        QStringList faults;
        settle();
        QStringList found;
        (void)TestWait::waitFor([&] {
            found = layoutfaults::findInDialog(dialog);
            return found.isEmpty();
        }, 2000);
        for (const QString &fault : found)
            faults << QStringLiteral("%1, %2: %3").arg(sizeName(size), name, fault);
        const QRect inWindow(window()->mapFromGlobal(dialog->mapToGlobal(QPoint())), dialog->size());
        if (!window()->rect().contains(inWindow))
            faults << QStringLiteral("%1, %2: the dialog at %3,%4 %5x%6 overhangs the window %7x%8")
                          .arg(sizeName(size), name)
                          .arg(inWindow.x())
                          .arg(inWindow.y())
                          .arg(inWindow.width())
                          .arg(inWindow.height())
                          .arg(window()->width())
                          .arg(window()->height());
        shoot(dialog, name, size);
        return faults;
    }

    static void report(const QStringList &faults)
    {
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
    }

    // The step open in the home frame, after its load.
    StepScreen *openStep(const PageRouteInfo &route)
    {
        auto *screen = qobject_cast<StepScreen *>(_program.open(route));
        if (!screen)
            return nullptr;
        if (!TestWait::waitFor([screen] { return screen->state() == StepScreen::State::Shown
                                               || screen->state() == StepScreen::State::Failed; }, waitMs))
            return nullptr;
        _program.waitForLoader();
        return screen->state() == StepScreen::State::Shown ? screen : nullptr;
    }

    qint64 idOf(const QualificationSteps &q) const
    {
        if (q.type() == QualificationType::MQ)
            return _mq;
        if (q.type() == QualificationType::RQ)
            return _rq;
        const std::optional<QualificationStatus> *status = _status.statusFor(q.typeID);
        return status && *status && (*status)->id ? *(*status)->id : 0;
    }

    // The route of a step: new (nothing saved yet, editable) or of the
    // completed qualification (read-only until edit mode is on).
    PageRouteInfo stepPageRoute(const QualificationSteps &q, int step, bool completed) const
    {
        StepRouteValues values{.qualificationID = idOf(q), .qualificationNo = QStringLiteral("1")};
        if (completed) {
            values.isReadOnly = true;
            values.isCompleted = true;
            values.stepNo = q.lastStep + 1;
        }
        return q.route(step, values);
    }

    // The row dialogs of the page's lists: the add dialog where rows can be
    // added, else the view of the first row.
    QStringList rowDialogFaults(StepView *view, QSize size, const QString &page)
    {
        QStringList faults;
        int n = 0;
        for (StepEntryList *list : view->findChildren<StepEntryList *>()) {
            if (!list->isVisible())
                continue;
            ++n;
            const bool adds = list->addButton() && list->addButton()->isVisible();
            const bool hasRow = list->grid() && list->grid()->model()->rowCount() > 0;
            if (!adds && !hasRow)
                continue;
            list->openDialog(adds ? StepEntryList::Mode::Add : StepEntryList::Mode::View,
                             adds ? std::nullopt : std::optional<int>(0));
            QPointer<StepEntryDialog> dialog = list->dialog();
            if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
                faults << QStringLiteral("%1: the row dialog of list %2 did not open").arg(page).arg(n);
                continue;
            }
            faults << dialogFaults(dialog, size, QStringLiteral("%1-row%2").arg(page).arg(n));
            dialog->reject();
            if (!TestWait::waitFor([&] { return !dialog || !dialog->isVisible(); }, 5000))
                faults << QStringLiteral("%1: the row dialog of list %2 did not close").arg(page).arg(n);
        }
        return faults;
    }

    // One step page at every size: the page, then (at each size) its row dialogs.
    void checkStepPage(const QualificationSteps &q, int step, bool completed)
    {
        QVERIFY(resizeTo(_sizes.first()));
        StepScreen *screen = openStep(stepPageRoute(q, step, completed));
        QVERIFY2(screen && screen->view() && screen->view()->form(), "the step did not load");
        StepView *view = screen->view();
        if (completed && view->editSwitch() && view->editSwitch()->isVisible())
            view->setEditMode(true);
        else if (!completed && !view->isReadOnly())
            view->form()->checkBeforeSave();  // every message a refused save shows
        const QString page = QStringLiteral("%1%2-%3").arg(q.code.toLower()).arg(step).arg(completed ? "done" : "new");
        QStringList faults;
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            faults << windowFaults(size, page);
            if (size != usualSize())
                faults << rowDialogFaults(view, size, page);
        }
        report(faults);
    }

    // The step pages to check: every registered step, new and completed.
    void addStepRows()
    {
        QTest::addColumn<int>("qualification");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("completed");
        const auto &all = registeredQualifications();
        for (int i = 0; i < int(all.size()); ++i)
            for (const StepDescription *step : all[size_t(i)].steps)
                for (bool completed : {false, true})
                    if (completed ? runsCompletedPages() : runsNewPages())
                        QTest::addRow("%s %d %s", qPrintable(step->q().code), step->number, completed ? "completed" : "new")
                        << i << step->number << completed;
    }

    const QualificationSteps *qualificationOf(const QString &code) const
    {
        for (const RegisteredQualification &registered : registeredQualifications())
            if (registered.qualification->code == code)
                return registered.qualification;
        return nullptr;
    }

    // A step of this variant's part (new or completed) open in the window.
    StepView *openVariantStep(const QString &code, int step)
    {
        const QualificationSteps *q = qualificationOf(code);
        StepScreen *screen = q ? openStep(stepPageRoute(*q, step, !runsNewPages())) : nullptr;
        return screen ? screen->view() : nullptr;
    }

    static QRect globalRect(const QWidget *widget)
    {
        return QRect(widget->mapToGlobal(QPoint()), widget->size());
    }

    template <class Screen>
    Screen *shownScreen()
    {
        return home() ? qobject_cast<Screen *>(home()->outlet()->currentWidget()) : nullptr;
    }

    void checkWholeWindow(const QString &page)
    {
        QStringList faults;
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            faults << windowFaults(size, page);
        }
        report(faults);
    }

    // The program's window against the screen it is on.
    QStringList screenFaults(const QString &when) const
    {
        const QScreen *screen = window()->screen();
        if (!screen)
            return {QStringLiteral("%1: the window has no screen").arg(when)};
        const QRect free = screen->availableGeometry();
        const QRect frame = window()->frameGeometry();
        if (free.contains(frame))
            return {};
        return {QStringLiteral("%1: the window at %2,%3 %4x%5 is not inside the screen's free area %6,%7 %8x%9")
                    .arg(when)
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(free.x())
                    .arg(free.y())
                    .arg(free.width())
                    .arg(free.height())};
    }

    // The login as the program opens it: its window placed as the program
    // places it, the page whole in it; then, logged in, the window maximised
    // inside the screen.
    bool logInAsTheProgramOpens()
    {
        ProgramUnderTest &program = _program.program();
        if (!program.start())
            return false;
        WindowPlacement::placeCentred(window(), WindowPlacement::loginWindowSize);
        settle();
        _windowFaults << screenFaults(QStringLiteral("the login window"));
        if (program.loginScreen()) {
            for (const QString &fault : settledFaults(window()))
                _windowFaults << QStringLiteral("the login page: %1").arg(fault);
        }
        shoot(window(), QStringLiteral("login"), window()->size());
        if (!program.logIn())
            return false;
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        (void)TestWait::waitFor([this] { return window()->isMaximized(); }, 5000);
        settle();
        if (!window()->isMaximized())
            _windowFaults << QStringLiteral("the window is not maximised after login");
        _windowFaults << screenFaults(QStringLiteral("the window after login"));
        return true;
    }

public:
    // The screen of the variant, before the application exists: a 1366x768
    // laptop, or 1920x1080 at 1.5 (1280x720 of the program's pixels).
    static void initMain()
    {
        const QString variant = TestMain::variant(QString());
        offscreen::useScreen(offscreen::parseScreen(isScaled(variant) ? QStringLiteral("1920x1080@1.5")
                                                                      : QStringLiteral("1366x768")));
    }

private slots:
    void initTestCase()
    {
        // The login page in the language of the run.
        Localisation::instance().setLocale(_language);
        QVERIFY(logInAsTheProgramOpens());
        // The demo set takes the stand-in a while on a busy machine: its
        // answer may come after the control's wait; the set is there once its
        // first logbooks answer.
        _program.server().control({{"resetData", true}, {"demo", true}});
        Localisation::instance().setLocale(_language);
        // The first demo logbook whose chain is completed.
        const auto findCompleted = [this] {
            for (qint64 id = 1; id < 40 && _logBook == 0; ++id) {
                const std::optional<LogBookStatus> status =
                    awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
                if (status && status->data && status->data->tulvoStatus.value_or(0) == 3) {
                    _logBook = id;
                    _status = *status->data;
                }
            }
            return _logBook > 0;
        };
        QVERIFY(TestWait::waitFor(findCompleted, 90000));
        _logBookText = QString::number(_logBook);
        _program.progress()->logBookStatusDetails = _status;
        _program.progress()->setLogBookDetails(QStringLiteral("logBookID"), _logBookText);
        _program.progress()->reLoadStepper(false);

        // A completed maintenance and repair qualification of the logbook.
        _mq = awaitTask(MQRepo().createMQStep1({{"logBookID", _logBook}, {"language", "en"}}, RequestKey::generate()))
                  .data["maintenanceQualificationID"]
                  .get<qint64>();
        awaitTask(MQRepo().updateMQStep2({{"logBookID", _logBook}, {"maintenanceQualificationID", _mq}, {"userID", "1"},
                                          {"mqStep2MaintenanceInterval", tulvoText("LBLYearly").toStdString()},
                                          {"mqStep2IntervalDays", ""}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        awaitTask(MQRepo().updateMQStep3({{"logBookID", _logBook}, {"maintenanceQualificationID", _mq}, {"userID", "1"},
                                          {"maintenanceLog", MaintenanceLog().toJson()}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        _rq = awaitTask(RQRepo().createRQStep1({{"logBookID", _logBook}, {"userID", "1"},
                                                {"faultDetection", FaultDetection().toJson()}, {"language", "en"}}, RequestKey::generate()))
                  .data["repairQualificationID"]
                  .get<qint64>();
        awaitTask(RQRepo().updateRQStep2({{"logBookID", _logBook}, {"repairQualificationID", _rq}, {"userID", "1"},
                                          {"dateOfFinalDecommissioning", "2026-03-05T11:59:00"},
                                          {"equipmentScrappedProperly", tulvoText("LBLYes").toStdString()},
                                          {"remarks", "scrapped"}, {"language", "en"}, {"isSavedForLater", false}}, RequestKey::generate()));
        QVERIFY(_mq > 0 && _rq > 0);

        QVERIFY(resizeTo(_sizes.first()));
        // The progress column beside the pages, as with an opened logbook.
        _program.layout()->setQualificationProgress(true);
        QVERIFY(TestWait::waitFor([&] { QWidget *c = home()->qualificationProgressColumn(); return c && c->isVisible(); },
                                waitMs));
        QVERIFY(_program.waitForLoader());
    }

    void cleanupTestCase()
    {
        Localisation::instance().setLocale(QStringLiteral("en"));
        _program.stop();
    }

    // The login window inside the screen, its page whole; the window after
    // login maximised inside the screen.
    void windowOnTheScreen()
    {
        SKIP_UNLESS_NEW_PART();
        report(_windowFaults);
    }

    // The language choice at the foot of the side menu opens its menu inside
    // the window, above the button, where the window does not reach the
    // screen's foot.
    void languageMenuInsideTheWindow()
    {
        SKIP_UNLESS_NEW_PART();
        QVERIFY(resizeTo(_sizes.first()));
        const QSize low(_sizes.first().width(), 560);
        QVERIFY(resizeTo(low));
        window()->move(0, 0);
        settle();
        auto *drawer = window()->findChild<MenuDrawer *>();
        QVERIFY(drawer && drawer->languageButton() && drawer->languageButton()->menu());
        QMenu *menu = drawer->languageButton()->menu();
        QRect shown;
        QTimer::singleShot(0, menu, [&] {
            QTRY_VERIFY(menu->isVisible());
            shown = QRect(menu->mapToGlobal(QPoint()), menu->size());
            menu->close();
        });
        drawer->languageButton()->showMenu();
        const QRect inside(window()->mapToGlobal(QPoint()), window()->size());
        QVERIFY2(inside.contains(shown), qPrintable(QStringLiteral("the menu at %1,%2 %3x%4, the window %5,%6 %7x%8")
                                                        .arg(shown.x()).arg(shown.y()).arg(shown.width())
                                                        .arg(shown.height()).arg(inside.x()).arg(inside.y())
                                                        .arg(inside.width()).arg(inside.height())));
        QVERIFY(resizeTo(_sizes.first()));
    }

    void stepPages_data() { addStepRows(); }
    void stepPages()
    {
        QFETCH(int, qualification);
        QFETCH(int, step);
        QFETCH(bool, completed);
        checkStepPage(*registeredQualifications()[size_t(qualification)].qualification, step, completed);
    }

    // The reviewer's and the trainer's signature dialogs, as a completed
    // qualification shows them and as a new signer fills them in: their
    // fields, pad and agreement in sight as they open.
    void signatureDialogs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isReadOnly");
        for (const char *kind : {"reviewer", "trainer", "trainee"})
            for (bool readOnly : {false, true})
                QTest::addRow("%s%s", kind, readOnly ? ", read-only" : "") << QString::fromLatin1(kind) << readOnly;
    }
    void signatureDialogs()
    {
        SKIP_UNLESS_NEW_PART();
        QFETCH(QString, kind);
        QFETCH(bool, isReadOnly);
        auto signer = std::make_shared<Reviewer>();
        signer->reviewerFirstName = QStringLiteral("Renate");
        signer->reviewerLastName = QStringLiteral("Größer-O'Neil");
        signer->reviewerCompanyName = QStringLiteral("Northwind Laboratories, Quality Assurance");
        signer->reviewerDesignation = QStringLiteral("Head of quality assurance");
        QStringList faults;
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            QPointer<SignatureDialog> dialog;
            if (kind == QLatin1String("reviewer"))
                dialog = SignaturePadDialogBox::showModal(
                    window(), {.title = tulvoText("oq.LBLSignatureidentification"), .showCompany = true, .reviewer = signer,
                               .isReadOnly = isReadOnly});
            else
                dialog = TrainerAndTraineeSignaturePad::showModal(
                    window(), {.title = tulvoText("oq.LBLSignatureidentification"), .isTrainee = kind == QLatin1String("trainee"),
                               .signer = signer, .isReadOnly = isReadOnly});
            QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
            faults << dialogFaults(dialog, size, QStringLiteral("signature-%1%2").arg(kind, isReadOnly ? "-view" : ""));
            // The agreement is in sight without scrolling.
            QWidget *tick = dialog->tickIcon();
            const QRect shown(tick->mapTo(dialog, QPoint()), tick->size());
            const bool scrolledAway = dialog->formArea()->isAncestorOf(tick)
                && !dialog->formArea()->viewport()->rect().contains(
                    QRect(tick->mapTo(dialog->formArea()->viewport(), QPoint()), tick->size()));
            if (!dialog->rect().contains(shown) || scrolledAway)
                faults << QStringLiteral("%1: the agreement tick at y %2 is not in sight").arg(sizeName(size)).arg(shown.top());
            dialog->reject();
            QTRY_VERIFY(!dialog);
        }
        report(faults);
    }

    // The reproducibility's standard deviation, as its section shows with the
    // first test's certificate: the log number's box and the lower and the
    // upper value's on one line, "≤±" between the two values and level with them.
    void standardDeviationRange_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("OQ 3") << QStringLiteral("OQ");
        QTest::newRow("MQ 3") << QStringLiteral("MQ");
    }
    void standardDeviationRange()
    {
        QFETCH(QString, code);
        QVERIFY(resizeTo(_sizes.first()));
        StepView *view = openVariantStep(code, 3);
        QVERIFY2(view && view->form(), "the step did not load");
        auto *section = view->form()->findChild<QWidget *>(QStringLiteral("reproducibilitySection"));
        QVERIFY(section);
        section->show();
        // OQ and MQ name the two values alike but for the first letter.
        const auto value = [section](const char *pattern) {
            const QList<TulvoFormTextBox *> found =
                section->findChildren<TulvoFormTextBox *>(QRegularExpression(QLatin1String(pattern)));
            return found.size() == 1 ? found.first() : nullptr;
        };
        TulvoFormTextBox *from = value("^(oqStep3S|s)dReproducibilityFrom$");
        TulvoFormTextBox *to = value("^(oqStep3S|s)dReproducibilityTo$");
        TulvoFormTextBox *log = value("^(oqStep3R|r)eProducibilityLogNumber$");
        auto *sign = section->findChild<QLabel *>(QStringLiteral("rangeSign"));
        QVERIFY(from && to && log && sign && from->field() && to->field() && log->field());
        QStringList faults;
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            view->scrollArea()->ensureWidgetVisible(section);
            settle();
            const QRect lower = globalRect(from->field());
            const QRect upper = globalRect(to->field());
            // The sign's text sits in the middle of its contents.
            const QRect between = sign->contentsRect().translated(sign->mapToGlobal(QPoint()));
            const QRect logBox = globalRect(log->field());
            if (std::abs(lower.top() - logBox.top()) > 1)
                faults << QStringLiteral("%1: the log number's box at y %2, the range's at %3")
                              .arg(sizeName(size)).arg(logBox.top()).arg(lower.top());
            if (std::abs(lower.top() - upper.top()) > 1 || std::abs(lower.height() - upper.height()) > 1)
                faults << QStringLiteral("%1: the boxes at y %2 (%3 high) and y %4 (%5 high)")
                              .arg(sizeName(size)).arg(lower.top()).arg(lower.height()).arg(upper.top()).arg(upper.height());
            if (between.left() < lower.right() || between.right() > upper.left())
                faults << QStringLiteral("%1: the sign at x %2..%3, the boxes end at %4 and start at %5")
                              .arg(sizeName(size)).arg(between.left()).arg(between.right()).arg(lower.right()).arg(upper.left());
            if (std::abs(between.center().y() - lower.center().y()) > 2)
                faults << QStringLiteral("%1: the sign centred at y %2, the boxes at %3")
                              .arg(sizeName(size)).arg(between.center().y()).arg(lower.center().y());
            // The lower value's label wraps between words: none is cut.
            QLabel *label = from->label()->textLabel();
            QTextDocument html;
            html.setHtml(label->text());
            const QFontMetrics fm(label->font());
            for (const QString &word : html.toPlainText().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > label->contentsRect().width())
                    faults << QStringLiteral("%1: the label's word \"%2\" needs %3 px, the label is %4 wide")
                                  .arg(sizeName(size)).arg(word).arg(fm.horizontalAdvance(word)).arg(label->contentsRect().width());
            for (const QString &fault : settledFaults(section))
                faults << QStringLiteral("%1: %2").arg(sizeName(size)).arg(fault);
            shoot(section, QStringLiteral("%1-reproducibility").arg(code.toLower()), size);
        }
        report(faults);
    }

    // IQ step 5 with the instructions available: the labels of the two
    // fields of a row on one line.
    void initialCleaningRowsLineUp()
    {
        QVERIFY(resizeTo(_sizes.first()));
        StepView *view = openVariantStep(QStringLiteral("IQ"), 5);
        QVERIFY2(view && view->form(), "the step did not load");
        auto *form = qobject_cast<IQInitialCleaningStep5Widget *>(view->form());
        QVERIFY(form);
        if (!YesNo::isYes(form->instructions()))
            form->answerInstructions(tulvoText("LBLYes"));
        const std::pair<const char *, const char *> rows[] = {{"cleaningInstructions", "placeOfStorage"},
                                                              {"cleaningDocumentNumber", "cleaningDocument"},
                                                              {"performedDate", "cleaningPerformedby"}};
        QStringList faults;
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            for (const auto &[leftName, rightName] : rows) {
                auto *left = form->findChild<QWidget *>(QLatin1String(leftName));
                auto *right = form->findChild<QWidget *>(QLatin1String(rightName));
                QVERIFY2(left && right, rightName);
                auto *leftLabel = left->findChild<QLabel *>(QStringLiteral("labelText"));
                auto *rightLabel = right->findChild<QLabel *>(QStringLiteral("labelText"));
                QVERIFY2(leftLabel && rightLabel, rightName);
                // The labels' texts sit in the middle of their labels.
                const int leftLine = globalRect(leftLabel).center().y();
                const int rightLine = globalRect(rightLabel).center().y();
                if (std::abs(leftLine - rightLine) > 1)
                    faults << QStringLiteral("%1: the label of %2 at y %3, of %4 at y %5")
                                  .arg(sizeName(size)).arg(QLatin1String(leftName)).arg(leftLine)
                                  .arg(QLatin1String(rightName)).arg(rightLine);
            }
            shoot(window(), QStringLiteral("iq5-rows"), size);
        }
        report(faults);
    }

    void dashboard()
    {
        SKIP_UNLESS_NEW_PART();
        home()->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dashboard = shownScreen<DashboardScreen>()) && dashboard->isLoaded(), waitMs);
        QVERIFY(_program.waitForLoader());
        checkWholeWindow(QStringLiteral("dashboard"));
        // In a low window the rows scroll under the headings; the page with
        // the title, the search and the paging stays.
        QStringList faults;
        auto *page = dashboard->findChild<QScrollArea *>(QStringLiteral("dashboardScroll"));
        QVERIFY(page);
        for (QSize size : _sizes) {
            QVERIFY(resizeTo(size));
            if (page->verticalScrollBar()->maximum() > 0)
                faults << QStringLiteral("%1: the dashboard's page scrolls by %2 px with its grid")
                              .arg(sizeName(size))
                              .arg(page->verticalScrollBar()->maximum());
        }
        report(faults);
    }

    void logbookForm()
    {
        SKIP_UNLESS_NEW_PART();
        home()->replaceChild(LogbookRoute());
        LogbookScreen *screen = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((screen = shownScreen<LogbookScreen>()) && screen->form(), waitMs);
        QVERIFY(_program.waitForLoader());
        checkWholeWindow(QStringLiteral("logbook-new"));
    }

    void logbookView()
    {
        SKIP_UNLESS_NEW_PART();
        home()->replaceChild(LogBookViewRoute({.logId = _logBookText}));
        LogBookViewScreen *screen = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((screen = shownScreen<LogBookViewScreen>()) && screen->view(), waitMs);
        QVERIFY(_program.waitForLoader());
        checkWholeWindow(QStringLiteral("logbook-view"));
    }

    void qualificationLists_data()
    {
        QTest::addColumn<bool>("isMQ");
        QTest::newRow("maintenance") << true;
        QTest::newRow("repair") << false;
    }
    void qualificationLists()
    {
        SKIP_UNLESS_NEW_PART();
        QFETCH(bool, isMQ);
        auto *screen = qobject_cast<QualificationListScreen *>(
            _program.open(isMQ ? PageRouteInfo(MaintenanceQualificationListRoute())
                               : PageRouteInfo(RepairQualificationListRoute())));
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->state() == QualificationListScreen::State::Shown, waitMs);
        QVERIFY(_program.waitForLoader());
        checkWholeWindow(isMQ ? QStringLiteral("mq-list") : QStringLiteral("rq-list"));
    }
};

#undef SKIP_UNLESS_NEW_PART

TULVO_TEST_MAIN(tst_ScreenFit)
#include "tst_ScreenFit.moc"
