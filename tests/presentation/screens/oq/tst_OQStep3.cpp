/*
 * Drives the OQ step 3 form in two ways. prefill() and savedStepIsNotPrefilled() build a StepView
 * by hand from a JSON record; the other tests make a logbook, open the step through the running
 * program with openStep3(), edit tests in the list's dialog with storeTest() and save. Results are
 * read back from the form's rows and fields, from the bodies the server received, or from the
 * local database. _oq, _prompts and _files are shared by all tests, so initTestCase() must succeed
 * first, and cleanup() runs between tests.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/OQData.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QTemporaryDir>

using namespace qualtest;
using OQMetrologicalTestStep3Screen = StepScreenOf<OQMetrologicalTestStep3Widget>;

// OQ step 3, the metrological test: its prefill, its test list with
// certificates and links, its checks, its body online and offline (with the
// log numbers in the common values) and the standard-deviation pair of edit mode.
class tst_OQStep3 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;
    // Lives as long as the test object and is handed to EditDataManager as well, so its counter
    // and messages run on from one test to the next. A test has to compare with a count taken
    // before its own action, or clear the messages first.
    std::shared_ptr<RecordingPrompts> _prompts;
    // Deleted with the test object, together with the certificates that offerFile() writes into
    // it.
    QTemporaryDir _files;

    // Takes no logbook: each caller first makes one with _oq.newLogbook() and puts only the
    // qualification and the step into the route. Callers check the result with QVERIFY before they
    // use the form.
    OQMetrologicalTestStep3Widget *openStep3(const StepRouteValues &values)
    {
        auto *screen = _oq.openStep<OQMetrologicalTestStep3Screen>(oqMetrologicalTestStep3().route(values));
        return formOf<OQMetrologicalTestStep3Widget>(screen);
    }

    // A PDF in the temporary folder, offered by the form's file dialog.
    QString offerFile(MetrologicalTestRowEditor *editor, const QString &name)
    {
        // File names are reused between tests. WriteOnly truncates, so a second abc.pdf replaces
        // the first.
        const QString path = _files.filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write("%PDF-1.4 certificate");
        // Closing flushes the buffered bytes, so the file is complete before an upload reads it.
        out.close();
        // Stands in for the file dialog, so no window waits for a user. The path is captured by
        // value because the function is called later, when this local is gone.
        editor->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
        return path;
    }

    // Opens test i, gives it a state (and a certificate through an upload), Done.
    void storeTest(OQMetrologicalTestStep3Widget *form, int i, const QString &state, const QString &file = {})
    {
        // The index counts from 0 and matches form->rows()[i]. QTRY_VERIFY returns from the
        // enclosing function when it fails, which is why this helper has to return void.
        StepEntryList *list = form->tests();
        list->openDialog(StepEntryList::Mode::Edit, i);
        QTRY_VERIFY(list->dialog());
        // Fetched for each opening, and only after the dialog is there.
        MetrologicalTestRowEditor *editor = form->testEditor();
        // Without a file the test keeps the certificate it has, unless the state is N/A: abc.pdf
        // stays through No and gives way to the N/A label, as firstTestCertificate() checks.
        if (!file.isEmpty()) {
            offerFile(editor, file);
            awaitTask(editor->uploadDocument());
        }
        // Chosen after the upload, because an upload by itself sets the state to Yes and would
        // overwrite an earlier choice.
        editor->choose(state);
        press(list, &TulvoDialogbox::doneButton);
        QTRY_VERIFY(!list->dialog());
    }

    static void answerRequired(OQMetrologicalTestStep3Widget *form)
    {
        // These two texts and two answers are enough for save and next while the certificate
        // sections are hidden, as savedOnline() shows. Once a certificate shows the USP section,
        // its weight and its answer are due as well.
        form->textField("oqStep3Readability")->setText("0.1 mg");
        form->textField("oqStep3WeighingRange")->setText("220 g");
        for (const char *key : {"oqStep3ReadabilityMeets", "oqStep3WeighingRangeMeets"})
            form->answer(key, text("LBLYes"));
    }

private slots:
    void initTestCase()
    {
        // When a check fails here, Qt Test runs none of the test functions, so no test starts
        // without the folder or the program.
        QVERIFY(_files.isValid());
        QVERIFY(_oq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each data row too, also when the row failed, so a test may return
    // early with its step still open.
    void cleanup() { closeLeftovers(_oq); }

    void cleanupTestCase()
    {
        // Takes the recorder out of EditDataManager before the program stops, as the manager would
        // otherwise keep it beyond these tests.
        EditDataManager::setPrompts({});
        _oq.stop();
    }

    void prefill_data()
    {
        QTest::addColumn<QString>("sample");  // minSampleWeight; "-" no equipment range
        // usp and dakks are the expected results: whether the USP weight and the DAkkS weight get
        // filled. The "both" row joins the two labels in one text and expects both fields; "by
        // eye" contains neither label and fills none.
        QTest::addColumn<bool>("usp");
        QTest::addColumn<bool>("dakks");
        QTest::addRow("USP") << text("dq.LBLAsperusp") << true << false;
        QTest::addRow("DAkkS") << text("dq.LBLAsperdakks") << false << true;
        QTest::addRow("both") << text("dq.LBLAsperusp") + " and " + text("dq.LBLAsperdakks") << true << true;
        QTest::addRow("other") << "by eye" << false << false;
        QTest::addRow("no range") << "-" << false << false;
    }

    // A never-saved step: readability and weighing range from the equipment's
    // range, the minimum initial weights by minSampleWeight.
    void prefill()
    {
        QFETCH(QString, sample);
        QFETCH(bool, usp);
        QFETCH(bool, dakks);
        CommonValues values;
        // The dash is a marker of this test, not a value for the form: it selects the case without
        // an equipment range.
        const bool hasRange = sample != QLatin1String("-");
        if (hasRange) {
            EquipmentRange range;
            range.readOutWeight = "0.1 mg";
            range.maxWeight = "220 g";
            values.equipmentRange = range;
            values.minSampleWeight = sample;
        } else {
            // The same text fills the USP weight in the "USP" row, where a range is given. Here
            // the weight is expected to stay empty, which shows that nothing is proposed without a
            // range.
            values.minSampleWeight = text("dq.LBLAsperusp");
        }
        // This is the weight expected unchanged in the USP field, the DAkkS field, both or
        // neither.
        values.netInitialWeight = "20 mg";
        // The view gets its record through load, a step 3 with nothing filled in, and is built
        // without the program's router. The factory captures values by reference, so values has to
        // be declared before the view and outlive it.
        StepView view(oqMetrologicalTestStep3(), {.logBookID = "3", .route = {.qualificationID = 5, .stepNo = 3},
                                                  .load = {.stepRecord = OperationQualificationStep3().toJson()}},
                      [&values](StepView *v) -> StepForm * { return new OQMetrologicalTestStep3Widget(v, values); });
        auto *form = qobject_cast<OQMetrologicalTestStep3Widget *>(view.form());
        QVERIFY(form);
        // Four tests are there before anything is saved: the first two feed the USP and DAkkS log
        // numbers, the last two can be linked to the second.
        QCOMPARE(form->rows().size(), 4u);
        QCOMPARE(form->textField("oqStep3Readability")->text(), hasRange ? QString("0.1 mg") : QString());
        QCOMPARE(form->textField("oqStep3WeighingRange")->text(), hasRange ? QString("220 g") : QString());
        QCOMPARE(form->textField("oqStep3MinimumInitialWeight")->text(), usp ? QString("20 mg") : QString());
        QCOMPARE(form->textField("oqStep3DakksRequirements")->text(), dakks ? QString("20 mg") : QString());
        // Without certificates the three sections are hidden.
        QVERIFY(form->uspSection()->isHidden() && form->dakksSection()->isHidden()
                && form->reproducibilitySection()->isHidden());
    }

    // A saved step is not proposed again; read-only, certificates show as log numbers.
    void savedStepIsNotPrefilled()
    {
        // Equipment range and record disagree: 0.1 mg against 1 g. The field must show 1 g, so the
        // stored value wins over the proposal.
        CommonValues values;
        EquipmentRange range;
        range.readOutWeight = "0.1 mg";
        values.equipmentRange = range;
        Json record = OperationQualificationStep3().toJson();
        record["oqStep3Readability"] = "1 g";
        // The saved tests are the form's own defaults with one certificate name added. Read-only,
        // the first row turns from abc.pdf into abc, and the second, which was given no
        // certificate, reads N/A.
        Json rows = Json::array();
        for (const MetrologicalTests &row : MetrologicalTestRowEditor::defaultTests())
            rows.push_back(row.toJson());
        rows[0]["documentName"] = "abc.pdf";
        record["metrologicalTests"] = rows;
        // Unlike in prefill(), route and loaded data are read-only and the step number is 4, one
        // past this step.
        StepView view(oqMetrologicalTestStep3(),
                      {.logBookID = "3", .route = {.qualificationID = 5, .isReadOnly = true, .stepNo = 4},
                       .load = {.stepRecord = record, .isReadOnly = true}},
                      [&values](StepView *v) -> StepForm * { return new OQMetrologicalTestStep3Widget(v, values); });
        auto *form = qobject_cast<OQMetrologicalTestStep3Widget *>(view.form());
        QVERIFY(form);
        QCOMPARE(form->textField("oqStep3Readability")->text(), QStringLiteral("1 g"));
        QCOMPARE(form->rows()[0].documentName, std::optional<QString>("abc"));
        QCOMPARE(form->rows()[1].documentName, std::optional<QString>(text("LBLNA")));
    }

    // The test dialog: a certificate on the first test fills the USP and
    // reproducibility log numbers and shows their sections; N/A hides them
    // again; Cancel after an upload changes nothing.
    void firstTestCertificate()
    {
        // false makes an online logbook, whose OQ is created on the server; savedOffline() passes
        // true.
        const qint64 logBook = _oq.newLogbook(false);
        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = qualtest::createOQ(logBook), .stepNo = 3});
        QVERIFY(form);
        StepEntryList *list = form->tests();
        // Cancel after an upload: the test stays as it was.
        list->openDialog(StepEntryList::Mode::Edit, 0);
        QTRY_VERIFY(list->dialog());
        offerFile(form->testEditor(), "abc.pdf");
        awaitTask(form->testEditor()->uploadDocument());
        // Up to here only the editor has changed: it shows the file name and the state Yes, while
        // the form's row is written by Done.
        QCOMPARE(form->testEditor()->certificateName(), QStringLiteral("abc.pdf"));
        QCOMPARE(form->testEditor()->stateField()->value(), text("LBLYes"));
        press(list, &TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list->dialog());
        // Id 0 with an empty name stands for a test without a certificate. After N/A the id is 0
        // as well, but the name holds the N/A label.
        QCOMPARE(form->rows()[0].documentID, std::optional<qint64>(0));
        QVERIFY(form->rows()[0].documentName.value_or(QString()).isEmpty());
        QVERIFY(!form->isUSPShown());

        storeTest(form, 0, text("LBLYes"), "abc.pdf");
        QVERIFY(form->rows()[0].documentID.value_or(0) > 0);
        QCOMPARE(form->rows()[0].documentName, std::optional<QString>("abc.pdf"));
        // The row keeps the full file name, while the log numbers drop the extension: abc.pdf
        // gives abc. One certificate on the first test feeds both fields.
        QCOMPARE(form->textField("oqStep3USPLogNumber")->text(), QStringLiteral("abc"));
        QCOMPARE(form->textField("oqStep3ReProducibilityLogNumber")->text(), QStringLiteral("abc"));
        QVERIFY(!form->uspSection()->isHidden());
        QVERIFY(!form->reproducibilitySection()->isHidden());
        // No keeps the file; N/A takes its place.
        storeTest(form, 0, text("LBLNo"));
        QCOMPARE(form->rows()[0].documentName, std::optional<QString>("abc.pdf"));
        storeTest(form, 0, text("LBLNA"));
        QCOMPARE(form->rows()[0].documentName, std::optional<QString>(text("LBLNA")));
        QCOMPARE(form->rows()[0].documentID, std::optional<qint64>(0));
        // N/A is written into the log number itself, and the section is hidden with it.
        // hiddenSectionsKeepLoadedValues() meets the same rule in a loaded draft.
        QCOMPARE(form->textField("oqStep3USPLogNumber")->text(), text("LBLNA"));
        QVERIFY(form->uspSection()->isHidden());
    }

    void secondTestLinks_data()
    {
        QTest::addColumn<QString>("links");  // "ticked", "unticked" (after ticked), "never"
        QTest::addRow("ticked") << "ticked";
        QTest::addRow("unticked") << "unticked";
        QTest::addRow("never ticked") << "never";
    }

    // The second test lends its certificate and state to the third and the
    // fourth while linked; a link taken away empties its test; a test never
    // linked keeps its own certificate.
    void secondTestLinks()
    {
        QFETCH(QString, links);
        const qint64 logBook = _oq.newLogbook(false);
        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = qualtest::createOQ(logBook), .stepNo = 3});
        QVERIFY(form);
        StepEntryList *list = form->tests();
        // The third test gets its own certificate first. Ticking must replace it, unticking must
        // leave the test empty instead of bringing own.pdf back, and without a link it must
        // survive.
        storeTest(form, 2, text("LBLYes"), "own.pdf");
        // Uploads to the second test and sets both links alike: measuring ties the third test,
        // traceability the fourth. No state is chosen here, since the upload sets Yes, and that is
        // the state the fourth test takes over.
        const auto storeSecond = [&](bool linked) {
            list->openDialog(StepEntryList::Mode::Edit, 1);
            QTRY_VERIFY(list->dialog());
            QVERIFY(form->testEditor()->measuringBox());
            offerFile(form->testEditor(), "dakks.pdf");
            awaitTask(form->testEditor()->uploadDocument());
            form->testEditor()->setMeasuringLink(linked);
            form->testEditor()->setTraceabilityLink(linked);
            press(list, &TulvoDialogbox::doneButton);
            QTRY_VERIFY(!list->dialog());
        };
        // "ticked" stores once with links, "never" once without, and "unticked" with links and
        // then again without. Only "unticked" goes from linked to unlinked, and that change is
        // what empties the third and fourth tests.
        if (links != QLatin1String("never"))
            storeSecond(true);
        if (links != QLatin1String("ticked"))
            storeSecond(false);
        // The links make no difference to the second test itself: dakks.pdf gives the log number
        // dakks in all three rows.
        QCOMPARE(form->textField("oqStep3DakksLogNumber")->text(), QStringLiteral("dakks"));
        QVERIFY(!form->dakksSection()->isHidden());
        const MetrologicalTests &second = form->rows()[1];
        const MetrologicalTests &third = form->rows()[2];
        const MetrologicalTests &fourth = form->rows()[3];
        if (links == QLatin1String("ticked")) {
            QVERIFY(second.isMeasuringUncertaintyChecked.value_or(false));
            QCOMPARE(third.documentName, std::optional<QString>("dakks.pdf"));
            // A linked test refers to the same document by its id; no second upload is made for
            // it.
            QCOMPARE(third.documentID, second.documentID);
            QCOMPARE(fourth.documentName, std::optional<QString>("dakks.pdf"));
            QCOMPARE(fourth.performedState, std::optional<QString>(text("LBLYes")));
        } else if (links == QLatin1String("unticked")) {
            QVERIFY(!second.isMeasuringUncertaintyChecked.value_or(false));
            QVERIFY(third.documentName.value_or(QString()).isEmpty());
            QCOMPARE(third.documentID, std::optional<qint64>(0));
            QVERIFY(fourth.performedState.value_or(QString()).isEmpty());
        } else {
            QCOMPARE(third.documentName, std::optional<QString>("own.pdf"));
            QVERIFY(third.documentID.value_or(0) > 0);
        }
        // A Done on the third test unties it.
        if (links == QLatin1String("ticked")) {
            // Only the third test is stored here, so only measuring is unticked; traceability,
            // which ties the fourth, stays.
            storeTest(form, 2, text("LBLNA"));
            // Read through form->rows() again, because the reference named second was bound before
            // this store.
            QVERIFY(!form->rows()[1].isMeasuringUncertaintyChecked.value_or(false));
            QVERIFY(form->rows()[1].isTraceabilityOfBalanceChecked.value_or(false));
        }
    }

    void checks_data()
    {
        QTest::addColumn<QString>("state");  // what is filled in
        // The key of the field that must carry the error. It can name a text field or a radio
        // answer; checks() tells them apart.
        QTest::addColumn<QString>("pointed");
        QTest::addRow("empty form: the readability text") << "empty" << "oqStep3Readability";
        QTest::addRow("readability only: the weighing-range text") << "readability" << "oqStep3WeighingRange";
        QTest::addRow("texts only: the readability answer") << "texts" << "oqStep3ReadabilityMeets";
        QTest::addRow("USP shown: its weight") << "usp" << "oqStep3MinimumInitialWeight";
        QTest::addRow("USP weight given: its answer") << "uspWeight" << "oqStep3USPMinimumInitialWeight";
    }

    // Save and next points at the first failing field: texts before answers.
    void checks()
    {
        QFETCH(QString, state);
        QFETCH(QString, pointed);
        const qint64 logBook = _oq.newLogbook(false);
        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = qualtest::createOQ(logBook), .stepNo = 3});
        QVERIFY(form);
        // Both texts are cleared first, so that a proposed value cannot satisfy a check that the
        // row expects to fail.
        form->textField("oqStep3Readability")->setText(QString());
        form->textField("oqStep3WeighingRange")->setText(QString());
        // The states build on each other: "empty" fills nothing, "readability" the first text,
        // "texts" both. The two usp states set the texts through answerRequired(), along with
        // their answers.
        if (state != QLatin1String("empty"))
            form->textField("oqStep3Readability")->setText("0.1 mg");
        if (state == QLatin1String("texts"))
            form->textField("oqStep3WeighingRange")->setText("220 g");
        // Matches "usp" and "uspWeight". The general fields are answered first, so the first
        // failure left lies in the USP section: the weight when it is empty, its answer when the
        // weight is 20 mg.
        if (state.startsWith(QLatin1String("usp"))) {
            answerRequired(form);
            // The first test's certificate shows the USP section.
            storeTest(form, 0, text("LBLYes"), "U-1.pdf");
            QVERIFY(!form->uspSection()->isHidden());
            form->textField("oqStep3MinimumInitialWeight")->setText(state == QLatin1String("uspWeight") ? "20 mg" : "");
        }
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(SnackBar::current(form->view()));
        // answerField() gives null for a key that is not a radio answer, and the check then turns
        // to the text field's error text. isVisibleTo(form) asks whether the label would show
        // within the form, even if the form itself is not on screen.
        if (TulvoRadioButton *answer = form->answerField(pointed))
            QVERIFY(answer->errorLabel()->isVisibleTo(form));
        else
            QVERIFY(!form->textField(pointed)->errorText().isEmpty());
        // The checks were called directly above; here the save itself must stop at them, before a
        // body leaves for the server.
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_oq.received("api/v1/OQ/Step3").empty());
    }

    void savedOnline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // The body key by key; tests without a state and empty remarks go out as
    // N/A on save and next, empty for later; save and next opens step 4.
    void savedOnline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = oq, .stepNo = 3});
        QVERIFY(form);
        answerRequired(form);
        // The rows on screen keep what the user chose: N/A goes into the body only.
        const Json draft = awaitTask(form->view()->buildBody(false)).value();
        QCOMPARE(draft["metrologicalTests"][0]["performedState"], Json(text("LBLNA").toStdString()));
        QVERIFY(form->rows()[0].performedState.value_or(QString()).isEmpty());
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Both data rows expect exactly one body, so the list of received bodies has to start
        // empty for each of them.
        const Json sent = _oq.received("api/v1/OQ/Step3");
        QCOMPARE(sent.size(), 1u);
        // String lists compare element by element, so the order counts too: three leading keys,
        // the widget's own bodyKeys(), then language and isSavedForLater.
        QStringList keys{"logBookID", "operationQualificationID", "metrologicalTests"};
        keys << OQMetrologicalTestStep3Widget::bodyKeys() << "language" << "isSavedForLater";
        QCOMPARE(QualificationProgram::keys(sent[0]), keys);
        // The test state and the remarks are left blank in both rows; the kind of save alone
        // decides between the N/A label and an empty string.
        const std::string na = isSavedForLater ? std::string() : text("LBLNA").toStdString();
        QCOMPARE(sent[0]["metrologicalTests"].size(), 4u);
        QCOMPARE(sent[0]["metrologicalTests"][0]["performedState"], Json(na));
        QCOMPARE(sent[0]["oqStep3MetrologicalRemarks"], Json(na));
        QCOMPARE(sent[0]["oqStep3Readability"], Json("0.1 mg"));
        QCOMPARE(sent[0]["oqStep3ReadabilityMeets"], Json("Yes"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(isSavedForLater));
        if (!isSavedForLater) {
            // The route may change a little after the save, hence the retrying comparison. The new
            // route must carry the same qualification, with the step number raised from 3 to 4.
            QTRY_COMPARE(_oq.program().childRouteName(), oqTestProtocolStep4().routeName);
            const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
            QCOMPARE(next.qualificationID, oq);
            QCOMPARE(next.stepNo, 4);
        }
    }

    // A draft with USP values whose log number reads N/A: the sections are
    // hidden, their loaded values are sent as they are.
    void hiddenSectionsKeepLoadedValues()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // The log number is N/A, yet a weight of 20 mg and the answer No are stored beside it. A
        // save that blanked hidden fields would lose them.
        Json body{{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"},
                  {"isSavedForLater", true}, {"metrologicalTests", Json::array()},
                  {"oqStep3Readability", "0.1 mg"}, {"oqStep3ReadabilityMeets", "Yes"},
                  {"oqStep3WeighingRange", "220 g"}, {"oqStep3WeighingRangeMeets", "Yes"},
                  {"oqStep3USPLogNumber", text("LBLNA").toStdString()}, {"oqStep3MinimumInitialWeight", "20 mg"},
                  {"oqStep3USPMinimumInitialWeight", "No"}, {"oqStep3SdReproducibilityFrom", "0.1"},
                  {"oqStep3SdReproducibilityTo", "0.2"}};
        // This goes through the repository and is itself a Step3 request, so it is the first of
        // the two bodies counted below; sent[1] is the one from the form.
        awaitTask(OQRepo().updateOQStep3(body, RequestKey::generate()));
        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = oq, .isSavedDraft = true, .stepNo = 3});
        QVERIFY(form);
        QVERIFY(form->uspSection()->isHidden());
        // The save goes through because the draft holds the two texts and two answers that are
        // always needed; fields in hidden sections do not hold it up.
        awaitTask(form->view()->saveAndNext());
        const Json sent = _oq.received("api/v1/OQ/Step3");
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[1]["oqStep3MinimumInitialWeight"], Json("20 mg"));
        QCOMPARE(sent[1]["oqStep3USPMinimumInitialWeight"], Json("No"));
        QCOMPARE(sent[1]["oqStep3SdReproducibilityFrom"], Json("0.1"));
        QCOMPARE(sent[1]["oqStep3SdReproducibilityTo"], Json("0.2"));
    }

    // Offline: the record, the progress and the common values' log numbers
    // (a test whose certificate is N/A leaves its number) in one transaction;
    // a failed write changes none of them.
    void savedOffline()
    {
        const qint64 logBook = _oq.newLogbook(true);
        OQDetails record = qualtest::newLocalOQ(logBook);
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 2)));
        // The common values are read whole, changed in one key and written back whole, so that the
        // other values are kept.
        Json values = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        // A DAkkS number from before this step. The second test is set to N/A below, so the save
        // must leave this number alone.
        values["oqStep3DakksLogNumber"] = "D-old";
        QVERIFY(awaitTask(LogBookData().updateCommonValues(CommonValues::fromJson(values))));

        OQMetrologicalTestStep3Widget *form = openStep3({.qualificationID = 0, .stepNo = 3});
        QVERIFY(form);
        answerRequired(form);
        storeTest(form, 0, text("LBLYes"), "abc.pdf");
        storeTest(form, 1, text("LBLNA"));
        // The certificate on the first test makes more fields due than answerRequired() fills;
        // checks() shows this for the USP weight and its answer. Left open, they would stop the
        // save before it reaches the database.
        form->answer("oqStep3USPMinimumInitialWeight", text("LBLYes"));
        form->answer("oqStep3USPReadoutError", text("LBLYes"));
        form->answer("oqStep3SdCalibration", text("LBLYes"));
        form->textField("oqStep3MinimumInitialWeight")->setText("20 mg");

        // First a forced failure of the record write: nothing changes.
        const Json valuesBefore = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        // The trigger fires on an update of the oq column. In SQLite, ABORT undoes only the
        // failing statement and leaves the transaction open, so common values or status written
        // earlier in it vanish only if the save rolls back. A TEMP trigger is seen only by the
        // connection that made it, so the form's save has to use the same one.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failOQWrite BEFORE UPDATE OF oq ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the comparisons, because a failing QCOMPARE leaves the test at once and
        // the trigger would stay behind. The second save below needs it gone too.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failOQWrite")));
        QCOMPARE(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data, valuesBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        QCOMPARE(_oq.program().childRouteName(), oqMetrologicalTestStep3().routeName);
        // Clears the message of the failed save before the next attempt. If there is none,
        // deleting a null pointer does nothing.
        delete SnackBar::current(_oq.root());

        // Same form, nothing typed again: the failed save must have left the entries in place.
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_oq.program().childRouteName(), oqTestProtocolStep4().routeName);
        const Json stored = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        // The first test's abc.pdf arrives as abc, while the second test, set to N/A, leaves D-old
        // standing.
        QCOMPARE(stored["oqStep3USPLogNumber"], Json("abc"));
        QCOMPARE(stored["oqStep3DakksLogNumber"], Json("D-old"));
        const OQView oq = awaitTask(OQData().getOQDetails(QString::number(logBook)));
        // Both levels are checked first, since the next line dereferences them and a failed
        // QVERIFY ends the test here.
        QVERIFY(oq.data && oq.data->operationQualificationStep3);
        QCOMPARE(oq.data->operationQualificationStep3->oqStep3USPLogNumber, std::optional<QString>("abc"));
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(3));
        QCOMPARE(status["isSavedDraft"], Json(false));
    }

    void reproducibilityPair_data()
    {
        QTest::addColumn<bool>("firstFails");
        QTest::addRow("both recorded") << false;
        QTest::addRow("first not taken") << true;
    }

    // Edit mode of a completed OQ: the standard-deviation pair is recorded as
    // two fields under one comment; when the first is not taken, the second
    // is not sent and the error is shown, not success.
    void reproducibilityPair()
    {
        QFETCH(bool, firstFails);
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // The seed includes a certificate and its log number, because without certificates the
        // section that holds the pair would be hidden.
        awaitTask(OQRepo().updateOQStep3({{"logBookID", logBook}, {"operationQualificationID", oq},
                                          {"language", "en"}, {"isSavedForLater", false},
                                          {"metrologicalTests", Json::array({{{"testTitle", "T"}, {"documentName", "abc.pdf"}}})},
                                          {"oqStep3USPLogNumber", "abc"},
                                          {"oqStep3SdReproducibilityFrom", "0.1"},
                                          {"oqStep3SdReproducibilityTo", "0.2"}}, RequestKey::generate()));
        // Step 10 is saved too, and the route below names it together with isCompleted, so the
        // form opens as part of a finished OQ.
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"}}, RequestKey::generate()));
        OQMetrologicalTestStep3Widget *form =
            openStep3({.qualificationID = oq, .isReadOnly = true, .isCompleted = true, .stepNo = 10});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(!form->reproducibilitySection()->isHidden());
        view->setEditMode(true);
        // The icons on the label of the From field serve the pair: the edit icon opens the To
        // field as well, and the save icon records both.
        TulvoLabelText *label = form->textField("oqStep3SdReproducibilityFrom")->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QVERIFY(!form->textField("oqStep3SdReproducibilityTo")->isFieldReadOnly());
        form->textField("oqStep3SdReproducibilityFrom")->setText("0.3");
        form->textField("oqStep3SdReproducibilityTo")->setText("0.4");
        // The fault is set only now, so that seeding the OQ and opening the form run against a
        // server that answers normally.
        if (firstFails)
            QVERIFY(_oq.server().control({{"fault", {{"path", "api/v1/LogBook/Qualification"}, {"status", 500}}}}));
        // The count runs on over both data rows, so only the difference tells: two changed fields
        // may raise it by one, not by two.
        const int asked = _prompts->commentsAsked;
        _prompts->messages.clear();
        // The spy has to exist before the click, or a signal sent straight away would be missed.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // The signal is expected in the failing row as well, so it marks the end of the attempt
        // and not its success.
        QVERIFY(recorded.wait(10000));
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        const Json sent = _oq.received("api/v1/LogBook/Qualification");
        QTRY_COMPARE(_prompts->messages.size(), 1);
        if (firstFails) {
            // A message is a pair of text and error flag: true here, false after a successful
            // save.
            QVERIFY(_prompts->messages[0].second);
            QCOMPARE(_prompts->messages[0].first, qtTrId("LBLErrorwhileChangingTheData"));
        } else {
            QCOMPARE(sent.size(), 2u);
            QCOMPARE(sent[0]["fieldName"], Json("oqStep3SdReproducibilityFrom"));
            QCOMPARE(sent[1]["fieldName"], Json("oqStep3SdReproducibilityTo"));
            QCOMPARE(sent[0]["transactions"][0]["comments"], sent[1]["transactions"][0]["comments"]);
            // The second request must carry its own field's values, 0.2 from the seed and 0.4 as
            // typed, not the 0.1 and 0.3 of the first.
            QCOMPARE(sent[1]["transactions"][0]["oldValue"], Json("0.2"));
            QCOMPARE(sent[1]["transactions"][0]["newValue"], Json("0.4"));
            QVERIFY(!_prompts->messages[0].second);
        }
    }
};

// The .moc include that follows is needed because a Q_OBJECT class declared in a .cpp file must
// have its generated code compiled in the same unit.
TULVO_TEST_MAIN(tst_OQStep3)
#include "tst_OQStep3.moc"
