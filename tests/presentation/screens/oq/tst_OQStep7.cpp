/*
 * Opens the OQ step 7 form in a running program, fills or loads its list of deviations and
 * compares what is saved with the expected body or local record. Online tests make an OQ through
 * the repository and may record rows first; offline tests write the local record before the form
 * opens. Rows carry a visible number that follows their place in the list and an identifier that
 * stays with them, and the numbering test keeps the two apart. The program and prompts are set up
 * once and shared, so each test's dialogs and messages are cleared before the next.
 */
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/QualificationTestSupport.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/oq/OQDeviationsStep7Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/OQRepo.h"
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
using OQDeviationsStep7Screen = StepScreenOf<OQDeviationsStep7Widget>;

namespace {

} // namespace

// OQ step 7, the deviations, against the stand-in server (online) and the
// program's local database (offline). The dialog itself is the IQ's and is
// tested there.
class tst_OQStep7 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;
    // Held by EditDataManager as well while the tests run. It is set after the program has started
    // and taken out before it stops.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Creates the OQ by its first step and returns the identifier that the later steps need in
    // their bodies and routes.
    static qint64 newOQ(qint64 logBook)
    {
        return awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}))
            .data["operationQualificationID"]
            .get<qint64>();
    }

    // Records step 7 without the form. Despite the name it can also save the step as finished:
    // completedOQChangesRemarks() passes false for isSavedForLater.
    static void saveDraft(qint64 logBook, qint64 oq, const Json &rows, const QString &remarks,
                          bool isSavedForLater = true)
    {
        const TulvoResponse saved = awaitTask(OQRepo().updateOQStep7({{"logBookID", logBook},
                                                                      {"operationQualificationID", oq},
                                                                      {"deviations", rows},
                                                                      {"oqStep7DeviationRemarks", remarks.toStdString()},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", isSavedForLater}}));
        QVERIFY(!saved.data.is_null());
    }

    // Opens the screen by its route and returns the form in it. The tests check the pointer, as
    // QVERIFY cannot be used in a function that returns a value.
    OQDeviationsStep7Widget *openStep7(const StepRouteValues &values)
    {
        auto *screen = _oq.openStep<OQDeviationsStep7Screen>(oqDeviationsStep7().route(values));
        return formOf<OQDeviationsStep7Widget>(screen);
    }

    // A local OQ at step 6, as the earlier steps leave it offline.
    static void newOfflineOQ(qint64 logBook)
    {
        // Built by hand as a started OQ: no server identifier yet, so 0, an empty first step and
        // the demo user as executor. The 6 passed below is the progress that savedOffline() must
        // find moved to 7.
        OQDetails record;
        record.logBookID = logBook;
        record.operationQualificationID = 0;
        record.operationQualificationStatus = 1;
        record.operationQualificationStep1 = OperationQualificationStep1();
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 6)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_oq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        _prompts->comment = QStringLiteral("remarks completed");
        EditDataManager::setPrompts(_prompts);
    }

    // Runs after each test, also a failed one. Dialogs are closed first, then the loader may
    // finish, and last a message still showing is removed so that the next test can't take it for
    // its own. Deleting null is allowed when there is none.
    void cleanup()
    {
        for (QDialog *d : _oq.root()->findChildren<QDialog *>())
            d->close();
        _oq.waitForLoader();
        delete SnackBar::current(_oq.root());
    }

    // The reverse of initTestCase(): the prompts go before the program does.
    void cleanupTestCase()
    {
        EditDataManager::setPrompts(nullptr);
        _oq.stop();
    }

    // Online: the body key by key with "OQ_DA_n_yyyy" numbers and new rows
    // with identifier 0; step 8 opens editable at its own step.
    void savedOnlineAndNext()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = newOQ(logBook);
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = oq, .stepNo = 7});
        QVERIFY(form);
        StepView *view = form->view();
        // An editable step offers both saves. The completed OQ further down has only Back and
        // Next.
        QCOMPARE(view->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        addDeviation(form, "Display flickers", "4.2");
        addDeviation(form, "Tare slow", "4.5");
        form->remarksField()->setText("Both noted");
        awaitTask(view->saveAndNext());
        QTRY_COMPARE(_oq.program().childRouteName(), oqAssessmentOfDeviationsStep8().routeName);

        const Json sent = _oq.received("api/v1/OQ/Step7");
        QCOMPARE(sent.size(), 1u);
        // The comparison is in order, so it fixes the sequence of the keys as well as their names.
        // The keys of a row are checked in the same way below.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", "operationQualificationID", "deviations",
                                                        "oqStep7DeviationRemarks", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["operationQualificationID"], Json(oq));
        QCOMPARE(sent[0]["oqStep7DeviationRemarks"], Json("Both noted"));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(QualificationProgram::keys(rows[0]), (QStringList{"deviationNo", "description", "deviationSignature",
                                                        "deviationPageNo", "deviationID", "isDefault"}));
        // The number is made of the place in the list, counted from 1, and the current year, so
        // the two rows end in 1 and 2 before the year.
        QCOMPARE(rows[0]["deviationNo"], Json(("OQ_DA_1_" + year()).toStdString()));
        QCOMPARE(rows[1]["deviationNo"], Json(("OQ_DA_2_" + year()).toStdString()));
        QCOMPARE(rows[1]["description"], Json("Tare slow"));
        QCOMPARE(rows[1]["deviationPageNo"], Json("4.5"));
        // A row the server hasn't seen has no identifier of its own yet and is sent with 0.
        // numbering() shows a loaded row going back with the one it had.
        QCOMPARE(rows[0]["deviationID"], Json(0));
        QCOMPARE(rows[0]["isDefault"], Json(false));
        // The drawn picture isn't compared, only that a text of some length was sent for it.
        QVERIFY(rows[0]["deviationSignature"].get<std::string>().size() > 740);

        // The values handed to the next page: the same OQ, step 8 and no flag that would open it
        // as a draft, completed or read-only.
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, oq);
        QCOMPARE(next.stepNo, 8);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);

        // The stand-in lists exactly these rows as the deviations to assess.
        const GetAssesmentDeviation toAssess = awaitTask(OQRepo().getDeviation(logBook, oq));
        QVERIFY(toAssess.data);
        QCOMPARE(toAssess.data->size(), 2u);
        QCOMPARE((*toAssess.data)[1].description, std::optional<QString>("Tare slow"));
    }

    // The second column holds the remarks as the server must receive them: the N/A text for save
    // and next, an empty text for a draft.
    void emptyStepSaves_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<QString>("remarks");  // as sent
        QTest::addRow("save and next") << false << text("LBLNA");
        QTest::addRow("save for later") << true << QString();
    }

    // No deviations: the list goes as [], empty remarks as N/A unless a draft.
    void emptyStepSaves()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(QString, remarks);
        const qint64 logBook = _oq.newLogbook(false);
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = newOQ(logBook), .stepNo = 7});
        QVERIFY(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json sent = _oq.received("api/v1/OQ/Step7");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["deviations"], Json::array());
        QCOMPARE(sent[0]["oqStep7DeviationRemarks"], Json(remarks.toStdString()));
        // A draft stays on the page, so the route is compared at once. Save and next changes it
        // with a delay and is polled.
        if (isSavedForLater)
            QCOMPARE(_oq.program().childRouteName(), oqDeviationsStep7().routeName);
        else
            QTRY_COMPARE(_oq.program().childRouteName(), oqAssessmentOfDeviationsStep8().routeName);
    }

    // A saved draft without a step-7 record (the OQ stands at step 6) opens
    // the empty list, not the error box.
    void missingRecordOpensEmpty()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = newOQ(logBook);
        // The route claims a draft although only the first step was created, so there is no step 7
        // record to load. The form must still be editable, with no rows and no remarks.
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = oq, .isSavedDraft = true, .stepNo = 7});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QVERIFY(form->deviations().empty());
        QCOMPARE(form->remarksField()->text(), QString());
    }

    // A new row is numbered from the list's length; a delete renumbers the
    // rest with the current year; an untouched pad is refused.
    void numbering()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = newOQ(logBook);
        const QString signature = storedSignature(0);
        // The rows carry 2024 in their numbers and the identifiers 11, 12 and 13, so a new number
        // and a kept identifier can both be recognised later.
        saveDraft(logBook, oq,
                  Json::array({deviationRow("OQ_DA_1_2024", "first", 11, signature),
                               deviationRow("OQ_DA_2_2024", "second", 12, signature),
                               deviationRow("OQ_DA_3_2024", "third", 13, signature)}),
                  "kept");
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = oq, .isSavedDraft = true, .stepNo = 7});
        QVERIFY(form);
        QCOMPARE(form->remarksField()->text(), "kept");
        // Loading alone changes no number: the year 2024 stays until a row is deleted.
        QCOMPARE(deviationNumbers(form), (QStringList{"OQ_DA_1_2024", "OQ_DA_2_2024", "OQ_DA_3_2024"}));

        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        QCOMPARE(dialog->box()->findChild<QScrollArea *>()->size(), QSize(600, 610));
        // Three rows are in the list, so the new one is offered as number 4, with the current year
        // although the others say 2024.
        QCOMPARE(form->editor()->numberField()->text(), "OQ_DA_4_" + year());
        form->editor()->descriptionField()->setText("fourth");
        form->editor()->pageField()->setText("9");
        // The other fields are filled, so the untouched pad is what stops Done. The dialog stays
        // open with its error and the list keeps its three rows.
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(form->editor()->hasSignatureError());
        QCOMPARE(form->deviations().size(), 3u);
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());

        // Index 1 is the second row. The first and third remain and become 1 and 2, both with the
        // current year, even though the first row didn't move.
        form->deviationList()->deleteRow(1);
        QCOMPARE(deviationNumbers(form), (QStringList{"OQ_DA_1_" + year(), "OQ_DA_2_" + year()}));
        QCOMPARE(form->deviations()[1].description, std::optional<QString>("third"));
        // The old third row now has number 2 but keeps identifier 13. The identifier ties it to
        // the saved record, so renumbering must not touch it.
        QCOMPARE(form->deviations()[1].deviationID, std::optional<qint64>(13));
        dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        // Two rows are left, so the next number is 3, which was in use before the delete. Numbers
        // are given again and can't serve as lasting keys.
        QCOMPARE(form->editor()->numberField()->text(), "OQ_DA_3_" + year());
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());

        awaitTask(form->view()->saveForLater());
        const Json sent = _oq.received("api/v1/OQ/Step7");
        // The request that set up the three rows comes first in the list, so the form's own save
        // is the last one. It must carry the new number together with the old identifier.
        QCOMPARE(sent.back()["deviations"].size(), 2u);
        QCOMPARE(sent.back()["deviations"][1]["deviationNo"], Json(("OQ_DA_2_" + year()).toStdString()));
        QCOMPARE(sent.back()["deviations"][1]["deviationID"], Json(13));
    }

    void savedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline: the local record takes the step, the progress stands at step 7.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _oq.newLogbook(true);
        newOfflineOQ(logBook);
        // The route has 0 as identifier, the same as the local record made above. The logbook is
        // what leads to the record.
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = 0, .stepNo = 7});
        QVERIFY(form);
        addDeviation(form, "Door sticks", "5");
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Read back from the local database, so the checks cover what was really stored.
        const OQView stored = awaitTask(OQData().getOQDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const Json step = stored.data->toJson()["operationQualificationStep7"];
        QVERIFY(step.is_object());
        QCOMPARE(step["deviations"].size(), 1u);
        QCOMPARE(step["deviations"][0]["deviationNo"], Json(("OQ_DA_1_" + year()).toStdString()));
        QCOMPARE(step["deviations"][0]["description"], Json("Door sticks"));
        QCOMPARE(step["deviations"][0]["deviationPageNo"], Json("5"));
        QCOMPARE(step["deviations"][0]["deviationID"], Json(0));
        QVERIFY(!step["deviations"][0]["deviationSignature"].get<std::string>().empty());
        // A draft keeps the empty remarks, while save and next stores the N/A text, the same rule
        // as online.
        QCOMPARE(step["oqStep7DeviationRemarks"], Json(isSavedForLater ? "" : text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        // The progress moves from 6 to 7 with either save. The draft flag next to it tells the two
        // apart.
        QCOMPARE(status["stepNo"], Json(7));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        QVERIFY(_oq.received("api/v1/OQ/Step7").empty());
        // Only save and next leaves the page, so a draft has no route to wait for.
        if (!isSavedForLater)
            QTRY_COMPARE(_oq.program().childRouteName(), oqAssessmentOfDeviationsStep8().routeName);
    }

    // A completed OQ: rows are only viewed; the remarks alone change, with a comment.
    void completedOQChangesRemarks()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = newOQ(logBook);
        // The false records the step as finished. Step 10 after it then completes the OQ, which is
        // what makes the page read-only.
        saveDraft(logBook, oq, Json::array({deviationRow("OQ_DA_1_2025", "first", 31, storedSignature(0))}),
                  "Old remarks", false);
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"}}));
        // The route carries 10, the step the OQ has reached, while the page is step 7. The edit is
        // sent with step 7 below.
        OQDeviationsStep7Widget *form =
            openStep7({.qualificationID = oq, .isReadOnly = true, .isCompleted = true, .stepNo = 10});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        // Rows of a completed OQ can be opened for a look but not deleted: the view handler is set
        // and the delete handler is not.
        QVERIFY(form->deviationList()->grid()->params().options.rightViewIconEvent);
        QVERIFY(!form->deviationList()->grid()->params().options.rightDeleteIconEvent);

        // The edit icon shows up once edit mode is on, so the mode is switched before the icon is
        // awaited.
        view->setEditMode(true);
        TulvoLabelText *label = form->remarksField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QPlainTextEdit *edit = form->remarksField()->textEdit();
        QVERIFY(edit && !edit->isReadOnly());
        // Without the selection the typed words would be added to the old remarks and the new
        // value below would not match.
        edit->selectAll();
        QTest::keyClicks(edit, "New remarks");
        // Made before the click, so a signal sent by the save can't be missed. The save has up to
        // ten seconds to be recorded.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));

        // The change travels as a single field with its old and new value, so the deviations are
        // not sent again.
        const Json sent = _oq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("oqStep7DeviationRemarks"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1003));
        QCOMPARE(sent[0]["stepNo"], Json(7));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old remarks"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New remarks"));
        QCOMPARE(_oq.received("api/v1/OQ/Step7").size(), 1u);  // the record above only
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = newOQ(logBook);
        saveDraft(logBook, oq,
                  Json::array({deviationRow("OQ_DA_1_2025", "Display flickers", 41, storedSignature(0)),
                               deviationRow("OQ_DA_2_2025", "Tare slow", 42, storedSignature(1))}),
                  "Both noted");
        OQDeviationsStep7Widget *form = openStep7({.qualificationID = oq, .isSavedDraft = true, .stepNo = 7});
        QVERIFY(form);
        QWidget *window = form->window();
        // Later use of the shared window should find the size it had, so it is restored after the
        // last picture.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // A short wait lets the page lay itself out and paint at the new width before it is
            // grabbed.
            QTest::qWait(50);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/oq-step7-%1.png").arg(width)));
            StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
            QVERIFY(dialog);
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("oq-step7-dialog-add"));
            QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
            // The dialog must be gone before the next round resizes the window and opens another
            // one.
            QTRY_VERIFY(!form->deviationList()->dialog());
        }
        window->resize(size);
    }
};

// The .moc below belongs to the Q_OBJECT class in this .cpp and must come after its declaration.
TULVO_TEST_MAIN(tst_OQStep7)
#include "tst_OQStep7.moc"
