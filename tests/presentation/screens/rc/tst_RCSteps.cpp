/*
 * Drives the two RC steps through their real widgets and compares what the form shows, what is
 * sent or stored locally, and which step opens next. Most test functions first call newLogbook,
 * whose flag picks online (false) or offline (true), then open a step through a route and work on
 * the returned form. Online results are read back from the recorded requests and the repositories,
 * offline ones from the local RC and the local logbook status. The tests share one running program
 * and one temporary folder, so the program is started before the first test, tidied after each and
 * stopped at the end.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"
#include "presentation/screens/rc/RCSteps.h"
#include "repository/PQRepo.h"
#include "repository/RCRepo.h"
#include "servicelayer/data/RCData.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "support/DialogShot.h"
#include "support/TestMain.h"

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using RCRoutineChecksByUserStep1Screen = StepScreenOf<RCRoutineChecksByUserStep1Widget>;

namespace {

// Resolves a text key to the wording the form shows, so that answers and intervals are chosen by
// label whatever the wording is. Keys come both plain, as "LBLYes", and with a prefix, as
// "pq.LBLCustom".
QString rcTestText(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

// Builds a reviewer with a real, decodable signature picture: a blue stroke on white, saved as PNG
// in memory and stored as Base64 text. The acceptance tests need both the picture and the
// agreement flag, because they pass this reviewer to the form as one who has just signed.
Reviewer rcSignedReviewer()
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 3));
    painter.drawLine(10, 50, 190, 10);
    // The painter has to finish before the image is saved; a QImage should not be read out while a
    // painter is still active on it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Reviewer r;
    r.reviewerFirstName = "Rita";
    r.reviewerLastName = "Review";
    r.reviewerDesignation = "QA lead";
    r.reviewerIsAgreementSigned = true;
    r.signature = QString::fromLatin1(bytes.toBase64());
    r.isSelected = false;
    r.isDefault = false;
    return r;
}

} // namespace

// RC step 1 with its two lists, online and offline, and the RC's acceptance.
class tst_RCSteps : public QObject {
    Q_OBJECT

    QualificationProgram _rc;
    // Holds the files the fake picker returns. The folder and its content are removed when the
    // test object is destroyed.
    QTemporaryDir _files;

    // Opens step 1 on the current logbook, so newLogbook has to run first. The default values
    // carry no qualification ID, which gives a new RC; the read-only test passes an existing ID
    // instead. Callers check the returned pointer before using it.
    RCRoutineChecksByUserStep1Widget *openStep1(StepRouteValues values = {.stepNo = 0})
    {
        auto *screen = _rc.openStep<RCRoutineChecksByUserStep1Screen>(rcRoutineChecksByUserStep1().route(values));
        return formOf<RCRoutineChecksByUserStep1Widget>(screen);
    }

    // Opens the acceptance step directly by its route, without going through step 1. There is no
    // default for the values, since the caller has to say which RC is accepted; offline that ID is
    // 0.
    AcceptanceStepForm *openStep2(StepRouteValues values)
    {
        auto *screen = _rc.openStep<AcceptanceStepScreen>(rcAcceptanceStep2().route(values));
        return formOf<AcceptanceStepForm>(screen);
    }

    // Clicks the inner text button of the dialog's Done, so the press takes the same way as a
    // user's. It does not wait: after a valid entry the caller waits for the dialog to go, after a
    // refused one it expects the dialog to be still there.
    static void pressDone(StepEntryList *list)
    {
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
    }

    // Adds one row through the dialog, title first and description second. The count is checked
    // before the fields are indexed. A failing check in this helper marks the test as failed but
    // returns from the helper only, so the calling test runs on to its own next check.
    static void addInstruction(StepEntryList *list, const QString &title, const QString &description)
    {
        list->openDialog(StepEntryList::Mode::Add);
        QTRY_VERIFY(list->dialog());
        QList<TulvoFormTextBox *> fields = list->dialogFields();
        QCOMPARE(fields.size(), 2);
        fields[0]->setText(title);
        fields[1]->setText(description);
        pressDone(list);
        // The dialog may close only after further event processing, so the wait polls. Going on
        // earlier could let the next openDialog meet the old dialog.
        QTRY_VERIFY(!list->dialog());
    }

    // Gives six distinct values, so that a swapped field shows up in a comparison: prefix "w"
    // yields "w0", "w1" and so on up to "w5".
    static QStringList weightValues(const QString &prefix)
    {
        QStringList values;
        for (int i = 0; i < 6; ++i)
            values << prefix + QString::number(i);
        return values;
    }

    // Adds one test weight the same way as addInstruction. The values have to hold at least six
    // entries, and their order is that of the dialog fields: values[0] ends up as weightRating and
    // values[5] as testSubstanceNumber.
    static void addWeight(StepEntryList *list, const QStringList &values)
    {
        list->openDialog(StepEntryList::Mode::Add);
        QTRY_VERIFY(list->dialog());
        const QList<TulvoFormTextBox *> fields = list->dialogFields();
        QCOMPARE(fields.size(), 6);
        for (int i = 0; i < 6; ++i)
            fields[i]->setText(values[i]);
        pressDone(list);
        QTRY_VERIFY(!list->dialog());
    }

    // Yes with an instruction, a custom interval of 30 days and one test weight.
    static void fillYes(RCRoutineChecksByUserStep1Widget *form)
    {
        // The order follows the form: the Yes section is hidden until Yes is chosen, and after Yes
        // alone the instruction list and the day count are still hidden. The box is therefore
        // ticked before the instruction is added, and Custom chosen before the days are typed.
        form->answer(rcTestText("LBLYes"));
        form->setCustomInstructions(true);
        addInstruction(form->instructionList(), "Clean", "Clean the pan");
        form->chooseInterval(rcTestText("pq.LBLCustom"));
        form->dayCountField()->setText("30");
        addWeight(form->testWeightList(), weightValues("w"));
    }

    // Looks for the confirmation dialog below the program's root widget. Tests verify the result,
    // as it is also how they notice that no popup came.
    ConfirmationDialog *popup() const { return TestWait::child<ConfirmationDialog>(_rc.root()); }

    // Reads the RC of a logbook through the data layer instead of the form, so a test sees what
    // was really stored. When the view has no data the result is a null Json.
    static Json localRC(qint64 logBook)
    {
        const RCView view = awaitTask(RCData().getRCDetails(QString::number(logBook)));
        return view.data ? view.data->toJson() : Json();
    }

    // A PDF the picker hands over.
    QString pdf(const QString &name)
    {
        // The file is closed by its destructor on return, so the content is written out before the
        // caller uses the path. The name is kept as given, because one test checks how the form
        // shortens it.
        const QString path = _files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4\n%%EOF\n");
        return path;
    }

private slots:
    // Runs once before all tests. If the program does not start or the folder cannot be made, Qt
    // Test skips the tests instead of letting each one fail on its own.
    void initTestCase()
    {
        QVERIFY(_rc.start());
        QVERIFY(_files.isValid());
    }

    // Qt Test calls this after every test function and every data row, also after a failed one. A
    // dialog left open by a broken check thus does not reach the next row.
    void cleanup() { closeLeftovers(_rc); }

    void cleanupTestCase() { _rc.stop(); }

    // A new RC: the question only, Exit and Save and next, no stepper until Yes.
    void step1OpensNew()
    {
        _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        StepView *view = form->view();
        // A new RC has no answer yet, so the footer offers the save button, and the edit switch
        // and help icon are absent.
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QVERIFY(!view->isStepperShown());
        QVERIFY(!form->yesSection()->isVisibleTo(form));
        QVERIFY(!form->remarks()->isVisibleTo(form));
        QVERIFY(!view->editSwitch() && !view->helpIcon());
        form->answer(rcTestText("LBLYes"));
        QVERIFY(view->isStepperShown());
        QVERIFY(qobject_cast<QualificationStepper *>(view->stepper()));
        QCOMPARE(view->stepper()->objectName(), QStringLiteral("RCStepper"));
        QVERIFY(form->yesSection()->isVisibleTo(form));
        // Yes opens its section, but the two parts that depend on a further choice stay hidden:
        // the instructions on the tick box, the day count on the interval.
        QVERIFY(!form->instructionList()->isVisibleTo(form));
        QVERIFY(!form->dayCountField()->isVisibleTo(form));
        // Moving from Yes to N/A on the same form shows that the stepper goes away again, and that
        // N/A asks for document and remarks.
        form->answer(rcTestText("LBLNA"));
        QVERIFY(!view->isStepperShown());
        QVERIFY(form->documentField()->isVisibleTo(form));
        QVERIFY(form->remarks()->isVisibleTo(form));
    }

    // Each row describes one state of the form and what the check before saving must say about it.
    // The interval is given as a text key, and an empty cell means that the step is left out or
    // that no message is expected.
    void step1Checks_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("interval");   // key; empty: none
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("failing");    // the field pointed at; empty: saved
        QTest::addColumn<QString>("dayError");   // the day count's message
        QTest::addRow("no answer") << false << false << "" << "" << "testSequence" << "";
        QTest::addRow("Yes without interval") << true << false << "" << "" << "testInterval" << "";
        QTest::addRow("ticked without rows") << true << true << "LBLDaily" << "" << "entryListTitle" << "";
        // An empty day count and one out of range have different messages, so both cases are
        // listed with their own text key.
        QTest::addRow("days empty") << true << false << "pq.LBLCustom" << "" << "routineIntervalDays"
                                    << "pq.LBLPleaseprovideinputforRoutineTestinterval";
        QTest::addRow("days 999") << true << false << "pq.LBLCustom" << "999" << "routineIntervalDays"
                                  << "qr.LBLEntertheinterval";
        QTest::addRow("days 12345") << true << false << "pq.LBLCustom" << "12345" << "routineIntervalDays"
                                    << "qr.LBLEntertheinterval";
        // 998 is the highest day count accepted here and 999, two rows above, is already refused.
        // 0 counts as an entry and saves, unlike an empty field.
        QTest::addRow("days 998 saves") << true << false << "pq.LBLCustom" << "998" << "" << "";
        QTest::addRow("days 0 saves") << true << false << "pq.LBLCustom" << "0" << "" << "";
        // Neither a test weight nor a day count is needed with a fixed interval, so both may stay
        // empty.
        QTest::addRow("weekly, no weights, saves") << true << false << "LBLWeekly" << "" << "" << "";
    }

    // Sets up the state from the row, runs the check by itself, and then tries to save. Calling
    // checkBeforeSave first lets the error labels be compared while the form is still open, even
    // in the rows that then leave the step.
    void step1Checks()
    {
        QFETCH(bool, answered);
        QFETCH(bool, ticked);
        QFETCH(QString, interval);
        QFETCH(QString, days);
        QFETCH(QString, failing);
        QFETCH(QString, dayError);
        _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        if (answered)
            form->answer(rcTestText("LBLYes"));
        if (ticked)
            form->setCustomInstructions(true);
        // The temporary Latin-1 copy lives until the end of the statement, which is long enough
        // for the key to be looked up.
        if (!interval.isEmpty())
            form->chooseInterval(rcTestText(interval.toLatin1()));
        form->dayCountField()->setText(days);
        const bool passes = form->checkBeforeSave();
        QCOMPARE(passes, failing.isEmpty());
        // The question shows its error exactly when nothing was answered. The next check can
        // compare with ticked directly, because the one row that ticks the box adds no
        // instruction.
        QCOMPARE(form->question()->errorLabel()->isVisibleTo(form), !answered);
        QCOMPARE(form->instructionsError()->isVisibleTo(form), ticked);
        if (!dayError.isEmpty())
            QCOMPARE(form->dayCountField()->errorText(), qtTrId(dayError.toLatin1()));
        if (!passes) {
            QVERIFY(SnackBar::current(form->view()));
            QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
            // Saving has to stop at the same errors: the list of RC requests must still be empty
            // afterwards. This relies on no RC request being recorded before the save attempt.
            awaitTask(form->view()->saveAndNext());
            QVERIFY(_rc.received("api/v1/RC").empty());
        } else {
            // The save is awaited first, but the route change may follow later in the event loop,
            // hence the polling comparison.
            awaitTask(form->view()->saveAndNext());
            QTRY_COMPARE(_rc.program().childRouteName(), rcAcceptanceStep2().routeName);
        }
        // Unticking clears the instructions' error.
        if (ticked) {
            form->setCustomInstructions(false);
            QVERIFY(!form->instructionsError()->isVisibleTo(form));
        }
    }

    // Covers what is thrown away when the answer changes. Yes and No own different parts of the
    // form, while No and N/A share document and remarks.
    void step1AnswerChanges_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addRow("Yes to No empties the Yes section") << "LBLYes" << "LBLNo";
        QTest::addRow("No to Yes forgets document and remarks") << "LBLNo" << "LBLYes";
        QTest::addRow("No to N/A keeps document and remarks") << "LBLNo" << "LBLNA";
    }

    // Fills the part that belongs to the first answer, changes the answer, and looks at the
    // request body built from the form. The body is the better witness, as a hidden field could
    // still hold an old value.
    void step1AnswerChanges()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        // The name has two dots on purpose. The form is expected to cut it at the first one, so
        // "check list.v2.pdf" becomes "check list" and not "check list.v2".
        const QString picked = pdf("check list.v2.pdf");
        // Replaces the file picker with one that answers at once, since a native dialog would
        // block the test. The path is captured by value, so the function stays valid for as long
        // as the file manager keeps it.
        form->fileManager().setFileDialog([picked](QWidget *, const QString &) { return picked; });
        if (from == QLatin1String("LBLYes")) {
            fillYes(form);
        } else {
            form->answer(rcTestText("LBLNo"));
            // The upload has to be complete before the answer changes; otherwise there would be no
            // document to forget or to keep.
            awaitTask(form->_uploadDocument());
            QVERIFY(form->hasUploadedDocument());
            QCOMPARE(form->documentField()->text(), QStringLiteral("check list"));
            form->remarks()->setText("by hand");
        }
        form->answer(rcTestText(to.toLatin1()));
        // Built directly rather than by saving, so the form stays on step 1 and its widgets can
        // still be checked below.
        const Json body = awaitTask(form->view()->buildBody(false)).value();
        if (from == QLatin1String("LBLYes")) {
            // fillYes had entered one instruction, the Custom interval with 30 days and one
            // weight. After No the lists are sent as empty arrays and the interval and days as
            // empty strings; the keys themselves stay in the body.
            QCOMPARE(body["routineTests"], Json("No"));
            QCOMPARE(body["instructions"], Json::array());
            QCOMPARE(body["testInterval"], Json(""));
            QCOMPARE(body["routineIntervalDays"], Json(""));
            QCOMPARE(body["testWeights"], Json::array());
            // With No, remarks left empty are sent as the N/A text rather than as an empty string.
            QCOMPARE(body["routineCheckRemarks"], Json(rcTestText("LBLNA").toStdString()));
            QVERIFY(!form->customInstructionsBox()->isChecked());
        } else if (to == QLatin1String("LBLYes")) {
            // An empty name together with ID 0 is how the body says that there is no document.
            QCOMPARE(body["userDefinedTestDocumentName"], Json(""));
            QCOMPARE(body["userDefinedTestDocumentID"], Json(0));
            QCOMPARE(body["routineCheckRemarks"], Json(""));
            QVERIFY(form->remarks()->text().isEmpty());
        } else {
            QCOMPARE(body["userDefinedTestDocumentName"], Json("check list"));
            // The ID is given by the upload and not known beforehand, so only its being set is
            // checked.
            QVERIFY(body["userDefinedTestDocumentID"].get<qint64>() > 0);
            QCOMPARE(body["routineCheckRemarks"], Json("by hand"));
        }
    }

    // Crosses both lists with seven actions, which makes 14 rows such as "instructions add" and
    // "weights delete". Both lists have to behave alike although their dialogs have 2 and 6
    // fields.
    void step1Dialogs_data()
    {
        QTest::addColumn<bool>("weights");
        QTest::addColumn<QString>("action");
        for (const bool weights : {false, true})
            for (const char *action : {"add", "add one empty", "edit", "cancel", "clear", "view", "delete"})
                QTest::addRow("%s %s", weights ? "weights" : "instructions", action) << weights << action;
    }

    // The dialogs edit a copy: add appends, edit changes in place, Cancel and
    // view change nothing, Clear empties the fields only, delete removes at once.
    void step1Dialogs()
    {
        QFETCH(bool, weights);
        QFETCH(QString, action);
        _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        form->answer(rcTestText("LBLYes"));
        form->setCustomInstructions(true);
        StepEntryList *list = weights ? form->testWeightList() : form->instructionList();
        const int fieldCount = weights ? 6 : 2;
        const auto fill = [&](const QString &prefix) {
            if (weights)
                addWeight(list, weightValues(prefix));
            else
                addInstruction(list, prefix + "0", prefix + "1");
        };
        // Each action starts from one stored row, whose fields read "a0", "a1" and so on.
        fill("a");
        // Reads a field from the form's own entries and not from the grid, so it shows what would
        // be saved. The keys are listed in the order of the dialog fields: rowText(0, 1) is
        // instructionsDescription in one list and weightClass in the other. A missing key reads as
        // an empty string.
        const auto rowText = [&](int row, int field) -> QString {
            const Json &json = weights ? Json(form->testWeights()[size_t(row)].toJson())
                                       : Json(form->instructions()[size_t(row)].toJson());
            const std::vector<std::string> keys = weights
                ? std::vector<std::string>{"weightRating", "weightClass", "errorLimit", "dAkksIssuedOn", "errorBalance",
                                           "testSubstanceNumber"}
                : std::vector<std::string>{"instructionsTitle", "instructionsDescription"};
            return QString::fromStdString(json.value(keys[size_t(field)], std::string()));
        };
        const auto rows = [&] { return list->editor()->rowCount(); };
        if (action == QLatin1String("add")) {
            fill("b");
            QCOMPARE(rows(), 2);
            QCOMPARE(rowText(1, 0), QStringLiteral("b0"));
            // The grid is compared apart from the editor, since a stored row that the grid does
            // not show would otherwise pass unnoticed.
            QCOMPARE(list->grid()->model()->rowCount(), 2);
        } else if (action == QLatin1String("add one empty")) {
            list->openDialog(StepEntryList::Mode::Add);
            QTRY_VERIFY(list->dialog());
            // Fills every field but the last with "x", so the error can come from that one field
            // alone. Done must leave the dialog open and the row count at 1.
            const QList<TulvoFormTextBox *> fields = list->dialogFields();
            for (int i = 0; i < fieldCount; ++i)
                fields[i]->setText(i == fieldCount - 1 ? QString() : QStringLiteral("x"));
            pressDone(list);
            QVERIFY(list->dialog());
            QVERIFY(!fields.last()->errorText().isEmpty());
            QCOMPARE(rows(), 1);
        } else if (action == QLatin1String("edit")) {
            list->openDialog(StepEntryList::Mode::Edit, 0);
            QTRY_VERIFY(list->dialog());
            // The dialog has to come up with the stored values before one is changed; an edit must
            // then replace row 0 and leave the count at 1.
            QCOMPARE(list->dialogFields()[0]->text(), QStringLiteral("a0"));
            list->dialogFields()[0]->setText("changed");
            pressDone(list);
            QTRY_VERIFY(!list->dialog());
            QCOMPARE(rows(), 1);
            QCOMPARE(rowText(0, 0), QStringLiteral("changed"));
            // A following add starts empty.
            list->openDialog(StepEntryList::Mode::Add);
            QTRY_VERIFY(list->dialog());
            QVERIFY(list->dialogFields()[0]->text().isEmpty());
        } else if (action == QLatin1String("cancel")) {
            list->openDialog(StepEntryList::Mode::Edit, 0);
            QTRY_VERIFY(list->dialog());
            // Changes the second field this time and expects the stored "a1" to survive, which
            // would fail if the dialog wrote into the row while typing.
            list->dialogFields()[1]->setText("changed");
            QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
            QTRY_VERIFY(!list->dialog());
            QCOMPARE(rowText(0, 1), QStringLiteral("a1"));
        } else if (action == QLatin1String("clear")) {
            list->openDialog(StepEntryList::Mode::Edit, 0);
            QTRY_VERIFY(list->dialog());
            QTest::mouseClick(list->dialog()->box()->clearButton()->textButton(), Qt::LeftButton);
            for (TulvoFormTextBox *field : list->dialogFields())
                QVERIFY(field->text().isEmpty());
            // Done on the cleared fields is refused, so the dialog stays and row 0 still reads
            // "a0". Clear alone therefore cannot empty a stored row.
            pressDone(list);
            QVERIFY(list->dialog());
            QCOMPARE(rowText(0, 0), QStringLiteral("a0"));
        } else if (action == QLatin1String("view")) {
            list->openDialog(StepEntryList::Mode::View, 0);
            QTRY_VERIFY(list->dialog());
            QCOMPARE(list->dialogFields()[0]->text(), QStringLiteral("a0"));
            QVERIFY(list->dialogFields()[0]->lineEdit()->isReadOnly());
            // Either form is accepted here: a dialog without a Done button, or one that hides it.
            QVERIFY(!list->dialog()->box()->doneButton() || !list->dialog()->box()->doneButton()->isVisibleTo(list->dialog()));
            QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
            QTRY_VERIFY(!list->dialog());
            // Adding after a view checks that the viewed row is not kept as a target: the new
            // entry has to become row 1 and leave "a0" in row 0.
            fill("b");
            QCOMPARE(rows(), 2);
            QCOMPARE(rowText(0, 0), QStringLiteral("a0"));
        } else {
            // No dialog is answered in between, and the count is compared without waiting, so the
            // row has to be gone when the call returns.
            list->grid()->triggerAction(0, GridAction::deleteRow);
            QCOMPARE(rows(), 0);
        }
    }

    // Online Yes: the 13 keys in order, the acceptance with the server's RC.
    void step1YesOnline()
    {
        // The ID is kept because the expected body below has to name this logbook.
        const qint64 logBook = _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        fillYes(form);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_rc.program().childRouteName(), rcAcceptanceStep2().routeName);
        const Json sent = _rc.received("api/v1/RC");
        QCOMPARE(sent.size(), 1u);
        // A new RC goes out with routineCheckID 0. The instruction fields come from fillYes, and
        // "w0" to "w5" show which dialog field feeds which key.
        const Json expected{{"logBookID", logBook},
                            {"routineCheckID", 0},
                            {"testSequence", "Yes"},
                            {"routineTests", "Yes"},
                            {"instructions", Json::array({Json{{"instructionsTitle", "Clean"},
                                                               {"instructionsDescription", "Clean the pan"},
                                                               {"isDefault", false}}})},
                            {"testInterval", "Custom"},
                            {"routineIntervalDays", "30"},
                            {"userDefinedTestDocumentName", ""},
                            {"userDefinedTestDocumentID", 0},
                            {"routineCheckRemarks", ""},
                            {"language", "en"},
                            {"testWeights", Json::array({Json{{"weightRating", "w0"},
                                                              {"weightClass", "w1"},
                                                              {"errorLimit", "w2"},
                                                              {"dAkksIssuedOn", "w3"},
                                                              {"errorBalance", "w4"},
                                                              {"testSubstanceNumber", "w5"}}})},
                            {"userId", QualificationProgram::demoUserId}};
        // Comparing the dumped texts also holds the value types: the day count is the string "30",
        // while the document ID is the number 0. A failure prints both bodies in full.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const auto next = _rc.router()->topRoute().argsOr<StepRouteArgs>().values;
        // The acceptance has to receive the ID the server gave, not the 0 that was sent, or it
        // would accept an RC the server does not know.
        QVERIFY(next.qualificationID > 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(!next.isReadOnly);
    }

    // Online No: the success popup, whose Proceed reloads the progress; the
    // server's RC is completed at step 1 and the chain stands at the QR.
    void step1NoOnline()
    {
        const qint64 logBook = _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        form->answer(rcTestText("LBLNo"));
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        const Json sent = _rc.received("api/v1/RC");
        QCOMPARE(sent.size(), 1u);
        // No remarks were typed, so the N/A text is sent in their place, and ID 0 stands for no
        // document.
        QCOMPARE(sent[0]["routineCheckRemarks"], Json(rcTestText("LBLNA").toStdString()));
        QCOMPARE(sent[0]["userDefinedTestDocumentID"], Json(0));
        // Checked before the press, so that the flag turning true afterwards can be put down to
        // Proceed and not to the save itself.
        QVERIFY(!_rc.progress()->reloadStepper());
        awaitTask(dialog->press());
        QTRY_VERIFY(_rc.progress()->reloadStepper());
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>("QR"));
        QCOMPARE(status->data->routineCheckStatus->status, std::optional<qint64>(4));
        QCOMPARE(status->data->routineCheckStatus->stepNo, std::optional<qint64>(1));
    }

    // Both answers save locally, but they leave the RC and the logbook in different states, so the
    // test takes them as two rows.
    void step1Offline_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("Yes") << true;
        QTest::addRow("No") << false;
    }

    // Offline: a new local RC; Yes waits for its review, No completes it and
    // moves the logbook on to the QR.
    void step1Offline()
    {
        QFETCH(bool, yes);
        const qint64 logBook = _rc.newLogbook(true);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        if (yes) {
            fillYes(form);
        } else {
            form->answer(rcTestText("LBLNo"));
            // Typed remarks have to be stored as they are; the N/A text stands in only for empty
            // ones.
            form->remarks()->setText("none kept");
        }
        awaitTask(form->view()->saveAndNext());
        if (yes) {
            QTRY_COMPARE(_rc.program().childRouteName(), rcAcceptanceStep2().routeName);
            // A local RC has no server ID, so the next step is opened with 0, where the online
            // test expects a value above 0.
            QCOMPARE(_rc.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, 0);
        } else {
            QVERIFY(popup());
        }
        QVERIFY(_rc.received("api/v1/RC").empty());
        const Json rc = localRC(logBook);
        QCOMPARE(rc["routineCheckID"], Json(0));
        // The RC and the logbook status keep separate numbers. Yes stores 1 in both, while No
        // stores 3 in the RC here and 4 in the logbook status below; the two must not be taken for
        // one another.
        QCOMPARE(rc["routineCheckStatus"], Json(yes ? 1 : 3));
        QCOMPARE(rc["isReviewerCall"], Json(yes));
        QCOMPARE(rc["createdBy"], Json(QualificationProgram::demoUserId));
        QCOMPARE(rc["executor"]["executedBy"], Json(QualificationProgram::demoUserId));
        QCOMPARE(rc["routineCheckStep1"]["routineCheckID"], Json(0));
        QCOMPARE(rc["routineCheckStep1"]["testSequence"], Json(yes ? "Yes" : "No"));
        if (yes)
            QCOMPARE(rc["routineCheckStep1"]["testWeights"].size(), 1u);
        else
            QCOMPARE(rc["routineCheckStep1"]["routineCheckRemarks"], Json("none kept"));
        // The step stays at 1 for both answers, but only No moves the current qualification on to
        // the QR.
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["routineCheckStatus"]["status"], Json(yes ? 1 : 4));
        QCOMPARE(status["routineCheckStatus"]["stepNo"], Json(1));
        if (!yes)
            QCOMPARE(status["currentQualification"], Json("QR"));
    }

    void step1ReadOnly_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("Yes: Next only, grids to view") << true;
        QTest::addRow("No: Exit only, the document as a link") << false;
    }

    // Creates the RC through the repository instead of the form, so the form under test has to
    // load everything it shows. The weight grid is checked with Yes, the document and the remarks
    // with No.
    void step1ReadOnly()
    {
        QFETCH(bool, yes);
        const qint64 logBook = _rc.newLogbook(false);
        Json body{{"logBookID", logBook},
                  {"testSequence", yes ? "Yes" : "No"},
                  {"routineTests", "No"},
                  {"testInterval", yes ? "Weekly" : ""},
                  {"testWeights", Json::array({Json{{"weightRating", "1 kg"}}})},
                  {"userDefinedTestDocumentName", yes ? "" : "plan"},
                  {"userDefinedTestDocumentID", yes ? 0 : 12},
                  {"routineCheckRemarks", yes ? "" : "kept"},
                  {"language", "en"}};
        // The body is first built with one weight for both rows; an RC answered with No gets an
        // empty list instead.
        if (!yes)
            body["testWeights"] = Json::array();
        const qint64 rc = awaitTask(RCRepo().updateRCStep1(body, RequestKey::generate())).data["routineCheckID"].get<qint64>();
        // The Yes row opens an RC that is not completed and stands at step 2, the No row one
        // completed at step 1. This decides between Next with a stepper and Exit without one.
        RCRoutineChecksByUserStep1Widget *form =
            openStep1({.qualificationID = rc, .isReadOnly = true, .isCompleted = !yes, .stepNo = yes ? 2 : 1});
        QVERIFY(form);
        StepView *view = form->view();
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->footer()->buttonKinds(), yes ? QList<Button>{Button::Next} : QList<Button>{Button::Exit});
        QCOMPARE(view->isStepperShown(), yes);
        if (yes) {
            QVERIFY(!form->testWeightList()->addButton()->isEnabled() || form->testWeightList()->addButton()->toolTip().isEmpty());
            QCOMPARE(form->testWeights().size(), 1u);
            QTest::mouseClick(view->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
            QTRY_COMPARE(_rc.program().childRouteName(), rcAcceptanceStep2().routeName);
            // Step 1 was opened read-only, but the acceptance of this uncompleted RC must come up
            // editable, so the flag may not simply be handed on.
            QVERIFY(!_rc.router()->topRoute().argsOr<StepRouteArgs>().values.isReadOnly);
        } else {
            QVERIFY(form->documentLink());
            // In the read-only form a link takes the place of the document field, so the accessor
            // gives null and callers have to test it.
            QVERIFY(!form->documentField());
            QCOMPARE(form->remarks()->text(), QStringLiteral("kept"));
        }
    }

    // RC acceptance: the PQ's reviewer proposed online, then offline the
    // RC completed with the progress at the QR.
    void acceptance()
    {
        const qint64 logBook = _rc.newLogbook(false);
        // The proposal needs an earlier review in the same logbook, so a PQ is created and
        // reviewed through the repositories before the RC's acceptance opens.
        const qint64 pq = awaitTask(PQRepo().updatePQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
                              .data["performanceQualificationID"]
                              .get<qint64>();
        Json reviewer = rcSignedReviewer().toJson();
        // A different first name from the one rcSignedReviewer gives shows that the proposed
        // reviewer comes from the stored review.
        reviewer["reviewerFirstName"] = "Paula";
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", reviewer},
                                              {"logBookID", std::to_string(logBook)},
                                              {"executor", {{"executedDate", "2024-05-02T11:00:00"}}},
                                              {"qualificationName", 1004},
                                              {"qualificationID", pq}}, RequestKey::generate()));
        AcceptanceStepForm *form = openStep2({.qualificationID = 3, .stepNo = 2});
        QVERIFY(form);
        // The step asks for the reviewer by 1004, the same value the review above was stored
        // under.
        QCOMPARE(_rc.received("api/v1/LogBook/Reviewer")[0]["qualificationTypeID"], Json(1004));
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Paula"));
        // The stored review carried a signature, but the proposal comes without it, so the
        // reviewer has to sign the RC anew.
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());

        // The second half starts over with an offline logbook. Step 1 is saved first, because the
        // acceptance completes the local RC that this save creates.
        const qint64 offlineBook = _rc.newLogbook(true);
        RCRoutineChecksByUserStep1Widget *step1 = openStep1();
        QVERIFY(step1);
        step1->answer(rcTestText("LBLYes"));
        step1->chooseInterval(rcTestText("LBLDaily"));
        awaitTask(step1->view()->saveAndNext());
        QTRY_COMPARE(_rc.program().childRouteName(), rcAcceptanceStep2().routeName);
        form = openStep2({.qualificationID = 0, .stepNo = 2});
        QVERIFY(form);
        form->onReviewerSigned(rcSignedReviewer());
        // The spy has to exist before the click, or a signal sent during the click would be
        // missed.
        QSignalSpy finished(form, &AcceptanceStepForm::submitFinished);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        // QSignalSpy::wait returns true only for a signal that arrives while it waits. The count
        // is asked first, as otherwise a submit already finished would run into the 10 second
        // limit and fail.
        QVERIFY(finished.count() || finished.wait(10000));
        QVERIFY(popup());
        const Json rc = localRC(offlineBook);
        // Accepting gives the same pair as answering No offline, 3 in the RC and 4 in the logbook
        // status, but with step 2 instead of 1.
        QCOMPARE(rc["routineCheckStatus"], Json(3));
        QCOMPARE(rc["reviewer"]["reviewerFullName"], Json("Rita Review"));
        const Json status = QualificationProgram::localStatus(offlineBook);
        QCOMPARE(status["routineCheckStatus"]["status"], Json(4));
        QCOMPARE(status["routineCheckStatus"]["stepNo"], Json(2));
        QCOMPARE(status["currentQualification"], Json("QR"));
        // The reviewer must also be kept among the logbook's common values, equal to the one
        // stored in the RC.
        const TulvoResponse common = awaitTask(LogBookData().getCommonValues(QString::number(offlineBook)));
        QCOMPARE(common.data["reviewer"], rc["reviewer"]);
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(dialogShotFolder());
        _rc.newLogbook(false);
        RCRoutineChecksByUserStep1Widget *form = openStep1();
        QVERIFY(form);
        fillYes(form);
        QWidget *window = form->window();
        // The window size is remembered here and put back at the end, since the loops below resize
        // the window.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Lets the event loop run for a moment, so that layout and painting after the resize
            // are done before the window is grabbed.
            QTest::qWait(300);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/rc-step1-yes-%1.png").arg(width)));
            for (StepEntryList *list : {form->instructionList(), form->testWeightList()}) {
                list->openDialog(StepEntryList::Mode::Add);
                QTRY_VERIFY(list->dialog());
                // Done on the empty dialog is refused and leaves it open, so the picture shows the
                // fields with their errors. This is also why Cancel is needed to close it
                // afterwards.
                QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
                saveDialogShot(list->dialog(), QSize(width, 900),
                               list == form->instructionList() ? QStringLiteral("rc-step1-instruction-dialog")
                                                               : QStringLiteral("rc-step1-weight-dialog"));
                QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
                QTRY_VERIFY(!list->dialog());
            }
        }
        // The same form is reused for the No pictures; the change of answer empties the Yes
        // section.
        form->answer(rcTestText("LBLNo"));
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            QTest::qWait(300);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/rc-step1-no-%1.png").arg(width)));
        }
        AcceptanceStepForm *accept = openStep2({.qualificationID = 3, .stepNo = 2});
        QVERIFY(accept);
        accept->onReviewerSigned(rcSignedReviewer());
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            QTest::qWait(300);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/rc-step2-%1.png").arg(width)));
        }
        window->resize(size);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing and the program would not link.
TULVO_TEST_MAIN(tst_RCSteps)
#include "tst_RCSteps.moc"
