#pragma once

#include "presentation/screens/common/FinalReportStepForm.h"

// OQ step 9: the final report; its reviewer is proposed from the logbook's IQ.
class OQFinalReportStep9Widget : public FinalReportStepForm {
    Q_OBJECT
public:
    static QCoro::Task<FinalReportPrepared> prepare(QString logBookID);

    OQFinalReportStep9Widget(StepView *view, const FinalReportPrepared &prepared);
};
