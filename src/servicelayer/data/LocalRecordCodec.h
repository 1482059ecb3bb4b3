#pragma once

// How the local stores put records into the database and take them out again.
//
// Record columns hold the field cipher's text of the record's JSON. Every
// store binds that text the same way (as SQLite TEXT, UTF-8 with its explicit
// length), so a value encrypted twice compares equal byte for byte in SQL,
// code-0 characters included.

#include "domain/model/common/Json.h"
#include "servicelayer/data/DiskFullError.h"
#include "servicelayer/data/SqliteDatabase.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

// A local read that finds no row, or a column that holds no record.
class LocalStoreError : public std::runtime_error {
public:
    explicit LocalStoreError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A local file write that found no room on the disk (ENOSPC).
class LocalDiskFullError : public LocalStoreError, public DiskFullError {
public:
    using LocalStoreError::LocalStoreError;
};

namespace localstore {

// The parameter for an encrypted column.
QVariant encrypted(const QString &plainText);
QVariant encryptedJson(const Json &value);

// The first row; LocalStoreError naming `what` when there is none.
const SqlRow &firstRow(const SqlRows &rows, const QString &what);

// The column's text; LocalStoreError when it is NULL or not text.
QString textColumn(const SqlRow &row, const QString &column);
// The column's text decrypted.
QString decryptedText(const SqlRow &row, const QString &column);
// The column's text decrypted and decoded; the JSON must be an object.
Json decryptedObject(const SqlRow &row, const QString &column);
Json decryptedObject(const QString &cipherText, const QString &what);
// The record of a column read as the database holds it (DBHelper::getStoredText),
// decrypted and decoded without a QString in between: the same value and the
// same failures as decryptedObject(firstRow(rows, what), column) of the rows
// that query gives.
Json decryptedStoredObject(const std::optional<QByteArray> &stored, const QString &what, const QString &column);
// True when the column is NULL or the empty text (no record stored yet).
bool isEmptyColumn(const SqlRow &row, const QString &column);

// A row as a JSON object, column by column (NULL, integer, real, text).
Json rowToJson(const SqlRow &row);

// The time stamp of a local write: now in server form, hour capped at 11.
QString now();

// The logged-in user's identifier as the secure store holds it ("0" when none).
QCoro::Task<QString> appUserId();
// The same read as a whole number; LocalStoreError when it is not one.
QCoro::Task<qint64> appUserIdNumber();

// A text read as a whole number; LocalStoreError naming `what` when it is not one.
qint64 wholeNumber(const QString &text, const QString &what);

} // namespace localstore
