#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

// The operating system's secure store refused or failed an operation.
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Session values and a few user choices, kept in the operating system's secure
// key-value store (the Secret Service on Linux) so that they survive the
// program. "0" is the store's word for nothing: writers store "0" for an absent
// value, and a key never written reads as "0".
class TulvoLocalStorage {
public:
    // The stored text; "0" when the key is absent; nullopt when the stored text
    // is empty. Throws SecureStoreError when the store fails.
    static QCoro::Task<std::optional<QString>> readFromStore(QString key);

    // Stores value under key, replacing an earlier one. Throws SecureStoreError.
    static QCoro::Task<> writeToStore(QString key, QString value);

    // Deletes the entry "isValidSession" and nothing else (the session refresh
    // uses it to end the session). Throws SecureStoreError.
    static QCoro::Task<> removeFromStore();

    // The service name under which the entries are kept. Tests use their own so
    // they never touch a user's real entries.
    static QString serviceName();
    static void setServiceName(const QString &name);
};
