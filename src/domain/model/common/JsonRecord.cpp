#include "JsonRecord.h"

namespace record {

void throwTypeError(const char *key, const char *expected, const Json &value)
{
    throw JsonTypeError(std::string("type error at key '") + key + "': expected " + expected
                        + ", found " + value.type_name());
}

JsonReader::JsonReader(const Json &source) : m_source(source)
{
    if (!source.is_object())
        throw JsonTypeError(std::string("type error: expected a JSON object, found ") + source.type_name());
}

// Records list their keys in the order they are written, and most texts come
// in that order: the search starts after the key found last and wraps around,
// so a key is mostly found at the first place looked at. An object holds each
// key once, so the key found is the one a search from the start would find.
const Json *JsonReader::find(const char *key) const
{
    const auto &object = m_source.get_ref<const Json::object_t &>();
    const auto *items = object.data();
    const std::string_view name(key);
    const std::size_t size = object.size();
    for (std::size_t n = 0, i = m_next; n < size; ++n, ++i) {
        if (i == size)
            i = 0;
        const auto &[itemKey, value] = items[i];
        if (std::string_view(itemKey) == name) {
            m_next = i + 1;
            return value.is_null() ? nullptr : &value;
        }
    }
    return nullptr;
}

} // namespace record
