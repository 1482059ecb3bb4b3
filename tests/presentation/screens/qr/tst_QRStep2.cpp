/*
 * Exercises one screen from opening to completion through its real widgets. A typical case creates
 * a logbook, opens the report by its route, signs it, picks a maintenance interval, presses Submit
 * and then checks what the server received or what the local store holds. One running program is
 * shared by the cases, so those that need a logbook make their own, and cleanup closes what a case
 * left open. Signing must come before the interval, because the schedule section appears only with
 * the signature. After a successful submit the completion popup has to be pressed before the case
 * goes on to other screens.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "domain/model/oq/OQDetails.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardRowActions.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/qr/QualificationReportStep2Screen.h"
#include "presentation/screens/qr/QualificationReportStep2Widget.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/data/TulvoFileService.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Draws one slanted stroke and returns the picture as base64 text of a PNG, the form in which a
// reviewer's signature field is filled here. Everything stays in memory; no file is written.
QString strokeSignature()
{
    QImage image(200, 60, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the fill is needed for a picture that is the
    // same on every run.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xFF235DD9), 3));
    painter.drawLine(20, 50, 180, 15);
    // The painter must let go of the image before it is saved, otherwise the drawing is not
    // certain to be finished when the pixels are read.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The reviewer as the signing hands it over: names, designation, agreement and signature. No
// company is set on purpose of the request check in submitOnline, which expects an empty company
// text to be sent for it.
Reviewer signedReportReviewer()
{
    Reviewer r;
    r.reviewerFirstName = QStringLiteral("Rita");
    r.reviewerLastName = QStringLiteral("Review");
    r.reviewerDesignation = QStringLiteral("QA lead");
    r.reviewerIsAgreementSigned = true;
    r.signature = strokeSignature();
    r.isSelected = false;
    r.isDefault = false;
    return r;
}

// Whether the row's action group shows the icon.
bool showsAction(const DalmiDataGrid *grid, int row, GridAction action)
{
    // A row the model does not have counts as "not shown", just like an action without a slot in
    // the row. A negative check alone therefore does not prove that the row exists.
    const DalmiDataGridModel::Row *values = grid->model()->row(row);
    if (!values)
        return false;
    // The first slot with the wanted action decides; a slot can be present and still be hidden,
    // which is why its shown flag is returned rather than plain true.
    for (const GridActionSlot &slot : values->actions)
        if (slot.action == action)
            return slot.shown;
    return false;
}

// Counts the paints of the footer and of the horizontal scroll bar of
// the step's scroll area, wherever in the window they are.
class PaintCounter : public QObject {
public:
    // Both counts run from the construction of the counter, so it has to be created before the
    // screen whose first paint matters.
    int footer = 0;
    int horizontalBar = 0;

    // The filter sits on the application, so it sees the events of widgets that do not exist yet
    // at this point. It needs a running QApplication and is taken off again in the destructor.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

protected:
    // Only watches: it returns false on every path, so the widgets still receive their paint
    // events and draw as usual.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Child widgets get paint events of their own, so the buttons inside the footer do not add
        // to this number; only the footer widget itself does.
        if (qobject_cast<BottomNavigationBarWidget *>(object))
            ++footer;
        auto *bar = qobject_cast<QScrollBar *>(object);
        // The bar is not a direct child of the scroll area in Qt but sits in a container widget,
        // hence the climb through all parents. Bars of other scroll areas, such as those in a
        // grid, are told apart by the object name; one nested inside the step's area counts too.
        if (bar && bar->orientation() == Qt::Horizontal) {
            for (QObject *up = bar->parent(); up; up = up->parent())
                if (up->objectName() == QLatin1String("stepScrollArea"))
                    ++horizontalBar;
        }
        return false;
    }
};

// Handles what is pending until nothing is left.
void runUntilIdle()
{
    // Uses the dispatcher directly because its processEvents reports whether anything was handled,
    // which is the end condition of the loop below.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // Stops at the first round that handled nothing. The limit of 1000 rounds keeps a widget that
    // posts a new event in every round from hanging the test. The call does not wait for more
    // events, so timers that are not yet due are not covered.
    for (int rounds = 0; rounds < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++rounds) {
    }
}

} // namespace

// The qualification report (QR step 2): its load online and offline, the
// status overview, PDF and e-mail, the review with the maintenance schedule
// and the completion, against the stand-in server and the local database.
class tst_QRStep2 : public QObject {
    Q_OBJECT

    QualificationProgram _qr;
    // Receives the downloaded PDFs in place of the user's folder; the directory is deleted
    // together with the test object.
    QTemporaryDir _documents;
    // The paths handed to the desktop opener, in the order of the calls. A case that counts them
    // has to clear the list first, as it lives as long as the whole test class.
    QStringList _opened;


    // Opens step 2 with the given route values and returns its form. Callers check the result for
    // null before use. Online cases pass the report's id, offline ones leave it out and work with
    // the local records.
    QualificationReportStep2Widget *openReport(const StepRouteValues &values)
    {
        auto *screen = _qr.openStep<QualificationReportStep2Screen>(qrQualificationReportStep2().route(values));
        return formOf<QualificationReportStep2Widget>(screen);
    }

    // A report on the server holding step 1.
    static qint64 newQR(qint64 logBook)
    {
        // Sends 0 as the report id and takes the id the server assigned from the answer. Step 1 is
        // sent as finished, not as saved for later, so that a case can open step 2 straight away.
        return awaitTask(QRRepo().updateQRStep1({{"logBookID", logBook},
                                                 {"qualificationReportID", 0},
                                                 {"qrRequirements", "Yes"},
                                                 {"qrBalanceOperation", "Yes"},
                                                 {"qrRemarks", "N/A"},
                                                 {"language", "en"},
                                                 {"isSavedForLater", false},
                                                 {"userId", "1"}}, RequestKey::generate()))
            .data["qualificationReportID"]
            .get<qint64>();
    }

    // An offline logbook with a reviewer in its common values, a completed
    // local OQ and, when asked, a local report at step 1.
    qint64 offlineLogbookAtQR(bool withReport, std::optional<Reviewer> oqReviewer = std::nullopt)
    {
        // Builds the local records in the order logbook, common values, OQ, report, since the
        // later ones refer to the logbook's id. The OQ's reviewer is a separate argument because
        // it must not be confused with the one in the common values, from which the form is
        // prefilled.
        const qint64 logBook = _qr.newLogbook(true);
        // The common values are read, changed in one field and written back, so what newLogbook
        // stored in the other fields is kept.
        CommonValues values = CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        Reviewer reviewer;
        reviewer.reviewerFirstName = QStringLiteral("Lena");
        reviewer.reviewerLastName = QStringLiteral("Local");
        // The stored reviewer has a signature, which gives rowsOffline something to check: the
        // form must take over the name but not this picture.
        reviewer.signature = strokeSignature();
        values.reviewer = reviewer;
        awaitTask(LogBookData().updateCommonValues(values));
        OQDetails oq;
        oq.logBookID = logBook;
        oq.operationQualificationID = 0;
        // Status 3 is the completed state; rowsOffline expects the same number in the overview row
        // made from this record.
        oq.operationQualificationStatus = 3;
        // A fixed date whose day and month differ, so that a swap would be noticed: the overview
        // has to show it as 04-03-2026.
        oq.createdDate = QStringLiteral("2026-03-04T10:00:00");
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        oq.executor = executor;
        oq.reviewer = oqReviewer;
        awaitTask(OQData().updateOQ(oq, false, 1));
        // Without this call the logbook has no local report at all, the state
        // submitOfflineWithoutReport needs.
        if (withReport)
            awaitTask(qrsteps::createQROffline({{"logBookID", logBook},
                                                {"qrRequirements", "Yes"},
                                                {"qrBalanceOperation", "Yes"},
                                                {"qrRemarks", "N/A"}},
                                               QString::number(logBook), QString::fromLatin1(QualificationProgram::demoUserId)));
        return logBook;
    }

    // Calls the handler for a finished signature directly, without going through the drawing of
    // one. Afterwards the form has its schedule section, so chooseInterval and the schedule fields
    // can be used.
    static void sign(QualificationReportStep2Widget *form) { form->acceptance()->onReviewerSigned(signedReportReviewer()); }

    // Presses Submit and waits for its end.
    static void submit(QualificationReportStep2Widget *form)
    {
        // The spy is created before the click because the signal may come while the click is still
        // being handled. The signal also follows a submit that was stopped by a check or refused
        // by the server, so it tells only that the handling has ended; each caller has to check
        // the outcome itself.
        QSignalSpy handled(form, &QualificationReportStep2Widget::handled);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!handled.isEmpty(), 15000);
    }

    // Presses the completion popup's button; its action asks the progress to reload.
    void acknowledgePopup()
    {
        // Waits for the dialog and keeps the pointer found by the last try. A failed wait returns
        // from this helper only, not from the calling case.
        ConfirmationDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = _qr.root()->window()->findChild<ConfirmationDialog *>()) != nullptr);
        awaitTask(dialog->press());
        // The flag is the visible trace of the button's action. It is cleared right after, so that
        // a later wait on it cannot be satisfied by this press.
        QTRY_VERIFY(_qr.progress()->reloadStepper());
        _qr.progress()->reLoadStepper(false);
    }

    // Writes the window (and a dialog) at about 1000 and 1600 px when
    // TULVO_SHOT_DIR names a folder.
    void screenshot(const QString &name, QWidget *dialog = nullptr)
    {
        // Without the variable the method returns before it touches the window, so an ordinary run
        // keeps its size and loses no time here.
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QWidget *window = _qr.root()->window();
        // One picture per width, for example qr-report-open-1000.png and qr-report-open-1600.png,
        // and with a dialog also qr-report-complete-dialog-1000.png. The window stays at the last
        // size, 1600 by 800, when the method returns.
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            // Gives the layout time to follow the new size before the window is grabbed.
            QTest::qWait(150);
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(width));
            if (dialog)
                dialog->grab().save(QStringLiteral("%1/%2-dialog-%3.png").arg(folder, name).arg(width));
        }
    }


    // Opens the logbook as the dashboard does, with the progress column, and
    // waits until the column has landed on the logbook view.
    void openColumn(qint64 logBook)
    {
        // The logbook's id is put into the progress before the column is switched on, so the
        // column has its logbook from the start.
        _qr.progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(logBook));
        _qr.layout()->selectVerticalMenuBar(2);
        _qr.layout()->setQualificationProgress(true);
        // The route name shows that the column has chosen its page, the loader flag that the
        // loading is over. Stage states are read only after both.
        QTRY_COMPARE_WITH_TIMEOUT(_qr.program().childRouteName(), QStringLiteral("LogBookViewRoute"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!_qr.layout()->showLoader(), 15000);
    }

    // A fresh dashboard, as the menu opens it; its list body once loaded.
    DashboardWidget *openDashboard()
    {
        _qr.layout()->setQualificationProgress(false);
        HomeScreen *home = _qr.program().home();
        auto current = [home] { return qobject_cast<DashboardScreen *>(home->outlet()->currentWidget()); };
        // A QPointer, because replacing the child may delete the old dashboard. It then turns
        // null, so a new screen placed at the same memory address is not mistaken for the old one
        // in the wait below.
        QPointer<DashboardScreen> old = current();
        home->replaceChild(DashboardRoute());
        (void)TestWait::waitFor([&] { return current() && current() != old && current()->isLoaded(); }, 15000);
        // Null when the outlet shows no dashboard. The wait's own result is dropped, so callers
        // check this pointer instead.
        return current() ? current()->listBody() : nullptr;
    }

    // The logbook's row on the dashboard; -1 when it is not listed.
    static int dashboardRow(DashboardWidget *widget, qint64 logBook)
    {
        // Searches by the logbook's id, since its position depends on which other logbooks are
        // listed. The index is used both for rows() and for the rows of the grid.
        const std::vector<FilteredList> &rows = widget->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].logBookID == logBook)
                return int(i);
        return -1;
    }

    // Completes the report of the logbook's opened QR (online or offline).
    void completeReport(const StepRouteValues &values)
    {
        // A failed check in here ends only this helper, and the calling case goes on, so the cases
        // check the resulting states themselves.
        QualificationReportStep2Widget *form = openReport(values);
        QVERIFY(form);
        sign(form);
        // The index follows the order of the choices: 0 is monthly, 1 yearly and 2 custom with a
        // number of days.
        form->chooseInterval(1);
        submit(form);
        acknowledgePopup();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_documents.isValid());
        QVERIFY(_qr.start());
        TulvoFileService::setDownloadDirectoryOverride(_documents.path());
        // Records the path instead of starting a viewer on the desktop, and answers true as a
        // successful opening would.
        DesktopOpener::setOpener([this](const QString &path) {
            _opened << path;
            return true;
        });
    }

    // Runs after every test function and every data row, so a popup or screen left by a failed
    // case is not found by the next one.
    void cleanup() { closeLeftovers(_qr); }

    void cleanupTestCase()
    {
        // The opener holds a pointer to this object and has to be removed before the object goes
        // away.
        DesktopOpener::setOpener({});
        TulvoFileService::setDownloadDirectoryOverride({});
        _qr.stop();
    }

    void prefillType_data()
    {
        // The two flags are separate because the skipped RC must reach step 2 on two ways:
        // directly in its route, and from step 1 through the stepper.
        QTest::addColumn<bool>("isRCSkipped");
        QTest::addColumn<bool>("viaStepper");
        QTest::addRow("RC reviewed") << false << false;
        QTest::addRow("RC skipped") << true << false;
        QTest::addRow("RC skipped, stepper tap from step 1") << true << true;
    }

    // The reviewer is prefilled from the RC (1005), or from the PQ (1004)
    // when the RC ended without a review, also after a tap in the stepper:
    // names only, the signature is drawn now.
    void prefillType()
    {
        QFETCH(bool, isRCSkipped);
        QFETCH(bool, viaStepper);
        const qint64 logBook = _qr.newLogbook(false);
        const qint64 qr = newQR(logBook);
        QualificationReportStep2Widget *form = nullptr;
        if (viaStepper) {
            // Step 1 is opened with the flag in its own route; the tap that follows has no way to
            // pass it, so this shows that the flag is carried over from step to step.
            auto *step1 = _qr.openStep<StepScreen>(
                qrEquipmentQualificationStep1().route({.qualificationID = qr, .stepNo = 2, .isRCSkipped = isRCSkipped}));
            QVERIFY(step1 && step1->view());
            auto *stepper = qobject_cast<QualificationStepper *>(step1->view()->stepper());
            QVERIFY(stepper);
            // The index counts from zero, so 1 is the report step.
            stepper->_onStepTappedInt(1);
            QTRY_COMPARE(_qr.program().childRouteName(), qrQualificationReportStep2().routeName);
            // The route name changes before the page has loaded. The form is therefore taken only
            // after the screen's state is Shown.
            auto *screen = qobject_cast<StepScreen *>(_qr.router()->topPage());
            QTRY_VERIFY(screen && screen->state() == StepScreen::State::Shown);
            form = qobject_cast<QualificationReportStep2Widget *>(screen->view()->form());
        } else {
            form = openReport({.qualificationID = qr, .stepNo = 2, .isRCSkipped = isRCSkipped});
        }
        QVERIFY(form);
        // The last request is the one that belongs to this form, in case other reviewer requests
        // came before it.
        const Json asked = _qr.received("api/v1/LogBook/Reviewer");
        QVERIFY(!asked.empty());
        // Compares the JSON as text, so a logbook id sent as a number instead of a text fails, and
        // a failure prints both sides in full.
        QCOMPARE(QString::fromStdString(asked.back().dump()),
                 QString::fromStdString(Json{{"logBookID", std::to_string(logBook)},
                                             {"language", "en"},
                                             {"qualificationTypeID", isRCSkipped ? 1004 : 1005}}
                                            .dump()));
        // Neither a signature nor the agreement may be taken over from the earlier qualification.
        // As long as the report is unsigned, the schedule section is missing as well.
        QVERIFY(!form->acceptance()->reviewer().signature);
        QVERIFY(!form->acceptance()->reviewer().reviewerIsAgreementSigned.value_or(false));
        QVERIFY(!form->scheduleSection());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
    }

    // Online: the server's rows with their names translated, skipped rows
    // without a view icon, a view icon opening its qualification.
    void rowsOnline()
    {
        const qint64 logBook = _qr.newLogbook(false);
        const qint64 qr = newQR(logBook);
        QualificationReportStep2Widget *form = openReport({.qualificationID = qr, .stepNo = 2});
        QVERIFY(form);
        const auto &rows = form->load().rows;
        QCOMPARE(rows.size(), 5u);  // DQ to RC; the report is not complete
        // The rows follow the order of the qualifications, so index 1 is the IQ and index 4 the
        // RC.
        QCOMPARE(rows[1].qualificationName, std::optional<QString>(text("LogBook.LBLInstallationqualification")));
        QCOMPARE(rows[4].qualificationName, std::optional<QString>(text("LogBook.LBLRoutinecheck")));
        QVERIFY(!form->isComplete());
        QVERIFY(!form->view()->isReadOnly());
        // Names the program knows are replaced by their translation; an unknown one comes back as
        // it was given.
        QCOMPARE(QualificationReportLoad::shownName("Equipment Qualification"), text("pq.LBLEquipmentQualification"));
        QCOMPARE(QualificationReportLoad::shownName("Qualification Report"), text("LogBook.LBLQualificationsReport"));
        QCOMPARE(QualificationReportLoad::shownName("Something else"), QStringLiteral("Something else"));
        QVERIFY(form->acceptance());

        // The view icon of the IQ's row hands "IQ" to the progress.
        QSignalSpy opened(_qr.progress(), &ProgressProvider::fromQualificationReportChanged);
        // Triggers the action of row 1, the IQ, as a click on its icon would. Exactly one change
        // must follow, carrying true and the qualification's code.
        form->overview()->triggerAction(1, GridAction::view);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toBool(), true);
        QCOMPARE(opened[0][1].toString(), QStringLiteral("IQ"));
        // The progress object is shared by all cases, so the mark "opened from the report" is
        // taken back before the next one runs.
        _qr.progress()->setFromQualificationReport(false, QString());
    }

    // The report opens painted as it stays: the page is painted once, not
    // once more when its widgets' own paint requests follow the window's
    // repaint, and the form's scroll area never shows a horizontal bar that
    // a later layout takes away.
    void opensPaintedOnce()
    {
        const qint64 logBook = _qr.newLogbook(false);
        const qint64 qr = newQR(logBook);
        // Created before the report opens, so that its very first paint is counted.
        PaintCounter paints;
        QualificationReportStep2Widget *form = openReport({.qualificationID = qr, .stepNo = 2});
        QVERIFY(form);
        // The order matters: first the loader has to go, then the pending events are handled. A
        // second paint that is still queued would otherwise come after the count and stay
        // unnoticed.
        QVERIFY(_qr.waitForLoader());
        runUntilIdle();
        QScrollArea *scroll = form->view()->scrollArea();
        QVERIFY(scroll);
        // The first check covers the bar as it is now, the paint count covers a bar that showed
        // for a moment and vanished again.
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(paints.horizontalBar, 0);
        // The footer stands for the page. The exact number also rules out 0, which would mean that
        // the page was never painted.
        QCOMPARE(paints.footer, 1);
    }

    void viewIcons_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("opens");  // empty: no view icon / nothing
        // The rows cover a status of 3 as well as 1, since a qualification still in progress has
        // its view icon too. Status 0 marks a skipped one, and type 1000 is the report itself,
        // which has no icon even when complete.
        QTest::addRow("DQ") << qint64(1001) << qint64(3) << "DQ";
        QTest::addRow("RC in progress") << qint64(1005) << qint64(1) << "RC";
        QTest::addRow("MQ") << qint64(1006) << qint64(3) << "MQ";
        QTest::addRow("RQ") << qint64(1007) << qint64(1) << "RQ";
        QTest::addRow("skipped") << qint64(1004) << qint64(0) << "";
        QTest::addRow("the report") << qint64(1000) << qint64(3) << "";
    }

    // The view icon: on every row but the report's own and skipped ones; it
    // hands the qualification's code to the progress.
    void viewIcons()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, status);
        QFETCH(QString, opens);
        // One row is enough here, and it is built by hand, so that type and status can be combined
        // freely without a logbook behind them.
        OverallStatus row;
        row.qualificationTypeID = type;
        row.status = status;
        row.qualificationName = QStringLiteral("x");
        row.reviewedBy = QStringLiteral("-");
        row.executedDate = QStringLiteral("01-01-2026");
        // The grid gets a pointer to this vector, which therefore has to live longer than the
        // grid; being declared first, it is destroyed last.
        std::vector<OverallStatus> rows{row};
        DalmiDataGridParams::Options options;
        options.isQualificationReport = true;
        // Both callbacks do nothing because only the presence of the icon is read. The handing
        // over of a code is checked in rowsOnline.
        DalmiDataGrid grid({{"qr.LBLQualificationName"}, {"qr.LBLReviewedandpassed"}, {"LBLCreateddate"}, {"LBLStatus"}},
                           {"qualificationName", "reviewedBy", "executedDate", "status"}, &rows,
                           [](GridRow &, int) {}, [](int, bool) {}, 800,
                           options);
        const bool hasView = showsAction(&grid, 0, GridAction::view);
        // The expected code is used only for being empty or not: "RC" asks for an icon, an empty
        // text asks for none.
        QCOMPARE(hasView, !opens.isEmpty());
    }

    // Offline: rows from the local records under the column "Performed by"
    // (qr.LBLReviewedandpassed), each naming the logged-in user whoever
    // reviewed the record; the common values' reviewer prefilled (names
    // only); no PDF, no e-mail.
    void rowsOffline_data()
    {
        QTest::addColumn<QString>("firstName");  // empty: the OQ has no reviewer
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        // Reviewer and language vary together: rows with and without an OQ reviewer must both show
        // the logged-in user, so a reviewer's name appearing in the column would fail the case.
        QTest::newRow("reviewed by another, English") << "Otto" << "Prüfer" << "en" << "Performed by";
        QTest::newRow("not reviewed, German") << "" << "" << "de" << "Durchgeführt von";
        QTest::newRow("Spanish") << "Otto" << "Prüfer" << "es" << "Realizado por";
        QTest::newRow("French") << "Otto" << "Prüfer" << "fr" << "Effectué par";
        QTest::newRow("Italian") << "" << "" << "it" << "Eseguito da";
    }
    void rowsOffline()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, language);
        QFETCH(QString, header);
        // Stays without a value when the data row has no first name, which stores the OQ as not
        // reviewed.
        std::optional<Reviewer> oqReviewer;
        if (!firstName.isEmpty()) {
            oqReviewer = Reviewer();
            oqReviewer->reviewerFirstName = firstName;
            oqReviewer->reviewerLastName = lastName;
        }
        offlineLogbookAtQR(true, oqReviewer);
        // A failed check returns from the case at once; the guard puts English back even then.
        // Later cases would otherwise run in the language of this row.
        const auto english = qScopeGuard([] {
            Localisation::instance().setLocale(QStringLiteral("en"));
            ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        });
        // The locale and the stored language are changed together and before the form opens, so
        // its headings are built in the new language.
        Localisation::instance().setLocale(language);
        ProgramUnderTest::store(QStringLiteral("language"), language);
        QualificationReportStep2Widget *form = openReport({.stepNo = 2});
        QVERIFY(form);
        // Column 1 is the second one, after the name. The heading may be broken over two lines to
        // fit, so line breaks are turned into spaces before the comparison.
        QCOMPARE(form->overview()->shownHeading(1).replace(QLatin1Char('\n'), QLatin1Char(' ')), header);
        const auto &rows = form->load().rows;
        // Only the OQ has a record that makes a row. The local report is at step 1 and does not
        // appear itself.
        QCOMPARE(rows.size(), 1u);
        QCOMPARE(rows[0].qualificationTypeID, std::optional<qint64>(1003));
        QCOMPARE(rows[0].status, std::optional<qint64>(3));
        QCOMPARE(rows[0].executedDate, std::optional<QString>("04-03-2026"));
        QVERIFY(!form->load().userFullName.isEmpty());
        QCOMPARE(rows[0].reviewedBy.value_or(QStringLiteral("<none>")), form->load().userFullName);
        // The name comes from the common values, not from the OQ's reviewer, and the signature
        // stored with it is left out.
        QCOMPARE(form->acceptance()->reviewer().reviewerFirstName, std::optional<QString>("Lena"));
        QVERIFY(!form->acceptance()->reviewer().signature);
        QVERIFY(!showsAction(form->overview(), 0, GridAction::pdf));
    }

    void checks_data()
    {
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("interval");  // -1 none
        QTest::addColumn<QString>("customDays");
        QTest::addColumn<bool>("remind");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QString>("failing");  // object name of the first failing control; empty: passes
        QTest::addColumn<QString>("error");
        // The error text is filled in only for rows whose failing control is a text box. For the
        // missing signature and the missing interval only the control's name is checked.
        QTest::addRow("not signed") << false << -1 << "" << false << "" << "reviewedByLabel" << "";
        QTest::addRow("no interval") << true << -1 << "" << false << "" << "maintenanceInterval" << "";
        QTest::addRow("custom empty") << true << 2 << "" << false << "" << "maintenanceIntervalDays"
                                      << "mq.LBLPleaseprovideinputforMaintenanceinterval";
        // 998 is the largest number of days accepted and 999 the first one refused. The reminder
        // rows test the same limit, with an error text of their own.
        QTest::addRow("custom 998") << true << 2 << "998" << false << "" << "" << "";
        QTest::addRow("custom 999") << true << 2 << "999" << false << "" << "maintenanceIntervalDays"
                                    << "qr.LBLEntertheinterval";
        QTest::addRow("reminder empty") << true << 0 << "" << true << "" << "remindBefore"
                                        << "mq.LBLPleaseprovideinputforMaintenanceinterval";
        QTest::addRow("reminder 998") << true << 1 << "" << true << "998" << "" << "";
        QTest::addRow("reminder 999") << true << 1 << "" << true << "999" << "remindBefore" << "qr.ERRthreedigit";
    }

    // The checks in their order; a failing one sends nothing.
    void checks()
    {
        QFETCH(bool, signs);
        QFETCH(int, interval);
        QFETCH(QString, customDays);
        QFETCH(bool, remind);
        QFETCH(QString, reminder);
        QFETCH(QString, failing);
        QFETCH(QString, error);
        const qint64 logBook = _qr.newLogbook(false);
        QualificationReportStep2Widget *form = openReport({.qualificationID = newQR(logBook), .stepNo = 2});
        QVERIFY(form);
        if (signs)
            sign(form);
        // The section comes with the signature, so the two must agree in every row.
        QCOMPARE(bool(form->scheduleSection()), signs);
        // -1 leaves the interval unchosen, which is itself one of the cases.
        if (interval >= 0)
            form->chooseInterval(interval);
        // The field exists only for the custom interval. For the others the pointer is null and
        // the text of the data row is not used.
        if (form->customDaysField())
            form->customDaysField()->setText(customDays);
        if (remind)
            form->setNotification(true);
        // This field, too, exists only while the reminder is switched on.
        if (form->reminderField())
            form->reminderField()->setText(reminder);
        // Runs the checks without sending anything and returns the first control that fails, or
        // null when all of them pass. The result shows the order: an unsigned report names the
        // signature even though the interval is missing as well.
        QWidget *first = form->firstFailing();
        QCOMPARE(first ? first->objectName() : QString(), failing);
        // The cast is right only because the data rows give an error text solely where the failing
        // control is a text box. The text is compared by its translation id.
        if (!error.isEmpty())
            QCOMPARE(static_cast<TulvoFormTextBox *>(first)->errorText(), qtTrId(qPrintable(error)));
        // Rows that pass end here; their sending is covered by submitOnline.
        if (!failing.isEmpty()) {
            // The user presses Save once the fields the answers brought are on screen.
            QTRY_VERIFY(first->isVisible());
            submit(form);
            QVERIFY(SnackBar::current(form->view()));
            // The message never lies over the field it speaks of, nor over
            // its error line, once the page has scrolled to it.
            const auto onScreen = [](QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
            QTRY_VERIFY(isInView(form->view(), first));
            // Looked up again after the scrolling, since the message found before may have been
            // replaced or closed in the meantime.
            SnackBar *bar = SnackBar::current(form->view());
            QVERIFY(bar);
            QTRY_VERIFY(!onScreen(bar).intersects(onScreen(first)));
            QVERIFY(_qr.received("api/v1/LogBook/Review").empty());
            QVERIFY(_qr.received("api/v1/QR/Maintenance").empty());
        }
    }

    // Online: the review (1000, "qualificationID" 0, an empty company,
    // "language" last), then the schedule ("logBookID" as text, "status"
    // true, reminder off: 0); the popup's Proceed reloads the progress.
    void submitOnline()
    {
        const qint64 logBook = _qr.newLogbook(false);
        QualificationReportStep2Widget *form = openReport({.qualificationID = newQR(logBook), .stepNo = 2});
        QVERIFY(form);
        sign(form);
        form->chooseInterval(2);
        form->customDaysField()->setText("120");
        // Switched on and off again, so that the request must show the final state: no
        // notification and 0 days, with nothing left over from the opened reminder.
        form->setNotification(true);
        form->setNotification(false);
        screenshot(QStringLiteral("qr-report-open"));
        submit(form);
        const Json review = _qr.received("api/v1/LogBook/Review");
        QCOMPARE(review.size(), 1u);
        // Checks the set of keys and their order, which the single values below do not cover.
        QCOMPARE(QualificationProgram::keys(review[0]), (QStringList{"reviewer", "logBookID", "executor", "qualificationName",
                                                          "qualificationID", "language"}));
        QCOMPARE(review[0]["qualificationName"], Json(1000));
        QCOMPARE(review[0]["qualificationID"], Json(0));
        QCOMPARE(review[0]["logBookID"], Json(std::to_string(logBook)));
        // The signed reviewer has no company, yet the key is sent with an empty text rather than
        // being left out.
        QCOMPARE(review[0]["reviewer"]["reviewerCompanyName"], Json(""));
        QCOMPARE(review[0]["reviewer"]["reviewerFirstName"], Json("Rita"));
        QCOMPARE(review[0]["executor"]["executorID"], Json(QualificationProgram::demoUserId));
        const Json schedule = _qr.received("api/v1/QR/Maintenance");
        QCOMPARE(schedule.size(), 1u);
        // The interval travels as its translated name, the typed "120" as a number. Keys are
        // compared letter by letter, so a renamed one fails here.
        QCOMPARE(QString::fromStdString(schedule[0].dump()),
                 QString::fromStdString(Json{{"status", true},
                                             {"logBookID", std::to_string(logBook)},
                                             {"maintenanceInterval", text("mq.LBLCustom").toStdString()},
                                             {"maintenanceIntervalDays", 120},
                                             {"isMQEmailNotificaitonRequired", false},
                                             {"remindBefore", 0},
                                             {"language", "en"}}
                                            .dump()));
        acknowledgePopup();
        // The server's logbook is complete, its report at step 2.
        const LogBookStatus status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook))).value();
        // With the report done no single qualification is current any more, so the logbook itself
        // is named, with the completed state 3.
        QCOMPARE(status.data->currentQualification, std::optional<QString>("LogBook"));
        QCOMPARE(status.data->tulvoStatus, std::optional<qint64>(3));
    }

    // A review the server refuses sends no schedule; a refused schedule
    // after a taken review is sent again alone on the next Submit.
    void submitRefused()
    {
        const qint64 logBook = _qr.newLogbook(false);
        QualificationReportStep2Widget *form = openReport({.qualificationID = newQR(logBook), .stepNo = 2});
        QVERIFY(form);
        sign(form);
        form->chooseInterval(1);
        // The fault applies to one request only: the second submit below gets its review through
        // without the fault being taken away.
        QVERIFY(_qr.server().control({{"fault", {{"path", "api/v1/LogBook/Review"}, {"status", 500}}}}));
        submit(form);
        QVERIFY(SnackBar::current(form->view()));
        QVERIFY(_qr.received("api/v1/QR/Maintenance").empty());
        QVERIFY(!form->isReviewTaken());

        // The old message is removed so that the next check can only be met by a message from the
        // next submit.
        delete SnackBar::current(_qr.root());
        QVERIFY(_qr.server().control({{"fault", {{"path", "api/v1/QR/Maintenance"}, {"status", 500}}}}));
        submit(form);
        QVERIFY(SnackBar::current(form->view()));
        // From here on the form remembers that the review has been accepted, and this decides what
        // the next submit sends.
        QVERIFY(form->isReviewTaken());
        QCOMPARE(_qr.received("api/v1/LogBook/Review").size(), 2u);  // the refused one and the taken one

        delete SnackBar::current(_qr.root());
        submit(form);
        // The third submit leaves the reviews at two, and sends the schedule for the second time:
        // once refused, once accepted. The first submit had not come as far as the schedule.
        QCOMPARE(_qr.received("api/v1/LogBook/Review").size(), 2u);
        QCOMPARE(_qr.received("api/v1/QR/Maintenance").size(), 2u);
        acknowledgePopup();
    }

    // The answers of the review and of the schedule are lost after the
    // server applied them, by a server that ignores the request key: the
    // review is found done on the server, the schedule follows it and is
    // found stored as sent. Nothing is sent twice, the report completes
    // once and the user sees it done once, without an error.
    void submitWithLostAnswers()
    {
        // The client must give up before the server answers: it waits 3 seconds while both answers
        // are held back for 6.
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "3"}});
        const qint64 logBook = _qr.newLogbook(false);
        QualificationReportStep2Widget *form = openReport({.qualificationID = newQR(logBook), .stepNo = 2});
        QVERIFY(form);
        sign(form);
        form->chooseInterval(1);
        // With the request keys ignored, the server would apply a repeated request a second time,
        // so the form has to find out by asking what was already done.
        QVERIFY(_qr.server().control({{"ignoreRequestKeys", true}}));
        QVERIFY(_qr.server().control({{"fault", {{"path", "api/v1/LogBook/Review"}, {"delayMs", 6000}}}}));
        QVERIFY(_qr.server().control({{"fault", {{"path", "api/v1/QR/Maintenance"}, {"delayMs", 6000}}}}));
        submit(form);
        // The longer timeout is set before the checks, because a failing check leaves the case at
        // once and would pass the short one on to later cases.
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "10"}});
        QVERIFY(form->isReviewTaken());
        // No message at all is fine, and so is one of another kind; only an error would contradict
        // the completed report.
        QVERIFY(!SnackBar::current(form->view()) || SnackBar::current(form->view())->kind() != SnackBar::Kind::Error);
        QTRY_COMPARE(_qr.root()->window()->findChildren<ConfirmationDialog *>().size(), 1);
        // One request each, although both ran into the timeout, proves that neither was repeated.
        QCOMPARE(_qr.received("api/v1/LogBook/Review").size(), 1u);
        QCOMPARE(_qr.received("api/v1/QR/Maintenance").size(), 1u);
        acknowledgePopup();
        const LogBookStatus status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook))).value();
        QCOMPARE(status.data->tulvoStatus, std::optional<qint64>(3));
    }

    // Offline completion: the local report complete with its schedule, its
    // reviewer (full name) and executor; the logbook complete; the common
    // values' reviewer unchanged.
    void submitOffline()
    {
        const qint64 logBook = offlineLogbookAtQR(true);
        QualificationReportStep2Widget *form = openReport({.stepNo = 2});
        QVERIFY(form);
        sign(form);
        form->chooseInterval(0);
        form->setNotification(true);
        // Typed as text, but stored as the number 14, which is checked further down.
        form->reminderField()->setText("14");
        submit(form);
        acknowledgePopup();

        const StoredQRView stored = awaitTask(QRData().getQRDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const QualificationReportDetails &qr = *stored.data;
        // The report's own status is a text and that of its step 1 a number; both have to reach 3.
        QCOMPARE(qr.status, std::optional<QString>("3"));
        QCOMPARE(qr.qualificationReportStep1->qualificationReportStatus, std::optional<qint64>(3));
        QVERIFY(qr.scheduleMaintenance);
        QCOMPARE(qr.scheduleMaintenance->logBookID, std::optional<qint64>(logBook));
        QCOMPARE(qr.scheduleMaintenance->maintenanceInterval, std::optional<QString>(text("mq.LBLMonthly")));
        QCOMPARE(qr.scheduleMaintenance->remindBefore, std::optional<qint64>(14));
        QCOMPARE(qr.scheduleMaintenance->isMQEmailNotificationRequired, std::optional<bool>(true));
        // The stored full name is put together from the first and last name, as the signed
        // reviewer brings only these two.
        QCOMPARE(qr.reviewer->reviewerFullName, std::optional<QString>("Rita Review"));
        QCOMPARE(qr.executor->executedBy, std::optional<QString>(QualificationProgram::demoUserId));
        QVERIFY(!qr.createdDate.value_or(QString()).isEmpty());
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["currentQualification"], Json("LogBook"));
        QCOMPARE(status["tulvoStatus"], Json(3));
        QCOMPARE(status["qualificationReportStatus"]["stepNo"], Json(2));
        const CommonValues values =
            CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        // The report was signed by another reviewer than the one in the common values; completing
        // it must not overwrite the name used for prefilling.
        QCOMPARE(values.reviewer->reviewerFirstName, std::optional<QString>("Lena"));
        QVERIFY(_qr.received("api/v1/LogBook/Review").empty());

        // Reopened: complete, read-only, the schedule as stored, Back only.
        QualificationReportStep2Widget *reopened = openReport({.isCompleted = true, .stepNo = 2});
        // With the report complete there is nothing left to sign or send: the acceptance part is
        // missing, and the schedule fields are filled from the stored record.
        QVERIFY(reopened);
        QVERIFY(reopened->isComplete());
        QVERIFY(!reopened->acceptance());
        QCOMPARE(reopened->intervalField()->value(), text("mq.LBLMonthly"));
        QCOMPARE(reopened->reminderField()->text(), QStringLiteral("14"));
        QCOMPARE(reopened->view()->footer()->buttonKinds(), (QList<Button>{Button::Back}));
    }

    // Without a local report nothing changes and no success is shown.
    void submitOfflineWithoutReport()
    {
        const qint64 logBook = offlineLogbookAtQR(false);
        QualificationReportStep2Widget *form = openReport({.stepNo = 2});
        QVERIFY(form);
        // Taken after the form has opened, so the comparison at the end measures the submit alone.
        const Json before = QualificationProgram::localStatus(logBook);
        sign(form);
        form->chooseInterval(3);
        submit(form);
        // The form passes its own checks here, so the message comes from the storing that found no
        // report, and the completion popup must not appear.
        QVERIFY(SnackBar::current(form->view()));
        QVERIFY(!_qr.root()->window()->findChild<ConfirmationDialog *>());
        QCOMPARE(QualificationProgram::localStatus(logBook), before);
    }

    // Once complete online: the report's row with PDF and e-mail; the PDF is
    // saved under the logbook's version and opened.
    void pdfAndEmailWhenComplete()
    {
        const qint64 logBook = _qr.newLogbook(false);
        QualificationReportStep2Widget *form = openReport({.qualificationID = newQR(logBook), .stepNo = 2});
        QVERIFY(form);
        sign(form);
        form->chooseInterval(1);
        submit(form);
        acknowledgePopup();

        QualificationReportStep2Widget *report = openReport({.isCompleted = true, .stepNo = 2});
        QVERIFY(report && report->isComplete());
        const auto &rows = report->load().rows;
        // Finds the report's row by its type instead of a fixed position. The index is then used
        // for the grid, whose rows are in the same order.
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [](const OverallStatus &r) { return r.qualificationTypeID == 1000; });
        QVERIFY(own != rows.end());
        const int index = int(own - rows.begin());
        QVERIFY(showsAction(report->overview(), index, GridAction::pdf));
        QVERIFY(showsAction(report->overview(), index, GridAction::email));
        QVERIFY(!showsAction(report->overview(), index, GridAction::view));
        QCOMPARE(report->intervalField()->value(), text("mq.LBLYearly"));

        // Completed cases may have opened files before, so the list is emptied to make the count
        // of one valid.
        _opened.clear();
        QSignalSpy handled(report, &QualificationReportStep2Widget::handled);
        report->overview()->triggerAction(index, GridAction::pdf);
        QTRY_VERIFY(!handled.isEmpty());
        QCOMPARE(_opened.size(), 1);
        QVERIFY(_opened.first().endsWith(QStringLiteral("_V1.pdf")));
        // The opener only records the path, so the file's existence shows that the PDF was really
        // saved.
        QVERIFY(QFile::exists(_opened.first()));

        // The e-mail: the company address prefilled; Done sends what the box holds.
        handled.clear();
        report->overview()->triggerAction(index, GridAction::email);
        QTRY_VERIFY(report->emailDialog());
        // Guarded, because the dialog deletes itself when it is done; the pointer turning null is
        // what the wait after the click looks for.
        QPointer<LogbookEmailDialog> dialog = report->emailDialog();
        QVERIFY(!dialog->address().isEmpty());
        screenshot(QStringLiteral("qr-report-complete"), dialog);
        dialog->addressField()->lineEdit()->setText("a@lab.invalid;b@lab.invalid");
        QTest::mouseClick(dialog->frame()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        // The addresses are part of the request's path, which is why the list of all requests is
        // searched. The path is decoded first, as special characters may arrive percent-encoded.
        const Json sent = _qr.server().requests();
        bool found = false;
        // Both addresses travel together in one path segment.
        for (const Json &r : sent)
            found = found
                    || QUrl::fromPercentEncoding(QByteArray::fromStdString(r.value("path", std::string())))
                           .contains(QStringLiteral("EmailLogBookPDF/%1/a@lab.invalid;b@lab.invalid/").arg(logBook));
        QVERIFY(found);
        QVERIFY(SnackBar::current(report->view()));
    }

    // After the completion online: the column opens the logbook view with the
    // MQ and RQ lists open; the dashboard row reads Completed with PDF and
    // e-mail.
    void completedOnlineEverywhere()
    {
        const qint64 logBook = _qr.newLogbook(false);
        completeReport({.qualificationID = newQR(logBook), .stepNo = 2});
        openColumn(logBook);
        QualificationProgress *column = _qr.program().home()->qualificationProgress();
        QVERIFY(column);
        // Completing the report opens the two later stages for work while its own stage is shown
        // as complete.
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::QR)), TulvoStepState::complete);
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::MQ)), TulvoStepState::editing);
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::RQ)), TulvoStepState::editing);

        DashboardWidget *dashboard = openDashboard();
        QVERIFY(dashboard && !dashboard->isOffline());
        const int row = dashboardRow(dashboard, logBook);
        // Must hold before the index is turned into an unsigned one; -1 would become a huge
        // position.
        QVERIFY(row >= 0);
        QCOMPARE(dashboard->rows()[std::size_t(row)].logBookStatus, std::optional<QString>("Completed"));
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->grid());
        QVERIFY(grid);
        QVERIFY(showsAction(grid, row, GridAction::pdf));
        QVERIFY(showsAction(grid, row, GridAction::email));
        // The logbook lives on the server already, so there is nothing to upload.
        QVERIFY(!showsAction(grid, row, GridAction::sync));
    }

    // After the completion offline: the column opens the logbook view with
    // the MQ and RQ lists disabled; the dashboard row reads Completed with its
    // upload icon, whose upload makes the server's logbook complete.
    void completedOfflineEverywhereAndUploaded()
    {
        // Answers every connection check with yes, so the upload does not depend on the network of
        // the machine that runs the test.
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        const qint64 logBook = offlineLogbookAtQR(true);
        completeReport({.stepNo = 2});
        openColumn(logBook);
        QualificationProgress *column = _qr.program().home()->qualificationProgress();
        QVERIFY(column);
        // Tells the local case from the online one, where the same two stages are open instead of
        // disabled.
        QCOMPARE(column->statusRecord().isOffLine, true);
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::QR)), TulvoStepState::complete);
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::MQ)), TulvoStepState::disabled);
        QCOMPARE(column->stageState(QualificationProgress::stageOf(QualificationType::RQ)), TulvoStepState::disabled);

        DashboardWidget *dashboard = openDashboard();
        QVERIFY(dashboard && dashboard->isOffline());
        const int row = dashboardRow(dashboard, logBook);
        QVERIFY(row >= 0);
        QCOMPARE(dashboard->rows()[std::size_t(row)].logBookStatus, std::optional<QString>("Completed"));
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->grid());
        QVERIFY(grid);
        // A local logbook offers its upload in place of the PDF, which becomes available only
        // after the upload.
        QVERIFY(showsAction(grid, row, GridAction::sync));
        QVERIFY(!showsAction(grid, row, GridAction::pdf));

        // The earlier qualifications are on the server already (DQ to RC
        // complete, the logbook at the report): the upload starts at the report.
        const Json done{{"id", 1}, {"status", 4}, {"stepNo", 2}};
        QVERIFY(_qr.server()
                    .controlAt(QStringLiteral("__control/logBookStatus"),
                               {{"logBookID", logBook},
                                {"status",
                                 {{"currentQualification", "QR"},
                                  {"designQualificationStatus", done},
                                  {"installationQualificationStatus", done},
                                  {"operationQualificationStatus", done},
                                  {"performanceQualificationStatus", done},
                                  {"routineCheckStatus", done}}}})
                    .is_object());
        // Sets the local sync position to the report's type, 1000, to match the state just given
        // to the server. The upload would otherwise not begin at the report.
        awaitTask(LogBookData().updateLogbookSyncStatus(1000, QString::number(logBook)));
        awaitTask(dashboard->rowActions()->_onReSyncICONClick(QString::number(logBook)));
        QPointer<TulvoSyncingPopup> popup = _qr.root()->window()->findChild<TulvoSyncingPopup *>();
        QVERIFY(popup);
        // The popup can be closed only when the upload has ended, so this is the sign to read its
        // rows.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), 20000);
        // Rows count from zero: the five qualifications DQ to RC take 0 to 4, and the report is
        // row 5.
        QCOMPARE(popup->rowState(5), SyncRow::State::Done);
        const Json synced = _qr.received("api/v1/QR/Sync");
        QCOMPARE(synced.size(), 1u);
        QCOMPARE(synced[0]["status"], Json("3"));
        QTest::mouseClick(popup->closeButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        const LogBookStatus status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook))).value();
        QCOMPARE(status.data->currentQualification, std::optional<QString>("LogBook"));
        QCOMPARE(status.data->tulvoStatus, std::optional<qint64>(3));
        QCOMPARE(status.data->qualificationReportStatus->stepNo, std::optional<qint64>(2));

        // Online again: the server's row reads Completed, with PDF and e-mail.
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        // The dashboard is opened anew to load the server's list. The row index and the grid are
        // looked up again too, since the old ones belong to the previous dashboard.
        dashboard = openDashboard();
        QVERIFY(dashboard && !dashboard->isOffline());
        const int online = dashboardRow(dashboard, logBook);
        QVERIFY(online >= 0);
        QCOMPARE(dashboard->rows()[std::size_t(online)].logBookStatus, std::optional<QString>("Completed"));
        grid = qobject_cast<DalmiDataGrid *>(dashboard->grid());
        QVERIFY(grid);
        QVERIFY(showsAction(grid, online, GridAction::pdf));
        QVERIFY(showsAction(grid, online, GridAction::email));
    }
};

// Provides the program's entry point for this class. The moc output has to be included after it,
// because a class with Q_OBJECT that is defined in a source file has no header from which its meta
// code could be built.
TULVO_TEST_MAIN(tst_QRStep2)
#include "tst_QRStep2.moc"
