#pragma once

#include "domain/model/common/Json.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TrText.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;
class TulvoRadioButton;

// The choice answers of a step form (Yes/No/N/A and the other option sets),
// each a TulvoRadioButton under the answer's JSON key: the answer as picked,
// its field, the check that the required ones are given and their place in
// the step body. Picking an answer shows it and clears that field's error.
class StepAnswers {
public:
    struct Question {
        int optionSet = 0;  // 0: Yes, No, N/A
        TrText label;
        // The error of a missing answer; without one the answer is optional.
        const char *missing = nullptr;
    };

    explicit StepAnswers(StepView *view) : _view(view) {}

    // The field of key, on parent, showing value; bound to edit mode as edit,
    // whose key and new value default to the answer's.
    TulvoRadioButton *add(QWidget *parent, const QString &key, const QString &value, const Question &question,
                          EditField edit = {});

    // An answer as the user picks it; nothing for a key without a field.
    void set(const QString &key, const QString &text);

    QString value(const QString &key) const { return _values.value(key); }
    TulvoRadioButton *field(const QString &key) const { return _fields.value(key); }
    // The keys in the order their fields were added.
    const QStringList &keys() const { return _keys; }

    // Each of keys without an answer shows its error, the others none; the
    // first without one, or nullptr.
    TulvoRadioButton *showMissing(const QStringList &keys) const;
    // The answers of keys into object, each under its key.
    void writeTo(Json &object, const QStringList &keys) const;

private:
    StepView *_view;
    QStringList _keys;
    QMap<QString, QString> _values;
    QMap<QString, TulvoRadioButton *> _fields;
};
