#include "servicelayer/security/CipherKey.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "support/AwaitTask.h"

#include <QtTest>

class TestCipherKey : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TulvoLocalStorage::setServiceName(
            QStringLiteral("TulvoTest-cipher-%1-%2").arg(QCoreApplication::applicationPid()).arg(++_round));
        Crypto::setKeyProvider({});
    }
    void cleanupTestCase() { Crypto::setKeyProvider({}); }

    void firstStartGeneratesAndKeepsTheKey()
    {
        awaitTask(CipherKey::ensureCipherKey());
        const auto stored = awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey));
        QVERIFY(stored && Crypto::isValidKey(*stored));
        const QString encrypted = Crypto::encrypt("Waage 1");

        // A later start reads the same key: records written before stay readable.
        Crypto::setKeyProvider({});
        awaitTask(CipherKey::ensureCipherKey());
        QCOMPARE(awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey)), stored);
        QCOMPARE(Crypto::decrypt(encrypted), QString("Waage 1"));
    }

    void generatedKeysArePrintableAndDiffer()
    {
        const QString a = CipherKey::generate();
        const QString b = CipherKey::generate();
        QVERIFY(Crypto::isValidKey(a));
        QVERIFY(!a.contains(' '));
        QVERIFY(a != b);
    }

    void malformedStoredKeyIsNotReplaced_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("too short") << "short";
        QTest::newRow("empty") << "";
        QTest::newRow("not ASCII") << QString(31, 'a') + QChar(0xE4);
    }
    void malformedStoredKeyIsNotReplaced()
    {
        QFETCH(QString, stored);
        awaitTask(TulvoLocalStorage::writeToStore(CipherKey::storeKey, stored));
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, awaitTask(CipherKey::ensureCipherKey()));
        const auto after = awaitTask(TulvoLocalStorage::readFromStore(CipherKey::storeKey));
        QCOMPARE(after.value_or(QString()), stored);
    }

private:
    int _round = 0;
};

QTEST_GUILESS_MAIN(TestCipherKey)
#include "tst_CipherKey.moc"
