#pragma once

#include "presentation/screens/common/StepForm.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// RQ step 2: the final decommissioning of the balance or weighing system.
// The date, whether the equipment was scrapped properly, the responsible
// person (the logged-in user, shown, not sent) and remarks. Submit completes
// the RQ and returns to the RQ list.
class RQFinalDecommissioningStep2Widget : public StepForm {
    Q_OBJECT
public:
    // The logged-in user's full name (the responsible person).
    using Prepared = QString;
    static QCoro::Task<QString> prepare(QString logBookID);

    RQFinalDecommissioningStep2Widget(StepView *view, const QString &userFullName);

    Json body(const StepBodyValues &values) override;
    // The answer's error line is set or cleared at each Submit and stays
    // until the next one.
    QWidget *missingAnswer() override;
    // Submit went through: the RQ list.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    void chooseAnswer(const QString &text);
    const QString &answer() const { return _answer; }
    TulvoFormTextBox *dateField() const { return _date; }
    TulvoRadioButton *answerField() const { return _answerField; }
    TulvoFormTextBox *responsiblePerson() const { return _responsible; }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    void openDatePicker();

    // The date's check: the message, or nothing.
    static std::optional<TrText> dateError(const QString &text);
    // The record's date as the field shows it: today when there is none, empty for the empty date.
    static QString shownDate(const Json &record);

private:
    bool checkBeforeEdit();

    QString _answer;
    bool _isAnswerMissing = false;
    TulvoFormTextBox *_date = nullptr;
    TulvoRadioButton *_answerField = nullptr;
    TulvoFormTextBox *_responsible = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
