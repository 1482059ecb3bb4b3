/*
 * Builds a step form's radio buttons and keeps each answer's text in a map by key, beside a map of
 * the fields. A pick comes back through onChanged into set, so showMissing and writeTo work from
 * the stored text and not from the widgets. A key needs its add before set has any effect on it.
 */
#include "presentation/screens/common/StepAnswers.h"

#include "presentation/form-controls/TulvoRadioButton.h"

TulvoRadioButton *StepAnswers::add(QWidget *parent, const QString &key, const QString &value,
                                   const Question &question, EditField edit)
{
    _values.insert(key, value);
    auto *radio = new TulvoRadioButton({.optionSet = question.optionSet,
                                        .value = value,
                                        .onChanged = [this, key](int, const QString &text) { set(key, text); },
                                        .labelText = question.label,
                                        .isMandatory = question.missing != nullptr,
                                        .errorText = question.missing ? TrText(question.missing) : TrText(),
                                        .isReadOnly = _view->isReadOnly()},
                                       parent);
    radio->setObjectName(key);
    _keys << key;
    _fields.insert(key, radio);
    if (edit.key.isEmpty())
        edit.key = key;
    // Reads the map when called, so edit mode gets the latest pick and not the value given to add.
    if (!edit.newValue)
        edit.newValue = [this, key] { return _values.value(key); };
    _view->bindEditField(radio, std::move(edit));
    return radio;
}

void StepAnswers::set(const QString &key, const QString &text)
{
    TulvoRadioButton *radio = _fields.value(key);
    if (!radio)
        return;
    _values[key] = text;
    radio->setValue(text);
    radio->setShowError(false);
}

TulvoRadioButton *StepAnswers::showMissing(const QStringList &keys) const
{
    TulvoRadioButton *first = nullptr;
    for (const QString &key : keys) {
        TulvoRadioButton *radio = _fields.value(key);
        if (!radio)
            continue;
        // With keys a, b, c and only a answered, b and c both show their errors and b is returned.
        const bool missing = _values.value(key).isEmpty();
        radio->setShowError(missing);
        if (missing && !first)
            first = radio;
    }
    return first;
}

void StepAnswers::writeTo(Json &object, const QStringList &keys) const
{
    // A key without an answer is written as an empty string, not left out.
    for (const QString &key : keys)
        object[key.toStdString()] = _values.value(key).toStdString();
}
