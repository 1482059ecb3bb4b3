/*
 * Checks the Base64 converters in both directions: table rows are decoded and encoded again,
 * malformed text has to throw, and a missing value has to stay missing.
 */
#include "servicelayer/components/Base64Text.h"

#include "servicelayer/networking/NetworkErrors.h"
#include "support/TestMain.h"

#include <QtTest>

class TestBase64Text : public QObject {
    Q_OBJECT
private slots:
    void base64Converters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");  // "!" marks a failure
        QTest::newRow("bare") << "aGVsbG8=" << QByteArray("hello");
        QTest::newRow("data address") << "data:image/png;base64,aGVsbG8=" << QByteArray("hello");
        QTest::newRow("two commas: after the last") << "a,b,aGk=" << QByteArray("hi");
        QTest::newRow("empty") << "" << QByteArray("");
        QTest::newRow("not Base64") << "@@@@" << QByteArray("!");
        QTest::newRow("missing padding") << "aGk" << QByteArray("!");
    }
    void base64Converters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The marker is unambiguous, as no valid row decodes to a single "!"; a failing row has
        // nothing to encode again.
        if (bytes == "!") {
            QVERIFY_THROWS_EXCEPTION(FormatException, Base64Text::convertStringToBytes(text));
            return;
        }
        QCOMPARE(Base64Text::convertStringToBytes(text), std::optional<QByteArray>(bytes));
        // Encoding yields bare Base64, so a prefix is cut from the expected text: "a,b,aGk="
        // becomes "aGk=". Without a comma, lastIndexOf gives -1 and mid(0) keeps the whole text.
        QCOMPARE(Base64Text::convertImageToBytes(bytes), std::optional<QString>(text.mid(text.lastIndexOf(',') + 1)));
    }

    void absentValuesStayAbsent()
    {
        QCOMPARE(Base64Text::convertStringToBytes(std::nullopt), std::nullopt);
        QCOMPARE(Base64Text::convertImageToBytes(std::nullopt), std::nullopt);
        QCOMPARE(Base64Text::convertImageToBytes(QByteArray("\x89PNG", 4)), std::optional<QString>("iVBORw=="));
    }
};

TULVO_TEST_GUILESS_MAIN(TestBase64Text)
#include "tst_Base64Text.moc"
