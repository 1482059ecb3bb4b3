/*
 * Drives the balance and weighing form of a design qualification through simulated mouse and key
 * input, then compares what reached the server or the local database with expected JSON. Free
 * helpers click, type and pick from drop-downs; the fixture's helpers create a logbook and a DQ,
 * open the step as fresh, offline or completed, and read back requests and records. Online tests
 * look at the received request bodies, offline tests at the logbook's stored row. One program
 * object and one prompt recorder are shared by the tests, so each test starts with its own logbook
 * and cleanup resets the recorder's counters. Helpers report a failure but cannot end the calling
 * test, which is why tests check the returned form before using it.
 */
#include "DQScreenTestSupport.h"
#include "presentation/screens/dq/DQSteps.h"

#include "domain/model/dq/DQDetails.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoNumericSlider.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "servicelayer/data/DQData.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using Form = DQBalanceWeighingSystemStep2Widget;
using Screen = DQBalanceWeighingSystemStep2Screen;

namespace {

// Expected texts are looked up by id at run time, so a test compares with the wording of the
// catalogue in use instead of a spelled-out string. When an id has no translation, qtTrId returns
// the id itself.
QString trId(const char *key)
{
    return qtTrId(key);
}

// The rows are compared as a JSON array, so their order counts. Tests also address them by index:
// row 0 is the printer, whose type is edited, and row 1 the second display, which is ticked
// without a type. A change of order here has to be matched in those tests.
Json defaultAccessoriesJson()
{
    Json rows = Json::array();
    for (const char *key : {"dq.LBLPrinter", "dq.LBLSeconddisplay", "dq.LBLHandfootswitch", "dq.LBLDensitydeterminationset"})
        rows.push_back({{"dqAccessoryName", trId(key).toStdString()},
                        {"dqAccessoryType", ""},
                        {"isDefault", true},
                        {"isSelected", false}});
    return rows;
}

// The body of a fresh step saved for later: empty texts and lists, "No" for the
// yes/no boxes, the built-in accessories.
Json freshBody(qint64 logBook, qint64 dq)
{
    // Yes/no answers travel as the displayed text, not as JSON booleans, so the expected value has
    // to come from the translation. The draft flag at the end of the body, by contrast, is a real
    // boolean.
    const std::string no = trId("LBLNo").toStdString();
    Json body = Json::object();
    for (const char *key : {"dqMaxWeight", "readoutAccuracy"})
        body[key] = "";
    body["unit"] = Json::array();
    body["verifiability"] = no;
    body["dqVerified"] = no;
    for (const char *key : {"minSampleWeight", "netInitialWeight", "tareWeight", "requiredAccuracy", "reproducibility",
                            "linearity", "stabilizationTime", "temperatureRangeFrom", "temperatureRangeTo",
                            "weighingPlatform", "weighingPlatformHeight", "supplyVoltageFrom", "supplyVoltageTo",
                            "supplyVoltageHz"})
        body[key] = "";
    body["electricalProtectionClass"] = Json::array();
    body["cleanroomClass"] = Json::array();
    body["winshield"] = no;
    body["automaticWinshield"] = "";
    body["manualWinshield"] = "";
    for (const char *key : {"interfaces", "calibratingMethods", "dqOtherWeights", "techFeatures", "dqOtherFeatures",
                            "applications", "dqOtherApplications"})
        body[key] = Json::array();
    body["accessories"] = defaultAccessoriesJson();
    body["deviceRange"] = Json::array();
    // The ids are JSON numbers, unlike the measured figures above, which are strings even when
    // empty. Comparison of the whole body is type-sensitive, so 5 and "5" would differ.
    body["logBookID"] = logBook;
    body["designQualificationID"] = dq;
    body["language"] = "en";
    // The body describes a draft. openCompleted reuses it with this flag set to false to store a
    // finished step.
    body["isSavedForLater"] = true;
    return body;
}

// QVERIFY leaves only the function it stands in. A null widget therefore records a failure and
// skips the click, but the calling test runs on to its next line. The same holds for the other
// void helpers here.
void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Toggles the box, so a second call on the same box takes the tick out again. The click goes to
// the inner box widget, which keeps the test on the path a user's click takes.
void tick(TulvoCheckBox *box)
{
    QVERIFY(box);
    click(box->box());
}

// Replaces the whole content: with everything selected, the first typed character overwrites the
// old text. Real key events are used instead of setText so that whatever reacts to typing, such as
// a length limit, takes effect.
void typeInto(TulvoFormTextBox *box, const QString &text)
{
    QVERIFY(box && box->lineEdit());
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty string sends no key at all and would leave the old text standing, so
    // clearing needs a Delete on the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Types into a box of the temperature range as the user does (select all, type).
void typeRange(QLineEdit *edit, const QString &text)
{
    // Each key is its own change of the range: typing 30 passes through 3 first. The slider
    // therefore sees intermediate values, and a test that types both ends also fixes the order in
    // which they change.
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Goes through the text box of the lower end, not the slider handle, because a typed value may lie
// above the upper end. The tests of a reversed range depend on that.
void typeFrom(TulvoNumericSlider *slider, const QString &text)
{
    QVERIFY(slider);
    typeRange(slider->fromBox()->lineEdit(), text);
}

void typeTo(TulvoNumericSlider *slider, const QString &text)
{
    QVERIFY(slider);
    typeRange(slider->toBox()->lineEdit(), text);
}

// Opens the drop-down (its list opens when its box takes the focus) and
// presses the entry with the text.
void pickFromDropDown(TulvoDropDownSelection *drop, const QString &text)
{
    QVERIFY(drop);
    QWidget *window = drop->window();
    // Focus events reach a widget only in the active window. Without the wait the list might not
    // open and the pick would fail depending on timing.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *box = drop->textBox()->lineEdit();
    // A box that already has the focus gets no new focus-in event when setFocus is called, so the
    // list would stay closed. Dropping the focus first lets the same drop-down be used twice in a
    // row, as the test for "Not relevant" does.
    if (box->hasFocus())
        box->clearFocus();
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(drop->isListOpen());
    QListWidget *list = drop->overlay()->list();
    // The match is on the full text, and exactly one hit is demanded: a missing entry or a
    // duplicated label fails here instead of a wrong row being picked.
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // Item views take mouse input on their viewport, and visualItemRect gives the rectangle in
    // viewport coordinates, so the centre can be passed on as it is. A press without a release is
    // enough to select.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    QTRY_COMPARE(drop->selectedText(), text);
}

} // namespace

// DQ step 2, the balance and weighing system: its checks, its five lists, the
// body it saves online and offline, and the edits of a completed DQ.
class tst_DQBalanceWeighingSystemStep2 : public QObject {
    Q_OBJECT

    QualificationProgram _dq;
    // Shared with EditDataManager, which asks it in place of dialogs that would wait for a user.
    // It counts the comment requests, keeps the messages and histories, and holds the comment that
    // the recorded edits are expected to carry.
    std::shared_ptr<RecordingPrompts> _prompts;

    Screen *openStep(const StepRouteValues &values)
    {
        return _dq.openStep<Screen>(dqBalanceWeighingSystemStep2().route(values));
    }

    // A fresh, editable step 2 of a new DQ on the server.
    Form *openFresh(qint64 &logBook, qint64 &dq)
    {
        // The argument chooses the kind of logbook: false here, where the tests look at requests
        // to the server, and true in the tests that look at the local database. The DQ needs the
        // logbook's id, so the order is fixed. Both ids go back to the caller for building the
        // expected body.
        logBook = _dq.newLogbook(false);
        dq = _dq.newDQ(logBook);
        return formOf<Form>(openStep({.qualificationID = dq, .stepNo = 2}));
    }

    // Clicks the text button inside the footer button found by its kind. If the footer does not
    // offer that kind, the failure is recorded here and nothing is clicked.
    void pressFooter(Form *form, Button button)
    {
        TulvoButton *b = form->view()->footer()->button(button);
        QVERIFY(b);
        click(b->textButton());
    }

    // The database may grow no more, its free pages are taken and the
    // logbook's row fills its room: any write that needs more fails with
    // SQLITE_FULL. What the row held is handed back for makeRoomInTheDatabase.
    static QVariant leaveNoRoomInTheDatabase(qint64 logBook)
    {
        SqliteDatabase &db = DBHelper::database();
        // The value has to be read before the filling starts, because the second fill appends
        // random text to this very column.
        const QVariant modifiedBy =
            db.query(QStringLiteral("SELECT modifiedBy FROM TulvoLogBook WHERE logBookID = ?"), {logBook})
                .first()
                .value(QStringLiteral("modifiedBy"));
        // The table must exist before the page count is read. Created after the limit is set, it
        // could itself need a page that is no longer allowed.
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS roomTaken (filler BLOB)"));
        const qint64 pages = db.query(QStringLiteral("PRAGMA page_count")).first().columns().first().second.toLongLong();
        db.query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        // Repeats a statement until SQLite reports a full disk, then goes on with a smaller
        // portion: 4000 bytes, then 400, 40 and 4. The big steps fill quickly, the small ones
        // close the gap that is left. The inner loop ends only by an exception, so the page limit
        // has to be set before; any exception other than the disk-full one passes through to the
        // caller.
        const auto fillWith = [&db](const QString &sql, const QVariantList &params) {
            for (const int size : {4000, 400, 40, 4}) {
                try {
                    for (;;)
                        db.execute(sql.arg(size), params);
                } catch (const SqliteDiskFullError &) {
                }
            }
        };
        fillWith(QStringLiteral("INSERT INTO roomTaken (filler) VALUES (randomblob(%1))"), {});
        // Free pages alone are not enough: the logbook's own row could still grow inside its page,
        // and a save might fit there. hex doubles the bytes, so the portion of 4 appends 8
        // characters at a time, leaving next to nothing. coalesce is needed because appending to
        // NULL gives NULL, and the row would not grow.
        fillWith(QStringLiteral("UPDATE TulvoLogBook SET modifiedBy = coalesce(modifiedBy, '') || hex(randomblob(%1)) "
                                "WHERE logBookID = ?"),
                 {logBook});
        return modifiedBy;
    }

    static void makeRoomInTheDatabase(qint64 logBook, const QVariant &modifiedBy)
    {
        SqliteDatabase &db = DBHelper::database();
        // Dropping the filler comes first, as it hands its pages back for reuse inside the file
        // and so gives the following update room to work. Afterwards the column gets its old value
        // back and the page limit is raised again for the tests that follow.
        db.execute(QStringLiteral("DROP TABLE roomTaken"));
        db.execute(QStringLiteral("UPDATE TulvoLogBook SET modifiedBy = ? WHERE logBookID = ?"), {modifiedBy, logBook});
        db.query(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    }

    QString snackText(QWidget *context)
    {
        // Waits up to five seconds, because a message that follows a save appears only after the
        // save has finished. The lambda stores the bar it finds, so the wait's own result can be
        // ignored: without a bar the text is empty and the caller's comparison fails. A bar still
        // showing from an earlier action would be returned at once, so a caller expecting a second
        // message must have removed the first.
        SnackBar *bar = nullptr;
        (void)TestWait::waitFor([&] { return (bar = SnackBar::current(context)) != nullptr; }, 5000);
        return bar ? bar->text() : QString();
    }

    // A completed DQ whose step 2 holds the body (over a fresh body's values).
    Form *openCompleted(const Json &changes, qint64 &logBook, qint64 &dq)
    {
        logBook = _dq.newLogbook(false);
        dq = _dq.newDQ(logBook);
        Json body = freshBody(logBook, dq);
        body["isSavedForLater"] = false;
        // A merge patch replaces the named keys and leaves the rest of the fresh body alone.
        // Arrays are replaced whole, not joined: a patch with one unit gives exactly that unit. A
        // null in the patch would remove the key.
        body.merge_patch(changes);
        // The step is stored before the review that completes the DQ, and both calls are awaited,
        // so the form opened below loads the finished data. This goes straight through the
        // repositories, without the form.
        awaitTask(DQRepo().updateDQStep2(body, RequestKey::generate()));
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", {{"reviewerFirstName", "Rita"}}},
                                              {"logBookID", std::to_string(logBook)},
                                              {"qualificationName", 1001},
                                              {"qualificationID", dq}}, RequestKey::generate()));
        Form *form = formOf<Form>(openStep({.qualificationID = dq, .isReadOnly = true, .isCompleted = true, .stepNo = 6}));
        // Edit mode is what makes the edit icons appear that the tests then wait for. The form may
        // be null when the step did not open; it is returned as it is, and the caller's QVERIFY
        // reports it.
        if (form)
            form->view()->setEditMode(true);
        return form;
    }

    // The edit records the server received, in order: field name and transaction.
    QList<QPair<QString, Json>> recordedEdits()
    {
        // Only the first transaction of each request is taken, as a changed field is expected to
        // arrive in a request of its own. A change of four fields thus gives four entries, and
        // their order is part of what the tests check.
        QList<QPair<QString, Json>> edits;
        for (const Json &sent : _dq.received("api/v1/LogBook/Qualification"))
            edits << qMakePair(QString::fromStdString(sent["fieldName"].get<std::string>()), sent["transactions"][0]);
        return edits;
    }

    // The transaction expected for one field. The last argument is false for the field the user
    // changed and true for a field that changed along with it; in the second case the comment is a
    // fixed text instead of the user's.
    static Json edit(const QString &newValue, const QString &oldValue, const QString &comment, bool dependent)
    {
        return {{"newValue", newValue.toStdString()},
                {"oldValue", oldValue.toStdString()},
                {"comments", comment.toStdString()},
                {"hasDependentFields", dependent}};
    }

    // Only the expected keys are compared, so further keys in the request do not matter. On a
    // difference the message names the key with the sent and the expected value, which a plain
    // comparison of two objects would not single out.
    static void compareEdit(const Json &sent, const Json &expected)
    {
        for (const auto &[key, value] : expected.items())
            QVERIFY2(sent[key] == value, (key + ": sent " + sent[key].dump() + ", expected " + value.dump()).c_str());
    }

    // A DQ in progress in the offline logbook, at step 1.
    static void newOfflineDQ(qint64 logBook)
    {
        // The record gets the id 1, and for that reason the offline tests open the step with
        // qualificationID 1. It has to be written before the step is opened.
        DQDetails record;
        record.logBookID = logBook;
        record.designQualificationId = 1;
        record.designQualificationStatus = 1;
        record.language = QStringLiteral("en");
        Executor executor;
        executor.executedBy = QStringLiteral("42");
        executor.executedDate = QStringLiteral("2026-01-05T10:00:00");
        record.executor = executor;
        QVERIFY(awaitTask(DQData().createDQ(record, 1)));
    }

    // The values kept for the logbook as a whole, apart from the DQ record. The offline tests read
    // them to see which fields a save copies there, and whether a failed save left them as they
    // were.
    static Json localCommonValues(qint64 logBook)
    {
        return awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dq.start());
        // The recorder is put in place once, before any test runs, so no edit can wait for a
        // dialog that nobody answers.
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    void cleanup()
    {
        closeLeftovers(_dq);
        // The recorder outlives the single test, so a count left over would spoil the next one's
        // comparison. The list of messages is not reset here; a test that counts messages clears
        // it just before the action.
        _prompts->commentsAsked = 0;
        _prompts->histories.clear();
    }

    void cleanupTestCase()
    {
        // The prompts are taken out again before the program object stops, so EditDataManager no
        // longer holds the recorder afterwards.
        EditDataManager::setPrompts({});
        _dq.stop();
    }

    // ---- the fresh step and its body ----

    void freshStepSavedForLaterSendsTheWholeBody()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        // No choice yet: the three figures are hidden, the range spans 0 to 200.
        QVERIFY(!form->textField("netInitialWeight")->isVisibleTo(form));
        QVERIFY(!form->textField("tareWeight")->isVisibleTo(form));
        QCOMPARE(form->temperatureSlider()->currentRange(), qMakePair(0.0, 200.0));
        // The boxes for the kinds of windshield exist only while the windshield itself is ticked;
        // until then the accessor gives null. Code that uses them has to tick the windshield
        // first.
        QVERIFY(!form->automaticWindshieldBox());
        QCOMPARE(form->accessories().size(), 4u);

        pressFooter(form, Button::SaveForLater);
        QCOMPARE(snackText(form->view()), trId("LBLDatahasbeensavedsuccessfully"));
        const Json sent = _dq.received("api/v1/DQ/Step2");
        QCOMPARE(sent.size(), 1u);
        const Json expected = freshBody(logBook, dq);
        // The key sets are compared before the contents, so a missing or additional field is
        // reported as such and not as a difference between two large objects. The fixed count of
        // 37 also guards against the expected body and the form changing together unnoticed.
        QCOMPARE(QualificationProgram::keys(sent[0]), QualificationProgram::keys(expected));
        QCOMPARE(sent[0].size(), 37u);
        QCOMPARE(sent[0], expected);
        // A draft save stays on the step: the route is unchanged and only the saved-later event is
        // set.
        QCOMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);
        QVERIFY(form->view()->savedLater().isSet());
    }

    // What the user chose reaches the body as the texts shown, lists in the order of ticking.
    void choicesReachTheBody()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        typeInto(form->textField("dqMaxWeight"), "220 g");
        // Index 2 is ticked before index 1 on purpose. The body must then hold g before mg; had
        // the form collected the boxes by position, the order would be the other way round.
        tick(form->groupBoxes(Form::units).at(2));
        tick(form->groupBoxes(Form::units).at(1));
        tick(form->verifiedBox());
        tick(form->groupBoxes(Form::protectionClasses).at(2));
        tick(form->groupBoxes(Form::protectionClasses).at(0));
        tick(form->groupBoxes(Form::protectionClasses).at(2));  // "II" out again
        tick(form->windshieldBox());
        QVERIFY(form->manualWindshieldBox());
        tick(form->manualWindshieldBox());
        tick(form->groupBoxes(Form::applications).at(18));
        tick(form->groupBoxes(Form::deviceRange).at(1));
        pickFromDropDown(form->supplyVoltageFromField(), "110");
        pickFromDropDown(form->supplyVoltageToField(), "240");
        // Sets both ends in a single call, without the intermediate values that typing would
        // produce.
        form->temperatureSlider()->sliderChanged(15, 40);

        pressFooter(form, Button::SaveForLater);
        // The request arrives some time after the click, so the count is polled. Reading element 0
        // straight away could find an empty list.
        QTRY_COMPARE(_dq.received("api/v1/DQ/Step2").size(), 1u);
        const Json body = _dq.received("api/v1/DQ/Step2")[0];
        QCOMPARE(body["dqMaxWeight"], Json("220 g"));
        QCOMPARE(body["unit"], Json({trId("dq.LBLg").toStdString(), trId("dq.LBLmg").toStdString()}));
        QCOMPARE(body["dqVerified"], Json(trId("LBLYes").toStdString()));
        QCOMPARE(body["verifiability"], Json(trId("LBLNo").toStdString()));
        // Json({"0"}) is an array with one element, whereas Json("220 g") above is a plain string;
        // the two are not equal even for the same text. Of the clicks on 2, 0 and 2 again, only
        // the box at index 0 stays ticked.
        QCOMPARE(body["electricalProtectionClass"], Json({"0"}));
        QCOMPARE(body["winshield"], Json(trId("LBLYes").toStdString()));
        QCOMPARE(body["manualWinshield"], Json(trId("dq.LBLManual").toStdString()));
        QCOMPARE(body["automaticWinshield"], Json(""));
        QCOMPARE(body["applications"], Json({trId("dq.LBLDosing").toStdString()}));
        QCOMPARE(body["deviceRange"], Json({trId("LogBook.LBLMultirangedevice").toStdString()}));
        QCOMPARE(body["supplyVoltageFrom"], Json("110"));
        QCOMPARE(body["supplyVoltageTo"], Json("240"));
        QCOMPARE(body["temperatureRangeFrom"], Json("15"));
        QCOMPARE(body["temperatureRangeTo"], Json("40"));

        // Unticking the windshield takes its kinds with it.
        tick(form->windshieldBox());
        QVERIFY(!form->manualWindshieldBox());
        pressFooter(form, Button::SaveForLater);
        QTRY_COMPARE(_dq.received("api/v1/DQ/Step2").size(), 2u);
        // The list of received requests grows within a test, so the second save is element 1. Its
        // manual kind must be empty although that box was never unticked by itself.
        const Json second = _dq.received("api/v1/DQ/Step2")[1];
        QCOMPARE(second["winshield"], Json(trId("LBLNo").toStdString()));
        QCOMPARE(second["manualWinshield"], Json(""));
    }

    // ---- the checks of save and next ----

    void checksStopSaveAndNext_data()
    {
        // The rows fix the order of the checks by combining mistakes. With all three present the
        // accessory is named, and the figure is not even marked. With a reversed range and missing
        // figures the message names the range, yet the figure's box carries its error too. The
        // last two rows show each of these mistakes alone.
        QTest::addColumn<bool>("chooseAccessory");
        QTest::addColumn<bool>("reverseRange");
        QTest::addColumn<bool>("usp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fieldError");
        QTest::newRow("chosen built-in accessory without type comes first")
            << true << true << true << trId("dq.LBLPleaseprovideinputforaccessorytype") << false;
        QTest::newRow("temperature 30 to 20 before the figures")
            << false << true << true << trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues") << true;
        QTest::newRow("temperature 30 to 20 alone")
            << false << true << false << trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues") << false;
        QTest::newRow("as per USP without its figures")
            << false << false << true << trId("LBLPleaseprovideinputfortherequiredfields") << true;
    }

    void checksStopSaveAndNext()
    {
        QFETCH(bool, chooseAccessory);
        QFETCH(bool, reverseRange);
        QFETCH(bool, usp);
        QFETCH(QString, message);
        QFETCH(bool, fieldError);
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        if (chooseAccessory) {
            // The check box is drawn by the grid, not a widget of its own, so the click is aimed
            // at the centre of its rectangle in the viewport. Row 1 is a built-in accessory whose
            // type is still empty.
            DalmiDataGrid *grid = form->entryList("accessories")->grid();
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->checkBoxRect(1).center());
            QVERIFY(form->accessories()[1].selected());
        }
        if (reverseRange) {
            // From is typed first, while To still stands at 200, so 30 is valid at that moment.
            // Only typing To as 20 turns the range round.
            typeFrom(form->temperatureSlider(), "30");
            typeTo(form->temperatureSlider(), "20");
        }
        if (usp) {
            pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperusp"));
            QVERIFY(form->textField("netInitialWeight")->isVisibleTo(form));
        }

        pressFooter(form, Button::SaveAndNext);
        QCOMPARE(snackText(form->view()), message);
        QCOMPARE(form->textField("netInitialWeight")->errorText(),
                 fieldError ? trId("dq.LBLPleaseprovideinputforSmallestnetinitialweight") : QString());
        // A refused step must leave no trace: no loader left on, no request sent and no change of
        // route. Without these checks a form that shows the message but saves all the same would
        // pass.
        QVERIFY(!_dq.layout()->showLoader());
        QVERIFY(_dq.received("api/v1/DQ/Step2").empty());
        QCOMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);
    }

    // A typed end is kept as the box shows it, keystroke by keystroke: From 20
    // over To 15 is stored as 20 (a draft), and Save and next names the range.
    void typedRangeIsStoredAsShown()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        // To is set first so that From crosses it while being typed: 2 is still below 15, 20 is
        // above it. The box, the form's text and the draft must all hold 20 and not a value cut
        // down to 15.
        typeTo(form->temperatureSlider(), "15");
        typeFrom(form->temperatureSlider(), "20");
        QCOMPARE(form->temperatureSlider()->fromBox()->text(), QStringLiteral("20"));
        QCOMPARE(form->temperatureFromText(), QStringLiteral("20"));
        QCOMPARE(form->temperatureToText(), QStringLiteral("15"));

        pressFooter(form, Button::SaveForLater);
        QTRY_COMPARE(_dq.received("api/v1/DQ/Step2").size(), 1u);
        // The next press has to wait until the loader of the first save is gone, otherwise it
        // could come while that save is still running.
        QTRY_VERIFY(!_dq.layout()->showLoader());
        const Json sent = _dq.received("api/v1/DQ/Step2");
        QCOMPARE(sent[0]["temperatureRangeFrom"], Json("20"));
        QCOMPARE(sent[0]["temperatureRangeTo"], Json("15"));

        pressFooter(form, Button::SaveAndNext);
        QCOMPARE(snackText(form->view()), trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues"));
        QCOMPARE(_dq.received("api/v1/DQ/Step2").size(), 1u);

        // Lowering From to 12 makes the pair valid again, and the slider takes it as 12 to 15. So
        // a refused save leaves the range editable.
        typeFrom(form->temperatureSlider(), "12");
        QCOMPARE(form->temperatureFromText(), QStringLiteral("12"));
        QCOMPARE(form->temperatureSlider()->currentRange(), qMakePair(12.0, 15.0));
    }

    // Once the checks pass, the step goes on to step 3 with the figures.
    void figuresOfTheMinimumSampleWeightAreSent()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperusp"));
        // Equal ends are a valid range: 20 to 20 passes, while 30 to 20 is refused elsewhere. The
        // test would stay on step 2 if the check demanded a real span.
        typeFrom(form->temperatureSlider(), "20");
        typeTo(form->temperatureSlider(), "20");
        typeInto(form->textField("netInitialWeight"), "10 mg");
        typeInto(form->textField("tareWeight"), "50 g");
        typeInto(form->textField("requiredAccuracy"), "0.1 %");
        pressFooter(form, Button::SaveAndNext);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDocumentationStep3().routeName);
        const Json body = _dq.received("api/v1/DQ/Step2")[0];
        QCOMPARE(body["minSampleWeight"], Json(trId("dq.LBLAsperusp").toStdString()));
        QCOMPARE(body["netInitialWeight"], Json("10 mg"));
        QCOMPARE(body["tareWeight"], Json("50 g"));
        QCOMPARE(body["requiredAccuracy"], Json("0.1 %"));
        QCOMPARE(body["isSavedForLater"], Json(false));
        // The step number and the read-only flag are read from the route's arguments, since the
        // route name alone would not show whether step 3 opens for editing.
        const auto next = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.stepNo, 3);
        QVERIFY(!next.isReadOnly);
    }

    // "Not relevant" hides and empties the figures again.
    void notRelevantSendsNoFigures()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperdakks"));
        // A figure is entered before the choice changes, so there is something to empty. The save
        // then succeeds with the figures blank, which shows that they are required only while the
        // choice calls for them.
        typeInto(form->textField("netInitialWeight"), "10 mg");
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLNotrelevant"));
        QVERIFY(!form->textField("netInitialWeight")->isVisibleTo(form));
        pressFooter(form, Button::SaveAndNext);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDocumentationStep3().routeName);
        const Json body = _dq.received("api/v1/DQ/Step2")[0];
        QCOMPARE(body["minSampleWeight"], Json(trId("dq.LBLNotrelevant").toStdString()));
        QCOMPARE(body["netInitialWeight"], Json(""));
    }

    // ---- the five lists ----

    // Enter in a list's dialog is Done with its checks: an empty entry gets
    // the field's message, a typed one becomes a row.
    void enterInAListDialogMeansDone()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        StepEntryList *list = form->entryList(QStringLiteral("dqOtherApplications"));
        QVERIFY(list);
        click(list->addButton()->iconButton());
        QTRY_VERIFY(list->dialog());
        QTest::keyClick(list->dialogFields().at(0)->lineEdit(), Qt::Key_Return);
        // The first Enter must leave the dialog open with its error, so this is checked at once,
        // without polling. The close after the second Enter is polled.
        QVERIFY(list->dialog());
        QCOMPARE(list->dialogFields().at(0)->errorText(), trId("dq.LBLPleaseprovideinputforApplicationName"));

        typeInto(list->dialogFields().at(0), "Density");
        QTest::keyClick(list->dialogFields().at(0)->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(list->grid()->model()->rowCount(), 1);

        pressFooter(form, Button::SaveForLater);
        QTRY_COMPARE(_dq.received("api/v1/DQ/Step2").size(), 1u);
        QCOMPARE(_dq.received("api/v1/DQ/Step2")[0]["dqOtherApplications"], Json({"Density"}));
    }

    void listRowsAreAddedEditedAndRemoved_data()
    {
        // The key serves twice: it finds the list on the form and names the field in the sent
        // body. The message is the one shown under the dialog's first field when it is left empty.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("emptyMessage");
        QTest::newRow("other calibrating methods") << "dqOtherWeights" << trId("dq.LBLPleaseprovideinputforCalibrate");
        QTest::newRow("interfaces") << "interfaces" << trId("dq.LBLPleaseprovideinputforInterface");
        QTest::newRow("other technical features")
            << "dqOtherFeatures" << trId("dq.LBLPleaseprovideinputforTechnicalfeature");
        QTest::newRow("other applications")
            << "dqOtherApplications" << trId("dq.LBLPleaseprovideinputforApplicationName");
        QTest::newRow("accessories") << "accessories" << trId("dq.LBLPleaseprovideinputforAccessories");
    }

    void listRowsAreAddedEditedAndRemoved()
    {
        QFETCH(QString, key);
        QFETCH(QString, emptyMessage);
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        StepEntryList *list = form->entryList(key);
        QVERIFY(list);
        // Accessories start with the four built-in rows, the other lists empty. The starting count
        // also serves as the index of the first added row: 4 for accessories, 0 for the rest.
        const bool accessories = key == QLatin1String("accessories");
        const int before = accessories ? 4 : 0;
        QCOMPARE(list->grid()->model()->rowCount(), before);

        // The checks inside the lambda leave only the lambda when they fail. The row count
        // compared after the two calls would then show the missing row as well.
        const auto add = [&](const QString &text) {
            click(list->addButton()->iconButton());
            QTRY_VERIFY(list->dialog());
            QCOMPARE(list->dialogMode(), StepEntryList::Mode::Add);
            typeInto(list->dialogFields().at(0), text);
            click(list->dialog()->box()->doneButton()->textButton());
            QTRY_VERIFY(!list->dialog());
        };

        // An empty entry is refused with the field's message; the dialog stays.
        click(list->addButton()->iconButton());
        QTRY_VERIFY(list->dialog());
        click(list->dialog()->box()->doneButton()->textButton());
        QVERIFY(list->dialog());
        QCOMPARE(list->dialogFields().at(0)->errorText(), emptyMessage);
        click(list->dialog()->box()->cancelButton()->textButton());
        QTRY_VERIFY(!list->dialog());

        add("First");
        add("First");  // the same text twice makes two rows
        QCOMPARE(list->grid()->model()->rowCount(), before + 2);

        // Edit the first new row; Cancel changes nothing, Done takes the text.
        list->grid()->triggerAction(before, GridAction::edit);
        QTRY_VERIFY(list->dialog());
        QCOMPARE(list->dialogFields().at(0)->text(), QStringLiteral("First"));
        typeInto(list->dialogFields().at(0), "Changed in vain");
        click(list->dialog()->box()->cancelButton()->textButton());
        QTRY_VERIFY(!list->dialog());
        // The dialog is opened a second time to see what the row holds after Cancel. Finding
        // "First" again shows that the abandoned text did not reach the row.
        list->grid()->triggerAction(before, GridAction::edit);
        QTRY_VERIFY(list->dialog());
        QCOMPARE(list->dialogMode(), StepEntryList::Mode::Edit);
        QCOMPARE(list->dialogFields().at(0)->text(), QStringLiteral("First"));
        typeInto(list->dialogFields().at(0), "Second");
        click(list->dialog()->box()->doneButton()->textButton());
        QTRY_VERIFY(!list->dialog());

        // Remove the other one at once.
        list->grid()->triggerAction(before + 1, GridAction::deleteRow);
        QCOMPARE(list->grid()->model()->rowCount(), before + 1);

        pressFooter(form, Button::SaveForLater);
        QTRY_COMPARE(_dq.received("api/v1/DQ/Step2").size(), 1u);
        const Json sent = _dq.received("api/v1/DQ/Step2")[0][key.toStdString()];
        if (accessories) {
            // A row the user adds counts as chosen and is not a built-in one, while the four
            // built-in rows stay unchosen. Since the whole array is compared, an added row in the
            // wrong place would fail too.
            Json expected = defaultAccessoriesJson();
            expected.push_back({{"dqAccessoryName", "Second"}, {"dqAccessoryType", ""}, {"isDefault", false},
                                {"isSelected", true}});
            QCOMPARE(sent, expected);
        } else {
            // These lists are sent as bare strings, without the flags that an accessory carries.
            QCOMPARE(sent, Json({"Second"}));
        }
    }

    // A chosen built-in accessory keeps its name and needs a type; the dialog cuts long input.
    void builtInAccessoryNeedsAType()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openFresh(logBook, dq);
        QVERIFY(form);
        StepEntryList *list = form->entryList("accessories");
        DalmiDataGrid *grid = list->grid();
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->checkBoxRect(0).center());
        QVERIFY(form->accessories()[0].selected());
        grid->triggerAction(0, GridAction::edit);
        QTRY_VERIFY(list->dialog());
        // The dialog for an accessory has two fields, the name first and the type second. For a
        // built-in row the name is locked, so only the type can be filled in.
        TulvoFormTextBox *name = list->dialogFields().at(0);
        TulvoFormTextBox *type = list->dialogFields().at(1);
        QVERIFY(name->isFieldReadOnly());
        QVERIFY(!type->isFieldReadOnly());
        click(list->dialog()->box()->doneButton()->textButton());
        QCOMPARE(type->errorText(), trId("dq.LBLPleaseprovideinputforaccessorytype"));
        QVERIFY(list->dialog());
        // 600 characters are typed to go past the limit. The expected size comes from the list's
        // own constant, so the check follows if the limit changes, as long as it stays at or below
        // 600. The next typing replaces all of it.
        typeInto(type, QString(600, QLatin1Char('x')));
        QCOMPARE(type->text().size(), StepEntryList::maxLength);
        typeInto(type, "Thermal");
        click(list->dialog()->box()->doneButton()->textButton());
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(form->accessories()[0].accessoryType, QStringLiteral("Thermal"));
        QCOMPARE(form->accessories()[0].accessoryName, trId("dq.LBLPrinter"));
    }

    // ---- offline ----

    void offlineSaveWritesTheRecordAndTheCommonValues()
    {
        const qint64 logBook = _dq.newLogbook(true);
        // The local DQ has to exist before the step opens, because the form loads from it and the
        // save writes back into it.
        newOfflineDQ(logBook);
        Form *form = formOf<Form>(openStep({.qualificationID = 1, .stepNo = 2}));
        QVERIFY(form);
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperusp"));
        typeInto(form->textField("netInitialWeight"), "12 mg");
        typeInto(form->textField("weighingPlatform"), "120 mm");
        typeInto(form->textField("requiredAccuracy"), "0.5 %");

        // A draft already writes the common values.
        pressFooter(form, Button::SaveForLater);
        QCOMPARE(snackText(form->view()), trId("LBLDatahasbeensavedsuccessfully"));
        QVERIFY(_dq.received("api/v1/DQ/Step2").empty());
        const Json step = QualificationProgram::localDQ(logBook)["designQualificationStep2"];
        QCOMPARE(step["minSampleWeight"], Json(trId("dq.LBLAsperusp").toStdString()));
        QCOMPARE(step["netInitialWeight"], Json("12 mg"));
        QCOMPARE(step["isSavedForLater"], Json(true));
        QCOMPARE(step["accessories"], defaultAccessoriesJson());
        QCOMPARE(QualificationProgram::localDQ(logBook)["modifiedBy"], Json(form->view()->userID().toStdString()));
        const Json values = localCommonValues(logBook);
        QCOMPARE(values["minSampleWeight"], Json(trId("dq.LBLAsperusp").toStdString()));
        QCOMPARE(values["netInitialWeight"], Json("12 mg"));
        QCOMPARE(values["weighingPlatform"], Json("120 mm"));
        // Not every figure is shared: the choice, the net weight and the platform are copied to
        // the common values, the required accuracy is not. It is typed above just so that this can
        // be told apart from an empty field.
        QVERIFY(values["requiredAccuracy"] != Json("0.5 %"));
        const Json status = QualificationProgram::localStatus(logBook)["designQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(2));
        QCOMPARE(status["isSavedDraft"], Json(true));
    }

    // The record and the common values are written together: a failed record write changes neither.
    void failedOfflineRecordWriteKeepsTheCommonValues()
    {
        const qint64 logBook = _dq.newLogbook(true);
        newOfflineDQ(logBook);
        // Both states are read before the form opens, so the comparison after the failed save
        // covers anything the form itself might write as well.
        const Json valuesBefore = localCommonValues(logBook);
        const Json dqBefore = QualificationProgram::localDQ(logBook);
        Form *form = formOf<Form>(openStep({.qualificationID = 1, .stepNo = 2}));
        QVERIFY(form);
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLNotrelevant"));
        typeInto(form->textField("weighingPlatform"), "500 mm");
        // The trigger fires only when the dq column is updated, so the write of the common values
        // is not hit by it directly. ABORT undoes just the failing statement and leaves an open
        // transaction open; the common values therefore stay unchanged only if the save rolls back
        // as a whole. As a TEMP trigger it belongs to this connection and does not outlive it.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failDQWrite BEFORE UPDATE OF dq ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")));
        pressFooter(form, Button::SaveAndNext);
        const QString message = snackText(form->view());
        // The trigger is removed before the first comparison. A failed comparison returns from the
        // test at once, and a trigger left behind would make later offline saves fail too.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failDQWrite")));
        QCOMPARE(message, trId("LBLSystemInternalError"));
        QCOMPARE(localCommonValues(logBook), valuesBefore);
        QCOMPARE(QualificationProgram::localDQ(logBook), dqBefore);
        QCOMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);
        // The form waits in the step backup.
        const TulvoResponse backup = awaitTask(LogBookData().getBackupData(logBook, 2, 1001));
        // What the user typed is not lost with the failed save: it is kept under the logbook and
        // the step number.
        QCOMPARE(backup.data["weighingPlatform"], Json("500 mm"));
    }

    // A refused offline save on a full disk says that the disk is full. The
    // database file is held at its size (SQLite then answers as on a full
    // disk) and filled up, the logbook's own row included.
    void aFullDiskIsToldAsSuch()
    {
        const qint64 logBook = _dq.newLogbook(true);
        newOfflineDQ(logBook);
        const Json dqBefore = QualificationProgram::localDQ(logBook);
        Form *form = formOf<Form>(openStep({.qualificationID = 1, .stepNo = 2}));
        QVERIFY(form);
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperusp"));
        typeInto(form->textField("netInitialWeight"), "12 mg");
        typeInto(form->textField("weighingPlatform"), "120 mm");
        typeInto(form->textField("requiredAccuracy"), "0.5 %");
        // The database is filled only after the form is open and typed into, so the save is the
        // first step to meet the full disk.
        const QVariant modifiedBy = leaveNoRoomInTheDatabase(logBook);
        pressFooter(form, Button::SaveForLater);
        const QString message = snackText(form->view());
        // Room is made before anything is compared, since a failed comparison would end the test
        // and leave the database full for those after it. Restoring the column also matters for
        // the comparison of the DQ below.
        makeRoomInTheDatabase(logBook, modifiedBy);
        QCOMPARE(message, trId("LBLDiskFull"));
        QCOMPARE(QualificationProgram::localDQ(logBook), dqBefore);
        QCOMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);

        // With room again the same form saves.
        delete SnackBar::current(form->view());
        pressFooter(form, Button::SaveForLater);
        // With the first bar deleted, the text read here can only belong to the second save.
        // Otherwise the disk-full message might still be found.
        QCOMPARE(snackText(form->view()), trId("LBLDatahasbeensavedsuccessfully"));
        QVERIFY(QualificationProgram::localDQ(logBook) != dqBefore);
    }

    // ---- edit mode of a completed DQ ----

    void minimumSampleWeightIsChangedWithItsFigures()
    {
        qint64 logBook = 0, dq = 0;
        // The stored choice is one that hides the figures, so all three start empty and each entry
        // made later counts as a change.
        Form *form = openCompleted({{"minSampleWeight", trId("dq.LBLNotrelevant").toStdString()}}, logBook, dq);
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(!form->textField("netInitialWeight")->isVisibleTo(form));
        TulvoLabelText *label = form->minimumSampleWeightField()->textBox()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        click(label->editIcon());
        pickFromDropDown(form->minimumSampleWeightField(), trId("dq.LBLAsperusp"));
        // The figures open with the choice, without edit icons of their own.
        TulvoFormTextBox *net = form->textField("netInitialWeight");
        QVERIFY(net->isVisibleTo(form));
        QVERIFY(!net->isFieldReadOnly());
        // The figures are edited as part of the choice and saved with its icon, so an icon of
        // their own would offer a second way to save them.
        QTRY_VERIFY(!net->label()->editIcon()->isVisibleTo(form));
        // An empty figure stops the save silently.
        click(label->saveIcon());
        // The figures are checked before the user is asked for a comment; a count of 0 shows that
        // the click on save got no further than the check.
        QCOMPARE(_prompts->commentsAsked, 0);
        QCOMPARE(net->errorText(), trId("dq.LBLPleaseprovideinputforSmallestnetinitialweight"));
        typeInto(net, "10 mg");
        typeInto(form->textField("tareWeight"), "60 g");
        typeInto(form->textField("requiredAccuracy"), "0.1 %");
        // The spy has to exist before the click, because a signal sent earlier would not be
        // counted and the wait would run out.
        QSignalSpy recorded(view, &StepView::editRecorded);
        click(label->saveIcon());
        QVERIFY(recorded.wait(10000));

        const QString comment = *_prompts->comment;
        const QString dependent = trId("LogBook.LBLDependentChangesComment");
        const QList<QPair<QString, Json>> edits = recordedEdits();
        QCOMPARE(edits.size(), 4);
        // The choice is recorded first with the user's comment; the three figures follow in a
        // fixed order with the standard comment and the dependent flag. Their old values are
        // empty, as "Not relevant" was stored without figures.
        QCOMPARE(edits[0].first, QStringLiteral("minSampleWeight"));
        compareEdit(edits[0].second, edit(trId("dq.LBLAsperusp"), trId("dq.LBLNotrelevant"), comment, false));
        QCOMPARE(edits[1].first, QStringLiteral("netInitialWeight"));
        compareEdit(edits[1].second, edit("10 mg", "", dependent, true));
        QCOMPARE(edits[2].first, QStringLiteral("tareWeight"));
        compareEdit(edits[2].second, edit("60 g", "", dependent, true));
        QCOMPARE(edits[3].first, QStringLiteral("requiredAccuracy"));
        compareEdit(edits[3].second, edit("0.1 %", "", dependent, true));

        // The form is fetched anew from the view after the recording instead of going on with the
        // earlier pointer, as the view may have built a new form from the stored data.
        form = qobject_cast<Form *>(view->form());
        QVERIFY(!view->isEditMode());
        QVERIFY(view->hasHistory("netInitialWeight"));
        QCOMPARE(form->textField("netInitialWeight")->text(), QStringLiteral("10 mg"));
    }

    void windshieldIsChangedWithItsKinds_data()
    {
        // The three lists run in parallel: entry i of the fields belongs to entry i of the new and
        // old values. In the first row the automatic kind is missing because it was empty before
        // and after, so nothing is recorded for it. In the second row both kinds go from their
        // text to empty.
        QTest::addColumn<bool>("storedYes");
        QTest::addColumn<bool>("tickManual");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("newValues");
        QTest::addColumn<QStringList>("oldValues");
        const QString yes = trId("LBLYes"), no = trId("LBLNo"), manual = trId("dq.LBLManual"),
                      automatic = trId("dq.LBLAutomatic");
        QTest::newRow("ticked with the manual kind")
            << false << true << QStringList{"winshield", "manualWinshield"} << QStringList{yes, manual}
            << QStringList{no, ""};
        QTest::newRow("unticked with both kinds stored")
            << true << false << QStringList{"winshield", "manualWinshield", "automaticWinshield"}
            << QStringList{no, "", ""} << QStringList{yes, manual, automatic};
    }

    void windshieldIsChangedWithItsKinds()
    {
        QFETCH(bool, storedYes);
        QFETCH(bool, tickManual);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, newValues);
        QFETCH(QStringList, oldValues);
        qint64 logBook = 0, dq = 0;
        Json stored{{"winshield", trId(storedYes ? "LBLYes" : "LBLNo").toStdString()}};
        // The stored kinds exist only together with a stored "Yes", the same combination the form
        // produces.
        if (storedYes) {
            stored["manualWinshield"] = trId("dq.LBLManual").toStdString();
            stored["automaticWinshield"] = trId("dq.LBLAutomatic").toStdString();
        }
        Form *form = openCompleted(stored, logBook, dq);
        QVERIFY(form);
        StepView *view = form->view();
        TulvoLabelText *label = form->windshieldBox()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        click(label->editIcon());

        // Unchanged: no dialog, nothing recorded.
        click(label->saveIcon());
        QCOMPARE(_prompts->commentsAsked, 0);

        tick(form->windshieldBox());
        if (tickManual) {
            QVERIFY(form->manualWindshieldBox());
            tick(form->manualWindshieldBox());
        }
        QSignalSpy recorded(view, &StepView::editRecorded);
        // The label is asked for again through the form, not taken from the variable above,
        // because ticking has changed what the form shows in between.
        click(form->windshieldBox()->label()->saveIcon());
        QVERIFY(recorded.wait(10000));
        const QList<QPair<QString, Json>> edits = recordedEdits();
        QCOMPARE(edits.size(), fields.size());
        // Index 0 is the windshield itself, with the user's comment and no dependent flag. The
        // entries after it are its kinds and carry the standard comment and the flag.
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(edits[i].first, fields[i]);
            compareEdit(edits[i].second, edit(newValues[i], oldValues[i],
                                              i == 0 ? *_prompts->comment : trId("LogBook.LBLDependentChangesComment"),
                                              i != 0));
        }
        QVERIFY(!view->isEditMode());
    }

    void temperatureRangeIsChangedAsOnePair()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openCompleted({{"temperatureRangeFrom", "10"}, {"temperatureRangeTo", "30"}}, logBook, dq);
        QVERIFY(form);
        StepView *view = form->view();
        TulvoNumericSlider *slider = form->temperatureSlider();
        QTRY_VERIFY(slider->label()->editIcon()->isVisibleTo(form));
        click(slider->label()->editIcon());
        QVERIFY(slider->isInteractive());

        // Reversed: the message, nothing recorded.
        typeFrom(slider, "35");
        // 35 lies above the stored upper end of 30, so the save is refused before a comment is
        // asked for. The field stays in editing, and the typing below goes on from there.
        click(slider->label()->saveIcon());
        QCOMPARE(snackText(view), trId("dq.LBLPleaseprovidecorrecttemperaturerangevalues"));
        QCOMPARE(_prompts->commentsAsked, 0);

        typeFrom(slider, "15");
        typeTo(slider, "25");
        QSignalSpy recorded(view, &StepView::editRecorded);
        click(slider->label()->saveIcon());
        QVERIFY(recorded.wait(10000));
        const QList<QPair<QString, Json>> edits = recordedEdits();
        QCOMPARE(edits.size(), 2);
        QCOMPARE(edits[0].first, QStringLiteral("temperatureRangeFrom"));
        // Both ends are parts of one field, so neither is marked as dependent and both carry the
        // user's comment. That is the difference from the figures and the windshield kinds.
        compareEdit(edits[0].second, edit("15", "10", *_prompts->comment, false));
        QCOMPARE(edits[1].first, QStringLiteral("temperatureRangeTo"));
        compareEdit(edits[1].second, edit("25", "30", *_prompts->comment, false));
        QVERIFY(!view->isEditMode());
        form = qobject_cast<Form *>(view->form());
        QCOMPARE(form->temperatureFromText(), QStringLiteral("15"));

        // Its history asks for both ends.
        QTRY_VERIFY(form->temperatureSlider()->label()->historyIcon()->isVisibleTo(form));
        click(form->temperatureSlider()->label()->historyIcon());
        // One click opens a single history request for the pair, not one for each end.
        QTRY_COMPARE(_prompts->histories.size(), 1);
    }

    // The server takes the first end and refuses the second: the first stays
    // recorded, the error is shown and the form shows what the server holds.
    void temperatureRangeHalfRecordedShowsTheErrorAndTheStoredRange()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openCompleted({{"temperatureRangeFrom", "10"}, {"temperatureRangeTo", "30"}}, logBook, dq);
        QVERIFY(form);
        StepView *view = form->view();
        TulvoNumericSlider *slider = form->temperatureSlider();
        QTRY_VERIFY(slider->label()->editIcon()->isVisibleTo(form));
        click(slider->label()->editIcon());
        typeFrom(slider, "15");
        typeTo(slider, "25");
        // cleanup leaves the messages standing, so they are emptied here; the count of 1 below
        // would otherwise include those of earlier tests.
        _prompts->messages.clear();
        const std::string path = "api/v1/LogBook/Qualification";
        // The first recording is answered late, so that the second can be refused.
        QVERIFY(_dq.server().control({{"fault", {{"path", path}, {"delayMs", 1500}}}}));
        QSignalSpy recorded(view, &StepView::editRecorded);
        click(slider->label()->saveIcon());
        // The first request is already listed as received while its answer is held back for 1.5
        // seconds. In that gap the fault is switched to status 500, so the second request, sent
        // after the first answer, meets it. Switching before the first has arrived would refuse
        // that one instead.
        QTRY_COMPARE(recordedEdits().size(), 1);
        QVERIFY(_dq.server().control({{"fault", {{"path", path}, {"status", 500}}}}));
        // The signal comes even though the second recording was refused, so it marks the end of
        // the attempt and not its success. The outcome has to be read from the messages and the
        // form.
        QVERIFY(recorded.wait(10000));

        QCOMPARE(_prompts->messages.size(), 1);
        QCOMPARE(_prompts->messages[0], qMakePair(trId("LBLErrorwhileChangingTheData"), true));
        QVERIFY(!view->isEditMode());
        form = qobject_cast<Form *>(view->form());
        // From shows the new 15 and To the old 30, not the typed 25. The form thus follows the
        // server's state and not the user's last input.
        QCOMPARE(form->temperatureFromText(), QStringLiteral("15"));
        QCOMPARE(form->temperatureToText(), QStringLiteral("30"));
        // Lets the running load finish before cleanup, so it cannot reach into the next test.
        _dq.waitForLoader();
    }

    // A group records its ticked texts joined by ";"; the lists stay read-only.
    void groupChangeIsOneTransaction()
    {
        qint64 logBook = 0, dq = 0;
        Form *form = openCompleted({{"unit", {trId("dq.LBLmg").toStdString()}}}, logBook, dq);
        QVERIFY(form);
        StepView *view = form->view();
        // The lists stay read-only: the add button has no tooltip and opens no dialog.
        StepEntryList *interfaces = form->entryList("interfaces");
        // The button can still be clicked without an error, so the absence of a dialog is what
        // proves the list cannot be changed. The empty tooltip is the visible sign of it.
        QVERIFY(interfaces->addButton()->toolTip().isEmpty());
        click(interfaces->addButton()->iconButton());  // an add button opens its dialog at once
        QVERIFY(!interfaces->dialog());
        // Index 2 is the gram box, as in the test of the choices. It is locked until the edit icon
        // in the group's title is pressed, which releases the boxes of the group.
        TulvoCheckBox *gram = form->groupBoxes(Form::units).at(2);
        QVERIFY(gram->isReadOnly());
        TulvoLabelText *title = form->groupTitle(Form::units);
        QTRY_VERIFY(title->editIcon()->isVisibleTo(form));
        click(title->editIcon());
        QVERIFY(!gram->isReadOnly());
        tick(gram);
        QSignalSpy recorded(view, &StepView::editRecorded);
        click(title->saveIcon());
        QVERIFY(recorded.wait(10000));
        const QList<QPair<QString, Json>> edits = recordedEdits();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0].first, QStringLiteral("unit"));
        // The new tick is appended after the stored one: "mg" becomes "mg;g". The old value is the
        // stored text alone, and the group gives one record whatever the number of ticked boxes.
        compareEdit(edits[0].second, edit(trId("dq.LBLmg") + ";" + trId("dq.LBLg"), trId("dq.LBLmg"), *_prompts->comment,
                                          false));
    }
};

// The test class is declared in a .cpp file, so its generated moc file has to be included below,
// after the class. Without it the meta-object is not defined, through which Qt Test finds and runs
// the private slots.
TULVO_TEST_MAIN(tst_DQBalanceWeighingSystemStep2)
#include "tst_DQBalanceWeighingSystemStep2.moc"
