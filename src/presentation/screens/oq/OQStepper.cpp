/*
 * Gives the shared qualification stepper the OQ's ten title keys and its rule for step states, in
 * which progress 0 is treated as step 1.
 */
#include "presentation/screens/oq/OQStepper.h"

QList<TrText> OQStepper::titles()
{
    return {"oq.LBLTestbasicfunctions", "oq.LBLAdjustment",    "oq.LBLMetrologicaltest",
            "oq.LBLTestprotocols",      "oq.LBLErrormessages", "oq.LBLBriefingofusers",
            "oq.LBLDeviations",         "oq.LBLAssessmentofdeviations", "oq.LBLFinalreport",
            "oq.LBLSignatureidentification"};
}

QList<StepperState> OQStepper::stepStates(int stepCount, qint64 stepNo, bool isCompleted)
{
    // Progress 0: the OQ is not created yet and stands at its first step.
    if (stepNo == 0)
        stepNo = 1;
    return StepRules::stepperStates(stepCount, stepNo, isCompleted);
}

// Both titles() and stepStates are static, so they can be handed to the base constructor before
// this object exists.
OQStepper::OQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::OQ, values, parent, &OQStepper::stepStates)
{
    setObjectName(QStringLiteral("OQStepper"));
}
