// The program's language as the secure store keeps it. Apart from the rest of
// the localisation layer, which the launcher links to show the splash before
// the secure store and the other libraries of the program are loaded.
#include "presentation/startup/Localisation.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/security/TulvoLocalStorage.h"

QCoro::Task<std::optional<QString>> Localisation::getCurrentLanguage()
{
    co_return co_await TulvoLocalStorage::readFromStore(QStringLiteral("language"));
}

QCoro::Task<> Localisation::setCurrentLanguage(QString code)
{
    try {
        instance().setLocale(code);
        co_await TulvoLocalStorage::writeToStore(QStringLiteral("language"), code);
    } catch (...) {
        Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("setCurrentLanguage"),
                          QStringLiteral("commonhelper"), Errorlog::currentErrorText(), QString());
    }
}
