/*
 * Drives the deviation assessment form of two qualifications, IQ and OQ, inside a running program,
 * and checks what it shows, sends and stores. One table per qualification holds what differs
 * between them, so the same test body runs for both. A typical test creates a logbook, prepares
 * the deviations step (through the repository or as a local record), opens the assessment screen,
 * fills the rows and submits. Results are then read back from the recorded requests, the local
 * record and status, and the route on top. The program instance is shared, so the tests that open
 * a screen each work on a logbook of their own.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "presentation/screens/common/QualificationTestSupport.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoExpansionPanel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/DeviationAssessmentStepForm.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/startup/TrLabel.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/OQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QScrollBar>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Where the IQ's assessment of deviations (step 9) and the OQ's (step 8) differ.
struct AssessmentStep {
    // Also the prefix of the deviation numbers, as in "IQ_DA_2_2026", and in lower case the start
    // of the screenshot names.
    QString code;
    // The tests also expect the next route to carry stepNo + 1: 10 for the IQ, 9 for the OQ.
    int stepNo;
    // A function instead of a stored description: the tests call it for the route to open and for
    // the route name they expect to stay on after a refused save.
    const StepDescription &(*step)();
    const StepDescription &(*next)();  // the final report
    // Compared with the form's runtime class name in open(), so a form of the other qualification
    // counts as no form.
    const char *formClass;
    QString path;                      // where a save goes
    // A prefix only: the logbook, the qualification's identifier and the language follow it, as in
    // ".../Deviations/7/3/en" for logbook 7 and identifier 3.
    QString deviationsPath;            // the server's list of deviations to assess
    // The keys are std::string because they index Json objects directly, both in the bodies sent
    // and in the records read back.
    std::string idKey;
    std::string recordKey;             // the step in the local record
    std::string statusKey;             // the qualification in the local status
    // Differs from stepNo: a completed IQ is opened here with 12 although the form belongs to step
    // 9, and an OQ with 10 although it belongs to step 8.
    int completedStepNo;               // the step of a completed qualification's route
    const char *page;                  // the recorded deviations' page
    qint64 (*create)(qint64 logBook);
    TulvoResponse (*saveDeviations)(Json body);  // the deviations step
    TulvoResponse (*save)(Json body);            // this step
    // A local record whose deviations step recorded `count` rows (none: no
    // such step); `draftIDs` adds a draft of this step whose rows carry them.
    bool (*newOffline)(qint64 logBook, std::optional<int> count, const std::vector<qint64> &draftIDs);
    // Returns the whole local record of the logbook; index it with recordKey to reach this step.
    Json (*local)(qint64 logBook);
};

// Turns the Json rows from recordedDeviations() into the typed rows a local record holds, so the
// online and the offline tests start from the same deviations.
std::vector<Deviation> recordedRows(const QString &code, int count, const char *page)
{
    // A count of 0 gives an empty list, which is still a recorded list; the caller decides whether
    // the step exists at all.
    std::vector<Deviation> rows;
    for (const Json &row : recordedDeviations(code, count, page))
        rows.push_back(Deviation::fromJson(row));
    return rows;
}

// Builds the rows of a draft with chosen identifiers, numbering and describing each row after its
// identifier: 5 with "IQ" gives "IQ_DA_5_2026" and "Deviation 5". The type, the impact and the
// eliminated answer are not set here, so a test has to fill them before the rows can pass the
// check.
std::vector<Deviations> draftRows(const QString &code, const std::vector<qint64> &ids)
{
    std::vector<Deviations> rows;
    for (qint64 id : ids) {
        Deviations row;
        row.deviationID = id;
        row.deviationNo = QStringLiteral("%1_DA_%2_2026").arg(code).arg(id);
        row.description = QStringLiteral("Deviation %1").arg(id);
        row.isCustomerConfirmed = false;
        rows.push_back(row);
    }
    return rows;
}

// Maps the "qualification" column of a test row to its table. Both tables are function-local
// statics, built on the first call and living until the program ends, so the returned reference
// can be kept for a whole test.
const AssessmentStep &assessmentStepOf(const QString &qualification)
{
    // The function members take lambdas, which convert to plain function pointers only while they
    // capture nothing. That is why the code "IQ" and the page "3" are written again inside
    // newOffline instead of being read from the table; change them together with .code and .page.
    static const AssessmentStep iq{
        .code = "IQ",
        .stepNo = 9,
        .step = iqAssessmentOfDeviationStep9,
        .next = iqFinalReportStep10,
        .formClass = "IQAssessmentOfDeviationStep9Widget",
        .path = "api/v1/IQ/Step9",
        .deviationsPath = "api/v1/IQ/Deviations",
        .idKey = "installationQualificationID",
        .recordKey = "installationQualificationStep9",
        .statusKey = "installationQualificationStatus",
        .completedStepNo = 12,
        .page = "3",
        .create = createIQ,
        .saveDeviations = [](Json body) {
            // The remarks belong to the whole deviations step and have a different key in each
            // qualification, so they are added here and setDeviations() can build one common body.
            body["deviationRemarks"] = "";
            return awaitTask(IQRepo().updateIQStep8(std::move(body), RequestKey::generate()));
        },
        .save = [](Json body) { return awaitTask(IQRepo().updateIQStep9(std::move(body), RequestKey::generate())); },
        .newOffline =
            [](qint64 logBook, std::optional<int> count, const std::vector<qint64> &draftIDs) -> bool {
                // Starts from a fresh local record and adds only the steps asked for, so each
                // combination of count and draftIDs gives a distinct starting state.
                IQDetails record = newLocalIQ(logBook);
                // An absent count and a count of 0 are different cases. With 0 the step exists
                // with an empty list, which the form shows as no deviations; with nullopt the step
                // is missing, which makes the load fail.
                if (count) {
                    InstallationQualificationStep8 step8;
                    step8.deviations = recordedRows("IQ", *count, "3");
                    record.installationQualificationStep8 = step8;
                }
                // The draft is independent of the count: offlineIdentifiers() passes 2 and {5, 6},
                // so the record holds two deviations and a draft whose rows already carry
                // identifiers.
                if (!draftIDs.empty()) {
                    InstallationQualificationStep9 step9;
                    step9.deviations = draftRows("IQ", draftIDs);
                    step9.isSavedForLater = true;
                    record.installationQualificationStep9 = step9;
                }
                // The step number saved with the record is the last step it contains: {5, 6} gives
                // 9, a count without a draft gives 8 (also for a count of 0, since the optional is
                // set), and neither gives 1.
                const int stepNo = !draftIDs.empty() ? 9 : count ? 8 : 1;
                return awaitTask(IQData().updateIQ(record, !draftIDs.empty(), stepNo)).has_value();
            },
        .local = localIQ,
    };
    // The OQ's counterpart, with the same members in the same order. Designated initializers must
    // follow the declaration order of the struct, so a new member has to be placed alike in both
    // tables.
    static const AssessmentStep oq{
        .code = "OQ",
        .stepNo = 8,
        .step = oqAssessmentOfDeviationsStep8,
        .next = oqFinalReportStep9,
        .formClass = "OQAssessmentOfDeviationsStep8Widget",
        .path = "api/v1/OQ/Step8",
        .deviationsPath = "api/v1/OQ/Deviations",
        .idKey = "operationQualificationID",
        .recordKey = "operationQualificationStep8",
        .statusKey = "operationQualificationStatus",
        .completedStepNo = 10,
        .page = "4",
        .create = createOQ,
        .saveDeviations = [](Json body) {
            // The OQ's key for the remarks of its deviations step, filled in here for the same
            // reason as the IQ's.
            body["oqStep7DeviationRemarks"] = "";
            return awaitTask(OQRepo().updateOQStep7(std::move(body), RequestKey::generate()));
        },
        .save = [](Json body) { return awaitTask(OQRepo().updateOQStep8(std::move(body), RequestKey::generate())); },
        .newOffline =
            [](qint64 logBook, std::optional<int> count, const std::vector<qint64> &draftIDs) -> bool {
                // Same scheme as for the IQ, with the deviations in step 7 and the draft in step
                // 8.
                OQDetails record = newLocalOQ(logBook);
                if (count) {
                    OperationQualificationStep7 step7;
                    step7.deviations = recordedRows("OQ", *count, "4");
                    record.operationQualificationStep7 = step7;
                }
                if (!draftIDs.empty()) {
                    OperationQualificationStep8 step8;
                    step8.deviations = draftRows("OQ", draftIDs);
                    step8.isSavedForLater = true;
                    record.operationQualificationStep8 = step8;
                }
                // The step number depends on the draft alone: 8 with one, 7 without, whether or
                // not a count was given. The second argument is true exactly when the record holds
                // a draft.
                return awaitTask(OQData().updateOQ(record, !draftIDs.empty(), draftIDs.empty() ? 7 : 8)).has_value();
            },
        .local = localOQ,
    };
    // Anything other than "IQ" selects the OQ's table, so a misspelled name in a data row would
    // run the OQ test instead of failing.
    return qualification == QLatin1String("IQ") ? iq : oq;
}

} // namespace

// The assessment of the recorded deviations the IQ (step 9) and the OQ (step
// 8) share, each test once per qualification, against the stand-in server
// (online) and the program's local database (offline).
class tst_DeviationAssessmentStepForm : public QObject {
    Q_OBJECT

    QualificationProgram _program;

    // The deviations step of a qualification on the server recorded `count` rows.
    static void setDeviations(const AssessmentStep &q, qint64 logBook, qint64 id, int count)
    {
        // Goes through the repository call for the deviations step, not through its screen.
        // Calling it again for the same qualification records a new list, which
        // draftStaysAfterDeviationsChanged() uses.
        const TulvoResponse saved = q.saveDeviations({{"logBookID", logBook},
                                                      {q.idKey, id},
                                                      {"deviations", recordedDeviations(q.code, count, q.page)},
                                                      {"language", "en"},
                                                      {"isSavedForLater", false}});
        // QVERIFY returns from this helper only. When it fails the test is marked as failed, but
        // the calling function carries on.
        QVERIFY(!saved.data.is_null());
    }

    // A qualification on the server whose deviations step recorded `count` rows.
    static qint64 online(const AssessmentStep &q, qint64 logBook, int count)
    {
        // The qualification has to exist first, because the deviations step is saved under its
        // identifier. A test opens the assessment with the same identifier.
        const qint64 id = q.create(logBook);
        setDeviations(q, logBook, id, count);
        return id;
    }

    // Returns the screen whatever its state, which the tests of a failed load need; open() goes on
    // to the form inside it.
    StepScreen *openScreen(const AssessmentStep &q, const StepRouteValues &values)
    {
        return _program.openStep<StepScreen>(q.step().route(values));
    }

    // The step's form, the qualification's own (null when none shows).
    DeviationAssessmentStepForm *open(const AssessmentStep &q, const StepRouteValues &values)
    {
        // The class name comes from the meta object, so it names the concrete form even though the
        // pointer has the shared base type. A null screen content or a wrong class both end as
        // null, and callers check for null before they use the form.
        auto *form = formOf<DeviationAssessmentStepForm>(openScreen(q, values));
        return form && QByteArray(form->metaObject()->className()) == q.formClass ? form : nullptr;
    }

    // Every row assessed: eliminated, resolved by `resolvedBy`; `skipImpact`
    // leaves that row's impact empty, `skipEliminated` that row's answer absent.
    static void assessAll(DeviationAssessmentStepForm *form, const char *type = "iq.LBLMajor",
                          const char *resolvedBy = "LBLQualificationofficer", int skipImpact = -1,
                          int skipEliminated = -1)
    {
        // The fields of a row exist only while its panel is open, so all panels are opened before
        // any field is touched.
        form->expandAll();
        // Rows count from 0 while deviation numbers count from 1: row 1 gets "impact 1" but
        // belongs to "_DA_2_2026".
        for (int row = 0; row < int(form->deviations().size()); ++row) {
            const auto &fields = form->rowFields(row);
            form->chooseType(row, text(type));
            // The row number in the text lets a test tell that each value stayed with its row. The
            // default of -1 for the skip parameters matches no row, so nothing is left out.
            fields.impact->setText(row == skipImpact ? QString() : QStringLiteral("impact %1").arg(row));
            fields.assessment->setText(QStringLiteral("assessment %1").arg(row));
            fields.measure->setText(QStringLiteral("measure %1").arg(row));
            // Leaves the row before the answer is given, so it has no value for resolved by
            // either; the answer is the first thing missing there.
            if (row == skipEliminated)
                continue;
            // The answer comes before resolved by, because that field is there for Yes and gone
            // for No. The order also matters for the value, which a change of the answer can
            // empty.
            form->chooseEliminated(row, text("LBLYes"));
            form->chooseResolvedBy(row, text(resolvedBy));
        }
    }

    // The name of the route now shown. Tests compare it with next() after a save that went ahead
    // and with step() after one that was refused.
    QString childRouteName() { return _program.program().childRouteName(); }

private slots:
    // The program starts once for all tests. Qt Test runs no test function when this check fails.
    void initTestCase() { QVERIFY(_program.start()); }

    // Qt Test calls this after each data row, not only after each function, so what one row leaves
    // open does not reach the next.
    void cleanup() { closeLeftovers(_program); }

    void cleanupTestCase() { _program.stop(); }

    // The panel builds its content when it opens and drops it when it closes.
    void panelBuildsContentWhileOpen()
    {
        // Counts the calls of the builder through a captured reference, which tells content built
        // anew from content kept and shown again.
        int built = 0;
        TulvoExpansionPanel panel({.title = TrText::plain("IQ_DA_1"), .buildContent = [&built](QWidget *parent) {
                                       ++built;
                                       return new TulvoFormTextBox({.labelText = "LBLDescription"}, parent);
                                   }});
        QVERIFY(!panel.isExpanded());
        // Nothing is built ahead of time: a closed panel has no content at all, not a hidden one.
        QVERIFY(!panel.content());
        QTest::mouseClick(panel.header(), Qt::LeftButton);
        QVERIFY(panel.isExpanded());
        QCOMPARE(built, 1);
        QVERIFY(panel.findChild<TulvoFormTextBox *>());
        QTest::mouseClick(panel.header(), Qt::LeftButton);
        QVERIFY(!panel.isExpanded());
        // The text box is gone right after the click, so a pointer to a field must not be kept
        // across the closing of its panel.
        QVERIFY(!panel.findChild<TulvoFormTextBox *>());
        panel.setExpanded(true);
        // A second build on opening again, this time through setExpanded() instead of a click.
        // Whatever a field showed has to be restored from data kept outside the panel.
        QCOMPARE(built, 2);
    }

    void assessedOnline_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("resolvedBy");
        // Two cases per qualification vary the type and who resolved the deviation together. The
        // columns hold label keys, which the test turns into text before it compares.
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s major, by the officer", qPrintable(q)) << q << "iq.LBLMajor" << "LBLQualificationofficer";
            QTest::addRow("%s minor, by the customer", qPrintable(q)) << q << "iq.LBLMinor" << "LBLCustomer";
        }
    }

    // Online: the rows the server lists for the deviations step, one panel
    // each, the first open; save and next sends every row key by key, every
    // empty remark as N/A (a closed panel's too), and opens the final report
    // editable at its own step.
    void assessedOnline()
    {
        QFETCH(QString, qualification);
        QFETCH(QString, type);
        QFETCH(QString, resolvedBy);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        // Two rows, so that one panel can be open and the other closed both after loading and when
        // saving.
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        bool asked = false;
        // The path the form must have asked for. The last part is the language, the same "en" that
        // the saved body is expected to carry.
        const std::string listPath = QStringLiteral("%1/%2/%3/en").arg(q.deviationsPath).arg(logBook).arg(id).toStdString();
        // Searches all recorded requests, since opening the screen may cause others besides this
        // one.
        for (const Json &request : _program.server().requests())
            asked = asked || (request["method"] == "GET" && request["path"] == listPath);
        QVERIFY(asked);
        QCOMPARE(form->panels().size(), 2);
        QVERIFY(form->panels()[0]->isExpanded());
        QVERIFY(!form->panels()[1]->isExpanded());
        // The second panel is closed, yet its title label can be read: the header does not depend
        // on the content being built.
        QCOMPARE(form->panels()[1]->titleLabel()->text(), q.code + "_DA_2_2026");
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        QVERIFY(!form->view()->editSwitch());
        // Opens both panels and fills both rows, leaving the remarks alone; only row 0 gets some
        // on the next step.
        assessAll(form, qPrintable(type), qPrintable(resolvedBy));
        form->rowFields(0).remarks->setText("checked");
        // Closing the panel after filling it drops its fields, so the values of row 1 can reach
        // the request only from the rows the form keeps.
        form->panels()[1]->setExpanded(false);
        awaitTask(form->submit());
        // The route is polled with a timeout, because the change may come after the submit task
        // has ended.
        QTRY_COMPARE(childRouteName(), q.next().routeName);
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        // QStringList equality compares order as well as content, so a body with the right keys in
        // another order fails here too.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", QString::fromStdString(q.idKey),
                                                                   "deviations", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0][q.idKey], Json(id));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(rows[0]["deviationNo"], Json((q.code + "_DA_1_2026").toStdString()));
        QCOMPARE(rows[0]["description"], Json("Deviation 1"));
        // Online, the identifiers given by the server's list come back unchanged; offline, a
        // finished save writes 0 instead.
        QCOMPARE(rows[0]["deviationID"], Json(1));
        QCOMPARE(rows[1]["deviationID"], Json(2));
        QCOMPARE(rows[1]["deviationNo"], Json((q.code + "_DA_2_2026").toStdString()));
        QCOMPARE(rows[1]["description"], Json("Deviation 2"));
        // The type is sent as the displayed text, not as the label key from the data row.
        QCOMPARE(rows[0]["deviationType"], Json(text(qPrintable(type)).toStdString()));
        QCOMPARE(rows[1]["deviationType"], Json(text(qPrintable(type)).toStdString()));
        QCOMPARE(rows[0]["impactOfDeviation"], Json("impact 0"));
        QCOMPARE(rows[1]["impactOfDeviation"], Json("impact 1"));
        QCOMPARE(rows[1]["descriptionOfMeasureOfElimination"], Json("measure 1"));
        QCOMPARE(rows[0]["isDeviationEliminated"], Json("Yes"));
        QCOMPARE(rows[0]["resolvedBy"], Json(text(qPrintable(resolvedBy)).toStdString()));
        QCOMPARE(rows[1]["resolvedBy"], Json(text(qPrintable(resolvedBy)).toStdString()));
        QCOMPARE(rows[0]["remarks"], Json("checked"));
        // The remarks of row 1 were never filled, so the substitute text is put in at save time,
        // whether its panel is open or not.
        QCOMPARE(rows[1]["remarks"], Json(text("LBLNA").toStdString()));
        // Remarks belong to a row; the body itself must not carry any.
        QVERIFY(!sent[0].contains("remarks"));
        // Reads the arguments the new route was opened with, to check that the identifier is
        // passed on and that the step opens neither read-only nor as a draft.
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, id);
        QCOMPARE(next.stepNo, q.stepNo + 1);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
    }

    void deviationsAnswerWithoutList_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        for (const QString &q : iqAndOQ) {
            // One answer is an error status with null data, the other a success status in which
            // "data" is absent. Both must end as a failed load.
            QTest::addRow("%s not found", qPrintable(q))
                << q << 404 << R"({"version":"1","responseCode":10010,"error":{"message":"x"},"data":null})";
            QTest::addRow("%s no data", qPrintable(q)) << q << 200 << R"({"version":"1","responseCode":10000,"error":null})";
        }
    }

    // An answer without a list is not "no deviations": the load fails.
    void deviationsAnswerWithoutList()
    {
        QFETCH(QString, qualification);
        QFETCH(int, status);
        QFETCH(QString, body);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        // The deviations are saved before the fault is set up, so only the later request for the
        // list meets it. One row is recorded, so an empty form could not be the right result
        // either way.
        const qint64 id = online(q, logBook, 1);
        QVERIFY(_program.server().control(
            {{"fault", {{"path", q.deviationsPath.toStdString()}, {"status", status}, {"body", body.toStdString()}}}}));
        StepScreen *screen = openScreen(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Failed);
        // A failed load must not leave a form behind, since an empty one would look like a
        // qualification without deviations.
        QVERIFY(!formOf<DeviationAssessmentStepForm>(screen));
    }

    void noDeviations_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("offline");
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s online", qPrintable(q)) << q << false;
            QTest::addRow("%s offline", qPrintable(q)) << q << true;
        }
    }

    // No deviations: the notice, Back and Next; Next saves the empty list and
    // opens the final report editable at its own step.
    void noDeviations()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, offline);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(offline);
        qint64 id = 0;
        // Offline, the identifier stays 0 and the record is found by its logbook. The count of 0
        // records an empty list instead of leaving the step out.
        if (offline)
            QVERIFY(q.newOffline(logBook, 0, {}));
        else
            id = online(q, logBook, 0);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        QVERIFY(form->noDeviationsLabel());
        QCOMPARE(form->noDeviationsLabel()->text(), text("iq.LBLNodeviations"));
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        // Clicks the real footer button, which checks that it is wired to the save as well as to
        // the navigation.
        QTest::mouseClick(form->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(childRouteName(), q.next().routeName);
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.stepNo, q.stepNo + 1);
        QVERIFY(!next.isReadOnly);
        if (offline) {
            // An empty array must be stored, not a missing key, so the step counts as done with
            // nothing to assess.
            const Json step = q.local(logBook)[q.recordKey];
            QCOMPARE(step["deviations"], Json::array());
            QCOMPARE(step["isSavedForLater"], Json(false));
            const Json status = QualificationProgram::localStatus(logBook)[q.statusKey];
            // The progress names the step just finished, not the one now shown: 9 for the IQ while
            // the screen is at 10.
            QCOMPARE(status["stepNo"], Json(q.stepNo));
            QCOMPARE(status["isSavedDraft"], Json(false));
        } else {
            const Json sent = _program.received(q.path);
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["deviations"], Json::array());
            QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        }
    }

    void rowChecks_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<QString>("broken");
        for (const QString &q : iqAndOQ) {
            // Each row names the one field left out, by its Json key. The test uses the name both
            // to skip the input and to pick the field that must show the error.
            QTest::addRow("%s Yes without resolved by", qPrintable(q)) << q << "resolvedBy";
            QTest::addRow("%s no eliminated answer", qPrintable(q)) << q << "isDeviationEliminated";
            QTest::addRow("%s no impact", qPrintable(q)) << q << "impactOfDeviation";
            QTest::addRow("%s no type", qPrintable(q)) << q << "deviationType";
        }
    }

    // A failing row of a closed panel opens it, scrolls to the failing
    // field, shows its message and sends nothing.
    void rowChecks()
    {
        QFETCH(QString, qualification);
        QFETCH(QString, broken);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        // Opened first because fields of closed panels do not exist; the panel of the broken row
        // is closed again before the check.
        form->expandAll();
        for (int row = 0; row < 2; ++row) {
            const auto &fields = form->rowFields(row);
            // Row 0 is complete in every case, so an error can only come from row 1 and the form
            // has to look past the first row to find it.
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
        form->panels()[1]->setExpanded(false);
        // Starting from the top makes the later view check meaningful: the failing field has to be
        // scrolled to, not just happen to be visible.
        form->view()->scrollArea()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents(); // the collapse and the scroll delivered
        // Calls the check by itself first, to look at the messages without a save. It may open
        // panels and scroll, so it is more than a query.
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(form->panels()[1]->isExpanded());
        // Fetched after the check, because opening the panel built new fields; those from the
        // filling loop went with the old content.
        const auto &shown = form->rowFields(1);
        // The fields have unrelated pointer types, and a conditional expression needs one common
        // type, hence the casts to QWidget.
        QWidget *failing = broken == "resolvedBy"              ? static_cast<QWidget *>(shown.resolvedBy)
                           : broken == "isDeviationEliminated" ? static_cast<QWidget *>(shown.eliminated)
                           : broken == "impactOfDeviation"     ? static_cast<QWidget *>(shown.impact)
                                                               : static_cast<QWidget *>(shown.type);
        QVERIFY(failing);
        // Retried, because the position is right only once the reopened panel has been laid out
        // and the scroll has happened.
        QTRY_VERIFY(isInView(form->view(), failing));
        if (broken == "resolvedBy") {
            QVERIFY(shown.resolvedBy && shown.resolvedBy->errorLabel()->isVisibleTo(form));
            QCOMPARE(shown.resolvedBy->errorLabel()->text(), text("ERREnterresolvedby"));
        } else if (broken == "isDeviationEliminated") {
            QVERIFY(shown.eliminated->errorLabel()->isVisibleTo(form));
            // The error must mark the failing row alone; the same field of the complete row 0
            // stays without one.
            QVERIFY(!form->rowFields(0).eliminated->errorLabel()->isVisibleTo(form));
        } else if (broken == "impactOfDeviation") {
            QCOMPARE(shown.impact->errorText(), text("oq.LBLPleaseprovideinputforimpactofdeviation"));
        } else {
            QCOMPARE(shown.type->textBox()->errorText(), text("oq.LBLPleaseprovideinputfordeviationtype"));
        }
        QVERIFY(SnackBar::current(form->view()));
        // Submitting on top of the failed check must still send nothing and leave the route where
        // it is.
        awaitTask(form->submit());
        QVERIFY(_program.received(q.path).empty());
        QCOMPARE(childRouteName(), q.step().routeName);
    }

    void firstGapPointedAt_data() { addQualificationRows(); }

    // A row's missing impact is pointed at before a later row's missing
    // answer; every panel opens and nothing is sent.
    void firstGapPointedAt()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        // Row 0 lacks its impact and row 1 its eliminated answer: two different gaps in two rows,
        // with the panel of the later one closed below.
        assessAll(form, "iq.LBLMinor", "LBLCustomer", 0, 1);
        form->panels()[1]->setExpanded(false);
        QCoreApplication::processEvents(); // the collapse and the scroll delivered
        awaitTask(form->submit());
        QVERIFY(form->panels()[1]->isExpanded());
        // Both gaps are marked in one pass: the check does not stop at row 0, or row 1 would stay
        // closed and show no error.
        QCOMPARE(form->rowFields(0).impact->errorText(), text("oq.LBLPleaseprovideinputforimpactofdeviation"));
        QVERIFY(form->rowFields(1).eliminated->errorLabel()->isVisibleTo(form));
        QVERIFY(SnackBar::current(form->view()));
        QVERIFY(_program.received(q.path).empty());
        QCOMPARE(childRouteName(), q.step().routeName);
    }

    void refusedSaveShowsTheFailingRow_data() { addQualificationRows(); }

    // Save & continue from the top of the page with a later row incomplete
    // and its panel closed: the panel opens, the page scrolls to its red
    // answer, and the snack bar stays clear of it.
    void refusedSaveShowsTheFailingRow()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        StepView *view = form->view();
        // Only row 1 is incomplete, so the target of the scroll lies in the last panel, away from
        // the top where the page is put below.
        assessAll(form, "iq.LBLMinor", "LBLCustomer", -1, 1);
        form->panels()[1]->setExpanded(false);
        view->scrollArea()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents(); // the collapse and the scroll delivered
        // The save goes through the footer button, as a user would do it, while most other tests
        // call submit() directly.
        TulvoButton *save = view->footer()->button(Button::SaveAndNext);
        QVERIFY(save);
        QTest::mouseClick(save->textButton(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(view));
        QVERIFY(form->panels()[1]->isExpanded());
        // Taken after the panel has opened again, so it points at the rebuilt radio button and not
        // at the one dropped on closing.
        TulvoRadioButton *eliminated = form->rowFields(1).eliminated;
        QVERIFY(eliminated && eliminated->errorLabel()->isVisibleTo(form));
        QTRY_VERIFY(isInView(view, eliminated));
        SnackBar *bar = SnackBar::current(view);
        QVERIFY(bar);
        // Both rectangles are mapped to global coordinates, since positions relative to different
        // parents cannot be compared. The bar must not cover any part of the answer, its error
        // label included.
        QVERIFY(!QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())
                     .intersects(QRect(eliminated->mapToGlobal(QPoint(0, 0)), eliminated->size())));
        QVERIFY(_program.received(q.path).empty());
    }

    void eliminatedSwitchEmptiesTheOther_data() { addQualificationRows(); }

    // Switching the eliminated answer empties what belonged to the other one;
    // No passes without the customer's confirmation.
    void eliminatedSwitchEmptiesTheOther()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 1);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        assessAll(form);
        QVERIFY(form->rowFields(0).resolvedBy);
        // The two fields exclude each other: Yes shows resolved by and No shows the customer's
        // confirmation, and the pointer of the one not shown is null.
        QVERIFY(!form->rowFields(0).customerConfirmed);
        form->chooseEliminated(0, text("LBLNo"));
        // The value becomes an empty string inside a set optional, not an absent one; a switch to
        // nullopt would fail here.
        QCOMPARE(form->deviations()[0].resolvedBy, std::optional<QString>(QString()));
        QVERIFY(!form->rowFields(0).resolvedBy);
        QVERIFY(form->rowFields(0).customerConfirmed);
        // rowFields() is called again after every switch, because the switch replaces fields and
        // older pointers would be stale.
        QTest::mouseClick(form->rowFields(0).customerConfirmed->box(), Qt::LeftButton);
        QCOMPARE(form->deviations()[0].isCustomerConfirmed, std::optional<bool>(true));
        QVERIFY(form->checkBeforeSave());
        form->chooseEliminated(0, text("LBLYes"));
        // Switching back clears the tick to false, so a confirmation given for No does not travel
        // with a row that now says Yes.
        QCOMPARE(form->deviations()[0].isCustomerConfirmed, std::optional<bool>(false));
        QVERIFY(form->rowFields(0).resolvedBy);
        // The earlier choice of who resolved the deviation was emptied by the switch to No and is
        // not restored, so the row is incomplete again.
        QVERIFY(!form->checkBeforeSave());
    }

    void draftStaysAfterDeviationsChanged_data() { addQualificationRows(); }

    // A draft keeps empty remarks empty, and its list stays when the
    // deviations step changes afterwards.
    void draftStaysAfterDeviationsChanged()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        // Only the type of row 0 is filled. A draft may be saved with gaps that would stop a save
        // and next.
        form->chooseType(0, text("iq.LBLCritical"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        // An empty remark may be missing, null or an empty string; what must not appear is the
        // substitute text that a finished save fills in.
        QVERIFY(!sent[0]["deviations"][0].contains("remarks") || sent[0]["deviations"][0]["remarks"].is_null()
                || sent[0]["deviations"][0]["remarks"] == Json(""));
        // The deviations step now has three rows while the draft was saved with two. Two panels
        // after reopening show that the rows come from the draft, and the critical type shows that
        // its input is kept.
        setDeviations(q, logBook, id, 3);
        // isSavedDraft marks the route as one to a saved draft; the first opening had no draft and
        // did not set it.
        form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 2);
        QCOMPARE(form->deviations()[0].deviationType, std::optional<QString>(text("iq.LBLCritical")));
    }

    void assessedOffline_data() { addQualificationRows(); }

    // Offline: one row per recorded deviation; save and next stores every row
    // without identifier and with its remarks filled, and moves the progress on.
    void assessedOffline()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        QVERIFY(q.newOffline(logBook, 2, {}));
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 2);
        QCOMPARE(form->deviations()[1].description, std::optional<QString>("Deviation 2"));
        // A row from the local deviations step has no identifier at all until it is saved; the
        // finished save below stores 0 for it.
        QVERIFY(!form->deviations()[1].deviationID);
        assessAll(form);
        awaitTask(form->submit());
        QTRY_COMPARE(childRouteName(), q.next().routeName);
        const Json step = q.local(logBook)[q.recordKey];
        QCOMPARE(step["deviations"].size(), 2u);
        // Stored as the number 0, not as null or a missing key, although the row had no identifier
        // on screen.
        QCOMPARE(step["deviations"][1]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["remarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(step["deviations"][1]["resolvedBy"], Json(text("LBLQualificationofficer").toStdString()));
        const Json status = QualificationProgram::localStatus(logBook)[q.statusKey];
        QCOMPARE(status["stepNo"], Json(q.stepNo));
        QCOMPARE(status["isSavedDraft"], Json(false));
        // The save stays local: nothing reaches this step's path on the server.
        QVERIFY(_program.received(q.path).empty());
    }

    void offlineIdentifiers_data() { addQualificationRows(); }

    // Offline: a refused save and next leaves the rows' identifiers; one that
    // goes ahead stores every row with identifier 0 and moves the progress on.
    void offlineIdentifiers()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        // The draft's identifiers 5 and 6 differ from 0 and from the row numbers, so a lost,
        // swapped or recomputed one would show.
        QVERIFY(q.newOffline(logBook, 2, {5, 6}));
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = 0, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->deviations().size(), 2u);
        // Row 1 keeps its impact empty, so the first submit is refused while everything else is
        // filled.
        assessAll(form, "iq.LBLMinor", "LBLCustomer", 1);
        awaitTask(form->submit());
        QCOMPARE(childRouteName(), q.step().routeName);
        // Identifiers are set to 0 only by a save that goes ahead. Clearing them before the check
        // would lose them from the form on a refusal, and the save for later that follows would
        // then store zeros.
        QCOMPARE(form->deviations()[0].deviationID, std::optional<qint64>(5));
        QCOMPARE(form->deviations()[1].deviationID, std::optional<qint64>(6));
        // The local record is untouched too: it still holds the draft as newOffline() stored it.
        QCOMPARE(q.local(logBook)[q.recordKey]["deviations"][1]["deviationID"], Json(6));
        // Save for later keeps them too.
        awaitTask(form->view()->saveForLater());
        QCOMPARE(q.local(logBook)[q.recordKey]["deviations"][0]["deviationID"], Json(5));
        // Closes the only gap, so the same form with the same rows now passes and moves on.
        form->rowFields(1).impact->setText("impact 1");
        awaitTask(form->submit());
        QTRY_COMPARE(childRouteName(), q.next().routeName);
        const Json step = q.local(logBook)[q.recordKey];
        QCOMPARE(step["deviations"].size(), 2u);
        // Both rows change from 5 and 6 to 0, in the same order, and the step is no longer marked
        // as a draft.
        QCOMPARE(step["deviations"][0]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["deviationID"], Json(0));
        QCOMPARE(step["deviations"][1]["remarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(false));
        const Json status = QualificationProgram::localStatus(logBook)[q.statusKey];
        QCOMPARE(status["stepNo"], Json(q.stepNo));
        QCOMPARE(status["isSavedDraft"], Json(false));
        QVERIFY(_program.received(q.path).empty());
    }

    void offlineRowsFromDeviations_data() { addQualificationRows(); }

    // Offline, the rows come from the deviations step without identifiers, not confirmed.
    void offlineRowsFromDeviations()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        // Three rows and no draft, so the form can take its rows from nowhere but the recorded
        // deviations.
        QVERIFY(q.newOffline(logBook, 3, {}));
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->panels().size(), 3);
        QCOMPARE(form->deviations()[2].deviationNo, std::optional<QString>(q.code + "_DA_3_2026"));
        QCOMPARE(form->deviations()[2].description, std::optional<QString>("Deviation 3"));
        QVERIFY(!form->deviations()[2].deviationID);
        // Set to false and not left absent, the same start value that draftRows() uses.
        QCOMPARE(form->deviations()[2].isCustomerConfirmed, std::optional<bool>(false));
    }

    void offlineWithoutDeviationsStep_data() { addQualificationRows(); }

    // Offline, a local record without the deviations step's list cannot be
    // assessed: the load fails.
    void offlineWithoutDeviationsStep()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        QVERIFY(q.newOffline(logBook, std::nullopt, {}));
        StepScreen *screen = openScreen(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(screen);
        // A load without the list has to fail. Treating it as an empty list would let Next save an
        // assessment of nothing.
        QCOMPARE(screen->state(), StepScreen::State::Failed);
    }

    void readOnlyShowsSaved_data() { addQualificationRows(); }

    // Read-only (a completed qualification): the saved rows, Back and Next,
    // no edit switch, the customer's confirmation shown read-only.
    void readOnlyShowsSaved()
    {
        QFETCH(QString, qualification);
        const AssessmentStep &q = assessmentStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 1);
        // Passes a recorded deviation through the row type of this step, which gives a body with
        // this step's keys that can be saved without the form.
        Json row = Deviations::fromJson(recordedDeviations(q.code, 1, q.page)[0]).toJson();
        // No is chosen because only this answer brings up the customer's confirmation, the field
        // checked for being read-only at the end.
        row["isDeviationEliminated"] = "No";
        q.save({{"logBookID", logBook},
                {q.idKey, id},
                {"deviations", Json::array({row})},
                {"language", "en"},
                {"isSavedForLater", false}});
        // Opened with the completed qualification's step number, 12 or 10, yet the route still
        // comes from step(), so this form is the one expected.
        DeviationAssessmentStepForm *form =
            open(q, {.qualificationID = id, .isReadOnly = true, .isCompleted = true, .stepNo = q.completedStepNo});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        QCOMPARE(form->deviations()[0].isDeviationEliminated, std::optional<QString>("No"));
        QVERIFY(form->rowFields(0).customerConfirmed && form->rowFields(0).customerConfirmed->isReadOnly());
    }

    void screenshots_data() { addQualificationRows(); }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        QFETCH(QString, qualification);
        // Skips each data row before any logbook is made, so a normal run spends no time on
        // pictures.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        const AssessmentStep &q = assessmentStepOf(qualification);
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = online(q, logBook, 2);
        DeviationAssessmentStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        assessAll(form);
        // Row 0 stays at Yes and row 1 goes to No, so one picture shows both variants of the
        // fields.
        form->chooseEliminated(1, text("LBLNo"));
        QWidget *window = form->window();
        // The window belongs to the shared program, so its size is kept here and put back after
        // the last picture.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // The picture after the resized window's layout.
            layOutPending();
            // One file for each qualification and width, such as "iq-step9-1000.png" or
            // "oq-step8-1600.png". A failed write fails the test.
            QVERIFY(window->grab().save(dialogShotFolder()
                                        + QStringLiteral("/%1-step%2-%3.png").arg(q.code.toLower()).arg(q.stepNo).arg(width)));
        }
        window->resize(size);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a source file,
// not in a header.
TULVO_TEST_MAIN(tst_DeviationAssessmentStepForm)
#include "tst_DeviationAssessmentStepForm.moc"
