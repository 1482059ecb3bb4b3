#include "Crypto.h"

#include <QMutex>
#include <QMutexLocker>

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace {

QMutex providerMutex;
Crypto::KeyProvider keyProvider;

struct CipherKey {
    QByteArray key; // 32 bytes
    QByteArray iv;  // 16 bytes: the first characters of the same setting
};

CipherKey currentKey()
{
    Crypto::KeyProvider provider;
    {
        QMutexLocker lock(&providerMutex);
        provider = keyProvider;
    }
    if (!provider)
        throw CryptoKeyError("No cipher key is configured");
    const QString setting = provider();
    if (!Crypto::isValidKey(setting))
        throw CryptoKeyError("The cipher key must be 32 printable ASCII characters");
    // ASCII only, so the Latin-1 form equals the UTF-8 form.
    const QByteArray bytes = setting.toLatin1();
    return {bytes, bytes.left(Crypto::BlockSize)};
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

enum class Direction { Encrypt, Decrypt };

// The cipher's implementation, looked up once for the process. Named by
// EVP_aes_256_cbc(), OpenSSL 3 looks it up again among its providers at every
// initialisation (a search under locks that cost as much as ciphering a small
// record); a fetched cipher is immutable and may be shared between threads.
// Where the lookup finds nothing the named cipher is used as before, and its
// initialisation reports the failure.
const EVP_CIPHER *aes256Cbc()
{
    static EVP_CIPHER *const fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return fetched ? fetched : EVP_aes_256_cbc();
}

// Runs AES-256-CBC with PKCS7 padding over the whole input in one pass.
QByteArray runCipher(Direction direction, const QByteArray &input, const CipherKey &key)
{
    if (input.size() > std::numeric_limits<int>::max() - Crypto::BlockSize)
        throw CryptoError("Value too large to encrypt");
    const CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw CryptoError("Cannot create the cipher context");
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key.key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(key.iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), aes256Cbc(), nullptr, k, iv, enc) != 1)
        throw CryptoError("Cannot initialise the cipher");

    QByteArray output(input.size() + Crypto::BlockSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         int(input.size())) != 1)
        throw CryptoError("Cipher failure");
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &last) != 1) {
        if (direction == Direction::Decrypt)
            throw CryptoPaddingError("Invalid or corrupted pad block");
        throw CryptoError("Cipher failure");
    }
    output.truncate(written + last);
    return output;
}

// The stored text's characters are codes 0 to 255, which UTF-8 writes as one
// byte (below 128) or as 0xC2/0xC3 and one more (a continuation, 0x80-0xBF).

// getBytesFromString() of the text whose UTF-8 form is given; anything that is
// not such a text takes the general way, so the result is the same for every
// input.
QByteArray cipherBytesOfUtf8(const QByteArray &utf8)
{
    const qsizetype size = utf8.size();
    QByteArray bytes(size, Qt::Uninitialized);
    if (size == 0)
        return bytes;
    const auto *in = reinterpret_cast<const unsigned char *>(utf8.constData());
    const auto isLead = [](unsigned byte) { return unsigned((byte & 0xFE) == 0xC2); };
    const auto isContinuation = [](unsigned byte) { return unsigned((byte & 0xC0) == 0x80); };

    // Such a text holds plain bytes, leads and continuations alone, and a
    // byte is a continuation exactly when the one before it is a lead. The
    // check reads every byte with the one before it and nothing else, so it
    // runs apart from the conversion, over whole blocks of bytes at once.
    unsigned malformed = ((in[0] >> 7) & ~isLead(in[0]) & 1) | isLead(in[size - 1]);
    for (qsizetype at = 1; at < size; ++at) {
        const unsigned byte = in[at];
        const unsigned lead = isLead(byte);
        const unsigned continuation = isContinuation(byte);
        malformed |= (continuation ^ isLead(in[at - 1])) | ((byte >> 7) & ~(lead | continuation) & 1);
    }
    if (malformed)
        return Crypto::getBytesFromString(QString::fromUtf8(utf8));

    // Every byte is looked at in turn: a plain byte or a lead gives one
    // character, a continuation gives none (its lead took it in). Stepping
    // one or two bytes by what was read made each step wait for the last
    // one's load; here only the count written carries over. Cipher bytes are
    // random, so one byte or two come in no order a branch could foresee:
    // both readings are made and one is kept by a mask.
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    qsizetype written = 0;
    for (qsizetype at = 0; at + 1 < size; ++at) {
        const unsigned byte = in[at];
        const unsigned next = in[at + 1];
        // The text is valid: from 0xC0 up only the two leads.
        const unsigned lead = 0u - unsigned(byte >= 0xC0);
        out[written] = static_cast<unsigned char>((byte & ~lead) | ((((byte & 0x03) << 6) | (next & 0x3F)) & lead));
        written += qsizetype(isContinuation(byte) ^ 1);
    }
    // The last byte: a plain one, or the continuation of the lead before it.
    if (!isContinuation(in[size - 1]))
        out[written++] = in[size - 1];
    bytes.truncate(written);
    return bytes;
}

} // namespace

void Crypto::setKeyProvider(KeyProvider provider)
{
    QMutexLocker lock(&providerMutex);
    keyProvider = std::move(provider);
}

void Crypto::setKey(const QString &key)
{
    if (!isValidKey(key))
        throw CryptoKeyError("The cipher key must be 32 printable ASCII characters");
    setKeyProvider([key] { return key; });
}

bool Crypto::isValidKey(const QString &key)
{
    if (key.size() != KeyLength)
        return false;
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QString Crypto::encrypt(const QString &plainText)
{
    return getStringFromBytes(runCipher(Direction::Encrypt, plainText.toUtf8(), currentKey()));
}

QString Crypto::encryptUtf8(const QByteArray &utf8PlainText)
{
    return getStringFromBytes(runCipher(Direction::Encrypt, utf8PlainText, currentKey()));
}

QString Crypto::decrypt(const QString &encryptedText)
{
    const QByteArray plain = runCipher(Direction::Decrypt, getBytesFromString(encryptedText), currentKey());
    // Malformed sequences become U+FFFD rather than failing.
    return QString::fromUtf8(plain);
}

QByteArray Crypto::getBytesFromUtf8(const QByteArray &utf8Text)
{
    return cipherBytesOfUtf8(utf8Text);
}

QByteArray Crypto::decryptStoredUtf8(const QByteArray &utf8EncryptedText)
{
    return runCipher(Direction::Decrypt, cipherBytesOfUtf8(utf8EncryptedText), currentKey());
}

QByteArray Crypto::getBytesFromString(const QString &text)
{
    // The size is read once and the loop works on plain UTF-16 code units: a store
    // through a char pointer may alias anything, so with text.size() in the
    // condition the compiler reloaded it after every byte and could not turn
    // the loop into vector instructions.
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    const ushort *in = text.utf16();
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(in[i] & 0xFF);
    return bytes;
}

QString Crypto::getStringFromBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}
