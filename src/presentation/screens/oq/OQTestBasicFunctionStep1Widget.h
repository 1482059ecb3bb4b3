#pragma once

#include "domain/model/oq/OperationQualificationStep1.h"
#include "presentation/screens/common/StepForm.h"

#include "presentation/screens/common/StepAnswers.h"

class StepEntryList;
class TulvoFormTextBox;
class TulvoRadioButton;

// OQ step 1: the test of the basic functions. Four Yes/No/NA answers
// (switching on, turning off, tare, print), the special functions the balance
// offers with their condition, and remarks. Saving creates the OQ.
class OQTestBasicFunctionStep1Widget : public StepForm {
    Q_OBJECT
public:
    explicit OQTestBasicFunctionStep1Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // The four answers, in form order.
    QWidget *missingAnswer() override;
    // Opens step 2 with the new OQ's identifier.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    StepEntryList *specialFunctions() const { return _functions; }
    TulvoFormTextBox *remarks() const { return _remarks; }

    // The JSON keys of the four answers, in form order.
    static const QStringList &answerKeys();

private:
    QWidget *makeQuestion(const QString &key, const char *subtitle, const char *question, const char *error);

    StepAnswers _answers;
    std::vector<SpecialFunctions> _rows;
    StepEntryList *_functions = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
