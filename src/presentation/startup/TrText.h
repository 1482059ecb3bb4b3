#pragma once

#include "presentation/startup/Localisation.h"

#include <QString>
#include <QStringList>

// A text given to a control: a localisation key resolved in the current
// language each time it is shown (so a language switch retranslates it), or a
// plain text shown as it stands. A key's text may take arguments, filled into
// its %1, %2, ... in order.
//
//   .labelText = "iq.LBLRemarks"                    // key
//   .labelText = TrText::plain(logBookNo)           // literal
//   return TrText::key("ERRMaximum", {limit});      // key with an argument
class TrText {
public:
    TrText() = default;
    TrText(const char *key) : _value(QString::fromUtf8(key)), _isKey(true) {}
    static TrText key(const QString &key, QStringList arguments = {})
    {
        TrText t(key, true);
        t._arguments = std::move(arguments);
        return t;
    }
    static TrText plain(const QString &text) { return TrText(text, false); }

    QString text() const
    {
        if (!_isKey || _value.isEmpty())
            return _value;
        QString resolved = tulvoText(_value);
        for (const QString &argument : _arguments)
            resolved = resolved.arg(argument);
        return resolved;
    }
    bool isEmpty() const { return _value.isEmpty(); }
    bool isKey() const { return _isKey; }
    const QString &value() const { return _value; }
    const QStringList &arguments() const { return _arguments; }

private:
    TrText(QString value, bool isKey) : _value(std::move(value)), _isKey(isKey) {}
    QString _value;
    QStringList _arguments;
    bool _isKey = false;
};
