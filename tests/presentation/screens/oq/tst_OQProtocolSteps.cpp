/*
 * Puts the forms of OQ steps 4 and 5 through one set of tests: predefined rows, the row dialog,
 * saving online and offline, and a change to a completed OQ. Most tests take the step number from
 * a data row; openNew() makes a logbook with an OQ and opens that step, and listOf() and
 * fieldsOf() hide which widget and editor types are behind it. Results are read from the body the
 * form builds, from the requests the server received or from the local records. The program and
 * the prompts are shared by the whole run, so the tests that open a form start with a new logbook,
 * and cleanup() clears the screen between them.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/oq/OQTestProtocolStep4Widget.h"
#include "presentation/screens/oq/TextAndChoiceRowEditor.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/OQData.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

using namespace qualtest;
using OQTestProtocolStep4Screen = StepScreenOf<OQTestProtocolStep4Widget>;
using OQErrorMessageStep5Screen = StepScreenOf<OQErrorMessageStep5Widget>;

// OQ steps 4 and 5, the twins: a list of predefined and added rows, each with
// a title, a text and a Yes/No/N/A choice, and remarks.
class tst_OQProtocolSteps : public QObject {
    Q_OBJECT

    QualificationProgram _oq;
    // Shared with EditDataManager, which receives it in initTestCase() and is given an empty
    // pointer in cleanupTestCase().
    std::shared_ptr<RecordingPrompts> _prompts;

    // The route is built from extra, but qualificationID is overwritten with oq in any case, so
    // setting it in extra has no effect.
    OQTestProtocolStep4Widget *openStep4(qint64 oq, const StepRouteValues &extra = {})
    {
        StepRouteValues values = extra;
        values.qualificationID = oq;
        // A step number given in extra stays. A completed OQ is opened here with stepNo 10, the
        // step it stands at, although the screen shown is step 4.
        if (!values.stepNo)
            values.stepNo = 4;
        return formOf<OQTestProtocolStep4Widget>(
            _oq.openStep<OQTestProtocolStep4Screen>(oqTestProtocolStep4().route(values)));
    }

    // Takes no extra route values. A test that needs a draft of step 5 builds the route itself, as
    // savedEmptyListStaysEmpty() does.
    OQErrorMessageStep5Widget *openStep5(qint64 oq)
    {
        return formOf<OQErrorMessageStep5Widget>(
            _oq.openStep<OQErrorMessageStep5Screen>(oqErrorMessageStep5().route({.qualificationID = oq, .stepNo = 5})));
    }

    // The list of the step on screen (4 or 5) and its editor.
    static StepEntryList *listOf(StepForm *form)
    {
        // qobject_cast gives null for a step 5 form, which then falls through to the second cast.
        // That one is used unchecked, so the form must be one of the two widgets and not null; the
        // tests verify it before they call this.
        if (auto *f = qobject_cast<OQTestProtocolStep4Widget *>(form))
            return f->documents();
        return qobject_cast<OQErrorMessageStep5Widget *>(form)->messages();
    }

    // The open dialog's fields: title, second text, choice.
    struct DialogFields {
        // Pointers into the list's editor, not owned here. The tests fetch them again after each
        // opening of the dialog instead of keeping them from one dialog to the next.
        TulvoFormTextBox *title;
        TulvoFormTextBox *second;
        TulvoRadioButton *choice;
        // A function instead of an editor pointer, since the editor is
        // TextAndChoiceRowEditor<TestDocuments> in step 4 and
        // TextAndChoiceRowEditor<ErrorMessages> in step 5, two unrelated types to the compiler.
        std::function<void(const QString &)> choose;
    };
    static DialogFields fieldsOf(StepEntryList *list)
    {
        // A class template cannot carry Q_OBJECT, so qobject_cast could not tell the two editors
        // apart; dynamic_cast can. The lambda captures the bare editor pointer and may be called
        // only while that editor lives.
        if (auto *e = dynamic_cast<TextAndChoiceRowEditor<TestDocuments> *>(list->editor()))
            return {e->titleField(), e->secondField(), e->choiceField(), [e](const QString &t) { e->choose(t); }};
        auto *e = dynamic_cast<TextAndChoiceRowEditor<ErrorMessages> *>(list->editor());
        return {e->titleField(), e->secondField(), e->choiceField(), [e](const QString &t) { e->choose(t); }};
    }

    // Opens a step on a new logbook whose OQ has no saved list yet, so the predefined rows appear.
    // logBook is an output: callers need it to find the stored records or to build the expected
    // body.
    StepForm *openNew(int step, qint64 &logBook, bool offline = false)
    {
        // The route values carry no logbook identifier, so the logbook has to be made before the
        // step is opened.
        logBook = _oq.newLogbook(offline);
        // An offline OQ has no identifier from a server and goes by 0; its record is found through
        // the logbook instead.
        const qint64 oq = offline ? 0 : qualtest::createOQ(logBook);
        if (offline) {
            OQDetails record = qualtest::newLocalOQ(logBook);
            // Stored as standing one step back, at 3 for step 4 and at 4 for step 5. When
            // savedOffline() later reads the step's own number, it must have been written by the
            // save and not by this line.
            awaitTask(OQData().updateOQ(record, false, step - 1));
        }
        if (step == 4)
            return openStep4(oq);
        return openStep5(oq);
    }

private slots:
    // If the program does not start, QVERIFY fails here and Qt Test runs none of the test
    // functions.
    void initTestCase()
    {
        QVERIFY(_oq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each data row too, and also after a failed check, so a dialog left
    // open by one row does not stand in the way of the next.
    void cleanup() { closeLeftovers(_oq); }

    void cleanupTestCase()
    {
        // The prompts are set through a static call, so they would otherwise stay in place after
        // this object is gone.
        EditDataManager::setPrompts({});
        _oq.stop();
    }

    void step4Prefill_data()
    {
        // Both columns hold log numbers, with an empty text standing for a number that was not
        // recorded. The four rows cover each combination, so a number that ended up in the wrong
        // row would show.
        QTest::addColumn<QString>("usp");
        QTest::addColumn<QString>("dakks");
        QTest::addRow("USP only") << "U-1" << "";
        QTest::addRow("DAkkS only") << "" << "D-2";
        QTest::addRow("both") << "U-1" << "D-2";
        QTest::addRow("neither") << "" << "";
    }

    // A first visit: the four predefined rows, the first two proposed from
    // the log numbers of the metrological test (Yes where there is one).
    void step4Prefill()
    {
        QFETCH(QString, usp);
        QFETCH(QString, dakks);
        CommonValues values;
        // For an empty column the field is left as CommonValues makes it, not set to an empty
        // text: the case meant is a step 3 that recorded no such number.
        if (!usp.isEmpty())
            values.oqStep3USPLogNumber = usp;
        if (!dakks.isEmpty())
            values.oqStep3DakksLogNumber = dakks;
        // A static function of the widget, so the proposal is checked here without a logbook or a
        // form.
        const std::vector<TestDocuments> rows = OQTestProtocolStep4Widget::defaultDocuments(values);
        QCOMPARE(rows.size(), 4u);
        QCOMPARE(rows[0].testDocuments, std::optional<QString>(text("LBLMinimuminitialweight")));
        QCOMPARE(rows[1].testDocuments, std::optional<QString>(text("oq.LBLCalibrationcertificate")));
        // Without a log number the cells hold an empty text and not an unset optional. For "USP
        // only", row 0 is U-1 with Yes, and row 1 is empty in both cells.
        QCOMPARE(rows[0].protocolNumber, std::optional<QString>(usp));
        QCOMPARE(rows[0].availability, std::optional<QString>(usp.isEmpty() ? QString() : text("LBLYes")));
        QCOMPARE(rows[1].protocolNumber, std::optional<QString>(dakks));
        QCOMPARE(rows[1].availability, std::optional<QString>(dakks.isEmpty() ? QString() : text("LBLYes")));
        // An unset flag counts as false through value_or(), so a row that was never marked as
        // predefined fails too.
        for (const TestDocuments &row : rows)
            QVERIFY(row.isDefault.value_or(false));
        // The third row has no log number to draw on and stays empty in each of the four cases.
        QCOMPARE(rows[2].protocolNumber, std::optional<QString>(QString()));
    }

    // The common values the screen reads before it loads reach the prefill.
    void step4PrefillFromTheLogbook()
    {
        const qint64 logBook = _oq.newLogbook(true);
        // The values are read, changed in one key and written back as a whole, so the others keep
        // what newLogbook() gave them.
        Json values = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        values["oqStep3USPLogNumber"] = "U-7";
        QVERIFY(awaitTask(LogBookData().updateCommonValues(CommonValues::fromJson(values))));
        // Opened after the update, because the form takes the log number while it loads; 0 is the
        // offline OQ.
        OQTestProtocolStep4Widget *form = openStep4(0);
        QVERIFY(form);
        // The four rows are proposed although no OQ record was stored for this logbook.
        QCOMPARE(form->rows().size(), 4u);
        QCOMPARE(form->rows()[0].protocolNumber, std::optional<QString>("U-7"));
        QCOMPARE(form->rows()[0].availability, std::optional<QString>(text("LBLYes")));
    }

    void savedEmptyListStaysEmpty_data()
    {
        // These two rows also serve dialog() and outsideClick(), which read the same "step"
        // column; a row or column added here reaches them as well.
        QTest::addColumn<int>("step");
        QTest::addRow("step 4") << 4;
        QTest::addRow("step 5") << 5;
    }

    // A saved record with an empty list shows an empty grid: no predefined rows.
    void savedEmptyListStaysEmpty()
    {
        QFETCH(int, step);
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // The list's key is present with an empty array. A first visit would show 4 rows in step 4
        // and 2 in step 5, so a count of 0 proves that the stored list was used and not the
        // proposal.
        const Json body{{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"},
                        {"isSavedForLater", true}, {step == 4 ? "testDocuments" : "errorMessages", Json::array()}};
        if (step == 4)
            awaitTask(OQRepo().updateOQStep4(body, RequestKey::generate()));
        else
            awaitTask(OQRepo().updateOQStep5(body, RequestKey::generate()));
        // isSavedDraft tells the form that there is a saved state to show. openStep5() cannot pass
        // it on, hence the direct call for step 5 below.
        StepRouteValues values{.qualificationID = oq, .isSavedDraft = true, .stepNo = step};
        // The cast gives both branches a common type; the two widget pointers do not convert to
        // one another.
        StepForm *form = step == 4 ? static_cast<StepForm *>(openStep4(oq, values))
                                   : formOf<OQErrorMessageStep5Widget>(_oq.openStep<OQErrorMessageStep5Screen>(
                                         oqErrorMessageStep5().route(values)));
        QVERIFY(form);
        QCOMPARE(listOf(form)->editor()->rowCount(), 0);
    }

    // Qt Test looks for a test's rows under its name with _data added, so the step rows are passed
    // on by this call.
    void dialog_data() { savedEmptyListStaysEmpty_data(); }

    // The row dialog: N/A fills the text and Yes takes it out again, a typed
    // text stays; a predefined row keeps its title (also on Clear) and cannot
    // be deleted; Cancel changes nothing; Done with nothing shows the three
    // messages and stays open.
    void dialog()
    {
        QFETCH(int, step);
        qint64 logBook = 0;
        StepForm *form = openNew(step, logBook);
        QVERIFY(form);
        StepEntryList *list = listOf(form);
        // Serves as a count and as an index: with rows 0 to 3 predefined in step 4, the first
        // added row is number 4; in step 5 it is number 2.
        const int predefined = step == 4 ? 4 : 2;
        QCOMPARE(list->editor()->rowCount(), predefined);
        QVERIFY(!list->editor()->isDeletable(0));

        list->openDialog(StepEntryList::Mode::Edit, 1);
        QTRY_VERIFY(list->dialog());
        // Fetched once the dialog is there. The title is remembered below to show that Clear
        // leaves it alone.
        DialogFields f = fieldsOf(list);
        const QString title = f.title->text();
        QVERIFY(f.title->isFieldReadOnly());
        f.choose(text("LBLNA"));
        QCOMPARE(f.second->text(), text("LBLNA"));
        f.choose(text("LBLYes"));
        QVERIFY(f.second->text().isEmpty());
        f.second->setText("E-12");
        f.choose(text("LBLNo"));
        QCOMPARE(f.second->text(), QStringLiteral("E-12"));
        press(list, &TulvoDialogbox::clearButton);
        QCOMPARE(f.title->text(), title);
        QVERIFY(f.second->text().isEmpty());
        QVERIFY(f.choice->value().isEmpty());
        // Cancel is tried on filled fields, for an empty dialog would prove nothing: E-13 and No
        // would turn up in the body if they had been kept.
        f.second->setText("E-13");
        f.choose(text("LBLNo"));
        press(list, &TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list->dialog());
        // With true the body leaves unanswered cells empty, which the comparisons with "" below
        // rely on.
        const Json unchanged = awaitTask(form->view()->buildBody(true)).value();
        // The same row has different key names in the two steps; from here on the test reads the
        // body through these three.
        const char *rowsKey = step == 4 ? "testDocuments" : "errorMessages";
        const char *secondKey = step == 4 ? "protocolNumber" : "correctErrorMessage";
        const char *choiceKey = step == 4 ? "availability" : "functionality";
        QCOMPARE(unchanged[rowsKey][1][secondKey], Json(""));
        QCOMPARE(unchanged[rowsKey][1][choiceKey], Json(""));

        // Add: nothing filled shows three messages and stays open.
        QTest::mouseClick(list->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(list->dialog());
        f = fieldsOf(list);
        QVERIFY(!f.title->isFieldReadOnly());
        press(list, &TulvoDialogbox::doneButton);
        // Checked at once and not with QTRY_VERIFY, which would be content with any moment at
        // which the dialog exists.
        QVERIFY(list->dialog());
        QVERIFY(!f.title->errorText().isEmpty());
        QVERIFY(!f.second->errorText().isEmpty());
        // isVisibleTo() asks whether the label would show whenever the dialog does, so the answer
        // does not depend on the dialog itself being on screen.
        QVERIFY(f.choice->errorLabel()->isVisibleTo(list->dialog()));
        f.title->setText("Added");
        // Title and choice are enough for Done to accept the row, because N/A also fills the
        // second text.
        f.choose(text("LBLNA"));
        press(list, &TulvoDialogbox::doneButton);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(list->editor()->rowCount(), predefined + 1);
        QVERIFY(list->editor()->isDeletable(predefined));
        // A copy and not a reference: the body is a temporary that is gone at the end of this
        // statement.
        const Json added = awaitTask(form->view()->buildBody(true)).value()[rowsKey][predefined];
        QCOMPARE(added[secondKey], Json(text("LBLNA").toStdString()));
        QCOMPARE(added["isDefault"], Json(false));
        // An added row's title can be changed; Clear empties it.
        list->openDialog(StepEntryList::Mode::Edit, predefined);
        QTRY_VERIFY(list->dialog());
        f = fieldsOf(list);
        QVERIFY(!f.title->isFieldReadOnly());
        press(list, &TulvoDialogbox::clearButton);
        QVERIFY(f.title->text().isEmpty());
        press(list, &TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list->dialog());
        // Deletes through the grid's action, which an added row allows. The count goes from 5 back
        // to 4 in step 4 and from 3 back to 2 in step 5.
        list->grid()->triggerAction(predefined, GridAction::deleteRow);
        QCOMPARE(list->editor()->rowCount(), predefined);
    }

    // Which text of the row dialog takes the focus: a new row's title; on an
    // existing row the second text up to a limit row (step 4: the fifth row;
    // step 5: the third), the title after it.
    void dialogFocus_data()
    {
        // The row names count from one, the "row" column from zero: "4 fifth row" is index 4. In
        // both steps the limit is the first added row, index 4 after four predefined rows and
        // index 2 after two, so the title takes the focus from the second added row on.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("row");  // -1: a new row
        QTest::addColumn<bool>("titleFocused");
        QTest::newRow("4 add") << 4 << -1 << true;
        QTest::newRow("4 predefined") << 4 << 1 << false;
        QTest::newRow("4 fifth row") << 4 << 4 << false;
        QTest::newRow("4 sixth row") << 4 << 5 << true;
        QTest::newRow("5 add") << 5 << -1 << true;
        QTest::newRow("5 predefined") << 5 << 1 << false;
        QTest::newRow("5 third row") << 5 << 2 << false;
        QTest::newRow("5 fourth row") << 5 << 3 << true;
    }

    void dialogFocus()
    {
        QFETCH(int, step);
        QFETCH(int, row);
        QFETCH(bool, titleFocused);
        qint64 logBook = 0;
        StepForm *form = openNew(step, logBook);
        QVERIFY(form);
        StepEntryList *list = listOf(form);
        // Adds rows until the wanted index exists. For index 5 in step 4 the loop runs twice, from
        // 4 rows to 6; for -1 it does not run at all.
        while (list->editor()->rowCount() <= row) {
            list->openDialog(StepEntryList::Mode::Add);
            QTRY_VERIFY(list->dialog());
            DialogFields f = fieldsOf(list);
            f.title->setText(QStringLiteral("Row %1").arg(list->editor()->rowCount()));
            f.choose(text("LBLNA"));
            press(list, &TulvoDialogbox::doneButton);
            QTRY_VERIFY(!list->dialog());
        }
        if (row < 0)
            list->openDialog(StepEntryList::Mode::Add);
        else
            list->openDialog(StepEntryList::Mode::Edit, row);
        QTRY_VERIFY(list->dialog());
        const DialogFields f = fieldsOf(list);
        TulvoFormTextBox *expected = titleFocused ? f.title : f.second;
        // The focus sits on a child inside the text box, and isAncestorOf() is false for the box
        // itself, so comparing the two pointers would not do. The null check comes first because
        // the dialog may not have a focus widget yet while QTRY_VERIFY polls.
        QTRY_VERIFY(list->dialog()->focusWidget() && expected->isAncestorOf(list->dialog()->focusWidget()));
        press(list, &TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list->dialog());
    }

    void outsideClick_data() { savedEmptyListStaysEmpty_data(); }

    // A click outside the add dialog closes it and adds nothing; the edit
    // dialog stays open until a button closes it.
    void outsideClick()
    {
        QFETCH(int, step);
        qint64 logBook = 0;
        StepForm *form = openNew(step, logBook);
        QVERIFY(form);
        StepEntryList *list = listOf(form);
        const int rows = list->editor()->rowCount();
        QWidget *window = form->window();
        // Five pixels in from the lower left corner, in window coordinates: (5, 895) in a window
        // 900 high. The dialog is centred, so it does not reach this point.
        const QPoint outside(5, window->height() - 5);

        list->openDialog(StepEntryList::Mode::Add);
        QTRY_VERIFY(list->dialog());
        // Waits until the popup is really shown; before that its geometry is not settled and a
        // click beside it would not close it.
        QTRY_VERIFY(list->dialog()->isVisible());
        // Centred over the window like every dialog, though it is a popup.
        const QPoint offset = list->dialog()->frameGeometry().center() - window->frameGeometry().center();
        // The sum of both distances has to stay below 40 pixels: an offset of 15 across and 20
        // down makes 35 and passes. The slack leaves room for rounding and window frames.
        QVERIFY2(offset.manhattanLength() < 40, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        fieldsOf(list).title->setText(QStringLiteral("Not added"));
        // Through the window system, where a press outside a popup ends it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, outside);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(list->editor()->rowCount(), rows);

        // The same click is now made with the edit dialog open, to show that the two modes differ.
        list->openDialog(StepEntryList::Mode::Edit, 0);
        QTRY_VERIFY(list->dialog());
        QTRY_VERIFY(list->dialog()->isVisible());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, outside);
        // The click is delivered before mouseClick returns; a closing dialog would be hidden by now.
        QVERIFY(list->dialog() && list->dialog()->isVisible());
        press(list, &TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list->dialog());
    }

    void savedOnline_data()
    {
        // Each step is saved in both ways. savedOffline() runs on the same four rows, so both
        // tests must keep to these two columns.
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("step 4 save and next") << 4 << false;
        QTest::addRow("step 4 save for later") << 4 << true;
        QTest::addRow("step 5 save and next") << 5 << false;
        QTest::addRow("step 5 save for later") << 5 << true;
    }

    // The body key by key: unanswered cells and remarks N/A on save and next,
    // empty for later; step 4 sends an empty list of other documents, step 5
    // none of other messages. The rows on screen keep what the user chose.
    void savedOnline()
    {
        QFETCH(int, step);
        QFETCH(bool, isSavedForLater);
        qint64 logBook = 0;
        StepForm *form = openNew(step, logBook);
        QVERIFY(form);
        // openNew() hands back the logbook but not the OQ's identifier, so it is taken from the
        // route the form was opened with.
        const qint64 oq = form->view()->route().qualificationID;
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json sent = _oq.received(QStringLiteral("api/v1/OQ/Step%1").arg(step));
        QCOMPARE(sent.size(), 1u);
        // One value stands for the cells and the remarks alike: the translated N/A on save and
        // next, nothing for later. The null QString turns into an empty std::string, so the body
        // is expected to hold "" and not null.
        const QString na = isSavedForLater ? QString() : text("LBLNA");
        const std::string n = na.toStdString();
        Json expected;
        if (step == 4) {
            Json rows = Json::array();
            for (const char *key : {"LBLMinimuminitialweight", "oq.LBLCalibrationcertificate", "oq.LBLInstallationsite",
                                    "oq.LBLCheckweighing"})
                rows.push_back({{"testDocumentId", 0},
                                {"testDocuments", text(key).toStdString()},
                                {"availability", n},
                                {"protocolNumber", n},
                                {"isDefault", true}});
            expected = {{"logBookID", logBook},          {"operationQualificationID", oq},
                        {"testDocuments", rows},          {"otherTestDocuments", Json::array()},
                        {"oqStep4TestDocumentsRemarks", n}, {"language", "en"},
                        {"isSavedForLater", isSavedForLater}};
        } else {
            // Step 5 differs from step 4 in its key names, in its two rows instead of four, and in
            // having no second list beside them.
            Json rows = Json::array();
            for (const char *key :
                 {"oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload", "oq.LBLRemoveweighingpanmaxunderload"})
                rows.push_back({{"errorMessageID", 0},
                                {"errorDescription", text(key).toStdString()},
                                {"correctErrorMessage", n},
                                {"functionality", n},
                                {"isDefault", true}});
            expected = {{"logBookID", logBook},          {"operationQualificationID", oq},
                        {"errorMessages", rows},          {"oqStep5ErrorMessagesRemarks", n},
                        {"language", "en"},               {"isSavedForLater", isSavedForLater}};
        }
        // Compared by their JSON text: the order of the keys counts.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        if (isSavedForLater) {
            // Saving for later does not leave the step: the route on screen is still its own.
            QCOMPARE(_oq.program().childRouteName(), form->view()->step().routeName);
            return;
        }
        // The route may change after the save has returned, so this polls. A route without a step
        // target gives null, which the first half of the condition catches.
        QTRY_VERIFY(stepRouteTarget(_oq.router()->topRoute()) && stepRouteTarget(_oq.router()->topRoute())->step == step + 1);
        const StepRouteValues values = stepRouteTarget(_oq.router()->topRoute())->values;
        // The next step is opened on the same OQ, one number further and with neither the
        // read-only nor the draft flag, so that it can be filled in.
        QCOMPARE(values.qualificationID, oq);
        QCOMPARE(values.stepNo, step + 1);
        QVERIFY(!values.isReadOnly && !values.isSavedDraft);
    }

    void savedOffline_data() { savedOnline_data(); }

    // Offline: the step record and the progress, drafts included.
    void savedOffline()
    {
        QFETCH(int, step);
        QFETCH(bool, isSavedForLater);
        qint64 logBook = 0;
        StepForm *form = openNew(step, logBook, true);
        QVERIFY(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Read by the logbook's identifier, since an offline OQ has just 0 for its own.
        const OQView stored = awaitTask(OQData().getOQDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const Json record = stored.data->toJson()[QStringLiteral("operationQualificationStep%1").arg(step).toStdString()];
        QVERIFY(record.is_object());
        QCOMPARE(record["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(record[step == 4 ? "testDocuments" : "errorMessages"].size(), step == 4 ? 4u : 2u);
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        // The status is 1 after either way of saving; a draft is told from a finished step by
        // isSavedDraft alone.
        QCOMPARE(status["status"], Json(1));
        QCOMPARE(status["stepNo"], Json(step));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
    }

    // Edit mode of a completed OQ: the remarks of step 4 change with a comment.
    void step4RemarksChangedWithAComment()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // Step 4 is stored with "Old" as its remarks before step 10 completes the OQ; the change
        // recorded below has to name that text as the old value.
        awaitTask(OQRepo().updateOQStep4({{"logBookID", logBook}, {"operationQualificationID", oq},
                                          {"testDocuments", Json::array()}, {"otherTestDocuments", Json::array()},
                                          {"oqStep4TestDocumentsRemarks", "Old"}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"}}, RequestKey::generate()));
        OQTestProtocolStep4Widget *form =
            openStep4(oq, {.isReadOnly = true, .isCompleted = true, .stepNo = 10});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        view->setEditMode(true);
        TulvoLabelText *label = form->remarks()->label();
        // The icon belongs to edit mode and may appear a little after setEditMode(), hence the
        // polling before the click.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->remarks()->setText("New");
        // Set up before the click so that the signal cannot be missed. The request is read after
        // the signal, because it is not sent by the time mouseClick() returns.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        const Json sent = _oq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("oqStep4TestDocumentsRemarks"));
        // The change is filed under the step that owns the field, 4, and not under the 10 the
        // route was opened with.
        QCOMPARE(sent[0]["stepNo"], Json(4));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New"));
    }
};

// Q_OBJECT is used in a .cpp here, so the moc output has to be included in it, after the class.
TULVO_TEST_MAIN(tst_OQProtocolSteps)
#include "tst_OQProtocolSteps.moc"
