#pragma once

// JSON of records: insertion-ordered objects that keep integers apart from
// numbers with a fraction, plus conversions for Qt's text types.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace nlohmann {
template <>
struct adl_serializer<QString> {
    static void to_json(ordered_json &j, const QString &s) { j = s.toStdString(); }
    static void from_json(const ordered_json &j, QString &s)
    {
        s = QString::fromStdString(j.get_ref<const std::string &>());
    }
};
template <>
struct adl_serializer<QStringList> {
    static void to_json(ordered_json &j, const QStringList &list)
    {
        j = ordered_json::array();
        for (const QString &s : list)
            j.push_back(s.toStdString());
    }
    static void from_json(const ordered_json &j, QStringList &list)
    {
        list.clear();
        for (const auto &e : j)
            list << QString::fromStdString(e.get_ref<const std::string &>());
    }
};
} // namespace nlohmann

namespace json {

inline QString toQString(const Json &j) { return QString::fromStdString(j.dump()); }

// Parses JSON text; throws Json::parse_error on malformed input.
inline Json parse(const QString &text) { return Json::parse(text.toStdString()); }
inline Json parse(const QByteArray &bytes) { return Json::parse(bytes.constBegin(), bytes.constEnd()); }

inline QString dump(const Json &j) { return QString::fromStdString(j.dump()); }
inline QByteArray dumpBytes(const Json &j) { return QByteArray::fromStdString(j.dump()); }

} // namespace json
