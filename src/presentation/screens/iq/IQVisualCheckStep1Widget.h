#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QSet>

#include <vector>

class TulvoFormTextBox;
class TulvoRadioButton;

// IQ step 1: the visual check of the system components. Six Yes/No/NA
// answers; the delivery note asks for its number, the type of equipment for
// the type and serial number (proposed from the logbook's common values), the
// instructions for their publication number. Saving creates the IQ.
class IQVisualCheckStep1Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values, read before the step loads; empty when there are none.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    IQVisualCheckStep1Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;
    // The delivery note, then the shown texts in form order, then the other answers.
    bool checkBeforeSave() override;
    // Opens step 2 with the new IQ's identifier.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text);

    TulvoRadioButton *answerField(const QString &key) const;
    TulvoFormTextBox *textField(const QString &key) const;

    // Edit mode: the answer with its dependent texts when it moves between Yes
    // and No/NA; none (a change of the answer alone) otherwise.
    std::vector<EditedFieldTransaction> dependentChanges(const QString &key) const;

private:
    struct Answer {
        QString key;
        QString value;
        TulvoRadioButton *field = nullptr;
        QStringList dependents;  // the text keys shown while the answer is Yes
    };

    Answer *findAnswer(const QString &key);
    const Answer *findAnswer(const QString &key) const;
    TulvoRadioButton *makeAnswer(Answer &answer, const char *label, const char *error);
    TulvoFormTextBox *makeText(const QString &key, const char *label, const char *hint, const char *error,
                               int maxLength, bool fullWidth);
    void showDependents(const Answer &answer);
    void setDependentsEditing(const QString &key, bool isEditing);

    CommonValues _commonValues;
    std::vector<Answer> _answers;
    QMap<QString, TulvoFormTextBox *> _texts;
    QSet<QString> _shownTexts;
};
