#pragma once

// JSON of records: insertion-ordered objects that keep integers apart from
// numbers with a fraction, plus conversions for Qt's text types.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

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

// Arrays and objects nested deeper than this are refused: no record comes near
// it, and copying or writing a value recurses once per level, so a small text
// nested some ten thousand levels deep would overflow the stack.
inline constexpr int maxNestingDepth = 256;

// Parses JSON text; throws Json::parse_error on malformed input, and on every
// other failure of the parser too (a number too large for a double, nesting
// deeper than maxNestingDepth), so one handler covers every untrusted text.
Json parse(const QString &text);
Json parse(const QByteArray &bytes);
Json parse(std::string_view text);

// The same without throwing: nothing for any text parse() refuses.
std::optional<Json> tryParse(std::string_view text);

inline QString dump(const Json &j) { return QString::fromStdString(j.dump()); }
// The same bytes as j.dump(), written faster where a value holds long texts
// (an upload's embedded documents): a text of printable ASCII without a quote
// or backslash is copied as it stands, every other value is written by dump().
QByteArray dumpBytes(const Json &j);

} // namespace json

// The record JSON type and the parts of it every object uses are compiled
// once, in Json.cpp; other objects only refer to them. Instantiating them in
// every object took about a quarter of each object's compile time.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
extern template class nlohmann::detail::iter_impl<const Json>;
extern template class nlohmann::detail::serializer<Json>;
extern template class nlohmann::detail::lexer<Json, nlohmann::detail::iterator_input_adapter<const char *>>;
extern template class nlohmann::detail::parser<Json, nlohmann::detail::iterator_input_adapter<const char *>>;
