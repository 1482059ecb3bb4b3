// Field cipher throughput on a record-sized value, next to raw OpenSSL on the same bytes
// (BM_Name_Raw is the baseline of BM_Name; see scripts/bench).
#include "servicelayer/security/Crypto.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <QRandomGenerator>

namespace {

const QString benchKey = QStringLiteral("Tk4#vQ9!mZ2@pL7$wR1%nB6^cX3&hJ8*");
constexpr int RecordSize = 64 * 1024;

// JSON-like text with some non-ASCII letters, 64 KiB of UTF-8.
QString record()
{
    static const QString text = [] {
        const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 \":,{}[]ÄÖÜäöüß");
        QRandomGenerator rng(42);
        QString s;
        while (s.toUtf8().size() < RecordSize)
            s += alphabet.at(rng.bounded(int(alphabet.size())));
        while (s.toUtf8().size() > RecordSize)
            s.chop(1);
        return s;
    }();
    return text;
}

void BM_CryptoEncrypt(benchmark::State &state)
{
    Crypto::setKey(benchKey);
    const QString plain = record();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypto::encrypt(plain));
    state.SetBytesProcessed(state.iterations() * plain.toUtf8().size());
}

// A record as the stores write it: its JSON dump, UTF-8 already.
void BM_CryptoEncryptRecord(benchmark::State &state)
{
    Crypto::setKey(benchKey);
    const QByteArray plain = record().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypto::encryptUtf8(plain));
    state.SetBytesProcessed(state.iterations() * plain.size());
}

void BM_CryptoDecrypt(benchmark::State &state)
{
    Crypto::setKey(benchKey);
    const QString encrypted = Crypto::encrypt(record());
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypto::decrypt(encrypted));
    state.SetBytesProcessed(state.iterations() * encrypted.size());
}

// EVP over the record's UTF-8, which the record writer hands over as it stands.
void encryptRaw(benchmark::State &state)
{
    const QByteArray key = benchKey.toLatin1();
    const QByteArray plain = record().toUtf8();
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    for (auto _ : state) {
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        auto *o = reinterpret_cast<unsigned char *>(out.data());
        int n = 0;
        int last = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, k);
        EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size()));
        EVP_EncryptFinal_ex(ctx, o + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * plain.size());
}

// The same encryption with OpenSSL alone, from the same text to the same
// form: the text's UTF-8, the cipher, then one character per cipher byte.
void BM_CryptoEncrypt_Raw(benchmark::State &state)
{
    const QByteArray key = benchKey.toLatin1();
    const QString plain = record();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    for (auto _ : state) {
        const QByteArray input = plain.toUtf8();
        QByteArray out(input.size() + 16, Qt::Uninitialized);
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        auto *o = reinterpret_cast<unsigned char *>(out.data());
        int n = 0;
        int last = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, k);
        EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()));
        EVP_EncryptFinal_ex(ctx, o + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(QString::fromLatin1(out.constData(), n + last));
    }
    state.SetBytesProcessed(state.iterations() * plain.toUtf8().size());
}

void BM_CryptoEncryptRecord_Raw(benchmark::State &state)
{
    encryptRaw(state);
}

// The same decryption with OpenSSL alone: the bytes of the encrypted text, then UTF-8 back to text.
void BM_CryptoDecrypt_Raw(benchmark::State &state)
{
    Crypto::setKey(benchKey);
    const QString encrypted = Crypto::encrypt(record());
    const QByteArray key = benchKey.toLatin1();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    QByteArray out(encrypted.size() + 16, Qt::Uninitialized);
    for (auto _ : state) {
        const QByteArray input = encrypted.toLatin1();
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        auto *o = reinterpret_cast<unsigned char *>(out.data());
        int n = 0;
        int last = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, k);
        EVP_DecryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()));
        EVP_DecryptFinal_ex(ctx, o + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(QString::fromUtf8(out.constData(), n + last));
    }
    state.SetBytesProcessed(state.iterations() * encrypted.size());
}

} // namespace

BENCHMARK(BM_CryptoEncrypt);
BENCHMARK(BM_CryptoEncryptRecord);
BENCHMARK(BM_CryptoDecrypt);
BENCHMARK(BM_CryptoEncrypt_Raw);
BENCHMARK(BM_CryptoEncryptRecord_Raw);
BENCHMARK(BM_CryptoDecrypt_Raw);
BENCHMARK_MAIN();
