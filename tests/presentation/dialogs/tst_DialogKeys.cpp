// Every kind of dialog answers the keys alike: Escape closes it as its Cancel
// does (the caller hears of a cancel, nothing is taken), Enter in a one-line
// field is Done with its checks where the dialog has Done, and only the
// dialogs that close on a click beside them are popup windows.

#include "domain/model/common/Reviewer.h"
#include "domain/model/dashboard/Range.h"
#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"
#include "presentation/startup/TulvoTheme.h"

#include "support/TestMain.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// One dialog as a test sees it: the dialog, the one-line field Enter is
// typed into (none where it has none), and what its caller heard.
struct OpenedDialog {
    QPointer<QDialog> dialog;
    QLineEdit *field = nullptr;
    int *cancels = nullptr;
    int *dones = nullptr;
};

} // namespace

class tst_DialogKeys : public QObject {
    Q_OBJECT

    QWidget *_window = nullptr;
    int _cancels = 0;
    int _dones = 0;

    // A row dialog of a step with one text field, as StepEntryList opens it.
    OpenedDialog stepEntry(bool editable, bool outsideClick)
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *field = new TulvoFormTextBox({.labelText = TrText::plain(QStringLiteral("Name")),
                                            .initialValue = QStringLiteral("Balance room"),
                                            .maxLines = 1,
                                            .isReadOnly = !editable,
                                            .isAlwaysReadOnly = !editable},
                                           content);
        column->addWidget(field);
        auto *dialog = new StepEntryDialog(_window, {.title = TrText::plain(QStringLiteral("Row")),
                                                     .content = content,
                                                     .isEditable = editable,
                                                     .closesOnOutsideClick = outsideClick,
                                                     .onDone = [this] { ++_dones; return true; }});
        connect(dialog, &QDialog::rejected, this, [this] { ++_cancels; });
        return {dialog, field->lineEdit(), &_cancels, &_dones};
    }

    OpenedDialog open(const QString &kind)
    {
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
            auto *dialog = new CommentDialogBox([this] { ++_cancels; }, [this](const QString &) { ++_dones; }, _window);
            dialog->setDismissible(false);
            return {dialog, nullptr, &_cancels, &_dones};
        }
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

    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("entersDone");     // Enter in its field is Done
        QTest::addColumn<bool>("closesBeside");  // a click beside it closes it
        QTest::newRow("row") << QStringLiteral("row") << true << false;
        QTest::newRow("row, view only") << QStringLiteral("row, view only") << false << false;
        QTest::newRow("row, closes beside") << QStringLiteral("row, closes beside") << true << true;
        QTest::newRow("range") << QStringLiteral("range") << true << true;
        QTest::newRow("range, view only") << QStringLiteral("range, view only") << false << true;
        QTest::newRow("accessory") << QStringLiteral("accessory") << true << false;
        QTest::newRow("accessory, view only") << QStringLiteral("accessory, view only") << false << false;
        QTest::newRow("comment") << QStringLiteral("comment") << false << false;
        QTest::newRow("reviewer's signature") << QStringLiteral("reviewer's signature") << false << false;
        QTest::newRow("trainer's signature") << QStringLiteral("trainer's signature") << false << false;
    }

private slots:
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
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
        OpenedDialog opened = open(kind);
        QVERIFY(opened.dialog);
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog));
        QCOMPARE((opened.dialog->windowFlags() & Qt::WindowType_Mask) == Qt::Popup, closesBeside);
        // Escape in a field, where the dialog has one, else on the dialog.
        QWidget *target = opened.field ? static_cast<QWidget *>(opened.field) : opened.dialog.data();
        if (opened.field)
            opened.field->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(!opened.dialog || !opened.dialog->isVisible());
        QCOMPARE(*opened.cancels, 1);
        QCOMPARE(*opened.dones, 0);
        delete opened.dialog;
    }

    void enterInAFieldIsDone_data() { addKinds(); }
    void enterInAFieldIsDone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, entersDone);
        OpenedDialog opened = open(kind);
        QVERIFY(opened.dialog);
        if (!opened.field) {
            delete opened.dialog;
            QSKIP("no one-line field");
        }
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog));
        opened.field->setFocus();
        QTest::keyClick(opened.field, Qt::Key_Return);
        if (entersDone) {
            QTRY_VERIFY(!opened.dialog || !opened.dialog->isVisible());
            QCOMPARE(*opened.dones, 1);
            QCOMPARE(*opened.cancels, 0);
        } else {
            // A dialog without Done stays; Enter never means Cancel.
            QVERIFY(opened.dialog && opened.dialog->isVisible());
            QCOMPARE(*opened.dones, 0);
            QCOMPARE(*opened.cancels, 0);
        }
        delete opened.dialog;
    }
};

TULVO_TEST_MAIN(tst_DialogKeys)
#include "tst_DialogKeys.moc"
