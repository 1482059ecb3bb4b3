/*
 * Checks the pure rules of StepRules by handing them plain values and comparing the results with
 * fixed expectations. The load, next and stepper rules are table-driven: a _data slot fills the
 * rows, and Qt Test runs the slot of the same name once per row. A StepRouteValues goes in
 * together with the screen's step number, and a decision or a new set of route values comes out.
 * The back rule also reads a SavedLaterMemory, so its test changes that memory between calls.
 */
#include "servicelayer/steps/StepRules.h"
#include "support/TestMain.h"

#include <QtTest>

// QTest columns hold their values by meta type, so both types are declared here, at global scope
// and ahead of the first addColumn that uses them.
Q_DECLARE_METATYPE(StepRouteValues)
Q_DECLARE_METATYPE(StepLoadDecision)

// The rules every step screen follows: what a step opens with, the draft of a
// save for later, and the route values of Next, Back and a successful save.
class tst_StepRules : public QObject {
    Q_OBJECT

private slots:
    // The rows pin down which condition wins. A read-only screen comes first, then stepNo is
    // compared with the screen's step: greater loads read-only, equal with a draft loads editable,
    // and the rest load nothing.
    void loadRule_data()
    {
        QTest::addColumn<bool>("screenReadOnly");
        QTest::addColumn<StepRouteValues>("route");
        QTest::addColumn<int>("stepNumber");
        QTest::addColumn<StepLoadDecision>("expected");
        using R = StepRouteValues;
        using D = StepLoadDecision;
        const D readOnly{.loadsSaved = true, .isReadOnly = true};
        const D draft{.loadsSaved = true, .isReadOnly = false};
        const D backupOrEmpty{.loadsSaved = false, .isReadOnly = false};
        // With stepNo 0 on step 3 the comparison alone would load nothing, so this row shows that
        // the read-only flag decides by itself.
        QTest::newRow("read-only screen loads whatever the step number")
            << true << R{.isReadOnly = true, .stepNo = 0} << 3 << readOnly;
        QTest::newRow("read-only screen of a draft stays read-only")
            << true << R{.isReadOnly = true, .isSavedDraft = true, .stepNo = 3} << 3 << readOnly;
        QTest::newRow("qualification one step further") << false << R{.stepNo = 4} << 3 << readOnly;
        QTest::newRow("qualification far beyond") << false << R{.stepNo = 6} << 3 << readOnly;
        // The three draft rows differ in stepNo alone: on step 3, a 3 is editable, a 4 is
        // read-only and a 2 loads nothing although the draft flag is set.
        QTest::newRow("draft at the step is editable") << false << R{.isSavedDraft = true, .stepNo = 3} << 3 << draft;
        QTest::newRow("draft at the next step") << false << R{.isSavedDraft = true, .stepNo = 4} << 3 << readOnly;
        QTest::newRow("draft at an earlier step") << false << R{.isSavedDraft = true, .stepNo = 2} << 3
                                                  << backupOrEmpty;
        QTest::newRow("standing at the step") << false << R{.stepNo = 3} << 3 << backupOrEmpty;
        QTest::newRow("no progress yet") << false << R{} << 1 << backupOrEmpty;
        QTest::newRow("first step of a new qualification") << false << R{.stepNo = 1} << 1 << backupOrEmpty;
    }

    void loadRule()
    {
        QFETCH(bool, screenReadOnly);
        QFETCH(StepRouteValues, route);
        QFETCH(int, stepNumber);
        QFETCH(StepLoadDecision, expected);
        // The two members are compared one by one, so a failure tells which half of the decision
        // is wrong.
        const StepLoadDecision decision = StepRules::decideLoad(screenReadOnly, route, stepNumber);
        QCOMPARE(decision.loadsSaved, expected.loadsSaved);
        QCOMPARE(decision.isReadOnly, expected.isReadOnly);
    }

    // In these rows the new isReadOnly equals isCompleted, whatever the route said before; the
    // other values are carried over except in the step 1 case.
    void next_data()
    {
        QTest::addColumn<StepRouteValues>("route");
        QTest::addColumn<int>("stepNumber");
        QTest::addColumn<StepRouteValues>("expected");
        using R = StepRouteValues;
        QTest::newRow("in progress: the next step decides by its own rule")
            << R{.qualificationID = 7, .isReadOnly = true, .isSavedDraft = true, .stepNo = 5} << 3
            << R{.qualificationID = 7, .isReadOnly = false, .isSavedDraft = true, .stepNo = 5};
        QTest::newRow("completed: read-only, step number passed on")
            << R{.qualificationID = 7, .isReadOnly = true, .isCompleted = true, .stepNo = 6} << 3
            << R{.qualificationID = 7, .isReadOnly = true, .isCompleted = true, .stepNo = 6};
        // A completed qualification leaving step 1 has its stepNo 6 replaced by 2, while the same
        // move from step 3 keeps the 6.
        QTest::newRow("first step of a completed qualification passes step 2")
            << R{.qualificationID = 7, .isReadOnly = true, .isCompleted = true, .stepNo = 6} << 1
            << R{.qualificationID = 7, .isReadOnly = true, .isCompleted = true, .stepNo = 2};
        QTest::newRow("first step in progress keeps its step number")
            << R{.qualificationID = 7, .isReadOnly = true, .stepNo = 4} << 1
            << R{.qualificationID = 7, .isReadOnly = false, .stepNo = 4};
    }

    void next()
    {
        QFETCH(StepRouteValues, route);
        QFETCH(int, stepNumber);
        QFETCH(StepRouteValues, expected);
        QCOMPARE(StepRules::next(route, stepNumber), expected);
    }

    // Going back opens the screen read-only even though the route says editable. The draft flag
    // turns true once the memory holds a draft.
    void backUsesTheDraftOfThisScreen()
    {
        const StepRouteValues route{.qualificationID = 9, .isReadOnly = false, .isSavedDraft = false, .stepNo = 3};
        SavedLaterMemory memory;
        QCOMPARE(StepRules::back(route, memory),
                 (StepRouteValues{.qualificationID = 9, .isReadOnly = true, .isSavedDraft = false, .stepNo = 3}));
        memory.rememberDraft(3);
        QCOMPARE(StepRules::back(route, memory),
                 (StepRouteValues{.qualificationID = 9, .isReadOnly = true, .isSavedDraft = true, .stepNo = 3}));
        // Save and next forgets the draft: the route's values count again.
        memory.forget();
        // Comparing with a new SavedLaterMemory shows that forget leaves nothing behind that back
        // could still see.
        QCOMPARE(StepRules::back(route, memory), StepRules::back(route, SavedLaterMemory()));
    }

    // The second argument becomes the new stepNo, here 2 to 3. The read-only and draft flags are
    // cleared, while the ID and isCompleted stay.
    void afterSaveOpensTheNextStepEditable()
    {
        const StepRouteValues route{.qualificationID = 3, .isReadOnly = true, .isCompleted = true,
                                    .isSavedDraft = true, .stepNo = 2};
        QCOMPARE(StepRules::afterSave(route, 3),
                 (StepRouteValues{.qualificationID = 3, .isReadOnly = false, .isCompleted = true,
                                  .isSavedDraft = false, .stepNo = 3}));
    }

    void stepperStates_data()
    {
        QTest::addColumn<qint64>("stepNo");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("states");  // d disabled, e editing, c complete
        // The completed flag overrides stepNo: 3 of 6 would otherwise give "cceddd".
        QTest::newRow("completed") << qint64(3) << true << "cccccc";
        QTest::newRow("at step 1") << qint64(1) << false << "eddddd";
        QTest::newRow("at step 3") << qint64(3) << false << "cceddd";
        QTest::newRow("at the last step") << qint64(6) << false << "ccccce";
        // Outside 1 to 6 no step is complete or being edited. A stepNo of 7 does not mean
        // finished; that takes the completed flag.
        QTest::newRow("no step yet") << qint64(0) << false << "dddddd";
        QTest::newRow("beyond the last") << qint64(7) << false << "dddddd";
    }

    void stepperStates()
    {
        QFETCH(qint64, stepNo);
        QFETCH(bool, completed);
        QFETCH(QString, states);
        QString shown;
        // One letter per step makes a failure readable as a whole row, and a wrong number of steps
        // shows up as a wrong length.
        for (StepperState s : StepRules::stepperStates(6, stepNo, completed))
            shown += s == StepperState::Complete ? 'c' : s == StepperState::Editing ? 'e' : 'd';
        QCOMPARE(shown, states);
    }

    // Blanks around the number are ignored, but text that is not wholly a number gives null, not 0
    // or its leading digits.
    void logBookIdentifierInRequests()
    {
        QCOMPARE(StepRules::logBookIDValue("12"), Json(12));
        QCOMPARE(StepRules::logBookIDValue(" 12 "), Json(12));
        QVERIFY(StepRules::logBookIDValue("").is_null());
        QVERIFY(StepRules::logBookIDValue("12a").is_null());
    }

    // Lists are joined with a semicolon and numbers become decimal text. A null value, an absent
    // key and a record that is no object all give empty text.
    void fieldTextAsTheHistoryCompares()
    {
        const Json record = Json::parse(
            R"({"description":"Waage A","dqDocuments":["CE","Qualifikation"],"serviceDocumentID":4,"none":null})");
        QCOMPARE(StepRules::fieldText(record, "description"), QStringLiteral("Waage A"));
        QCOMPARE(StepRules::fieldText(record, "dqDocuments"), QStringLiteral("CE;Qualifikation"));
        QCOMPARE(StepRules::fieldText(record, "serviceDocumentID"), QStringLiteral("4"));
        QCOMPARE(StepRules::fieldText(record, "none"), QString());
        QCOMPARE(StepRules::fieldText(record, "absent"), QString());
        QCOMPARE(StepRules::fieldText(Json(), "description"), QString());
    }
};

TULVO_TEST_GUILESS_MAIN(tst_StepRules)
#include "tst_StepRules.moc"
