/*
 * Runs SQL on one SQLite connection and turns each SQLite failure it detects into an exception,
 * with a full disk as a type of its own. A run takes a prepared statement out of the connection's
 * small cache, binds the values, steps it to the end or to its first row, and puts it back reset.
 * A statement whose run throws is finalised while unwinding and does not return to the cache.
 * Transactions wrap such runs and roll back unless the commit succeeded. The connection must
 * outlive its statements and transactions, which hold a bare pointer or a reference to it.
 */
#include "servicelayer/data/SqliteDatabase.h"

#include <sqlite3.h>

#include <limits>

namespace {

// A failed open can leave no handle at all when SQLite could not allocate one, hence the text for
// null.
QString lastMessage(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Reads the message from the connection, so it must run before another SQLite call on the same
// connection replaces it.
[[noreturn]] void fail(sqlite3 *db, int code, const QString &what)
{
    const QString message = what + QStringLiteral(": ") + lastMessage(db);
    // Extended codes keep the primary code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
    // gives 5 (SQLITE_BUSY). The mask therefore recognises a full disk in either form.
    if ((code & 0xff) == SQLITE_FULL)
        throw SqliteDiskFullError(code, message);
    throw SqliteError(code, message);
}

} // namespace

SqliteError::SqliteError(int code, const QString &message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

QVariant SqlRow::value(const QString &column) const
{
    // The first match wins: when a query selects two columns of the same name, the later one is
    // reachable only through columns().
    for (const auto &[name, value] : m_columns) {
        if (name == column)
            return value;
    }
    return {};
}

bool SqlRow::contains(const QString &column) const
{
    for (const auto &entry : m_columns) {
        if (entry.first == column)
            return true;
    }
    return false;
}

// ---- statement --------------------------------------------------------------

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    // On an error SQLite sets the statement pointer to null, so the throw below leaks nothing
    // although the destructor will not run.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc, QStringLiteral("cannot prepare \"%1\"").arg(sql));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

// The source is left with null pointers. Finalising null does nothing, so only the new owner
// releases the statement.
SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

void SqliteStatement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    // This test comes first because an invalid variant has no type the switch could handle and
    // would end in the exception below.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Each type of this group fits a signed 64-bit integer, so the conversion loses
            // nothing; a Bool is stored as 0 or 1.
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        // Only these types can exceed the column's range: 9223372036854775807 still binds,
        // 9223372036854775808 is refused.
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Larger than a signed 64-bit column can hold: refuse rather than wrap.
            if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                throw SqliteError(SQLITE_RANGE, QStringLiteral("integer too large for parameter %1").arg(index));
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local array is
            // gone before step() runs, so a borrowed pointer would dangle.
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default:
            throw SqliteError(SQLITE_MISMATCH, QStringLiteral("parameter %1 has an unsupported type %2")
                                                   .arg(index)
                                                   .arg(QString::fromLatin1(value.typeName())));
        }
    }
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("cannot bind parameter %1").arg(index));
}

void SqliteStatement::bindAll(const QVariantList &values)
{
    // SQLite treats a parameter left unbound as NULL without complaint, so a list that is too
    // short has to be caught here.
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != values.size()) {
        throw SqliteError(SQLITE_RANGE, QStringLiteral("statement takes %1 parameters, %2 given")
                                            .arg(expected)
                                            .arg(values.size()));
    }
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // This also covers a lock still held by another connection after the busy timeout. The call
    // does not return, so no value is missing here.
    fail(m_db, rc, QStringLiteral("statement failed"));
}

void SqliteStatement::reset()
{
    // The result code is ignored because sqlite3_reset only repeats the error of the last step,
    // which step() has already thrown.
    sqlite3_reset(m_stmt);
    // A reset alone keeps the bound values; clearing them also releases SQLite's copies of texts
    // and blobs.
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QVariant SqliteStatement::column(int column) const
{
    // The stored type is asked before any value is read, since a converting read can change what
    // SQLite reports. The texts and blobs are copied because SQLite's pointers end with the next
    // step or reset.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        // The text is fetched before its length, so that the byte count belongs to the UTF-8 form.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, column)));
    }
    default:
        return QVariant();
    }
}

QByteArray SqliteStatement::columnUtf8(int column) const
{
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return QByteArray();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    // Never null for a text, also for an empty one.
    return size > 0 ? QByteArray(text, size) : QByteArray("");
}

SqlRow SqliteStatement::row() const
{
    SqlRow r;
    const int count = columnCount();
    for (int i = 0; i < count; ++i)
        r.append(columnName(i), column(i));
    return r;
}

// ---- database ---------------------------------------------------------------

SqliteDatabase::SqliteDatabase(const QString &filePath) : m_filePath(filePath)
{
    const int rc = sqlite3_open_v2(filePath.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle and must be copied before the close. The close is
        // needed here because a throwing constructor gets no destructor call.
        const QString message = lastMessage(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(rc, QStringLiteral("cannot open %1: %2").arg(filePath, message));
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Another connection (a dialog's reader, a second window) may hold the file
    // for a moment: wait for it instead of failing a write that must land.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase()
{
    // The cache owns its statements as raw pointers, and an unfinalised one would keep the
    // connection alive after close_v2.
    for (const auto &[sql, statement] : m_kept)
        sqlite3_finalize(statement);
    // Every other statement is finalised by its owner, so close_v2 releases at
    // once; the last connection of a file in write-ahead mode folds the log
    // into the file and removes it then.
    sqlite3_close_v2(m_db);
}

bool SqliteDatabase::useWriteAheadLog()
{
    std::optional<QByteArray> mode;
    {
        SqliteStatement statement = prepare(QStringLiteral("PRAGMA journal_mode=WAL"));
        if (statement.step())
            mode = statement.columnUtf8(0);
    }
    // In either mode a commit returns only once it is on the disk.
    SqliteStatement full = prepare(QStringLiteral("PRAGMA synchronous=FULL"));
    while (full.step()) {
    }
    return mode && mode->compare("wal", Qt::CaseInsensitive) == 0;
}

SqliteStatement SqliteDatabase::prepare(const QString &sql)
{
    return SqliteStatement(m_db, sql);
}

SqliteStatement SqliteDatabase::statementFor(const QString &sql)
{
    // Searched from the end, where the most recently used statements are. Taking the entry out
    // hands its ownership to the returned object.
    for (qsizetype i = m_kept.size() - 1; i >= 0; --i) {
        if (m_kept[i].first == sql) {
            sqlite3_stmt *statement = m_kept.takeAt(i).second;
            return SqliteStatement(m_db, statement);
        }
    }
    return prepare(sql);
}

void SqliteDatabase::keep(const QString &sql, SqliteStatement statement)
{
    // Reset, it holds no lock and no read of the file open.
    statement.reset();
    // A nested run of the same text may have put its statement back first. That one stays, and
    // this one is finalised when the parameter goes out of scope.
    for (const auto &kept : std::as_const(m_kept)) {
        if (kept.first == sql)
            return;
    }
    if (m_kept.size() >= kKeptStatements)
        sqlite3_finalize(m_kept.takeFirst().second);
    // Clearing the pointer passes ownership to the list; otherwise the parameter's destructor
    // would finalise a statement still in the cache.
    m_kept.append({sql, std::exchange(statement.m_stmt, nullptr)});
}

void SqliteDatabase::execute(const QString &sql, const QVariantList &params)
{
    SqliteStatement statement = statementFor(sql);
    statement.bindAll(params);
    // Rows are discarded, but stepping must go on until SQLite reports the end for the statement
    // to complete.
    while (statement.step()) {
    }
    keep(sql, std::move(statement));
}

SqlRows SqliteDatabase::query(const QString &sql, const QVariantList &params)
{
    SqliteStatement statement = statementFor(sql);
    statement.bindAll(params);
    SqlRows rows;
    while (statement.step())
        rows.append(statement.row());
    keep(sql, std::move(statement));
    return rows;
}

std::optional<QByteArray> SqliteDatabase::queryFirstText(const QString &sql, const QVariantList &params)
{
    SqliteStatement statement = statementFor(sql);
    statement.bindAll(params);
    std::optional<QByteArray> text;
    // One step is enough: the reset in keep() ends the unfinished query. A first value that is not
    // text gives a null array, whereas no row gives an empty optional.
    if (statement.step())
        text = statement.columnUtf8(0);
    keep(sql, std::move(statement));
    return text;
}

qint64 SqliteDatabase::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 SqliteDatabase::changes() const
{
    return sqlite3_changes64(m_db);
}

bool SqliteDatabase::inTransaction() const
{
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, including a
    // rollback it makes itself after some errors.
    return sqlite3_get_autocommit(m_db) == 0;
}

// ---- transaction ------------------------------------------------------------

SqliteTransaction::SqliteTransaction(SqliteDatabase &db) : m_db(db)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at a
    // first write in the middle of the transaction.
    m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteTransaction::~SqliteTransaction()
{
    // The second test skips a transaction SQLite has already rolled back. The rollback uses
    // sqlite3_exec, which reports by code, because execute() could throw from a destructor.
    if (!m_done && m_db.inTransaction()) {
        // A failed rollback leaves nothing more to undo here; the error already travels.
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::commit()
{
    m_db.execute(QStringLiteral("COMMIT"));
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back what is open.
    m_done = true;
}
