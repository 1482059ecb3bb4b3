#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One option of a fixed choice (a radio group, Yes/No/N/A, a drop-down with
// fixed entries, a check box of a fixed list), known by its localisation key
// rather than by the text of one language.
//
// A choice is stored as the chosen option's text in the language the user
// had then. A record saved in English and opened in German must still show
// "Yes" as its option ("Ja"), and every rule that asks "is the answer Yes?"
// must say so too: a stored text names the option when it is the option's
// text in any of the languages the program ships.
//
//   const QList<ChoiceOption> yesNo{"LBLYes", "LBLNo"};
//   ChoiceOption::indexIn(yesNo, stored);          // 0 for "Yes", "Ja", "Oui", ...
//   ChoiceOption("LBLYes").matches(stored);         // the same question for one option
//   ChoiceOption::shownText(yesNo, stored);         // "Ja" in German, the stored text when no option matches
class ChoiceOption {
public:
    ChoiceOption() = default;
    // An option named by its localisation key.
    ChoiceOption(const char *key) : _parts{QString::fromLatin1(key)} {}
    static ChoiceOption key(const QString &key);
    // A text that is the same in every language ("50", "III").
    static ChoiceOption literal(const QString &text);
    // The texts of several keys joined by a separator that is the same in
    // every language ("As per USP and As per DAkkS").
    static ChoiceOption joined(const QStringList &keys, const QString &separator);

    // The option's text in the current language (what a pick stores).
    QString text() const;
    // Its text in one of the shipped languages ("de", "en", ...).
    QString textIn(const QString &locale) const;
    // Whether the stored text is this option's text in one of the shipped languages.
    bool matches(const QString &stored) const;
    // Where in a list of stored choices (check boxes) this option is: the
    // first text that names it, -1 when none does.
    qsizetype indexIn(const QStringList &storedChoices) const;
    // The text to store for an option chosen (or not) again: the stored text
    // when it already names that state's option, so that an answer nobody
    // changed keeps the text it was saved with; else the option's text now.
    static QString keptText(const ChoiceOption &chosen, const QString &stored);

    bool isLiteral() const { return _isLiteral; }
    const QStringList &keys() const { return _parts; }

    // The option a stored text names: its index in `options`, -1 when it names
    // none (empty, or a text typed elsewhere). A text of the current language
    // is looked for first, so that two options sharing a text in some other
    // language never take the current language's answer from each other.
    static int indexIn(const QList<ChoiceOption> &options, const QString &stored);
    // The stored answer as the current language shows it: its option's text,
    // or the stored text as it stands when it names no option.
    static QString shownText(const QList<ChoiceOption> &options, const QString &stored);
    // Whether two answers name the same option of `options` (or are the same text).
    static bool sameAnswer(const QList<ChoiceOption> &options, const QString &a, const QString &b);
    // The options' texts in the current language.
    static QStringList texts(const QList<ChoiceOption> &options);
    // Options named by their keys.
    static QList<ChoiceOption> ofKeys(const QStringList &keys);

private:
    QStringList _parts;
    QString _separator;
    bool _isLiteral = false;
};

// The Yes/No/N/A answers asked across the qualifications, by option: a Yes
// saved in any shipped language is Yes.
namespace YesNo {
inline bool isYes(const QString &answer) { return ChoiceOption("LBLYes").matches(answer); }
inline bool isNo(const QString &answer) { return ChoiceOption("LBLNo").matches(answer); }
inline bool isNA(const QString &answer) { return ChoiceOption("LBLNA").matches(answer); }
inline bool isNoOrNA(const QString &answer) { return isNo(answer) || isNA(answer); }
} // namespace YesNo
