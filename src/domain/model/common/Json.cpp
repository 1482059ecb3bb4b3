#include "Json.h"

#include <algorithm>
#include <cstring>

namespace json {

namespace {

// The byte offset at which the text opens more than maxNestingDepth arrays or
// objects; nothing when it stays within. Brackets inside strings do not count.
std::optional<std::size_t> tooDeepAt(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    std::size_t quoteAt = 0;  // the next quote inside a text, once searched
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else {
                // Texts are most of a record's bytes: skip to the next quote or
                // backslash at once (memchr is many times faster than this
                // loop). The next quote is searched again only once passed, so
                // a text of many backslashes is still read once.
                if (quoteAt <= i) {
                    const void *quote = std::memchr(text.data() + i + 1, '"', text.size() - i - 1);
                    quoteAt = quote ? std::size_t(static_cast<const char *>(quote) - text.data()) : text.size();
                }
                const void *backslash = std::memchr(text.data() + i + 1, '\\', quoteAt - i - 1);
                const std::size_t next =
                    backslash ? std::size_t(static_cast<const char *>(backslash) - text.data()) : quoteAt;
                i = next - 1;  // the loop's ++i then reads the quote or backslash
            }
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

// Whether the text opens few enough arrays and objects, brackets inside texts
// counted too, that it cannot nest deeper than maxNestingDepth: most records
// are passed so with one quick count instead of the scan of tooDeepAt.
bool tooFewBracketsToNest(std::string_view text)
{
    // Counted in blocks, so that a large text with many brackets is left to
    // the scan soon after it passes the limit.
    constexpr std::size_t block = 1024;
    std::size_t opening = 0;
    for (std::size_t at = 0; at < text.size(); at += block) {
        const std::size_t end = std::min(text.size(), at + block);
        for (std::size_t i = at; i < end; ++i)
            opening += std::size_t(text[i] == '[') + std::size_t(text[i] == '{');
        if (opening > std::size_t(maxNestingDepth))
            return false;
    }
    return true;
}

} // namespace

Json parse(std::string_view text)
{
    if (const auto at = tooFewBracketsToNest(text) ? std::nullopt : tooDeepAt(text)) {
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
