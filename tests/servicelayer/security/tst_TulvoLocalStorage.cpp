#include "servicelayer/security/TulvoLocalStorage.h"

#include <QCoreApplication>
#include "support/AwaitTask.h"

#include <QtTest>

using Value = std::optional<QString>;

namespace {
Value read(const QString &key) { return awaitTask(TulvoLocalStorage::readFromStore(key)); }
void write(const QString &key, const QString &value)
{
    awaitTask(TulvoLocalStorage::writeToStore(key, value));
}
} // namespace

class TestTulvoLocalStorage : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh service name per test: no test sees another's (or a user's) entries.
        TulvoLocalStorage::setServiceName(
            QStringLiteral("TulvoTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++_round));
    }

    void neverWrittenKeyReadsZero()
    {
        QCOMPARE(read("authenticated"), Value("0"));
    }

    void writeReplacesEarlierValue()
    {
        write("token", "first");
        QCOMPARE(read("token"), Value("first"));
        write("token", "second ümlaut");
        QCOMPARE(read("token"), Value("second ümlaut"));
        write("token", "0");
        QCOMPARE(read("token"), Value("0"));
    }

    void emptyValueReadsAsNothing()
    {
        write("language", "");
        QCOMPARE(read("language"), Value());
    }

    void removeDeletesOnlyTheSessionFlag()
    {
        write("isValidSession", "true");
        write("authenticated", "true");
        awaitTask(TulvoLocalStorage::removeFromStore());
        QCOMPARE(read("isValidSession"), Value("0"));
        QCOMPARE(read("authenticated"), Value("true"));
        // Removing again, with nothing left to remove, is no failure.
        awaitTask(TulvoLocalStorage::removeFromStore());
    }

    void serviceNamesKeepEntriesApart()
    {
        write("appUserId", "42");
        const QString mine = TulvoLocalStorage::serviceName();
        TulvoLocalStorage::setServiceName(mine + "-other");
        QCOMPARE(read("appUserId"), Value("0"));
        TulvoLocalStorage::setServiceName(mine);
        QCOMPARE(read("appUserId"), Value("42"));
    }

private:
    int _round = 0;
};

QTEST_GUILESS_MAIN(TestTulvoLocalStorage)
#include "tst_TulvoLocalStorage.moc"
