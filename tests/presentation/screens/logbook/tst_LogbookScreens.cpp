// The logbook screens offscreen: the range and accessory dialogs, the
// proceed popup, the creation form against the stand-in server and the
// read-only view, online and offline.

#include "presentation/common/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"

#include "support/AwaitTask.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void press(TulvoButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button->textButton(), Qt::LeftButton);
}

void type(TulvoFormTextBox *field, const QString &text)
{
    field->lineEdit()->setFocus();
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

Range sampleRange()
{
    Range r;
    r.maxWeight = QStringLiteral("220 g");
    r.readOutWeight = QStringLiteral("0.1 mg");
    r.verificationValue = QStringLiteral("1 mg");
    r.minWeight = QStringLiteral("10 mg");
    r.weighingPlatform = QStringLiteral("1");
    r.isDefault = true;
    r.isSelected = false;
    return r;
}

} // namespace

class TestLogbookScreens : public QObject {
    Q_OBJECT

private slots:
    // ---- dialogs -------------------------------------------------------------

    void rangeDialogAddsOnlyACompleteRange()
    {
        Range fresh;
        fresh.isDefault = false;
        fresh.isSelected = false;
        LogbookRangeDialog dialog(LogbookRangeDialog::Mode::Add, fresh);
        dialog.show();
        QVERIFY(dialog.box()->doneButton()->isVisible());
        type(dialog.maxWeightField(), QStringLiteral("6200 g"));
        press(dialog.box()->doneButton());
        // The scale interval is missing: the dialog stays with its message.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.readOutWeightField()->errorText().isEmpty());
        QVERIFY(dialog.maxWeightField()->errorText().isEmpty());

        type(dialog.readOutWeightField(), QStringLiteral("0.01 g"));
        press(dialog.box()->doneButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Range added = dialog.range();
        QCOMPARE(*added.maxWeight, QStringLiteral("6200 g"));
        QCOMPARE(*added.readOutWeight, QStringLiteral("0.01 g"));
        QCOMPARE(*added.verificationValue, QString());
        QCOMPARE(*added.isDefault, false);
    }

    void rangeDialogEditsClearsAndShows()
    {
        LogbookRangeDialog edit(LogbookRangeDialog::Mode::Edit, sampleRange());
        edit.show();
        QCOMPARE(edit.maxWeightField()->text(), QStringLiteral("220 g"));
        QCOMPARE(edit.minWeightField()->text(), QStringLiteral("10 mg"));
        press(edit.box()->clearButton());
        QVERIFY(edit.maxWeightField()->text().isEmpty());
        QVERIFY(edit.minWeightField()->text().isEmpty());
        press(edit.box()->cancelButton());
        QCOMPARE(edit.result(), int(QDialog::Rejected));

        LogbookRangeDialog view(LogbookRangeDialog::Mode::View, sampleRange());
        view.show();
        QVERIFY(!view.box()->doneButton()->isVisible());
        QVERIFY(!view.box()->clearButton()->isVisible());
        QVERIFY(view.maxWeightField()->lineEdit()->isReadOnly());
        QCOMPARE(view.verificationValueField()->text(), QStringLiteral("1 mg"));
        // The view keeps the row's platform and flags.
        QCOMPARE(*view.range().weighingPlatform, QStringLiteral("1"));
    }

    void accessoryNamesMayNotHoldTheSeparator()
    {
        LogbookAccessoryDialog dialog(false, QString());
        dialog.show();
        press(dialog.box()->doneButton());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameField()->errorText(), qtTrId("LogBook.ERREnteraccessoryname"));

        type(dialog.nameField(), QStringLiteral("Printer;Scanner"));
        press(dialog.box()->doneButton());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameField()->errorText(), qtTrId("LogBook.ERRAccessorynamesemicolon"));

        type(dialog.nameField(), QStringLiteral("Printer, thermal"));
        press(dialog.box()->doneButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), QStringLiteral("Printer, thermal"));

        LogbookAccessoryDialog view(true, QStringLiteral("Printer"));
        view.show();
        QVERIFY(!view.box()->doneButton()->isVisible());
        QVERIFY(view.nameField()->lineEdit()->isReadOnly());
        // Escape does not close it.
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(view.isVisible());
    }

    // ---- proceed popup -------------------------------------------------------------

    void proceedPopupStaysUntilARoadSucceeds()
    {
        QList<bool> roads;
        bool succeed = false;
        LogbookProceedPopup popup(QStringLiteral("LB-00042"), [&](bool isOffline) -> QCoro::Task<bool> {
            roads << isOffline;
            co_return succeed;
        });
        QSignalSpy proceeded(&popup, &LogbookProceedPopup::proceeded);
        popup.show();
        QVERIFY(!popup.showsError());
        QVERIFY(popup.findChild<QLabel *>("popupText")->text().contains(QStringLiteral("<b>LB-00042</b>")));

        press(popup.offlineButton());
        QTRY_VERIFY(popup.showsError());
        QVERIFY(popup.isVisible());
        QTest::keyClick(&popup, Qt::Key_Escape);
        QVERIFY(popup.isVisible());

        succeed = true;
        press(popup.onlineButton());
        QTRY_COMPARE(proceeded.count(), 1);
        QCOMPARE(proceeded.at(0).at(0).toBool(), false);
        QVERIFY(!popup.isVisible());
        QCOMPARE(roads, QList<bool>({true, false}));
    }
};

QTEST_MAIN(TestLogbookScreens)
#include "tst_LogbookScreens.moc"
