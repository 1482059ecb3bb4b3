/*
 * Keeps the offline copy of logbooks, the logged-in user, attachments and step backups in local
 * SQLite tables, with the records held as encrypted JSON. Reads fetch a row, decrypt its column
 * and build a model from it; writes run the other way, through encryptedJson. Taking a logbook
 * offline writes its TulvoLogBook and TulvoCommonValues rows together, and later methods read or
 * rewrite single columns of them by logBookID. Changes that must hold together are gathered as
 * SqlCommand lists first and then run in one transaction. A separate table of prepared list rows,
 * with a pending mark, serves the logbook list without decrypting the records again.
 */
#include "servicelayer/data/LogBookData.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/data/QualificationStatusData.h"
#include "servicelayer/security/CipherKey.h"
#include "servicelayer/security/Crypto.h"

#include <utility>

using namespace localstore;

namespace {

// Shared by insertLogBookData, addCommonValues and addCommonValuesCommand, which bind by position:
// record, logbook, creator, creation time, modifier, modification time. A change to the column
// order has to be made in all three. On insert, the creator and modifier pairs get the same user
// and time.
const QString insertCommonValuesSql = QStringLiteral(
    "INSERT INTO TulvoCommonValues (commonValues, logBookID, createdBy, createdOn, modifiedBy, modifiedOn) "
    "VALUES (?,?,?,?,?,?)");

// The offline list row of one TulvoLogBook row, its records decrypted to JSON text.
FilteredList listRow(const SqlRow &row)
{
    // Covers every selected column, the encrypted ones included; only the three plain ones are
    // taken from it. The row must therefore come from a SELECT that carries logBookID, createdBy
    // and createdOn.
    const Json plain = rowToJson(row);
    Json map = Json::object();
    map["logBookID"] = plain["logBookID"];
    map["logBookNumber"] = decryptedText(row, QStringLiteral("logBookNumber")).toStdString();
    map["createdBy"] = plain["createdBy"];
    map["createdOn"] = plain["createdOn"];
    // The row decodes both records from their JSON text.
    map["logBookStartOff"] = decryptedText(row, QStringLiteral("logBookStartOff")).toStdString();
    map["qualificationStatus"] = decryptedText(row, QStringLiteral("qualificationStatus")).toStdString();
    FilteredList item = FilteredList::fromJson(map);
    item.decodeEmbedded();  // a damaged row is found here, while it is read
    item.isMaintenanceReminderAvailable = false;
    item.isDefault = false;
    return item;
}

// Of an encrypted record, only the given fields, as JSON text: the dashboard's
// list needs a handful of fields, and decoding the whole record is most of the
// cost of reading a row.
std::string shownFields(const SqlRow &row, const QString &column, std::initializer_list<const char *> keys)
{
    // The record is decoded in full once here, so a damaged one throws before anything is cut
    // down. FilteredList's own decoding then has only the short text to parse.
    const Json all = decryptedObject(textColumn(row, column), column);
    Json shown = Json::object();
    // A key the record lacks is left out rather than written as null, while a key present with a
    // null value is kept. Asked for "language" and "companyName", the record
    // {"language":"en","model":"X"} gives {"language":"en"}.
    for (const char *key : keys)
        if (const auto it = all.find(key); it != all.end())
            shown[key] = *it;
    return shown.dump();
}

// The offline list row of one TulvoLogBook row with only what the dashboard
// shows of its logbook record (maker, type, company, officer, language) and of
// its progress record (tulvoStatus).
FilteredList shownListRow(const SqlRow &row)
{
    SqlRow plainColumns;
    // Only the unencrypted columns go through rowToJson, so the long cipher texts of the two
    // records are not turned into JSON strings just to be overwritten below.
    for (const QString &column : {QStringLiteral("logBookID"), QStringLiteral("createdBy"), QStringLiteral("createdOn")})
        plainColumns.append(column, row.value(column));
    Json map = rowToJson(plainColumns);
    map["logBookNumber"] = decryptedText(row, QStringLiteral("logBookNumber")).toStdString();
    map["logBookStartOff"] = shownFields(row, QStringLiteral("logBookStartOff"),
                                         {"manufacturer", "equipmentType", "companyName", "qualificationOfficer", "language"});
    map["qualificationStatus"] = shownFields(row, QStringLiteral("qualificationStatus"), {"tulvoStatus"});
    FilteredList item = FilteredList::fromJson(map);
    item.decodeEmbedded();  // a damaged row is found here, while it is read
    item.isMaintenanceReminderAvailable = false;
    item.isDefault = false;
    return item;
}

} // namespace

// ---- taking a logbook offline ---------------------------------------------

CommonValues LogBookData::commonValuesFor(const LogBookDetails &logBook)
{
    // Ranges are checked before anything is built, so insertLogBookData, which calls this first,
    // fails before it writes. Missing ranges are an error, but a present and empty list passes and
    // gives empty weight texts.
    if (!logBook.ranges)
        throw LocalStoreError(QStringLiteral("the logbook has no ranges"));
    QStringList maxWeights;
    QStringList readOutWeights;
    QString weighingPlatform;
    for (const Range &range : *logBook.ranges) {
        if (!range.maxWeight || !range.readOutWeight)
            throw LocalStoreError(QStringLiteral("a range of the logbook lacks its maximum or read-out weight"));
        maxWeights << *range.maxWeight;
        readOutWeights << *range.readOutWeight;
        // The weights of all ranges are collected, but only one platform is kept: the last one
        // that is not empty. A later range without a platform does not clear an earlier one.
        if (range.weighingPlatform && !range.weighingPlatform->isEmpty())
            weighingPlatform = *range.weighingPlatform;
    }
    CommonValues values;
    values.manufacturer = logBook.manufacturer;
    values.equipmentType = logBook.equipmentType;
    values.model = logBook.model;
    values.serialNumber = logBook.serialNumber;
    values.logBookID = logBook.logBookID;
    values.companyName = logBook.companyName;
    EquipmentRange range;
    // Several ranges become one text in range order: maximum weights "100" and "200" give
    // "100/200". The read-out weights are joined the same way, so the n-th part of both texts
    // belongs to the same range.
    range.maxWeight = maxWeights.join(QLatin1Char('/'));
    range.readOutWeight = readOutWeights.join(QLatin1Char('/'));
    range.weighingPlatform = weighingPlatform;
    values.equipmentRange = range;
    return values;
}

// Builds the progress record of a logbook on which no work has been done: the current
// qualification is the first of the chain. A logbook without an identifier leaves the record's
// logBookID unset, and the execution date is the local time stamp of this call. Nothing is stored
// here; insertLogBookData takes the record as its second argument.
LogBookStatusDetails LogBookData::firstProgressRecord(const LogBookDetails &logBook, const QString &language)
{
    LogBookStatusDetails status;
    status.isOffLine = true;
    status.tulvoStatus = 1;
    status.currentQualification = qualificationtype::code(qualificationtype::firstInChain());
    if (logBook.logBookID)
        status.logBookID = QString::number(*logBook.logBookID);
    status.logBookNumber = logBook.logBookNumber;
    status.companyName = logBook.companyName;
    status.companyEmailID = logBook.companyEmailId;
    status.equipmentName = logBook.equipmentType;
    status.language = language;
    status.executedDate = now();
    return status;
}

// Both arguments are taken by value because the coroutine can be suspended while it reads the
// user, and a reference could outlive the caller's object. The identifier and number are checked
// before they are dereferenced in the commands. The row starts with firstSyncStatus, the value
// resetLogbook later requires.
QCoro::Task<> LogBookData::insertLogBookData(LogBookDetails logBook, LogBookStatusDetails firstStatus)
{
    const CommonValues values = commonValuesFor(logBook);
    if (!logBook.logBookID || !logBook.logBookNumber)
        throw LocalStoreError(QStringLiteral("the logbook has no identifier or number"));

    const QString userId = co_await appUserId();
    // Refuses a user identifier that is not a whole number before any row is touched. The common
    // values row gets the number written back as text, the logbook row the text as it was read.
    const qint64 userNumber = wholeNumber(userId, QStringLiteral("the user identifier"));
    const QString time = now();

    // Everything is prepared before the transaction opens: nothing else can
    // run between its statements. Rows an earlier attempt left for the same
    // logbook are replaced, so taking it offline again never stores it twice.
    const QList<SqlCommand> commands = {
        {QStringLiteral("DELETE FROM TulvoCommonValues WHERE logBookID = ?"), {*logBook.logBookID}},
        {QStringLiteral("DELETE FROM TulvoLogBook WHERE logBookID = ?"), {*logBook.logBookID}},
        {insertCommonValuesSql,
         {encryptedJson(values.toJson()), *logBook.logBookID, QString::number(userNumber), time,
          QString::number(userNumber), time}},
        {QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, dq, oq, iq, pq, qr, "
                        "qualificationStatus, qualificationsyncstatus, createdBy, createdOn, modifiedBy, modifiedOn) "
                        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
         {*logBook.logBookID, encrypted(*logBook.logBookNumber), encryptedJson(logBook.toJson()), QString(""),
          QString(""), QString(""), QString(""), QString(""), encryptedJson(firstStatus.toJson()), firstSyncStatus,
          userId, time, userId, time}},
    };
    // The two deletes run before the inserts in list order, inside the same transaction. If an
    // insert fails, the rows of the earlier attempt must still be there, which separate statements
    // could not ensure.
    co_await DBHelper::executeInTransaction(commands);
}

// ---- common values ------------------------------------------------------------

QCoro::Task<qint64> LogBookData::addCommonValues(CommonValues values)
{
    const QString userId = QString::number(co_await appUserIdNumber());
    const QString time = now();
    co_return co_await DBHelper::insertQuery(
        insertCommonValuesSql,
        sqlParams(encryptedJson(values.toJson()), values.logBookID ? QVariant(*values.logBookID) : QVariant(), userId, time,
         userId, time));
}

// No row is not an error here: data stays null, and resetLogbook and resetReviewer test for that.
// A row whose column cannot be decrypted or decoded still throws.
QCoro::Task<TulvoResponse> LogBookData::getCommonValues(QString logBookID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT commonValues FROM TulvoCommonValues WHERE logBookID = ?"), sqlParams(logBookIdParam(logBookID)));
    TulvoResponse response;
    if (!rows.isEmpty())
        response.data = decryptedObject(rows.first(), QStringLiteral("commonValues"));
    co_return response;
}

// Replaces the whole encrypted record, so the caller must pass complete values, not just the
// changed fields. The row is found by the logBookID inside the values.
QCoro::Task<qint64> LogBookData::updateCommonValues(CommonValues values)
{
    const SqlCommand command = updateCommonValuesCommand(values);
    co_return co_await DBHelper::updateRawQuery(command.sql, command.params);
}

// The same insert as addCommonValues, returned instead of run, so that a caller can place it in
// its own transaction. It awaits the user identifier, so it has to be built before that
// transaction opens.
QCoro::Task<SqlCommand> LogBookData::addCommonValuesCommand(CommonValues values)
{
    const QString userId = QString::number(co_await appUserIdNumber());
    const QString time = now();
    co_return SqlCommand{insertCommonValuesSql,
                         sqlParams(encryptedJson(values.toJson()),
                                   values.logBookID ? QVariant(*values.logBookID) : QVariant(), userId, time, userId,
                                   time)};
}

// Without a logBookID the parameter is NULL, and in SQL "logBookID = NULL" is true for no row, so
// the update changes nothing. modifiedBy and modifiedOn are left as they were.
SqlCommand LogBookData::updateCommonValuesCommand(const CommonValues &values)
{
    return {QStringLiteral("UPDATE TulvoCommonValues SET commonValues = ? WHERE logBookID = ?"),
            sqlParams(encryptedJson(values.toJson()), values.logBookID ? QVariant(*values.logBookID) : QVariant())};
}

// ---- the logbook row ------------------------------------------------------------

QCoro::Task<OfflineLogbookList> LogBookData::getLogbookList()
{
    co_return co_await readLogbookList(&listRow);
}

// Same query, order and handling of damaged rows as getLogbookList; only the row reader differs.
// Fields outside the short lists in shownListRow are absent from these rows, so they must not be
// taken for full records.
QCoro::Task<OfflineLogbookList> LogBookData::getShownLogbookList()
{
    co_return co_await readLogbookList(&shownListRow);
}

// Reads only the two identifiers and decrypts nothing, so a damaged record does not stop it. The
// row ids can then be passed in portions to storedLogbookRows.
QCoro::Task<QList<LogBookData::StoredKey>> LogBookData::getStoredLogbookKeys()
{
    // Highest logbook first, as readLogbookList; the row id settles ties the
    // way the index orders them, so the order needs no sorting.
    SqliteStatement statement = DBHelper::database().prepare(
        QStringLiteral("SELECT id, logBookID FROM TulvoLogBook ORDER BY logBookID DESC, id DESC"));
    QList<StoredKey> keys;
    while (statement.step())
        keys.append({statement.column(0).toLongLong(), statement.column(1).toLongLong()});
    co_return keys;
}

// The query has no ORDER BY, so the rows need not come back in the order of the keys; the id
// column is selected to match them up. A key without a row is simply missing from the result, and
// a repeated key gives its row once.
SqlRows LogBookData::storedLogbookRows(const QList<qint64> &keys)
{
    if (keys.isEmpty())
        return {};
    QString placeholders = QStringLiteral("?");
    // One placeholder for each key: three keys give "?" plus two times ",?", which is "?,?,?". The
    // early return above matters, because an empty list would still leave one "?" with nothing to
    // bind.
    placeholders += QStringLiteral(",?").repeated(keys.size() - 1);
    QVariantList params;
    params.reserve(keys.size());
    for (qint64 key : keys)
        params.append(key);
    return DBHelper::database().query(
        QStringLiteral("SELECT id, logBookID, logBookNumber, createdBy, createdOn, logBookStartOff, qualificationStatus "
                       "FROM TulvoLogBook WHERE id IN (%1)")
            .arg(placeholders),
        params);
}

// Opens the dashboard's row reader to callers that fetch rows in portions. Unlike readLogbookList
// it neither skips nor logs: an unreadable row throws, and the caller has to deal with it.
FilteredList LogBookData::shownLogbookRow(const SqlRow &row)
{
    return shownListRow(row);
}

// Gives the rows marked pending, whose prepared list row is not to be used yet. storeListRows
// writes pending as 0, which takes a key off this list and lets storedListRows return it.
QList<qint64> LogBookData::keysWithoutListRow()
{
    // From the partial index of the pending rows: nothing to read when none is.
    SqliteStatement statement = DBHelper::database().prepare(
        QStringLiteral("SELECT id FROM %1 WHERE pending = 1").arg(DBHelper::listRowTableName()));
    QList<qint64> keys;
    while (statement.step())
        keys.append(statement.column(0).toLongLong());
    return keys;
}

void LogBookData::storeListRows(const QList<std::pair<qint64, QVariant>> &rows)
{
    if (rows.isEmpty())
        return;
    // The table name is put into the SQL text because SQLite cannot bind names as parameters; the
    // values themselves are bound.
    SqliteDatabase &db = DBHelper::database();
    const QString insert =
        QStringLiteral("INSERT OR REPLACE INTO %1 (id, shownFields, pending) VALUES (?, ?, 0)").arg(DBHelper::listRowTableName());
    // One transaction spares a commit for every row and makes the batch visible as a whole. Commit
    // is reached only after every row was written, since a failing statement leaves the loop by
    // exception.
    SqliteTransaction transaction(db);
    for (const auto &[key, shown] : rows)
        db.execute(insert, {key, shown});
    transaction.commit();
}

QHash<qint64, QByteArray> LogBookData::storedListRows(const QList<qint64> &keys)
{
    QHash<qint64, QByteArray> rows;
    if (keys.isEmpty())
        return rows;
    QString placeholders = QStringLiteral("?");
    placeholders += QStringLiteral(",?").repeated(keys.size() - 1);
    // Pending rows are filtered out, so a key missing from the result means there is no usable
    // prepared row, not that the logbook is gone. An empty key list returns before any SQL is
    // built.
    SqliteStatement statement = DBHelper::database().prepare(
        QStringLiteral("SELECT id, shownFields FROM %1 WHERE id IN (%2) AND pending = 0")
            .arg(DBHelper::listRowTableName(), placeholders));
    // SQLite counts parameters from 1 but result columns from 0: keys.at(0) is bound to parameter
    // 1, while the id is read from column 0.
    for (int i = 0; i < keys.size(); ++i)
        statement.bind(i + 1, keys.at(i));
    rows.reserve(keys.size());
    while (statement.step())
        rows.insert(statement.column(0).toLongLong(), statement.columnUtf8(1));
    return rows;
}

// Only an offline list row that cannot be read is logged here; every other
// failure travels to the caller.
void LogBookData::logUnreadableRow(const SqlRow &row)
{
    // Has to be called inside the catch block: the error is not passed in, and its text is taken
    // from the exception being handled.
    Errorlog::capture(QStringLiteral("LogBookData"), QStringLiteral("getLogbookList"), QStringLiteral("logbookdata"),
                      QStringLiteral("logbook %1 left out of the offline list: %2")
                          .arg(row.value(QStringLiteral("logBookID")).toString(), Errorlog::currentErrorText()),
                      QString());
}

// Shared by both list calls, with readRow deciding how much of each record is kept. One damaged
// row must not hide the others, so it is logged and counted: of five rows with one unreadable,
// data holds four and skippedRows is 1.
QCoro::Task<OfflineLogbookList> LogBookData::readLogbookList(FilteredList (*readRow)(const SqlRow &))
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT logBookID, logBookNumber, createdBy, createdOn, logBookStartOff, qualificationStatus "
                       "FROM TulvoLogBook ORDER BY logBookID DESC"));
    std::vector<FilteredList> list;
    list.reserve(rows.size());
    int skipped = 0;
    for (const SqlRow &row : rows) {
        // The handler for the missing key must stand before the catch-all. Otherwise every row
        // would be logged as damaged and the caller would get an empty list instead of the real
        // cause.
        try {
            list.push_back(readRow(row));
        } catch (const LocalDataKeyMissingError &) {
            throw;  // not one damaged row: nothing local can be read
        } catch (...) {
            logUnreadableRow(row);
            ++skipped;
        }
    }
    OfflineLogbookList response;
    response.data = std::move(list);
    response.skippedRows = skipped;
    co_return response;
}

// Unlike getCommonValues, a missing logbook is an error here: firstRow throws with the logbook's
// identifier in the message.
QCoro::Task<LogBook> LogBookData::getLogbookStartOff(QString logBookID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT logBookStartOff FROM TulvoLogBook WHERE logBookID = ?"), sqlParams(logBookIdParam(logBookID)));
    LogBook response;
    response.data = LogBookDetails::fromJson(
        decryptedObject(firstRow(rows, QStringLiteral("logbook %1").arg(logBookID)), QStringLiteral("logBookStartOff")));
    co_return response;
}

// Hands on the column's value as JSON without checking its type, so it can be null. resetLogbook
// tests for an integer before it compares.
QCoro::Task<TulvoResponse> LogBookData::getLogbookSyncStatus(QString logBookID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT qualificationsyncstatus FROM TulvoLogBook WHERE logBookID = ?"),
        sqlParams(logBookIdParam(logBookID)));
    TulvoResponse response;
    response.data = rowToJson(firstRow(rows, QStringLiteral("logbook %1").arg(logBookID)))["qualificationsyncstatus"];
    co_return response;
}

// The qualification type is what gets stored as the sync status. Once this value differs from
// firstSyncStatus, resetLogbook refuses the logbook.
QCoro::Task<qint64> LogBookData::updateLogbookSyncStatus(qint64 qualificationTypeID, QString logBookID)
{
    co_return co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoLogBook SET qualificationsyncstatus = ? WHERE logBookID = ?"),
        sqlParams(qualificationTypeID, logBookIdParam(logBookID)));
}

// ---- progress record --------------------------------------------------------------

QCoro::Task<LogBookStatus> LogBookData::getLogBookStatus(QString logBookID)
{
    // The whole progress record sits in one encrypted column, so it is read in full even for a
    // single qualification. On return data is set; a missing row or unreadable record throws
    // instead.
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT qualificationStatus FROM TulvoLogBook WHERE logBookID = ?"),
        sqlParams(logBookIdParam(logBookID)));
    LogBookStatus response;
    response.data = LogBookStatusDetails::fromJson(decryptedObject(
        firstRow(rows, QStringLiteral("logbook %1").arg(logBookID)), QStringLiteral("qualificationStatus")));
    co_return response;
}

// Picks one entry out of the full progress record. Data stays null both when the record has no
// place for the type and when that place is still empty, so the caller cannot tell the two apart.
QCoro::Task<TulvoResponse> LogBookData::getQualificationStatus(QString logBookID, qint64 qualificationTypeID)
{
    const LogBookStatus status = co_await getLogBookStatus(logBookID);
    TulvoResponse response;
    if (const auto *entry = status.data->statusFor(qualificationTypeID); entry && *entry)
        response.data = (*entry)->toJson();
    co_return response;
}

// Overwrites the complete progress record. To change one entry, read it with getLogBookStatus,
// alter that and pass the whole record back.
QCoro::Task<qint64> LogBookData::updateQualificationStatus(LogBookStatusDetails status, QString logBookID)
{
    co_return co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = ?"),
        sqlParams(encryptedJson(status.toJson()), logBookIdParam(logBookID)));
}

// ---- the logged-in user ---------------------------------------------------------------

QCoro::Task<> LogBookData::addUserDetails(AuthLoginResponse login)
{
    // Without the key of the local data the copy could not be written, and
    // online work does not need it.
    if (CipherKey::isLocalDataLocked())
        co_return;
    // Checked before anything is deleted, so a login answer without a usable identifier leaves the
    // user kept earlier in place.
    if (!login.userId)
        throw LocalStoreError(QStringLiteral("the login answer has no user identifier"));
    const qint64 userID = wholeNumber(*login.userId, QStringLiteral("the user identifier"));

    // The tokens are taken out of a JSON copy before it is encrypted, so they never reach the
    // TulvoUser row. Erasing a key that is absent does nothing. getUserDetails later reads the
    // same "data" object.
    Json stored = login.toJson();
    if (auto data = stored.find("data"); data != stored.end() && data->is_object()) {
        for (const char *secret : {"token", "refreshToken", "ssoToken"})
            data->erase(secret);
    }

    // The user kept before is replaced in one transaction: a failure or a
    // crash in between leaves the earlier copy, never none, and the store
    // flushes once.
    const QString time = now();
    const QString userText = QString::number(userID);
    // The delete has no WHERE: it removes whichever user was kept, so after the commit the table
    // holds just this one.
    const QList<SqlCommand> commands = {
        {QStringLiteral("DELETE FROM TulvoUser"), {}},
        {QStringLiteral("INSERT INTO TulvoUser (userID, userDetails, createdBy, createdOn, modifiedBy, modifiedOn) "
                        "VALUES (?,?,?,?,?,?)"),
         sqlParams(userID, encryptedJson(stored), userText, time, userText, time)},
    };
    co_await DBHelper::executeInTransaction(commands);
}

// Finds only the user stored by the last addUserDetails; another identifier throws because there
// is no row. The stored JSON is the login answer, so the details are taken from its "data" object,
// and a record without one is an error.
QCoro::Task<User> LogBookData::getUserDetails(QString userID)
{
    const qint64 id = wholeNumber(userID, QStringLiteral("the user identifier"));
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT userDetails FROM TulvoUser WHERE userID = ?"), sqlParams(id));
    const Json stored = decryptedObject(firstRow(rows, QStringLiteral("user %1").arg(id)), QStringLiteral("userDetails"));
    const auto data = stored.find("data");
    if (data == stored.end() || !data->is_object())
        throw LocalStoreError(QStringLiteral("the stored user %1 has no user data").arg(id));
    User response;
    response.data = UserDetails::fromJson(*data);
    co_return response;
}

// ---- attachments ------------------------------------------------------------------

QCoro::Task<TulvoResponse> LogBookData::addAttachment(QString base64Contents, QString fileName, QString logBookID)
{
    // An empty identifier is allowed and stored as 0, for a file added before its logbook is
    // known; updateAttachment sets the real one later. Any other text must be a whole number, or
    // nothing is inserted.
    const qint64 logBook = logBookID.isEmpty() ? 0 : wholeNumber(logBookID, QStringLiteral("the logbook identifier"));
    const QString userId = QString::number(co_await appUserIdNumber());
    const QString time = now();

    AttachmentDetails details;
    // The row id does not exist until the insert has run, so the encrypted record carries 0. The
    // caller gets the real id as the response's data and needs it for getAttachment.
    details.id = 0;
    details.fileType = QString();
    details.fileName = fileName;
    details.fileContents = base64Contents.toStdString();
    details.fileStatus = true;

    TulvoResponse response;
    response.data = co_await DBHelper::insertQuery(
        QStringLiteral("INSERT INTO TulvoLogBookAttachment (attachmentDetails, logBookID, createdBy, createdOn, "
                       "modifiedBy, modifiedOn) VALUES (?,?,?,?,?,?)"),
        sqlParams(encryptedJson(details.toJson()), logBook, userId, time, userId, time));
    co_return response;
}

// Throws when no row has the id, as decryptedStoredObject fails like firstRow does.
QCoro::Task<FileAttachment> LogBookData::getAttachment(qint64 attachmentID)
{
    // Read as stored: a file's Base64 text is large, and reaching it through
    // a QString decoded it twice.
    const std::optional<QByteArray> stored = co_await DBHelper::getStoredText(
        QStringLiteral("SELECT attachmentDetails FROM TulvoLogBookAttachment WHERE id = ?"), sqlParams(attachmentID));
    Json object = decryptedStoredObject(stored, QStringLiteral("attachment %1").arg(attachmentID),
                                        QStringLiteral("attachmentDetails"));
    // The contents are taken over, not copied: the record reads them as they stand.
    Json contents;
    // Leaves null in the object, so fromJson does not copy the large text. If the field is absent,
    // contents stays null and the result has null contents.
    if (const auto found = object.find("fileContents"); found != object.end())
        contents = std::exchange(*found, Json());
    FileAttachment response;
    response.data = AttachmentDetails::fromJson(object);
    response.data->fileContents = std::move(contents);
    co_return response;
}

// Only the plain logBookID column changes, so the encrypted file is neither read nor written
// again.
QCoro::Task<qint64> LogBookData::updateAttachment(QString logBookID, qint64 attachmentID)
{
    const qint64 logBook = wholeNumber(logBookID, QStringLiteral("the logbook identifier"));
    co_return co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoLogBookAttachment SET logBookID = ? WHERE id = ?"), sqlParams(logBook, attachmentID));
}

// Works on the local row alone and sends nothing. It returns the attachment as JSON with fileType
// replaced by the fixed attachmentFileType, whatever the record held.
QCoro::Task<TulvoResponse> LogBookData::callAttachmentAPI(qint64 attachmentID)
{
    FileAttachment attachment = co_await getAttachment(attachmentID);
    TulvoResponse response;
    if (attachment.data) {
        // The contents are moved, not copied: written as null, then put in
        // their place.
        Json contents = std::exchange(attachment.data->fileContents, Json());
        Json object = attachment.data->toJson();
        object["fileContents"] = std::move(contents);
        object["fileType"] = attachmentFileType;
        response.data = std::move(object);
    }
    co_return response;
}

// The list is taken by value because the loop awaits between its steps and must keep its own copy.
// Each delete runs on its own, so a failure stops the loop with the earlier ones already done. An
// id without a row deletes nothing.
QCoro::Task<> LogBookData::deleteAttachments(QList<qint64> attachmentIDs)
{
    for (const qint64 id : attachmentIDs)
        co_await DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoLogBookAttachment WHERE id = ?"),
                                          sqlParams(id));
}

// ---- reset ------------------------------------------------------------------------

QCoro::Task<> LogBookData::resetLogbook(QString logBookID)
{
    // Once part of the chain is on the server, the next upload resumes after it
    // and then removes the logbook: a redone DQ or IQ would never be sent.
    const TulvoResponse syncStatus = co_await getLogbookSyncStatus(logBookID);
    // The type is tested first because get on a null value would throw a JSON error instead of the
    // refusal. Nothing has been changed at this point.
    if (!syncStatus.data.is_number_integer() || syncStatus.data.get<qint64>() != firstSyncStatus)
        throw LogbookResetRefused(logBookID);

    // All reading and checking comes before the batch is built, so a missing row or damaged record
    // ends the reset with the logbook untouched.
    const QVariant id = logBookIdParam(logBookID);
    const TulvoResponse stored = co_await getCommonValues(logBookID);
    if (stored.data.is_null())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    values.reviewer = emptyReviewer();
    const LogBookStatus current = co_await getLogBookStatus(logBookID);
    LogBookStatusDetails status = current.data.value_or(LogBookStatusDetails{});
    QualificationStatusData::applyUpdate(status, 0, {.isResetLogbook = true});

    // The chain's records are redone, but for the routine checks, which the
    // user keeps (their own record, not part of the qualification).
    QStringList emptied;
    QStringList placeholders;
    // Starts with the logbook because "logBookID = ?" stands before the IN list in the SQL; the
    // type ids follow in the order of their placeholders. Two redone types give "IN (?, ?)" and
    // the parameters logbook, first type, second type.
    QVariantList redoneTypes{id};
    for (const qualificationtype::Entry &kind : qualificationtype::chain()) {
        if (kind.type == QualificationType::RC)
            continue;
        // Column names cannot be bound, so they become part of the SQL text. They come from the
        // program's own chain table, not from input.
        emptied.append(QStringLiteral("%1 = NULL").arg(QLatin1String(kind.column)));
        placeholders.append(QStringLiteral("?"));
        redoneTypes.append(kind.id());
    }
    // Records, edit rows, reviewer and progress change together or not at all.
    QList<SqlCommand> batch;
    batch.append(SqlCommand{QStringLiteral("UPDATE TulvoLogBook SET %1 WHERE logBookID = ?")
                                .arg(emptied.join(QStringLiteral(", "))),
                            sqlParams(id), 1});
    // Only the edit history of the records emptied above goes: the MQs and
    // RQs (and the RC) keep theirs, which their upload still sends.
    batch.append(SqlCommand{QStringLiteral("UPDATE TulvoEditDetails SET transactions = NULL, logBookID = 0, "
                                           "qualificationTypeID = 0, stepNo = 0, fieldID = 0, fieldName = NULL, "
                                           "userID = 0, language = NULL WHERE logBookID = ? AND qualificationTypeID "
                                           "IN (%1)")
                                .arg(placeholders.join(QStringLiteral(", "))),
                            redoneTypes});
    batch.append(updateCommonValuesCommand(values));
    batch.append(QualificationStatusData::writeCommand(status, logBookID));
    // The chain is redone: its qualifications go under new keys.
    batch.append(RequestKeyStore::forgetLogbookCommand(id.toLongLong()));
    co_await DBHelper::executeInTransaction(batch);
}

// The flags are set to false explicitly, so the stored record says "not signed, not selected"
// instead of leaving them open. Used by both resetLogbook and resetReviewer.
Reviewer LogBookData::emptyReviewer()
{
    Reviewer reviewer;
    reviewer.reviewerIsAgreementSigned = false;
    reviewer.isSelected = false;
    reviewer.isDefault = false;
    return reviewer;
}

// The reviewer lives inside the encrypted common values, so the whole record is read, changed and
// written back. Without a record it throws, as there would be no row to update.
QCoro::Task<> LogBookData::resetReviewer(QString logBookID)
{
    const TulvoResponse stored = co_await getCommonValues(logBookID);
    if (stored.data.is_null())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    values.reviewer = emptyReviewer();
    co_await updateCommonValues(std::move(values));
}

// ---- step backups -------------------------------------------------------------------

QCoro::Task<qint64> LogBookData::addBackupData(qint64 logBookID, qint64 stepNo, qint64 qualificationTypeID, Json form)
{
    // Adds a row each time and leaves earlier backups alone. The form is stored encrypted, while
    // the three numbers stay plain so that getBackupData can search by them.
    co_return co_await DBHelper::insertQuery(
        QStringLiteral("INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) "
                       "VALUES (?,?,?,?)"),
        sqlParams(logBookID, stepNo, qualificationTypeID, encryptedJson(form)));
}

// No backup is a normal answer and gives null data. The SQL asks for the type before the step,
// unlike the argument list; all three are qint64, so a mix-up would compile and quietly find the
// wrong row or none.
QCoro::Task<TulvoResponse> LogBookData::getBackupData(qint64 logBookID, qint64 stepNo, qint64 qualificationTypeID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT backupData FROM TulvoBackupData WHERE logBookID = ? AND qualificationTypeID = ? "
                       "AND stepNo = ?"),
        sqlParams(logBookID, qualificationTypeID, stepNo));
    TulvoResponse response;
    if (!rows.isEmpty())
        response.data = decryptedObject(rows.first(), QStringLiteral("backupData"));
    co_return response;
}
