#pragma once

// A fresh local database in a temporary folder, a fixed cipher key, the
// error log in the same folder and a logged-in user in a test-only secure
// store service, for the tests of the offline stores.

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"

#include <QTemporaryDir>
#include <QtTest>

namespace storetest {

inline constexpr const char *testKey = "0123456789abcdefghijklmnopqrstuv";
inline constexpr const char *userId = "42";

class OfflineStoreFixture {
public:
    // Call from initTestCase: keyring service, key, user.
    void setUpOnce()
    {
        QVERIFY(m_dir.isValid());
        Crypto::setKey(QString::fromLatin1(testKey));
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-offline-store-tests"));
        AppPaths::setDataFolderOverride(m_dir.filePath(QStringLiteral("data")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appUserId"), QString::fromLatin1(userId)));
    }

    // Call from init: an empty database for every test function.
    void freshDatabase()
    {
        DBHelper::closeDatabase();
        const QString file = m_dir.filePath(QStringLiteral("db/%1.db").arg(++m_counter));
        awaitTask(DBHelper::initializeSchema(file));
    }

    void tearDown()
    {
        DBHelper::closeDatabase();
        AppPaths::setDataFolderOverride({});
    }

    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    int m_counter = 0;
};

inline qint64 countRows(const QString &table, const QString &where = {}, const QVariantList &params = {})
{
    const QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM ") + table
                        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return DBHelper::database().query(sql, params).first().value(QStringLiteral("n")).toLongLong();
}

inline SqlRow onlyRow(const QString &sql, const QVariantList &params = {})
{
    const SqlRows rows = DBHelper::database().query(sql, params);
    if (rows.size() != 1)
        throw std::runtime_error("expected exactly one row");
    return rows.first();
}

// The decrypted JSON object of an encrypted column.
inline Json storedObject(const QString &table, const QString &column, const QString &where,
                         const QVariantList &params = {})
{
    const SqlRow row = onlyRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where), params);
    return localstore::decryptedObject(row, column);
}

} // namespace storetest
