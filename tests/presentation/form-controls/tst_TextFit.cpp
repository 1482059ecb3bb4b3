// Texts that fit their controls: footer captions at both font sizes and in
// every language, and progress titles that break only between words.

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoTheme.h"

#include "support/TestMain.h"
#include "support/WordBreaks.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using Button = BottomNavigationBarWidget::Button;

class tst_TextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TulvoTheme::apply(*qApp); }
    void cleanup() { Localisation::instance().setLocale(QStringLiteral("en")); }

    // Every footer caption is whole: the button is at least as wide as its
    // caption at the font it shows, with the padding either side.
    void footerButtonsFitTheirCaptions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("windowWidth");
        for (const char *locale : {"en", "de", "es", "fr", "it"})
            for (const int width : {1000, 1600})
                QTest::addRow("%s, %d", locale, width) << QString::fromLatin1(locale) << width;
    }
    void footerButtonsFitTheirCaptions()
    {
        QFETCH(QString, locale);
        QFETCH(int, windowWidth);
        Localisation::instance().setLocale(locale);
        QWidget window;
        window.resize(windowWidth, 300);
        auto *column = new QVBoxLayout(&window);
        auto *footer = new BottomNavigationBarWidget({.onSaveAndNext = [] {}, .onSaveForLater = [] {}, .onBack = [] {},
                                                      .showBack = true, .showSaveForLater = true},
                                                     &window);
        column->addWidget(footer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (Button kind : {Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}) {
            QPushButton *button = footer->button(kind)->textButton();
            const QString caption = button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + 2 * 12;
            QVERIFY2(button->width() >= needed,
                     qPrintable(QStringLiteral("\"%1\" at %2 px needs %3, the button is %4")
                                    .arg(caption)
                                    .arg(QFontInfo(button->font()).pixelSize())
                                    .arg(needed)
                                    .arg(button->width())));
        }
    }

    // A word wider than the progress column is drawn smaller or cut with an
    // ellipsis, never split over two lines; a soft hyphen is where a compound
    // may break, and then shows as a hyphen.
    void progressTitlesBreakOnlyBetweenWords_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cut"); // 1 cut, 0 whole, -1 either (depends on the font)
        QTest::newRow("compound, narrow") << QStringLiteral("Installationsqualifizierung") << 11 << 146 << -1;
        QTest::newRow("compound, far too narrow") << QStringLiteral("Installationsqualifizierung") << 11 << 60 << 1;
        QTest::newRow("compound, wide") << QStringLiteral("Installationsqualifizierung") << 15 << 250 << -1;
        QTest::newRow("soft hyphen, wide") << QStringLiteral("Installations\u00ADqualifizierung") << 15 << 250 << 0;
        QTest::newRow("soft hyphen, narrow") << QStringLiteral("Installations\u00ADqualifizierung") << 11 << 146 << 0;
        QTest::newRow("words") << QStringLiteral("Cualificación de la instalación") << 15 << 250 << 0;
    }
    void progressTitlesBreakOnlyBetweenWords()
    {
        QFETCH(QString, title);
        QFETCH(int, pixelSize);
        QFETCH(int, width);
        QFETCH(int, cut);
        const TulvoStepper::TitleLines shown = TulvoStepper::layoutTitle(title, tulvoFont(pixelSize), width, 2);
        QVERIFY(!shown.lines.isEmpty() && shown.lines.size() <= 2);
        if (cut >= 0)
            QCOMPARE(shown.cut, cut == 1);
        const QFontMetrics fm(shown.font);
        for (const QString &line : shown.lines)
            QVERIFY2(fm.horizontalAdvance(line) <= width, qPrintable(line));
        if (shown.cut) {
            QCOMPARE(shown.lines.size(), 1);
            QVERIFY(shown.lines.first().endsWith(QChar(0x2026)));
            QVERIFY(QString(title).remove(QChar(0x00AD)).startsWith(shown.lines.first().chopped(1)));
        } else {
            verifyBrokenOnlyBetweenWords(title, shown.lines);
        }
    }
};

TULVO_TEST_MAIN(tst_TextFit)
#include "tst_TextFit.moc"
