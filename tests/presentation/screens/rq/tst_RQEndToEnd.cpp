#include "../dq/DQScreenTestSupport.h"

#include "presentation/common/BottomNavigationBarWidget.h"
#include "presentation/common/ConfirmationPopup.h"
#include "presentation/common/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoMQRQSyncingPopup.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "repository/LogBookRepo.h"

#include <QFile>
#include <QTemporaryDir>

using namespace dqtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

constexpr int rqE2eWaitMs = 20000;

QString rqE2eText(const char *key) { return tulvoText(QString::fromLatin1(key)); }

} // namespace

// A repair qualification as a user runs it in the real program: a completed
// demo logbook's RQ list, an RQ online through its two steps with a
// certificate, then one offline, uploaded from its row.
class tst_RQEndToEnd : public QObject {
    Q_OBJECT

    DQProgram _p;
    QTemporaryDir _files;

    QWidget *page() const { return _p.router()->topPage(); }

    template <class Form>
    Form *waitForForm()
    {
        QDeadlineTimer deadline(rqE2eWaitMs);
        while (!deadline.hasExpired()) {
            auto *screen = dynamic_cast<StepScreen *>(page());
            if (screen && screen->state() == StepScreen::State::Shown && !_p.layout()->showLoader() && screen->view())
                if (auto *form = qobject_cast<Form *>(screen->view()->form()))
                    return form;
            QTest::qWait(20);
        }
        return nullptr;
    }

    RepairQualificationListScreen *waitForList()
    {
        QDeadlineTimer deadline(rqE2eWaitMs);
        while (!deadline.hasExpired()) {
            auto *list = qobject_cast<RepairQualificationListScreen *>(page());
            if (list && list->state() == QualificationListScreen::State::Shown && !_p.layout()->showLoader())
                return list;
            QTest::qWait(20);
        }
        return nullptr;
    }

    static void press(StepForm *form, Button button)
    {
        QTest::mouseClick(form->view()->footer()->button(button)->textButton(), Qt::LeftButton);
    }

    // The first test's certificate uploaded from a PDF and its state chosen.
    void addCertificate(RQProtocolsoffailuresandrepairStep1Widget *form)
    {
        StepEntryList *list = form->metrology()->testList();
        MetrologicalTestRowEditor *editor = form->metrology()->testEditor();
        const QString path = _files.filePath(QStringLiteral("U-7.pdf"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4 certificate");
        out.close();
        list->openDialog(StepEntryList::Mode::Edit, 0);
        QVERIFY(list->dialog());
        editor->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
        awaitTask(editor->uploadDocument());
        editor->choose(rqE2eText("LBLYes"));
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(form->testRows()[0].documentName.value_or(QString()), QStringLiteral("U-7.pdf"));
    }

    // Steps 1 and 2 of a new RQ from the list's perform button.
    void runRQ(RepairQualificationListScreen *list, bool withCertificate)
    {
        QVERIFY(list->isPerformEnabled());
        QTest::mouseClick(list->performButton()->iconButton(), Qt::LeftButton);
        auto *step1 = waitForForm<RQProtocolsoffailuresandrepairStep1Widget>();
        QVERIFY(step1);
        if (withCertificate) {
            addCertificate(step1);
            if (QTest::currentTestFailed())
                return;
            // The certificate opens the USP section, whose questions are then required.
            QTRY_VERIFY(step1->metrology()->isUSPShown());
            for (const QString &key : {"uspMinimumInitialWeight", "uspReadOutError", "sdCalibration"})
                step1->metrology()->answer(key, rqE2eText("LBLYes"));
        }
        for (const QString &key : RQProtocolsoffailuresandrepairStep1Widget::answerKeys())
            step1->answer(key, rqE2eText("LBLYes"));
        const QString today = DateTimeHelper::now().date().toString("dd-MM-yyyy");
        step1->textField("failureDetectionDate")->setText(today);
        step1->textField("repairDate")->setText(today);
        step1->textField("nextMaintenance")->setText(today);
        press(step1, Button::SaveAndNext);

        auto *step2 = waitForForm<RQFinalDecommissioningStep2Widget>();
        QVERIFY(step2);
        QCOMPARE(step2->dateField()->text(), today);
        step2->chooseAnswer(rqE2eText("LBLYes"));
        press(step2, Button::SaveAndNext);
    }

private slots:
    void initTestCase() { QVERIFY(_p.start()); }
    void cleanupTestCase() { _p.stop(); }

    void repairOnlineThenOfflineAndUpload()
    {
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        _p.newLogbook(false);
        QVERIFY(_p.server().control({{"demo", true}}));
        std::optional<LogBookStatusDetails> completed;
        for (qint64 id = 2; id < 40 && !completed; ++id) {
            const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
            if (status && status->data && status->data->tulvoStatus == 3
                && status->data->language.value_or(QString()) == QLatin1String("en"))
                completed = *status->data;
        }
        QVERIFY(completed);
        const QString logBookID = completed->logBookID.value_or(QString());
        _p.progress()->logBookStatusDetails = *completed;
        _p.progress()->setLogBookDetails(QStringLiteral("logBookID"), logBookID);
        _p.progress()->reLoadStepper(false);

        // Online: through step 2 with a certificate and back on the list, completed.
        _p.open(RepairQualificationListRoute());
        RepairQualificationListScreen *list = waitForList();
        QVERIFY(list);
        const size_t before = list->rows().size();
        runRQ(list, true);
        if (QTest::currentTestFailed())
            return;
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), before + 1);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        const Json step1 = _p.received("api/v1/RQ/Step1");
        QCOMPARE(step1.size(), 1u);
        QCOMPARE(step1[0]["faultDetection"]["metrologicalTests"][0]["documentName"], Json("U-7.pdf"));
        QCOMPARE(_p.received("api/v1/RQ/Step2").size(), 1u);

        // Offline: the list from the local store (the common values the
        // online list kept), a new RQ there, uploaded from its row.
        awaitTask(list->switchMode(OnlineOfflineToggle::offline));
        QTest::qWait(50);
        list = waitForList();
        QVERIFY(list);
        QVERIFY(list->isOffline());
        QVERIFY(list->rows().empty());
        runRQ(list, false);
        if (QTest::currentTestFailed())
            return;
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1u);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        QCOMPARE(_p.received("api/v1/RQ/Step2").size(), 1u);

        awaitTask(list->uploadRow(0));
        auto *popup = qobject_cast<TulvoMQRQSyncingPopup *>(list->uploadDialog());
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), rqE2eWaitMs);
        QCOMPARE(popup->rowState(0), SyncRow::State::Done);
        QSignalSpy reloaded(list, &QualificationListScreen::rowsReloaded);
        QTest::mouseClick(popup->closeButton()->textButton(), Qt::LeftButton);
        QVERIFY(reloaded.wait(rqE2eWaitMs));
        QVERIFY(list->rows().empty());
        const Json synced = _p.received("api/v1/RQ/Sync");
        QCOMPARE(synced.size(), 1u);
        QCOMPARE(synced[0]["repairQualificationStep2"]["equipmentScrappedProperly"], Json(rqE2eText("LBLYes").toStdString()));
        _p.progress()->setMQRQMode(false);
    }
};

QTEST_MAIN(tst_RQEndToEnd)
#include "tst_RQEndToEnd.moc"
