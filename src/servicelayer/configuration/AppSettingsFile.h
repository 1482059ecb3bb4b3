#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// Where the configuration comes from: the built-in "assets/config/appsettings.json",
// unless the command line ("--appsettings FILE") or the environment
// (TULVO_APPSETTINGS) names another file, so that a test or a demo can point
// the program at its own server.
class AppSettingsFile {
public:
    static inline const QString builtIn = QStringLiteral(":/assets/config/appsettings.json");
    static constexpr const char *environmentVariable = "TULVO_APPSETTINGS";
    static inline const QString commandLineOption = QStringLiteral("--appsettings");

    // The file to read; the command line wins over the environment.
    static QString path(const QStringList &arguments);
    static QString path();

    // Reads the file as text, decodes it as JSON and loads it into AppSettings.
    // Throws ConfigurationError when the file cannot be read, Json::parse_error
    // when it is no JSON, JsonTypeError when it is no object.
    static QCoro::Task<> load();
    static void loadFrom(const QString &filePath);
};
