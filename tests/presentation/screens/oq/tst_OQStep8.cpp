#include "../dq/DQScreenTestSupport.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoExpansionPanel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/oq/OQAssessmentOfDeviationsStep8Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/startup/TrLabel.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/OQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QScrollBar>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using OQAssessmentStep8Screen = StepScreenOf<OQAssessmentOfDeviationsStep8Widget>;

// OQ step 8, the assessment of step 7's deviations, against the stand-in
// server (online) and the program's local database (offline). The form is
// the one the IQ's assessment uses; its row checks are tested there.
class tst_OQStep8 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;

    // An OQ on the server whose step 7 recorded `count` deviations.
    static qint64 onlineOQ(qint64 logBook, int count)
    {
        // The OQ has to exist before step 7 can be saved, because the step 7 request names it by
        // the identifier returned here.
        const qint64 oq = awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}))
                              .data["operationQualificationID"]
                              .get<qint64>();
        const TulvoResponse saved = awaitTask(OQRepo().updateOQStep7({{"logBookID", logBook},
                                                                      {"operationQualificationID", oq},
                                                                      {"deviations", recordedDeviations("OQ", count, "4")},
                                                                      {"oqStep7DeviationRemarks", ""},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", false}}));
        // A null answer is turned into 0, which a caller can test for with oq > 0. The function
        // returns a value, so it cannot use QVERIFY, which expands to a plain return.
        if (saved.data.is_null())
            return 0;
        return oq;
    }

    // A local OQ whose step 7 recorded `count` deviations (none: no step 7);
    // `draftIDs` adds a step-8 draft whose rows carry these identifiers.
    static void offlineOQ(qint64 logBook, std::optional<int> count, const std::vector<qint64> &draftIDs = {})
    {
        // Local records carry qualification ID 0 and are found by logbook, which is why the
        // offline tests open the screen with qualificationID 0.
        OQDetails record;
        record.logBookID = logBook;
        record.operationQualificationID = 0;
        record.operationQualificationStatus = 1;
        record.operationQualificationStep1 = OperationQualificationStep1();
        // No count and a count of 0 are different cases: std::nullopt leaves step 7 out of the
        // record altogether, while 0 stores a step 7 whose deviation list is present but empty.
        if (count) {
            OperationQualificationStep7 step7;
            std::vector<Deviation> rows;
            for (const Json &row : recordedDeviations("OQ", *count, "4"))
                rows.push_back(Deviation::fromJson(row));
            step7.deviations = rows;
            record.operationQualificationStep7 = step7;
        }
        // Step 8 has its own row type, Deviations, beside step 7's Deviation. An identifier of 5
        // gives the row number OQ_DA_5_2026 and the description "Deviation 5".
        if (!draftIDs.empty()) {
            OperationQualificationStep8 step8;
            std::vector<Deviations> rows;
            for (qint64 id : draftIDs) {
                Deviations row;
                row.deviationID = id;
                row.deviationNo = QStringLiteral("OQ_DA_%1_2026").arg(id);
                row.description = QStringLiteral("Deviation %1").arg(id);
                row.isCustomerConfirmed = false;
                rows.push_back(row);
            }
            step8.deviations = rows;
            step8.isSavedForLater = true;
            record.operationQualificationStep8 = step8;
        }
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // With draft rows the record is stored as a step 8 draft (true, 8), otherwise as a
        // finished step 7 (false, 7). A failing QVERIFY marks the test as failed but by default
        // returns only from this helper, so the calling test runs on.
        QVERIFY(awaitTask(OQData().updateOQ(record, !draftIDs.empty(), draftIDs.empty() ? 7 : 8)));
    }

    OQAssessmentStep8Screen *openStep8(StepRouteValues values)
    {
        return _oq.openStep<OQAssessmentStep8Screen>(oqAssessmentOfDeviationsStep8().route(values));
    }

    // Every row assessed: eliminated, resolved by the customer; `skipImpact`
    // leaves that row's impact empty, `skipEliminated` that row's answer absent.
    static void assessAll(OQAssessmentOfDeviationsStep8Widget *form, int skipImpact = -1, int skipEliminated = -1)
    {
        // This leaves every panel open, so a test that needs a closed one must close it after
        // calling assessAll.
        form->expandAll();
        // The row is a signed int so that the default of -1 for either skip argument matches no
        // row and everything is filled.
        for (int row = 0; row < int(form->deviations().size()); ++row) {
            const auto &fields = form->rowFields(row);
            form->chooseType(row, text("iq.LBLMinor"));
            // The skipped row's impact is set to an empty text, so a value already in the field is
            // cleared too.
            fields.impact->setText(row == skipImpact ? QString() : QStringLiteral("impact %1").arg(row));
            fields.assessment->setText(QStringLiteral("assessment %1").arg(row));
            fields.measure->setText(QStringLiteral("measure %1").arg(row));
            // Leaving the loop body here also leaves out the resolver. assessAll(form, 0, 1)
            // therefore gives row 0 everything but its impact, and row 1 everything but its
            // eliminated answer and its resolver.
            if (row == skipEliminated)
                continue;
            form->chooseEliminated(row, text("LBLYes"));
            form->chooseResolvedBy(row, text("LBLCustomer"));
        }
    }

private slots:
    // Runs once before all tests. If the program does not start, Qt Test runs none of them.
    void initTestCase() { QVERIFY(_oq.start()); }

    // Runs after every test, including failed ones. A snack bar left over from a refused save
    // would otherwise satisfy the next test that expects one; deleting a null pointer does
    // nothing, so tests without a bar need no check.
    void cleanup()
    {
        for (QDialog *d : _oq.root()->findChildren<QDialog *>())
            d->close();
        _oq.waitForLoader();
        delete SnackBar::current(_oq.root());
    }

    void cleanupTestCase() { _oq.stop(); }

    // Online: the rows the server lists for step 7, the first panel open; save
    // and next sends the step key by key and opens step 9 editable at step 9.
    void assessedOnline()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook, 2);
        QVERIFY(oq > 0);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .stepNo = 8}));
        QVERIFY(form);
        // The whole request log is searched, so it does not matter which other requests were made
        // before or after the one for the deviations.
        bool asked = false;
        for (const Json &request : _oq.server().requests())
            asked = asked
                    || (request["method"] == "GET"
                        && request["path"]
                               == QStringLiteral("api/v1/OQ/Deviations/%1/%2/en").arg(logBook).arg(oq).toStdString());
        QVERIFY(asked);
        QCOMPARE(form->panels().size(), 2);
        QVERIFY(form->panels()[0]->isExpanded());
        QVERIFY(!form->panels()[1]->isExpanded());
        QCOMPARE(form->panels()[1]->titleLabel()->text(), QStringLiteral("OQ_DA_2_2026"));
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        assessAll(form);
        // Row 1 is closed before submitting, so the checks on rows[1] below also show that a
        // collapsed panel's values are sent.
        form->panels()[1]->setExpanded(false);
        awaitTask(form->submit());
        // The route is polled, since the move to step 9 may need further turns of the event loop
        // after the submit task is done.
        QTRY_COMPARE(_oq.program().childRouteName(), oqFinalReportStep9().routeName);
        const Json sent = _oq.received("api/v1/OQ/Step8");
        QCOMPARE(sent.size(), 1u);
        // The lists must match exactly, so an extra key fails the test just as a missing one does.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "operationQualificationID", "deviations", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["operationQualificationID"], Json(oq));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        // Rows are counted from 0 and deviations from 1: rows[1] is deviation 2, yet its impact
        // reads "impact 1" because assessAll numbers its texts by row.
        QCOMPARE(rows[1]["deviationID"], Json(2));
        QCOMPARE(rows[1]["deviationNo"], Json("OQ_DA_2_2026"));
        QCOMPARE(rows[1]["description"], Json("Deviation 2"));
        // The type and the resolver are sent as the displayed texts that were chosen, not as
        // codes.
        QCOMPARE(rows[1]["deviationType"], Json(text("iq.LBLMinor").toStdString()));
        QCOMPARE(rows[1]["impactOfDeviation"], Json("impact 1"));
        QCOMPARE(rows[1]["resolvedBy"], Json(text("LBLCustomer").toStdString()));
        // Every row's empty remark is sent as N/A, the closed panel's too.
        QCOMPARE(rows[1]["remarks"], Json(text("LBLNA").toStdString()));
        QVERIFY(!sent[0].contains("remarks"));
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, oq);
        QCOMPARE(next.stepNo, 9);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
    }

    void noDeviations_data()
    {
        // Each added row runs noDeviations once, with its value fetched there by QFETCH.
        QTest::addColumn<bool>("offline");
        QTest::addRow("online") << false;
        QTest::addRow("offline") << true;
    }

    // Step 7 without deviations: the notice, Back and Next; Next saves the
    // empty list and opens step 9 at step 9.
    void noDeviations()
    {
        // The flag picks both the kind of logbook and the way the OQ is prepared. Offline, oq
        // stays 0, the identifier of the local record.
        QFETCH(bool, offline);
        const qint64 logBook = _oq.newLogbook(offline);
        qint64 oq = 0;
        if (offline)
            offlineOQ(logBook, 0);
        else
            oq = onlineOQ(logBook, 0);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .stepNo = 8}));
        QVERIFY(form);
        QVERIFY(form->noDeviationsLabel());
        QCOMPARE(form->noDeviationsLabel()->text(), text("iq.LBLNodeviations"));
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        // The click goes to the inner text button, so this covers the footer's own path to saving
        // rather than a direct call to submit.
        QTest::mouseClick(form->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_oq.program().childRouteName(), oqFinalReportStep9().routeName);
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.stepNo, 9);
        QVERIFY(!next.isReadOnly);
        if (offline) {
            const Json step = localOQ(logBook)["operationQualificationStep8"];
            // An empty array is not equal to null, so the list has to be stored even though it has
            // no rows.
            QCOMPARE(step["deviations"], Json::array());
            QCOMPARE(step["isSavedForLater"], Json(false));
            const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
            // The stored progress names the step just saved, 8, while the route opened next
            // carries 9.
            QCOMPARE(status["stepNo"], Json(8));
            QCOMPARE(status["isSavedDraft"], Json(false));
        } else {
            const Json sent = _oq.received("api/v1/OQ/Step8");
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["deviations"], Json::array());
            QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        }
    }

    // A row's missing impact is pointed at before a later row's missing
    // answer; every panel opens and nothing is sent.
    void firstGapPointedAt()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook, 2);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .stepNo = 8}));
        QVERIFY(form);
        // Row 0 lacks its impact and row 1 its answer, so there are two gaps and the earlier one
        // must win.
        assessAll(form, 0, 1);
        form->panels()[1]->setExpanded(false);
        // Lets pending events, such as those from closing the panel, be handled before the form is
        // submitted.
        QTest::qWait(0);
        awaitTask(form->submit());
        QVERIFY(form->panels()[1]->isExpanded());
        QCOMPARE(form->rowFields(0).impact->errorText(), text("oq.LBLPleaseprovideinputforimpactofdeviation"));
        // Both gaps are marked, not just the first. isVisibleTo(form) is false while any widget
        // between the label and the form is hidden, so it also depends on the panel being open.
        QVERIFY(form->rowFields(1).eliminated->errorLabel()->isVisibleTo(form));
        QVERIFY(SnackBar::current(form->view()));
        QVERIFY(_oq.received("api/v1/OQ/Step8").empty());
        QCOMPARE(_oq.program().childRouteName(), oqAssessmentOfDeviationsStep8().routeName);
    }

    // Save & continue from the top of the page with a later row incomplete
    // and its panel closed: the panel opens, the page scrolls to its red
    // answer, and the snack bar stays clear of it.
    void refusedSaveShowsTheFailingRow()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook, 2);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .stepNo = 8}));
        QVERIFY(form);
        StepView *view = form->view();
        // Row 0 is complete here, which makes the gap in row 1 the first one and the place the
        // page has to scroll to.
        assessAll(form, -1, 1);
        form->panels()[1]->setExpanded(false);
        // Starting from the top means the later isInView check can pass only if the refused save
        // itself brings the row into view.
        view->scrollArea()->verticalScrollBar()->setValue(0);
        QTest::qWait(0);
        TulvoButton *save = view->footer()->button(Button::SaveAndNext);
        QVERIFY(save);
        QTest::mouseClick(save->textButton(), Qt::LeftButton);
        // The click returns before the save has run its course, so the snack bar is polled for; it
        // also signals that the refusal has happened.
        QTRY_VERIFY(SnackBar::current(view));
        QVERIFY(form->panels()[1]->isExpanded());
        TulvoRadioButton *eliminated = form->rowFields(1).eliminated;
        QVERIFY(eliminated && eliminated->errorLabel()->isVisibleTo(form));
        // Polled as well, because the scrolling may end later than the snack bar appears.
        QTRY_VERIFY(isInView(view, eliminated));
        SnackBar *bar = SnackBar::current(view);
        QVERIFY(bar);
        // The two widgets have different parents, so both rectangles are mapped to global
        // coordinates before they are compared.
        QVERIFY(!QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())
                     .intersects(QRect(eliminated->mapToGlobal(QPoint(0, 0)), eliminated->size())));
        QVERIFY(_oq.received("api/v1/OQ/Step8").empty());
    }

    // Offline: a refused save and next leaves the rows' identifiers; one that
    // goes ahead stores every row with identifier 0 and moves the progress on.
    void offlineIdentifiers()
    {
        const qint64 logBook = _oq.newLogbook(true);
        // Step 7 holds deviations 1 and 2, while the draft uses 5 and 6, so the identifiers show
        // that the form was filled from the draft.
        offlineOQ(logBook, 2, {5, 6});
        OQAssessmentOfDeviationsStep8Widget *form =
            formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = 0, .isSavedDraft = true, .stepNo = 8}));
        QVERIFY(form);
        QCOMPARE(form->deviations().size(), 2u);
        // Only row 1's impact is missing, which is enough to have the first submit refused.
        assessAll(form, 1);
        awaitTask(form->submit());
        QCOMPARE(_oq.program().childRouteName(), oqAssessmentOfDeviationsStep8().routeName);
        QCOMPARE(form->deviations()[0].deviationID, std::optional<qint64>(5));
        QCOMPARE(form->deviations()[1].deviationID, std::optional<qint64>(6));
        // The stored draft is checked as well as the form's rows: a refused submit must change
        // neither.
        QCOMPARE(localOQ(logBook)["operationQualificationStep8"]["deviations"][1]["deviationID"], Json(6));
        // Save for later keeps them too.
        awaitTask(form->view()->saveForLater());
        QCOMPARE(localOQ(logBook)["operationQualificationStep8"]["deviations"][0]["deviationID"], Json(5));
        // Fills the one gap; the other answers are still in place from assessAll, so the second
        // submit goes ahead.
        form->rowFields(1).impact->setText("impact 1");
        awaitTask(form->submit());
        QTRY_COMPARE(_oq.program().childRouteName(), oqFinalReportStep9().routeName);
        const Json step = localOQ(logBook)["operationQualificationStep8"];
        QCOMPARE(step["deviations"].size(), 2u);
        // The identifiers 5 and 6 give way to 0 only now, with the save that completes the step.
        QCOMPARE(step["deviations"][0]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["remarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(false));
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(8));
        QCOMPARE(status["isSavedDraft"], Json(false));
        // The whole test runs on the local database, so the server must not have received any step
        // 8 request.
        QVERIFY(_oq.received("api/v1/OQ/Step8").empty());
    }

    // Offline, the rows come from step 7 without identifiers, not confirmed.
    void offlineRowsFromStepSeven()
    {
        const qint64 logBook = _oq.newLogbook(true);
        // No draft identifiers are passed, so the record has no step 8 and the form must build its
        // rows from step 7.
        offlineOQ(logBook, 3);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = 0, .stepNo = 8}));
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 3);
        QCOMPARE(form->deviations()[2].deviationNo, std::optional<QString>("OQ_DA_3_2026"));
        QCOMPARE(form->deviations()[2].description, std::optional<QString>("Deviation 3"));
        // The identifier is absent here, not 0; the 0 is written when the step is saved. In
        // contrast, isCustomerConfirmed must be present and false, as an empty optional would not
        // compare equal.
        QVERIFY(!form->deviations()[2].deviationID);
        QCOMPARE(form->deviations()[2].isCustomerConfirmed, std::optional<bool>(false));
    }

    // Offline, a local OQ without step 7's list cannot be assessed: the load fails.
    void offlineWithoutStepSeven()
    {
        const qint64 logBook = _oq.newLogbook(true);
        // std::nullopt leaves step 7 unset, unlike the count of 0 in noDeviations, which loads
        // normally and shows the notice.
        offlineOQ(logBook, std::nullopt);
        // The screen itself is kept instead of its form, because the load state is what this test
        // looks at.
        OQAssessmentStep8Screen *screen = openStep8({.qualificationID = 0, .stepNo = 8});
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Failed);
    }

    // Read-only (a completed OQ): the saved rows, Back and Next, no edit switch.
    void readOnlyShowsSaved()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook, 1);
        // Passing step 7's row through Deviations gives it the shape of a step 8 row; the answer
        // "No" is then added by hand.
        Json row = Deviations::fromJson(recordedDeviations("OQ", 1, "4")[0]).toJson();
        row["isDeviationEliminated"] = "No";
        // Saved straight through the repository, so the form is first opened when the step is
        // already complete.
        awaitTask(OQRepo().updateOQStep8({{"logBookID", logBook},
                                          {"operationQualificationID", oq},
                                          {"deviations", Json::array({row})},
                                          {"language", "en"},
                                          {"isSavedForLater", false}}));
        OQAssessmentOfDeviationsStep8Widget *form =
            formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .isReadOnly = true, .isCompleted = true, .stepNo = 10}));
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        // "No" was put only into the step 8 request, so finding it here shows that the saved
        // assessment was loaded.
        QCOMPARE(form->deviations()[0].isDeviationEliminated, std::optional<QString>("No"));
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        // QSKIP ends the test here and reports it as skipped, not as passed.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        // Saving a picture does not create missing folders, so the folder has to exist first.
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook, 2);
        OQAssessmentOfDeviationsStep8Widget *form = formOf<OQAssessmentOfDeviationsStep8Widget>(openStep8({.qualificationID = oq, .stepNo = 8}));
        QVERIFY(form);
        assessAll(form);
        // Row 0 keeps "Yes" and row 1 gets "No", so each picture shows both answers.
        form->chooseEliminated(1, text("LBLNo"));
        QWidget *window = form->window();
        // The window belongs to the program shared by all tests, so its size is kept and put back
        // after the last picture.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Gives the layout time to settle at the new width before the window is grabbed. The
            // files are named by width: oq-step8-1000.png and oq-step8-1600.png.
            QTest::qWait(50);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/oq-step8-%1.png").arg(width)));
        }
        window->resize(size);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file instead of a header; without it the class's meta-object code would be missing at link time.
TULVO_TEST_MAIN(tst_OQStep8)
#include "tst_OQStep8.moc"
