#pragma once

#include "presentation/screens/common/StepForm.h"

#include "presentation/screens/common/StepAnswers.h"

#include <QMap>

class TulvoFormTextBox;
class TulvoRadioButton;

// IQ step 2: the place of installation. The building, room, floor and place,
// the postal address, six answers on the ambient conditions there and remarks.
class IQPlaceOfInstallationStep2Widget : public StepForm {
    Q_OBJECT
public:
    explicit IQPlaceOfInstallationStep2Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // The address fields in form order, then the answers.
    bool checkBeforeSave() override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }

    // The JSON keys of the address fields in form order, and of the answers.
    static const QStringList &addressKeys();
    static const QStringList &answerKeys();

private:
    TulvoFormTextBox *makeAddressField(const QString &key, const char *label, const char *hint, const char *error,
                                       int maxLength);
    // Edit mode: the form's checks before the comment is asked for.
    bool checkBeforeEdit();

    StepAnswers _answers;
    QMap<QString, TulvoFormTextBox *> _texts;
    TulvoFormTextBox *_remarks = nullptr;
};
