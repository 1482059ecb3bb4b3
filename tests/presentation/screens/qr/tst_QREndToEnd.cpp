/*
 * Runs one qualification report through the started program, mostly by clicks on the real widgets,
 * and reads back the requests that reached the server. A single test method carries the whole
 * path, and each part relies on the state the part before it left: the seeded logbook feeds step
 * 1, its save opens step 2, and the signed review and schedule lead to the logbook view and the
 * finished report. The order of the parts therefore can't be changed. The download directory and
 * the file opener are replaced before the test and put back after it; the opener's list of paths
 * is what the PDF check reads.
 */
#include "../common/EndToEndSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/qr/QualificationReportStep2Widget.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/data/TulvoFileService.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using namespace qualtest;
using namespace e2etest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Expected texts come from the same translation lookup as the tests' choices, so the comparisons
// don't depend on the wording behind a key.
QString qrE2eText(const char *key) { return tulvoText(QString::fromLatin1(key)); }

} // namespace

// The qualification report as a user runs it in the real program: a logbook
// standing at the QR after routine checks answered No, opened from the
// column, steps 1 and 2 with review and schedule, Submit and Proceed; then
// the logbook view, the complete report with its PDF, and the MQ list.
class tst_QREndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _p;
    // Receives the downloads through the directory override. The folder is deleted together with
    // this object, so the override is cleared in cleanupTestCase, while the folder still exists.
    QTemporaryDir _documents;
    QStringList _opened;

    QWidget *page() const { return _p.router()->topPage(); }
    QualificationProgress *column() { return _p.program().home()->qualificationProgress(); }

    void tap(int stage)
    {
        // The spy has to exist before the click. If the tap is handled within the click, count()
        // is already 1 and wait() is skipped; otherwise wait() would sit out its time for a signal
        // that has passed.
        QSignalSpy handled(column(), &QualificationProgress::stageTapHandled);
        QTest::mouseClick(column()->stepper()->stepEntry(stage), Qt::LeftButton);
        QVERIFY(handled.count() || handled.wait(waitMs));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_documents.isValid());
        QVERIFY(_p.start());
        // A fixed answer of true keeps the test online whatever the network of the machine is.
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        TulvoFileService::setDownloadDirectoryOverride(_documents.path());
        // Returning true reports the file as opened without starting a viewer. The lambda holds
        // this, so it must not outlive the test object.
        DesktopOpener::setOpener([this](const QString &path) {
            _opened << path;
            return true;
        });
    }

    void cleanupTestCase()
    {
        DesktopOpener::setOpener({});
        TulvoFileService::setDownloadDirectoryOverride({});
        _p.stop();
    }

    void reportFromTheColumnToTheMQList()
    {
        _p.newLogbook(false);
        const Json done{{"id", 1}, {"status", 4}, {"stepNo", 2}};
        const Json form{{"companyName", "Example Labs"},
                        {"equipmentType", "Analytical balance"},
                        {"language", "en"},
                        {"serialNumber", "SN-1"}};
        const Json status{{"currentQualification", "QR"},
                          {"designQualificationStatus", done},
                          {"installationQualificationStatus", done},
                          {"operationQualificationStatus", done},
                          {"performanceQualificationStatus", done},
                          // Routine checks answered No: finished in their first step.
                          {"routineCheckStatus", {{"id", 2}, {"status", 3}, {"stepNo", 1}}}};
        // Puts the four earlier qualifications and the routine checks on the server in one call
        // instead of running their screens. A reply without logBookID gives 0, which the check
        // below refuses.
        const Json seeded =
            _p.server().controlAt(QStringLiteral("__control/logBookStatus"), {{"form", form}, {"status", status}});
        QVERIFY(seeded.is_object());
        const qint64 logBook = seeded.value("logBookID", qint64(0));
        QVERIFY(logBook > 0);

        // Opened as the dashboard opens it: the column lands on QR step 1.
        _p.progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(logBook));
        // The logbook is named before the column is shown, since the column's stages are those of
        // that logbook.
        _p.layout()->selectVerticalMenuBar(2);
        _p.layout()->setQualificationProgress(true);
        auto *step1 = waitForForm<QREquipmentQualificationStep1Widget>(_p);
        QVERIFY(step1);
        QVERIFY(column()->isRCSkipped());
        // A failed check inside a helper leaves only that helper, so currentTestFailed() is asked
        // after each choice to end the test here too.
        for (const QString &key : QREquipmentQualificationStep1Widget::answerKeys()) {
            choose(step1->answerField(key), qrE2eText("LBLYes"));
            QVERIFY(!QTest::currentTestFailed());
        }
        type(step1->remarks(), QStringLiteral("Installed as planned"));
        press(step1, Button::SaveAndNext);

        // Step 2: the reviewer prefilled from the PQ (the routine checks had no
        // review), signed on the pad; then the schedule.
        auto *step2 = waitForForm<QualificationReportStep2Widget>(_p);
        QVERIFY(step2);
        // One entry, not just a filled list: the single press must not send the save twice.
        const Json saved = _p.received("api/v1/QR/Step1");
        QCOMPARE(saved.size(), 1u);
        QCOMPARE(saved[0]["qrRemarks"], Json("Installed as planned"));
        QVERIFY(!step2->isComplete());
        QVERIFY(step2->acceptance());
        // Only the latest request counts here, so earlier ones for a reviewer don't disturb the
        // check. Type 1004 shows where the prefilled reviewer is taken from.
        const Json asked = _p.received("api/v1/LogBook/Reviewer");
        QVERIFY(!asked.empty());
        QCOMPARE(asked.back()["qualificationTypeID"], Json(1004));
        press(step2->acceptance()->requestReviewButton());
        signOpenDialog(_p, QStringLiteral("Rita"), QStringLiteral("Review"), QStringLiteral("QA lead"));
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY(step2->acceptance()->isSigned());
        QVERIFY(step2->scheduleSection());
        choose(step2->intervalField(), qrE2eText("mq.LBLYearly"));
        QVERIFY(!QTest::currentTestFailed());
        press(step2, Button::SaveAndNext);
        ConfirmationDialog *dialog = nullptr;
        // The search is repeated at each try, and the assignment inside the condition leaves the
        // found dialog in the pointer once the check passes.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _p.root()->window()->findChild<ConfirmationDialog *>()) != nullptr, waitMs);
        const Json review = _p.received("api/v1/LogBook/Review");
        QCOMPARE(review.size(), 1u);
        QCOMPARE(review[0]["reviewer"]["reviewerFirstName"], Json("Rita"));
        // The drawn signature has no fixed value to compare with, so it only has to be present.
        QVERIFY(!review[0]["reviewer"]["reviewerSignature"].get<std::string>().empty());
        const Json schedule = _p.received("api/v1/QR/Maintenance");
        QCOMPARE(schedule.size(), 1u);
        // The interval travels as the displayed text, not as its key.
        QCOMPARE(schedule[0]["maintenanceInterval"], Json(qrE2eText("mq.LBLYearly").toStdString()));
        awaitTask(dialog->press());

        // Proceed: the column reloads and opens the logbook view.
        QTRY_COMPARE_WITH_TIMEOUT(_p.program().childRouteName(), QStringLiteral("LogBookViewRoute"), waitMs);
        // The route name can change while the column is still reloading, so the page and the stage
        // states are read only after the loader is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!_p.layout()->showLoader(), waitMs);
        auto *view = qobject_cast<LogBookViewScreen *>(page());
        QVERIFY(view);
        QCOMPARE(view->logId(), QString::number(logBook));
        // Finishing the report opens two stages at once: both MQ and RQ stand at editing.
        QCOMPARE(column()->stageState(QualificationProgress::stageOf(QualificationType::QR)), TulvoStepState::complete);
        QCOMPARE(column()->stageState(QualificationProgress::stageOf(QualificationType::MQ)), TulvoStepState::editing);
        QCOMPARE(column()->stageState(QualificationProgress::stageOf(QualificationType::RQ)), TulvoStepState::editing);

        // The QR stage: the complete report with its schedule read-only, its
        // PDF saved and opened from the report's row.
        tap(QualificationProgress::stageOf(QualificationType::QR));
        // The same form class as step 2 serves the finished report; what tells them apart is
        // isComplete(), the absent acceptance section and a footer with Back alone.
        auto *report = waitForForm<QualificationReportStep2Widget>(_p);
        QVERIFY(report);
        QVERIFY(report->isComplete());
        QVERIFY(!report->acceptance());
        QCOMPARE(report->intervalField()->value(), qrE2eText("mq.LBLYearly"));
        QCOMPARE(report->view()->footer()->buttonKinds(), (QList<Button>{Button::Back}));
        const auto &rows = report->load().rows;
        // The position in the loaded rows is used below as the grid's row number, so the grid must
        // show them in loaded order. The end check comes first, as an offset from a missing row
        // would point past the last one.
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [](const OverallStatus &r) { return r.qualificationTypeID == 1000; });
        QVERIFY(own != rows.end());
        DalmiDataGrid *grid = report->overview();
        // Until the action has been laid out its rectangle is empty, and the centre of an empty
        // rectangle is no place to click.
        QTRY_VERIFY(!grid->actionRect(int(own - rows.begin()), GridAction::pdf).isEmpty());
        QSignalSpy handled(report, &QualificationReportStep2Widget::handled);
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          grid->actionRect(int(own - rows.begin()), GridAction::pdf).center());
        QTRY_VERIFY_WITH_TIMEOUT(!handled.isEmpty(), waitMs);
        QCOMPARE(_opened.size(), 1);
        QVERIFY(QFile::exists(_opened.first()));

        // The MQ list, open for a new MQ.
        tap(QualificationProgress::stageOf(QualificationType::MQ));
        MaintenanceQualificationListScreen *list = nullptr;
        // The cast is repeated at each try and stands first, so state() is never called on a null
        // list while another page is still on top.
        QTRY_VERIFY_WITH_TIMEOUT((list = qobject_cast<MaintenanceQualificationListScreen *>(page()))
                                     && list->state() == QualificationListScreen::State::Shown
                                     && !_p.layout()->showLoader(),
                                 waitMs);
        QVERIFY(QualificationProgress::isActive(QualificationProgress::stageOf(QualificationType::MQ)));
        // No MQ exists yet for this logbook, and the list still has to let the user start one.
        QVERIFY(list->rows().empty());
        QVERIFY(list->isPerformEnabled());
        _p.layout()->setQualificationProgress(false);
    }
};

TULVO_TEST_MAIN(tst_QREndToEnd)
#include "tst_QREndToEnd.moc"
