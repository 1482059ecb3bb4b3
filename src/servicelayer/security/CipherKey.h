#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The installation's field-cipher key setting. It lives only in the secure
// store (entry "cipherKey"); at the first start none exists and a random one
// is made and stored. It is never written to a file or a log.
class CipherKey {
public:
    static constexpr const char *storeKey = "cipherKey";

    enum class State {
        NotLoaded,   // ensureCipherKey has not succeeded yet
        Ready,       // the key is loaded
        KeyMissing,  // the store has no key but the local database holds encrypted data
    };

    // Loads the key setting and hands it to Crypto. Call once at start-up,
    // after the local database is open and before it is used.
    //
    // A random key is made and stored only while the database holds no
    // encrypted data. When the key is missing but such data exists, no key is
    // made (it could not read what is there, and later writes would mix two
    // keys in one file): the state turns KeyMissing, every later encryption
    // or decryption throws LocalDataKeyMissingError, and so does this call.
    // The database is left as it is.
    //
    // Throws CryptoKeyError when the stored setting is malformed (replacing it
    // would make every local record unreadable), SecureStoreError when the
    // store fails, DatabaseNotOpenError before the database is open.
    static QCoro::Task<> ensureCipherKey();

    static State state();
    // True when the local data cannot be read for want of its key.
    static bool isLocalDataLocked() { return state() == State::KeyMissing; }

    // 32 random printable ASCII characters from the system's secure source.
    static QString generate();
};
