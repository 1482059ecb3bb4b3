/*
 * Uploads a whole qualification chain through the program's own repositories and then opens the
 * logbook online to check what a user sees. uploadedLogbook() creates the logbook, switches it to
 * offline and sends the six stages in order, with edits to one DQ and one IQ field. The tests then
 * go through the column: stage states and lists, the history of the DQ field, and the IQ's
 * read-only form. Each test uploads a logbook of its own, while the running program is shared.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/EditTransactionDialog.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "repository/DQRepo.h"
#include "repository/IQRepo.h"
#include "repository/LogBookRepo.h"
#include "repository/OQRepo.h"
#include "repository/PQRepo.h"
#include "repository/QRRepo.h"
#include "repository/RCRepo.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/ProgressColumnSteps.h"
#include "support/TestMain.h"

#include <QtTest>

// A logbook whose whole chain was recorded offline and uploaded, opened online
// afterwards: the stand-in keeps what its uploads say, so the program shows
// what users will see against the server. The chain is complete, so MQ and
// RQ open; a completed qualification opens read-only with its values, the
// offline edits applied.
class tst_UploadedLogbook : public QObject, ProgressColumnSteps {
    Q_OBJECT

    using S = TulvoStepState;
    using P = QualificationProgress;

    // The form of the step screen on top once it is shown; null before.
    template <class Form>
    Form *shownForm() const
    {
        // A page that is not a step screen, is still loading or has no view yet gives null.
        // Callers poll this helper until the form appears, so it must not fail in these states.
        auto *screen = qobject_cast<StepScreen *>(nested()->topPage());
        if (!screen || screen->state() != StepScreen::State::Shown || !screen->view())
            return nullptr;
        // A form of another type gives null as well, so a wrong page ends in the caller's time-out
        // and not in a bad cast.
        return qobject_cast<Form *>(screen->view()->form());
    }

    // A logbook created online, taken offline, and its chain uploaded as the
    // synchronisation sends it; its identifier.
    static qint64 uploadedLogbook()
    {
        const Json form{{"companyName", "Example Labs"}, {"equipmentType", "Analytical balance"},
                        {"language", "en"},              {"serialNumber", "SN-7"}};
        // The identifier comes from the server's answer and is used in each later request. Each
        // request that creates or uploads something gets a freshly generated key.
        const qint64 id = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();
        // The logbook is marked offline before the uploads, so the server sees the same order as
        // in use: taken offline, worked on, then synchronised.
        awaitTask(LogBookRepo().updateLogbookMode({{"logBookID", id}, {"isOffline", true}}));

        // The step holds the delivery note DN-1 and the edit below changes it to DN-2. A form that
        // shows DN-2 therefore proves that the server applied the edit to the step.
        const Json iqStep1{{"logBookID", id},
                           {"installationQualificationID", 0},
                           {"isSavedForLater", false},
                           {"deliveryBill", "Yes"},
                           {"deliveryNoteNumber", "DN-1"},
                           {"iqEquipmentType", "Yes"},
                           {"iqType", "XS205"},
                           {"iqEquipmentSerialnumber", "B123"},
                           {"supplyUnit", "Yes"},
                           {"weighingPlate", "Yes"},
                           {"operatingInstructions", "Yes"},
                           {"publicationNumber", "PUB-1"},
                           {"ceConfirmity", "Yes"},
                           {"language", "en"}};
        // The upload sends the value from before the offline edit, and the edit.
        const Json edit{{"logbookID", id},
                        {"qualificationID", 0},
                        {"qualificationTypeID", 1002},
                        {"fieldName", "deliveryNoteNumber"},
                        {"fieldID", 0},
                        {"stepNo", 1},
                        {"userID", 42},
                        {"language", "en"},
                        {"transactions",
                         Json::array({{{"oldValue", "DN-1"},
                                       {"newValue", "DN-2"},
                                       {"comments", "corrected"},
                                       {"modifiedDate", "2024-03-05T10:00:00"},
                                       {"hasDependentFields", false}}})}};
        // The DQ as recorded offline: its step record names the local DQ (1),
        // its description edited offline once.
        const Json dqStep1{{"logBookID", id},
                           {"designQualificationID", 1},
                           {"description", "Balance for the QC lab"},
                           {"isSavedForLater", false}};
        // Unlike the IQ's step, the DQ's step record already holds the new description, so this
        // edit matters for the history. Its comment, "made precise", is the text the history test
        // looks for in the dialog.
        const Json dqEdit{{"logbookID", id},
                          {"qualificationID", 1},
                          {"qualificationTypeID", 1001},
                          {"fieldName", "description"},
                          {"fieldID", 0},
                          {"stepNo", 1},
                          {"userID", 42},
                          {"language", "en"},
                          {"transactions",
                           Json::array({{{"oldValue", "Balance"},
                                         {"newValue", "Balance for the QC lab"},
                                         {"comments", "made precise"},
                                         {"modifiedDate", "2024-03-04T10:00:00"},
                                         {"hasDependentFields", false}}})}};
        // An upload counts as accepted only when the answer's data is the number 1; another value
        // or missing data counts as a refusal.
        const auto accepted = [](const TulvoResponse &answer) { return answer.data == Json(1); };
        bool all = accepted(awaitTask(DQRepo().syncDQ({{"logBookID", id},
                                                       {"designQualificationId", 1},
                                                       {"designQualificationStatus", 3},
                                                       {"language", "en"},
                                                       {"designQualificationStep1", dqStep1},
                                                       {"dqEditedFields", Json::array({dqEdit})}},
                                                      RequestKey::generate())));
        // The && stops at the first refusal: once one upload was not accepted, the later ones are
        // not sent.
        all = all && accepted(awaitTask(IQRepo().syncIQ({{"logBookID", id},
                                                         {"installationQualificationStatus", 3},
                                                         {"language", "en"},
                                                         {"installationQualificationStep1", iqStep1},
                                                         {"iqEditedFields", Json::array({edit})}}, RequestKey::generate())));
        // OQ, PQ and RC are sent as finished, with status 3, but without steps or edits. That is
        // enough to complete the chain, and the tests do not open these stages.
        all = all && accepted(awaitTask(OQRepo().syncOQ(
                         {{"logBookID", id}, {"operationQualificationStatus", 3}, {"language", "en"}, {"oqEditedFields", Json::array()}}, RequestKey::generate())));
        all = all && accepted(awaitTask(PQRepo().syncPQ(
                         {{"logBookID", id}, {"performanceQualificationStatus", 3}, {"language", "en"}, {"pqEditedFields", Json::array()}}, RequestKey::generate())));
        all = all && accepted(awaitTask(RCRepo().syncRC(
                         {{"logBookID", id}, {"routineCheckStatus", 3}, {"language", "en"}, {"rcEditedFields", Json::array()}}, RequestKey::generate())));
        // The report sends its state under the plain key "status", whereas the other stages use a
        // key with their own name.
        all = all && accepted(awaitTask(QRRepo().syncQR({{"logBookID", id},
                                                         {"status", 3},
                                                         {"language", "en"},
                                                         {"qualificationReportStep1", {{"qrRemarks", "done"}}},
                                                         {"qrEditedFields", Json::array()}}, RequestKey::generate())));
        // Zero stands for a refused upload. The tests check for an identifier above zero before
        // they open anything, so a failed preparation is not mistaken for a fault of the column.
        return all ? id : 0;
    }

private slots:
    void initTestCase() { QVERIFY(startProgram()); }

    // Brings the shared program to the same start before each test: logged in, online, English,
    // without a column and on a neutral page. The page is replaced last, so that a later wait for
    // a route sees only the test's own navigation.
    void init()
    {
        if (_program->topRouteName() != QStringLiteral("HomeRoute"))
            QVERIFY(_program->logIn());
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        layout()->setQualificationProgress(false);
        QVERIFY(awaitTask(nested()->replace(LogbookRoute())));
    }

    void cleanup()
    {
        // findChildren returns a list of its own, so closing a dialog does not disturb the loop.
        for (QDialog *d : _program->root()->window()->findChildren<QDialog *>())
            d->close();
        // A closed dialog may be deleted only through a posted event. Sending these events now
        // removes it here, so that the next test's search for a dialog cannot find an old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        while (SnackBar *bar = SnackBar::current(_program->root()))
            delete bar;
    }

    void cleanupTestCase() { stopProgram(); }

    void theUploadedChainOpensCompleteWithItsListsOnline()
    {
        const qint64 id = uploadedLogbook();
        QVERIFY(id > 0);
        openLogBook(QString::number(id));
        landsOn(QStringLiteral("LogBookViewRoute"));
        // The logbook was switched to offline before the upload, but it is opened online here, so
        // the column's record has to say that it is not offline.
        QCOMPARE(column()->statusRecord().isOffLine, false);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::IQ)), S::complete);
        // MQ and RQ open only after a complete chain. Their editing state shows that the server
        // counted all six uploads as finished stages.
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::MQ)), S::editing);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::RQ)), S::editing);

        tap(P::stageOf(QualificationType::MQ));
        landsOn(QStringLiteral("MaintenanceQualificationListRoute"));
        tap(P::stageOf(QualificationType::RQ));
        landsOn(QStringLiteral("RepairQualificationListRoute"));
    }

    // A DQ field edited offline: once uploaded, its history is asked for by
    // the DQ's server identifier (the uploaded step record still names the
    // local one) and shows the offline change.
    void theHistoryOfAFieldEditedOfflineIsFoundAfterTheUpload()
    {
        const qint64 id = uploadedLogbook();
        QVERIFY(id > 0);
        // Asks the server directly for the DQ's identifier, because the step record shown in the
        // form still carries the local one.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
        // Checks each level in order and stops at the first empty one, which makes the
        // dereferences in the next line valid.
        QVERIFY(status && status->data && status->data->designQualificationStatus);
        const qint64 serverDQ = status->data->designQualificationStatus->id.value_or(0);
        // The local DQ has the identifier 1. The server's has to differ, or the check of the
        // history request below could not tell which one was sent.
        QVERIFY(serverDQ > 1);
        openLogBook(QString::number(id));
        landsOn(QStringLiteral("LogBookViewRoute"));

        tap(P::stageOf(QualificationType::DQ));
        landsOn(QStringLiteral("DQDescriptionStep1Route"));
        DQDescriptionStep1Widget *form = nullptr;
        // The assignment inside the condition is repeated at each try, so form points to the
        // widget as soon as it is shown and can be used afterwards.
        QTRY_VERIFY_WITH_TIMEOUT((form = shownForm<DQDescriptionStep1Widget>()) != nullptr, 15000);
        QCOMPARE(form->descriptionField()->text(), QStringLiteral("Balance for the QC lab"));
        // Shows that the case is really present: the loaded step still names local DQ 1, so the
        // history must take its identifier from elsewhere.
        QCOMPARE(form->view()->record().value("designQualificationID", Json()), Json(1));
        TulvoIconButton *history = form->descriptionField()->label()->historyIcon();
        // Asks whether the icon is shown within the form, whatever the state of the window around
        // it. It is polled because it may appear after the field's value.
        QTRY_VERIFY(history->isVisibleTo(form));

        // The server's log also holds earlier requests, so the count is taken just before the
        // click. One more afterwards means that the click caused exactly one request.
        const std::size_t asked = _program->server().received(QStringLiteral("api/v1/LogBook/QualificationTransactions")).size();
        QTest::mouseClick(history, Qt::LeftButton);
        EditTransactionDialog *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _program->root()->window()->findChild<EditTransactionDialog *>()) != nullptr, 15000);
        const Json requests = _program->server().received(QStringLiteral("api/v1/LogBook/QualificationTransactions"));
        QCOMPARE(requests.size(), asked + 1);
        // The last request is the one from the click. It must carry the server's identifier and
        // not the 1 from the step record.
        QCOMPARE(requests.back()["qualificationID"], Json(serverDQ));
        QCOMPARE(requests.back()["fieldName"], Json("description"));
        QCOMPARE(dialog->changes().size(), 1);
        QStringList texts;
        // The text of all labels is joined because the test does not depend on which label shows
        // the comment, only on the comment being visible in the dialog.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("made precise")), qPrintable(texts.join('|')));
        dialog->close();
    }

    // The completed IQ opens read-only at its step 1, never as a new step 1
    // whose save would create a second IQ, and shows the edited value.
    void aCompletedUploadedIQOpensReadOnly()
    {
        const qint64 id = uploadedLogbook();
        QVERIFY(id > 0);
        openLogBook(QString::number(id));
        landsOn(QStringLiteral("LogBookViewRoute"));

        tap(P::stageOf(QualificationType::IQ));
        landsOn(QStringLiteral("IQVisualCheckStep1Route"));
        // The arguments are read as a typed value and not as text, since the identifier given by
        // the server is not known in advance.
        const auto values = nested()->topRoute().argsOr<StepRouteArgs>().values;
        QVERIFY(values.isReadOnly);
        QVERIFY(values.isCompleted);
        // The step was uploaded with the IQ identifier 0. A value above zero means that the page
        // refers to the IQ the server stored, so it is not taken for a new one.
        QVERIFY(values.qualificationID > 0);
        IQVisualCheckStep1Widget *form = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((form = shownForm<IQVisualCheckStep1Widget>()) != nullptr, 15000);
        // DN-1 was the value in the uploaded step, so DN-2 is the result of the edit. The type
        // below was not edited and has to come through unchanged.
        QCOMPARE(form->textField("deliveryNoteNumber")->text(), QStringLiteral("DN-2"));
        QCOMPARE(form->textField("iqType")->text(), QStringLiteral("XS205"));
    }
};

// Supplies the program's entry point for this class. The moc output included after it is needed
// because the class is declared in this source file.
TULVO_TEST_MAIN(tst_UploadedLogbook)
#include "tst_UploadedLogbook.moc"
