#pragma once

#include "presentation/localisation/Localisation.h"

#include <QString>

// A text given to a control: a localisation key resolved in the current
// language each time it is shown (so a language switch retranslates it), or a
// plain text shown as it stands.
//
//   .labelText = "iq.LBLRemarks"             // key
//   .labelText = TrText::plain(logBookNo)    // literal
class TrText {
public:
    TrText() = default;
    TrText(const char *key) : _value(QString::fromUtf8(key)), _isKey(true) {}
    static TrText key(const QString &key) { return TrText(key, true); }
    static TrText plain(const QString &text) { return TrText(text, false); }

    QString text() const { return _isKey && !_value.isEmpty() ? tulvoText(_value) : _value; }
    bool isEmpty() const { return _value.isEmpty(); }
    bool isKey() const { return _isKey; }
    const QString &value() const { return _value; }

private:
    TrText(QString value, bool isKey) : _value(std::move(value)), _isKey(isKey) {}
    QString _value;
    bool _isKey = false;
};
