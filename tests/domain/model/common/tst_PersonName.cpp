/*
 * Checks how a first and a last name, either of which may be missing, are joined into one text. Qt
 * Test runs fullName() once for each row of fullName_data(), pairing the two slots by the _data
 * suffix.
 */
#include "domain/model/common/PersonName.h"
#include "support/TestMain.h"

#include <QtTest>

// A full name is composed one way wherever a person is named.
class tst_PersonName : public QObject {
    Q_OBJECT

private slots:
    // "-" stands for a part that is absent.
    void fullName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "Inês" << "Hofmann" << "Inês Hofmann";
        QTest::newRow("blanks around the parts") << "  Inês " << " Hofmann  " << "Inês Hofmann";
        QTest::newRow("two first names kept") << "Anna Maria" << "Roth" << "Anna Maria Roth";
        QTest::newRow("no last name") << "Lukas" << "-" << "Lukas";
        QTest::newRow("blank last name") << "Lukas" << " " << "Lukas";
        QTest::newRow("no first name") << "-" << "Hofmann" << "Hofmann";
        QTest::newRow("empty first name") << "" << "Hofmann" << "Hofmann";
        QTest::newRow("none") << "-" << "-" << "";
    }

    void fullName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, expected);
        // Turns the marker into an empty optional, while an empty or blank text still goes in as a
        // present value. So "-" and "" are different inputs for a first name, and both must give
        // "Hofmann" with no blank in front.
        const auto part = [](const QString &text) {
            return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
        };
        QCOMPARE(PersonName::fullName(part(first), part(last)), expected);
    }
};

TULVO_TEST_GUILESS_MAIN(tst_PersonName)
#include "tst_PersonName.moc"
