/*
 * Loads the field-cipher key at start-up, hands it to Crypto and records the outcome in one
 * process-wide state.
 */
#include "CipherKey.h"

#include "Crypto.h"
#include "TulvoLocalStorage.h"
#include "servicelayer/data/DBHelper.h"

#include <QRandomGenerator>

namespace {

CipherKey::State currentState = CipherKey::State::NotLoaded;

} // namespace

CipherKey::State CipherKey::state()
{
    return currentState;
}

QCoro::Task<> CipherKey::ensureCipherKey()
{
    const QString entry = QString::fromLatin1(storeKey);
    std::optional<QString> stored = co_await TulvoLocalStorage::readFromStore(entry);
    if (stored == QStringLiteral("0")) {
        if (DBHelper::holdsEncryptedData()) {
            currentState = State::KeyMissing;
            // Replaces the provider, so that each later use of the key throws this error.
            Crypto::setKeyProvider([]() -> QString { throw LocalDataKeyMissingError(); });
            throw LocalDataKeyMissingError();
        }
        stored = generate();
        // Written before setKey: if the store throws, no data gets encrypted under an unsaved key.
        co_await TulvoLocalStorage::writeToStore(entry, *stored);
    }
    // An absent value also ends here; only "0" leads to a new key.
    if (!stored || !Crypto::isValidKey(*stored))
        throw CryptoKeyError("the stored field-cipher key setting is malformed");
    Crypto::setKey(*stored);
    currentState = State::Ready;
}

QString CipherKey::generate()
{
    // '!' to '~': printable and free of blanks, so it survives any copy by hand.
    QString key;
    // The upper bound is exclusive, so 0x7E is the highest code drawn.
    for (int i = 0; i < Crypto::KeyLength; ++i)
        key += QChar(char16_t(QRandomGenerator::system()->bounded(0x21, 0x7F)));
    return key;
}
