/*
 * Holds the configuration as one JSON object and finds entries by walking it along a dotted key.
 * The typed readers go through getValue(), which accepts text only, so a number has to be stored
 * as a string such as "30". Loading has to come before the strict reads, since an empty store
 * makes them throw.
 */
#include "AppSettings.h"

#include "domain/model/common/RecordErrors.h"

AppSettings &AppSettings::instance()
{
    static AppSettings settings;
    return settings;
}

void AppSettings::loadFromMap(const Json &map)
{
    if (!map.is_object())
        throw JsonTypeError(std::string("configuration must be a JSON object, found ") + map.type_name());
    // Entries are replaced whole, not merged: loading {"a":{"c":"2"}} over {"a":{"b":"1"}} leaves
    // no "a.b".
    for (const auto &[key, value] : map.items())
        _settings[key] = value;
}

QString AppSettings::getValue(const QString &key) const
{
    const Json *node = &_settings;
    for (const QString &part : key.split(QLatin1Char('.'))) {
        const auto it = node->is_object() ? node->find(part.toStdString()) : node->end();
        if (!node->is_object() || it == node->end())
            throw ConfigurationError("configuration value \"" + key.toStdString() + "\" is missing");
        node = &*it;
    }
    if (!node->is_string())
        throw ConfigurationError("configuration value \"" + key.toStdString() + "\" must be text, found "
                                 + node->type_name());
    return QString::fromStdString(node->get_ref<const std::string &>());
}

qint64 AppSettings::getWholeNumber(const QString &key) const
{
    const QString text = getValue(key);
    bool ok = false;
    // The whole text must be a number: "30" gives 30, while "30s" and an empty text throw.
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok)
        throw ConfigurationError("configuration value \"" + key.toStdString()
                                 + "\" must be a whole number, found \"" + text.toStdString() + "\"");
    return number;
}

qint64 AppSettings::getWholeNumber(const QString &key, qint64 whenMissing) const
{
    const Json *node = &_settings;
    // This walk only tests for presence; an entry that exists but is not a whole number still
    // throws in the call after it.
    for (const QString &part : key.split(QLatin1Char('.'))) {
        const auto it = node->is_object() ? node->find(part.toStdString()) : node->end();
        if (!node->is_object() || it == node->end())
            return whenMissing;
        node = &*it;
    }
    return getWholeNumber(key);
}

bool AppSettings::useHttps() const
{
    return getValue(QStringLiteral("secureapi")).compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

void AppSettings::clear()
{
    _settings = Json::object();
}
