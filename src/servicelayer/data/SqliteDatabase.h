#pragma once

// A small RAII layer over the SQLite 3 C API: one connection, prepared
// statements with bound parameters, row access, last insert id and changes.
//
// Values travel as QVariant: an invalid/null QVariant is SQL NULL, integers and
// booleans bind as INTEGER, floating point as REAL, QString as TEXT (UTF-8 with
// its explicit byte length, so embedded code-0 characters survive and equal
// texts compare equal byte for byte) and QByteArray as BLOB. Reading gives the
// same kinds back: qint64, double, QString, QByteArray or a null QVariant.

#include "servicelayer/data/DiskFullError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <stdexcept>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// A failure reported by SQLite (open, prepare, bind, step), with its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const QString &message);
    int code() const { return m_code; }

private:
    int m_code;
};

// SQLite found no room for a write (SQLITE_FULL): the disk is full, or the
// file reached its size limit. Nothing of the statement (or of its
// transaction) was kept.
class SqliteDiskFullError : public SqliteError, public DiskFullError {
public:
    using SqliteError::SqliteError;
};

// One result row: the selected columns by name, in selection order.
class SqlRow {
public:
    void append(const QString &column, const QVariant &value) { m_columns.append({column, value}); }

    // The value of the named column; a null QVariant when the row has no such column.
    QVariant value(const QString &column) const;
    bool contains(const QString &column) const;
    qsizetype size() const { return m_columns.size(); }
    const QList<std::pair<QString, QVariant>> &columns() const { return m_columns; }

private:
    QList<std::pair<QString, QVariant>> m_columns;
};

using SqlRows = QList<SqlRow>;

class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;

    // Binds one value to the 1-based parameter index.
    void bind(int index, const QVariant &value);
    // Binds the values to ?1..?n; the count must match the statement's parameters.
    void bindAll(const QVariantList &values);

    // Advances; true while a row is available.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant column(int column) const;
    // A text column's bytes as SQLite holds them (UTF-8), not decoded; a null
    // array when the value is not text.
    QByteArray columnUtf8(int column) const;
    SqlRow row() const;

private:
    friend class SqliteDatabase;
    // Takes over a statement prepared before (kept by the database).
    SqliteStatement(sqlite3 *db, sqlite3_stmt *statement) : m_db(db), m_stmt(statement) {}

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

class SqliteDatabase {
public:
    // Opens (creating when missing) the database file read-write.
    // Waits up to kBusyTimeoutMs for a lock another connection holds.
    explicit SqliteDatabase(const QString &filePath);
    static constexpr int kBusyTimeoutMs = 5000;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    const QString &filePath() const { return m_filePath; }

    // Commits go to a write-ahead log beside the file ("-wal", with its index
    // "-shm"), each flushed to the disk before the commit returns
    // (synchronous=FULL: a commit that returned survives a crash or a power
    // loss, as with the rollback journal, at about a third of the flushes).
    // Readers on other connections see the last commit and do not wait for a
    // writer. The two files are made with the permissions the database file
    // has then. The log is folded into the file (checkpointed) and removed
    // when the last connection closes. True when the file is now in that
    // mode; false where the file system cannot share the log's index (the
    // rollback journal stays, with the same full flushes).
    bool useWriteAheadLog();

    SqliteStatement prepare(const QString &sql);

    // Runs one statement to its end with the given parameters.
    void execute(const QString &sql, const QVariantList &params = {});
    // Runs a query and collects every row.
    SqlRows query(const QString &sql, const QVariantList &params = {});
    // The first column of the query's first row as its stored text
    // (columnUtf8); nothing when there is no row.
    std::optional<QByteArray> queryFirstText(const QString &sql, const QVariantList &params = {});

    qint64 lastInsertId() const;
    // Rows changed by the most recent INSERT, UPDATE or DELETE.
    qint64 changes() const;
    bool inTransaction() const;

    sqlite3 *handle() const { return m_db; }

    // How many statements execute(), query() and queryFirstText() keep
    // prepared for their next run of the same text.
    static constexpr int kKeptStatements = 48;

private:
    // The statement of the text, kept from its last run (then it is no longer
    // kept while in use: a statement run inside another of the same text
    // gets one of its own) or prepared now.
    SqliteStatement statementFor(const QString &sql);
    // Keeps the statement, reset and without its values, for the next run of
    // the text; the one used longest ago goes when too many are kept.
    void keep(const QString &sql, SqliteStatement statement);

    sqlite3 *m_db = nullptr;
    QString m_filePath;
    // Most recently used last.
    QList<std::pair<QString, sqlite3_stmt *>> m_kept;
};

// BEGIN on construction; ROLLBACK on destruction unless commit() ran.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase &db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    void commit();

private:
    SqliteDatabase &m_db;
    bool m_done = false;
};
