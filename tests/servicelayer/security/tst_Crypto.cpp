/*
 * Compares Crypto with the openssl command line tool and checks its conversions between text and
 * bytes. Encrypted data travels as a QString with one character per byte, codes 0 to 255; in the
 * database's UTF-8 form the codes from 128 up take two bytes. The key is process-wide state, so
 * init() sets it again before a test runs, since several tests replace or clear it. Data functions
 * run before init() and work with whatever key is set then.
 */
#include "servicelayer/security/Crypto.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// 32 characters of one Latin-1 byte each, which is the 32-byte key that AES-256 takes.
const QString cryptoKey = QStringLiteral("Tk4#vQ9!mZ2@pL7$wR1%nB6^cX3&hJ8*");

// Runs the OpenSSL command line with the same key and vector as Crypto, as an independent reference.
QByteArray opensslEnc(const QByteArray &input, bool decrypt = false)
{
    // Key and vector go to openssl in hex: 64 digits for the 32 key bytes, and 32 digits for the
    // vector, which is the first 16 bytes of the key.
    const QByteArray key = cryptoKey.toLatin1();
    QStringList args{QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                     QString::fromLatin1(key.toHex()), QStringLiteral("-iv"),
                     QString::fromLatin1(key.left(16).toHex())};
    if (decrypt)
        args << QStringLiteral("-d");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), args);
    // qFatal() ends the whole test program. Without the tool there is no reference to compare
    // with, so the run stops instead of skipping.
    if (!openssl.waitForStarted())
        qFatal("the openssl command line tool is needed by this test");
    openssl.write(input);
    // openssl reads its input up to the end. Unless the channel is closed it keeps waiting for
    // more and does not finish.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        qFatal("openssl enc failed: %s", openssl.readAllStandardError().constData());
    return openssl.readAllStandardOutput();
}

} // namespace

class TestCrypto : public QObject {
    Q_OBJECT
private slots:
    void init() { Crypto::setKey(cryptoKey); }
    void cleanupTestCase() { Crypto::setKeyProvider({}); }

    void matchesOpenSsl_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral(R"({"logBookId":42,"equipmentName":"Balance"})");
        QTest::newRow("umlauts") << QStringLiteral("Prüfung der Waage – Größe, Maß und Öl");
        // Padding is added even when there is nothing to encrypt, so this row gives one whole
        // block.
        QTest::newRow("empty") << QString();
        QTest::newRow("15 bytes") << QStringLiteral("abcdefghijklmno");
        QTest::newRow("16 bytes") << QStringLiteral("abcdefghijklmnop");
        QTest::newRow("14 chars, 16 bytes") << QStringLiteral("äbcdefghijklmn");
        QTest::newRow("nul and byte order mark") << (QStringLiteral("a") + QChar(0) + QChar(0xFEFF) + u'z');
    }
    void matchesOpenSsl()
    {
        QFETCH(QString, plain);
        const QByteArray utf8 = plain.toUtf8();
        const QString encrypted = Crypto::encrypt(plain);

        // Padding adds 1 to 16 bytes, counted on the UTF-8 form and not on the characters. 15
        // bytes give 16 * (0 + 1) = 16 characters, 16 bytes give 16 * (1 + 1) = 32, and an empty
        // text gives 16.
        QCOMPARE(encrypted.size(), 16 * (utf8.size() / 16 + 1));
        QCOMPARE(Crypto::getBytesFromString(encrypted), opensslEnc(utf8));
        QCOMPARE(Crypto::decrypt(encrypted), plain);
        // The records' path from UTF-8 gives the same text.
        QCOMPARE(Crypto::encryptUtf8(utf8), encrypted);
    }

    void deterministicWithSharedPrefix()
    {
        // Both texts begin with the same 16 bytes, exactly one cipher block, and differ after it.
        const QString a = QStringLiteral("0123456789abcdef first record");
        const QString b = QStringLiteral("0123456789abcdef second record");
        QCOMPARE(Crypto::encrypt(a), Crypto::encrypt(a));
        const QString ea = Crypto::encrypt(a);
        const QString eb = Crypto::encrypt(b);
        // With a fixed vector, equal first blocks encrypt to equal text. Stored records depend on
        // the same text giving the same result, so a random vector would fail here.
        QCOMPARE(ea.left(16), eb.left(16));
        QVERIFY(ea.mid(16) != eb.mid(16));
    }

    void decryptsOpenSslOutputLeniently_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("expected");
        // The literal is split before the "e" because a hex escape takes in every hex digit that
        // follows it. The rows below split theirs for the same reason.
        QTest::newRow("valid") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QStringLiteral("Grüße");
        QTest::newRow("stray byte") << QByteArray("a\xff" "b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("cut sequence") << QByteArray("ab\xc3") << QStringLiteral("ab\uFFFD");
    }
    void decryptsOpenSslOutputLeniently()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, expected);
        // openssl encrypts raw bytes, which lets the test feed decrypt() with content that is not
        // valid UTF-8. Faulty bytes become U+FFFD and do not make it fail.
        QCOMPARE(Crypto::decrypt(Crypto::getStringFromBytes(opensslEnc(utf8))), expected);
    }

    void decryptUsesLowEightBits()
    {
        QString encrypted = Crypto::encrypt(QStringLiteral("high characters are folded"));
        // The low byte of 0x4100 is zero, so the OR changes the high byte alone: 0x0041 becomes
        // 0x4141 and still stands for byte 0x41.
        for (QChar &c : encrypted)
            c = QChar(c.unicode() | 0x4100);
        QCOMPARE(Crypto::decrypt(encrypted), QStringLiteral("high characters are folded"));
    }

    void malformedInputIsAPaddingError_data()
    {
        // The 35 bytes of this text encrypt to three blocks, 48 characters.
        const QString encrypted = Crypto::encrypt(QStringLiteral("a record long enough for two blocks"));
        QTest::addColumn<QString>("input");
        QTest::newRow("one character cut") << encrypted.chopped(1);
        // 32 characters remain, so the length is fine. The last remaining block then ends in the
        // letter "o", code 111, which is no valid padding length.
        QTest::newRow("last block cut") << encrypted.chopped(16);
        QTest::newRow("empty") << QString();
        // Two full blocks long, so it is the padding and not the length that gives it away.
        QTest::newRow("not encrypted") << QStringLiteral("plain text, 32 characters long..");
    }
    void malformedInputIsAPaddingError()
    {
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(CryptoPaddingError, Crypto::decrypt(input));
    }

    void anotherKeyCannotRead()
    {
        const QString encrypted = Crypto::encrypt(QStringLiteral("{\"id\":1}"));
        // The key is changed after encrypting. Nothing in the encrypted text names its key, so a
        // wrong one shows up as bad padding. Text and keys are fixed, which makes the outcome the
        // same on every run.
        Crypto::setKey(QStringLiteral("another key of 32 characters...."));
        QVERIFY_THROWS_EXCEPTION(CryptoPaddingError, Crypto::decrypt(encrypted));
    }

    void badKeysAreRejected_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("31") << cryptoKey.chopped(1);
        QTest::newRow("33") << cryptoKey + u'x';
        // This row and the two below have the right length of 32, so they are refused for their
        // last character.
        QTest::newRow("umlaut") << cryptoKey.chopped(1) + u'ä';
        QTest::newRow("tab") << cryptoKey.chopped(1) + u'\t';
        QTest::newRow("delete") << cryptoKey.chopped(1) + QChar(0x7F);
    }
    void badKeysAreRejected()
    {
        QFETCH(QString, key);
        QVERIFY(!Crypto::isValidKey(key));
        // setKey() has to check the key before it takes it over, or the comparison below would no
        // longer match openssl.
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, Crypto::setKey(key));
        // The previous key stays in use.
        QCOMPARE(Crypto::getBytesFromString(Crypto::encrypt(QStringLiteral("x"))), opensslEnc("x"));

        // A provider is accepted without being asked, so a bad key from it is noticed at the first
        // use.
        Crypto::setKeyProvider([key] { return key; });
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, Crypto::encrypt(QStringLiteral("x")));
    }

    void noKeyNoCipher()
    {
        // Encrypted while the key is still set, so the decrypt() below is given a good text and
        // can fail for want of a key only.
        const QString encrypted = Crypto::encrypt(QStringLiteral("x"));
        Crypto::setKeyProvider({});
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, Crypto::encrypt(QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(CryptoKeyError, Crypto::decrypt(encrypted));
    }

    void providerIsAskedOnEveryCall()
    {
        QString setting = cryptoKey;
        // The provider holds a reference to a local variable, so it must be replaced before Crypto
        // is used after this test has returned.
        Crypto::setKeyProvider([&setting] { return setting; });
        const QString first = Crypto::encrypt(QStringLiteral("x"));
        // Nothing tells Crypto about the change. If it kept the key from the first call, both
        // texts would be equal.
        setting = QStringLiteral("another key of 32 characters....");
        QVERIFY(Crypto::encrypt(QStringLiteral("x")) != first);
    }

    // The database's UTF-8 form of an encrypted text decrypts to the bytes
    // whose decoding decrypt() gives for the decoded text, or fails as it does.
    void storedTextDecryptsAsItsDecodedFormDoes_data()
    {
        // Before init(): the key of an earlier test may be gone.
        Crypto::setKey(cryptoKey);
        QTest::addColumn<QByteArray>("stored");
        const QByteArray record = Crypto::encrypt(QStringLiteral("{\"name\":\"Wägezelle € ✓\"}")).toUtf8();
        QTest::newRow("record") << record;
        // 7 has no common factor with 256, so the 4096 steps run through all 256 byte values 16
        // times.
        QByteArray every;
        for (int i = 0; i < 4096; ++i)
            every.append(char(i * 7));
        QTest::newRow("every byte value") << Crypto::encryptUtf8(every).toUtf8();
        QString folded = Crypto::encrypt(QStringLiteral("high characters are folded"));
        // The codes now lie between 0x4100 and 0x41FF and take three bytes each in UTF-8.
        for (QChar &c : folded)
            c = QChar(c.unicode() | 0x4100);
        QTest::newRow("characters above 255") << folded.toUtf8();
        // Takes the place of one byte, so the stored form keeps its length and is faulty in the
        // middle.
        QTest::newRow("stray byte") << record.left(5) + '\xff' + record.mid(6);
        QTest::newRow("overlong code 0") << QByteArray("\xc0\x80") + record.mid(1);
        QTest::newRow("cut sequence") << record + '\xc3';
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + record;
        QTest::newRow("empty") << QByteArray("");
    }
    void storedTextDecryptsAsItsDecodedFormDoes()
    {
        QFETCH(QByteArray, stored);
        QString expected;
        // The long way over a decoded QString sets the expectation. A padding error is turned into
        // a text, so that failing on one side must be matched by failing on the other.
        try {
            expected = Crypto::decrypt(QString::fromUtf8(stored));
        } catch (const CryptoPaddingError &) {
            expected = QStringLiteral("padding error");
        }
        QString actual;
        try {
            actual = QString::fromUtf8(Crypto::decryptStoredUtf8(stored));
        } catch (const CryptoPaddingError &) {
            actual = QStringLiteral("padding error");
        }
        QCOMPARE(actual, expected);
    }

    // The bytes of a text given in UTF-8 are those of the decoded text, for
    // every length and with a fault at every place: a fault must send the
    // stored text the general way wherever it sits.
    void utf8BytesAreThoseOfTheDecodedText_data()
    {
        QTest::addColumn<QByteArray>("fault");  // put in at each place; none: lengths 0 to 80
        QTest::newRow("valid texts") << QByteArray();
        QTest::newRow("lone continuation") << QByteArray("\x80");
        QTest::newRow("lead before a plain byte") << QByteArray("\xc3" "A");
        QTest::newRow("lone lead") << QByteArray("\xc2");
        QTest::newRow("two continuations") << QByteArray("\xc3\xa9\xa9");
        QTest::newRow("lead before a lead") << QByteArray("\xc2\xc3\xa9");
        QTest::newRow("three-byte character") << QByteArray("\xe2\x82\xac");
        QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("overlong lead") << QByteArray("\xc1\xbf");
        QTest::newRow("byte 0xff") << QByteArray("\xff");
    }
    void utf8BytesAreThoseOfTheDecodedText()
    {
        QFETCH(QByteArray, fault);
        // Characters 0 to 255 in no order: one UTF-8 byte or two.
        QString characters;
        // Gives 7, 158, 53 and so on. The factor is odd, so no code repeats within the 80, and
        // characters of one and two bytes are mixed.
        for (int i = 0; i < 80; ++i)
            characters.append(QChar(char16_t((i * 151 + 7) % 256)));
        const auto check = [](const QByteArray &utf8) {
            QCOMPARE(Crypto::getBytesFromUtf8(utf8), Crypto::getBytesFromString(QString::fromUtf8(utf8)));
        };
        // The row without a fault tests lengths instead, 0 to 80 characters, and then a long text:
        // 100000 bytes encrypt to 100016 characters.
        if (fault.isEmpty()) {
            for (int length = 0; length <= characters.size(); ++length)
                check(characters.left(length).toUtf8());
            check(Crypto::encryptUtf8(QByteArray(100000, 'x')).toUtf8());
            return;
        }
        const QByteArray text = characters.toUtf8();
        // Counts bytes, not characters, so the fault also lands between the two bytes of a
        // character and breaks that one too. The last pass puts it after the final byte.
        for (int at = 0; at <= text.size(); ++at) {
            check(text.left(at) + fault + text.mid(at));
            // Here the fault ends the text, so a lead byte has nothing after it.
            check(text.left(at) + fault);
        }
    }

    void bytesAndCharactersMapOneToOne()
    {
        QByteArray all(256, Qt::Uninitialized);
        // Fills the whole array, which was created without initial values.
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString text = Crypto::getStringFromBytes(all);
        QCOMPARE(text.size(), 256);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(text.at(i).unicode(), char16_t(i));
        QCOMPARE(Crypto::getBytesFromString(text), all);
        QCOMPARE(Crypto::getBytesFromString(QStringLiteral("\u0141\u00ff")), QByteArray("\x41\xff"));
        // Codes above 255 keep their low byte wherever they stand, in long
        // texts too (the loop runs in blocks there, one by one at the end).
        QString wide;
        QByteArray low;
        for (int i = 0; i < 1000; ++i) {
            // Every third code lies above 255: i = 3 gives 0x0103, which has to come out as byte
            // 0x03. The others stay within one byte, such as 7 for i = 1.
            const char16_t code = char16_t(i % 3 == 0 ? 0x0100 + i : (i * 7) & 0xFF);
            wide.append(QChar(code));
            low.append(char(code & 0xFF));
        }
        // The sizes lie on and next to multiples of 16 and at the full length, where a loop over
        // blocks hands over to single characters.
        for (const int size : {1, 15, 16, 17, 31, 33, 999, 1000})
            QCOMPARE(Crypto::getBytesFromString(wide.left(size)), low.left(size));
    }
};

TULVO_TEST_GUILESS_MAIN(TestCrypto)
#include "tst_Crypto.moc"
