#pragma once

#include "presentation/screens/common/MetrologicalProtocolForm.h"

// RQ step 1: the protocol of failures and repair (the fault detection). When
// the failure was found and whether the equipment was decommissioned, the
// failure remarks, when and by whom it was repaired, then the metrological
// part of the maintenance log (tests, readability, weighing range, sections,
// remarks) and the next maintenance, within one year. Its save creates the RQ
// and opens step 2.
class RQProtocolsoffailuresandrepairStep1Widget : public MetrologicalProtocolForm {
    Q_OBJECT
public:
    // As the maintenance log, reads before its load (prepare()) the
    // logged-in user's full name and the logbook's common values
    // (MetrologicalProtocolForm::Prepared).
    RQProtocolsoffailuresandrepairStep1Widget(StepView *view, const Prepared &prepared);

    Json body(const StepBodyValues &values) override;
    // The RQ exists now: step 2 of the created RQ.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    TulvoFormTextBox *failureDetectedBy() const { return _failureDetectedBy; }
    TulvoFormTextBox *performedBy() const { return _performedBy; }
    // The form's answers in the order save and next requires them.
    static const QStringList &answerKeys();

private:
    TulvoFormTextBox *_failureDetectedBy = nullptr;
    TulvoFormTextBox *_performedBy = nullptr;
};
