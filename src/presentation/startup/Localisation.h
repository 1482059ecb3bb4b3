#pragma once

#include "presentation/startup/LocalisationModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

// The localisation layer: holds the current locale and its table, resolves
// keys (qtTrId; a key found nowhere shows as itself, no other language is
// consulted), saves the chosen locale and restores it at the next start.
// Changing the locale makes every widget receive QEvent::LanguageChange.
// Qt's own dialogs and controls (the file picker, the calendar) follow it:
// Qt's translations of the language are installed with the program's, and
// the language is the default locale (month and day names).
class Localisation : public QObject {
    Q_OBJECT
public:
    static Localisation &instance();

    static const QStringList &supportedLocales(); // de, en, es, fr, it
    static QString fallbackLocale() { return QStringLiteral("en"); }

    // The locale to start with: the saved one, else the system's, matched by
    // language code only; en when neither is supported.
    static QString startLocale(const QString &savedLocale, const QString &systemLocaleName);

    // The locale chosen last (saved in the settings); empty when none was.
    static QString savedLocale();

    // Restores the saved locale (or the system's) and installs its table.
    void initialise();

    QString currentLocale() const { return _locale; }

    // Switches to the locale, saves it and notifies; a locale that is already
    // current changes nothing. Returns whether the locale changed.
    bool setLocale(const QString &locale);

    // ---- the program's language (secure store "language") -------------------
    // (LocalisationLanguage.cpp)

    // The code stored under "language" ("0" when never stored).
    static QCoro::Task<std::optional<QString>> getCurrentLanguage();
    // Switches the interface to the language, then stores its code under
    // "language". Failures are logged; nothing is undone.
    static QCoro::Task<> setCurrentLanguage(QString code);
    // The five languages in the order of the login tiles.
    static QList<LocalisationModel> getLocaleModel();

signals:
    void localeChanged(const QString &locale);

private:
    Localisation() = default;
    void install(const QString &locale);

    QString _locale;
    std::unique_ptr<QTranslator> _translator;
    std::unique_ptr<QTranslator> _qtTranslator;
};

// The text of a key in the current language.
inline QString tulvoText(const QString &key)
{
    return qtTrId(key.toUtf8().constData());
}
