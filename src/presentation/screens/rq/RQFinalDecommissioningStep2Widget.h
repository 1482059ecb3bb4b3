#pragma once

#include "presentation/screens/common/StepForm.h"
#include "servicelayer/steps/StepRules.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// What RQ step 2 reads before it is built.
struct RQDecommissioningPrepared {
    QString userFullName;    // the logged-in user: the responsible person
    // Step 1's answer whether the equipment was decommissioned, as stored
    // (empty when step 1 holds none).
    QString decommissioned;
};

// RQ step 2: the final decommissioning of the balance or weighing system.
// The date (asked only when step 1 did not say the equipment stays in
// service), whether the equipment was scrapped properly, the responsible
// person (the logged-in user, shown and sent) and remarks. Submit completes
// the RQ and returns to the RQ list.
class RQFinalDecommissioningStep2Widget : public StepForm {
    Q_OBJECT
public:
    using Prepared = RQDecommissioningPrepared;
    // The user's full name and step 1's decommissioned answer of the RQ.
    static QCoro::Task<RQDecommissioningPrepared> prepare(QString logBookID, StepRouteValues route);

    RQFinalDecommissioningStep2Widget(StepView *view, const RQDecommissioningPrepared &prepared);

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

    // Whether the date of final decommissioning is asked: not when step 1
    // answered that the equipment was not decommissioned (No or N/A).
    bool isDateAsked() const { return _isDateAsked; }
    static bool asksDate(const QString &decommissioned);

    // The date's check: the message, or nothing.
    static std::optional<TrText> dateError(const QString &text);
    // The record's date as the field shows it: today when there is none, empty for the empty date.
    static QString shownDate(const Json &record);

private:
    bool checkBeforeEdit();

    bool _isDateAsked = true;
    bool _isDateShown = true;  // asked, or held by a read-only record
    QString _answer;
    bool _isAnswerMissing = false;
    TulvoFormTextBox *_date = nullptr;
    TulvoRadioButton *_answerField = nullptr;
    TulvoFormTextBox *_responsible = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
