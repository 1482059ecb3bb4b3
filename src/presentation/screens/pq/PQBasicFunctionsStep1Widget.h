#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepForm.h"

class TulvoFormTextBox;
class TulvoRadioButton;

// PQ step 1: the basic functions. Two Yes/No/NA questions (is the PQ of the
// balance's model required, is the balance operational under the present
// conditions), each with a description that a Yes requires, and remarks.
// Saving creates the PQ. A completed PQ takes field edits: an answer changed
// to or from Yes records its description with it.
class PQBasicFunctionsStep1Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values: the first question names the model.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    PQBasicFunctionsStep1Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;
    // Both answers, then the descriptions of Yes answers; a missing answer
    // also shows the error snack bar. Nothing is scrolled.
    bool checkBeforeSave() override;
    // Opens step 2 with the new PQ's identifier.
    void afterSaveAndNext(const TulvoResponse &answer) override;
    // Read-only: step 2, read-only exactly when the PQ is completed.
    void next() override;

    // The JSON keys of the two answers and of their descriptions, in form order.
    static const QStringList &answerKeys();
    static QString descriptionKey(const QString &answerKey);

    // An answer as the user picks it (its translated text).
    void answer(const QString &key, const QString &text);
    const QString &answerOf(const QString &key) const { return _answers[answerIndex(key)]; }

    const QString &questionText() const { return _question; }
    TulvoRadioButton *answerField(const QString &key) const { return _answerFields[answerIndex(key)]; }
    TulvoFormTextBox *descriptionField(const QString &answerKey) const { return _descriptions[answerIndex(answerKey)]; }
    TulvoFormTextBox *remarks() const { return _remarks; }

    // The changes an edit of the answer records: the answer and its
    // description when the answer changes to or from Yes, else none (the
    // answer alone is recorded).
    std::vector<EditedFieldTransaction> answerChanges(const QString &key) const;

private:
    static int answerIndex(const QString &key);
    QWidget *makeQuestion(int index, const TrText &label, const char *error);
    void updateEditable();

    QString _question;
    QString _answers[2];
    bool _isQuestionEditing[2] = {false, false};
    TulvoRadioButton *_answerFields[2] = {nullptr, nullptr};
    TulvoFormTextBox *_descriptions[2] = {nullptr, nullptr};
    TulvoFormTextBox *_remarks = nullptr;
};
