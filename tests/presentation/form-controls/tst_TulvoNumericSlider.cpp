/*
 * Checks how the slider, its two text boxes and the four callbacks of the numeric slider work
 * together. Each test builds its own slider around a Calls log, makes a change by dragging or
 * typing, and then compares the log, the boxes and the slider's ends. The order of steps within a
 * test matters, because a change on one side can make the slider pass over the next change from
 * the other.
 */
#include "presentation/form-controls/RangeSlider.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoNumericSlider.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QtTest>

// The temperature range: slider and boxes coupled, the limits, and the
// one-shot skip flags.
class tst_TulvoNumericSlider : public QObject {
    Q_OBJECT

    struct Calls {
        QStringList log;
    };

    static TulvoNumericSlider::Params params(Calls &calls, double from = 10, double to = 50)
    {
        // The callbacks keep a reference to the log, so the Calls object must be declared before
        // the slider and outlive it.
        return {.initialRange = {from, to},
                .onMinChanged = [&calls](const QString &t) { calls.log << "min " + t; },
                .onMaxChanged = [&calls](const QString &t) { calls.log << "max " + t; },
                .onMinTextChanged = [&calls](const QString &t) { calls.log << "minText " + t; },
                .onMaxTextChanged = [&calls](const QString &t) { calls.log << "maxText " + t; }};
    }

    // One typed change of a box (as a paste would make it).
    static void type(TulvoTextBox *box, const QString &text)
    {
        // setText() does not emit textEdited, which Qt keeps for changes by the user, so the
        // signal is sent by hand.
        box->lineEdit()->setText(text);
        emit box->lineEdit()->textEdited(text);
    }

private slots:
    void creationShowsTheRange()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls, 12.4, 80));
        // The box shows 12.4 as 12 while the slider keeps the exact value; building the widget
        // reports nothing.
        QCOMPARE(slider.fromBox()->text(), QStringLiteral("12"));
        QCOMPARE(slider.toBox()->text(), QStringLiteral("80"));
        QCOMPARE(slider.slider()->start(), 12.4);
        QVERIFY(calls.log.isEmpty());
    }

    void sliderChangeCallsInOrder()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls));
        slider.slider()->dragTo(false, 120);
        // Only the To end was dragged, but both ends are reported, and both texts come before both
        // values.
        QCOMPARE(calls.log, (QStringList{"minText 10", "maxText 120", "min 10", "max 120"}));
        QCOMPARE(slider.toBox()->text(), QStringLiteral("120"));
        QCOMPARE(slider.currentRange(), (QPair<double, double>(10, 120)));
    }

    void typedToAbove200IsCapped()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls));
        type(slider.toBox(), QStringLiteral("250"));
        QCOMPARE(slider.toBox()->text(), QStringLiteral("200"));
        QCOMPARE(slider.currentSliderMaxValue(), 200.0);
        QVERIFY(calls.log.contains(QStringLiteral("max 200")));
        QCOMPARE(slider.slider()->end(), 200.0);
    }

    void typedFromAbove200BecomesZero()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls));
        type(slider.fromBox(), QStringLiteral("250"));
        // Unlike To, which is capped at 200, a From of 250 falls to 0. The space in the "min "
        // filter keeps the "minText" entries out.
        QCOMPARE(slider.fromBox()->text(), QStringLiteral("0"));
        QCOMPARE(calls.log.filter(QStringLiteral("min ")).last(), QStringLiteral("min 0"));
        QCOMPARE(slider.slider()->start(), 0.0);
    }

    void fromAboveToLeavesTheSlider()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls, 10, 50));
        type(slider.fromBox(), QStringLiteral("70"));
        // 70 lies above the To value of 50, so only the text is reported; the slider and the value
        // callback are left alone.
        QCOMPARE(slider.slider()->start(), 10.0);
        QVERIFY(calls.log.filter(QStringLiteral("min ")).isEmpty());
        QCOMPARE(calls.log.last(), QStringLiteral("minText 70"));
    }

    void skipFlagsSwallowOneEvent()
    {
        Calls calls;
        TulvoNumericSlider slider(params(calls, 10, 50));
        slider.slider()->dragTo(false, 60);
        calls.log.clear();
        // The first typed To value after a slide is not taken.
        type(slider.toBox(), QStringLiteral("90"));
        // The drag to 60 set one flag for each box. The typed 90 uses up the one for To, so the
        // end stays at 60 and no value is reported.
        QCOMPARE(slider.slider()->end(), 60.0);
        QCOMPARE(calls.log.filter(QStringLiteral("max ")).size(), 0);
        // The first typed From value updates the value, not the slider.
        type(slider.fromBox(), QStringLiteral("20"));
        QCOMPARE(slider.currentSliderMinValue(), 20.0);
        QCOMPARE(slider.slider()->start(), 10.0);
        QCOMPARE(calls.log.filter(QStringLiteral("min ")).size(), 0);

        // A typed value that moved the slider makes it ignore the next slide.
        type(slider.toBox(), QStringLiteral("95"));
        // The To flag is used up by now, so 95 reaches the slider. That in turn makes the next
        // drag to 150 count for nothing; the same drag repeated gets through.
        QCOMPARE(slider.slider()->end(), 95.0);
        calls.log.clear();
        slider.slider()->dragTo(false, 150);
        QVERIFY(calls.log.isEmpty());
        QCOMPARE(slider.slider()->end(), 95.0);
        slider.slider()->dragTo(false, 150);
        QCOMPARE(calls.log.last(), QStringLiteral("max 150"));
    }

    void readOnlyUntilEdited()
    {
        Calls calls;
        auto p = params(calls);
        p.isReadOnly = true;
        p.minText = QStringLiteral("15");
        p.maxText = QStringLiteral("30");
        p.edit.isEditMode = true;
        TulvoNumericSlider slider(p);
        QVERIFY(!slider.slider()->isEnabled());
        // The given texts win over the initial range here: 15 and 30 are shown, not 10 and 50.
        QCOMPARE(slider.fromValue()->text(), QStringLiteral("15"));
        QCOMPARE(slider.toValue()->text(), QStringLiteral("30"));
        // The slider is never shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() tells whether the box would appear along with it.
        QVERIFY(!slider.fromBox()->isVisibleTo(&slider));
        QTest::mouseClick(slider.label()->editIcon(), Qt::LeftButton);
        QVERIFY(slider.isEditing());
        QVERIFY(slider.slider()->isEnabled());
        QVERIFY(slider.fromBox()->isVisibleTo(&slider));
        QCOMPARE(slider.fromBox()->width(), 57);
    }
};

TULVO_TEST_MAIN(tst_TulvoNumericSlider)
#include "tst_TulvoNumericSlider.moc"
