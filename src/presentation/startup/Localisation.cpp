/*
 * Switches the texts of Qt and of the program to one language at run time. At the start,
 * initialise picks a locale from the settings or the system and installs it without saving; later,
 * setLocale installs, saves and announces a new one. Both go through install, which swaps the two
 * translators owned here and then records the locale.
 */
#include "presentation/startup/Localisation.h"

#include "presentation/startup/CodegenLoader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

namespace {
const QString savedLocaleKey = QStringLiteral("localisation/locale");
}

Localisation &Localisation::instance()
{
    // Never deleted, so the translators it owns are not destroyed after the application object is
    // gone.
    static Localisation *layer = new Localisation; // lives as long as the process
    return *layer;
}

const QStringList &Localisation::supportedLocales()
{
    static const QStringList locales{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                     QStringLiteral("fr"), QStringLiteral("it")};
    return locales;
}

QString Localisation::startLocale(const QString &savedLocale, const QString &systemLocaleName)
{
    // The country part is ignored: de_CH starts in German.
    const auto language = [](const QString &name) { return name.section(QLatin1Char('_'), 0, 0); };
    // A saved locale that is not supported leads to en, not to the system's: saved "pt" with
    // system "de_CH" gives en, while an empty saved one gives de.
    const QString chosen = savedLocale.isEmpty() ? systemLocaleName : savedLocale;
    return supportedLocales().contains(language(chosen)) ? language(chosen) : fallbackLocale();
}

QString Localisation::savedLocale()
{
    return QSettings().value(savedLocaleKey).toString();
}

void Localisation::initialise()
{
    install(startLocale(savedLocale(), QLocale::system().name()));
}

bool Localisation::setLocale(const QString &locale)
{
    if (locale == _locale)
        return false;
    install(locale);
    QSettings().setValue(savedLocaleKey, locale);
    // Emitted last, so a slot already finds the new table installed, currentLocale changed and the
    // choice handed to the settings.
    emit localeChanged(locale);
    return true;
}

void Localisation::install(const QString &locale)
{
    // Qt's texts first: the program's table, installed last, is asked first.
    auto qtTranslator = std::make_unique<QTranslator>();
    const bool hasQtTexts = qtTranslator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The old translator goes even when the new one failed to load, so Qt's texts fall back to
    // their source text rather than stay in the former language.
    if (_qtTranslator)
        QCoreApplication::removeTranslator(_qtTranslator.get());
    _qtTranslator.reset();
    if (hasQtTexts) {
        QCoreApplication::installTranslator(qtTranslator.get());
        _qtTranslator = std::move(qtTranslator);
    }
    auto translator = std::make_unique<QTranslator>();
    CodegenLoader::load(*translator, locale);
    if (_translator)
        QCoreApplication::removeTranslator(_translator.get());
    QCoreApplication::installTranslator(translator.get());
    // This assignment destroys the old translator, which must have been removed from the
    // application by then.
    _translator = std::move(translator);
    // Month and day names of Qt's controls. The program formats its own
    // dates and numbers by fixed patterns, which the default locale does not touch.
    QLocale::setDefault(QLocale(locale));
    _locale = locale;
}

QList<LocalisationModel> Localisation::getLocaleModel()
{
    const auto flag = [](const char *code, bool shaded) {
        return QStringLiteral(":/assets/images/factory/%1logo%2.svg")
            .arg(QLatin1String(code), shaded ? QStringLiteral("shaded") : QString());
    };
    return {
        {QStringLiteral("English"), QStringLiteral("en"), flag("en", false), flag("en", true)},
        {QStringLiteral("Deutsch"), QStringLiteral("de"), flag("de", false), flag("de", true)},
        {QStringLiteral("Espanol"), QStringLiteral("es"), flag("es", false), flag("es", true)},
        {QStringLiteral("Italiano"), QStringLiteral("it"), flag("it", false), flag("it", true)},
        {QStringLiteral("Francais"), QStringLiteral("fr"), flag("fr", false), flag("fr", true)},
    };
}
