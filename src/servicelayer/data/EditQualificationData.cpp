/*
 * Builds and runs the statements that log offline field changes in TulvoEditDetails and read them
 * back, and those that rewrite a changed record in its own row. Statement building is kept apart
 * from running, so the same SqlCommand serves a single call here or a larger batch. Field names
 * and transactions are encrypted on the way in and decrypted on the way out, while identifiers and
 * step numbers stay plain so that SQL can filter on them.
 */
#include "servicelayer/data/EditQualificationData.h"

#include "domain/model/common/PersonName.h"
#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/security/TulvoLocalStorage.h"

using namespace localstore;

namespace {

// The nine placeholders are filled by position in addEditedValuesCommand, so a column added or
// moved here needs the same change in its parameter list.
const QString insertSql = QStringLiteral(
    "INSERT INTO TulvoEditDetails (transactions, logBookID, qualificationID, qualificationTypeID, stepNo, fieldID, "
    "fieldName, userID, language) VALUES(?,?,?,?,?,?,?,?,?)");

// A user value of the secure store; nothing (and the store's "0") is empty text.
QCoro::Task<QString> storedUserText(QString key)
{
    const std::optional<QString> value = co_await TulvoLocalStorage::readFromStore(key);
    if (!value || *value == QLatin1String("0"))
        co_return QString();
    co_return *value;
}

QVariant optionalParam(const std::optional<qint64> &value)
{
    // An absent value becomes an invalid QVariant rather than 0 or empty text, which keeps "not
    // given" apart from a real value.
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalParam(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QCoro::Task<TulvoResponse> EditQualificationData::addEditedValues(EditedFieldDetails details)
{
    // Only the text and parameters are passed on, so the command's required count of one row is
    // not used here; it takes effect when the command runs in a batch.
    const SqlCommand command = co_await addEditedValuesCommand(std::move(details));
    TulvoResponse response;
    response.data = co_await DBHelper::insertQuery(command.sql, command.params);
    co_return response;
}

QCoro::Task<SqlCommand> EditQualificationData::addEditedValuesCommand(EditedFieldDetails details)
{
    // Both checks come before the first read of the secure store and guard the dereferences below:
    // fieldInfo, the transaction list and its front() are used without further tests.
    if (!details.fieldInfo)
        throw LocalStoreError(QStringLiteral("the edited field has no field info"));
    if (!details.transactions || details.transactions->empty())
        throw LocalStoreError(QStringLiteral("the edited field has no transaction"));

    // A store without a user identifier yields 0, while a text that is not a whole number throws
    // and no command is built.
    const qint64 userID = co_await appUserIdNumber();
    const QString firstName = co_await storedUserText(QStringLiteral("appFirstName"));
    const QString lastName = co_await storedUserText(QStringLiteral("appLastName"));
    const QString visa = co_await storedUserText(QStringLiteral("appVisa"));
    // The user's name and visa overwrite whatever the caller put into the transactions, so the
    // logged-in user is the one recorded. This must happen before front() is turned into JSON
    // below.
    for (EditedFieldTransaction &transaction : *details.transactions) {
        transaction.userName = PersonName::fullName(firstName, lastName);
        transaction.visa = visa;
    }

    // One row is one change: the edit manager always hands over exactly one.
    const EditedFieldInfo &field = *details.fieldInfo;
    // Encrypted with the same call getEditedTransaction uses for its search name; both must stay
    // alike, or stored changes are no longer found by name.
    const QVariant fieldName = field.fieldName ? encrypted(*field.fieldName) : QVariant();
    // The values follow the column order of insertSql. A missing fieldID is stored as 0, unlike
    // the other optional numbers, which stay absent. The closing 1 is requiredChanges, so a batch
    // is rolled back unless exactly one row is added.
    co_return SqlCommand{insertSql,
                         sqlParams(encryptedJson(details.transactions->front().toJson()),
                                   optionalParam(details.logbookID), optionalParam(details.qualificationID),
                                   optionalParam(details.qualificationTypeID), optionalParam(field.stepNo),
                                   field.fieldID.value_or(0), fieldName, userID, optionalParam(details.language)),
                         1};
}

QCoro::Task<EditedFieldNamesResponse> EditQualificationData::getEditedFieldNames(QString logBookID,
                                                                                 qint64 qualificationTypeID,
                                                                                 qint64 qualificationID)
{
    // DISTINCT covers the pair of name and step: a field changed three times in step 2 and once in
    // step 4 comes back as two entries.
    QString sql = QStringLiteral("select distinct fieldName, stepNo from TulvoEditDetails where logBookID = ? and "
                                 "qualificationTypeID = ?");
    QVariantList params = sqlParams(logBookIdParam(logBookID), qualificationTypeID);
    // The condition and its parameter are added together, because parameters are matched to
    // placeholders by position. With qualificationID 7 the statement has three of each, with 0
    // only two.
    if (qualificationID != 0) {
        sql += QStringLiteral(" and qualificationID = ?");
        params << qualificationID;
    }
    const SqlRows rows = co_await DBHelper::getRawQueryResult(sql, params);
    std::vector<EditedFieldInfo> fields;
    fields.reserve(rows.size());
    for (const SqlRow &row : rows) {
        EditedFieldInfo field;
        // The name is decrypted only after the query has removed duplicates on the cipher text, so
        // each distinct pair costs one decryption.
        field.fieldName = decryptedText(row, QStringLiteral("fieldName"));
        field.stepNo = row.value(QStringLiteral("stepNo")).toLongLong();
        fields.push_back(std::move(field));
    }
    EditedFieldNamesResponse response;
    response.data = std::move(fields);
    co_return response;
}

QCoro::Task<EditedTransactionResponse> EditQualificationData::getEditedTransaction(QString logBookID,
                                                                                   qint64 qualificationTypeID,
                                                                                   qint64 stepNo, QString fieldName,
                                                                                   qint64 qualificationID,
                                                                                   bool toServer)
{
    // Sorting by id gives the order in which the changes were stored. For changes with ids 4, 9
    // and 12, toServer reads 4, 9, 12 and the default 12, 9, 4.
    const QString order = toServer ? QStringLiteral(" order by id asc") : QStringLiteral(" order by id desc");
    const QVariant logBook = logBookIdParam(logBookID);
    // The column holds cipher text, so a plain name would match no row.
    const QVariant name = encrypted(fieldName);
    QString sql;
    QVariantList params;
    // Zero means "any qualification of this type", so that branch leaves the condition out instead
    // of searching for an identifier of 0. The parameter order differs between the branches
    // because qualificationID comes second in the longer statement.
    if (qualificationID == 0) {
        sql = QStringLiteral("select transactions from TulvoEditDetails where logBookID = ? and "
                             "qualificationTypeID = ? and stepNo = ? and fieldName = ?");
        params = sqlParams(logBook, qualificationTypeID, stepNo, name);
    } else {
        sql = QStringLiteral("select transactions from TulvoEditDetails where logBookID = ? and qualificationID = ? "
                             "and qualificationTypeID = ? and stepNo = ? and fieldName = ?");
        params = sqlParams(logBook, qualificationID, qualificationTypeID, stepNo, name);
    }
    const SqlRows rows = co_await DBHelper::getRawQueryResult(sql + order, params);
    std::vector<EditedFieldTransaction> transactions;
    transactions.reserve(rows.size());
    // A row whose transaction cannot be decrypted or is not a JSON object throws, so the caller
    // gets the full history or a failure, not a shortened list.
    for (const SqlRow &row : rows)
        transactions.push_back(EditedFieldTransaction::fromJson(decryptedObject(row, QStringLiteral("transactions"))));
    EditedFieldDetails details;
    details.transactions = std::move(transactions);
    EditedTransactionResponse response;
    response.data = std::move(details);
    co_return response;
}

QCoro::Task<qint64> EditQualificationData::updateEditedValues(QString logBookID, QualificationType type,
                                                              Json record)
{
    // A logbook without a row is no error here: the update matches nothing and the answer is 0.
    const SqlCommand command = recordWriteCommand(logBookID, type, record);
    co_return co_await DBHelper::updateRawQuery(command.sql, command.params);
}

QCoro::Task<std::optional<qint64>> EditQualificationData::updateEditedValuesRQMQ(QString logBookID,
                                                                                  qint64 qualificationID, Json record,
                                                                                  qint64 qualificationTypeID)
{
    const std::optional<SqlCommand> command = recordWriteCommandRQMQ(logBookID, qualificationID, record,
                                                                     qualificationTypeID);
    // Nothing means the type has no table of its own and no statement ran; 0 means the statement
    // ran but matched no row.
    if (!command)
        co_return std::nullopt;
    co_return co_await DBHelper::updateRawQuery(command->sql, command->params);
}

SqlCommand EditQualificationData::recordWriteCommand(const QString &logBookID, QualificationType type,
                                                     const Json &record)
{
    // A column name cannot be a bound parameter, so it is placed into the text from the
    // qualification type, while the record and the logbook are bound. No requiredChanges is set,
    // so a batch goes on even when no row matched.
    return {QStringLiteral("update TulvoLogBook set %1 = ? where logBookID = ?").arg(qualificationColumnName(type)),
            sqlParams(encryptedJson(record), logBookIdParam(logBookID))};
}

std::optional<SqlCommand> EditQualificationData::recordWriteCommandRQMQ(const QString &logBookID,
                                                                        qint64 qualificationID, const Json &record,
                                                                        qint64 qualificationTypeID)
{
    const qualificationtype::Entry *kind = qualificationtype::find(qualificationTypeID);
    // Both an unknown type and a chain type end here; the latter keeps its record in a column of
    // TulvoLogBook and is written by recordWriteCommand.
    if (!kind || !kind->isRecurring())
        return std::nullopt;
    // Fixed names of the registry, never a text from outside.
    const QString sql = QStringLiteral("update %1 set %2 = ? where logBookID = ? and %3 = ?")
                            .arg(QLatin1String(kind->table), QLatin1String(kind->column), QLatin1String(kind->idKey));
    return SqlCommand{sql, sqlParams(encryptedJson(record), logBookIdParam(logBookID), qualificationID)};
}
