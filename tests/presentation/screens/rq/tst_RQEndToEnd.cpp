#include "../common/EndToEndSupport.h"
#include "../common/QualificationTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"

#include "support/MetrologicalProtocolFixtures.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using namespace e2etest;
using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// A repair qualification as a user runs it in the real program: a completed
// demo logbook's RQ list, an RQ online through its two steps with a
// certificate, then one offline, uploaded from its row.
class tst_RQEndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _p;
    QTemporaryDir _files;

    RepairQualificationListScreen *waitForList() { return e2etest::waitForList<RepairQualificationListScreen>(_p); }

    // The first test's certificate uploaded from a PDF and its state chosen.
    void addCertificate(RQProtocolsoffailuresandrepairStep1Widget *form)
    {
        uploadCertificate(form->metrology(), 0, _files, QStringLiteral("U-7.pdf"), text("LBLYes"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->testRows()[0].documentName.value_or(QString()), QStringLiteral("U-7.pdf"));
    }

    // Steps 1 and 2 of a new RQ from the list's perform button.
    void runRQ(RepairQualificationListScreen *list, bool withCertificate)
    {
        QVERIFY(list->isPerformEnabled());
        QTest::mouseClick(list->performButton()->iconButton(), Qt::LeftButton);
        auto *step1 = waitForForm<RQProtocolsoffailuresandrepairStep1Widget>(_p);
        QVERIFY(step1);
        if (withCertificate) {
            addCertificate(step1);
            if (QTest::currentTestFailed())
                return;
            // The certificate opens the USP section, whose questions are then required.
            QTRY_VERIFY(step1->metrology()->isUSPShown());
            for (const QString &key : {"uspMinimumInitialWeight", "uspReadOutError", "sdCalibration"})
                step1->metrology()->answer(key, text("LBLYes"));
        }
        for (const QString &key : RQProtocolsoffailuresandrepairStep1Widget::answerKeys())
            step1->answer(key, text("LBLYes"));
        const QString today = qualtest::today();
        step1->textField("failureDetectionDate")->setText(today);
        step1->textField("repairDate")->setText(today);
        step1->textField("nextMaintenance")->setText(today);
        press(step1, Button::SaveAndNext);

        auto *step2 = waitForForm<RQFinalDecommissioningStep2Widget>(_p);
        QVERIFY(step2);
        QCOMPARE(step2->dateField()->text(), today);
        step2->chooseAnswer(text("LBLYes"));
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
        QVERIFY(openCompletedDemoLogbook(_p, 2));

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
        list = switchListMode(_p, list, OnlineOfflineToggle::offline);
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

        uploadFirstRow(list);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(list->rows().empty());
        const Json synced = _p.received("api/v1/RQ/Sync");
        QCOMPARE(synced.size(), 1u);
        QCOMPARE(synced[0]["repairQualificationStep2"]["equipmentScrappedProperly"], Json(stdText("LBLYes")));
        _p.progress()->setMQRQMode(false);
    }
};

TULVO_TEST_MAIN(tst_RQEndToEnd)
#include "tst_RQEndToEnd.moc"
