#pragma once

#include "presentation/screens/common/StepForm.h"

#include "presentation/screens/common/StepAnswers.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// IQ step 3: the hardware installation. Six Yes/No/NA answers on how the
// balance, its power cable, power supply and peripherals are installed, its
// levelling and warm-up time, and remarks.
class IQHardwareInstallationStep3Widget : public StepForm {
    Q_OBJECT
public:
    explicit IQHardwareInstallationStep3Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // Marks every unanswered question; the first of them in form order.
    QWidget *missingAnswer() override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *remarksField() const { return _remarks; }

    // The JSON keys of the answers in form order.
    static const QStringList &answerKeys();

private:
    StepAnswers _answers;
    TulvoFormTextBox *_remarks = nullptr;
};
