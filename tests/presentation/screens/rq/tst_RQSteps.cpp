/*
 * Runs the two step forms of a repair qualification (RQ) inside the running program and checks
 * what each action leaves behind: requests at the server, local rows and records, step backups,
 * the route and the fields shown. One program serves the whole class, started in initTestCase and
 * stopped in cleanupTestCase, while init and cleanup clear local data and open screens around each
 * run. A typical test creates a logbook first, because its offline flag decides where later saves
 * go. It then puts an RQ on the server or into the local database, opens a step by its route
 * values and acts on the form or its StepView. Since a save or a reload may replace the form,
 * tests fetch it again or hold it by a guarded pointer before they go on.
 */
#include "../common/QualificationTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "domain/model/rq/FaultDetection.h"
#include "domain/model/rq/RQDetails.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/startup/Localisation.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "presentation/screens/rq/RQSteps.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/logbook/MaintenanceDateRules.h"

#include "support/MetrologicalProtocolFixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QMenu>
#include <QScrollBar>
#include <QScopeGuard>
#include <QToolButton>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// The repair qualification's two steps against the stand-in server (online)
// and the program's local database (offline).
class tst_RQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _rq;
    // Filled by startRecordingEdits and kept for the whole run, so what one test recorded is still
    // there in the next. A test that counts entries has to clear the list first, as editStep2 does
    // with histories.
    std::shared_ptr<RecordingPrompts> _prompts;

    // The offline flag decides where a test looks for its result: online saves are read with
    // _rq.received, offline ones with localRow and localRQ. The logbook number becomes the front
    // part of an offline RQ's number, so LB7 and the route's number 3 give "LB7_RQ3" in
    // step1CreatesOffline.
    qint64 newLogbook(bool offline, const QString &number = QStringLiteral("LB7"))
    {
        return newNamedLogbook(_rq, offline, number);
    }

    // The route values alone tell the form which RQ it shows and in what condition. stepNo is the
    // progress of the RQ and not the step on screen: step 1 of a completed RQ is opened here with
    // stepNo 2. Callers check the result with QVERIFY before they use it.
    RQProtocolsoffailuresandrepairStep1Widget *openStep1(const StepRouteValues &values)
    {
        return openStepForm<RQProtocolsoffailuresandrepairStep1Widget, RQProtocolsoffailuresandrepairStep1Screen>(
            _rq, rqProtocolsoffailuresandrepairStep1().route(values));
    }

    // Step 2 belongs to an RQ that already exists, so callers first create one with newRQ,
    // completedRQ or newOfflineRQ and pass its identifier here. A second call within a test gives
    // a new form pointer, which has to replace the old one.
    RQFinalDecommissioningStep2Widget *openStep2(const StepRouteValues &values)
    {
        return openStepForm<RQFinalDecommissioningStep2Widget>(_rq, rqFinalDecommissioningStep2().route(values));
    }

    // May still be null just after a navigation. Tests therefore wait for the route name first and
    // then for this pointer, and read the new step's route values only after both.
    StepScreen *topStep() const { return qualtest::topStep(_rq); }

    // Every required field of step 1 filled in.
    static void fillStep1(RQProtocolsoffailuresandrepairStep1Widget *form)
    {
        // The answers are given as texts of the current language, not as keys. A test that needs
        // one field different changes it after this call, as step1BodyOnline does with
        // equipmentDecommisioned and step1Order with the fields it empties.
        for (const QString &key : RQProtocolsoffailuresandrepairStep1Widget::answerKeys())
            form->answer(key, text("LBLYes"));
        // Typed as day-month-year and expected in the server form later: 15-03-2024 becomes
        // "2024-03-15T11:59:00" in the body, the backup and the local record. Changing this date
        // means changing those checks too.
        form->textField("failureDetectionDate")->setText("15-03-2024");
        form->textField("repairDate")->setText("10-03-2024");  // before the failure: no rule between them
        // Computed instead of fixed, because the next maintenance is accepted only from today up
        // to the same day a year ahead. A literal date would pass for a while and then make every
        // save of step 1 fail.
        form->textField("nextMaintenance")->setText(today());
        form->textField("readabilityNumber")->setText("0.1 mg");
        form->textField("weighingRangeNumber")->setText("220 g");
    }

    // A new RQ on the server holding step 1 with the fault detection.
    static qint64 newRQ(qint64 logBook, const Json &fault = FaultDetection().toJson())
    {
        // Creates the RQ through the repository without opening a form. The server chooses the
        // identifier, so tests have to go on with the returned value. Without a fault argument the
        // RQ holds a default FaultDetection, in which no question has been answered.
        return awaitTask(RQRepo().createRQStep1(
                             {{"logBookID", logBook}, {"userID", "1"}, {"faultDetection", fault}, {"language", "en"}}, RequestKey::generate()))
            .data["repairQualificationID"]
            .get<qint64>();
    }

    // A completed RQ on the server.
    static qint64 completedRQ(qint64 logBook)
    {
        // Completion takes two requests in this order: step 1 creates the RQ and yields the
        // identifier, then step 2 is saved for it with isSavedForLater false. The values of step 2
        // are the old values that editStep2 expects: the date is shown as 05-03-2026 and the
        // answer Yes is later changed to No.
        const qint64 rq = newRQ(logBook, certifiedFault());
        awaitTask(RQRepo().updateRQStep2({{"logBookID", logBook},
                                          {"repairQualificationID", rq},
                                          {"userID", "1"},
                                          {"dateOfFinalDecommissioning", "2026-03-05T11:59:00"},
                                          {"equipmentScrappedProperly", stdText("LBLYes")},
                                          {"remarks", "scrapped"},
                                          {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        return rq;
    }

    // A repaired balance whose first two tests have certificates (the sections show).
    static Json certifiedFault()
    {
        // Several tests compare these texts literally, so a change here has to be made there too.
        // For example, the failure date is read as 01-03-2026 in step1SavedIsReadOnly, and "worn
        // cable" is the old value in a row of editStep1_data.
        FaultDetection fault;
        fault.faultDetectionID = 4;
        fault.failureDetectionDate = QStringLiteral("2026-03-01T11:59:00");
        fault.repairDate = QStringLiteral("2026-03-02T11:59:00");
        fault.nextMaintenance = QStringLiteral("2026-12-20T11:59:00");
        fault.failureRemarks = QStringLiteral("worn cable");
        // Stored answers are the plain texts themselves, not text keys. The form is expected to
        // give the same "Yes" back from answerOf, and the edit of equipmentRepaired reports it as
        // the old value.
        fault.equipmentDecommisioned = QStringLiteral("Yes");
        fault.equipmentRepaired = QStringLiteral("Yes");
        // Two different names, so that a form which mixed up finder and repairer would be noticed.
        // In a new RQ both fields show the same user and could not reveal it.
        fault.failureDetectedBy = QStringLiteral("Ada Finder");
        fault.performedBy = QStringLiteral("Bo Fixer");
        // Supplies the metrological test rows and section values that the assignments around it do
        // not set. editStep1Range depends on them: it needs the USP section shown and finds "0.1"
        // as the old start of the reproducibility range.
        fillCertifiedSections(fault);
        fault.readabilityNumber = QStringLiteral("0.1 mg");
        fault.readabilitySpecifications = QStringLiteral("Yes");
        fault.weighingRangeNumber = QStringLiteral("220 g");
        fault.weighingRangeSpecifications = QStringLiteral("Yes");
        fault.metrologicalTestPerformed = QStringLiteral("Yes");
        fault.certificateIssued = QStringLiteral("Yes");
        fault.testPerformedSuccessfully = QStringLiteral("Yes");
        fault.metrologicalRemarks = QStringLiteral("fine");
        return fault.toJson();
    }

    // A local RQ at step 1, as step 1 leaves it offline.
    static void newOfflineRQ(qint64 logBook, qint64 rq, const Json &fault = Json())
    {
        // An offline RQ consists of two parts written together: the list row and the full record.
        // Both carry the same identifier and a status of 1, the condition in which
        // step1CreatesOffline finds an RQ after a real save of step 1. The caller chooses the
        // identifier, since no server assigns one.
        RQListDetails row;
        row.logBookID = logBook;
        row.logbookNumber = "LB7";
        row.repairQualificationID = rq;
        row.repairQualificationNumber = QStringLiteral("LB7_RQ%1").arg(rq);
        row.isSavedForLater = false;
        row.stepStatus = 1;
        row.stepNo = 1;
        RQDetails record;
        record.isSavedForLater = false;
        record.logBookID = logBook;
        record.repairQualificationID = rq;
        record.repairQualificationStatus = 1;
        // A fixed day in the past, so that step2Offline can tell a kept creation date from one
        // that the save has written anew.
        record.createdDate = "2024-01-02T10:00:00";
        // Without a fault argument faultDetection is null here, so step 2 is opened with no answer
        // from step 1 to go by. step2DecommissioningDate passes a fault because its result depends
        // on that answer.
        record.repairQualificationStep1 = RepairQualificationStep1::fromJson(
            {{"logBookID", logBook}, {"repairQualificationID", rq}, {"faultDetection", fault}});
        // An integer in the answer is taken as the sign that the insert worked. The function has
        // to return void, because QVERIFY leaves it with a plain return on failure.
        QVERIFY(awaitTask(RQData().insert(row, record)).data.is_number_integer());
    }

    // The local record as stored (its step status under "status").
    static Json localRQ(qint64 logBook, qint64 rq)
    {
        // Reads the record anew on each call, so two results can be compared as a whole.
        // step2DecommissioningDate uses that to show that opening a completed step changed
        // nothing.
        return awaitTask(RQData().detailsForEdit(QString::number(logBook), rq)).data;
    }

    // The list row is stored beside the record that localRQ reads and repeats its status and
    // progress. A save has to bring both up to date, which is why step2Offline checks the two
    // separately. Flags are read from the row as 0 or 1.
    static SqlRow localRow(qint64 logBook, qint64 rq)
    {
        return localListRow(QStringLiteral("TulvoRQLogBookDetails"), QStringLiteral("repairQualificationID"), logBook,
                            rq);
    }

    // Counts over all logbooks, so a row written under a wrong logbook would show as well.
    static qint64 localRQCount()
    {
        const SqlRows rows =
            awaitTask(DBHelper::getRawQueryResult(QStringLiteral("SELECT COUNT(*) AS n FROM TulvoRQLogBookDetails")));
        // A COUNT query gives one row even for an empty table, so first() has something to return
        // when no RQ is stored.
        return rows.first().value("n").toLongLong();
    }

    // The logbook's stored common values with the RQ counter (none: -1).
    static qint64 storedReference(qint64 logBook)
    {
        const TulvoResponse stored = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        if (!stored.data.is_object())
            return -1;
        // Tells two cases apart that a plain number would merge: -1 means no common values are
        // stored for the logbook, 0 means they are stored but hold no RQ counter.
        return CommonValues::fromJson(stored.data).rqReferenceID.value_or(0);
    }

    static void storeReference(qint64 logBook, qint64 reference)
    {
        // Reads before it writes, for two reasons. Adding and updating are separate calls, so it
        // must know whether values exist, and starting from the stored ones keeps their other
        // fields while just the logbook identifier and the counter are replaced.
        const TulvoResponse stored = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        CommonValues values = stored.data.is_object() ? CommonValues::fromJson(stored.data) : CommonValues();
        values.logBookID = logBook;
        values.rqReferenceID = reference;
        if (stored.data.is_object())
            awaitTask(LogBookData().updateCommonValues(values));
        else
            awaitTask(LogBookData().addCommonValues(values));
    }

    // The logbook's step backup of the RQ (null when there is none).
    static Json backupOf(qint64 logBook, int stepNo) { return stepBackup(logBook, stepNo, 1007); }

private slots:
    // Starts the program through startRecordingEdits, which also supplies the prompts the edit
    // tests look into. If it gives no prompts the check fails here, and Qt Test then runs none of
    // the tests.
    void initTestCase()
    {
        _prompts = startRecordingEdits(_rq);
        QVERIFY(_prompts);
    }

    // Each test starts without local RQs and step backups (the stand-in's
    // reset gives its logbooks the same identifiers again).
    void init()
    {
        // Qt Test calls init before each data row too, so rows of one test do not see each other's
        // RQs. The common values are not cleared here; tests that depend on the RQ counter set or
        // delete them on their own.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoRQLogBookDetails")));
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoBackupData")));
    }

    // Runs after a failed check as well, so a test that returned early does not leave its screens
    // open for the next one.
    void cleanup() { closeLeftovers(_rq); }

    // Counterpart of startRecordingEdits, so the two have to be changed together.
    void cleanupTestCase() { stopRecordingEdits(_rq); }

    // ---- stepper ---------------------------------------------------------------

    void stepper_data()
    {
        // The last column holds one letter for each of the two steps: e for the step being edited,
        // c for a complete one, a dash for neither. For stepNo 2 this gives "ce", the pair that
        // step2BackShowsStep1OnTheStepper reads as Complete and Editing.
        addStepperColumns();
        QTest::addRow("at step 1") << 1 << 1 << false << "e-";
        QTest::addRow("at step 2") << 2 << 2 << false << "ce";
        // The RQ has steps 1 and 2 only. Progress on either side of that range, 3 here and 0 in
        // the next row, must mark no step at all instead of falling back to the nearest one.
        QTest::addRow("stepNo 3: nothing") << 3 << 1 << false << "--";
        QTest::addRow("stepNo 0: nothing") << 0 << 1 << false << "--";
        // stepNo is 2 here as in the row "at step 2", yet the second letter turns from e to c: for
        // a completed RQ the flag counts, not the progress.
        QTest::addRow("completed") << 2 << 1 << true << "cc";
    }

    // The states by progress; a tap carries the RQ's number and opens a
    // complete step read-only.
    void stepper() { checkStepper(rqSteps()); }

    // ---- step 1 ----------------------------------------------------------------

    // A new RQ: the title with the number, the default tests, the user as
    // finder and repairer, empty dates, Exit and Save and next only.
    void step1NewProtocol()
    {
        newLogbook(false);
        // Identifier and number differ on purpose. The title must end in 5, the route's
        // qualificationNo; with equal values a title built from the identifier would pass
        // unnoticed.
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "5"});
        QVERIFY(form);
        QCOMPARE(static_cast<QLabel *>(form->sectionTitle())->text(), QStringLiteral("Fault Detection 5"));
        QCOMPARE(form->testRows().size(), 4u);
        QVERIFY(!form->failureDetectedBy()->text().trimmed().isEmpty());
        QCOMPARE(form->performedBy()->text(), form->failureDetectedBy()->text());
        QCOMPARE(form->textField("failureDetectionDate")->text(), QString());
        QCOMPARE(form->textField("repairDate")->text(), QString());
        QCOMPARE(form->textField("nextMaintenance")->text(), QString());
        // Nothing has been typed at this point, so the form has to bring this value along by
        // itself, unlike the three dates above, which start empty.
        QVERIFY(!form->textField("readabilityNumber")->text().isEmpty());
        // The extra parentheses around the list are needed: braces do not protect a comma from the
        // preprocessor, which would otherwise hand QCOMPARE a third argument.
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QCOMPARE(form->view()->step().headerTitle().value(), QStringLiteral("LogBook.LBLRepairqualification"));
        // A view without a switch and a view with a hidden one both count. isVisibleTo asks
        // whether the switch would show if the view did, so the result does not depend on the
        // window being on screen.
        QVERIFY(!form->view()->editSwitch() || !form->view()->editSwitch()->isVisibleTo(form->view()));
    }

    // Save and next online: the four keys, the fault detection's 31 in order,
    // N/A for empty performed states and both remarks, dates at 11:59; step 2
    // of the RQ the server created, with the number.
    void step1BodyOnline()
    {
        const qint64 logBook = newLogbook(false);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "5"});
        QVERIFY(form);
        fillStep1(form);
        // Overrides one Yes from fillStep1, so that the answers to decommissioned and repaired
        // differ and cannot be exchanged in the body unnoticed.
        form->answer("equipmentDecommisioned", text("LBLNo"));
        // Read before the save, because a successful save moves on to step 2 and the form may then
        // be gone.
        const std::string finder = form->failureDetectedBy()->text().toStdString();
        awaitTask(form->view()->saveAndNext());
        const Json sent = _rq.received("api/v1/RQ/Step1");
        QCOMPARE(sent.size(), 1u);
        // Both sides are lists, so this compares the order of the keys as well as their names. A
        // new field in the body has to be entered here at its place.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", "userID", "faultDetection", "language"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["userID"], Json(QualificationProgram::demoUserId));
        QCOMPARE(sent[0]["language"], Json("en"));
        const Json &fault = sent[0]["faultDetection"];
        QCOMPARE(QualificationProgram::keys(fault),
                 (QStringList{"faultDetectionID", "failureDetectionDate", "equipmentDecommisioned", "failureDetectedBy",
                              "failureDetectedBySignature", "failureRemarks", "repairDate", "performedBy", "signature",
                              "equipmentRepaired", "metrologicalTestPerformed", "certificateIssued",
                              "testPerformedSuccessfully", "nextMaintenance", "metrologicalTests", "readabilityNumber",
                              "readabilitySpecifications", "weighingRangeNumber", "weighingRangeSpecifications",
                              "uspLogNumber", "minimumInitialWeight", "uspMinimumInitialWeight", "uspReadOutError",
                              "dakksLogNumber", "dakksRequirements", "dakksSpecifications", "reProducibilityLogNumber",
                              "sdReproducibilityFrom", "sdReproducibilityTo", "sdCalibration", "metrologicalRemarks"}));
        QCOMPARE(fault["faultDetectionID"], Json(0));
        QCOMPARE(fault["failureDetectionDate"], Json("2024-03-15T11:59:00"));
        QCOMPARE(fault["repairDate"], Json("2024-03-10T11:59:00"));
        // Only the time part is checked, since fillStep1 enters the current day and the date
        // therefore differs from run to run.
        QVERIFY(QString::fromStdString(fault["nextMaintenance"].get<std::string>()).endsWith("T11:59:00"));
        QCOMPARE(fault["equipmentDecommisioned"], Json(stdText("LBLNo")));
        QCOMPARE(fault["equipmentRepaired"], Json(stdText("LBLYes")));
        QCOMPARE(fault["failureRemarks"], Json(stdText("LBLNA")));
        QCOMPARE(fault["metrologicalRemarks"], Json(stdText("LBLNA")));
        QCOMPARE(fault["failureDetectedBy"], Json(finder));
        QCOMPARE(fault["performedBy"], Json(finder));
        QCOMPARE(fault["metrologicalTests"].size(), 4u);
        // fillStep1 leaves the four test rows untouched, so their empty states have to arrive as
        // the N/A text and not as empty strings.
        for (const Json &row : fault["metrologicalTests"])
            QCOMPARE(row["performedState"], Json(stdText("LBLNA")));

        QTRY_COMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
        QTRY_VERIFY(topStep());
        // Reads the RQ back by the identifier in the new route, which comes from the server's
        // answer. The identifier 1 that the form was opened with was just a placeholder until the
        // RQ existed.
        const Json stored = awaitTask(RQRepo().getRQ({{"language", "en"},
                                                      {"logBookID", std::to_string(logBook)},
                                                      {"repairQualificationID", topStep()->route().qualificationID},
                                                      {"stepNo", 1}}))
                                .data->toJson();
        QCOMPARE(stored["repairQualificationStep1"]["faultDetection"]["failureRemarks"], Json(stdText("LBLNA")));
        // The identifier may change with the save, but the number shown to the user must travel on
        // unchanged: 5 went in with step 1 and 5 is expected on step 2.
        QCOMPARE(topStep()->route().qualificationNo, QStringLiteral("5"));
        QCOMPARE(topStep()->route().stepNo, 2);
        QVERIFY(!topStep()->route().isReadOnly);
        QVERIFY(!topStep()->route().isSavedDraft);
    }

    void step1AnswerWithoutIdentifier_data()
    {
        // The bodies differ only in their data part and otherwise look like a success with no
        // error. A refusal can thus have no other cause than the identifier.
        QTest::addColumn<QString>("body");
        QTest::addRow("no data") << R"({"version":"1.0","responseCode":20000,"error":null,"data":null})";
        QTest::addRow("a map without the identifier") << R"({"version":"1.0","responseCode":20000,"error":null,"data":{"id":5}})";
        QTest::addRow("identifier 0") << R"({"version":"1.0","responseCode":20000,"error":null,"data":{"repairQualificationID":0}})";
        // Both this value and the 0 above are numbers, so a check for a number alone would let
        // them through. The identifier has to be whole and greater than zero before the program
        // may go on to step 2 with it.
        QTest::addRow("a fraction") << R"({"version":"1.0","responseCode":20000,"error":null,"data":{"repairQualificationID":2.5}})";
    }

    // A create answer without a whole positive identifier: the communication
    // error, the step backup kept, step 1 stays.
    void step1AnswerWithoutIdentifier()
    {
        QFETCH(QString, body);
        const qint64 logBook = newLogbook(false);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        fillStep1(form);
        // The answer keeps HTTP status 200, so the save cannot notice the failure from the status
        // and has to look into the body. It is set up after the form is filled and just before the
        // save that should meet it.
        _rq.server().control({{"fault", {{"path", "api/v1/RQ/Step1"}, {"status", 200}, {"body", body.toStdString()}}}});
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        QVERIFY(SnackBar::current(form->view()));
        // The typed data must survive the failed save. The backup holds the body as it would be
        // sent, so the date is found in the server form and not as it was typed.
        const Json backup = backupOf(logBook, 1);
        QVERIFY(backup.is_object());
        QCOMPARE(backup["faultDetection"]["failureDetectionDate"], Json("2024-03-15T11:59:00"));
    }

    void step1Order_data()
    {
        // "emptied" lists the keys cleared before the save, "first" the one key that the form has
        // to lead the user to. The order inside "emptied" has no meaning.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("first");
        QTest::addRow("decommissioned alone") << QStringList{"equipmentDecommisioned"} << "equipmentDecommisioned";
        QTest::addRow("repaired alone") << QStringList{"equipmentRepaired"} << "equipmentRepaired";
        QTest::addRow("everything") << (RQProtocolsoffailuresandrepairStep1Widget::answerKeys()
                                        + QStringList{"failureDetectionDate", "repairDate", "nextMaintenance",
                                                      "readabilityNumber", "weighingRangeNumber"})
                                    << "failureDetectionDate";
        // Shows that the check is done in two rounds. Although an answer is missing too, the
        // repair date is reported, because text fields come before answers wherever they stand in
        // the form.
        QTest::addRow("repair date before any answer") << QStringList{"equipmentDecommisioned", "repairDate"}
                                                       << "repairDate";
        QTest::addRow("weighing range before an answer")
            << QStringList{"certificateIssued", "weighingRangeNumber"} << "weighingRangeNumber";
    }

    // Save and next: the fields' checks first, then the answers in form
    // order; the first failing one is scrolled into view, nothing is sent.
    void step1Order()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, first);
        newLogbook(false);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        fillStep1(form);
        // A key names either a text field or an answer. textField gives null for an answer's key,
        // which sends that key to the other branch, where an empty text takes the answer back.
        for (const QString &key : emptied) {
            if (form->textField(key))
                form->textField(key)->setText(QString());
            else
                form->answer(key, QString());
        }
        // Moves the view to the bottom first. A field near the top is then out of sight, and
        // finding it visible later shows that the failed save scrolled to it.
        form->view()->scrollArea()->verticalScrollBar()->setValue(form->view()->scrollArea()->verticalScrollBar()->maximum());
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_rq.received("api/v1/RQ/Step1").empty());
        QCOMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        // Fields carry their key as object name, which is how findChild reaches text fields and
        // answers alike. Renaming an object breaks this lookup.
        QWidget *field = form->findChild<QWidget *>(first);
        QVERIFY(field);
        // visibleRegion is empty for a widget scrolled out of the visible area, so this tests the
        // scroll position and not just whether the field is shown. The check is repeated for a
        // while, since the scroll may come after the save returns.
        QTRY_VERIFY(!field->visibleRegion().isEmpty());
        if (TulvoRadioButton *answer = form->answerField(first))
            QVERIFY(answer->errorLabel()->isVisibleTo(form));
        QVERIFY(SnackBar::current(form->view()));
    }

    void step1NextMaintenance_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<QString>("message");
        // Messages are given as text identifiers and translated where they are compared. An empty
        // message stands for a date that is accepted.
        const QString outside = "LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate";
        QTest::addRow("yesterday") << -1 << outside;
        QTest::addRow("today") << 0 << "";
        // 9999: the same calendar day a year ahead; 10000: the day after.
        QTest::addRow("a year ahead") << 9999 << "";
        QTest::addRow("the day after") << 10000 << outside;
    }

    // Next maintenance after a repair: today to the same day a year ahead,
    // its check and its picker by one rule.
    void step1NextMaintenance()
    {
        QFETCH(int, daysFromToday);
        QFETCH(QString, message);
        const QDate today = DateTimeHelper::now().date();
        QDate day = today.addDays(daysFromToday);
        // Values from 9999 on are counted from the day a year ahead: 9999 adds 0 days to it and
        // 10000 adds 1. addYears is used because a year does not always have 365 days, so a fixed
        // number of days would miss the limit in some years.
        if (daysFromToday >= 9999)
            day = today.addYears(1).addDays(daysFromToday - 9999);
        const QString entered = day.toString("dd-MM-yyyy");
        // The rule is asked directly first, without a form. An accepted date gives no key at all,
        // which value_or turns into the empty message of the table. The last argument is the key
        // for an empty field, which no row here reaches.
        const std::optional<QString> failure = MaintenanceDateRules::errorKey(
            MaintenanceDate::NextWithinYear, entered, "mq.LBLPleaseprovideinputforNextMaintenance");
        QCOMPARE(failure.value_or(QString()), message);
        const DatePickerBounds bounds = MaintenanceDateRules::picker(MaintenanceDate::NextWithinYear, entered);
        QCOMPARE(bounds.first, today);
        QCOMPARE(bounds.last, today.addYears(1));
        // The picker opens on the entered day when that day is allowed and on today otherwise. In
        // the row "yesterday" it therefore starts at today, its own lower bound.
        QCOMPARE(bounds.initial, message.isEmpty() ? day : today);

        newLogbook(false);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        form->textField("nextMaintenance")->setText(entered);
        // Checks the same date through the field itself, which shows that the form applies the
        // rule tested above. validate is called directly, so the rest of the form may stay empty.
        form->textField("nextMaintenance")->validate();
        QCOMPARE(form->textField("nextMaintenance")->errorText(), message.isEmpty() ? QString() : qtTrId(qPrintable(message)));
    }

    // Offline: the row and the record under the route's identifier and
    // number, the RQ counter raised with them in the stored common values.
    void step1CreatesOffline()
    {
        const qint64 logBook = newLogbook(true, "LB7");
        // A counter of 2 makes 3 the next RQ, which is the identifier the route brings. It has to
        // be stored before the save, since step1OfflineRefused shows that a create without common
        // values is refused.
        storeReference(logBook, 2);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 3, .stepNo = 1, .qualificationNo = "3"});
        QVERIFY(form);
        fillStep1(form);
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
        QTRY_VERIFY(topStep());
        QCOMPARE(topStep()->route().qualificationID, 3);
        QCOMPARE(topStep()->route().qualificationNo, QStringLiteral("3"));
        QCOMPARE(topStep()->route().stepNo, 2);
        const SqlRow row = localRow(logBook, 3);
        QCOMPARE(row.value("repairQualificationNumber").toString(), QStringLiteral("LB7_RQ3"));
        // The stored progress is 1, the step that was just saved, while the route of the step now
        // open carries stepNo 2. The two numbers are not meant to agree at this point.
        QCOMPARE(row.value("stepNo").toLongLong(), 1);
        QCOMPARE(row.value("stepStatus").toLongLong(), 1);
        QCOMPARE(row.value("isSavedForLater").toLongLong(), 0);
        const Json record = localRQ(logBook, 3);
        QCOMPARE(record["repairQualificationStatus"], Json(1));
        QCOMPARE(record["repairQualificationStep1"]["rqReferenceID"], Json(3));
        QCOMPARE(record["repairQualificationStep1"]["repairQualificationID"], Json(3));
        QCOMPARE(record["repairQualificationStep1"]["faultDetection"]["failureDetectionDate"], Json("2024-03-15T11:59:00"));
        // The counter goes from 2 to 3 together with the new row. If it stayed behind, the next
        // offline RQ would ask for an identifier that is already held.
        QCOMPARE(storedReference(logBook), 3);
        // A step backup is meant for data that could not be saved. After a successful save it must
        // be gone, or the next opening would bring the old input back.
        QVERIFY(backupOf(logBook, 1).is_null());
    }

    void step1OfflineRefused_data()
    {
        QTest::addColumn<bool>("commonValuesStored");
        QTest::addRow("no common values stored") << false;
        QTest::addRow("the identifier is held") << true;
    }

    // A create that cannot be written changes nothing: no row, the counter
    // as it was, the body kept as the step backup, step 1 stays.
    void step1OfflineRefused()
    {
        QFETCH(bool, commonValuesStored);
        const qint64 logBook = newLogbook(true, "LB7");
        // Sets up the conflict of the second row: the counter stands at 2, so 3 seems free, yet a
        // local RQ already has the identifier 3. The other row deletes the common values, so that
        // there is no counter to raise.
        if (commonValuesStored) {
            storeReference(logBook, 2);
            newOfflineRQ(logBook, 3);
        } else {
            awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoCommonValues")));
        }
        // Counted after the setup, so it is 1 where the identifier is held and 0 where the common
        // values are missing. An unchanged count then means that the refused create added nothing.
        const qint64 rowsBefore = localRQCount();
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = 3, .stepNo = 1, .qualificationNo = "3"});
        QVERIFY(form);
        fillStep1(form);
        awaitTask(form->view()->saveAndNext());  // its navigation, had it gone on, is done too
        QCOMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        QCOMPARE(localRQCount(), rowsBefore);
        // The counter must not run ahead of the rows. It is still 2 in the row with the held
        // identifier, and -1 where nothing is stored, so a failed save must not create common
        // values either.
        QCOMPARE(storedReference(logBook), commonValuesStored ? 2 : -1);
        QVERIFY(backupOf(logBook, 1).is_object());
        QVERIFY(SnackBar::current(form->view()));
    }

    void step1SavedIsReadOnly_data()
    {
        // The first two rows set apart the two signs of saved data: the draft flag at stepNo 1,
        // and a progress of 2 without the flag. Each has to be enough alone.
        QTest::addColumn<bool>("isSavedDraft");
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<bool>("isCompleted");
        QTest::addRow("a draft at step 1") << true << 1 << false;
        QTest::addRow("past step 1") << false << 2 << false;
        QTest::addRow("completed") << false << 2 << true;
    }

    // Saved data make step 1 read-only with Next alone (a second save would
    // make a second RQ); Next opens step 2, read-only once the RQ is complete.
    void step1SavedIsReadOnly()
    {
        QFETCH(bool, isSavedDraft);
        QFETCH(int, stepNo);
        QFETCH(bool, isCompleted);
        const qint64 logBook = newLogbook(false);
        const qint64 rq = isCompleted ? completedRQ(logBook) : newRQ(logBook, certifiedFault());
        // isReadOnly is passed as true only for the completed RQ. In the other two rows the form
        // has to become read-only from the saved data, not because the route said so.
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1({.qualificationID = rq,
                                                                     .isReadOnly = isCompleted,
                                                                     .isCompleted = isCompleted,
                                                                     .isSavedDraft = isSavedDraft,
                                                                     .stepNo = stepNo,
                                                                     .qualificationNo = "1"});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Next}));
        QCOMPARE(form->textField("failureDetectionDate")->text(), QStringLiteral("01-03-2026"));
        QCOMPARE(form->failureDetectedBy()->text(), QStringLiteral("Ada Finder"));
        QCOMPARE(form->performedBy()->text(), QStringLiteral("Bo Fixer"));
        QCOMPARE(form->answerOf("equipmentDecommisioned"), QStringLiteral("Yes"));
        // Editing with comments belongs to completed RQs. For a saved but unfinished one the form
        // is read-only without offering the switch.
        QCOMPARE(form->view()->editSwitch() != nullptr, isCompleted);
        form->view()->next();
        QTRY_COMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
        QTRY_VERIFY(topStep());
        // Step 1 is read-only in all three rows, but this must not be handed on blindly: step 2 of
        // an unfinished RQ still has to be filled in.
        QCOMPARE(topStep()->route().isReadOnly, isCompleted);
        QCOMPARE(topStep()->route().qualificationID, rq);
    }

    // ---- step 2 ----------------------------------------------------------------

    // A step 2 after step 1's save: today's date, no answer, the user as the
    // responsible person (never editable), empty remarks; Exit, Back, Save
    // for later and Submit.
    void step2New()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook);
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->dateField()->text(), today());
        QCOMPARE(form->answer(), QString());
        QVERIFY(!form->responsiblePerson()->text().trimmed().isEmpty());
        QVERIFY(form->responsiblePerson()->isFieldReadOnly());
        QCOMPARE(form->remarksField()->text(), QString());
        // The Submit button of the last step is the kind SaveAndNext, as on any other step. That
        // is why the tests submit step 2 through saveAndNext.
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        QCOMPARE(form->view()->step().headerTitle().value(), QStringLiteral("rq.LBLRepairqualification"));
    }

    // Save for later sends the empty date as the empty date and the remarks
    // as they are, and stays; Submit sends N/A remarks and the day at 11:59,
    // and ends on the RQ list with no backup left.
    void step2Bodies()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook);
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        // A new form starts with today's date, so it has to be cleared to show how an empty date
        // is sent.
        form->dateField()->setText(QString());
        awaitTask(form->view()->saveForLater());
        Json sent = _rq.received("api/v1/RQ/Step2");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "repairQualificationID", "userID", "dateOfFinalDecommissioning",
                              "equipmentScrappedProperly", "responsiblePersonName", "remarks", "language",
                              "isSavedForLater"}));
        QVERIFY(!form->responsiblePerson()->text().isEmpty());
        QCOMPARE(sent[0]["responsiblePersonName"], Json(form->responsiblePerson()->text().toStdString()));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["repairQualificationID"], Json(rq));
        // An empty date is written as this fixed value instead of null or an empty text. Reading
        // turns it back: the draft reopened below shows an empty date field.
        QCOMPARE(sent[0]["dateOfFinalDecommissioning"], Json("1753-01-01T00:00:00"));
        // A draft may be incomplete, so the missing answer goes out as an empty text and the
        // remarks are not filled with N/A. Submit treats the same fields differently.
        QCOMPARE(sent[0]["equipmentScrappedProperly"], Json(""));
        QCOMPARE(sent[0]["remarks"], Json(""));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
        QVERIFY(SnackBar::current(form->view()));

        // The draft reopens with an empty date, which Submit asks for.
        form = openStep2({.qualificationID = rq, .isSavedDraft = true, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        QCOMPARE(form->dateField()->text(), QString());
        // With the answer chosen, the date is the one required field still missing, so the refused
        // save below can have no other reason.
        form->chooseAnswer(text("LBLNo"));
        awaitTask(form->view()->saveAndNext());
        // Still the single request from the draft: the check runs before anything is sent. The
        // second request appears only after the date is filled in, and then at index 1.
        QCOMPARE(_rq.received("api/v1/RQ/Step2").size(), 1u);
        QCOMPARE(form->dateField()->errorText(), text("rq.LBLPleaseprovideinputfordateoffinaldecommissioning"));

        form->dateField()->setText("15-03-2024");
        awaitTask(form->view()->saveAndNext());
        sent = _rq.received("api/v1/RQ/Step2");
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[1]["dateOfFinalDecommissioning"], Json("2024-03-15T11:59:00"));
        QCOMPARE(sent[1]["equipmentScrappedProperly"], Json(stdText("LBLNo")));
        QCOMPARE(sent[1]["remarks"], Json(stdText("LBLNA")));
        QCOMPARE(sent[1]["isSavedForLater"], Json(false));
        QTRY_COMPARE(_rq.router()->topRouteName(), RepairQualificationListRoute::name());
        QVERIFY(backupOf(logBook, 2).is_null());
    }

    void step2DecommissioningDate_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("decommissioned");  // step 1's answer: a key, or "=" and a stored text
        QTest::addColumn<bool>("asked");
        QTest::addRow("decommissioned") << false << "LBLYes" << true;
        QTest::addRow("not decommissioned") << false << "LBLNo" << false;
        QTest::addRow("not applicable") << false << "LBLNA" << false;
        QTest::addRow("not decommissioned, offline") << true << "LBLNo" << false;
        QTest::addRow("decommissioned, offline") << true << "LBLYes" << true;
        // The stored answer is in another language than the one the program runs in. Step 2 has to
        // understand the meaning of the text, since a comparison with the current word for No
        // would fail here.
        QTest::addRow("not decommissioned, answered in German") << false << "=Nein" << false;
        QTest::addRow("decommissioned, answered in French") << true << "=Oui" << true;
    }

    // The date of final decommissioning belongs only to decommissioned
    // equipment: asked and required after step 1's Yes; otherwise neither
    // shown nor required, and stored as the record's empty date
    // "1753-01-01T00:00:00", never null. The responsible person shown is the
    // one stored; opening the completed step read-only writes nothing.
    void step2DecommissioningDate()
    {
        QFETCH(bool, offline);
        QFETCH(QString, decommissioned);
        QFETCH(bool, asked);
        const qint64 logBook = newLogbook(offline);
        FaultDetection fault;
        // A leading "=" marks a text to store literally: "=Nein" gives "Nein", while "LBLNo" is
        // looked up as a key and gives the word in the current language.
        fault.equipmentDecommisioned =
            decommissioned.startsWith('=') ? decommissioned.mid(1) : text(qPrintable(decommissioned));
        qint64 rq = 1;
        if (offline)
            newOfflineRQ(logBook, rq, fault.toJson());
        else
            rq = newRQ(logBook, fault.toJson());
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        QCOMPARE(form->isDateAsked(), asked);
        QCOMPARE(form->dateField()->isVisibleTo(form), asked);
        // Cleared even where the field is hidden. The save must then go through with no date,
        // which shows that a hidden field is not required.
        form->dateField()->setText(QString());
        form->chooseAnswer(text("LBLYes"));
        awaitTask(form->view()->saveAndNext());
        // Where the date is asked, the first save has to fail and a second one with a date
        // succeeds. Otherwise the first save already leads to the list, and this block must not
        // run because the step is finished.
        if (asked) {
            QCOMPARE(form->dateField()->errorText(), text("rq.LBLPleaseprovideinputfordateoffinaldecommissioning"));
            QCOMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
            form->dateField()->setText("15-03-2024");
            awaitTask(form->view()->saveAndNext());
        }
        QTRY_COMPARE(_rq.router()->topRouteName(), RepairQualificationListRoute::name());
        // The local record holds step 2 as a nested part, the server received it as a body of its
        // own. Both use the same keys for the date and the name, so the checks below fit either.
        const Json stored = offline ? localRQ(logBook, rq)["repairQualificationStep2"]
                                    : _rq.received("api/v1/RQ/Step2").back();
        QCOMPARE(stored["dateOfFinalDecommissioning"],
                 asked ? Json("2024-03-15T11:59:00") : Json(DateTimeHelper::emptyServerDate));
        QVERIFY(!stored["responsiblePersonName"].get<std::string>().empty());

        // Read-only, the stored name and the stored date (or none); nothing is written.
        const Json localBefore = offline ? localRQ(logBook, rq) : Json();
        // Remembers how many requests there were, so that the loop below looks at those caused by
        // the read-only opening and not at the saves before it.
        const std::size_t requestsBefore = _rq.server().requests().size();
        form = openStep2({.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2,
                          .qualificationNo = "1"});
        QVERIFY(form);
        QCOMPARE(form->responsiblePerson()->text().toStdString(), stored["responsiblePersonName"].get<std::string>());
        QCOMPARE(form->dateField()->isVisibleTo(form), asked);
        QCOMPARE(form->dateField()->text().isEmpty(), !asked);
        // Lets work run that was put off to the event loop, so that a write started late by the
        // opening would still be seen.
        QCoreApplication::processEvents();
        const Json requests = _rq.server().requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            // Reading requests are expected and allowed. What must not appear is a PUT, a call for
            // Step2 or one to the path that records edits.
            const std::string path = requests[i].value("path", std::string());
            QVERIFY2(requests[i].value("method", std::string()) != "PUT" && path.find("Step2") == std::string::npos
                         && path != "api/v1/LogBook/Qualification",
                     path.c_str());
        }
        if (offline)
            QCOMPARE(localRQ(logBook, rq), localBefore);
    }

    // Submit without an answer: its error line and the snack bar, nothing
    // sent; the line stays after an answer is chosen, until the next Submit.
    void step2SubmitWithoutAnswer()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook);
        // A QPointer becomes null when its object is deleted. The second submit succeeds and
        // leaves the step, so a plain pointer might be left pointing to a deleted form.
        QPointer<RQFinalDecommissioningStep2Widget> form =
            openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_rq.received("api/v1/RQ/Step2").empty());
        QVERIFY(form);
        QVERIFY(form->answerField()->errorLabel()->isVisibleTo(form));
        QVERIFY(SnackBar::current(form->view()));
        form->chooseAnswer(text("LBLYes"));
        // Choosing an answer does not run the check again, so the old error is still shown. The
        // submit that follows decides anew.
        QVERIFY(form->answerField()->errorLabel()->isVisibleTo(form));
        awaitTask(form->view()->saveAndNext());
        // The step that follows may have replaced the form by now.
        QVERIFY(!form || !form->answerField()->errorLabel()->isVisibleTo(form));
        QCOMPARE(_rq.received("api/v1/RQ/Step2").size(), 1u);
    }

    void step2Dates_data()
    {
        // "typed" is the raw text of the field, "message" the text identifier of the expected
        // error, empty for a valid date.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QDate today = DateTimeHelper::now().date();
        QTest::addRow("empty") << "" << "rq.LBLPleaseprovideinputfordateoffinaldecommissioning";
        QTest::addRow("1-1") << "1-1" << "LBLInvalidDateFormat";
        // A day before 1900 gets the message about the format, the same as the nonexistent
        // 31-02-2024, and not one about the range. A day in the future has a message of its own.
        QTest::addRow("31-12-1899") << "31-12-1899" << "LBLInvalidDateFormat";
        QTest::addRow("31-02-2024") << "31-02-2024" << "LBLInvalidDateFormat";
        QTest::addRow("tomorrow") << today.addDays(1).toString("dd-MM-yyyy") << "LBLPleaseEnterTheCurrentDateOrPreviousDate";
        QTest::addRow("01-01-1900") << "01-01-1900" << "";
        QTest::addRow("31-12-1939") << "31-12-1939" << "";
        QTest::addRow("today") << today.toString("dd-MM-yyyy") << "";
    }

    // The typed date: a real day from 1900 to today (the picker starts at 1940).
    void step2Dates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // dateError is static and depends on the typed text alone, so it is tested here without a
        // logbook, an RQ or an open form.
        const std::optional<TrText> error = RQFinalDecommissioningStep2Widget::dateError(typed);
        QCOMPARE(error ? error->text() : QString(), message.isEmpty() ? QString() : qtTrId(qPrintable(message)));
    }

    // A step backup opens at once, without the notice; its empty date shows empty.
    void step2BackupWithoutNotice()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook);
        // Stored under the logbook, step 2 and type 1007, the same three values that backupOf
        // looks for. It has to be there before the step is opened, because the form takes its
        // values from it while opening.
        awaitTask(BackupDataManager::addBackupData(nullptr, QString::number(logBook), 2, 1007,
                                                   {{"logBookID", logBook},
                                                    {"repairQualificationID", rq},
                                                    {"userID", "1"},
                                                    {"dateOfFinalDecommissioning", "1753-01-01T00:00:00"},
                                                    {"equipmentScrappedProperly", stdText("LBLNA")},
                                                    {"remarks", "kept"},
                                                    {"language", "en"},
                                                    {"isSavedForLater", false}}));
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        // The notice of a restored backup opens before the form is shown.
        QVERIFY(!_rq.root()->window()->findChild<InformationDialog *>());
        // A new step 2 would show today's date, no answer and empty remarks. The empty date, N/A
        // and "kept" together prove that the values come from the backup.
        QCOMPARE(form->dateField()->text(), QString());
        QCOMPARE(form->answer(), text("LBLNA"));
        QCOMPARE(form->remarksField()->text(), QStringLiteral("kept"));
    }

    void step2Offline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<int>("status");
        // A submit ends the RQ with status 3. Saving for later leaves it at 1, as step 1 left it,
        // although its stepNo moves on to 2 in both cases.
        QTest::addRow("submit completes") << false << 3;
        QTest::addRow("save for later") << true << 1;
    }

    // Offline the local record's status, step status and stepNo follow the
    // save; its creation date stays.
    void step2Offline()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(int, status);
        const qint64 logBook = newLogbook(true);
        newOfflineRQ(logBook, 1);
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = 1, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        form->chooseAnswer(text("LBLYes"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json record = localRQ(logBook, 1);
        // The status is kept several times: as repairQualificationStatus and status in the record
        // and as stepStatus in the list row. The save has to change them together, or list and
        // form would show different states.
        QCOMPARE(record["repairQualificationStatus"], Json(status));
        QCOMPARE(record["status"], Json(status));
        QCOMPARE(record["stepNo"], Json(2));
        QCOMPARE(record["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(record["createdDate"], Json("2024-01-02T10:00:00"));
        QCOMPARE(record["repairQualificationStep2"]["equipmentScrappedProperly"], Json(stdText("LBLYes")));
        const SqlRow row = localRow(logBook, 1);
        QCOMPARE(row.value("stepStatus").toLongLong(), status);
        QCOMPARE(row.value("stepNo").toLongLong(), 2);
        QCOMPARE(row.value("isSavedForLater").toLongLong(), isSavedForLater ? 1 : 0);
        // Only the submit navigates, and that may take a moment, so its route is waited for. After
        // a save for later the step stays open and can be compared at once.
        if (!isSavedForLater)
            QTRY_COMPARE(_rq.router()->topRouteName(), RepairQualificationListRoute::name());
        else
            QCOMPARE(_rq.router()->topRouteName(), rqFinalDecommissioningStep2().routeName);
    }

    // Back after a save for later: step 1 read-only at stepNo 2 with the draft.
    void step2BackAfterSaveForLater()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook, certifiedFault());
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        awaitTask(form->view()->saveForLater());
        form->view()->back();
        QTRY_COMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        QTRY_VERIFY(topStep());
        QVERIFY(topStep()->route().isReadOnly);
        // The step was opened without the draft flag. It is set by the save for later, and Back
        // has to hand it on so that step 1 knows of the draft.
        QVERIFY(topStep()->route().isSavedDraft);
        QCOMPARE(topStep()->route().stepNo, 2);
        QCOMPARE(topStep()->route().qualificationID, rq);
    }

    // A language chosen in the side menu while step 2 is open: its option
    // labels read in that language at once, the chosen answer stays chosen
    // and is sent as it was chosen.
    void step2OptionsFollowTheLanguage_data()
    {
        // The name has to match the text of the menu entry exactly, here written without accents.
        // The code is what the program stores and sends as the language.
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "Deutsch" << "de";
        QTest::newRow("Spanish") << "Espanol" << "es";
        QTest::newRow("French") << "Francais" << "fr";
        QTest::newRow("Italian") << "Italiano" << "it";
    }
    void step2OptionsFollowTheLanguage()
    {
        QFETCH(QString, menuName);
        QFETCH(QString, code);
        // Declared before the language is changed, so that it is put back even when a check fails
        // and leaves the test early. Both the running language and the stored one are reset,
        // because later tests use the same program.
        const auto english = qScopeGuard([] {
            Localisation::instance().setLocale(QStringLiteral("en"));
            ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        });
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook);
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        RadioFieldWithLabel *options = form->answerField()->field();
        // The options stand in the order Yes, No, N/A, so index 1 is No. value gives null instead
        // of failing when the index is out of range, hence the check after it.
        LabeledRadio *no = options->options().value(1);
        QVERIFY(no);
        QTest::mouseClick(no, Qt::LeftButton, {}, no->textRect().center());
        QCOMPARE(form->answer(), QStringLiteral("No"));

        MenuDrawer *menu = _rq.program().home()->menuDrawer();
        QAction *language = nullptr;
        for (QAction *action : menu->languageButton()->menu()->actions())
            if (action->text() == menuName)
                language = action;
        QVERIFY(language);
        language->trigger();
        QTRY_COMPARE(Localisation::instance().currentLocale(), code);
        // Looked up only after the language has changed, so these are the texts of the new
        // language. Taken earlier, they would be the English ones.
        const QStringList expected{text("LBLYes"), text("LBLNo"), text("LBLNA")};
        // A function and not a stored list, because QTRY_COMPARE evaluates it again on each try
        // and the labels may be renewed a little after the language.
        const auto shown = [options] {
            QStringList texts;
            for (const LabeledRadio *option : options->options())
                texts << option->params().optionText;
            return texts;
        };
        QTRY_COMPARE(shown(), expected);
        QVERIFY(no->isSelected());
        QCOMPARE(no->toolTip(), text("LBLNo"));
        QTRY_COMPARE(ProgramUnderTest::stored(QStringLiteral("language")), code);

        form->dateField()->setText(QStringLiteral("15-03-2024"));
        awaitTask(form->view()->saveAndNext());
        const Json sent = _rq.received("api/v1/RQ/Step2");
        QCOMPARE(sent.size(), 1u);
        // The answer keeps the text it had when it was chosen. With German on screen the option
        // reads differently, yet "No" is sent, next to "de" as the language of the body.
        QCOMPARE(sent[0]["equipmentScrappedProperly"], Json("No"));
        QCOMPARE(sent[0]["language"], Json(code.toStdString()));
    }

    // Back from step 2 (its Back button) shows step 1 read-only with the
    // stepper on step 1: step 1's title shown, in bold; step 2, the step
    // being edited, reads "Step 2" in the plain weight and stays reachable.
    void step2BackShowsStep1OnTheStepper()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = newRQ(logBook, certifiedFault());
        RQFinalDecommissioningStep2Widget *form = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        const auto onStep2 = qobject_cast<QualificationStepper *>(form->view()->stepper());
        QVERIFY(onStep2);
        // shownTitle counts from 0, so 1 means step 2. currentStep further down counts from 1,
        // where the value 1 means step 1.
        QCOMPARE(onStep2->stepper()->shownTitle(1).font.weight(), QFont::DemiBold);
        QCOMPARE(onStep2->stepper()->shownTitle(0).font.weight(), QFont::Normal);

        // Clicks the real button in the footer instead of calling back on the view, so the link
        // between button and action is tested too.
        QTest::mouseClick(form->view()->footer()->button(Button::Back)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_rq.router()->topRouteName(), rqProtocolsoffailuresandrepairStep1().routeName);
        QTRY_VERIFY(topStep() && topStep()->view());
        QVERIFY(topStep()->route().isReadOnly);
        QCOMPARE(topStep()->route().stepNo, 2);
        auto *stepper = qobject_cast<QualificationStepper *>(topStep()->view()->stepper());
        QVERIFY(stepper);
        // The step on screen and the progress are separate values: currentStep is now 1 while the
        // route's stepNo is still 2. The stepper needs both, one for the bold title and one for
        // the states.
        QCOMPARE(stepper->values().currentStep, 1);
        TulvoStepper *row = stepper->stepper();
        QVERIFY(row->steps().at(0).isActive);
        QVERIFY(!row->steps().at(1).isActive);
        QCOMPARE(row->titleText(0), text("rq.LBLProtocolsoffailuresandrepairs"));
        QCOMPARE(row->titleText(1), QStringLiteral("Step 2"));
        QCOMPARE(row->shownTitle(0).font.weight(), QFont::DemiBold);
        QCOMPARE(row->shownTitle(1).font.weight(), QFont::Normal);
        // Going back changes which title stands out but not the states. Step 2 is still the one
        // being edited, exactly as before the Back button.
        QCOMPARE(stepper->states(), (QList<StepperState>{StepperState::Complete, StepperState::Editing}));
        if (const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            // The picture once the step is on screen and laid out.
            QTRY_VERIFY(topStep()->view()->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            _rq.root()->window()->grab().save(folder + QStringLiteral("/rq-back-to-step1.png"));
        }
    }

    // ---- edit mode -------------------------------------------------------------

    void editStep1_data()
    {
        // "typed" is what goes into the field, "recorded" what the server must get, "old" the
        // value from certifiedFault. For a date they differ in form: 05-04-2026 is recorded as
        // 2026-04-05T11:59:00.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("old");
        QTest::addRow("failure date") << "failureDetectionDate" << "05-04-2026" << "2026-04-05T11:59:00"
                                      << "2026-03-01T11:59:00";
        QTest::addRow("repair date") << "repairDate" << "06-04-2026" << "2026-04-06T11:59:00" << "2026-03-02T11:59:00";
        QTest::addRow("failure remarks") << "failureRemarks" << "cable replaced" << "cable replaced" << "worn cable";
        // An answer is chosen and not typed, so "typed" stays empty. The test then uses "recorded"
        // both as the answer to choose and as the text expected in the form.
        QTest::addRow("repaired") << "equipmentRepaired" << "" << "No" << "Yes";
    }

    // A completed RQ's step 1: one field recorded with its comment, dates in
    // the server form, the old value from the fault detection; edit mode ends.
    void editStep1()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, recorded);
        QFETCH(QString, old);
        const qint64 logBook = newLogbook(false);
        const qint64 rq = completedRQ(logBook);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1(
            {.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        QCOMPARE(form->view()->status(), 3);
        QVERIFY(form->view()->editSwitch());
        // The view is kept for the checks after the edit. The form is not, because recording a
        // change reloads the step and may replace it.
        StepView *view = form->view();
        // Text fields and answers keep their labels in different objects. The label is the handle
        // for editing, as it carries the icons for edit, save and history.
        TulvoLabelText *label = form->textField(key) ? form->textField(key)->label() : form->answerField(key)->label();
        QVERIFY(recordEdit(view, label, [&] {
            if (form->textField(key))
                form->textField(key)->setText(typed);
            else
                form->answer(key, recorded);
        }));
        const Json sent = _rq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json(key.toStdString()));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json(recorded.toStdString()));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(old.toStdString()));
        QVERIFY(!view->isEditMode());
        QVERIFY(view->hasHistory(key));
        // Reads the stored RQ back by type 1007 and step 1. This shows that the change reached the
        // qualification itself and was not merely logged as a transaction.
        const std::optional<TulvoResponse> stored =
            awaitTask(EditDataManager::getQualificationDetails(QString::number(logBook), rq, 1007, 1));
        QVERIFY(stored);
        QCOMPARE(stored->data["repairQualificationStep1"]["faultDetection"][key.toStdString()], Json(recorded.toStdString()));
        // The form shows what was recorded, also once the step has reloaded
        // (recordEdit waited for the reload's end).
        auto *shown = qobject_cast<RQProtocolsoffailuresandrepairStep1Widget *>(topStep()->view()->form());
        QVERIFY(shown);
        QCOMPARE(shown->textField(key) ? shown->textField(key)->text() : shown->answerOf(key),
                 typed.isEmpty() ? recorded : typed);
    }

    // The reproducibility range: both ends under one comment, From first.
    void editStep1Range()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = completedRQ(logBook);
        RQProtocolsoffailuresandrepairStep1Widget *form = openStep1(
            {.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        MetrologicalProtocolParts *parts = form->metrology();
        // The reproducibility fields belong to a section that appears with the certificates. If it
        // were hidden, the edit below would have no visible label to start from.
        QVERIFY(parts->isUSPShown());
        TulvoFormTextBox *from = parts->textField("sdReproducibilityFrom");
        TulvoFormTextBox *to = parts->textField("sdReproducibilityTo");
        // Editing starts at the label of the From field alone, and the To field is changed within
        // the same edit. One confirmation therefore has to give two requests, with From at index
        // 0.
        QVERIFY(recordEdit(form->view(), from->label(), [&] {
            from->setText(QStringLiteral("0.3"));
            to->setText(QStringLiteral("0.4"));
        }));
        const Json sent = _rq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[0]["fieldName"], Json("sdReproducibilityFrom"));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("0.1"));
        QCOMPARE(sent[1]["fieldName"], Json("sdReproducibilityTo"));
        QCOMPARE(sent[1]["transactions"][0]["newValue"], Json("0.4"));
        QCOMPARE(sent[0]["transactions"][0]["comments"], sent[1]["transactions"][0]["comments"]);
    }

    // A completed RQ's step 2: the date in the server form with its history
    // as dates, the answer; the responsible person offers no icons.
    void editStep2()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = completedRQ(logBook);
        RQFinalDecommissioningStep2Widget *form = openStep2(
            {.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Back}));
        QCOMPARE(form->dateField()->text(), QStringLiteral("05-03-2026"));
        QVERIFY(view->editSwitch());

        // Day and month differ, so exchanging them would show: 01-12-2026 has to be sent as
        // 2026-12-01T11:59:00.
        QVERIFY(recordEdit(view, form->dateField()->label(), [&] { form->dateField()->setText("01-12-2026"); }));
        Json sent = _rq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("dateOfFinalDecommissioning"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("2026-12-01T11:59:00"));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("2026-03-05T11:59:00"));
        // The step has reloaded after the recorded change, so the form is fetched from the view
        // again before it is used.
        form = qobject_cast<RQFinalDecommissioningStep2Widget *>(view->form());
        QVERIFY(form);
        // Drops histories that earlier edits may have left, so that the count of 1 below stands
        // for this click alone.
        _prompts->histories.clear();
        QTRY_VERIFY(form->dateField()->label()->historyIcon()->isVisibleTo(view));
        QTest::mouseClick(form->dateField()->label()->historyIcon(), Qt::LeftButton);
        QTRY_COMPARE(_prompts->histories.size(), 1);
        const auto changes = _prompts->histories[0].transactions.value_or(std::vector<EditedFieldTransaction>{});
        QVERIFY(!changes.empty());
        // The history shows the date as a user reads it, although the request above carried the
        // server form. The change made last is expected at the front.
        QCOMPARE(changes.front().newValue, Json("01-12-2026"));

        view->setEditMode(true);
        // Once the editable fields show their pencils, the responsible person shows none.
        QTRY_VERIFY(form->answerField()->label()->editIcon()->isVisibleTo(view));
        QVERIFY(!form->responsiblePerson()->label()->editIcon()->isVisibleTo(view));
        // Leaves edit mode again, so that recordEdit starts from the plain read-only view as it
        // does in its other calls here.
        view->setEditMode(false);
        QVERIFY(recordEdit(view, form->answerField()->label(), [&] { form->chooseAnswer(text("LBLNo")); }));
        sent = _rq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[1]["fieldName"], Json("equipmentScrappedProperly"));
        QCOMPARE(sent[1]["transactions"][0]["newValue"], Json(stdText("LBLNo")));
        QCOMPARE(sent[1]["transactions"][0]["oldValue"], Json(stdText("LBLYes")));
        form = qobject_cast<RQFinalDecommissioningStep2Widget *>(view->form());
        QVERIFY(form);
        QVERIFY(!form->responsiblePerson()->label()->historyIcon()->isVisibleTo(view));
    }

    // An invalid date typed into step 2 in edit mode and left without its
    // save: switching edit mode off shows the stored date again.
    void leavingEditModeDropsATypedDate()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 rq = completedRQ(logBook);
        RQFinalDecommissioningStep2Widget *form = openStep2(
            {.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        view->setEditMode(true);
        TulvoLabelText *label = form->dateField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(view));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        // Selects the stored date so that the typed characters replace it instead of being added
        // to it.
        form->dateField()->lineEdit()->selectAll();
        // Incomplete and not a real day either, so the click on the save icon has to end in an
        // error and not in a request.
        QTest::keyClicks(form->dateField()->lineEdit(), "31-02-20");
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(!form->dateField()->errorText().isEmpty());
        view->setEditMode(false);
        // Fetched again after edit mode ends, because dropping the input may build the form anew.
        // The checks below must look at the form now shown, whichever it is.
        form = qobject_cast<RQFinalDecommissioningStep2Widget *>(view->form());
        QVERIFY(form);
        QCOMPARE(form->dateField()->text(), QStringLiteral("05-03-2026"));
        QVERIFY(form->dateField()->errorText().isEmpty());
        QVERIFY(form->dateField()->lineEdit()->isReadOnly());
        QVERIFY(_rq.received("api/v1/LogBook/Qualification").empty());
    }

    // Pictures of both steps, narrow and wide, step 1 with its sections and
    // in edit mode, for looking at them: only when TULVO_SHOT_DIR is set.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(folder);
        QWidget *window = _rq.root()->window();
        // The window belongs to the program that the other tests use too, so its size is
        // remembered here and restored at the end.
        const QSize before = window->size();
        const qint64 logBook = newLogbook(false);
        const qint64 rq = completedRQ(logBook);
        for (int width : {1000, 1600}) {
            window->resize(width, 900);
            RQProtocolsoffailuresandrepairStep1Widget *step1 = openStep1({.qualificationID = 9, .stepNo = 1, .qualificationNo = "2"});
            QVERIFY(step1);
            // Runs the check without saving, so that the picture shows the error lines of an empty
            // step 1 and no RQ is created.
            step1->checkBeforeSave();
            QTest::qWait(150);
            QVERIFY(window->grab().save(QStringLiteral("%1/rq-step1-%2.png").arg(folder).arg(width)));
            step1 = openStep1({.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"});
            QVERIFY(step1);
            step1->view()->setEditMode(true);
            // The sections lie below the first screen: the picture of the form's whole height.
            QTest::qWait(150);
            QVERIFY(step1->grab().save(QStringLiteral("%1/rq-step1-sections-edit-%2.png").arg(folder).arg(width)));
            RQFinalDecommissioningStep2Widget *step2 = openStep2({.qualificationID = rq, .stepNo = 2, .qualificationNo = "1"});
            QVERIFY(step2);
            // An incomplete date, so that the picture of step 2 shows the field with its error.
            step2->dateField()->setText("1-1");
            step2->checkBeforeSave();
            QTest::qWait(150);
            QVERIFY(window->grab().save(QStringLiteral("%1/rq-step2-%2.png").arg(folder).arg(width)));
        }
        window->resize(before);
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the code that moc generates has to
// be included after it. Without that include the program would not link.
TULVO_TEST_MAIN(tst_RQSteps)
#include "tst_RQSteps.moc"
