#pragma once

// One mechanism for every record's JSON conversion.
//
// A record lists its keys once, in the order toJson writes them, in a member
//
//     template <class IO> void io(IO &f)
//     {
//         f("logBookID", logBookID);                       // plain key
//         f("isOffLine", isOffLine, Default{false});       // read and write default
//         f("ranges", ranges);                             // list of records
//         f.constant("sericeCaseTelephone", nullptr);      // written only
//     }
//
// The same list decodes (JsonReader) and encodes (JsonWriter). The field's C++
// type selects the JSON kind:
//
//   std::optional<qint64>          integer (no fraction, never parsed from text)
//   std::optional<QString>         text
//   std::optional<bool>            flag
//   std::optional<Json>            JSON object (must be an object when present)
//   Json                           untyped value, stored as decoded (null = empty)
//   std::optional<R>               nested record R (a JsonRecord)
//   std::optional<std::vector<R>>  list of records
//   std::optional<QStringList>     list of texts ("a;b" is split at ';')
//
// Empty means std::nullopt (or JSON null for untyped values). fromJson treats
// an absent key and null alike. Special conversions go into io() behind
// `if constexpr (IO::reading)`, or into an `afterRead(const Json &)` member.
// A row that may also arrive as a bare text defines
// `static Self fromText(const QString &)`; lists and fromJson then accept either.

#include "Json.h"
#include "RecordErrors.h"

#include <QStringList>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class Derived>
struct JsonRecord;

namespace record {

template <class T>
concept Record = std::is_base_of_v<JsonRecord<T>, T>;

// A record that may also arrive as a bare text (list rows of one text field)
// defines `static Self fromText(const QString &)`.
template <class T>
concept AcceptsText = requires(const QString &text) {
    { T::fromText(text) } -> std::same_as<T>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using type = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using type = T;
};

// ---- options a key can carry -------------------------------------------

// Absent or null reads as this value, and an empty field is written as it.
template <class T>
struct Default {
    T value;
};
template <class T>
Default(T) -> Default<T>;
Default(const char *) -> Default<QString>;

// Only when reading: absent or null gives this value.
template <class T>
struct ReadDefault {
    T value;
};
template <class T>
ReadDefault(T) -> ReadDefault<T>;
ReadDefault(const char *) -> ReadDefault<QString>;

// Only when writing: an empty field is written as this value.
template <class T>
struct WriteDefault {
    T value;
};
template <class T>
WriteDefault(T) -> WriteDefault<T>;
WriteDefault(const char *) -> WriteDefault<QString>;

struct WhenPresent {};   // write the key only when the field is not empty
struct Always {};        // nested records and lists: write null when empty
struct ReadOnly {};      // fromJson reads it, toJson does not write it
struct WriteOnly {};     // toJson writes it, fromJson ignores it
struct EmptyTextIsEmptyList {};  // list keys: "" reads as an empty list
struct MissingIsEmptyList {};    // list keys: absent, null or "" read as an empty list
struct GridDate {};      // text: server date converted to the screen form while reading
// Flag keys that local tables store as 0/1: an integer reads as a flag (only 1
// is true), and a value of any other kind leaves the field empty, without error.
struct IntegerFlag {};

template <class T, template <class> class Tmpl>
struct IsSpecialisation : std::false_type {};
template <template <class> class Tmpl, class A>
struct IsSpecialisation<Tmpl<A>, Tmpl> : std::true_type {};

template <class Opt, class... Opts>
constexpr bool has = (std::is_same_v<Opt, Opts> || ...);

template <template <class> class Tmpl, class... Opts>
constexpr bool hasTemplate = (IsSpecialisation<Opts, Tmpl>::value || ...);

template <template <class> class Tmpl, class First, class... Rest>
const auto &findTemplate(const First &first, const Rest &...rest)
{
    if constexpr (IsSpecialisation<First, Tmpl>::value)
        return first;
    else
        return findTemplate<Tmpl>(rest...);
}

[[noreturn]] void throwTypeError(const char *key, const char *expected, const Json &value);

// Date conversion used by GridDate (implemented with the date helpers).
std::optional<QString> gridDateFromServer(const std::optional<QString> &serverDate);

// ---- decoding one value -----------------------------------------------

template <class T>
T decodeValue(const char *key, const Json &v);

template <class T>
T decodeValue(const char *key, const Json &v)
{
    if constexpr (std::is_same_v<T, qint64>) {
        // The parser keeps non-negative integers unsigned: one above the signed
        // range would wrap to a negative identifier.
        if (!v.is_number_integer()
            || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())))
            throwTypeError(key, "an integer", v);
        return v.get<qint64>();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!v.is_string())
            throwTypeError(key, "a text", v);
        return QString::fromStdString(v.get_ref<const std::string &>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            throwTypeError(key, "a flag", v);
        return v.get<bool>();
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!v.is_object())
            throwTypeError(key, "an object", v);
        return v;
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (v.is_string())
            return QString::fromStdString(v.get_ref<const std::string &>()).split(QLatin1Char(';'));
        if (!v.is_array())
            throwTypeError(key, "a list of texts", v);
        QStringList list;
        for (const auto &e : v) {
            if (!e.is_string())
                throwTypeError(key, "a list of texts", v);
            list << QString::fromStdString(e.get_ref<const std::string &>());
        }
        return list;
    } else if constexpr (IsVector<T>::value) {
        using R = typename IsVector<T>::type;
        if (!v.is_array())
            throwTypeError(key, "a list", v);
        T list;
        list.reserve(v.size());
        for (const auto &e : v)
            list.push_back(decodeValue<R>(key, e));
        return list;
    } else {
        static_assert(Record<T>, "unsupported record field type");
        if constexpr (AcceptsText<T>) {
            if (v.is_string())
                return T::fromText(QString::fromStdString(v.get_ref<const std::string &>()));
        }
        if (!v.is_object())
            throwTypeError(key, "an object", v);
        return T::fromJson(v);
    }
}

// ---- encoding one value -----------------------------------------------

// The text as UTF-8, the bytes QString::toStdString gives. Most texts of a
// record are ASCII: they are narrowed straight into the string, without the
// intermediate byte array toStdString allocates and frees.
inline std::string utf8(const QString &text)
{
    const char16_t *chars = QStringView(text).utf16();  // QString::utf16() may reallocate
    const std::size_t size = std::size_t(text.size());
    char16_t wide = 0;
    for (std::size_t i = 0; i < size; ++i)
        wide |= chars[i];
    if (wide >= 0x80)
        return text.toStdString();
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = char(chars[i]);
    return out;
}

template <class T>
Json encodeValue(const T &value)
{
    if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, bool> || std::is_same_v<T, Json>)
        return Json(value);
    else if constexpr (std::is_same_v<T, QString>)
        return Json(utf8(value));
    else if constexpr (std::is_same_v<T, QStringList>)
        return Json(value);
    else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        auto &items = array.get_ref<Json::array_t &>();
        items.reserve(value.size());
        for (const auto &e : value)
            items.push_back(encodeValue(e));
        return array;
    } else {
        static_assert(Record<T>, "unsupported record field type");
        return value.toJson();
    }
}

template <class T>
constexpr bool isNestedOrList = Record<T> || (IsVector<T>::value && !std::is_same_v<T, QStringList>);

// ---- the two visitors -----------------------------------------------------

class JsonReader {
public:
    static constexpr bool reading = true;
    static constexpr bool writing = false;

    explicit JsonReader(const Json &source);

    // The value under key, or nullptr when the key is absent or null.
    const Json *find(const char *key) const;
    const Json &source() const { return m_source; }

    template <class Field, class... Opts>
    void operator()(const char *key, Field &field, Opts... opts)
    {
        if constexpr (has<WriteOnly, Opts...>)
            return;
        const Json *v = find(key);
        if constexpr (std::is_same_v<Field, Json>) {
            field = v ? *v : Json();
        } else {
            static_assert(IsOptional<Field>::value, "record fields are std::optional or Json");
            using T = typename IsOptional<Field>::type;
            if constexpr (has<GridDate, Opts...>) {
                static_assert(std::is_same_v<T, QString>);
                std::optional<QString> raw;
                if (v)
                    raw = decodeValue<QString>(key, *v);
                field = gridDateFromServer(raw);
                return;
            }
            if constexpr (has<IntegerFlag, Opts...>) {
                static_assert(std::is_same_v<T, bool>);
                if (v && v->is_boolean())
                    field = v->get<bool>();
                else if (v && v->is_number_integer())
                    field = v->get<qint64>() == 1;
                else
                    field.reset();
                return;
            }
            if constexpr (has<MissingIsEmptyList, Opts...>) {
                if (!v || (v->is_string() && v->get_ref<const std::string &>().empty())) {
                    field = T{};
                    return;
                }
            }
            if constexpr (has<EmptyTextIsEmptyList, Opts...>) {
                if (v && v->is_string() && v->get_ref<const std::string &>().empty()) {
                    field = T{};
                    return;
                }
            }
            if (v) {
                field = decodeValue<T>(key, *v);
            } else {
                field.reset();
                if constexpr (hasTemplate<Default, Opts...>)
                    field = T(findTemplate<Default>(opts...).value);
                else if constexpr (hasTemplate<ReadDefault, Opts...>)
                    field = T(findTemplate<ReadDefault>(opts...).value);
            }
        }
    }

    template <class V>
    void constant(const char *, const V &)
    {
    }

private:
    const Json &m_source;
    mutable std::size_t m_next = 0;  // where the key after the last one found would be
};

class JsonWriter {
public:
    static constexpr bool reading = false;
    static constexpr bool writing = true;

    // `keys` is how many keys the record may write (its io() list): the object
    // is made that large at once, see put().
    explicit JsonWriter(std::size_t keys = 0) : m_out(Json::object())
    {
        m_out.get_ref<Json::object_t &>().reserve(keys);
    }
    // Writes the one key given and skips the others (a grid reading one cell).
    explicit JsonWriter(std::string_view only) : m_only(only) {}

    // Whether the key is written: a field that is costly to write asks first.
    bool wants(const char *key) const { return !m_only || *m_only == key; }

    template <class Field, class... Opts>
    void operator()(const char *key, const Field &field, Opts... opts)
    {
        if constexpr (has<ReadOnly, Opts...>)
            return;
        if (!wants(key))
            return;
        if constexpr (std::is_same_v<Field, Json>) {
            if (field.is_null() && has<WhenPresent, Opts...>)
                return;
            put(key, field);
        } else {
            using T = typename IsOptional<Field>::type;
            if (field) {
                put(key, encodeValue<T>(*field));
                return;
            }
            if constexpr (hasTemplate<Default, Opts...>)
                put(key, encodeValue<T>(T(findTemplate<Default>(opts...).value)));
            else if constexpr (hasTemplate<WriteDefault, Opts...>)
                put(key, encodeValue<T>(T(findTemplate<WriteDefault>(opts...).value)));
            else if constexpr (has<WhenPresent, Opts...>)
                return;
            else if constexpr (isNestedOrList<T> && !has<Always, Opts...>)
                return;
            else
                put(key, nullptr);
        }
    }

    // A key written with a fixed value and not read back.
    template <class V>
    void constant(const char *key, const V &value)
    {
        if (wants(key))
            put(key, Json(value));
    }

    Json &out() { return m_out; }
    Json take() { return std::move(m_out); }
    // The value of the one key asked for (JsonWriter(only)); nothing when the
    // record does not write it.
    std::optional<Json> takeOnly() { return std::move(m_single); }

private:
    // The object keeps its keys in a vector whose entries cannot be moved
    // (their keys are const): growing it copies every value written so far,
    // nested records included. It is made large enough for the record's keys
    // when the writer is created, so each key is appended in place. A key
    // written again keeps its first place and takes the new value, as in the
    // object; a key not seen before (no bit of its hash set) skips that search.
    void put(const char *key, Json value)
    {
        if (m_only) {
            m_single = std::move(value);  // the one key asked for
            return;
        }
        auto &object = m_out.get_ref<Json::object_t &>();
        const std::string_view name(key);
        const std::uint64_t bit = std::uint64_t(1) << (std::hash<std::string_view>{}(name) & 63);
        if (m_written & bit) {
            for (auto &item : object) {
                if (item.first == name) {
                    item.second = std::move(value);
                    return;
                }
            }
        }
        m_written |= bit;
        object.emplace_back(std::string(name), std::move(value));
    }

    std::optional<std::string_view> m_only;
    std::optional<Json> m_single;
    std::uint64_t m_written = 0;  // one bit per key hash written
    Json m_out;
};

// ---- the declared kind of a key -------------------------------------------

// What a record declares a key to hold.
enum class FieldKind {
    Absent,   // the record has no such key (or it is only written)
    Integer,
    Flag,
    Text,     // texts and lists of texts
    Untyped,  // a value stored as decoded: its kind is the value's own
    Other,    // objects, nested records, lists of records
};

// Finds the declared kind of the key at the end of a path of keys through
// nested records ("designQualificationStep1" then "serviceDocumentID"). It
// visits the key list as the writer does and records nothing.
class KindProbe {
public:
    static constexpr bool reading = false;
    static constexpr bool writing = false;

    explicit KindProbe(std::vector<std::string> path) : m_path(std::move(path)) {}

    FieldKind kind() const { return m_kind; }
    // How many keys the record's list named, written-only ones included: the
    // most a writer can write.
    std::size_t keysVisited() const { return m_visited; }

    template <class Field, class... Opts>
    void operator()(const char *key, const Field &, Opts...)
    {
        ++m_visited;
        if (m_found || m_path.empty() || m_path.front() != key)
            return;
        if constexpr (has<WriteOnly, Opts...>)
            return;
        m_found = true;
        if constexpr (std::is_same_v<Field, Json>) {
            m_kind = m_path.size() == 1 ? FieldKind::Untyped : FieldKind::Absent;
        } else {
            using T = typename IsOptional<Field>::type;
            if constexpr (Record<T>) {
                if (m_path.size() == 1) {
                    m_kind = FieldKind::Other;
                } else {
                    KindProbe inner(std::vector<std::string>(m_path.begin() + 1, m_path.end()));
                    T().io(inner);
                    m_kind = inner.kind();
                }
            } else if (m_path.size() > 1) {
                m_kind = FieldKind::Absent;
            } else if constexpr (std::is_same_v<T, qint64>) {
                m_kind = FieldKind::Integer;
            } else if constexpr (std::is_same_v<T, bool>) {
                m_kind = FieldKind::Flag;
            } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QStringList>) {
                m_kind = FieldKind::Text;
            } else {
                m_kind = FieldKind::Other;
            }
        }
    }

    template <class V>
    void constant(const char *, const V &)
    {
        ++m_visited;
    }

    // Records that read some keys by hand ask the reader for them; the probe has none.
    const Json *find(const char *) const { return nullptr; }

private:
    std::vector<std::string> m_path;
    FieldKind m_kind = FieldKind::Absent;
    bool m_found = false;
    std::size_t m_visited = 0;
};

} // namespace record

// The declared kind of the key at the end of the path below record R.
template <class R>
record::FieldKind declaredFieldKind(std::vector<std::string> path)
{
    record::KindProbe probe(std::move(path));
    R().io(probe);
    return probe.kind();
}

// A record may declare `template <class IO> void io(IO &f);` in its header and
// define the key list in its .cpp, followed by TULVO_RECORD_IO(Type), so that
// each record's conversion is compiled once.
#define TULVO_RECORD_IO(Type)                                                   \
    template void Type::io<record::JsonReader>(record::JsonReader &);           \
    template void Type::io<record::JsonWriter>(record::JsonWriter &);           \
    template void Type::io<record::KindProbe>(record::KindProbe &);

// Base of every record: fromJson/toJson driven by the record's io() list.
template <class Derived>
struct JsonRecord {
    static Derived fromJson(const Json &source)
    {
        if constexpr (record::AcceptsText<Derived>) {
            if (source.is_string())
                return Derived::fromText(QString::fromStdString(source.get_ref<const std::string &>()));
        }
        Derived d;
        record::JsonReader reader(source);
        d.io(reader);
        if constexpr (requires { d.afterRead(source); })
            d.afterRead(source);
        return d;
    }

    Json toJson() const
    {
        // The record's keys are counted once, by visiting its key list.
        static const std::size_t keys = [] {
            record::KindProbe probe({});
            Derived().io(probe);
            return probe.keysVisited();
        }();
        record::JsonWriter writer(keys);
        const_cast<Derived &>(static_cast<const Derived &>(*this)).io(writer);
        if constexpr (requires(const Derived &c, Json &j) { c.afterWrite(j); })
            static_cast<const Derived &>(*this).afterWrite(writer.out());
        return writer.take();
    }

    // A record placed into a Json value is written as its toJson object, so
    // maps that carry records unconverted serialise the same as converted ones.
    friend void to_json(Json &j, const Derived &r) { j = r.toJson(); }
    friend void from_json(const Json &j, Derived &r) { r = Derived::fromJson(j); }
};

// The three members a data grid needs on rows of any record type.
class GridRow {
public:
    virtual ~GridRow() = default;
    // The value this row's toJson writes under key; ArgumentError("propery not found") otherwise.
    virtual Json get(const QString &key) const = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // Only rows whose isDefault is explicitly false may be deleted.
    virtual bool deletable() const = 0;
    virtual std::optional<bool> defaultFlag() const = 0;
};

template <class Derived>
struct GridRowRecord : JsonRecord<Derived>, GridRow {
    std::optional<bool> isDefault;
    std::optional<bool> isSelected;

    Json get(const QString &key) const override
    {
        const QByteArray name = key.toUtf8();
        if constexpr (requires(const Derived &c, Json &o) { c.afterWrite(o); }) {
            const Json j = this->toJson();
            const auto it = j.find(name.toStdString());
            if (it == j.end())
                throw ArgumentError("propery not found");
            return *it;
        } else {
            // Only the key asked for is written: a grid reads every cell so.
            record::JsonWriter writer{std::string_view(name.constData(), std::size_t(name.size()))};
            const_cast<Derived &>(static_cast<const Derived &>(*this)).io(writer);
            std::optional<Json> value = writer.takeOnly();
            if (!value)
                throw ArgumentError("propery not found");
            return std::move(*value);
        }
    }
    bool selected() const override { return isSelected.value_or(false); }
    void setSelected(bool s) override { isSelected = s; }
    bool deletable() const override { return isDefault.has_value() && !*isDefault; }
    std::optional<bool> defaultFlag() const override { return isDefault; }
};

// Envelope of every server answer with a typed payload.
template <class Derived, class DataT>
struct TypedResponse : JsonRecord<Derived> {
    std::optional<QString> version;
    std::optional<qint64> responseCode;
    std::optional<Json> error;
    std::optional<DataT> data;

    template <class IO>
    void io(IO &f)
    {
        f("version", version);
        f("responseCode", responseCode);
        f("error", error);
        f("data", data);
    }
};
