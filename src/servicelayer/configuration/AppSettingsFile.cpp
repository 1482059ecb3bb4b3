/*
 * Picks the configuration file's path, parses the file and merges it into the AppSettings
 * singleton. load() does its work without suspending, so the settings are filled by the time the
 * call returns.
 */
#include "AppSettingsFile.h"

#include "AppSettings.h"

#include <QCoreApplication>
#include <QFile>

QString AppSettingsFile::path(const QStringList &arguments)
{
    // Starts at 1 because entry 0 is the program's name; the first match wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // With the option as last argument there is no value to take, and the search falls through
        // to the environment.
        if (argument == commandLineOption && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // "--appsettings=x.json": the option has 13 characters, so mid(14) skips the equals sign
        // and gives "x.json".
        if (argument.startsWith(commandLineOption + QLatin1Char('=')))
            return argument.mid(commandLineOption.size() + 1);
    }
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    return fromEnvironment.isEmpty() ? builtIn : fromEnvironment;
}

QString AppSettingsFile::path()
{
    return path(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

QCoro::Task<> AppSettingsFile::load()
{
    loadFrom(path());
    co_return;
}

void AppSettingsFile::loadFrom(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ConfigurationError("cannot read the configuration file " + filePath.toStdString() + ": "
                                 + file.errorString().toStdString());
    AppSettings::instance().loadFromMap(json::parse(QString::fromUtf8(file.readAll())));
}
