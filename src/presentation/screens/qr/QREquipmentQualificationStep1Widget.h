#pragma once

#include "presentation/screens/common/StepForm.h"

#include "presentation/screens/common/StepAnswers.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// QR step 1: the equipment qualification. Whether the equipment meets all
// the requirements of the DQ and whether the balance was installed,
// configured and put into operation correctly (both required), and remarks.
// Saving creates the report; step 2 gets its identifier.
class QREquipmentQualificationStep1Widget : public StepForm {
    Q_OBJECT
public:
    explicit QREquipmentQualificationStep1Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // Both answers: each missing one shows its error.
    QWidget *missingAnswer() override;
    // Step 2 with the identifier of the created report (the route's when the
    // answer names none).
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *remarks() const { return _remarks; }

    // The JSON keys of the two answers, in form order.
    static const QStringList &answerKeys();

private:
    StepAnswers _answers;
    TulvoFormTextBox *_remarks = nullptr;
};
