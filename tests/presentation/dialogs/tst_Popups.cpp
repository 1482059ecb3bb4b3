/*
 * Opens popups, dialogs and snack bars directly, answers them by click, key, close or method call,
 * and counts through callbacks how often they report. A confirmation depends on two inputs: the
 * stored isOffline text, which openConfirmation writes, and the internet check, which initTestCase
 * ties to _internet. That flag outlives a single test, so tests that clear it set it back.
 * Confirmations can arrive through the event loop, so several tests poll for the first one and
 * then look again to show that no second one follows.
 */
#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The confirmation, information and comment popups, the dialog frame and the
// snack bars.
class tst_Popups : public QObject {
    Q_OBJECT

    bool _internet = true;

    // Opens a confirmation on context and finds it again among the children of context. The
    // offline state is written first, as the text "true" or "false", so that it is in place when
    // the popup is made. The call returns with the popup still open; confirms must outlive it,
    // because the callback counts through that pointer.
    ConfirmationDialog *openConfirmation(QWidget *context, int *confirms, const QString &isOffline,
                                         ConfirmationOptions options)
    {
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), isOffline));
        QCoro::waitFor(confirmationPopup(context, [confirms] { ++*confirms; }, QStringLiteral("Done"), options));
        auto *dialog = context->findChild<ConfirmationDialog *>();
        return dialog;
    }

private slots:
    void initTestCase()
    {
        // The tests compare English texts, so the language is fixed here.
        Localisation::instance().setLocale(QStringLiteral("en"));
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-popups"));
        // The checker reads _internet when it is run, not when it is installed, so a test can
        // bring the internet back while a popup is open.
        setInternetChecker([this]() -> QCoro::Task<bool> { co_return _internet; });
    }

    // An online completion without internet stays open until the internet is back.
    void reloaderWaitsForInternet()
    {
        QWidget context;
        int confirms = 0;
        // Set before the popup opens, because it is expected to show the communication error as
        // soon as it appears, before any press.
        _internet = false;
        QPointer<ConfirmationDialog> dialog =
            openConfirmation(&context, &confirms, QStringLiteral("false"), {.isReloaderPopup = true});
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->showsCommunicationError());
        QCOMPARE(dialog->button()->textButton()->text(), QStringLiteral("Proceed"));
        // Awaiting press means the internet check has been made by the time the dialog is looked
        // at. Without internet the press changes nothing, and the dialog stays for another try.
        QCoro::waitFor(dialog->press());
        QVERIFY(dialog->isVisible());
        QCOMPARE(confirms, 0);
        _internet = true;
        QCoro::waitFor(dialog->press());
        QVERIFY(!dialog->isVisible());
        // The dialog is hidden by now, but the confirmation may still be on its way through the
        // event loop, so it is polled for.
        QTRY_COMPARE(confirms, 1);
        // Once released, the dialog can confirm nothing more.
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(confirms, 1);
    }

    void offlineAndAlertPopupsCloseWithoutInternet_data()
    {
        QTest::addColumn<QString>("isOffline");
        QTest::addColumn<bool>("reloader");
        QTest::addColumn<bool>("alert");
        // The combination that blocks is a reloader with isOffline "false", as in
        // reloaderWaitsForInternet. None of these rows has it: the first is offline, the other two
        // are no reloaders.
        QTest::newRow("reloader offline") << "true" << true << false;
        QTest::newRow("alert online") << "false" << false << true;
        QTest::newRow("success without guard") << "false" << false << false;
    }

    void offlineAndAlertPopupsCloseWithoutInternet()
    {
        QFETCH(QString, isOffline);
        QFETCH(bool, reloader);
        QFETCH(bool, alert);
        // No internet in any row, so a popup that waited for it would stay open and the
        // confirmation below would not come.
        _internet = false;
        QWidget context;
        int confirms = 0;
        auto *dialog = openConfirmation(&context, &confirms, isOffline,
                                        {.isAlertPopup = alert, .isReloaderPopup = reloader,
                                         .textcontent2 = QStringLiteral("second")});
        QVERIFY(!dialog->showsCommunicationError());
        // The heading follows the alert flag alone: "Alert!" for the alert row, "Success!" for the
        // other two, the offline reloader included.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("popupHeading"))->text(),
                 alert ? QStringLiteral("Alert!") : QStringLiteral("Success!"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("popupText2"))->text(), QStringLiteral("second"));
        QTest::mouseClick(dialog->button()->textButton(), Qt::LeftButton);
        QTRY_COMPARE(confirms, 1);
        _internet = true;
    }

    // Escape is the popup's button: an alert confirms once and closes.
    void escapeDoesWhatTheButtonDoes()
    {
        QWidget context;
        int confirms = 0;
        QPointer<ConfirmationDialog> dialog =
            openConfirmation(&context, &confirms, QStringLiteral("false"), {.isAlertPopup = true});
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_COMPARE(confirms, 1);
        // After the first confirmation the dialog may be hidden or already deleted; both count as
        // closed.
        QVERIFY(!dialog || !dialog->isVisible());
        // A dialog that is closed but not yet deleted can still receive keys, and a second Escape
        // must not confirm again.
        if (dialog)
            QTest::keyClick(dialog, Qt::Key_Escape);
        // A second confirmation would be a queued call: deliver what is queued.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(confirms, 1);
    }

    // A popup belongs to its window: no frame of the window manager. Closed
    // through the window system (Alt+F4) it does what its button does, once,
    // and is released; an online completion without internet stays.
    void closingThroughTheWindowDoesWhatTheButtonDoes_data()
    {
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("reloader");
        QTest::addColumn<bool>("internet");
        QTest::addColumn<int>("confirms");
        QTest::newRow("alert") << true << false << false << 1;
        QTest::newRow("success") << false << false << false << 1;
        QTest::newRow("reloader with internet") << false << true << true << 1;
        // The 0 is the count after the first close. It also selects the branch of the test that
        // brings the internet back and closes the dialog a second time.
        QTest::newRow("reloader without internet") << false << true << false << 0;
    }

    void closingThroughTheWindowDoesWhatTheButtonDoes()
    {
        QFETCH(bool, alert);
        QFETCH(bool, reloader);
        QFETCH(bool, internet);
        QFETCH(int, confirms);
        QWidget window;
        // The context is a child of the shown window and not the window itself, so the parent
        // check below really has to climb from the popup's parent to the top level. The window on
        // the stack owns the context and deletes it.
        auto *context = new QWidget(&window);
        window.show();
        _internet = internet;
        int confirmed = 0;
        QPointer<ConfirmationDialog> dialog = openConfirmation(context, &confirmed, QStringLiteral("false"),
                                                               {.isAlertPopup = alert, .isReloaderPopup = reloader});
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        QCOMPARE(dialog->parentWidget()->window(), &window);
        dialog->close();
        if (confirms == 0) {
            // close() cannot wait for the internet check, so the error is polled for. The close
            // has been refused: the dialog is still visible and nothing was confirmed.
            QTRY_VERIFY(dialog->showsCommunicationError());
            QVERIFY(dialog->isVisible());
            QCOMPARE(confirmed, 0);
            _internet = true;
            dialog->close();
            // From here this row ends like the others, with one confirmation and a released
            // dialog.
            confirms = 1;
        }
        QTRY_VERIFY(dialog.isNull());
        // Released once closed: it can confirm nothing more.
        QTRY_COMPARE(confirmed, confirms);
        _internet = true;

        // The information popup opens on the same context once the confirmation is gone, and a
        // close from outside has to release it too, though it has no callback to count.
        QCoro::waitFor(informationPopup(context, QStringLiteral("Restored"), qtTrId("LBLInformation")));
        QPointer<InformationDialog> notice = context->findChild<InformationDialog *>();
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
        notice->close();
        QTRY_VERIFY(notice.isNull());
    }

    // The button and a close right after it answer once.
    void buttonThenCloseConfirmsOnce()
    {
        QWidget context;
        int confirms = 0;
        _internet = true;
        QPointer<ConfirmationDialog> dialog =
            openConfirmation(&context, &confirms, QStringLiteral("false"), {.isReloaderPopup = true});
        QVERIFY(dialog);
        // The task is kept and not awaited yet, so the close arrives while the press may still be
        // waiting for the internet check. Two answers are then under way, and one of them may
        // count.
        auto pressed = dialog->press();
        dialog->close();
        QCoro::waitFor(std::move(pressed));
        QTRY_VERIFY(dialog.isNull());
        QTRY_COMPARE(confirms, 1);
        // Released: the events still queued confirm nothing more.
        QCoreApplication::processEvents();
        QCOMPARE(confirms, 1);
    }

    // The edit trail's comment dialog answers Cancel once however it closes
    // without Submit: through the window, by code, or by its own Cancel.
    void commentDialogClosedThroughTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("window") << QStringLiteral("window");
        QTest::newRow("reject") << QStringLiteral("reject");
        QTest::newRow("cancel") << QStringLiteral("cancel");
    }

    void commentDialogClosedThroughTheWindow()
    {
        QFETCH(QString, how);
        int cancelled = 0;
        int submitted = 0;
        // The counters are declared before the dialog and so are destroyed after it; its callbacks
        // can refer to them for as long as it exists.
        CommentDialogBox dialog([&] { ++cancelled; }, [&](const QString &) { ++submitted; });
        dialog.show();
        // The first row closes the dialog from the side of the window system, which can act only
        // on a window it has already put up.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == QLatin1String("window"))
            QVERIFY(closeThroughTheWindowSystem(&dialog));
        else if (how == QLatin1String("reject"))
            dialog.reject();
        else
            dialog.cancel();
        QVERIFY(!dialog.isVisible());
        // Exactly one: a cancel that also closes the dialog must not report a second time through
        // the close.
        QCOMPARE(cancelled, 1);
        QCOMPARE(submitted, 0);
    }

    void commentDialog()
    {
        QStringList submitted;
        int cancels = 0;
        CommentDialogBox dialog([&] { ++cancels; }, [&](const QString &c) { submitted << c; });
        dialog.show();
        // The field is still empty, so Submit is refused: the field shows an error, the callback
        // is not called and the dialog stays open for a second try.
        QTest::mouseClick(dialog.submitButton()->textButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.commentField()->errorText(), QStringLiteral("Please provide input for the comments"));
        QVERIFY(submitted.isEmpty());
        QTest::keyClicks(dialog.commentField()->textEdit(), QStringLiteral("   "));
        QTest::mouseClick(dialog.submitButton()->textButton(), Qt::LeftButton);
        QCOMPARE(submitted, QStringList{QStringLiteral("   ")}); // blanks are a comment, unchanged
        QVERIFY(!dialog.isVisible());
        // Closing after a successful Submit must not count as a cancel as well.
        QCOMPARE(cancels, 0);

        // The first dialog is already answered, so Cancel gets a new one. Both write to the same
        // variables: cancels goes from 0 to 1, while submitted stays at one entry although text
        // was typed.
        CommentDialogBox second([&] { ++cancels; }, [&](const QString &c) { submitted << c; });
        second.show();
        QTest::keyClicks(second.commentField()->textEdit(), QStringLiteral("typed"));
        QTest::mouseClick(second.cancelButton()->textButton(), Qt::LeftButton);
        QCOMPARE(cancels, 1);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(second.result(), int(QDialog::Rejected));
    }

    void dialogFrameBusyIgnoresButtons()
    {
        int cancel = 0, clear = 0, done = 0;
        // The frame starts out busy and has all three buttons, so one click on each covers every
        // callback.
        TulvoDialogbox frame({.title = "LBLAddcomments",
                              .content = new QLabel(QStringLiteral("content")),
                              .showDone = true,
                              .isClearEnabled = true,
                              .hasClear = true,
                              .onCancel = [&] { ++cancel; },
                              .onDone = [&] { ++done; },
                              .onClear = [&] { ++clear; },
                              .isBusy = true});
        frame.show();
        for (TulvoButton *b : {frame.cancelButton(), frame.clearButton(), frame.doneButton()})
            QTest::mouseClick(b->textButton(), Qt::LeftButton);
        QCOMPARE(cancel + clear + done, 0);
        // While busy, Cancel vanishes but Done stays in view, so a visible button has to ignore
        // its click too.
        QVERIFY(frame.cancelButton()->isVanished());
        QVERIFY(frame.doneButton()->isVisible());
        // The same buttons now count 1 each and not 2, which shows that the clicks made while busy
        // were dropped and not kept for later.
        frame.setBusy(false);
        for (TulvoButton *b : {frame.cancelButton(), frame.clearButton(), frame.doneButton()})
            QTest::mouseClick(b->textButton(), Qt::LeftButton);
        QCOMPARE(cancel, 1);
        QCOMPARE(clear, 1);
        QCOMPARE(done, 1);
        // A Clear that is not enabled is hidden, not greyed.
        frame.setClearEnabled(false);
        QVERIFY(frame.clearButton()->isHidden());
    }

    void informationPopupCloses()
    {
        QWidget context;
        QCoro::waitFor(informationPopup(&context, QStringLiteral("Restored"), qtTrId("LBLInformation")));
        auto *dialog = context.findChild<InformationDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("popupText"))->text(), QStringLiteral("Restored"));
        QTest::mouseClick(dialog->findChild<TulvoButton *>()->textButton(), Qt::LeftButton);
        // Hidden directly after the click, with no polling. The closed popup may still exist as a
        // child of the context, which matters for the search below.
        QVERIFY(!dialog->isVisible());
        // Escape closes it as its Okay does.
        QCoro::waitFor(informationPopup(&context, QStringLiteral("Restored again"), qtTrId("LBLInformation")));
        // findChild could return the first popup, closed but perhaps not yet deleted, so the
        // visible one is picked from all of them.
        InformationDialog *again = nullptr;
        for (InformationDialog *d : context.findChildren<InformationDialog *>())
            if (d->isVisible())
                again = d;
        QVERIFY(again);
        QTest::keyClick(again, Qt::Key_Escape);
        QVERIFY(!again->isVisible());
    }

    void snackBars()
    {
        QWidget window;
        window.resize(1300, 800);
        SnackBar *saved = successSnackBar(&window);
        QCOMPARE(saved->text(), QStringLiteral("Data has been saved successfully"));
        QCOMPARE(saved->messageColor(), QColor::fromRgb(0xFF68BF7D));
        // The bar leaves 390 free on each side: 1300 - 780 gives a width of 520.
        QCOMPARE(saved->width(), 1300 - 2 * 390);
        // QRect::bottom() is one less than y plus height, hence the added 1. The lower edge lies
        // at 800 - 99 = 701.
        QCOMPARE(saved->geometry().bottom() + 1, 800 - 99);
        // The flag selects the text: false gives the internal error, true the communication error.
        // The new bar takes the place of saved, which is not used after this line.
        SnackBar *failed = errorlogSnackBar(&window, false);
        QCOMPARE(failed->text(), QStringLiteral("System internal error, please retry or contact admin"));
        QCOMPARE(SnackBar::current(&window), failed); // one at a time
        QCOMPARE(errorlogSnackBar(&window, true)->text(), QStringLiteral("Error during communication"));
    }
};

TULVO_TEST_MAIN(tst_Popups)
#include "tst_Popups.moc"
