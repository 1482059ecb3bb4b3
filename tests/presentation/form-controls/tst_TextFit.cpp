// Texts that fit their controls: footer captions at both font sizes and in
// every language, progress titles that break only between words, and
// one-line titles that shrink a little, then end in an ellipsis.

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/FittedTitle.h"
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

    // A one-line title ("Qualifizierungsprozess" over the progress column)
    // in a room wide enough, a little too narrow and far too narrow: whole
    // at its size, whole a little smaller, or cut with an ellipsis that its
    // tooltip makes up for; never cut at the edge.
    void oneLineTitleFitsItsRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("how");  // whole, smaller, cut
        QTest::newRow("wide") << 400 << "whole";
        QTest::newRow("a little narrow") << 220 << "smaller";
        QTest::newRow("far too narrow") << 120 << "cut";
    }
    void oneLineTitleFitsItsRoom()
    {
        QFETCH(int, width);
        QFETCH(QString, how);
        const auto style = [](const QWidget *) -> TextStyle { return {tulvoFont(21, QFont::DemiBold), Qt::black}; };
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        column->setContentsMargins(0, 0, 0, 0);
        auto *title = new FittedTitle(TrText::plain(QStringLiteral("Qualifizierungsprozess")), style, &host);
        column->addWidget(title);
        host.setFixedWidth(width);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QString whole = QStringLiteral("Qualifizierungsprozess");
        QTRY_COMPARE(title->width(), width);
        const QFontMetrics fm(title->font());
        QVERIFY2(fm.horizontalAdvance(title->text()) <= title->contentsRect().width(), qPrintable(title->text()));
        QCOMPARE(title->wholeText(), whole);
        if (how == QLatin1String("cut")) {
            QVERIFY(title->text().endsWith(QChar(0x2026)));
            QVERIFY(whole.startsWith(title->text().chopped(1)));
            QCOMPARE(title->toolTip(), whole);
        } else {
            QCOMPARE(title->text(), whole);
            QCOMPARE(title->toolTip(), QString());
            QCOMPARE(title->font().pixelSize() < 21, how == QLatin1String("smaller"));
        }
    }
};

TULVO_TEST_MAIN(tst_TextFit)
#include "tst_TextFit.moc"
