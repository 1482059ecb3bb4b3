/*
 * Checks the stepper by drawing its entries into images and reading their pixels, by sending them
 * clicks and keys, and by asking it for titles, tooltips and steps. StepperHost puts a stepper
 * into a shown window, so that the entries have their real geometry before they are measured. Step
 * indexes count from 0, while the titles and "Step" captions count from 1. The language is shared
 * by the whole program, so the test that switches to German has to return to English for those
 * after it.
 */
#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoTheme.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

// The data table of stateLookAndTaps has columns of these two types, and QtTest stores and fetches
// column values by their meta type.
Q_DECLARE_METATYPE(TulvoStepState)
Q_DECLARE_METATYPE(TulvoStepperType)

namespace {

// The widget drawn on white, as the eye sees it.
QImage renderOnWhite(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so whatever the widget does not paint
    // itself stays white.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Pixels of the area within a small distance of the colour (antialiased text
// keeps its exact colour only where a stroke covers a whole pixel).
int pixelsOfColor(const QImage &image, const QRect &area, const QColor &color, int tolerance = 6)
{
    int n = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <=. A rectangle
    // at y = 0 with height 5 covers rows 0 to 4.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// A colour at an opacity over white.
QColor overWhite(QRgb rgb, double opacity)
{
    const QColor c = QColor::fromRgb(rgb);
    // Each channel is blended by itself: 0x2B is 43, and at 0.38 it gives 43 * 0.38 + 255 * 0.62 =
    // 174.44, so 174. The alpha of the given colour is not used, only the opacity.
    auto mix = [opacity](int v) { return int(std::lround(v * opacity + 255 * (1 - opacity))); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// Makes steps titled "Title 1", "Title 2" and so on. The active index counts from 0, so active = 1
// marks "Title 2"; the default -1 matches no step and leaves all of them inactive.
QList<TulvoStep> steps(const QList<TulvoStepState> &states, int active = -1)
{
    QList<TulvoStep> list;
    for (int i = 0; i < states.size(); ++i)
        list << TulvoStep{.title = TrText::plain(QStringLiteral("Title %1").arg(i + 1)), .state = states.at(i),
                          .isActive = i == active};
    return list;
}

// A window of the given width holding the stepper, shown.
struct StepperHost {
    QWidget window;
    // The layout makes the window its parent, so it is deleted with the window and the pointer
    // holds as long as the host. What a callback captures by reference should be declared before
    // the host, so that it outlives the stepper.
    TulvoStepper *stepper;
    StepperHost(TulvoStepper::Params params, int width = 1600)
    {
        window.resize(width, 500);
        auto *layout = new QVBoxLayout(&window);
        stepper = new TulvoStepper(std::move(params));
        layout->addWidget(stepper);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

// The stepper's look per step state and which taps it reports, in both forms.
class tst_TulvoStepper : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // The forms differ in one point on taps: a step in error can be tapped in the horizontal row
    // but not in the vertical column. A disabled step reports no tap in either.
    void stateLookAndTaps_data()
    {
        QTest::addColumn<TulvoStepperType>("type");
        QTest::addColumn<TulvoStepState>("state");
        QTest::addColumn<QColor>("titleColor"); // as drawn on white
        QTest::addColumn<bool>("tapReported");
        const auto h = TulvoStepperType::horizontal;
        const auto v = TulvoStepperType::vertical;
        const QColor blue(0x2A, 0x58, 0xAD), green(0x68, 0xBF, 0x7D), orange(0xF7, 0x92, 0x11);
        const QColor disabled = overWhite(0xFF2B2B2B, 0.38);
        QTest::newRow("horizontal complete") << h << TulvoStepState::complete << green << true;
        QTest::newRow("horizontal editing") << h << TulvoStepState::editing << blue << true;
        QTest::newRow("horizontal error") << h << TulvoStepState::error << orange << true;
        QTest::newRow("horizontal disabled") << h << TulvoStepState::disabled << disabled << false;
        QTest::newRow("vertical complete") << v << TulvoStepState::complete << green << true;
        QTest::newRow("vertical editing") << v << TulvoStepState::editing << blue << true;
        QTest::newRow("vertical error") << v << TulvoStepState::error << orange << false;
        QTest::newRow("vertical disabled") << v << TulvoStepState::disabled << disabled << false;
    }

    void stateLookAndTaps()
    {
        QFETCH(TulvoStepperType, type);
        QFETCH(TulvoStepState, state);
        QFETCH(QColor, titleColor);
        QFETCH(bool, tapReported);
        QList<int> tapped;
        // The step under test is the second, active so that its title shows in both forms.
        StepperHost host({.steps = steps({TulvoStepState::complete, state, TulvoStepState::disabled}, 1),
                   .type = type,
                   .stepTooltips = {TrText::plain("one"), TrText::plain("two"), TrText::plain("three")},
                   .onStepTapped = [&](const TulvoStep &step, int i) {
                       QCOMPARE(step.state, state);
                       tapped << i;
                   }});
        QWidget *entry = host.stepper->stepEntry(1);
        QVERIFY(entry);
        QCOMPARE(host.stepper->titleText(1), QStringLiteral("Title 2"));

        const QImage shot = renderOnWhite(entry);
        // The dot or circle can have the same colour as the title, so its strip at the left, 8 px
        // wide in the row and 48 px in the column, is left out. Otherwise its pixels could pass
        // for a title in the right colour.
        const QRect titleArea = type == TulvoStepperType::horizontal ? QRect(8, 0, entry->width() - 8, entry->height())
                                                                     : QRect(48, 0, entry->width() - 48, entry->height());
        QVERIFY2(pixelsOfColor(shot, titleArea, titleColor) > 3, qPrintable(titleColor.name()));

        // The dot or circle.
        if (type == TulvoStepperType::horizontal) {
            // The dot lies in the first 8 px, before the title, and x = 3 at half height falls
            // inside it. While editing, its blue is not the blue of the title, so the two are
            // compared separately.
            const QColor centre = shot.pixelColor(3, entry->height() / 2);
            const QColor fill = state == TulvoStepState::complete ? QColor(0x68, 0xBF, 0x7D)
                : state == TulvoStepState::editing                  ? QColor(0x36, 0x66, 0xA8)
                : state == TulvoStepState::error                    ? QColor(0xF7, 0x92, 0x11)
                                                                    : QColor(Qt::white);
            QCOMPARE(centre.name(), fill.name());
        } else {
            // Complete: green circle with the white tick; otherwise a white circle
            // with the border in the state's colour.
            const int cy = entry->height() / 2;
            // The border is at x = 10, so three pixels further in is inside the circle. The
            // expected white is #fefefe and not the #ffffff of the image, which proves that the
            // entry painted the circle and the background is not just showing through.
            const QColor inside = shot.pixelColor(10 + 3, cy);
            QCOMPARE(inside.name(), state == TulvoStepState::complete ? QStringLiteral("#68bf7d")
                                                                        : QStringLiteral("#fefefe"));
            const QColor border = shot.pixelColor(10, cy);
            const QColor expectedBorder = state == TulvoStepState::complete ? QColor(0x68, 0xBF, 0x7D)
                : state == TulvoStepState::editing                         ? QColor(0x2A, 0x58, 0xAD)
                : state == TulvoStepState::error                           ? QColor(0xF7, 0x92, 0x11)
                                                                           : overWhite(0xFF2B2B2B, 0.38);
            // The border is a thin curved line whose colour is blended with its surroundings. So
            // five pixels, from cy - 2 to cy + 2, are searched with a wide tolerance of 40 per
            // channel, and one match is enough.
            QVERIFY2(pixelsOfColor(shot, QRect(10, cy - 2, 1, 5), expectedBorder, 40) > 0,
                     qPrintable(border.name() + " vs " + expectedBorder.name()));
        }

        // Mouse and keyboard.
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(4, entry->height() / 2));
        QTRY_COMPARE(tapped.size(), tapReported ? 1 : 0);
        // Only an entry that reports taps may take the focus, so the keyboard does not stop at
        // steps that would do nothing.
        QCOMPARE(entry->focusPolicy(), tapReported ? Qt::StrongFocus : Qt::NoFocus);
        if (tapReported) {
            // The callback gets the index counted from 0, so the second step reports 1. The space
            // key must then report a second time, just as the click did.
            QCOMPARE(tapped.first(), 1);
            entry->setFocus();
            QTest::keyClick(entry, Qt::Key_Space);
            QTRY_COMPARE(tapped.size(), 2);
        }
    }

    void horizontalTitlesAndTooltips()
    {
        // There are five tooltips for four steps; the one left over must do no harm.
        StepperHost host({.steps = steps({TulvoStepState::complete, TulvoStepState::error, TulvoStepState::editing,
                                   TulvoStepState::disabled},
                                  2),
                   .type = TulvoStepperType::horizontal,
                   .currentStep = 2,
                   .stepTooltips = {TrText::plain("Visual check"), "LBLYes", TrText::plain("Current"),
                                    TrText::plain("Ahead"), TrText::plain("spare")}});
        const QStringList titles{host.stepper->titleText(0), host.stepper->titleText(1), host.stepper->titleText(2),
                                 host.stepper->titleText(3)};
        // Only the active step shows its own title in the row. The others show "Step" and their
        // number, which is the index plus one.
        QCOMPARE(titles, (QStringList{"Step 1", "Step 2", "Title 3", "Step 4"}));
        QCOMPARE(host.stepper->stepEntry(0)->toolTip(), QStringLiteral("Visual check"));
        QCOMPARE(host.stepper->stepEntry(1)->toolTip(), QStringLiteral("Yes")); // keys are translated
        QCOMPARE(host.stepper->stepEntry(2)->toolTip(), QString());              // active
        QCOMPARE(host.stepper->stepEntry(3)->toolTip(), QString());              // disabled
        // The row sits at the top; the steps run left to right over the width.
        QVERIFY(host.stepper->stepEntry(0)->y() < 5);
        // The last of the four entries must start in the right half of the window; a row packed to
        // the left would fail here.
        QVERIFY(host.stepper->stepEntry(3)->x() > host.window.width() / 2);
        // "Step " is the same literal in every language.
        Localisation::instance().setLocale(QStringLiteral("de"));
        QCOMPARE(host.stepper->titleText(0), QStringLiteral("Step 1"));
        // The tooltip was given as a key, so it follows the language while the stepper is shown.
        // The check retries, as the change need not have arrived when setLocale() returns.
        QTRY_COMPARE(host.stepper->stepEntry(1)->toolTip(), QStringLiteral("Ja"));
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // The active step's title in a row too narrow for it ends in an
    // ellipsis and shows itself whole as its tooltip; in a wide row it is
    // whole, without a tooltip.
    void horizontalActiveTitleEndsInAnEllipsis_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("wide") << 1200 << false;
        QTest::newRow("narrow") << 420 << true;
    }
    void horizontalActiveTitleEndsInAnEllipsis()
    {
        QFETCH(int, width);
        QFETCH(bool, cut);
        const QString title = QStringLiteral("Contrôle visuel des composants du système");
        QList<TulvoStep> list;
        // Eleven steps share the row, and only the first is active with a long title. At 420 px
        // that leaves too little room for it, at 1200 px enough.
        for (int i = 0; i < 11; ++i)
            list << TulvoStep{.title = TrText::plain(i == 0 ? title : QStringLiteral("Title %1").arg(i + 1)),
                              .state = i == 0 ? TulvoStepState::editing : TulvoStepState::disabled,
                              .isActive = i == 0};
        StepperHost host({.steps = list, .type = TulvoStepperType::horizontal}, width);
        // A layout can keep a window wider than asked for. Without this check the narrow case
        // could run in a row that is not narrow at all.
        QTRY_COMPARE(host.window.width(), width);
        QWidget *entry = host.stepper->stepEntry(0);
        QTRY_VERIFY(entry->x() + entry->width() <= host.stepper->width());
        const TulvoStepper::TitleLines shown = host.stepper->shownTitle(0);
        QCOMPARE(shown.lines.size(), 1);
        QCOMPARE(shown.cut, cut);
        // The title starts 8 px into the entry, after the dot, so only the rest of the width is
        // available to it.
        QVERIFY(QFontMetrics(shown.font).horizontalAdvance(shown.lines.first()) <= entry->width() - 8);
        if (cut) {
            QVERIFY(shown.lines.first().endsWith(QChar(0x2026)));
            // chopped(1) takes off the ellipsis; what remains has to be the unchanged beginning of
            // the title.
            QVERIFY(title.startsWith(shown.lines.first().chopped(1)));
        } else {
            QCOMPARE(shown.lines.first(), title);
        }
        // The tooltip is read after the event that hovering would send, so a text that the entry
        // sets only at that moment is seen too.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), entry->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(entry, &tip);
        QCOMPARE(entry->toolTip(), cut ? title : QString());
    }

    void horizontalWithoutCallbackDoesNothing()
    {
        StepperHost host({.steps = steps({TulvoStepState::complete, TulvoStepState::editing}, 1)});
        QSignalSpy spy(host.stepper, &TulvoStepper::stepTapped);
        QTest::mouseClick(host.stepper->stepEntry(0), Qt::LeftButton, {}, QPoint(3, 3));
        // The click on step 0 must emit the signal once even though the parameters hold no
        // callback to run.
        QCOMPARE(spy.count(), 1); // the signal tells, nobody else is called
    }

    void verticalFirstStepContent_data()
    {
        // The content shows only if it is asked for and the first step is the current one; each of
        // the last two rows lacks one of the two conditions.
        QTest::addColumn<bool>("showFirstStepContent");
        QTest::addColumn<int>("currentStep");
        QTest::addColumn<bool>("shown");
        QTest::newRow("current, shown") << true << 0 << true;
        QTest::newRow("current, not asked for") << false << 0 << false;
        QTest::newRow("another step current") << true << 1 << false;
    }

    void verticalFirstStepContent()
    {
        QFETCH(bool, showFirstStepContent);
        QFETCH(int, currentStep);
        QFETCH(bool, shown);
        QList<TulvoStep> list = steps({TulvoStepState::complete, TulvoStepState::editing, TulvoStepState::disabled});
        auto *card = new QLabel(QStringLiteral("LB-0001"));
        list[0].content = card;
        StepperHost host({.steps = list,
                   .type = TulvoStepperType::vertical,
                   .currentStep = currentStep,
                   .showFirstStepContent = showFirstStepContent},
                  1000);
        QCOMPARE(host.stepper->isFirstStepContentShown(), shown);
        QCOMPARE(card->isVisible(), shown);
        if (shown) {
            // 38 in from the left, between the first and the second entry.
            QCOMPARE(card->mapTo(host.stepper, QPoint()).x(), 38);
            QVERIFY(card->mapTo(host.stepper, QPoint()).y() >= host.stepper->stepEntry(0)->geometry().bottom());
            QVERIFY(card->mapTo(host.stepper, QPoint()).y() < host.stepper->stepEntry(1)->y());
        }
        // The parent shows or hides it later; the change runs 200 ms.
        host.stepper->setShowFirstStepContent(!showFirstStepContent);
        // With the first step current in every row, the flag alone decides the outcome. The first
        // row goes from shown to hidden, the second from hidden to shown, and the third stays
        // hidden, since its flag is now off.
        host.stepper->setCurrentStep(0);
        QTRY_COMPARE(host.stepper->isFirstStepContentShown(), !showFirstStepContent);
        QTRY_COMPARE(card->isVisible(), !showFirstStepContent);
    }

    void verticalGlyphs()
    {
        QList<int> glyphs;
        for (int i = 0; i < 11; ++i)
            glyphs << TulvoStepper::positionGlyph(i);
        // The first eight positions have a glyph each; from index 8 on, the same one is used, as
        // 8, 9 and 10 show.
        QCOMPARE(glyphs, (QList<int>{59765, 59664, 59729, 59780, 59787, 59668, 59701, 59772, 59788, 59788, 59788}));
        QCOMPARE(TulvoIcon::tick, 59655);
        // The active entry is white with its left corners curved.
        StepperHost host({.steps = steps({TulvoStepState::editing, TulvoStepState::disabled}, 0),
                   .type = TulvoStepperType::vertical});
        QWidget *active = host.stepper->stepEntry(0);
        active->clearFocus(); // no focus frame in the picture
        QImage shot(active->size(), QImage::Format_ARGB32);
        // The fill differs from the entry's #fefefe, so a pixel that still has it was not painted.
        // That is how the rounded corner at (0, 0) is recognised, and below it shows that an entry
        // that is not active paints no background there.
        shot.fill(QColor(0xF3, 0xF9, 0xFF));
        active->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(shot.pixelColor(active->width() - 2, 2).name(), QStringLiteral("#fefefe"));
        QCOMPARE(shot.pixelColor(0, 0).name(), QStringLiteral("#f3f9ff")); // rounded corner
        QWidget *other = host.stepper->stepEntry(1);
        QImage otherShot(other->size(), QImage::Format_ARGB32);
        otherShot.fill(QColor(0xF3, 0xF9, 0xFF));
        other->render(&otherShot, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(otherShot.pixelColor(other->width() - 2, 2).name(), QStringLiteral("#f3f9ff"));
    }

    // A tap on a vertical step scrolls it to the top of the column first, then reports.
    void verticalTapScrollsIntoView()
    {
        QWidget window;
        window.resize(300, 200);
        auto *layout = new QVBoxLayout(&window);
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        layout->addWidget(area);
        QList<TulvoStepState> states(9, TulvoStepState::complete);
        QList<int> tapped;
        auto *stepper = new TulvoStepper({.steps = steps(states),
                                          .type = TulvoStepperType::vertical,
                                          .onStepTapped = [&](const TulvoStep &, int i) { tapped << i; }});
        area->setWidget(stepper);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = area->verticalScrollBar();
        // Nine steps must be taller than the 200 px window; without a scroll range there would be
        // nothing to test.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        // Step 3 is partly visible; the tap is reported once it has moved to the top.
        QWidget *entry = stepper->stepEntry(3);
        // With margins of 0 this scrolls only as far as needed to show the entry, which leaves it
        // at the lower edge, so the tap still has a way to scroll.
        area->ensureWidgetVisible(entry, 0, 0);
        const int before = bar->value();
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(20, 10));
        // The tap is not reported within the click itself, as the scrolling comes first; the next
        // line waits for it.
        QCOMPARE(tapped.size(), 0);
        QTRY_COMPARE(tapped, QList<int>{3});
        // An entry near the end cannot reach the top, because the bar stops at its maximum. The
        // target is therefore the smaller of that maximum and the entry's y.
        QCOMPARE(bar->value(), std::min(bar->maximum(), entry->y()));
        QVERIFY(bar->value() != before);
        // Already at the top: reported at once.
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(20, 10));
        // The bar is already at its target, so no scrolling delays this report and a plain compare
        // without waiting must do.
        QCOMPARE(tapped, (QList<int>{3, 3}));
    }

    void stepsKeepTheirNumber()
    {
        StepperHost host({.steps = steps({TulvoStepState::editing, TulvoStepState::disabled}, 0)});
        // A new list of the same length replaces state and active mark in place: step 2 was
        // disabled, and now it shows its own title and can take the focus.
        host.stepper->setSteps(steps({TulvoStepState::complete, TulvoStepState::editing}, 1));
        QCOMPARE(host.stepper->steps().at(1).state, TulvoStepState::editing);
        QCOMPARE(host.stepper->titleText(1), QStringLiteral("Title 2"));
        QCOMPARE(host.stepper->stepEntry(1)->focusPolicy(), Qt::StrongFocus);
        host.stepper->setSteps(steps({TulvoStepState::complete}));
        // A list of one step does not shrink the stepper; the two steps it was built with remain.
        QCOMPARE(host.stepper->steps().size(), 2);
    }
};

TULVO_TEST_MAIN(tst_TulvoStepper)
#include "tst_TulvoStepper.moc"
