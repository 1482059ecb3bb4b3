/*
 * Drives the running program through its own widgets and then checks what the test server
 * received. The slots share one program instance and one demo seeding, and Qt Test runs them in
 * the order they are declared. Each slot makes a completed logbook current, opens the list and
 * hands it to the common three-step run, which leaves the caller to wait for the list again. The
 * first slot compares absolute counts of received bodies, while the second measures growth from
 * counts it takes beforehand, because the server's record carries over between them.
 */
#include "../common/EndToEndSupport.h"
#include "../common/QualificationTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"

#include "support/MetrologicalProtocolFixtures.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace e2etest;
using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// A maintenance qualification as a user runs it in the real program: a
// completed demo logbook's MQ list, an MQ online through its three steps, then
// one offline, uploaded from its row.
class tst_MQEndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _p;
    QTemporaryDir _certificates;
    // Set only after the server accepts the demo request, so a failed seeding is tried again by
    // the next slot.
    bool _demoSeeded = false;
    // Carries the first slot's logbook to the second, which starts its search one identifier
    // later. With 5 stored here, the second slot searches from 6.
    qint64 _usedLogbook = 0;

    // The namespace qualifier in the body is required: this member hides the helper of the same
    // name, so an unqualified call would find only the member.
    MaintenanceQualificationListScreen *waitForList()
    {
        return e2etest::waitForList<MaintenanceQualificationListScreen>(_p);
    }

    // Steps 1 to 3 of a new MQ from the list's perform button.
    void runMQ(MaintenanceQualificationListScreen *list, bool expectsAddress,
               const std::function<void(MQMaintenanceProtocolStep3Widget *)> &beforeSubmit = {})
    {
        // A failed check in here ends only this helper, not the slot that called it.
        QVERIFY(list->isPerformEnabled());
        QTest::mouseClick(list->performButton()->iconButton(), Qt::LeftButton);
        auto *step1 = waitForForm<MQServiceProviderStep1Widget>(_p);
        QVERIFY(step1);
        // Has to be read before the loop below overwrites the field, as it tests what the form
        // filled in by itself.
        if (expectsAddress)
            QVERIFY(!step1->textField("mqStep1Address")->text().isEmpty());
        // Matched by position with textKeys(), so the order matters and there must be at least
        // eight keys. The last value is deliberately empty. "Ada Service" is looked for again in
        // the body uploaded from the offline run.
        const QStringList values{"Ada Service", "0301 555", "Main Street 1", "Berlin", "10115", "Germany",
                                 "service@example.org", ""};
        for (int i = 0; i < values.size(); ++i)
            step1->textField(MQServiceProviderStep1Widget::textKeys()[i])->setText(values[i]);
        step1->chooseContract(text("LBLYes"));
        press(step1, Button::SaveAndNext);

        auto *step2 = waitForForm<MQMaintenanceFrequencyStep2Widget>(_p);
        QVERIFY(step2);
        // The demo logbook's schedule: yearly.
        QCOMPARE(step2->interval(), QStringLiteral("Yearly"));
        // Replaces the yearly interval just checked with a custom one of 90 days.
        step2->chooseInterval(text("mq.LBLCustom"));
        step2->daysField()->setText("90");
        press(step2, Button::SaveAndNext);
        // Saving step 2 first raises a confirmation; step 3 is awaited only after its okay button
        // is clicked.
        QTRY_VERIFY(step2->confirmation());
        QTest::mouseClick(step2->confirmation()->okayButton()->textButton(), Qt::LeftButton);

        auto *step3 = waitForForm<MQMaintenanceProtocolStep3Widget>(_p);
        QVERIFY(step3);
        for (const QString &key : MQMaintenanceProtocolStep3Widget::answerKeys())
            step3->answer(key, text("LBLYes"));
        step3->textField("maintenanceDate")->setText(today());
        step3->textField("nextMaintenance")->setText(today());
        // The hook runs once the answers and dates are in and before the submit, so it can add to
        // a form that is otherwise complete. The default empty function tests false and is
        // skipped.
        if (beforeSubmit)
            beforeSubmit(step3);
        press(step3, Button::SaveAndNext);
    }

    // The demo's first completed English logbook from `firstID` on, made
    // the current one; its identifier (0: none).
    qint64 selectCompletedLogbook(qint64 firstID)
    {
        if (!_demoSeeded) {
            _p.newLogbook(false);
            if (!_p.server().control({{"demo", true}}))
                return 0;
            _demoSeeded = true;
        }
        // Runs on every call, unlike the seeding, so each slot can move to a different logbook. A
        // result of 0 makes the caller's QVERIFY fail.
        _usedLogbook = openCompletedDemoLogbook(_p, firstID);
        return _usedLogbook;
    }

private slots:
    // If the start fails, Qt Test runs none of the test slots.
    void initTestCase() { QVERIFY(_p.start()); }
    void cleanupTestCase() { _p.stop(); }

    void maintenanceOnlineThenOfflineAndUpload()
    {
        // Replaces the connectivity check with one that reports a connection at once, so the
        // result doesn't depend on the machine's network.
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        QVERIFY(selectCompletedLogbook(2));

        // Online: through step 3 and back on the list, completed.
        _p.open(MaintenanceQualificationListRoute());
        MaintenanceQualificationListScreen *list = waitForList();
        QVERIFY(list);
        // Starting from an empty list is what lets the checks below take row 0 as the MQ just
        // made.
        QVERIFY(list->rows().empty());
        runMQ(list, true);
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1u);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        // An absolute count: a step 3 body received before this slot would break it.
        QCOMPARE(_p.received("api/v1/MQ/Step3").size(), 1u);

        // Offline: the list from the local store, a new MQ there, uploaded from its row.
        list = switchListMode(_p, list, OnlineOfflineToggle::offline);
        QVERIFY(list);
        QVERIFY(list->isOffline());
        // The MQ completed online doesn't show in the offline list, so the next row to appear is
        // the offline one.
        QVERIFY(list->rows().empty());
        runMQ(list, true);
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1u);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        // Still one: the offline submit stayed local and sent nothing to the step 3 endpoint.
        QCOMPARE(_p.received("api/v1/MQ/Step3").size(), 1u);

        uploadFirstRow(list);
        // A failure recorded inside a helper doesn't return from this slot, so it has to be tested
        // for here.
        if (QTest::currentTestFailed())
            return;
        // An uploaded MQ leaves the offline list.
        QVERIFY(list->rows().empty());
        const Json synced = _p.received("api/v1/MQ/Sync");
        QCOMPARE(synced.size(), 1u);
        QCOMPARE(synced[0]["maintenanceQualificationStep1"]["mqStep1PersonName"], Json("Ada Service"));
        _p.progress()->setMQRQMode(false);
    }

    // Certificates on the first two tests, the sections filled and
    // submitted; the MQ reopened read-only from the list, a certificate
    // opened, then one field edited.
    void certifiedProtocolReopenedAndEdited()
    {
        QVERIFY(_certificates.isValid());
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        // Repeated from the end of the first slot, which gets that far only if its earlier checks
        // pass.
        _p.progress()->setMQRQMode(false);
        // Another logbook than the first run's: its schedule is still the demo's.
        QVERIFY(selectCompletedLogbook(_usedLogbook + 1));
        // Shared ownership keeps the object readable here after it is handed over, so the number
        // of comment prompts can be checked at the end.
        auto prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(prompts);
        // A failing QVERIFY returns early, and the guard clears the prompts on that path too.
        const auto restorePrompts = qScopeGuard([] { EditDataManager::setPrompts({}); });
        _p.open(MaintenanceQualificationListRoute());
        MaintenanceQualificationListScreen *list = waitForList();
        QVERIFY(list);
        // The list may open offline, the mode the first slot switched to, but this run's submit
        // has to reach the server.
        if (list->isOffline()) {
            list = switchListMode(_p, list, OnlineOfflineToggle::online);
            QVERIFY(list);
        }
        const size_t before = list->rows().size();
        // The server keeps what it received since its last reset (the first
        // run's uploads among it): this run's bodies are the ones after these.
        const size_t step3Before = _p.received("api/v1/MQ/Step3").size();
        runMQ(list, true, [this](MQMaintenanceProtocolStep3Widget *step3) {
            MetrologicalProtocolParts *parts = step3->metrology();
            uploadCertificate(parts, 0, _certificates, QStringLiteral("U-5.pdf"));
            uploadCertificate(parts, 1, _certificates, QStringLiteral("D-6.pdf"));
            QVERIFY(!parts->uspSection()->isHidden());
            QVERIFY(!parts->dakksSection()->isHidden());
            parts->textField("minimumInitialWeight")->setText("20 mg");
            parts->textField("sdReproducibilityFrom")->setText("0.1");
            parts->textField("sdReproducibilityTo")->setText("0.2");
            for (const QString &key : MetrologicalProtocolParts::answerKeys())
                parts->answer(key, text("LBLYes"));
        });
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), before + 1);
        const Json sent = _p.received("api/v1/MQ/Step3");
        QCOMPARE(sent.size(), step3Before + 1);
        const Json &submitted = sent.back();
        QCOMPARE(submitted["isSavedForLater"], Json(false));
        // Both expected log numbers equal the certificate file names without their extension:
        // U-5.pdf and U-5, D-6.pdf and D-6.
        QCOMPARE(submitted["maintenanceLog"]["uspLogNumber"], Json("U-5"));
        QCOMPARE(submitted["maintenanceLog"]["dakksLogNumber"], Json("D-6"));
        QCOMPARE(submitted["maintenanceLog"]["metrologicalTests"][0]["documentName"], Json("U-5.pdf"));
        // The identifier is accepted as a JSON string or a number, so "17" and 17 both give 17.
        const Json &sentID = submitted["maintenanceQualificationID"];
        const qint64 mq = sentID.is_string() ? QString::fromStdString(sentID.get<std::string>()).toLongLong()
                                             : sentID.get<qint64>();

        // Reopened read-only from its row, through to the protocol.
        int index = -1;
        // Found by identifier because the list may hold older rows; the index stays -1 when
        // nothing matches.
        for (size_t i = 0; i < list->rows().size(); ++i)
            if (list->rows()[i].row.qualificationID == mq)
                index = int(i);
        QVERIFY(index >= 0);
        list->openRow(index);
        auto *step1 = waitForForm<MQServiceProviderStep1Widget>(_p);
        QVERIFY(step1);
        press(step1, Button::Next);
        auto *step2 = waitForForm<MQMaintenanceFrequencyStep2Widget>(_p);
        QVERIFY(step2);
        press(step2, Button::Next);
        auto *step3 = waitForForm<MQMaintenanceProtocolStep3Widget>(_p);
        QVERIFY(step3);
        QVERIFY(step3->view()->isReadOnly());
        MetrologicalProtocolParts *parts = step3->metrology();
        QCOMPARE(parts->textField("uspLogNumber")->text(), QStringLiteral("U-5"));
        QVERIFY(!parts->testList()->addButton()->iconButton()->isEnabled());

        // The first test's certificate, opened from the view dialog.
        QStringList opened;
        // Records the path instead of opening the document. The lambda refers to a local list, so
        // it must not outlive this slot.
        TulvoLinkLabel::setOpener([&opened](const QString &path) { opened << path; });
        parts->testList()->openDialog(StepEntryList::Mode::View, 0);
        QVERIFY(parts->testList()->dialog());
        auto *link = parts->testList()->dialog()->findChild<TulvoLinkLabel *>(QStringLiteral("certificateLink"));
        QVERIFY(link);
        QTest::mouseClick(link->textLabel(), Qt::LeftButton);
        // The click starts a download, and the path is checked only after it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!link->isDownloading(), waitMs);
        TulvoLinkLabel::setOpener({});
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].endsWith(QStringLiteral("U-5.pdf")));
        QTest::mouseClick(parts->testList()->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!parts->testList()->dialog());

        // One field edited with its comment.
        StepView *view = step3->view();
        QVERIFY(view->editSwitch());
        view->setEditMode(true);
        TulvoFormTextBox *dakks = parts->textField("dakksLogNumber");
        // Asks for visibility relative to step3, so the answer doesn't depend on whether the
        // window itself is showing.
        QTRY_VERIFY(dakks->label()->editIcon()->isVisibleTo(step3));
        QTest::mouseClick(dakks->label()->editIcon(), Qt::LeftButton);
        dakks->setText(QStringLiteral("D-7"));
        // Attached before the save click so that the signal can't be missed.
        QSignalSpy recorded(view, &StepView::editRecorded);
        const size_t editsBefore = _p.received("api/v1/LogBook/Qualification").size();
        QTest::mouseClick(dakks->label()->saveIcon(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, waitMs);
        QCOMPARE(prompts->commentsAsked, 1);
        const Json edits = _p.received("api/v1/LogBook/Qualification");
        QCOMPARE(edits.size(), editsBefore + 1);
        QCOMPARE(edits.back()["fieldName"], Json("dakksLogNumber"));
        // The old value is the number submitted with the protocol, the new one the text typed
        // above.
        QCOMPARE(edits.back()["transactions"][0]["oldValue"], Json("D-6"));
        QCOMPARE(edits.back()["transactions"][0]["newValue"], Json("D-7"));
        // Recording the edit also ends edit mode, with no call from here to switch it off.
        QVERIFY(!view->isEditMode());
        QVERIFY(view->hasHistory(QStringLiteral("dakksLogNumber")));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file rather
// than a header.
TULVO_TEST_MAIN(tst_MQEndToEnd)
#include "tst_MQEndToEnd.moc"
