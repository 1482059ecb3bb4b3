/*
 * Runs SqliteDatabase on a real file and checks that reusing a prepared statement for a repeated
 * text does not show: no lock stays behind, no value passes from one run to the next, and a
 * changed table is seen. Each test starts with a new file whose table t holds 'first' as id 1 and
 * 'second' as id 2. The tests repeat their texts on purpose, since only a repeated text can meet a
 * kept statement.
 */
#include "servicelayer/data/SqliteDatabase.h"

#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

// The statements the database keeps prepared between runs of the same text.
class TestSqliteDatabase : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QFile::remove(file());
        m_db = std::make_unique<SqliteDatabase>(file());
        m_db->execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT NOT NULL)"));
        m_db->execute(QStringLiteral("INSERT INTO t (v) VALUES ('first'), ('second')"));
    }
    void cleanup() { m_db.reset(); }

    // A query that stopped at its first row keeps no read of the file open:
    // another connection may write at once.
    void aKeptQueryHoldsNoLock()
    {
        // The second run meets the statement kept by the first, and both stop with the row
        // 'second' still unread.
        for (int run = 0; run < 2; ++run)
            QCOMPARE(m_db->queryFirstText(QStringLiteral("SELECT v FROM t ORDER BY id")), QByteArray("first"));
        QCOMPARE(m_db->query(QStringLiteral("SELECT v FROM t WHERE id = ?"), {2}).size(), 1);

        // A raw connection waits for no lock unless told to, so one still held shows at once as an
        // error code.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(file().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const int written = sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO t (v) VALUES ('third'); COMMIT",
                                         nullptr, nullptr, nullptr);
        // Closed before the result is compared, because a failing QCOMPARE returns from the test
        // and would leave the connection open.
        sqlite3_close_v2(other);
        QCOMPARE(written, SQLITE_OK);
        QCOMPARE(m_db->query(QStringLiteral("SELECT v FROM t ORDER BY id")).size(), 3);
    }

    // Each run reads with its own values, also after a run that failed.
    void eachRunBindsItsOwnValues()
    {
        const QString insert = QStringLiteral("INSERT INTO t (id, v) VALUES (?, ?)");
        m_db->execute(insert, {10, QStringLiteral("ten")});
        QVERIFY_THROWS_EXCEPTION(SqliteError, m_db->execute(insert, {10, QStringLiteral("again")}));
        // A null QVariant binds NULL, which v refuses; id 11 must still be free for the next
        // insert.
        QVERIFY_THROWS_EXCEPTION(SqliteError, m_db->execute(insert, {11, QVariant()}));
        m_db->execute(insert, {11, QStringLiteral("eleven")});
        const QString select = QStringLiteral("SELECT v FROM t WHERE id = ?");
        QCOMPARE(m_db->queryFirstText(select, {10}), QByteArray("ten"));
        QCOMPARE(m_db->queryFirstText(select, {11}), QByteArray("eleven"));
        QCOMPARE(m_db->queryFirstText(select, {12}), std::nullopt);
        // SQLite keeps bound values across a reset, so a run without values has to be refused or
        // it could read with the earlier 12.
        QVERIFY_THROWS_EXCEPTION(SqliteError, m_db->queryFirstText(select, {}));
        QCOMPARE(m_db->queryFirstText(select, {1}), QByteArray("first"));
    }

    // A kept statement reads the table as it is now.
    void aKeptStatementFollowsTheSchema()
    {
        const QString all = QStringLiteral("SELECT * FROM t ORDER BY id");
        QCOMPARE(m_db->query(all).first().size(), 2);
        // SELECT * gets its columns when it is prepared, so the kept statement must be prepared
        // again to give three instead of two.
        m_db->execute(QStringLiteral("ALTER TABLE t ADD COLUMN w TEXT DEFAULT 'new'"));
        const SqlRows widened = m_db->query(all);
        QCOMPARE(widened.first().size(), 3);
        QCOMPARE(widened.first().value("w").toString(), QStringLiteral("new"));
        m_db->execute(QStringLiteral("DROP TABLE t"));
        m_db->execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, other TEXT)"));
        m_db->execute(QStringLiteral("INSERT INTO t (other) VALUES ('replaced')"));
        const SqlRows replaced = m_db->query(all);
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.first().value("other").toString(), QStringLiteral("replaced"));
    }

    // More texts than are kept: every run still reads its own statement's rows.
    void textsBeyondTheKeptOnesReadTheirOwnRows()
    {
        for (int round = 0; round < 3; ++round) {
            // Ten texts more than are kept, so later rounds also ask for texts that had to give
            // way. With i = 1 the id is 2 and the answer 'second-1'.
            for (int i = 0; i < SqliteDatabase::kKeptStatements + 10; ++i) {
                const QString sql = QStringLiteral("SELECT v || '-%1' FROM t WHERE id = ?").arg(i);
                QCOMPARE(m_db->queryFirstText(sql, {1 + i % 2}),
                         QByteArray(i % 2 ? "second-" : "first-") + QByteArray::number(i));
            }
        }
    }

private:
    QString file() const { return m_folder.filePath(QStringLiteral("kept.db")); }

    // Declared before m_db and so destroyed after it: the connection is closed before the folder
    // goes.
    QTemporaryDir m_folder;
    std::unique_ptr<SqliteDatabase> m_db;
};

TULVO_TEST_GUILESS_MAIN(TestSqliteDatabase)
#include "tst_SqliteDatabase.moc"
