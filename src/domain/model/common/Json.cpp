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

// The document builder of the library, refusing to open more than
// maxNestingDepth arrays or objects: the depth is checked while the text is
// read, in the same pass, and reading stops at the first level too deep.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    using Base::Base;

    bool start_object(std::size_t length) { return enter() && Base::start_object(length); }
    bool start_array(std::size_t length) { return enter() && Base::start_array(length); }
    bool end_object()
    {
        --_depth;
        return Base::end_object();
    }
    bool end_array()
    {
        --_depth;
        return Base::end_array();
    }
    bool tooDeep() const { return _tooDeep; }

private:
    bool enter()
    {
        _tooDeep = ++_depth > maxNestingDepth;
        return !_tooDeep;
    }

    int _depth = 0;
    bool _tooDeep = false;
};

// Whether one of the bytes is escaped by dump() (a control character, quote
// or backslash) or checked as UTF-8 (a byte above 127). No branch per byte:
// over a block of fixed length the compiler turns this into vector instructions.
inline unsigned char anyNotPlain(const unsigned char *bytes, std::size_t count)
{
    unsigned char found = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char c = bytes[i];
        found |= static_cast<unsigned char>((c < 0x20) | (c > 0x7E) | (c == '"') | (c == '\\'));
    }
    return found;
}

// Whether dump() writes the text between its quotes unchanged.
bool writtenUnchanged(const std::string &text)
{
    constexpr std::size_t block = 64;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t at = 0;
    for (; at + block <= text.size(); at += block) {
        if (anyNotPlain(bytes + at, block))
            return false;
    }
    return !anyNotPlain(bytes + at, text.size() - at);
}

// About the number of bytes dump() writes for the value: texts and keys as
// they stand, numbers and literals at their longest. Enough room for the
// writer to fill once, where growing a buffer of an upload's size step by
// step costs more than writing it.
std::size_t expectedSize(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        std::size_t size = 2;
        for (auto member = value.begin(); member != value.end(); ++member)
            size += member.key().size() + 4 + expectedSize(member.value());
        return size;
    }
    case Json::value_t::array: {
        std::size_t size = 2;
        for (const Json &element : value)
            size += 1 + expectedSize(element);
        return size;
    }
    case Json::value_t::string:
        return value.get_ref<const std::string &>().size() + 2;
    default:
        return 24;
    }
}

// The library's writer writes into a QByteArray, the form the network takes.
class ByteArrayOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit ByteArrayOutput(QByteArray &out) : _out(out) {}
    void write_character(char c) override { _out.append(c); }
    void write_characters(const char *s, std::size_t length) override { _out.append(s, qsizetype(length)); }

private:
    QByteArray &_out;
};

// Writes a value as dump() does, with the library's own writer for everything
// but the plain texts and the punctuation between them.
class PlainTextWriter {
public:
    explicit PlainTextWriter(QByteArray &out) : _out(out), _library(std::make_shared<ByteArrayOutput>(out), ' ') {}

    void write(const Json &value)
    {
        switch (value.type()) {
        case Json::value_t::object: {
            _out.append('{');
            bool first = true;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (!first)
                    _out.append(',');
                first = false;
                writeText(member.key());
                _out.append(':');
                write(member.value());
            }
            _out.append('}');
            break;
        }
        case Json::value_t::array: {
            _out.append('[');
            bool first = true;
            for (const Json &element : value) {
                if (!first)
                    _out.append(',');
                first = false;
                write(element);
            }
            _out.append(']');
            break;
        }
        case Json::value_t::string:
            writeText(value.get_ref<const std::string &>());
            break;
        default:
            _library.dump(value, false, false, 0);
            break;
        }
    }

private:
    void writeText(const std::string &text)
    {
        if (!writtenUnchanged(text)) {
            _library.dump(Json(text), false, false, 0);
            return;
        }
        _out.append('"');
        _out.append(text.data(), qsizetype(text.size()));
        _out.append('"');
    }

    QByteArray &_out;
    nlohmann::detail::serializer<Json> _library;
};

} // namespace

QByteArray dumpBytes(const Json &j)
{
    QByteArray out;
    out.reserve(qsizetype(expectedSize(j)));
    PlainTextWriter(out).write(j);
    return out;
}

Json parse(std::string_view text)
{
    Json result;
    try {
        DepthLimitedBuilder builder(result);
        const char *begin = text.data();
        // Malformed text throws from the builder; reading stops without an
        // exception only where the text nests too deep.
        if (!Json::sax_parse(begin, begin + text.size(), &builder)) {
            const std::string why = builder.tooDeep() ? "syntax error: arrays and objects nested deeper than "
                                                            + std::to_string(maxNestingDepth) + " levels"
                                                      : std::string("syntax error");
            // The scan finds where the text went too deep, for the message.
            throw Json::parse_error::create(101, tooDeepAt(text).value_or(0), why, nullptr);
        }
    } catch (const Json::parse_error &) {
        throw;
    } catch (const Json::exception &e) {
        // For example a number too large for a double (out_of_range 406).
        throw Json::parse_error::create(101, 0, e.what(), nullptr);
    }
    return result;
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
