#pragma once

// A record that travels as JSON text inside another record (the list rows
// embed the logbook and progress records so). The text is kept as it came and
// decoded the first time the record is asked for: a list page holds a hundred
// rows with two such records each, and the list shows none of their fields.
// A text that is no JSON object fails when the record is asked for, with the
// error reading it at once would have given.
//
// The decoded record is kept on the heap: a row without one (most rows of
// the offline list, whose rows carry only the fields it shows) then holds a
// pointer instead of room for both records, about 2.4 KB a row.

#include "domain/model/common/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>

template <class R>
class EmbeddedRecord {
public:
    EmbeddedRecord() = default;
    EmbeddedRecord(R record) : _record(std::make_unique<std::optional<R>>(std::move(record))) {}
    EmbeddedRecord(std::nullopt_t) {}
    EmbeddedRecord(const EmbeddedRecord &other)
        : _key(other._key), _text(other._text),
          _record(other._record ? std::make_unique<std::optional<R>>(*other._record) : nullptr)
    {
    }
    EmbeddedRecord(EmbeddedRecord &&) noexcept = default;
    EmbeddedRecord &operator=(const EmbeddedRecord &other)
    {
        if (this != &other)
            *this = EmbeddedRecord(other);
        return *this;
    }
    EmbeddedRecord &operator=(EmbeddedRecord &&) noexcept = default;

    // The record's JSON text under key, decoded when first asked for.
    static EmbeddedRecord fromText(const char *key, std::string text)
    {
        EmbeddedRecord embedded;
        embedded._key = key;
        embedded._text = std::move(text);
        return embedded;
    }

    bool has_value() const { return _text.has_value() || (_record && _record->has_value()); }
    explicit operator bool() const { return has_value(); }
    void reset()
    {
        _text.reset();
        _record.reset();
    }

    // The record (empty when there is none); decodes a pending text.
    const std::optional<R> &record() const
    {
        decode();
        static const std::optional<R> none;
        return _record ? *_record : none;
    }
    const R &operator*() const { return *record(); }
    const R *operator->() const { return &*record(); }
    R &operator*()
    {
        decode();
        return **_record;
    }
    R *operator->() { return &**this; }

    // Decodes a pending text now; throws when it holds no record.
    void decode() const
    {
        if (!_text)
            return;
        const std::optional<Json> parsed = json::tryParse(*_text);
        if (!parsed || !parsed->is_object())
            record::throwTypeError(_key, "a JSON text of an object", Json(*_text));
        _record = std::make_unique<std::optional<R>>(R::fromJson(*parsed));
        _text.reset();
    }

private:
    const char *_key = "";
    mutable std::optional<std::string> _text;  // not decoded yet
    mutable std::unique_ptr<std::optional<R>> _record;  // nothing: no record
};
