/*
 * Qt Test cases that drive the step footer with real widgets. One data table maps footer
 * parameters to the expected buttons and captions, and a second test checks the save button's
 * colours and its click callback. The exit test starts the whole program, opens a step, clicks
 * Exit and answers the dialog, then checks the route and the shared layout and progress state. Its
 * setup puts that state into values that a confirmed exit must reset and a cancelled one must
 * keep.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StepRegistry.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/session/UserTokenTimer.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

using Button = BottomNavigationBarWidget::Button;
// Registers Params with the meta-type system so that a QTest data column can hold it and QFETCH
// can read it back.
Q_DECLARE_METATYPE(BottomNavigationBarWidget::Params)

// The step footer: which buttons each mode shows, and the exit.
class tst_BottomNavigationBarWidget : public QObject {
    Q_OBJECT

private slots:
    void buttonsByMode_data()
    {
        using P = BottomNavigationBarWidget::Params;
        // QFETCH finds columns by name and type, so these names and types must match the variables
        // fetched in buttonsByMode.
        QTest::addColumn<P>("params");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("editable first step")
            << P{} << QList<int>{int(Button::Exit), int(Button::SaveAndNext)} << QStringList{"LBLExit", "LBLSaveandnext"};
        // The list order is the expected order of the buttons, because the comparison is
        // positional.
        QTest::newRow("editable middle step with save for later")
            << P{.showBack = true, .showSaveForLater = true}
            << QList<int>{int(Button::Exit), int(Button::Back), int(Button::SaveForLater), int(Button::SaveAndNext)}
            << QStringList{"LBLExit", "LBLBack", "LBLSaveforlater", "LBLSaveandnext"};
        // Without isReadOnly, isExitOnly changes nothing. isSubmit swaps only the caption to
        // LBLSubmit; the button kind stays SaveAndNext.
        QTest::newRow("editable last step: exit-only is ignored")
            << P{.showBack = true, .isExitOnly = true, .isSubmit = true}
            << QList<int>{int(Button::Exit), int(Button::Back), int(Button::SaveAndNext)}
            << QStringList{"LBLExit", "LBLBack", "LBLSubmit"};
        QTest::newRow("read-only middle step")
            << P{.showBack = true, .isReadOnly = true, .showNext = true}
            << QList<int>{int(Button::Back), int(Button::Next)} << QStringList{"LBLBack", "LBLNext"};
        // Read-only mode has no default button: with no other flag set, even Exit is absent.
        QTest::newRow("read-only without flags") << P{.isReadOnly = true} << QList<int>{} << QStringList{};
        // Combined with isReadOnly, isExitOnly overrides showBack and showNext, leaving one
        // button.
        QTest::newRow("exit only") << P{.showBack = true, .isReadOnly = true, .showNext = true, .isExitOnly = true}
                                   << QList<int>{int(Button::Exit)} << QStringList{"LBLExit"};
    }

    void buttonsByMode()
    {
        QFETCH(BottomNavigationBarWidget::Params, params);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, texts);
        BottomNavigationBarWidget bar(params);
        QList<int> kinds;
        for (Button kind : bar.buttonKinds())
            kinds << int(kind);
        QCOMPARE(kinds, buttons);
        QStringList shown;
        for (TulvoButton *b : bar.buttons())
            shown << b->textButton()->text();
        QStringList expected;
        // The table holds translation ids, so each is resolved here through qtTrId before being
        // compared with the visible caption.
        for (const QString &key : texts)
            expected << qtTrId(key.toUtf8().constData());
        QCOMPARE(shown, expected);
    }

    void saveButtonStyleAndActions()
    {
        int saved = 0;
        // Both bars share the counter, but only the filled one is clicked below, so a value of 1
        // means its callback ran exactly once.
        BottomNavigationBarWidget filled({.onSaveAndNext = [&] { ++saved; }});
        BottomNavigationBarWidget outlined({.onSaveAndNext = [&] { ++saved; }, .outlineSaveButton = true});
        filled.show();
        outlined.show();
        const CaptionButton::Look filledLook = filled.button(Button::SaveAndNext)->textButton()->look();
        const CaptionButton::Look outlinedLook = outlined.button(Button::SaveAndNext)->textButton()->look();
        QCOMPARE(filledLook.background, QColor(42, 88, 173));
        QCOMPARE(outlinedLook.background, QColor(254, 254, 254));
        QCOMPARE(outlinedLook.outline, QColor(42, 88, 173));
        QTest::mouseClick(filled.button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QCOMPARE(saved, 1);
    }

    void exitLeavesForItsList_data()
    {
        QTest::addColumn<QString>("kind"); // the step's qualification kind: its list route is Exit's
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("closeWindow"); // closed through the window instead of a button
        QTest::newRow("qualification") << "IQ" << true << "DashboardRoute" << false;
        QTest::newRow("maintenance") << "MQ" << true << "MaintenanceQualificationListRoute" << false;
        QTest::newRow("repair") << "RQ" << true << "RepairQualificationListRoute" << false;
        QTest::newRow("cancel stays") << "IQ" << false << "IQVisualCheckStep1Route" << false;
        QTest::newRow("window close is cancel") << "IQ" << false << "IQVisualCheckStep1Route" << true;
    }

    void exitLeavesForItsList()
    {
        QFETCH(QString, kind);
        QFETCH(bool, confirm);
        QFETCH(QString, route);
        QFETCH(bool, closeWindow);
        ProgramUnderTest program;
        QVERIFY(program.start());
        ProgramUnderTest::store("authenticated", "true");
        QVERIFY(awaitTask(program.rootRouter()->replace(HomeRoute({iqVisualCheckStep1().route({.qualificationID = 3})}))));
        QCOMPARE(program.childRouteName(), QStringLiteral("IQVisualCheckStep1Route"));
        LayoutProvider *layout = program.root()->layoutProvider();
        // Full screen on, menu 2 and the report flag set all differ from what a confirmed exit
        // must leave: full screen off, menu 1 and the flag cleared.
        layout->setLayoutDimension(true);
        layout->selectVerticalMenuBar(2);
        program.root()->progressProvider()->setFromQualificationReport(true, "IQ");

        QWidget *step = program.root()->router()->nested()->topPage();
        const std::optional<QualificationType> type = qualificationtype::fromCode(kind);
        // fromCode returns an optional, so an unknown code must stop the test before the
        // dereference below.
        QVERIFY(type);
        const QualificationSteps &described = describedQualification(*type);
        // The page underneath is the IQ step in each row; only the exit route varies with kind. A
        // qualification without a listRoute function passes nullopt rather than calling an empty
        // function.
        auto *bar = new BottomNavigationBarWidget(
            {.exitRoute = described.listRoute ? std::optional(described.listRoute()) : std::nullopt}, step);
        QTest::mouseClick(bar->button(Button::Exit)->textButton(), Qt::LeftButton);
        // The click has to return with the dialog still open. QPointer turns null when the dialog
        // is destroyed, which lets the later check detect its deletion without touching a dangling
        // pointer.
        QPointer<ExitConfirmationDialog> dialog = program.root()->window()->findChild<ExitConfirmationDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        if (closeWindow)
            dialog->close();
        else
            QTest::mouseClick((confirm ? dialog->okayButton() : dialog->cancelButton())->textButton(), Qt::LeftButton);
        // Navigation and deletion may need the event loop, hence the retrying checks. In the
        // cancel rows the route already matches, so this passes at once and the wait for the
        // dialog to vanish does the real work.
        QTRY_COMPARE(program.childRouteName(), route);
        QTRY_VERIFY(dialog.isNull());
        if (confirm) {
            QVERIFY(!layout->isFullScreen());
            QCOMPARE(layout->selectedMenu(), 1);
            QVERIFY(!program.root()->progressProvider()->isFromQualificationReport());
        } else {
            // Cancelling, by button or by closing the window, must leave the layout as set up:
            // still full screen with menu 2 selected.
            QVERIFY(layout->isFullScreen());
            QCOMPARE(layout->selectedMenu(), 2);
        }
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// instead of a header.
TULVO_TEST_MAIN(tst_BottomNavigationBarWidget)
#include "tst_BottomNavigationBarWidget.moc"
