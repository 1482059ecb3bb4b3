/*
 * Tests three jobs of the shared form helpers: turning stored Base64 text into an image, scrolling
 * a form to a field that failed its check while a message shows, and building the hint label that
 * names the info icon. The scroll tests build a Screen, a shown window with a long form, call
 * errorPointer on one of its rows, look for the message at once and then poll the scroll bar until
 * the animation has ended. The image tests feed PNGs made in memory. The language is set to
 * English before the first test, since the expected texts depend on it.
 */
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// PNG keeps pixels without loss, so the decoded image can be compared with pure red exactly.
QString pngBase64(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// The helpers that need widgets or images: signature images, scrolling to a
// failing field, the help hint.
class tst_CommonHelperUi : public QObject {
    Q_OBJECT

    // A screen whose form scrolls: 30 rows of 60 pixels, the failing field at row 20.
    struct Screen {
        QWidget window;
        // The window's tree of children owns both, so these pointers must not be used once the
        // Screen is gone.
        QScrollArea *area = nullptr;
        QWidget *field = nullptr;
        bool exposed = false;  // the window was shown in time
        Screen()
        {
            window.resize(1000, 600);
            auto *layout = new QVBoxLayout(&window);
            area = new QScrollArea(&window);
            area->setWidgetResizable(true);
            layout->addWidget(area);
            auto *content = new QWidget;
            auto *rows = new QVBoxLayout(content);
            // With no gaps, row i starts at i * 60, so row 20 starts at 1200. The content is 1800
            // high and the viewport less than 600, which leaves a scroll range of more than 1200:
            // row 20 can reach the very top.
            rows->setSpacing(0);
            rows->setContentsMargins(0, 0, 0, 0);
            for (int i = 0; i < 30; ++i) {
                auto *row = new QLabel(QStringLiteral("row %1").arg(i));
                row->setFixedHeight(60);
                rows->addWidget(row);
                if (i == 20)
                    field = row;
            }
            area->setWidget(content);
            window.show();
            // A QVERIFY here would only leave the constructor, so the result is kept for each test
            // to check.
            exposed = QTest::qWaitForWindowExposed(&window);
        }
    };

private slots:
    void initTestCase() { Localisation::instance().setLocale(QStringLiteral("en")); }

    void storedImagesDecode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bare Base64") << pngBase64(QSize(100, 40));
        QTest::newRow("data address") << "data:image/png;base64," + pngBase64(QSize(100, 40));
        QTest::newRow("two commas, the last counts") << "a,b," + pngBase64(QSize(100, 40));
    }
    void storedImagesDecode()
    {
        QFETCH(QString, text);
        const std::optional<QImage> image = CommonHelperUi::convertBytesToImage(text);
        QVERIFY(image && !image->isNull());
        QCOMPARE(image->size(), QSize(100, 40));
        QCOMPARE(QColor(image->pixel(5, 5)), QColor(Qt::red));
    }

    // Three outcomes are kept apart: no value for no text, an exception for malformed Base64, and
    // a value holding a null image.
    void nothingAndMalformedImages()
    {
        QVERIFY(!CommonHelperUi::convertBytesToImage(std::nullopt));
        QVERIFY_THROWS_EXCEPTION(FormatException, CommonHelperUi::convertBytesToImage(QStringLiteral("not*base64")));
        // Base64 of bytes that are no picture: an empty image, no failure.
        const auto notAPicture = CommonHelperUi::convertBytesToImage(QStringLiteral("aGVsbG8="));
        QVERIFY(notAPicture && notAPicture->isNull());
    }

    void aFailingFieldIsScrolledToTheTopAndTold()
    {
        Screen screen;
        QVERIFY(screen.exposed);
        QCOMPARE(screen.area->verticalScrollBar()->value(), 0);
        QElapsedTimer clock;
        clock.start();
        CommonHelperUi::errorPointer(screen.field, &screen.window);
        // The message shows at once; the scroll does not wait for its animation.
        QVERIFY(clock.elapsed() < CommonHelperUi::scrollDurationMs);
        SnackBar *bar = SnackBar::current(&screen.window);
        QVERIFY(bar);
        QCOMPARE(bar->kind(), SnackBar::Kind::Error);
        QCOMPARE(bar->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        QTRY_COMPARE_WITH_TIMEOUT(screen.area->verticalScrollBar()->value(), 20 * 60, 2000);
        QCOMPARE(screen.field->mapTo(screen.area->viewport(), QPoint(0, 0)).y(), 0);
    }

    void aGivenTextOrNoMessage()
    {
        Screen screen;
        QVERIFY(screen.exposed);
        CommonHelperUi::errorPointer(screen.field, &screen.window, QStringLiteral("Check the temperature range"));
        QVERIFY(SnackBar::current(&screen.window));
        QCOMPARE(SnackBar::current(&screen.window)->text(), QStringLiteral("Check the temperature range"));

        // A second screen, so that the message shown on the first cannot be found here. The last
        // argument, true, holds the message back although a text is given; the scroll still runs.
        Screen popup;
        QVERIFY(popup.exposed);
        CommonHelperUi::errorPointer(popup.field, &popup.window, QStringLiteral("unused"), true);
        QVERIFY(!SnackBar::current(&popup.window));
        QTRY_COMPARE_WITH_TIMEOUT(popup.area->verticalScrollBar()->value(), 20 * 60, 2000);
    }

    void theLastRowsScrollAsFarAsTheyCan()
    {
        Screen screen;
        QVERIFY(screen.exposed);
        // Row 29 starts at 29 * 60 = 1740, past the end of the scroll range, so the scroll has to
        // stop at the maximum.
        QWidget *last = screen.area->widget()->findChildren<QLabel *>().last();
        CommonHelperUi::errorPointer(last, &screen.window, {}, true);
        QTRY_COMPARE_WITH_TIMEOUT(screen.area->verticalScrollBar()->value(), screen.area->verticalScrollBar()->maximum(),
                                  2000);
    }

    void helpHintNamesTheIconInTheCurrentLanguage()
    {
        QWidget context;
        context.resize(1400, 800);
        // Declared after context and so destroyed before it: a child deleted ahead of its parent
        // is not deleted a second time.
        std::unique_ptr<QLabel> hint(helpInfoRichText(&context));
        QVERIFY(hint->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(hint->text().contains(qtTrId("oq.LBLPLeaseclickonthe").toHtmlEscaped()));
        QVERIFY(hint->text().contains(qtTrId("oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter")));
        QVERIFY(hint->text().contains(TulvoIcon::glyph(TulvoIcon::info)));
        QVERIFY(hint->text().contains(QColor::fromRgb(TulvoColors::blue).name()));
        QVERIFY(hint->text().contains(QStringLiteral("font-size:18px")));  // desktop width

        Localisation::instance().setLocale(QStringLiteral("de"));
        std::unique_ptr<QLabel> german(helpInfoRichText(&context));
        // Put back before the check: a failing QVERIFY returns at once and would leave German set
        // for whatever runs next.
        Localisation::instance().setLocale(QStringLiteral("en"));
        QVERIFY(german->text().contains(QStringLiteral("Bitte klicken Sie auf das")));
    }
};

TULVO_TEST_MAIN(tst_CommonHelperUi)
#include "tst_CommonHelperUi.moc"
