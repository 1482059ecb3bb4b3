#pragma once

#include "presentation/screens/common/FinalReportStepForm.h"

using IQFinalReportPrepared = FinalReportPrepared;

// IQ step 10: the final report; its reviewer is proposed from the logbook's DQ.
class IQFinalReportStep10Widget : public FinalReportStepForm {
    Q_OBJECT
public:
    static QCoro::Task<FinalReportPrepared> prepare(QString logBookID);

    IQFinalReportStep10Widget(StepView *view, const FinalReportPrepared &prepared);
};
