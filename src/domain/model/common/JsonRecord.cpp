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

const Json *JsonReader::find(const char *key) const
{
    const auto it = m_source.find(key);
    if (it == m_source.end() || it->is_null())
        return nullptr;
    return &*it;
}

} // namespace record
