#include "servicelayer/security/TulvoLocalStorage.h"

#include <QCoreApplication>
#include "support/AwaitTask.h"
#include "support/TestMain.h"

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

    // Values are read from the store once and then served from memory; a write
    // changes memory at once, and the values of one action persist in one job.
    void valuesAreReadOnceAndWrittenTogether()
    {
        QCOMPARE(read("language"), Value("0"));  // the one read of the session values
        const TulvoLocalStorage::JobCounts before = TulvoLocalStorage::jobCounts();
        for (const char *key : {"token", "appUserId", "isOffline", "language", "refreshToken"})
            QCOMPARE(read(key), Value("0"));
        awaitTask(TulvoLocalStorage::writeAllToStore(
            {{"token", "t-1"}, {"refreshToken", "r-1"}, {"appUserId", "42"}, {"isOffline", "true"}}));
        write("language", "de");
        QCOMPARE(read("token"), Value("t-1"));
        QCOMPARE(read("isOffline"), Value("true"));
        QCOMPARE(read("language"), Value("de"));
        const TulvoLocalStorage::JobCounts after = TulvoLocalStorage::jobCounts();
        QCOMPARE(after.reads, before.reads);
        QCOMPARE(after.writes, before.writes + 2);

        // A program started again reads what was persisted, in one read.
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("appUserId"), Value("42"));
        QCOMPARE(read("refreshToken"), Value("r-1"));
        QCOMPARE(read("language"), Value("de"));
        QCOMPARE(TulvoLocalStorage::jobCounts().reads, after.reads + 1);

        // Ending the session clears memory and store together.
        awaitTask(TulvoLocalStorage::writeAllToStore({{"token", "0"}, {"refreshToken", "0"}, {"appUserId", "0"}}));
        QCOMPARE(read("token"), Value("0"));
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("token"), Value("0"));
        QCOMPARE(read("appUserId"), Value("0"));
        QCOMPARE(read("language"), Value("de"));
    }

    // The writes of one action inside a batch change memory at once, in the
    // order given, and reach the store together when the batch commits.
    void aBatchPersistsItsWritesInOneJob()
    {
        QCOMPARE(read("token"), Value("0"));
        const TulvoLocalStorage::JobCounts before = TulvoLocalStorage::jobCounts();
        {
            TulvoLocalStorage::Batch batch;
            write("token", "0");
            awaitTask(TulvoLocalStorage::writeAllToStore({{"token", "t-2"}, {"appUserId", "7"}}));
            write("authenticated", "true");
            write("someOtherKey", "y");
            QCOMPARE(read("token"), Value("t-2"));
            QCOMPARE(TulvoLocalStorage::jobCounts().writes, before.writes);
            awaitTask(batch.commit());
            // the session entry, and the key outside it
            QCOMPARE(TulvoLocalStorage::jobCounts().writes, before.writes + 2);
            awaitTask(batch.commit());
            QCOMPARE(TulvoLocalStorage::jobCounts().writes, before.writes + 2);
        }
        QCOMPARE(TulvoLocalStorage::jobCounts().reads, before.reads);
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("token"), Value("t-2"));
        QCOMPARE(read("appUserId"), Value("7"));
        QCOMPARE(read("authenticated"), Value("true"));
        QCOMPARE(read("someOtherKey"), Value("y"));

        // Writes after the batch persist at once again.
        write("token", "t-3");
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("token"), Value("t-3"));

        // A batch ended without commit leaves its value in memory; the next
        // write persists it with its own.
        {
            TulvoLocalStorage::Batch batch;
            write("appVisa", "CD");
        }
        QCOMPARE(read("appVisa"), Value("CD"));
        write("language", "it");
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("appVisa"), Value("CD"));
        QCOMPARE(read("language"), Value("it"));
    }

    // Readers that come together share the one read of the store; a key outside
    // the session values keeps its own entry and is also read once.
    void concurrentReadersShareOneRead()
    {
        write("appVisa", "AB");
        TulvoLocalStorage::forgetMemory();
        const int reads = TulvoLocalStorage::jobCounts().reads;
        auto first = TulvoLocalStorage::readFromStore("appVisa");
        auto second = TulvoLocalStorage::readFromStore("token");
        QCOMPARE(awaitTask(std::move(first)), Value("AB"));
        QCOMPARE(awaitTask(std::move(second)), Value("0"));
        QCOMPARE(TulvoLocalStorage::jobCounts().reads, reads + 1);

        write("someOtherKey", "x");
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(read("someOtherKey"), Value("x"));
        QCOMPARE(read("someOtherKey"), Value("x"));
        QCOMPARE(TulvoLocalStorage::jobCounts().reads, reads + 2);
    }

    // A reader that waits for another's read still wakes when the event loop
    // is driven as QTest::qWait drives it: one pass of events, then the
    // deferred deletions flushed on their own, before any later pass. (The
    // waiters' wake-up, posted when the read ends, was once dropped with the
    // object it was posted to, and the second reader waited for ever.)
    void waitingReaderWakesWhenDeletionsAreFlushedFirst_data()
    {
        QTest::addColumn<bool>("sessionEntryStored");
        QTest::newRow("session entry stored") << true;
        QTest::newRow("nothing stored: each value read on its own") << false;
    }
    void waitingReaderWakesWhenDeletionsAreFlushedFirst()
    {
        QFETCH(bool, sessionEntryStored);
        if (sessionEntryStored)
            write("appVisa", "AB");
        TulvoLocalStorage::forgetMemory();
        std::optional<Value> first, second;
        auto reader = [](QString key, std::optional<Value> &into) -> QCoro::Task<> {
            into = co_await TulvoLocalStorage::readFromStore(key);
        };
        auto firstTask = reader(QStringLiteral("appVisa"), first);
        auto secondTask = reader(QStringLiteral("language"), second);
        QDeadlineTimer deadline(15000);
        while ((!first || !second) && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(first && second, "a reader did not wake");
        QCOMPARE(*first, sessionEntryStored ? Value("AB") : Value("0"));
        QCOMPARE(*second, Value("0"));
    }

private:
    int _round = 0;
};

TULVO_TEST_GUILESS_MAIN(TestTulvoLocalStorage)
#include "tst_TulvoLocalStorage.moc"
