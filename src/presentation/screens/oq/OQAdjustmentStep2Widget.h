#pragma once

#include "presentation/screens/common/StepForm.h"

#include "presentation/screens/common/StepAnswers.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// OQ step 2: the adjustment. How the balance was adjusted (the one answer
// required), whether the GMP/GLP print was made, whether the adjustment
// succeeded, and remarks.
class OQAdjustmentStep2Widget : public StepForm {
    Q_OBJECT
public:
    explicit OQAdjustmentStep2Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // The adjustment answer alone.
    QWidget *missingAnswer() override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *remarks() const { return _remarks; }

    // The JSON keys of the three answers, in form order.
    static const QStringList &answerKeys();

private:
    StepAnswers _answers;
    TulvoFormTextBox *_remarks = nullptr;
};
