/*
 * Reads and writes an edit-history entry whose read and written JSON differ. Most members share
 * one key in both directions, while the field info and the transactions branch on IO::reading:
 * reading goes through the two helpers, writing uses the plain field call.
 */
#include "EditedFieldDetails.h"

using namespace record;

namespace {

EditedFieldInfo readFieldInfo(const JsonReader &reader)
{
    EditedFieldInfo info;
    if (const Json *v = reader.find("fieldName"))
        info.fieldName = decodeValue<QString>("fieldName", *v);
    const Json *id = reader.find("fieldID");
    // A missing ID becomes 0, whereas a missing name or step number stays empty.
    info.fieldID = id ? decodeValue<qint64>("fieldID", *id) : 0;
    if (const Json *v = reader.find("stepNo"))
        info.stepNo = decodeValue<qint64>("stepNo", *v);
    return info;
}

// The server sends an array; the local edit store keeps one transaction as JSON text.
std::optional<std::vector<EditedFieldTransaction>> readTransactions(const JsonReader &reader)
{
    const Json *v = reader.find("transactions");
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        return decodeValue<std::vector<EditedFieldTransaction>>("transactions", *v);
    const std::optional<Json> parsed = json::tryParse(v->get_ref<const std::string &>());
    if (!parsed || !parsed->is_object())
        throwTypeError("transactions", "a JSON text of an object", *v);
    // The stored text holds one object, so the result is a list of one; a text holding an array
    // has already been refused.
    return std::vector<EditedFieldTransaction>{EditedFieldTransaction::fromJson(*parsed)};
}

} // namespace

template <class IO>
void EditedFieldDetails::io(IO &f)
{
    f("logbookID", logbookID, ReadDefault{qint64(0)});
    f("qualificationID", qualificationID, ReadDefault{qint64(0)});
    f("qualificationTypeID", qualificationTypeID, ReadDefault{qint64(0)});
    // After reading, fieldInfo is set even when none of its three keys was present.
    if constexpr (IO::reading)
        fieldInfo = readFieldInfo(f);
    else
        f("equipmentRange", fieldInfo);  // the key stored encodings already carry
    f("userID", userID);
    f("language", language, ReadDefault{""});
    if constexpr (IO::reading)
        transactions = readTransactions(f);
    else
        f("transactions", transactions);
}

TULVO_RECORD_IO(EditedFieldDetails)
