/*
 * Runs one set of Qt tests over the deviations step of two qualifications, with what differs
 * between them held in a DeviationsStep table that deviationsStepOf picks by the name in the data
 * row. A test creates a logbook and a qualification, opens the step through open or openNew,
 * drives the form, its row dialog and its save actions, and then compares the requests the server
 * received or the record in the local database. The program and the recorded prompts are set up
 * once in initTestCase and shared by the tests, so a row works on a logbook of its own and cleanup
 * closes what it left open. The helpers that open a form return null when the wrong form or none
 * shows, which is why callers check the pointer before using it.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "presentation/screens/common/QualificationTestSupport.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/DeviationsStepForm.h"
#include "presentation/screens/common/QualificationStepper.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/OQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Where the IQ's deviations (step 8) and the OQ's (step 7) differ.
struct DeviationsStep {
    QString code;                // the rows' number prefix: "<code>_DA_<n>_<year>"
    // Counted from 1, while the stepper's list of states counts from 0: step 8 is found at index
    // 7.
    int stepNo;
    // Identifies the kind of qualification in two places: as part of the key of a step backup, and
    // as "qualificationTypeID" in a recorded change of a completed step.
    int typeID;
    // A function and not a stored description, so the table can be built without asking for the
    // step until a test needs its route.
    const StepDescription &(*step)();
    const StepDescription &(*next)();  // the assessment
    // Compared with the form's meta-object class name in open, because a cast to the shared base
    // class would accept the form of either qualification.
    const char *formClass;
    QString path;                // where a save goes
    // The key of the qualification's identifier in the request body; it differs per qualification,
    // so bodies and expectations are built from it and not from a literal.
    std::string idKey;
    std::string remarksKey;
    std::string recordKey;       // the step in the local record
    std::string statusKey;       // the qualification in the local status
    int completedStepNo;         // the step of a completed qualification's route
    // Returns the identifier of the new qualification, which the routes and request bodies of the
    // online tests need.
    qint64 (*create)(qint64 logBook);
    // Takes the body by value, since the lambdas below move it into the repository call.
    TulvoResponse (*save)(Json body);
    void (*complete)(qint64 logBook, qint64 id);  // the last step submitted
    bool (*newOffline)(qint64 logBook);           // a local record before this step
    Json (*local)(qint64 logBook);
};

// Both tables are function-local statics: they are built on the first call and live until the
// program ends, so a test can keep the returned reference. Any name other than "IQ" yields the OQ
// table, so a third qualification needs a branch of its own here.
const DeviationsStep &deviationsStepOf(const QString &qualification)
{
    // The designated initializers have to follow the order in which the struct declares its
    // fields. The lambdas capture nothing, which is what lets them convert to the plain function
    // pointers the struct holds.
    static const DeviationsStep iq{
        .code = "IQ",
        .stepNo = 8,
        .typeID = 1002,
        .step = iqDeviationsStep8,
        .next = iqAssessmentOfDeviationStep9,
        .formClass = "IQDeviationsStep8Widget",
        .path = "api/v1/IQ/Step8",
        .idKey = "installationQualificationID",
        .remarksKey = "deviationRemarks",
        .recordKey = "installationQualificationStep8",
        .statusKey = "installationQualificationStatus",
        .completedStepNo = 12,
        .create = createIQ,
        .save = [](Json body) { return awaitTask(IQRepo().updateIQStep8(std::move(body), RequestKey::generate())); },
        .complete =
            [](qint64 logBook, qint64 id) {
                // Sent straight through the repository, without opening the screens in between.
                // The result isn't checked here; the test that calls this sees the effect when it
                // opens the step as completed.
                awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook},
                                                   {"installationQualificationID", id},
                                                   {"teamMembers", Json::array()},
                                                   {"language", "en"},
                                                   {"isSavedForLater", false}}, RequestKey::generate()));
            },
        .newOffline =
            [](qint64 logBook) -> bool {
                // The record is stored with 7, one below this table's stepNo of 8, so the
                // deviations step is the next one to fill in. A result without a value becomes
                // false and stops the calling test.
                IQDetails record = newLocalIQ(logBook);
                return awaitTask(IQData().updateIQ(record, false, 7)).has_value();
            },
        .local = localIQ,
    };
    // Mirrors the IQ table field by field; the step numbers differ (7 here, 8 there), so tests
    // derive their expected numbers from the table.
    static const DeviationsStep oq{
        .code = "OQ",
        .stepNo = 7,
        .typeID = 1003,
        .step = oqDeviationsStep7,
        .next = oqAssessmentOfDeviationsStep8,
        .formClass = "OQDeviationsStep7Widget",
        .path = "api/v1/OQ/Step7",
        .idKey = "operationQualificationID",
        .remarksKey = "oqStep7DeviationRemarks",
        .recordKey = "operationQualificationStep7",
        .statusKey = "operationQualificationStatus",
        .completedStepNo = 10,
        .create = createOQ,
        .save = [](Json body) { return awaitTask(OQRepo().updateOQStep7(std::move(body), RequestKey::generate())); },
        .complete =
            [](qint64 logBook, qint64 id) {
                // This body is shorter than the IQ's: it carries neither team members nor a
                // saved-for-later flag.
                awaitTask(OQRepo().updateOQStep10(
                    {{"logBookID", logBook}, {"operationQualificationID", id}, {"language", "en"}}, RequestKey::generate()));
            },
        .newOffline =
            [](qint64 logBook) -> bool {
                // As for the IQ, the number stored is one below the step under test: 6 for step 7.
                OQDetails record = newLocalOQ(logBook);
                return awaitTask(OQData().updateOQ(record, false, 6)).has_value();
            },
        .local = localOQ,
    };
    return qualification == QLatin1String("IQ") ? iq : oq;
}

// A row number of the qualification: "<code>_DA_<n>_<year>".
QString deviationNumber(const DeviationsStep &q, int n, const QString &year = qualtest::year())
{
    // Each arg call fills the lowest place marker left, so the order of the calls is the order in
    // the text: "IQ", 2 and "2024" give "IQ_DA_2_2024". Without a year the current one is used,
    // which is what the form gives to new and renumbered rows.
    return QStringLiteral("%1_DA_%2_%3").arg(q.code).arg(n).arg(year);
}

} // namespace

// The deviations step the IQ (step 8) and the OQ (step 7) share, each test
// once per qualification, against the stand-in server (online) and the
// program's local database (offline).
class tst_DeviationsStepForm : public QObject {
    Q_OBJECT

    QualificationProgram _program;
    // Shared with EditDataManager from initTestCase on; its comment text is what comes back as
    // "comments" when a completed step's remarks are changed.
    std::shared_ptr<RecordingPrompts> _prompts;

    // A saved draft of the step on the server with the given rows and remarks.
    static void saveDraft(const DeviationsStep &q, qint64 logBook, qint64 id, const Json &rows, const QString &remarks,
                          bool isSavedForLater = true)
    {
        // Goes through the repository and not through the form, so a test can start from rows with
        // chosen numbers, identifiers and signatures. The QVERIFY returns from this helper alone:
        // a refused save marks the test as failed, but the caller still runs on to its next check.
        Json body{{"logBookID", logBook}, {q.idKey, id}, {"deviations", rows}};
        body[q.remarksKey] = remarks.toStdString();
        body["language"] = "en";
        body["isSavedForLater"] = isSavedForLater;
        QVERIFY(!q.save(body).data.is_null());
    }

    // The step's form, the qualification's own (null when none shows).
    DeviationsStepForm *open(const DeviationsStep &q, const StepRouteValues &values)
    {
        // Null covers two cases, no deviations form on the screen and the form of the other
        // qualification. The test on form comes first so that the meta-object is not asked of a
        // null pointer.
        auto *form = formOf<DeviationsStepForm>(_program.openStep<StepScreen>(q.step().route(values)));
        return form && QByteArray(form->metaObject()->className()) == q.formClass ? form : nullptr;
    }

    // The step of a new online qualification standing at it.
    DeviationsStepForm *openNew(const DeviationsStep &q, qint64 *logBookOut = nullptr, qint64 *idOut = nullptr)
    {
        // Here false makes the logbook an online one; the offline test passes true. Both out
        // parameters may be null, for tests that need neither identifier.
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        if (logBookOut)
            *logBookOut = logBook;
        if (idOut)
            *idOut = id;
        // Fields of the route values that aren't named keep their defaults, so the step opens
        // neither as a saved draft nor as read-only or completed.
        return open(q, {.qualificationID = id, .stepNo = q.stepNo});
    }

    // The tests compare this with a step's routeName to tell whether a save moved on or stayed.
    QString childRouteName() { return _program.program().childRouteName(); }

private slots:
    void initTestCase()
    {
        // If a check fails in initTestCase, Qt Test runs none of the test functions, so they can
        // rely on a started program.
        QVERIFY(_program.start());
        // The prompts answer in place of the user: a recorded change asks for a comment, and a
        // real prompt would leave the test waiting for input.
        _prompts = std::make_shared<RecordingPrompts>();
        _prompts->comment = QStringLiteral("remarks completed");
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each data row, also when a failed check made the test return early,
    // so a dialog left open by one row doesn't reach the next.
    void cleanup() { closeLeftovers(_program); }

    void cleanupTestCase()
    {
        // The prompts are taken out before the program stops, the reverse of the order in
        // initTestCase.
        EditDataManager::setPrompts(nullptr);
        _program.stop();
    }

    // Supplies the "qualification" column that the test fetches, which makes it run once for the
    // IQ and once for the OQ.
    void savedOnlineAndNext_data() { addQualificationRows(); }

    // Online: the body key by key with "<code>_DA_n_yyyy" numbers and new
    // rows with identifier 0; the assessment opens editable at its own step
    // and the server lists exactly these rows to assess.
    void savedOnlineAndNext()
    {
        // QFETCH declares a local variable and looks the column up by that same name and type, so
        // renaming either side alone breaks the test at run time.
        QFETCH(QString, qualification);
        const DeviationsStep &q = deviationsStepOf(qualification);
        qint64 logBook = 0;
        qint64 id = 0;
        DeviationsStepForm *form = openNew(q, &logBook, &id);
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        auto *stepper = qobject_cast<QualificationStepper *>(view->stepper());
        QVERIFY(stepper);
        // With stepNo 8, index 7 is the step being edited and index 8 the assessment after it,
        // which stays disabled until this step has been saved.
        QCOMPARE(stepper->states().at(q.stepNo - 1), StepperState::Editing);
        QCOMPARE(stepper->states().at(q.stepNo), StepperState::Disabled);
        // An empty list shows no grid at all.
        QVERIFY(!form->deviationList()->grid());

        // The helper takes the description and the page; the signature check further down also
        // relies on it signing the row.
        addDeviation(form, "Scratch on the housing", "3.1");
        addDeviation(form, "Tare slow", "4.5");
        QVERIFY(form->deviationList()->grid());
        form->remarksField()->setText("Both noted");
        // The save is awaited, but the change of route may come a little later through the event
        // loop, so the next check polls instead of comparing once.
        awaitTask(view->saveAndNext());
        QTRY_COMPARE(childRouteName(), q.next().routeName);

        // The bodies received at this path, one entry per request. A size of 1 also rules out a
        // save that was sent twice.
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        // Comparing the whole list of keys makes an extra, missing or renamed key fail, which
        // checks on single values would let through.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", QString::fromStdString(q.idKey), "deviations",
                              QString::fromStdString(q.remarksKey), "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0][q.idKey], Json(id));
        QCOMPARE(sent[0][q.remarksKey], Json("Both noted"));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(QualificationProgram::keys(rows[0]), (QStringList{"deviationNo", "description", "deviationSignature",
                                                                   "deviationPageNo", "deviationID", "isDefault"}));
        QCOMPARE(rows[0]["deviationNo"], Json(deviationNumber(q, 1).toStdString()));
        QCOMPARE(rows[1]["deviationNo"], Json(deviationNumber(q, 2).toStdString()));
        QCOMPARE(rows[0]["description"], Json("Scratch on the housing"));
        QCOMPARE(rows[1]["description"], Json("Tare slow"));
        QCOMPARE(rows[1]["deviationPageNo"], Json("4.5"));
        QCOMPARE(rows[0]["deviationID"], Json(0));
        QCOMPARE(rows[0]["isDefault"], Json(false));
        QVERIFY(rows[0]["deviationSignature"].get<std::string>().size() > 740);
        // A length says nothing about the content, so the text is also turned back into a picture.
        // Both the optional and the image are checked, because a value may still hold a null
        // image.
        const std::optional<QImage> signature =
            convertBytesToImage(QString::fromStdString(rows[0]["deviationSignature"].get<std::string>()));
        QVERIFY(signature && !signature->isNull());

        // The arguments the assessment was opened with. For the IQ the step number goes from 8 to
        // 9, and the three flags must be false, or the assessment would open as a draft, a
        // completed step or for reading only.
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, id);
        QCOMPARE(next.stepNo, q.stepNo + 1);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);

        // Asks the server for the stored rows instead of relying on the sent body, so this also
        // shows that the next step will find them.
        const GetAssessmentDeviation toAssess = awaitTask(
            q.code == "IQ" ? IQRepo().getDeviation(logBook, id) : OQRepo().getDeviation(logBook, id));
        QVERIFY(toAssess.data);
        QCOMPARE(toAssess.data->size(), 2u);
        QCOMPARE((*toAssess.data)[1].description, std::optional<QString>("Tare slow"));
    }

    // The expected remarks are a column of their own because they depend on the kind of save. Data
    // functions run after initTestCase, so the program is already started when text looks the
    // translation up.
    void emptyStepSaves_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<QString>("remarks");  // as sent
        for (const QString &q : iqAndOQ) {
            // addRow formats a C string, hence qPrintable; the temporary it points into lives
            // until the end of the statement, which is long enough.
            QTest::addRow("%s save and next", qPrintable(q)) << q << false << text("LBLNA");
            QTest::addRow("%s save for later", qPrintable(q)) << q << true << QString();
        }
    }

    // No deviations and no remarks: nothing is checked; the list goes as [] and
    // empty remarks as the translation of "LBLNA", a draft's as they are.
    void emptyStepSaves()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, isSavedForLater);
        QFETCH(QString, remarks);
        const DeviationsStep &q = deviationsStepOf(qualification);
        DeviationsStepForm *form = openNew(q);
        QVERIFY(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        // Compared with an empty array because null or a missing key would be a different answer
        // to the server than "no deviations".
        QCOMPARE(sent[0]["deviations"], Json::array());
        QCOMPARE(sent[0][q.remarksKey], Json(remarks.toStdString()));
        QCOMPARE(sent[0]["isSavedForLater"], Json(isSavedForLater));
        // The two saves part here. Saving for later stays on the step and marks the view as saved,
        // so the route can be compared at once; save and next leaves the step, and the new route
        // is waited for.
        if (isSavedForLater) {
            QCOMPARE(childRouteName(), q.step().routeName);
            QVERIFY(form->view()->savedLater().isSet());
        } else {
            QTRY_COMPARE(childRouteName(), q.next().routeName);
        }
    }

    void failedSaveKeepsBackup_data() { addQualificationRows(); }

    // A save the server does not take keeps the form as the step backup and stays.
    void failedSaveKeepsBackup()
    {
        QFETCH(QString, qualification);
        const DeviationsStep &q = deviationsStepOf(qualification);
        qint64 logBook = 0;
        DeviationsStepForm *form = openNew(q, &logBook);
        QVERIFY(form);
        addDeviation(form, "Cable too short", "2");
        // Makes the server answer this step's path with status 500. It is set after openNew and
        // names that path alone, so creating the qualification and opening the step are not
        // affected.
        QVERIFY(_program.server().control({{"fault", {{"path", q.path.toStdString()}, {"status", 500}}}}));
        awaitTask(form->view()->saveAndNext());
        // Still on the deviations step: a failed save must not move on to the assessment, or the
        // typed rows would be out of the user's sight.
        QCOMPARE(childRouteName(), q.step().routeName);
        // The message may appear after the save task has ended, so it is waited for; the pointer
        // is then fetched again for the text comparison.
        QTRY_VERIFY(SnackBar::current(_program.root()));
        SnackBar *bar = SnackBar::current(_program.root());
        QVERIFY(bar);
        QCOMPARE(bar->text(), qtTrId("LBLErrorduringcommunication"));
        // The backup is looked up by logbook, step number and qualification type together, since
        // step numbers alone overlap between qualifications. It must be an object before the row
        // in it can be read.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), q.stepNo, q.typeID));
        QVERIFY(backup && backup->data.is_object());
        QCOMPARE(backup->data["deviations"][0]["description"], Json("Cable too short"));
    }

    // The OQ's saved draft without a record of the step (the OQ stands at its
    // first step) opens the empty list, not the error box. (The IQ's follows
    // every step's rule: a draft without its record fails to load.)
    void missingRecordOpensEmpty_data()
    {
        // Declares the column by hand because addQualificationRows would add an IQ row as well,
        // and this behaviour belongs to the OQ alone.
        QTest::addColumn<QString>("qualification");
        QTest::newRow("OQ") << QStringLiteral("OQ");
    }
    void missingRecordOpensEmpty()
    {
        QFETCH(QString, qualification);
        const DeviationsStep &q = deviationsStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        // The route says there is a saved draft although saveDraft was not called; that mismatch
        // is the case under test.
        DeviationsStepForm *form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QVERIFY(form->deviations().empty());
        QCOMPARE(form->remarksField()->text(), QString());
    }

    void numbering_data()
    {
        // "deleted" is the zero-based index of the row to remove. With 0 the rows with identifiers
        // 12 and 13 remain, with 1 those with 11 and 13.
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<int>("deleted");
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s first deleted", qPrintable(q)) << q << 0;
            QTest::addRow("%s middle deleted", qPrintable(q)) << q << 1;
        }
    }

    // A saved draft's rows and remarks, the grid's signature column; a new
    // row is numbered from the list's length, its number not typed, an
    // untouched pad refused; a delete renumbers the rest with the current
    // year, in list order, each keeping its identifier.
    void numbering()
    {
        QFETCH(QString, qualification);
        QFETCH(int, deleted);
        const DeviationsStep &q = deviationsStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        const QString signature = storedSignature(0);
        // The old year in the numbers makes renumbering visible: a row that keeps its place still
        // changes from "..._1_2024" to the current year. The distinct identifiers 11 to 13 show
        // which row is which after the delete.
        saveDraft(q, logBook, id,
                  Json::array({deviationRow(deviationNumber(q, 1, "2024"), "first", 11, signature),
                               deviationRow(deviationNumber(q, 2, "2024"), "second", 12, signature),
                               deviationRow(deviationNumber(q, 3, "2024"), "third", 13, signature)}),
                  "kept");
        DeviationsStepForm *form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->remarksField()->text(), "kept");
        QCOMPARE(deviationNumbers(form), (QStringList{deviationNumber(q, 1, "2024"), deviationNumber(q, 2, "2024"),
                                                      deviationNumber(q, 3, "2024")}));
        // The grid's signature column finds the deviation's signature.
        std::vector<Deviation> rows = form->deviations();
        // GridRows is given the address of the vector, so the copy is a named local that outlives
        // the call and not a temporary.
        QCOMPARE(GridRows(&rows).signatureAt(0), std::optional<QString>(signature));

        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        QScrollArea *dialogScroll = dialog->box()->findChild<QScrollArea *>();
        QVERIFY(dialogScroll);
        // Pins the size of the dialog's scroll area; a deliberate change to the dialog's layout
        // has to be made here too.
        QCOMPARE(dialogScroll->size(), QSize(600, 610));
        // Three rows exist, so the new one is number 4, and it carries the current year although
        // the saved rows say 2024.
        QCOMPARE(form->editor()->numberField()->text(), deviationNumber(q, 4));
        QVERIFY(form->editor()->numberField()->isFieldReadOnly());
        form->editor()->descriptionField()->setText("fourth");
        form->editor()->pageField()->setText("9");
        // The description and page are filled in and the pad is left alone, so the signature is
        // the one reason for the refusal. A dialog that is still set means it stayed open.
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(form->editor()->hasSignatureError());
        QCOMPARE(form->deviations().size(), 3u);
        // Cancel must drop the typed fourth row. The dialog goes away through the event loop, so
        // its end is waited for before the rows are counted.
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations().size(), 3u);

        // Builds the expected result by removing the same index from plain lists, so one loop
        // serves both data rows.
        const QStringList descriptions{"first", "second", "third"};
        const QList<qint64> ids{11, 12, 13};
        QStringList remaining = descriptions;
        QList<qint64> remainingIDs = ids;
        remaining.removeAt(deleted);
        remainingIDs.removeAt(deleted);
        form->deviationList()->deleteRow(deleted);
        // The numbers are 1 and 2 whichever row went. With the middle row deleted, "third" moves
        // from 3 to 2 but keeps identifier 13, so the server can still match it to its stored row.
        QCOMPARE(deviationNumbers(form), (QStringList{deviationNumber(q, 1), deviationNumber(q, 2)}));
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(form->deviations()[row].description, std::optional<QString>(remaining[row]));
            QCOMPARE(form->deviations()[row].deviationID, std::optional<qint64>(remainingIDs[row]));
        }
        // The grid must follow the list: its row count and the number in its first cell are read
        // from the model after the delete.
        DalmiDataGrid *grid = form->deviationList()->grid();
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), deviationNumber(q, 1));
        dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        // Two rows are left, so the next number is 3 again; counting on from the highest number
        // given so far would have led to 4 or more.
        QCOMPARE(form->editor()->numberField()->text(), deviationNumber(q, 3));
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());

        awaitTask(form->view()->saveForLater());
        // The draft written by saveDraft was received at the same path, so the form's own save is
        // the last entry and not the first.
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.back()["deviations"].size(), 2u);
        QCOMPARE(sent.back()["deviations"][1]["deviationNo"], Json(deviationNumber(q, 2).toStdString()));
        QCOMPARE(sent.back()["deviations"][1]["deviationID"], Json(remainingIDs[1]));
    }

    void dialogRefuses_data()
    {
        // The flags say which input is left out, and the test derives the expected errors from
        // them. "signs" works the other way round: false is the case that must raise the signature
        // error.
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("emptyNumber");
        QTest::addColumn<bool>("emptyDescription");
        QTest::addColumn<bool>("emptyPage");
        QTest::addColumn<bool>("signs");
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s untouched pad", qPrintable(q)) << q << false << false << false << false;
            QTest::addRow("%s no description", qPrintable(q)) << q << false << true << false << true;
            QTest::addRow("%s no page", qPrintable(q)) << q << false << false << true << true;
            QTest::addRow("%s nothing at all", qPrintable(q)) << q << false << true << true << false;
            QTest::addRow("%s no number", qPrintable(q)) << q << true << false << false << true;
        }
    }

    // Done marks every failing field, keeps the dialog open and adds nothing.
    void dialogRefuses()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, emptyNumber);
        QFETCH(bool, emptyDescription);
        QFETCH(bool, emptyPage);
        QFETCH(bool, signs);
        const DeviationsStep &q = deviationsStepOf(qualification);
        DeviationsStepForm *form = openNew(q);
        QVERIFY(form);
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        // Stays valid for the whole test because the dialog is not closed by a refusal and the
        // second attempt uses the same fields.
        DeviationRowEditor *editor = form->editor();
        // A new row comes with its number filled in and closed to typing, so the missing number
        // has to be made with setText, which a read-only field still takes.
        if (emptyNumber)
            editor->numberField()->setText(QString());
        editor->descriptionField()->setText(emptyDescription ? QString() : QStringLiteral("Loose screw"));
        editor->pageField()->setText(emptyPage ? QString() : QStringLiteral("7"));
        if (signs)
            drawOn(editor->pad());
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(form->deviations().empty());
        // Fields that were filled in are checked for an empty error as well, so a Done that marked
        // everything would fail here.
        QCOMPARE(editor->numberField()->errorText(),
                 emptyNumber ? text("iq.LBLPleaseProvideInputfordeviationnumber") : QString());
        QCOMPARE(editor->descriptionField()->errorText(),
                 emptyDescription ? text("iq.LBLPleaseProvideInputfordescription") : QString());
        QCOMPARE(editor->pageField()->errorText(), emptyPage ? text("ERREnterpage") : QString());
        QCOMPARE(editor->hasSignatureError(), !signs);
        // isVisibleTo asks whether the label would show inside the dialog, which doesn't depend on
        // the dialog's own window being on the screen.
        QCOMPARE(editor->signatureError()->isVisibleTo(dialog), !signs);
        QCOMPARE(editor->signatureError()->text(), text("iq.LBLPleaseProvideInputforsignature"));

        // Clear empties the pad and takes the red mark away; a stroke after it is accepted.
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        // In the rows that signed, Clear has a stroke to remove; in the others it has just the
        // error mark to take away. Both must end in the same state.
        QVERIFY(!editor->pad()->hasStroke());
        QVERIFY(!editor->hasSignatureError());
        QVERIFY(!editor->signatureError()->isVisibleTo(dialog));
        // Every field is filled again, whichever one the row left empty, so the second Done has to
        // succeed in all cases and add exactly one deviation.
        editor->numberField()->setText(deviationNumber(q, 1));
        editor->descriptionField()->setText("Loose screw");
        editor->pageField()->setText("7");
        drawOn(editor->pad());
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations().size(), 1u);
    }

    void editedRowSignature_data() { addQualificationRows(); }

    // An edited row shows its stored signature and keeps it on Done; after
    // Clear the pad must be signed again; Cancel leaves the row as it was.
    void editedRowSignature()
    {
        QFETCH(QString, qualification);
        const DeviationsStep &q = deviationsStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        const QString signature = storedSignature(0);
        // The stored number has a fixed year and the row an identifier other than 0, so the checks
        // below can tell an edited row from a newly made one.
        saveDraft(q, logBook, id, Json::array({deviationRow(deviationNumber(q, 1, "2025"), "first", 21, signature)}),
                  "kept");
        DeviationsStepForm *form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->remarksField()->text(), "kept");
        // Fetched once and used for all three openings of the dialog, so this relies on the form
        // keeping one editor. The pad and the stored signature are asked for anew each time,
        // because they replace one another.
        DeviationRowEditor *editor = form->editor();

        // Done without Clear: the new description, the stored signature.
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        // An edited row starts with the picture of its signature in place of the pad; the pad
        // comes with Clear.
        QVERIFY(!editor->pad());
        QVERIFY(editor->storedSignature() && !editor->storedSignature()->pixmap().isNull());
        QCOMPARE(editor->descriptionField()->text(), "first");
        editor->descriptionField()->setText("first, corrected");
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations()[0].description, std::optional<QString>("first, corrected"));
        // The text must be identical, not just show the same picture: keeping the signature means
        // it isn't drawn and encoded again. The number also keeps its year, since an edit doesn't
        // renumber as a delete does.
        QCOMPARE(form->deviations()[0].deviationSignature, std::optional<QString>(signature));
        QCOMPARE(form->deviations()[0].deviationNo, std::optional<QString>(deviationNumber(q, 1, "2025")));
        QCOMPARE(form->deviations()[0].deviationID, std::optional<qint64>(21));

        // Cancel after a change and a Clear: the row stays as it was.
        dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        // The changes stay in the editor until Done writes them to the row. Both a text change and
        // a Clear are made, so Cancel has to discard each of them.
        editor->descriptionField()->setText("changed");
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(editor->pad());
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations()[0].description, std::optional<QString>("first, corrected"));
        QCOMPARE(form->deviations()[0].deviationSignature, std::optional<QString>(signature));

        // After Clear an untouched pad is refused; a new stroke replaces the signature.
        dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        QVERIFY(editor->storedSignature());
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(editor->pad() && !editor->storedSignature());
        // The pad has just been created by Clear and gets its width from the layout later; a
        // stroke drawn before that would have no area to land on.
        QTRY_VERIFY(editor->pad()->width() > 100);
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(editor->hasSignatureError());
        drawOn(editor->pad(), 1);
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        // value_or turns a missing signature into an empty text, so the next check reports it as a
        // failure instead of reading an optional without a value. The redrawn signature must then
        // differ from the stored one.
        const QString redrawn = form->deviations()[0].deviationSignature.value_or(QString());
        QVERIFY(!redrawn.isEmpty());
        QVERIFY(redrawn != signature);
    }

    void savedOffline_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("isSavedForLater");
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s save and next", qPrintable(q)) << q << false;
            QTest::addRow("%s save for later", qPrintable(q)) << q << true;
        }
    }

    // Offline: the local record takes the step, the progress stands at it.
    void savedOffline()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, isSavedForLater);
        const DeviationsStep &q = deviationsStepOf(qualification);
        // Here true makes the logbook an offline one, kept in the local database.
        const qint64 logBook = _program.newLogbook(true);
        // The step is opened on a record that already holds the progress before it, so newOffline
        // has to succeed first.
        QVERIFY(q.newOffline(logBook));
        // An offline qualification has no identifier from the server, so the route carries 0 and
        // the record is found through the logbook.
        DeviationsStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        addDeviation(form, "Door sticks", "5");
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Read back from the local database through the table, not from the form, so it shows what
        // was really stored.
        const Json step = q.local(logBook)[q.recordKey];
        QVERIFY(step.is_object());
        QCOMPARE(step["deviations"].size(), 1u);
        QCOMPARE(step["deviations"][0]["deviationNo"], Json(deviationNumber(q, 1).toStdString()));
        QCOMPARE(step["deviations"][0]["description"], Json("Door sticks"));
        QCOMPARE(step["deviations"][0]["deviationPageNo"], Json("5"));
        QCOMPARE(step["deviations"][0]["deviationID"], Json(0));
        QVERIFY(!step["deviations"][0]["deviationSignature"].get<std::string>().empty());
        // No remarks were typed: a draft keeps them empty, while a finished step stores the
        // translated "LBLNA", the same rule as for the online save.
        QCOMPARE(step[q.remarksKey], Json(isSavedForLater ? "" : text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        const Json status = QualificationProgram::localStatus(logBook)[q.statusKey];
        QCOMPARE(status["status"], Json(1));
        // The progress names the step just saved, 8 for the IQ, even after save and next;
        // isSavedDraft is what tells the two saves apart.
        QCOMPARE(status["stepNo"], Json(q.stepNo));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        // The step must not have been sent to the server at all; without this check an offline
        // save that also went online would pass.
        QVERIFY(_program.received(q.path).empty());
        if (!isSavedForLater)
            QTRY_COMPARE(childRouteName(), q.next().routeName);
    }

    void completedChangesRemarks_data() { addQualificationRows(); }

    // A completed qualification: the grid only shows rows, the add button is
    // disabled and the remarks alone change, with a comment and without the
    // form's checks.
    void completedChangesRemarks()
    {
        QFETCH(QString, qualification);
        const DeviationsStep &q = deviationsStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        // The last argument is false, so the step is stored as submitted and not as a draft,
        // before the qualification is completed on top of it.
        saveDraft(q, logBook, id,
                  Json::array({deviationRow(deviationNumber(q, 1, "2025"), "first", 31, storedSignature(0))}),
                  "Old remarks", false);
        q.complete(logBook, id);
        // The screen comes from q.step(), while the route's step number is that of the finished
        // qualification: for the IQ the deviations form opens with 12, not 8.
        DeviationsStepForm *form =
            open(q, {.qualificationID = id, .isReadOnly = true, .isCompleted = true, .stepNo = q.completedStepNo});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));

        // The add button does nothing and has no tooltip; a row opens for viewing only.
        TulvoButton *add = form->deviationList()->addButton();
        QVERIFY(add->toolTip().isEmpty());
        // The click goes to the icon inside the button, where a user would hit it; being disabled,
        // the button must not open the dialog.
        QTest::mouseClick(add->iconButton(), Qt::LeftButton);
        QVERIFY(!form->deviationList()->dialog());
        QVERIFY(form->deviationList()->grid());
        // The row's icons follow from the callbacks set in the grid's options: one for viewing is
        // there, one for deleting is not.
        QVERIFY(form->deviationList()->grid()->params().options.rightViewIconEvent);
        QVERIFY(!form->deviationList()->grid()->params().options.rightDeleteIconEvent);
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::View, 0);
        QVERIFY(dialog);
        // Without Done and Clear the dialog offers no way to change the row; Cancel has to stay,
        // as it is how this test closes the dialog.
        QVERIFY(!dialog->box()->doneButton()->isVisibleTo(dialog));
        QVERIFY(!dialog->box()->clearButton()->isVisibleTo(dialog));
        QVERIFY(dialog->box()->cancelButton()->isVisibleTo(dialog));
        QVERIFY(form->editor()->descriptionField()->isFieldReadOnly());
        QVERIFY(form->editor()->storedSignature());
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());

        // Carries the result out of the callback below. A QVERIFY inside it would return from the
        // lambda alone, so the flag is checked after recordEdit has finished.
        bool editable = false;
        QVERIFY(recordEdit(view, form->remarksField()->label(), [&] {
            QPlainTextEdit *edit = form->remarksField()->textEdit();
            editable = edit && !edit->isReadOnly();
            if (!editable)
                return;
            // The old text is selected first so that typing replaces it; otherwise the new value
            // would be a mix of old and new remarks. The early return above keeps a missing text
            // edit from being used.
            edit->selectAll();
            QTest::keyClicks(edit, "New remarks");
        }));
        QVERIFY(editable);

        // A change to a completed step goes to this path as a single field with its old and new
        // value, not as a new save of the whole step.
        const Json sent = _program.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json(q.remarksKey));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(q.typeID));
        // The step the field belongs to, 8 for the IQ, and not the 12 the route was opened with.
        QCOMPARE(sent[0]["stepNo"], Json(q.stepNo));
        QCOMPARE(sent[0]["qualificationID"], Json(id));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old remarks"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New remarks"));
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("remarks completed"));
        QCOMPARE(_program.received(q.path).size(), 1u);  // the record above only

        // The form is asked for again because the view may show another one after the change; the
        // pointer from before the edit is not used any further.
        form = qobject_cast<DeviationsStepForm *>(view->form());
        QVERIFY(form);
        QVERIFY(!view->isEditMode());
        QCOMPARE(form->remarksField()->text(), "New remarks");
        // The history is looked up by the same key that was sent as "fieldName".
        QVERIFY(view->hasHistory(QString::fromStdString(q.remarksKey)));
    }

    void screenshots_data() { addQualificationRows(); }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder: the step
    // with two rows and its dialog (a new row, an edited row, then refused),
    // with the window 1000 and 1600 wide.
    void screenshots()
    {
        QFETCH(QString, qualification);
        // QSKIP ends the current data row, so without the folder both rows are reported as skipped
        // and no logbook is created.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        const DeviationsStep &q = deviationsStepOf(qualification);
        // Gives names such as "iq-step8", which keep the pictures of the two qualifications apart
        // in one folder.
        const QString name = QStringLiteral("%1-step%2").arg(q.code.toLower()).arg(q.stepNo);
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        saveDraft(q, logBook, id,
                  Json::array({deviationRow(deviationNumber(q, 1, "2025"), "Scratch on the housing", 41,
                                            storedSignature(0)),
                               deviationRow(deviationNumber(q, 2, "2025"), "Tare slow", 42, storedSignature(1))}),
                  "Both noted");
        DeviationsStepForm *form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        // The window belongs to the program that all tests share, so its size is noted here and
        // set back after the loop.
        QWidget *window = form->window();
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // The picture after the resized window's layout.
            layOutPending();
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/%1-%2.png").arg(name).arg(width)));
            StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
            QVERIFY(dialog);
            // The dialog is closed again after its picture, because the next one is opened on the
            // same list.
            saveDialogShot(dialog, QSize(width, 900), name + "-dialog-add");
            QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
            QTRY_VERIFY(!form->deviationList()->dialog());
            dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
            QVERIFY(dialog);
            saveDialogShot(dialog, QSize(width, 900), name + "-dialog-edit");
            // Clear and the empty page make Done fail on two fields at once, so the last picture
            // shows both error marks; the refusal keeps the dialog open for it.
            QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
            form->editor()->pageField()->setText(QString());
            pressDone(dialog);
            saveDialogShot(dialog, QSize(width, 900), name + "-dialog-refused");
            QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
            QTRY_VERIFY(!form->deviationList()->dialog());
        }
        window->resize(size);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it for the program to link.
TULVO_TEST_MAIN(tst_DeviationsStepForm)
#include "tst_DeviationsStepForm.moc"
