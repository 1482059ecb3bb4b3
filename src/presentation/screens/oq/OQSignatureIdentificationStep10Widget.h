#pragma once

#include "presentation/screens/common/SignatureIdentificationStepForm.h"

// OQ step 10: everyone's signatures; Submit completes the OQ and the PQ opens.
class OQSignatureIdentificationStep10Widget : public SignatureIdentificationStepForm {
    Q_OBJECT
public:
    OQSignatureIdentificationStep10Widget(StepView *view, const CommonValues &prepared);

    Json body(const StepBodyValues &values) override;
};
