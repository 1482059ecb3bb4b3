#include "Json.h"

namespace json {

namespace {

// The byte offset at which the text opens more than maxNestingDepth arrays or
// objects; nothing when it stays within. Brackets inside strings do not count.
std::optional<std::size_t> tooDeepAt(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxNestingDepth)
                return i + 1;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

Json parse(std::string_view text)
{
    if (const auto at = tooDeepAt(text)) {
        throw Json::parse_error::create(
            101, *at, "syntax error: arrays and objects nested deeper than " + std::to_string(maxNestingDepth)
                          + " levels",
            nullptr);
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error &) {
        throw;
    } catch (const Json::exception &e) {
        // For example a number too large for a double (out_of_range 406).
        throw Json::parse_error::create(101, 0, e.what(), nullptr);
    }
}

Json parse(const QString &text)
{
    const std::string utf8 = text.toStdString();
    return parse(std::string_view(utf8));
}

Json parse(const QByteArray &bytes)
{
    return parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<Json> tryParse(std::string_view text)
{
    try {
        return parse(text);
    } catch (const Json::parse_error &) {
        return std::nullopt;
    }
}

} // namespace json

template class nlohmann::basic_json<nlohmann::ordered_map>;
template class nlohmann::detail::iter_impl<const Json>;
template class nlohmann::detail::serializer<Json>;
template class nlohmann::detail::lexer<Json, nlohmann::detail::iterator_input_adapter<const char *>>;
template class nlohmann::detail::parser<Json, nlohmann::detail::iterator_input_adapter<const char *>>;
