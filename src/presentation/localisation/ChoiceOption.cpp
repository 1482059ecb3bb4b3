/*
 * Resolves options of a fixed choice to texts and finds the option a stored text stands for,
 * whatever shipped language it was saved in. The current language goes through tulvoText(), a
 * named language through a translator table cached per locale. Matching compares whole texts
 * exactly, tries the current language first and then goes through the supported locales. The list
 * functions build on this, so display and comparison of answers follow the same lookup.
 */
#include "presentation/localisation/ChoiceOption.h"

#include "presentation/startup/CodegenLoader.h"
#include "presentation/startup/Localisation.h"

#include <QHash>
#include <QTranslator>
#include <memory>

namespace {

// The shipped tables, each loaded once when first asked for (they stay for
// the life of the process; the interface's own table is installed apart).
const QTranslator &table(const QString &locale)
{
    // The hash may move its values when it grows, but the translator behind the shared pointer
    // stays where it is, so a reference returned earlier remains valid. No entry is ever removed.
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    auto found = tables.find(locale);
    if (found == tables.end()) {
        auto loaded = std::make_shared<QTranslator>();
        CodegenLoader::load(*loaded, locale);
        found = tables.insert(locale, std::move(loaded));
    }
    return **found;
}

// A key's text in a language; a key the table lacks stands for itself, as on screen.
QString keyText(const QString &key, const QString &locale)
{
    const QString text = table(locale).translate("", key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

} // namespace

ChoiceOption ChoiceOption::key(const QString &key)
{
    ChoiceOption option;
    option._parts = QStringList{key};
    return option;
}

ChoiceOption ChoiceOption::literal(const QString &text)
{
    // Holds the text in the same place as a key; the flag makes text() and textIn() return it
    // without any lookup.
    ChoiceOption option = key(text);
    option._isLiteral = true;
    return option;
}

ChoiceOption ChoiceOption::joined(const QStringList &keys, const QString &separator)
{
    ChoiceOption option;
    option._parts = keys;
    option._separator = separator;
    return option;
}

// A joined option translates each part separately and then puts the separator between them; with a
// single key the join adds nothing. A default-constructed option has no parts and gives an empty
// text.
QString ChoiceOption::text() const
{
    if (_isLiteral)
        return _parts.value(0);
    QStringList texts;
    for (const QString &part : _parts)
        texts << tulvoText(part);
    return texts.join(_separator);
}

QString ChoiceOption::textIn(const QString &locale) const
{
    if (_isLiteral)
        return _parts.value(0);
    QStringList texts;
    for (const QString &part : _parts)
        texts << keyText(part, locale);
    return texts.join(_separator);
}

bool ChoiceOption::matches(const QString &stored) const
{
    // An empty answer names no option, and an option without parts would otherwise equal it
    // through its own empty text.
    if (stored.isEmpty() || _parts.isEmpty())
        return false;
    if (stored == text())
        return true;
    // A literal reads the same in every locale, so the comparison above has already settled it.
    if (_isLiteral)
        return false;
    for (const QString &locale : Localisation::supportedLocales())
        if (stored == textIn(locale))
            return true;
    return false;
}

qsizetype ChoiceOption::indexIn(const QStringList &storedChoices) const
{
    // Two passes: an exact text of the current language anywhere in the list wins over an earlier
    // entry that fits only in another language.
    for (qsizetype i = 0; i < storedChoices.size(); ++i)
        if (storedChoices.at(i) == text())
            return i;
    for (qsizetype i = 0; i < storedChoices.size(); ++i)
        if (matches(storedChoices.at(i)))
            return i;
    return -1;
}

QString ChoiceOption::keptText(const ChoiceOption &chosen, const QString &stored)
{
    // With "Yes" stored and the interface in German, choosing LBLYes again keeps "Yes", while
    // choosing LBLNo returns the German text of that option.
    return chosen.matches(stored) ? stored : chosen.text();
}

int ChoiceOption::indexIn(const QList<ChoiceOption> &options, const QString &stored)
{
    if (stored.isEmpty())
        return -1;
    for (int i = 0; i < options.size(); ++i)
        if (stored == options.at(i).text())
            return i;
    // The locale is the outer loop, so when a text belongs to different options in different
    // languages, the earlier supported locale decides, not the earlier option.
    for (const QString &locale : Localisation::supportedLocales())
        for (int i = 0; i < options.size(); ++i)
            if (stored == options.at(i).textIn(locale))
                return i;
    return -1;
}

QString ChoiceOption::shownText(const QList<ChoiceOption> &options, const QString &stored)
{
    const int index = indexIn(options, stored);
    return index < 0 ? stored : options.at(index).text();
}

bool ChoiceOption::sameAnswer(const QList<ChoiceOption> &options, const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const int index = indexIn(options, a);
    // The check for 0 or more matters: two different texts that name no option both give -1 and
    // would otherwise count as the same answer.
    return index >= 0 && index == indexIn(options, b);
}

QStringList ChoiceOption::texts(const QList<ChoiceOption> &options)
{
    QStringList list;
    for (const ChoiceOption &option : options)
        list << option.text();
    return list;
}

QList<ChoiceOption> ChoiceOption::ofKeys(const QStringList &keys)
{
    QList<ChoiceOption> options;
    for (const QString &k : keys)
        options << key(k);
    return options;
}
