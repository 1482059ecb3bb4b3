#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The installation's field-cipher key setting. It lives only in the secure
// store (entry "cipherKey"); at the first start none exists and a random one
// is made and stored. It is never written to a file or a log.
class CipherKey {
public:
    static constexpr const char *storeKey = "cipherKey";

    // Loads the key setting, generating and storing one when absent, and hands
    // it to Crypto. Call once at start-up, before the local database is used.
    // Throws CryptoKeyError when the stored setting is malformed (replacing it
    // would make every local record unreadable), SecureStoreError when the
    // store fails.
    static QCoro::Task<> ensureCipherKey();

    // 32 random printable ASCII characters from the system's secure source.
    static QString generate();
};
