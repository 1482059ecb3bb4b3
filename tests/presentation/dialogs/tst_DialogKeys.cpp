// Every kind of dialog answers the keys and the window alike: Escape and the
// window's close (the frame's ✕) press its Cancel (the caller hears of a
// cancel, nothing is taken), or a message popup's only button; a popup
// without a safe button (a road to choose, a reloader waiting for the
// internet) stays, and so does a busy dialog, whose Cancel is disabled.
// Enter in a one-line field is Done with its checks where the dialog has
// Done, and only the dialogs that close on a click beside them are popup
// windows.

#include "domain/model/common/Reviewer.h"
#include "domain/model/dashboard/Range.h"
#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/EditTransactionDialog.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/screens/dashboard/ResetLogbookDialog.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/startup/TulvoTheme.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// One dialog as a test sees it: the dialog, the one-line field Enter is
// typed into (none where it has none), and what its caller heard: cancels
// counts its Cancel, or the only button of a message popup (the safe way
// out); dones its Done, Okay or any other action.
struct OpenedDialog {
    // Guarded, because a dialog may delete itself on closing: the pointer then turns null, so the
    // tests can read "null or hidden" as closed, and a later delete of it does nothing.
    QPointer<QDialog> dialog;
    // Belongs to the dialog and is not guarded, so it may be used only while the dialog still
    // exists.
    QLineEdit *field = nullptr;
    // Points at the fixture's own counter, not at a copy, so that a callback firing long after
    // open() returned is still seen. Since open() sets the counters to zero, only the dialog
    // opened last can be read through them.
    int *cancels = nullptr;
    int *dones = nullptr;
};

} // namespace

// Three tests run over one table of dialog kinds. For each row open() builds the dialog and wires
// its outcomes to two shared counters; the test then sends Escape, a window close or Enter and
// compares the counters and the dialog's visibility with the row's flags.
class tst_DialogKeys : public QObject {
    Q_OBJECT

    QWidget *_window = nullptr;
    int _cancels = 0;
    int _dones = 0;
    // What the internet checker installed in initTestCase() answers. It is read at the moment of
    // each check, so openPopup() can change the answer for a single row.
    bool _internet = true;

    // A row dialog of a step with one text field, as StepEntryList opens it.
    OpenedDialog stepEntry(bool editable, bool outsideClick)
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        // Limited to one line, so that lineEdit() below gives the field that Enter is typed into.
        // Both read-only flags are the opposite of editable.
        auto *field = new TulvoFormTextBox({.labelText = TrText::plain(QStringLiteral("Name")),
                                            .initialValue = QStringLiteral("Balance room"),
                                            .maxLines = 1,
                                            .isReadOnly = !editable,
                                            .isAlwaysReadOnly = !editable},
                                           content);
        column->addWidget(field);
        // Done is counted in its callback and not through accepted as well, so one press adds
        // exactly 1.
        auto *dialog = new StepEntryDialog(_window, {.title = TrText::plain(QStringLiteral("Row")),
                                                     .content = content,
                                                     .isEditable = editable,
                                                     .closesOnOutsideClick = outsideClick,
                                                     .onDone = [this] { ++_dones; return true; }});
        // QDialog emits rejected from reject(), which both Escape and closing a visible dialog
        // lead to, so this one connection serves both tests.
        connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
        return {dialog, field->lineEdit(), &_cancels, &_dones};
    }

    // Builds the dialog for a row of addKinds() by comparing its name, exactly or by its beginning
    // and end. A name that matches nothing here or in openPopup() ends at the trainer's signature,
    // so a new kind needs a branch of its own before that last return.
    OpenedDialog open(const QString &kind)
    {
        // The same test object serves every row. Without the reset, a second row expecting 1
        // cancel would start from the first row's 1 and end at 2.
        _cancels = 0;
        _dones = 0;
        if (kind == QLatin1String("row"))
            return stepEntry(true, false);
        if (kind == QLatin1String("row, view only"))
            return stepEntry(false, false);
        if (kind == QLatin1String("row, closes beside"))
            return stepEntry(true, true);
        if (kind.startsWith(QLatin1String("range"))) {
            const bool view = kind.endsWith(QLatin1String("view only"));
            // The range is filled in because the Enter test expects Done to go through with its
            // checks and close the dialog: the minimum of 10 mg lies below the maximum of 220 g.
            Range range;
            range.maxWeight = QStringLiteral("220 g");
            range.minWeight = QStringLiteral("10 mg");
            range.readOutWeight = QStringLiteral("0.1 mg");
            range.verificationValue = QStringLiteral("1 mg");
            auto *dialog = new LogbookRangeDialog(view ? LogbookRangeDialog::Mode::View : LogbookRangeDialog::Mode::Edit,
                                                  range, _window);
            connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
            connect(dialog, &QDialog::accepted, this, [this] { ++_dones; });
            return {dialog, dialog->maxWeightField()->lineEdit(), &_cancels, &_dones};
        }
        if (kind.startsWith(QLatin1String("accessory"))) {
            auto *dialog = new LogbookAccessoryDialog(kind.endsWith(QLatin1String("view only")), QStringLiteral("Printer"),
                                                      _window);
            connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
            connect(dialog, &QDialog::accepted, this, [this] { ++_dones; });
            return {dialog, dialog->nameField()->lineEdit(), &_cancels, &_dones};
        }
        if (kind == QLatin1String("comment")) {
            // This dialog reports through callbacks, so they are counted instead of the dialog's
            // signals. With no field handed on, Escape goes to the dialog itself and the Enter
            // test skips the row.
            auto *dialog = new CommentDialogBox([this] { ++_cancels; }, [this](const QString &) { ++_dones; }, _window);
            return {dialog, nullptr, &_cancels, &_dones};
        }
        // openPopup() answers an unknown kind with a null dialog, and the search then goes on to
        // the signatures. It has to come before them, because the last of them takes whatever name
        // is left.
        if (OpenedDialog popup = openPopup(kind); popup.dialog)
            return popup;
        // One signer serves both pads: it is passed as the reviewer to the first and as the signer
        // to the second.
        auto signer = std::make_shared<Reviewer>();
        signer->reviewerFirstName = QStringLiteral("Ada");
        if (kind == QLatin1String("reviewer's signature"))
            return {SignaturePadDialogBox::showModal(_window, {.title = QStringLiteral("Reviewer"),
                                                                .onCancel = [this] { ++_cancels; },
                                                                .onSubmit = [this](Reviewer &) { ++_dones; },
                                                                .reviewer = signer}),
                    nullptr, &_cancels, &_dones};
        return {TrainerAndTraineeSignaturePad::showModal(_window, {.title = QStringLiteral("Trainer"),
                                                                   .onCancel = [this] { ++_cancels; },
                                                                   .onSubmit = [this](Reviewer &) { ++_dones; },
                                                                   .signer = signer}),
                nullptr, &_cancels, &_dones};
    }

    // The popups and small dialogs of the screens, or nothing for another kind.
    OpenedDialog openPopup(const QString &kind)
    {
        // For dialogs whose outcome shows in QDialog's own signals. Some of them also count in an
        // action callback, so pressing their Done could add more than 1; they have no field here,
        // and the tests only check that dones stays 0.
        const auto counted = [this](QDialog *dialog, QLineEdit *field = nullptr) {
            connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
            connect(dialog, &QDialog::accepted, this, [this] { ++_dones; });
            return OpenedDialog{dialog, field, &_cancels, &_dones};
        };
        if (kind.startsWith(QLatin1String("confirmation"))) {
            // "confirmation, alert" gives an alert with internet, "confirmation, success" neither
            // alert nor reloader, and "confirmation, reloader without internet" a reloader whose
            // check answers no. The answer is set before the popup is built, so that no check can
            // see the previous row's value.
            const bool reloader = kind.endsWith(QLatin1String("without internet"));
            _internet = !reloader;
            // Its one button confirms: the safe way out.
            return {new ConfirmationDialog(_window, [this] { ++_cancels; }, QStringLiteral("Done"),
                                           {.isAlertPopup = kind.contains(QLatin1String("alert")),
                                            .isReloaderPopup = reloader},
                                           !reloader, QStringLiteral("false")),
                    nullptr, &_cancels, &_dones};
        }
        if (kind == QLatin1String("information")) {
            auto *dialog = new InformationDialog(_window, QStringLiteral("Information"), QStringLiteral("Restored"),
                                                 nullptr);
            // Its Okay only closes it: any closing is that button.
            connect(dialog, &QDialog::finished, this, [this] { ++_cancels; });
            return {dialog, nullptr, &_cancels, &_dones};
        }
        if (kind == QLatin1String("delete logbook"))
            return counted(new ResetLogbookDialog([this]() -> QCoro::Task<> { ++_dones; co_return; }, _window));
        if (kind == QLatin1String("leave the step"))
            return counted(new ExitConfirmationDialog(_window, [this] { ++_dones; }));
        if (kind == QLatin1String("maintenance schedule"))
            return counted(new ScheduleConfirmationDialog(_window, [this] { ++_dones; }));
        if (kind.startsWith(QLatin1String("send logbook"))) {
            // Done sends the logbook; the caller then closes the dialog.
            auto sent = std::make_shared<QPointer<QDialog>>();
            // The callback is written before the dialog exists, so it captures a shared holder
            // that is filled right after construction. The holder keeps a guarded pointer, which
            // is null once the dialog is gone.
            auto *dialog = new LogbookEmailDialog({.address = QStringLiteral("qa@example.com"),
                                                   .onDone =
                                                       [this, sent](const QString &) {
                                                           ++_dones;
                                                           if (*sent)
                                                               (*sent)->accept();
                                                       }},
                                                  _window);
            *sent = dialog;
            // Only rejected is connected: the callback above already counts Done, and counting
            // accepted too would make 2 of one sending.
            connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
            // Busy while the logbook is being sent.
            dialog->setBusy(kind.endsWith(QLatin1String("busy")));
            return {dialog, dialog->addressField()->lineEdit(), &_cancels, &_dones};
        }
        // Either road counts as a done, whichever value the popup passes. Nothing here adds to the
        // cancels, so it is the visibility check that shows the popup has stayed.
        if (kind == QLatin1String("online or offline"))
            return {new LogbookProceedPopup(QStringLiteral("LB-00042"),
                                            [this](bool) -> QCoro::Task<bool> {
                                                ++_dones;
                                                co_return true;
                                            },
                                            _window),
                    nullptr, &_cancels, &_dones};
        if (kind == QLatin1String("date picker")) {
            // Read once, so that the chosen day and both limits come from the same date even if
            // midnight passes in between; today lies a year from either limit.
            const QDate today = QDate::currentDate();
            return counted(new TulvoDatePicker(today, today.addYears(-1), today.addYears(1), _window));
        }
        if (kind == QLatin1String("field history")) {
            // A single change, from 210 g to 220 g with a comment, gives the dialog a history to
            // show.
            EditedFieldTransaction change;
            change.oldValue = "210 g";
            change.newValue = "220 g";
            change.comments = QStringLiteral("new certificate");
            EditedFieldDetails history;
            history.transactions = std::vector<EditedFieldTransaction>{change};
            return counted(new EditTransactionDialog(history, _window));
        }
        // The null dialog tells open() that the kind is not one of these.
        return {};
    }

    // Shared by the three data functions, so every kind goes through all three tests. The kind
    // text must match what open() and openPopup() compare with, and each row must give its values
    // in the order and types of the columns; a test fetches just the columns it needs.
    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("entersDone");     // Enter in its field is Done
        QTest::addColumn<bool>("closesBeside");  // a click beside it closes it
        QTest::addColumn<bool>("escapeCloses");  // Escape closes it (else it has no safe way out)
        QTest::newRow("row") << QStringLiteral("row") << true << false << true;
        // There is a field but no Done: Enter must leave the dialog open, while Escape still
        // closes it.
        QTest::newRow("row, view only") << QStringLiteral("row, view only") << false << false << true;
        QTest::newRow("row, closes beside") << QStringLiteral("row, closes beside") << true << true << true;
        QTest::newRow("range") << QStringLiteral("range") << true << true << true;
        QTest::newRow("range, view only") << QStringLiteral("range, view only") << false << true << true;
        QTest::newRow("accessory") << QStringLiteral("accessory") << true << false << true;
        QTest::newRow("accessory, view only") << QStringLiteral("accessory, view only") << false << false << true;
        QTest::newRow("comment") << QStringLiteral("comment") << false << false << true;
        QTest::newRow("reviewer's signature") << QStringLiteral("reviewer's signature") << false << false << true;
        QTest::newRow("trainer's signature") << QStringLiteral("trainer's signature") << false << false << true;
        QTest::newRow("confirmation, alert") << QStringLiteral("confirmation, alert") << false << false << true;
        QTest::newRow("confirmation, success") << QStringLiteral("confirmation, success") << false << false << true;
        QTest::newRow("confirmation, reloader without internet")
            << QStringLiteral("confirmation, reloader without internet") << false << false << false;
        QTest::newRow("information") << QStringLiteral("information") << false << false << true;
        QTest::newRow("delete logbook") << QStringLiteral("delete logbook") << false << false << true;
        QTest::newRow("leave the step") << QStringLiteral("leave the step") << false << false << true;
        QTest::newRow("maintenance schedule") << QStringLiteral("maintenance schedule") << false << false << true;
        QTest::newRow("send logbook") << QStringLiteral("send logbook") << true << false << true;
        // Differs from the row above only in being busy, which turns both answers round: neither
        // Enter nor Escape may close it.
        QTest::newRow("send logbook, busy") << QStringLiteral("send logbook, busy") << false << false << false;
        QTest::newRow("online or offline") << QStringLiteral("online or offline") << false << false << false;
        QTest::newRow("date picker") << QStringLiteral("date picker") << false << false << true;
        QTest::newRow("field history") << QStringLiteral("field history") << false << true << true;
    }

private slots:
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        // A reloader popup asks whether the program works offline and whether
        // the internet answers.
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-dialogkeys"));
        // Written after the service name is set, so the value is stored under the test's own name.
        // The wait blocks until the write has finished, before any popup can ask for it.
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false")));
        // Installed once for all rows; it captures this object and not the value, so later changes
        // of _internet take effect.
        setInternetChecker([this]() -> QCoro::Task<bool> { co_return _internet; });
        _window = new QWidget;
        _window->resize(1280, 860);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window));
    }

    void cleanupTestCase() { delete _window; }

    void escapeIsCancel_data() { addKinds(); }
    void escapeIsCancel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, closesBeside);
        QFETCH(bool, escapeCloses);
        OpenedDialog opened = open(kind);
        QVERIFY(opened.dialog);
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog));
        // The window type is a group of bits, so it is masked and compared whole. Qt::Popup is 0x9
        // and Qt::Dialog 0x3: testing them for a shared bit would take a plain dialog for a popup,
        // as both contain Qt::Window, 0x1.
        QCOMPARE((opened.dialog->windowFlags() & Qt::WindowType_Mask) == Qt::Popup, closesBeside);
        // Escape in a field, where the dialog has one, else on the dialog.
        QWidget *target = opened.field ? static_cast<QWidget *>(opened.field) : opened.dialog.data();
        if (opened.field)
            opened.field->setFocus();
        // A line edit does not use Escape, so the key travels up through its parents to the
        // dialog. A field that swallowed it would fail the row here.
        QTest::keyClick(target, Qt::Key_Escape);
        if (escapeCloses) {
            // Closed means either deleted or hidden, depending on the dialog. Both this and the
            // count are polled, since they may follow only after events have been processed.
            QTRY_VERIFY(!opened.dialog || !opened.dialog->isVisible());
            QTRY_COMPARE(*opened.cancels, 1);
        } else {
            // Nothing happens, as when it is closed through the window; a
            // reloader says why it stays once the internet did not answer.
            if (auto *reloader = qobject_cast<ConfirmationDialog *>(opened.dialog))
                QTRY_VERIFY(reloader->showsCommunicationError());
            // For a reloader this comes after the wait above, so the popup is judged once its
            // check has been answered and not while it is still asking.
            QVERIFY(opened.dialog && opened.dialog->isVisible());
            QCOMPARE(*opened.cancels, 0);
        }
        // Leaving must never count as taking the entry, whether the dialog closed or stayed.
        QCOMPARE(*opened.dones, 0);
        // Does nothing if the dialog has already deleted itself; otherwise it removes a dialog
        // that stayed or was only hidden, so that it cannot receive the next row's input.
        delete opened.dialog;
        _internet = true;
    }

    // The window's close, as the frame's ✕ sends it, does what Escape does.
    void windowCloseIsCancel_data() { addKinds(); }
    // Expects the same outcome per kind as escapeIsCancel(), from the same column, so a dialog
    // that handles the key but not the close event, or the reverse, fails one of the two.
    void windowCloseIsCancel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, escapeCloses);
        OpenedDialog opened = open(kind);
        QVERIFY(opened.dialog);
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog));
        closeThroughTheWindowSystem(opened.dialog);
        if (escapeCloses) {
            QTRY_VERIFY(!opened.dialog || !opened.dialog->isVisible());
            QTRY_COMPARE(*opened.cancels, 1);
        } else {
            // The cast gives null for the other kinds that stay, such as the busy one, and they go
            // straight to the checks below.
            if (auto *reloader = qobject_cast<ConfirmationDialog *>(opened.dialog))
                QTRY_VERIFY(reloader->showsCommunicationError());
            QVERIFY(opened.dialog && opened.dialog->isVisible());
            QCOMPARE(*opened.cancels, 0);
        }
        QCOMPARE(*opened.dones, 0);
        delete opened.dialog;
        _internet = true;
    }

    void enterInAFieldIsDone_data() { addKinds(); }
    void enterInAFieldIsDone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, entersDone);
        OpenedDialog opened = open(kind);
        QVERIFY(opened.dialog);
        if (!opened.field) {
            // Comes before the skip, because QSKIP returns from the function at once and the
            // delete at the end would not be reached.
            delete opened.dialog;
            QSKIP("no one-line field");
        }
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog));
        opened.field->setFocus();
        // Key_Return is the main Enter key; the keypad's is Key_Enter, which is not tried here.
        QTest::keyClick(opened.field, Qt::Key_Return);
        if (entersDone) {
            QTRY_VERIFY(!opened.dialog || !opened.dialog->isVisible());
            // Exactly 1: a QDialog can also pass Enter on to its default button, and if both the
            // field and the button acted, the count would be 2.
            QCOMPARE(*opened.dones, 1);
            QCOMPARE(*opened.cancels, 0);
        } else {
            // A dialog without Done stays; Enter never means Cancel.
            QVERIFY(opened.dialog && opened.dialog->isVisible());
            // Both counters are checked, as Enter could otherwise set off an action without
            // closing the dialog.
            QCOMPARE(*opened.dones, 0);
            QCOMPARE(*opened.cancels, 0);
        }
        delete opened.dialog;
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it, as the next line does.
TULVO_TEST_MAIN(tst_DialogKeys)
#include "tst_DialogKeys.moc"
