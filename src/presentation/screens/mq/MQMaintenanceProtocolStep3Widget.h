#pragma once

#include "domain/model/common/CommonValues.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"

// MQ step 3: the maintenance log. When and by whom the maintenance was
// performed, whether the equipment was cleaned, the metrological part
// (tests, readability, weighing range, remarks) and the next maintenance.
// Submit completes the MQ and returns to the MQ list.
class MQMaintenanceProtocolStep3Widget : public MetrologicalProtocolForm {
    Q_OBJECT
public:
    // Reads before its load (prepare()) the logged-in user's full name and
    // the logbook's common values (MetrologicalProtocolForm::Prepared).
    MQMaintenanceProtocolStep3Widget(StepView *view, const Prepared &prepared);

    Json body(const StepBodyValues &values) override;
    // Submit went through: the MQ list.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // The answers in the order Submit requires them.
    static const QStringList &answerKeys();
    // The minimum sample weight's choice decides where the net initial weight
    // goes on a new protocol: minimumInitialWeight, dakksRequirements, both or none.
    static QStringList netInitialWeightKeys(const QString &minSampleWeight);
};
