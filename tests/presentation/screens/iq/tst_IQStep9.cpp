#include "../dq/DQScreenTestSupport.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoExpansionPanel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "support/DeviationFixtures.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QScrollBar>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQAssessmentOfDeviationStep9Screen = StepScreenOf<IQAssessmentOfDeviationStep9Widget>;

// IQ step 9, the assessment of step 8's deviations, against the stand-in
// server (online) and the program's local database (offline).
class tst_IQStep9 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;

    // An IQ on the server whose step 8 recorded `count` deviations.
    qint64 onlineIQ(qint64 logBook, int count)
    {
        // The identifier comes from the server's answer to step 1, so this call has to finish
        // before step 8 can be stored under it.
        const qint64 iq = awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}))
                              .data["installationQualificationID"]
                              .get<qint64>();
        setStepEight(logBook, iq, count);
        return iq;
    }

    // Replaces the step-8 list of an existing IQ, so a test can call it again with another count.
    // It returns void because QVERIFY expands to a plain return. A failed check therefore ends
    // this helper and marks the test as failed, while the caller runs on.
    static void setStepEight(qint64 logBook, qint64 iq, int count)
    {
        const TulvoResponse saved = awaitTask(IQRepo().updateIQStep8({{"logBookID", logBook},
                                                                      {"installationQualificationID", iq},
                                                                      {"deviations", recordedDeviations("IQ", count, "3")},
                                                                      {"deviationRemarks", ""},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", false}}));
        QVERIFY(!saved.data.is_null());
    }

    // A local IQ whose step 8 recorded `count` deviations (none: no step 8).
    static void offlineIQ(qint64 logBook, std::optional<int> count)
    {
        IQDetails record;
        record.logBookID = logBook;
        // A local IQ has no number from the server and carries 0; the offline tests open their
        // route with qualificationID 0 to match.
        record.installationQualificationID = 0;
        record.installationQualificationStatus = 1;
        record.installationQualificationStep1 = InstallationQualificationStep1();
        // An absent count and a count of 0 are different cases. With nullopt the record has no
        // step 8 and step 9 fails to load; with 0 it has a step 8 with an empty list, which leads
        // to the "no deviations" notice.
        if (count) {
            InstallationQualificationStep8 step8;
            std::vector<Deviation> rows;
            // The rows come from the same fixture as the online ones, so "Deviation 2" or
            // "IQ_DA_2_2026" mean the same row on both paths.
            for (const Json &row : recordedDeviations("IQ", *count, "3"))
                rows.push_back(Deviation::fromJson(row));
            step8.deviations = rows;
            record.installationQualificationStep8 = step8;
        }
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // The condition tests whether count is present, not whether it is nonzero: a count of 0
        // still passes 8, and nullopt passes 1. The number thus matches the last step the record
        // holds.
        QVERIFY(awaitTask(IQData().updateIQ(record, false, count ? 8 : 1)));
    }

    // Returns the screen even when its load failed, so that a test can read state() from it. For a
    // failed screen formOf() gives null, which is why callers check the form before using it.
    IQAssessmentOfDeviationStep9Screen *openStep9(StepRouteValues values)
    {
        return _iq.openStep<IQAssessmentOfDeviationStep9Screen>(iqAssessmentOfDeviationStep9().route(values));
    }

    // Every row assessed: eliminated, resolved by the officer.
    static void assessAll(IQAssessmentOfDeviationStep9Widget *form)
    {
        // The panels have to be open first, since a closed panel has no field widgets for
        // rowFields() to point to. Remarks are left empty here, and the save tests rely on that to
        // see them filled with LBLNA.
        form->expandAll();
        for (int row = 0; row < int(form->deviations().size()); ++row) {
            const auto &fields = form->rowFields(row);
            form->chooseType(row, text("iq.LBLMajor"));
            fields.impact->setText(QStringLiteral("impact %1").arg(row));
            fields.assessment->setText(QStringLiteral("assessment %1").arg(row));
            fields.measure->setText(QStringLiteral("measure %1").arg(row));
            // The order of these two calls matters: the resolved-by field exists for a row
            // answered Yes, so the answer has to be given before an officer can be chosen.
            form->chooseEliminated(row, text("LBLYes"));
            form->chooseResolvedBy(row, text("LBLQualificationofficer"));
        }
    }

private slots:
    // Starts the program once for the whole class. If this check fails, Qt Test skips the test
    // functions instead of running them against a program that is not there.
    void initTestCase() { QVERIFY(_iq.start()); }

    // Runs after each test function and each data row. The snack bar goes last, once the loader
    // has finished; a leftover one would satisfy the next test's SnackBar::current() check.
    // Deleting a null pointer does nothing, so no test has to have shown one.
    void cleanup()
    {
        for (QDialog *d : _iq.root()->findChildren<QDialog *>())
            d->close();
        _iq.waitForLoader();
        delete SnackBar::current(_iq.root());
    }

    void cleanupTestCase() { _iq.stop(); }

    // The panel builds its content when it opens and drops it when it closes.
    void panelBuildsContentWhileOpen()
    {
        // Declared before the panel, whose builder captures it by reference, so it outlives the
        // panel.
        int built = 0;
        TulvoExpansionPanel panel({.title = TrText::plain("IQ_DA_1"), .buildContent = [&built](QWidget *parent) {
                                       ++built;
                                       return new TulvoFormTextBox({.labelText = "LBLDescription"}, parent);
                                   }});
        QVERIFY(!panel.isExpanded());
        QVERIFY(!panel.content());
        QTest::mouseClick(panel.header(), Qt::LeftButton);
        QVERIFY(panel.isExpanded());
        QCOMPARE(built, 1);
        QVERIFY(panel.findChild<TulvoFormTextBox *>());
        QTest::mouseClick(panel.header(), Qt::LeftButton);
        QVERIFY(!panel.isExpanded());
        // The content has to be gone directly after the click, with no wait in between.
        QVERIFY(!panel.findChild<TulvoFormTextBox *>());
        panel.setExpanded(true);
        // Reopening runs the builder a second time (1, then 2). Field pointers taken before a
        // close are therefore dead afterwards, and a row's values cannot live in its widgets
        // alone.
        QCOMPARE(built, 2);
    }

    // Online: the list from the deviations route, one panel per step-8 row, the
    // first open; save and next sends every row and opens step 10.
    void assessedOnline()
    {
        // The argument chooses the offline mode: false gives a logbook on the server, true one in
        // the local database.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 2);
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .stepNo = 9}));
        QVERIFY(form);
        // Looks through the recorded requests for the exact route. For logbook 5 and IQ 7 that is
        // api/v1/IQ/Deviations/5/7/en, so a request for another logbook or IQ does not count.
        bool asked = false;
        for (const Json &request : _iq.server().requests())
            asked = asked
                    || (request["method"] == "GET"
                        && request["path"] == QStringLiteral("api/v1/IQ/Deviations/%1/%2/en").arg(logBook).arg(iq).toStdString());
        QVERIFY(asked);
        QCOMPARE(form->panels().size(), 2);
        QVERIFY(form->panels()[0]->isExpanded());
        QVERIFY(!form->panels()[1]->isExpanded());
        // Panels are indexed from 0 and deviation numbers from 1: panel 1 carries IQ_DA_2_2026,
        // and row 0 is sent below as IQ_DA_1_2026.
        QCOMPARE(form->panels()[1]->titleLabel()->text(), QStringLiteral("IQ_DA_2_2026"));
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        QVERIFY(!form->view()->editSwitch());
        assessAll(form);
        // Row 1 gets a remark and row 0 does not, so one save shows both that an empty remark is
        // filled and that a given one is kept.
        form->rowFields(1).remarks->setText("checked");
        awaitTask(form->submit());
        QTRY_COMPARE(_iq.program().childRouteName(), iqFinalReportStep10().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step9");
        QCOMPARE(sent.size(), 1u);
        // The comparison is between lists, so it covers the order of the keys as well as their
        // names.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "installationQualificationID", "deviations", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["installationQualificationID"], Json(iq));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(rows[0]["deviationNo"], Json("IQ_DA_1_2026"));
        QCOMPARE(rows[0]["description"], Json("Deviation 1"));
        QCOMPARE(rows[0]["deviationID"], Json(1));
        QCOMPARE(rows[0]["deviationType"], Json(text("iq.LBLMajor").toStdString()));
        QCOMPARE(rows[0]["impactOfDeviation"], Json("impact 0"));
        QCOMPARE(rows[1]["descriptionOfMeasureOfElimination"], Json("measure 1"));
        QCOMPARE(rows[0]["isDeviationEliminated"], Json("Yes"));
        QCOMPARE(rows[0]["resolvedBy"], Json(text("LBLQualificationofficer").toStdString()));
        // Save and next fills every empty remark.
        QCOMPARE(rows[0]["remarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(rows[1]["remarks"], Json("checked"));
        // The route's progress is the step just saved plus one: 9 + 1 = 10. Draft and read-only
        // flags must be off, or step 10 would not open as a fresh editable step.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 10);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
    }

    void deviationsAnswerWithoutList_data()
    {
        // The first row fails through its status and its error object. The second reports 200 and
        // no error but has no data key, so looking at the status alone would not reveal the
        // missing list.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addRow("not found") << 404 << R"({"version":"1","responseCode":10010,"error":{"message":"x"},"data":null})";
        QTest::addRow("no data") << 200 << R"({"version":"1","responseCode":10000,"error":null})";
    }

    // An answer without a list is not "no deviations": the load fails.
    void deviationsAnswerWithoutList()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 1);
        // The fault has to be set before the step opens, because the load itself sends the
        // request. Its path leaves out the logbook, IQ and language that the real request appends.
        QVERIFY(_iq.server().control(
            {{"fault", {{"path", "api/v1/IQ/Deviations"}, {"status", status}, {"body", body.toStdString()}}}}));
        IQAssessmentOfDeviationStep9Screen *screen = openStep9({.qualificationID = iq, .stepNo = 9});
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Failed);
        // Without a form there is nothing to save, so a failed load cannot end in an empty
        // assessment being stored.
        QVERIFY(!formOf<IQAssessmentOfDeviationStep9Widget>(screen));
    }

    void noDeviations_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addRow("online") << false;
        QTest::addRow("offline") << true;
    }

    // No deviations: the notice, Back and Next; Next saves the empty list and opens step 10.
    void noDeviations()
    {
        QFETCH(bool, offline);
        const qint64 logBook = _iq.newLogbook(offline);
        // Stays 0 for the offline row, which is the identifier a local IQ is opened with.
        qint64 iq = 0;
        if (offline)
            offlineIQ(logBook, 0);
        else
            iq = onlineIQ(logBook, 0);
        IQAssessmentOfDeviationStep9Screen *screen = openStep9({.qualificationID = iq, .stepNo = 9});
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(screen);
        QVERIFY(form);
        QVERIFY(form->noDeviationsLabel());
        QCOMPARE(form->noDeviationsLabel()->text(), text("iq.LBLNodeviations"));
        // The footer looks like that of a read-only step, yet the view is editable: Next has to
        // save the empty list before it moves on.
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        QTest::mouseClick(form->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_iq.program().childRouteName(), iqFinalReportStep10().routeName);
        if (offline) {
            const Json step = localIQ(logBook)["installationQualificationStep9"];
            // The stored value must be an empty array. A null or a missing list would fail this
            // comparison, just as it would not count as "no deviations" on load.
            QCOMPARE(step["deviations"], Json::array());
            QCOMPARE(step["isSavedForLater"], Json(false));
            QCOMPARE(QualificationProgram::localStatus(logBook)["installationQualificationStatus"]["stepNo"], Json(9));
        } else {
            const Json sent = _iq.received("api/v1/IQ/Step9");
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["deviations"], Json::array());
            QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        }
    }

    void rowChecks_data()
    {
        // "broken" names the field left out of row 1, "pointed" the field whose message has to
        // appear and be scrolled to.
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("pointed");
        QTest::addRow("Yes without resolved by") << "resolvedBy" << "resolvedBy";
        QTest::addRow("no eliminated answer") << "isDeviationEliminated" << "isDeviationEliminated";
        QTest::addRow("no impact") << "impactOfDeviation" << "impactOfDeviation";
        QTest::addRow("no type") << "deviationType" << "deviationType";
    }

    // A failing row of a closed panel opens it, shows its message and sends nothing.
    void rowChecks()
    {
        QFETCH(QString, broken);
        QFETCH(QString, pointed);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 2);
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .stepNo = 9}));
        QVERIFY(form);
        form->expandAll();
        // Row 0 is filled completely and row 1 lacks one field, so the check has to pass over a
        // good row before it finds the failing one.
        for (int row = 0; row < 2; ++row) {
            const auto &fields = form->rowFields(row);
            const bool isBroken = row == 1;
            if (!(isBroken && broken == "deviationType"))
                form->chooseType(row, text("iq.LBLNormal"));
            if (!(isBroken && broken == "impactOfDeviation"))
                fields.impact->setText("impact");
            fields.assessment->setText("assessment");
            fields.measure->setText("measure");
            // A row whose eliminated answer was never given keeps it absent.
            if (!(isBroken && broken == "isDeviationEliminated"))
                form->chooseEliminated(row, text("LBLYes"));
            if (!(isBroken && broken == "resolvedBy"))
                form->chooseResolvedBy(row, text("LBLCustomer"));
        }
        // Closing the panel and scrolling to the top means that the check itself must open the
        // panel and bring the field into view. The zero wait lets pending events run before that.
        form->panels()[1]->setExpanded(false);
        form->view()->scrollArea()->verticalScrollBar()->setValue(0);
        QTest::qWait(0);
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(form->panels()[1]->isExpanded());
        // Read again on purpose of validity: closing row 1 dropped its widgets, and the check
        // built new ones when it opened the panel.
        const auto &shown = form->rowFields(1);
        // The page scrolls to the failing field of the panel it opened.
        QWidget *failing = pointed == "resolvedBy"              ? static_cast<QWidget *>(shown.resolvedBy)
                           : pointed == "isDeviationEliminated" ? static_cast<QWidget *>(shown.eliminated)
                           : pointed == "impactOfDeviation"     ? static_cast<QWidget *>(shown.impact)
                                                                : static_cast<QWidget *>(shown.type);
        QVERIFY(failing);
        // Retried, because the opened panel may need event processing before the field reaches its
        // final place.
        QTRY_VERIFY(isInView(form->view(), failing));
        if (pointed == "resolvedBy") {
            QVERIFY(shown.resolvedBy && shown.resolvedBy->errorLabel()->isVisibleTo(form));
            QCOMPARE(shown.resolvedBy->errorLabel()->text(), text("ERREnterresolvedby"));
        } else if (pointed == "isDeviationEliminated") {
            QVERIFY(shown.eliminated->errorLabel()->isVisibleTo(form));
            // Row 0 was answered, so the message must stay with the row that failed.
            QVERIFY(!form->rowFields(0).eliminated->errorLabel()->isVisibleTo(form));
        } else if (pointed == "impactOfDeviation") {
            QCOMPARE(shown.impact->errorText(), text("oq.LBLPleaseprovideinputforimpactofdeviation"));
        } else {
            QCOMPARE(shown.type->textBox()->errorText(), text("oq.LBLPleaseprovideinputfordeviationtype"));
        }
        QVERIFY(SnackBar::current(form->view()));
        // Submitting the unchanged form has to be stopped by the same check: no request for step
        // 9, and the route stays where it was.
        awaitTask(form->submit());
        QVERIFY(_iq.received("api/v1/IQ/Step9").empty());
        QCOMPARE(_iq.program().childRouteName(), iqAssessmentOfDeviationStep9().routeName);
    }

    // Switching the eliminated answer empties what belonged to the other one;
    // No passes without the customer's confirmation.
    void eliminatedSwitchEmptiesTheOther()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 1);
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .stepNo = 9}));
        QVERIFY(form);
        assessAll(form);
        QVERIFY(form->rowFields(0).resolvedBy);
        QVERIFY(!form->rowFields(0).customerConfirmed);
        form->chooseEliminated(0, text("LBLNo"));
        // Emptied means present but blank: resolvedBy becomes an empty string and, further down,
        // isCustomerConfirmed becomes false. Neither turns into an absent value.
        QCOMPARE(form->deviations()[0].resolvedBy, std::optional<QString>(QString()));
        QVERIFY(!form->rowFields(0).resolvedBy);
        QVERIFY(form->rowFields(0).customerConfirmed);
        QTest::mouseClick(form->rowFields(0).customerConfirmed->box(), Qt::LeftButton);
        QCOMPARE(form->deviations()[0].isCustomerConfirmed, std::optional<bool>(true));
        QVERIFY(form->checkBeforeSave());
        form->chooseEliminated(0, text("LBLYes"));
        QCOMPARE(form->deviations()[0].isCustomerConfirmed, std::optional<bool>(false));
        QVERIFY(form->rowFields(0).resolvedBy);
        // Going back to Yes does not restore the officer. The first switch emptied resolvedBy, so
        // the check fails until someone is chosen again.
        QVERIFY(!form->checkBeforeSave());
    }

    // A draft keeps empty remarks empty, and its list stays when step 8 changes afterwards.
    void draftStaysAfterStepEightChanged()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 2);
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .stepNo = 9}));
        QVERIFY(form);
        // One field of one row is enough here, since saving for later accepts an assessment that
        // save and next would refuse.
        form->chooseType(0, text("iq.LBLCritical"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step9");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        // An empty remark may be sent as a missing key, as null or as "". The contains() test
        // comes first, so the later reads touch a key that exists.
        QVERIFY(!sent[0]["deviations"][0].contains("remarks") || sent[0]["deviations"][0]["remarks"].is_null()
                || sent[0]["deviations"][0]["remarks"] == Json(""));
        // Step 8 now holds 3 deviations while the draft holds 2; the reopened form has to show the
        // draft's 2 panels.
        setStepEight(logBook, iq, 3);
        form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .isSavedDraft = true, .stepNo = 9}));
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 2);
        QCOMPARE(form->deviations()[0].deviationType, std::optional<QString>(text("iq.LBLCritical")));
    }

    // Offline: one row per step-8 deviation; save and next stores every row
    // without identifier and with its remarks filled, and moves the progress on.
    void assessedOffline()
    {
        const qint64 logBook = _iq.newLogbook(true);
        offlineIQ(logBook, 2);
        IQAssessmentOfDeviationStep9Widget *form = formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = 0, .stepNo = 9}));
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 2);
        QCOMPARE(form->deviations()[1].description, std::optional<QString>("Deviation 2"));
        // A local deviation has no identifier in the form. The save writes it as 0, as the stored
        // row shows below.
        QVERIFY(!form->deviations()[1].deviationID);
        assessAll(form);
        awaitTask(form->submit());
        QTRY_COMPARE(_iq.program().childRouteName(), iqFinalReportStep10().routeName);
        const Json step = localIQ(logBook)["installationQualificationStep9"];
        QCOMPARE(step["deviations"].size(), 2u);
        QCOMPARE(step["deviations"][1]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["remarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(step["deviations"][1]["resolvedBy"], Json(text("LBLQualificationofficer").toStdString()));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(9));
        QCOMPARE(status["isSavedDraft"], Json(false));
        QVERIFY(_iq.received("api/v1/IQ/Step9").empty());
    }

    // Offline, a local IQ without step 8's list cannot be assessed: the load fails.
    void offlineWithoutStepEight()
    {
        const qint64 logBook = _iq.newLogbook(true);
        // No step 8 at all, in contrast to the count of 0 in noDeviations(), which loads and shows
        // the notice.
        offlineIQ(logBook, std::nullopt);
        IQAssessmentOfDeviationStep9Screen *screen = openStep9({.qualificationID = 0, .stepNo = 9});
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Failed);
    }

    // Read-only: the saved rows, Back and Next only, no edit switch even for a completed IQ.
    void readOnlyShowsSaved()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook, 1);
        // The step-8 row passes through Deviations to take the shape of an assessed row. It is
        // then saved through the repository, past the form's checks, so it needs no further
        // answers.
        Json row = Deviations::fromJson(recordedDeviations("IQ", 1, "3")[0]).toJson();
        row["isDeviationEliminated"] = "No";
        awaitTask(IQRepo().updateIQStep9({{"logBookID", logBook},
                                          {"installationQualificationID", iq},
                                          {"deviations", Json::array({row})},
                                          {"language", "en"},
                                          {"isSavedForLater", false}}));
        // Progress 12 lies one past the last of the 11 steps, as for a completed IQ.
        IQAssessmentOfDeviationStep9Widget *form =
            formOf<IQAssessmentOfDeviationStep9Widget>(openStep9({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12}));
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        QCOMPARE(form->deviations()[0].isDeviationEliminated, std::optional<QString>("No"));
        // The saved answer is No, so the row shows the customer's confirmation, here as a locked
        // field.
        QVERIFY(form->rowFields(0).customerConfirmed && form->rowFields(0).customerConfirmed->isReadOnly());
    }
};

// The class uses Q_OBJECT inside a .cpp, so its moc output is included after the class definition.
TULVO_TEST_MAIN(tst_IQStep9)
#include "tst_IQStep9.moc"
