#pragma once

#include "presentation/screens/common/SignatureIdentificationStepForm.h"

// IQ step 11: the team's signatures; Submit completes the IQ and the OQ opens.
class IQSignatureIdentificationStep11Widget : public SignatureIdentificationStepForm {
    Q_OBJECT
public:
    IQSignatureIdentificationStep11Widget(StepView *view, const CommonValues &prepared);

    Json body(const StepBodyValues &values) override;
};
