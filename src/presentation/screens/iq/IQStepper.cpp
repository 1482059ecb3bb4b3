/*
 * Gives the common qualification stepper its IQ parts: the eleven titles, and a state rule that
 * adjusts the progress at both ends before handing it to the shared rule.
 */
#include "presentation/screens/iq/IQStepper.h"

QList<TrText> IQStepper::titles()
{
    return {"iq.LBLVisualCheckOfSystemComponents", "iq.LBLPlaceOfInstallation", "iq.LBLHardwareInstallation",
            "iq.LBLEquipmentSettings",             "iq.LBLInitialCleaning",     "iq.LBLWorkInstructions",
            "iq.LBLGenericRiskAnalysis",           "iq.LBLDeviations",          "iq.LBLAssessmentOfDeviations",
            "iq.LBLFinalReport",                   "iq.LBLSignatureidentification"};
}

QList<StepperState> IQStepper::stepStates(int stepCount, qint64 stepNo, bool isCompleted)
{
    // A new IQ may stand at progress 0; past the last step it is complete in
    // all but name.
    if (stepNo == 0)
        stepNo = 1;
    // With 11 steps, progress 12 counts as completed whatever the caller passed; progress 11 keeps
    // the caller's flag.
    if (stepNo == stepCount + 1)
        isCompleted = true;
    return StepRules::stepperStates(stepCount, stepNo, isCompleted);
}

IQStepper::IQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::IQ, values, parent, &IQStepper::stepStates)
{
    setObjectName(QStringLiteral("IQStepper"));
}
