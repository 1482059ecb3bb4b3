/*
 * Checks the layout and progress state objects, the width limits between size classes, and the
 * text styles and colours that depend on them. The loader tests read their time-out from the
 * application settings, a shared instance that is filled before the first test, so a test that
 * changes the setting has to put it back. The static progress flag of the layout object outlives
 * single objects too and is reset in the same way. The loader test needs a running event loop,
 * which the waiting macros provide.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "servicelayer/configuration/AppSettings.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QtTest>

// The two shared state objects and the size classes.
class tst_LayoutProvider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Clearing first removes settings left from before. The time-out is given as text, "1",
        // and counts in seconds, which keeps the loader test short.
        AppSettings::instance().clear();
        AppSettings::instance().loadFromMap(Json{{"apiTimeoutSeconds", "1"}});
    }

    void initialValues()
    {
        LayoutProvider layout;
        QVERIFY(layout.isMenuCollapsed());
        QVERIFY(!layout.isFullScreen());
        QVERIFY(!layout.isInternetAvailable()); // before the stream reports anything
        QCOMPARE(layout.selectedMenu(), 0);
        ProgressProvider progress;
        // The comparison is with an optional that holds false; an empty one would fail.
        QCOMPARE(progress.logBookStatusDetails.isOffLine, std::optional<bool>(false));
        QVERIFY(progress.logBookDetails().isEmpty());
    }

    void everySetterNotifiesOnce()
    {
        LayoutProvider layout;
        // The spy counts from its creation, so it must exist before the first setter runs. Seven
        // setters follow, and seven signals are expected.
        QSignalSpy changed(&layout, &LayoutProvider::changed);
        layout.setLayoutDimension(true);
        layout.setMenuDimension(false);
        layout.setIndicatorMode(true);
        layout.selectVerticalMenuBar(3);
        layout.setIsLogbookEditmodeAllowed(true);
        layout.setInternetAvailability(true);
        layout.setQualificationProgress(true);
        QCOMPARE(changed.size(), 7);
        QVERIFY(LayoutProvider::showQualificationProgress);
        QCOMPARE(layout.selectedMenu(), 3);
        // The flag is static and would stay true for later tests after this layout object is gone.
        LayoutProvider::showQualificationProgress = false;
    }

    // Each show restarts the time-out; hiding cancels it.
    void loaderTimeOut()
    {
        LayoutProvider layout;
        layout.setShowLoader(true);
        QVERIFY(layout.showLoader());
        // Past the middle of the first time-out (1 s), the loader is shown again.
        QTRY_VERIFY(layout.loaderTimerRemaining() < 400);
        layout.setShowLoader(true);
        QElapsedTimer sinceSecondShow;
        sinceSecondShow.start();
        // Less than 400 ms were left just before the second show, so more than 800 ms can only
        // come from a restarted timer.
        QVERIFY(layout.loaderTimerRemaining() > 800);
        // It hides on the second show's time-out, not on the first's (within
        // 0.4 s of the second show); a coarse timer may fire 5 % early.
        QTRY_VERIFY_WITH_TIMEOUT(!layout.showLoader(), 2500);
        // Firing 5 % early means 950 ms after the second show; the limit of 900 leaves 50 ms more,
        // as the clock starts slightly after that call. The first time-out would have hidden the
        // loader within 400 ms and failed here.
        QVERIFY2(sinceSecondShow.elapsed() >= 900, qPrintable(QString::number(sinceSecondShow.elapsed())));

        layout.setShowLoader(true);
        layout.setShowLoader(false);
        QVERIFY(!layout.isLoaderTimerActive());
    }

    void loaderNeedsAWholeNumber()
    {
        AppSettings::instance().loadFromMap(Json{{"apiTimeoutSeconds", "soon"}});
        LayoutProvider layout;
        QVERIFY_THROWS_EXCEPTION(std::exception, layout.setShowLoader(true));
        // The loader is still hidden after the exception, so a bad setting does not leave it
        // showing without a timer to end it.
        QVERIFY(!layout.showLoader());
        layout.setShowLoader(false); // hiding never fails
        // The shared settings still hold "soon" at this point, and a later show would throw.
        AppSettings::instance().loadFromMap(Json{{"apiTimeoutSeconds", "1"}});
    }

    void logBookDetails()
    {
        ProgressProvider progress;
        progress.setLogBookDetails(QStringLiteral("logBookID"), QStringLiteral("12"));
        progress.setLogBookDetails(QStringLiteral("dqID"), QStringLiteral("3"));
        // Sets the flag to false before the spy exists, so that the true found below must come
        // from setLogBookDetails() and the signal count starts at zero.
        progress.reLoadStepper(false);
        QSignalSpy changed(&progress, &ProgressProvider::changed);
        // Storing an empty value clears this entry alone: dqID keeps its "3".
        progress.setLogBookDetails(QStringLiteral("logBookID"), QString());
        QCOMPARE(progress.logBookDetails().value(QStringLiteral("dqID")), QStringLiteral("3"));
        QCOMPARE(progress.logBookDetails().value(QStringLiteral("logBookID")), QString());
        QVERIFY(progress.reloadStepper());
        QCOMPARE(changed.size(), 1);
        progress.setFromQualificationReport(true, QStringLiteral("IQ"));
        QCOMPARE(progress.reportQualification(), QStringLiteral("IQ"));
    }

    // The widths sit on both sides of the limits: 1200 is already desktop and 1199.9 still tablet,
    // 800 is tablet and 799 mobile. Widths are fractional, so the limits must leave no gap between
    // whole numbers.
    void sizeClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("sizeClass");
        QTest::newRow("1200") << 1200.0 << "desktop";
        QTest::newRow("1199.9") << 1199.9 << "tablet";
        QTest::newRow("800") << 800.0 << "tablet";
        QTest::newRow("799") << 799.0 << "mobile";
        QTest::newRow("499") << 499.0 << "none";
    }

    void sizeClasses()
    {
        QFETCH(double, width);
        QFETCH(QString, sizeClass);
        // The classes are asked from wide to narrow, and the first match gives the name.
        const QString actual = Responsive::isDesktopWidth(width) ? "desktop"
            : Responsive::isTabletWidth(width)                   ? "tablet"
            : Responsive::isMobileWidth(width)                   ? "mobile"
                                                                  : "none";
        QCOMPARE(actual, sizeClass);
    }

    void sharedStylesFollowTheWindow()
    {
        // The share of the width changes at the desktop limit: 834 is 0.695 of 1200, and 767.36 is
        // 0.64 of 1199.
        QCOMPARE(textBoxFullWidthFor(1200), 834.0);
        QCOMPARE(textBoxFullWidthFor(1199), 767.36);
        // The widgets are never shown; resize() alone gives them the width that the styles look
        // at, one pixel apart across the limit.
        QWidget wide;
        wide.resize(1200, 700);
        QWidget narrow;
        narrow.resize(1199, 700);
        QCOMPARE(labelTextStyle(&wide).font.pixelSize(), 12);
        QCOMPARE(labelTextStyle(&narrow).font.pixelSize(), 10);
        QCOMPARE(headerlabel1(&wide).font.pixelSize(), 18);
        QCOMPARE(responsiveWidgetSizer(&narrow, 12, 14), 12);
        // The top byte is the opacity: 0x99 is 153 of 255, or 60 %, and 0x33 is 20 %. The colours
        // on 2B2B2B differ in that byte alone. The suffix u matches the unsigned type that rgba()
        // returns.
        QCOMPARE(labelTextStyle(&wide).color.rgba(), 0x992B2B2Bu);
        QCOMPARE(hintTextStyle(&wide).color.rgba(), 0x612B2B2Bu);
        QCOMPARE(borderColor().rgba(), 0x802B2B2Bu);
        QCOMPARE(borderColorReadOnly().rgba(), 0x1A2B2B2Bu);
        QCOMPARE(buttonInActiveColor().rgba(), 0x332B2B2Bu);
        QCOMPARE(loaderBackground().rgba(), 0x80000000u);
    }
};

// Widgets cannot be created without a QApplication, so this test does not use the guiless main.
TULVO_TEST_MAIN(tst_LayoutProvider)
#include "tst_LayoutProvider.moc"
