/*
 * Reads the interface language from local storage and turns an absent value into an exception, so
 * callers need no null test.
 */
#include "InterfaceLanguage.h"

#include "servicelayer/security/TulvoLocalStorage.h"

#include <optional>
#include <stdexcept>

QCoro::Task<QString> InterfaceLanguage::getCurrentLanguage()
{
    const std::optional<QString> language = co_await TulvoLocalStorage::readFromStore(QStringLiteral("language"));
    if (!language)
        throw std::runtime_error("the stored interface language is empty");
    co_return *language;
}
