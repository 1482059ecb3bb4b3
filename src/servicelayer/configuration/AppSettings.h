#pragma once

#include "domain/model/common/Json.h"

#include <QString>
#include <stdexcept>

// A configuration value that is missing or not of the form its reader needs.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The installation's configuration ("assets/config/appsettings.json"), loaded
// once at start-up and read by key. One instance per process.
class AppSettings {
public:
    static AppSettings &instance();

    // Adds the object's top-level entries (a key loaded twice keeps the later
    // value). Throws JsonTypeError when the value is not a JSON object.
    void loadFromMap(const Json &map);

    // The text under key; "a.b" reads entry "b" of the object under "a".
    // Throws ConfigurationError when the key is missing or its value is not text:
    // the installation's values have no defaults, every one must come from the file.
    QString getValue(const QString &key) const;

    // The value under key read as a decimal whole number (time-outs, sizes).
    qint64 getWholeNumber(const QString &key) const;
    // The same for a key that files written before it existed lack: whenMissing
    // when the key is absent; a value that is there must be a whole number.
    qint64 getWholeNumber(const QString &key, qint64 whenMissing) const;

    // Plain HTTP only when "secureapi" reads "false" in any letter case; any
    // other value keeps HTTPS, so a typo never silently drops encryption.
    bool useHttps() const;

    // Forgets every value (tests load their own configuration).
    void clear();

    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

private:
    AppSettings() = default;

    Json _settings = Json::object();
};
