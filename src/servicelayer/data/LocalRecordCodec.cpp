/*
 * Converts between plain values and the encrypted texts of the local tables, and reads the
 * logged-in user's identifier. Reads go in layers: a column is first checked to be text, then
 * decrypted, then parsed, and each layer throws LocalStoreError with the name of what was wrong.
 * Callers can thus tell a missing row, a column of another type and a record not yet saved apart
 * by the message.
 */
#include "servicelayer/data/LocalRecordCodec.h"

#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

namespace localstore {

QVariant encrypted(const QString &plainText)
{
    return QVariant(Crypto::encrypt(plainText));
}

QVariant encryptedJson(const Json &value)
{
    // The dump is UTF-8 already (the JSON writer rejects anything else).
    return QVariant(Crypto::encryptUtf8(json::dumpBytes(value)));
}

// The reference points into the caller's rows, so these must outlive it; do not pass a temporary
// and keep the result.
const SqlRow &firstRow(const SqlRows &rows, const QString &what)
{
    if (rows.isEmpty())
        throw LocalStoreError(QStringLiteral("no stored row for %1").arg(what));
    return rows.first();
}

QString textColumn(const SqlRow &row, const QString &column)
{
    // The stored type is tested instead of letting QVariant convert: a number or NULL would
    // otherwise turn into a text and fail later, in decryption, with a less telling error.
    const QVariant value = row.value(column);
    if (value.typeId() != QMetaType::QString)
        throw LocalStoreError(QStringLiteral("the column %1 holds no text").arg(column));
    return value.toString();
}

QString decryptedText(const SqlRow &row, const QString &column)
{
    return Crypto::decrypt(textColumn(row, column));
}

Json decryptedObject(const QString &cipherText, const QString &what)
{
    Json value = json::parse(Crypto::decrypt(cipherText));
    if (!value.is_object())
        throw LocalStoreError(QStringLiteral("%1 does not hold a JSON object").arg(what));
    return value;
}

Json decryptedObject(const SqlRow &row, const QString &column)
{
    // An empty text marks a record that was never saved, so it is reported as such before
    // decryption is tried.
    const QString text = textColumn(row, column);
    if (text.isEmpty())
        throw LocalStoreError(QStringLiteral("the column %1 holds no record yet").arg(column));
    return decryptedObject(text, column);
}

Json decryptedStoredObject(const std::optional<QByteArray> &stored, const QString &what, const QString &column)
{
    if (!stored)
        throw LocalStoreError(QStringLiteral("no stored row for %1").arg(what));
    // The null test has to come before the empty test, since a null QByteArray is also empty and
    // would be reported as a record not yet saved.
    if (stored->isNull())
        throw LocalStoreError(QStringLiteral("the column %1 holds no text").arg(column));
    if (stored->isEmpty())
        throw LocalStoreError(QStringLiteral("the column %1 holds no record yet").arg(column));
    const QByteArray plain = Crypto::decryptStoredUtf8(*stored);
    // Text the parser takes is valid UTF-8, which decrypt() would have
    // decoded unchanged; any other goes the way decrypt() decodes it (a
    // malformed sequence as U+FFFD), to the same value or the same failure.
    std::optional<Json> value = json::tryParse(std::string_view(plain.constData(), std::size_t(plain.size())));
    if (!value)
        value = json::parse(QString::fromUtf8(plain));
    if (!value->is_object())
        throw LocalStoreError(QStringLiteral("%1 does not hold a JSON object").arg(column));
    return std::move(*value);
}

bool isEmptyColumn(const SqlRow &row, const QString &column)
{
    // NULL and empty text both count as empty; a number does not, not even 0.
    const QVariant value = row.value(column);
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

Json rowToJson(const SqlRow &row)
{
    Json out = Json::object();
    for (const auto &[name, value] : row.columns()) {
        const std::string key = name.toStdString();
        // Integers and reals keep their own JSON type, so a stored 5 stays 5 and does not become
        // 5.0. Text and bytes both become JSON strings, and any other type, NULL included, becomes
        // null.
        switch (value.typeId()) {
        case QMetaType::LongLong:
            out[key] = value.toLongLong();
            break;
        case QMetaType::Double:
            out[key] = value.toDouble();
            break;
        case QMetaType::QString:
            out[key] = value.toString().toStdString();
            break;
        case QMetaType::QByteArray:
            out[key] = value.toByteArray().toStdString();
            break;
        default:
            out[key] = nullptr;
        }
    }
    return out;
}

QString now()
{
    return DateTimeHelper::toLongDateTimeForServer(QString());
}

QCoro::Task<QString> appUserId()
{
    // A missing identifier reads as "0", which wholeNumber accepts, so appUserIdNumber gives 0
    // rather than failing when nobody is stored.
    const std::optional<QString> value = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
    co_return value.value_or(QStringLiteral("0"));
}

QCoro::Task<qint64> appUserIdNumber()
{
    const QString text = co_await appUserId();
    co_return wholeNumber(text, QStringLiteral("the user identifier"));
}

qint64 wholeNumber(const QString &text, const QString &what)
{
    bool ok = false;
    // Outer blanks are allowed, so " 42 " gives 42. Empty text, "4.5", "12a" and a number beyond
    // 64 bits leave ok false and throw.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw LocalStoreError(QStringLiteral("%1 \"%2\" is not a whole number").arg(what, text));
    return value;
}

} // namespace localstore
