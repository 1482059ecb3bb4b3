/*
 * Exercises how CipherKey::ensureCipherKey() decides between using the stored key, making a new
 * one and refusing. A test prepares the key store and the local database, calls ensureCipherKey(),
 * then looks at the stored value, CipherKey::state() and what Crypto can do. The service name, the
 * key provider and the open database belong to the process, not to the test object, so init() has
 * to renew all three before a test runs. Clearing the provider and calling ensureCipherKey() again
 * plays the part of a restart.
 */
#include "servicelayer/security/CipherKey.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "domain/model/common/AuthLoginResponse.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/datafolder/AppPaths.h"

#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened. Two failed reads would therefore compare
// equal, which is why the caller checks that its first digest is not empty.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestCipherKey : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row as well, so the three malformed keys get three
    // service names and three databases.
    void init()
    {
        // The round is raised here and reused for the database path below, so this call has to
        // stay first: the first run gets a service name ending in 1 and db/1.db.
        TulvoLocalStorage::setServiceName(
            QStringLiteral("TulvoTest-cipher-%1-%2").arg(QCoreApplication::applicationPid()).arg(++_round));
        // Takes away the key an earlier test left in Crypto. Otherwise an encrypt() could succeed
        // with it although ensureCipherKey() had installed none.
        Crypto::setKeyProvider({});
        // Every test starts on an empty local database of its own.
        DBHelper::closeDatabase();
        m_database = _dir.filePath(QStringLiteral("db/%1.db").arg(_round));
        awaitTask(DBHelper::initializeSchema(m_database));
    }
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        AppPaths::setDataFolderOverride(_dir.filePath(QStringLiteral("data")));
    }
    void cleanupTestCase()
    {
        Crypto::setKeyProvider({});
        // Closed before _dir is destroyed, because some platforms refuse to delete a file that is
        // still open.
        DBHelper::closeDatabase();
        AppPaths::setDataFolderOverride({});
    }

    void firstStartGeneratesAndKeepsTheKey()
    {
        awaitTask(CipherKey::ensureCipherKey());
        const auto stored = awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey));
        QVERIFY(stored && Crypto::isValidKey(*stored));
        const QString encrypted = Crypto::encrypt("Waage 1");

        // A later start reads the same key: records written before stay readable.
        Crypto::setKeyProvider({});
        // The provider is empty at this point, so the decrypt() below works only if this call also
        // hands the stored key to Crypto, not merely leaves it in the store.
        awaitTask(CipherKey::ensureCipherKey());
        QCOMPARE(awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey)), stored);
        QCOMPARE(Crypto::decrypt(encrypted), QString("Waage 1"));
    }

    void generatedKeysArePrintableAndDiffer()
    {
        const QString a = CipherKey::generate();
        const QString b = CipherKey::generate();
        QVERIFY(Crypto::isValidKey(a));
        // Checked apart from isValidKey(), which accepts spaces.
        QVERIFY(!a.contains(' '));
        QVERIFY(a != b);
    }

    void malformedStoredKeyIsNotReplaced_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("too short") << "short";
        QTest::newRow("empty") << "";
        // 31 letters and one more character make the right length of 32, so this row is refused
        // for its character and not for its size.
        QTest::newRow("not ASCII") << QString(31, 'a') + QChar(0xE4);
    }
    void malformedStoredKeyIsNotReplaced()
    {
        QFETCH(QString, stored);
        awaitTask(TulvoLocalStorage::writeToStore(CipherKey::storeKey, stored));
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, awaitTask(CipherKey::ensureCipherKey()));
        const auto after = awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey));
        // An empty value reads back from the store as no value, so the "empty" row needs
        // value_or() to compare equal to what was written.
        QCOMPARE(after.value_or(QString()), stored);
    }

    // A wiped keyring or a new profile: the key is gone, the encrypted rows are not.
    void aMissingKeyIsNotReplacedWhileEncryptedDataExists()
    {
        awaitTask(CipherKey::ensureCipherKey());
        QCOMPARE(CipherKey::state(), CipherKey::State::Ready);
        // This row is what makes the key irreplaceable: a new key could not read the two encrypted
        // columns.
        awaitTask(DBHelper::insertQuery(
            QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, logBookStartOff, qualificationsyncstatus) "
                           "VALUES (?,?,?,?)"),
            sqlParams(12, Crypto::encrypt(QStringLiteral("LB-12")), Crypto::encrypt(QStringLiteral("{}")), 1001)));
        // Taken after the insert, so the later comparison covers just what happens while the key
        // is gone.
        const QByteArray before = fileDigest(m_database);
        QVERIFY(!before.isEmpty());

        // Another service name makes the store look wiped while the same database stays open with
        // its row.
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-cipher-%1-wiped").arg(QCoreApplication::applicationPid()));
        Crypto::setKeyProvider({});
        QVERIFY_THROWS_EXCEPTION(LocalDataKeyMissingError, awaitTask(CipherKey::ensureCipherKey()));
        // "0" is what the store gives for a key that was not written, so the refusal left no new
        // key behind.
        QCOMPARE(awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey)), QStringLiteral("0"));
        QVERIFY(CipherKey::isLocalDataLocked());

        // The offline stores report the same typed error, and nothing is written.
        QVERIFY_THROWS_EXCEPTION(LocalDataKeyMissingError, Crypto::encrypt(QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(LocalDataKeyMissingError, awaitTask(LogBookData().getLogbookList()));
        QVERIFY_THROWS_EXCEPTION(LocalDataKeyMissingError, awaitTask(LogBookData().getLogbookStartOff("12")));
        // Logging in online goes on without the local copy of the user.
        AuthLoginResponse login;
        login.userId = QStringLiteral("42");
        // Must return without an exception although encrypt() throws at this point. The digest
        // below then shows that the user was not written either.
        awaitTask(LogBookData().addUserDetails(login));
        QCOMPARE(fileDigest(m_database), before);

        // A second start says the same; the key is made only once the data is gone.
        QVERIFY_THROWS_EXCEPTION(LocalDataKeyMissingError, awaitTask(CipherKey::ensureCipherKey()));
        // Removes the one encrypted row, after which the same call that threw above makes a key.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoLogBook")));
        awaitTask(CipherKey::ensureCipherKey());
        QCOMPARE(CipherKey::state(), CipherKey::State::Ready);
        QVERIFY(Crypto::isValidKey(*awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey))));
    }

    void aStaleUserCopyAloneDoesNotKeepTheKeyFromBeingMade()
    {
        awaitTask(DBHelper::insertQuery(QStringLiteral("INSERT INTO TulvoUser (userID, userDetails) VALUES (?,?)"),
                                        sqlParams(42, QStringLiteral("written under a lost key"))));
        // The user row is there, yet it does not count as encrypted data, so the key may be made.
        QVERIFY(!DBHelper::holdsEncryptedData());
        awaitTask(CipherKey::ensureCipherKey());
        QCOMPARE(CipherKey::state(), CipherKey::State::Ready);
    }

    void everyTableOfOfflineWorkCounts()
    {
        QVERIFY(!DBHelper::holdsEncryptedData());
        for (const QString &table : DBHelper::tableNames()) {
            // The request keys are no offline work: plain keys and numbers, nothing encrypted.
            if (table == QLatin1String("TulvoUser") || table == QLatin1String("TulvoRequestKey"))
                continue;
            // A new database for each table: a true result below can then come from that table
            // alone and not from a row put in during an earlier pass.
            DBHelper::closeDatabase();
            const QString file = _dir.filePath(QStringLiteral("db/%1-%2.db").arg(_round).arg(table));
            awaitTask(DBHelper::initializeSchema(file));
            // Columns the table requires get 0; the row is what counts.
            QStringList columns, marks;
            QVariantList values;
            for (const SqlRow &column : DBHelper::database().query(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
                if (column.value("notnull").toInt() == 1) {
                    columns << column.value("name").toString();
                    marks << QStringLiteral("?");
                    values << 0;
                }
            }
            // Table and column names cannot be bound as parameters, so they go into the text. The
            // values are bound.
            DBHelper::database().execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(','), marks.join(',')), values);
            QVERIFY2(DBHelper::holdsEncryptedData(), qPrintable(table));
        }
    }

    void theKeyIsNeverMadeWithoutLookingAtTheDatabase()
    {
        DBHelper::closeDatabase();
        // With no database open, nobody can tell whether encrypted rows exist, so the call has to
        // fail rather than take that for an empty database.
        QVERIFY_THROWS_EXCEPTION(DatabaseNotOpenError, awaitTask(CipherKey::ensureCipherKey()));
        QCOMPARE(awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey)), QStringLiteral("0"));
    }

private:
    // Removes the databases and the data folder when the test object is destroyed.
    QTemporaryDir _dir;
    QString m_database;
    int _round = 0;
};

TULVO_TEST_GUILESS_MAIN(TestCipherKey)
#include "tst_CipherKey.moc"
