#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

// The operating system's secure store refused or failed an operation.
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Session values and a few user choices, kept in the operating system's secure
// key-value store (the Secret Service on Linux) so that they survive the
// program. "0" is the store's word for nothing: writers store "0" for an absent
// value, and a key never written reads as "0".
//
// Each round trip to the store is a job of several milliseconds, so values are
// read from the store once and then served from memory; a write changes memory
// at once and then persists. The session values (tokens, session flags, the
// logged-in user, the online/offline choice and the language) are kept together
// in one entry, so that the values of one action persist in one job; any other
// key (the key of the local data) keeps an entry of its own.
class TulvoLocalStorage {
public:
    using Values = QList<std::pair<QString, QString>>;

    // The stored text; "0" when the key is absent; nullopt when the stored text
    // is empty. Throws SecureStoreError when the store fails.
    static QCoro::Task<std::optional<QString>> readFromStore(QString key);

    // Stores value under key, replacing an earlier one; completes when written
    // (inside a Batch: when memory holds it).
    // Throws SecureStoreError (memory then forgets the key, so the next read asks
    // the store again).
    static QCoro::Task<> writeToStore(QString key, QString value);

    // Stores several values of one action; the session values among them are
    // written in one job.
    static QCoro::Task<> writeAllToStore(Values values);

    // Holds the writes of one action in memory and persists them together:
    // while a batch is open, a write changes memory at once and completes
    // without a job (so the action's values take effect in the order it needs),
    // and commit() persists all of them in one job (and one per key outside
    // the session values). Every write made meanwhile joins the batch. A batch
    // that ends without commit leaves its values in memory only, until the
    // next write persists them with its own.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        // Persists what was written since the batch opened and closes it;
        // nothing more once closed. Throws SecureStoreError (memory then
        // forgets, as after a failed write).
        QCoro::Task<> commit();

    private:
        bool _open = true;
    };

    // Deletes the entry "isValidSession" and nothing else (the session refresh
    // uses it to end the session). Throws SecureStoreError.
    static QCoro::Task<> removeFromStore();

    // The service name under which the entries are kept. Tests use their own so
    // they never touch a user's real entries. A new name starts with an empty memory.
    static QString serviceName();
    static void setServiceName(const QString &name);

    // The session values kept in one entry.
    static const QStringList &sessionKeys();
    static bool isSessionKey(const QString &key);

    // The secure-store jobs run so far (reads, and writes including removals).
    struct JobCounts {
        int reads = 0;
        int writes = 0;
    };
    static JobCounts jobCounts();
    // Forgets what memory holds, as a program started again would (for tests).
    static void forgetMemory();
};
