#pragma once

#include "presentation/screens/common/StepForm.h"

#include <QMap>

class TulvoFormTextBox;
class TulvoRadioButton;

// MQ step 1: the service provider who maintains the instrument (contact
// person and number, address, e-mail, fax) and whether a maintenance contract
// is available. Its save creates the MQ; a new MQ starts with the logbook's
// installation address.
class MQServiceProviderStep1Widget : public StepForm {
    Q_OBJECT
public:
    explicit MQServiceProviderStep1Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    QWidget *missingAnswer() override;
    // Step 2 opens for the created MQ (its identifier is in the answer).
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // The maintenance-contract answer as the user picks it.
    void chooseContract(const QString &text);
    const QString &contract() const { return _contract; }

    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }
    TulvoRadioButton *contractField() const { return _contractField; }

    // The JSON keys of the text fields in form order.
    static const QStringList &textKeys();
    // The start value of a text field: the record's value when it holds the
    // key (also an empty text), else the common values' installation field
    // named for it, else empty.
    static QString startValue(const Json &record, const QString &key, const std::optional<CommonValues> &values);

private:
    TulvoFormTextBox *makeText(const QString &key, const char *label, const char *hint, const char *error,
                               int maxLength, bool isMandatory = true);
    bool checkBeforeEdit();

    QMap<QString, TulvoFormTextBox *> _texts;
    TulvoRadioButton *_contractField = nullptr;
    QString _contract;
};
