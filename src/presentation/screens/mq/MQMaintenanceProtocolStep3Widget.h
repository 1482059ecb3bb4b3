#pragma once

#include "domain/model/common/CommonValues.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"

class MetrologicalProtocolParts;

// MQ step 3: the maintenance log. When and by whom the maintenance was
// performed, whether the equipment was cleaned, the metrological part
// (tests, readability, weighing range, remarks) and the next maintenance.
// Submit completes the MQ and returns to the MQ list.
class MQMaintenanceProtocolStep3Widget : public MetrologicalProtocolForm {
    Q_OBJECT
public:
    // What the step reads before its load: the logged-in user's full name
    // (a user without first or last name fails the load) and the logbook's
    // common values (empty when it has none).
    struct Prepared {
        QString userFullName;
        CommonValues commonValues;
    };
    static QCoro::Task<Prepared> prepare(QString logBookID);

    MQMaintenanceProtocolStep3Widget(StepView *view, const Prepared &prepared);

    Json body(const StepBodyValues &values) override;
    // Submit went through: the MQ list.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    QWidget *sectionTitle() const { return _title; }
    // The test list with its certificates and the USP, DAkkS and reproducibility sections.
    MetrologicalProtocolParts *metrology() const { return _metrology; }
    // The form's answers, then the sections' while they are asked for.
    QWidget *missingAnswer() override;

    // The answers in the order Submit requires them.
    static const QStringList &answerKeys();
    // The minimum sample weight's choice decides where the net initial weight
    // goes on a new protocol: minimumInitialWeight, dakksRequirements, both or none.
    static QStringList netInitialWeightKeys(const QString &minSampleWeight);

private:
    QWidget *_title = nullptr;
    TulvoFormTextBox *_performedBy = nullptr;
    MetrologicalProtocolParts *_metrology = nullptr;
};
