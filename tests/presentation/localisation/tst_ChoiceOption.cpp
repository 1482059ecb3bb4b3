#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/startup/Localisation.h"
#include "support/TestMain.h"

#include <QtTest>

// A stored choice names its option in whichever shipped language it was
// saved, whatever the language of the program.
class tst_ChoiceOption : public QObject {
    Q_OBJECT

    static QStringList locales() { return Localisation::supportedLocales(); }

private slots:
    void cleanup() { Localisation::instance().setLocale(QStringLiteral("en")); }

    void matches_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("matches");
        QTest::newRow("English Yes, German program") << "de" << "LBLYes" << "Yes" << true;
        QTest::newRow("German Yes, English program") << "en" << "LBLYes" << "Ja" << true;
        QTest::newRow("Italian Yes, French program") << "fr" << "LBLYes" << "Sì" << true;
        QTest::newRow("the program's own text") << "es" << "LBLNA" << "N/D" << true;
        QTest::newRow("No shared by three languages") << "de" << "LBLNo" << "No" << true;
        QTest::newRow("another option") << "de" << "LBLYes" << "Nein" << false;
        QTest::newRow("case differs") << "en" << "LBLYes" << "yes" << false;
        QTest::newRow("blank added") << "en" << "LBLYes" << "Yes " << false;
        QTest::newRow("empty") << "en" << "LBLNA" << "" << false;
        QTest::newRow("grouped key") << "it" << "mq.LBLCustom" << "Benutzerdefiniert" << true;
    }

    void matches()
    {
        QFETCH(QString, program);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Localisation::instance().setLocale(program);
        QTEST(ChoiceOption::key(key).matches(stored), "matches");
    }

    // Every option of every radio group's set, saved in any language, is
    // found as itself with the program in any language: no option's text in
    // one language is another option's text in another.
    void everyOptionSetResolves_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("program");
        for (int set = 0; set < 10; ++set)
            for (const QString &saved : locales())
                for (const QString &program : locales())
                    QTest::addRow("set %d, %s in %s", set, qPrintable(saved), qPrintable(program))
                        << set << saved << program;
    }

    void everyOptionSetResolves()
    {
        QFETCH(int, set);
        QFETCH(QString, saved);
        QFETCH(QString, program);
        Localisation::instance().setLocale(program);
        const QList<ChoiceOption> options = RadioFieldWithLabel::choiceOptions(set);
        QVERIFY(!options.isEmpty());
        for (int i = 0; i < options.size(); ++i) {
            const QString stored = options[i].textIn(saved);
            QVERIFY2(!stored.isEmpty(), qPrintable(options[i].keys().join(',')));
            QCOMPARE(RadioFieldWithLabel::optionIndex(set, stored), i);
            QCOMPARE(ChoiceOption::shownText(options, stored), options[i].text());
        }
    }

    void otherKindsOfOption()
    {
        Localisation::instance().setLocale(QStringLiteral("de"));
        // A literal is the same text in every language, and nothing else.
        QVERIFY(ChoiceOption::literal("III").matches("III"));
        QVERIFY(!ChoiceOption::literal("LBLYes").matches("Yes"));
        // Two keys joined by a separator of every language.
        const ChoiceOption both = ChoiceOption::joined({"dq.LBLAsperusp", "dq.LBLAsperdakks"}, " and ");
        QVERIFY(both.matches(ChoiceOption("dq.LBLAsperusp").textIn("en") + " and "
                             + ChoiceOption("dq.LBLAsperdakks").textIn("en")));
        QVERIFY(!both.matches(ChoiceOption("dq.LBLAsperusp").textIn("en")));
        QCOMPARE(both.text(), tulvoText("dq.LBLAsperusp") + " and " + tulvoText("dq.LBLAsperdakks"));
        // A text that names no option is shown as it stands.
        QCOMPARE(ChoiceOption::indexIn({"LBLYes", "LBLNo"}, "Vielleicht"), -1);
        QCOMPARE(ChoiceOption::shownText({"LBLYes", "LBLNo"}, "Vielleicht"), QStringLiteral("Vielleicht"));
        QCOMPARE(ChoiceOption::shownText({"LBLYes", "LBLNo"}, "Yes"), QStringLiteral("Ja"));
        QVERIFY(ChoiceOption::sameAnswer({"LBLYes", "LBLNo"}, "Yes", "Ja"));
        QVERIFY(!ChoiceOption::sameAnswer({"LBLYes", "LBLNo"}, "Yes", "Nein"));
        QVERIFY(!ChoiceOption::sameAnswer({"LBLYes", "LBLNo"}, "", "Nein"));
    }

    // Check boxes: a stored list finds the option by any language's text; a
    // text stored again keeps its language while it still names the choice.
    void storedListsAndKeptTexts()
    {
        Localisation::instance().setLocale(QStringLiteral("fr"));
        const QStringList stored{"Manual entry", "Yes", "Ja"};
        QCOMPARE(ChoiceOption("LBLYes").indexIn(stored), 1);
        QCOMPARE(ChoiceOption("LBLNo").indexIn(stored), -1);
        // The current language's text first, when the list holds both.
        QCOMPARE(ChoiceOption("LBLYes").indexIn(QStringList{"Yes", "Oui"}), 1);
        QCOMPARE(ChoiceOption::keptText("LBLYes", "Ja"), QStringLiteral("Ja"));
        QCOMPARE(ChoiceOption::keptText("LBLYes", "Nein"), QStringLiteral("Oui"));
        QCOMPARE(ChoiceOption::keptText("LBLNo", ""), QStringLiteral("Non"));
        QVERIFY(YesNo::isNoOrNA("k. A.") && YesNo::isNoOrNA("Nein") && !YesNo::isNoOrNA("Ja"));
    }
};

TULVO_TEST_MAIN(tst_ChoiceOption)
#include "tst_ChoiceOption.moc"
