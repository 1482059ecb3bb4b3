#include "../dq/DQScreenTestSupport.h"

#include "presentation/common/BottomNavigationBarWidget.h"
#include "presentation/common/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/qr/QualificationReportStep2Widget.h"
#include "presentation/shared/datatable/DalmiDataGrid.h"
#include "servicelayer/data/TulvoFileService.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

using namespace dqtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

constexpr int qrE2eWaitMs = 20000;

QString qrE2eText(const char *key) { return tulvoText(QString::fromLatin1(key)); }

// A reviewer who signed on the pad just now.
Reviewer qrE2eReviewer()
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 3));
    painter.drawLine(20, 50, 180, 15);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Reviewer r;
    r.reviewerFirstName = QStringLiteral("Rita");
    r.reviewerLastName = QStringLiteral("Review");
    r.reviewerDesignation = QStringLiteral("QA lead");
    r.reviewerIsAgreementSigned = true;
    r.signature = QString::fromLatin1(bytes.toBase64());
    r.isSelected = false;
    r.isDefault = false;
    return r;
}

} // namespace

// The qualification report as a user runs it in the real program: a logbook
// standing at the QR after routine checks answered No, opened from the
// column, steps 1 and 2 with review and schedule, Submit and Proceed; then
// the logbook view, the complete report with its PDF, and the MQ list.
class tst_QREndToEnd : public QObject {
    Q_OBJECT

    DQProgram _p;
    QTemporaryDir _documents;
    QStringList _opened;

    QWidget *page() const { return _p.router()->topPage(); }
    QualificationProgress *column() { return _p.program().home()->qualificationProgress(); }

    template <class Form>
    Form *waitForForm()
    {
        QDeadlineTimer deadline(qrE2eWaitMs);
        while (!deadline.hasExpired()) {
            auto *screen = dynamic_cast<StepScreen *>(page());
            if (screen && screen->state() == StepScreen::State::Shown && !_p.layout()->showLoader() && screen->view())
                if (auto *form = qobject_cast<Form *>(screen->view()->form()))
                    return form;
            QTest::qWait(20);
        }
        return nullptr;
    }

    static void press(StepForm *form, Button button)
    {
        QTest::mouseClick(form->view()->footer()->button(button)->textButton(), Qt::LeftButton);
    }

    void tap(int stage)
    {
        QSignalSpy handled(column(), &QualificationProgress::stageTapHandled);
        QTest::mouseClick(column()->stepper()->stepEntry(stage), Qt::LeftButton);
        QVERIFY(handled.count() || handled.wait(qrE2eWaitMs));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_documents.isValid());
        QVERIFY(_p.start());
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        TulvoFileService::setDownloadDirectoryOverride(_documents.path());
        CommonHelper::setOpener([this](const QString &path) {
            _opened << path;
            return true;
        });
    }

    void cleanupTestCase()
    {
        CommonHelper::setOpener({});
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
        const Json seeded =
            _p.server().controlAt(QStringLiteral("__control/logBookStatus"), {{"form", form}, {"status", status}});
        QVERIFY(seeded.is_object());
        const qint64 logBook = seeded.value("logBookID", qint64(0));
        QVERIFY(logBook > 0);

        // Opened as the dashboard opens it: the column lands on QR step 1.
        _p.progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(logBook));
        _p.layout()->selectVerticalMenuBar(2);
        _p.layout()->setQualificationProgress(true);
        auto *step1 = waitForForm<QREquipmentQualificationStep1Widget>();
        QVERIFY(step1);
        QVERIFY(column()->isRCSkipped());
        for (const QString &key : QREquipmentQualificationStep1Widget::answerKeys())
            step1->answer(key, qrE2eText("LBLYes"));
        press(step1, Button::SaveAndNext);

        auto *step2 = waitForForm<QualificationReportStep2Widget>();
        QVERIFY(step2);
        QVERIFY(!step2->isComplete());
        QVERIFY(step2->acceptance());
        step2->acceptance()->onReviewerSigned(qrE2eReviewer());
        step2->chooseInterval(1);
        press(step2, Button::SaveAndNext);
        ConfirmationDialog *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _p.root()->findChild<ConfirmationDialog *>()) != nullptr, qrE2eWaitMs);
        awaitTask(dialog->press());
        QCOMPARE(_p.received("api/v1/LogBook/Review").size(), 1u);
        QCOMPARE(_p.received("api/v1/QR/Maintenance").size(), 1u);

        // Proceed: the column reloads and opens the logbook view.
        QTRY_COMPARE_WITH_TIMEOUT(_p.program().childRouteName(), QStringLiteral("LogBookViewRoute"), qrE2eWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!_p.layout()->showLoader(), qrE2eWaitMs);
        QCOMPARE(column()->stageState(QualificationProgress::QR), TulvoStepState::complete);
        QCOMPARE(column()->stageState(QualificationProgress::MQList), TulvoStepState::editing);

        // The QR stage: the complete report, its PDF saved and opened.
        tap(QualificationProgress::QR);
        auto *report = waitForForm<QualificationReportStep2Widget>();
        QVERIFY(report);
        QVERIFY(report->isComplete());
        const auto &rows = report->load().rows;
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [](const OverallStatus &r) { return r.qualificationTypeID == 1000; });
        QVERIFY(own != rows.end());
        QSignalSpy handled(report, &QualificationReportStep2Widget::handled);
        report->overview()->triggerAction(int(own - rows.begin()), GridAction::pdf);
        QTRY_VERIFY_WITH_TIMEOUT(!handled.isEmpty(), qrE2eWaitMs);
        QCOMPARE(_opened.size(), 1);
        QVERIFY(QFile::exists(_opened.first()));

        // The MQ list, open for a new MQ.
        tap(QualificationProgress::MQList);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MaintenanceQualificationListScreen *>(page()), qrE2eWaitMs);
        _p.layout()->setQualificationProgress(false);
    }
};

QTEST_MAIN(tst_QREndToEnd)
#include "tst_QREndToEnd.moc"
