#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

// Any failure of the field cipher.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No usable key: none configured, or one that is not 32 printable ASCII characters.
class CryptoKeyError : public CryptoError {
public:
    using CryptoError::CryptoError;
};

// The local database holds data encrypted with a key that the secure store no
// longer has (a wiped keyring, a new profile). Nothing local can be read or
// written until that key is back; online work goes on.
class LocalDataKeyMissingError : public CryptoKeyError {
public:
    LocalDataKeyMissingError()
        : CryptoKeyError("The local data cannot be read without its key: the field-cipher key is missing from the "
                         "secure store while the local database holds data encrypted with it")
    {
    }
};

// Encrypted text that does not end in a whole, correctly padded block (truncated, altered or written
// under another key).
class CryptoPaddingError : public CryptoError {
public:
    using CryptoError::CryptoError;
};

// The cipher of the local database's record and key columns: AES-256-CBC with PKCS7 padding.
//
// It is deterministic on purpose: the key and the initialisation vector both come from the one
// installation-wide key setting, so equal plain texts give equal encrypted texts and the stores can look
// rows up by an encrypted value in SQL. Encrypted text carries one character per cipher byte (codes 0 to
// 255, code 0 included).
//
// The key setting is never part of the code: the application installs a provider that reads it from where
// the installation keeps it; the provider is asked on every call, so a changed setting takes effect at once.
class Crypto {
public:
    using KeyProvider = std::function<QString()>;

    static constexpr int KeyLength = 32;
    static constexpr int BlockSize = 16;

    // Installs the source of the key setting; an empty provider leaves the cipher without a key.
    static void setKeyProvider(KeyProvider provider);
    // Uses a fixed key setting. Throws CryptoKeyError (and keeps the previous key) when it is malformed.
    static void setKey(const QString &key);
    // True for exactly 32 printable ASCII characters (space to tilde).
    static bool isValidKey(const QString &key);

    // Throw CryptoKeyError without a usable key; decrypt throws CryptoPaddingError on malformed input.
    static QString encrypt(const QString &plainText);
    static QString decrypt(const QString &encryptedText);
    // encrypt() of the text whose UTF-8 form is given: the same encrypted
    // text, without the round trip through a QString (records are written as
    // UTF-8 already).
    static QString encryptUtf8(const QByteArray &utf8PlainText);
    // decrypt() of the encrypted text whose UTF-8 form is given (as the
    // database holds it), giving the plain text's bytes as they were
    // encrypted, not decoded: a large record is read without two round trips
    // through a QString. Its UTF-8 is not checked.
    static QByteArray decryptStoredUtf8(const QByteArray &utf8EncryptedText);

    // One byte per character, the low 8 bits of its code.
    static QByteArray getBytesFromString(const QString &text);
    // getBytesFromString() of the text whose UTF-8 form is given (malformed
    // sequences read as U+FFFD, as QString::fromUtf8 reads them).
    static QByteArray getBytesFromUtf8(const QByteArray &utf8Text);
    // One character per byte, its code equal to the byte's value.
    static QString getStringFromBytes(const QByteArray &bytes);
};
