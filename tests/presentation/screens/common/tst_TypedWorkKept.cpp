// Typed work is never lost without a word, through the real step screens:
// typed but unsaved work is kept as the step backup when the window closes
// or the user goes Back, and offered when the step opens again, also over a
// draft saved for later before; a save the server did not take because it
// stopped meanwhile shows the communication error and keeps the form; the
// next save, once the server is back, is sent.

#include "QualificationTestSupport.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/configuration/AppSettings.h"
#include "support/KeyStrippingProxy.h"
#include "support/TestMain.h"

using namespace qualtest;

using IQPlaceOfInstallationStep2Screen = StepScreenOf<IQPlaceOfInstallationStep2Widget>;

class tst_TypedWorkKept : public QObject {
    Q_OBJECT

    QualificationProgram _program;
    // Stands between the program and the server, to be cut off and back.
    KeyStrippingProxy _between;

    qint64 newIQ(qint64 logBook)
    {
        const Json step1{{"logBookID", logBook}, {"isSavedForLater", false}, {"deliveryBill", "Yes"},
                         {"deliveryNoteNumber", "DN-1"}, {"language", "en"}};
        return awaitTask(IQRepo().createIQStep1(step1, RequestKey::generate())).data["installationQualificationID"].get<qint64>();
    }

    static void fillStep2(IQPlaceOfInstallationStep2Widget *form)
    {
        for (const QString &key : IQPlaceOfInstallationStep2Widget::addressKeys())
            form->textField(key)->setText(key.mid(12));
        for (const QString &key : IQPlaceOfInstallationStep2Widget::answerKeys())
            form->answer(key, key == QLatin1String("operatorInstructions") ? text("LBLStable") : text("LBLYes"));
    }

    IQPlaceOfInstallationStep2Widget *openStep2(qint64 iq, bool isSavedDraft = false)
    {
        auto *screen = _program.openStep<IQPlaceOfInstallationStep2Screen>(
            iqPlaceOfInstallationStep2().route({.qualificationID = iq, .isSavedDraft = isSavedDraft, .stepNo = 2}));
        return formOf<IQPlaceOfInstallationStep2Widget>(screen);
    }

    // Types into a field of the form as a user does, key by key.
    static void type(IQPlaceOfInstallationStep2Widget *form, const char *key, const QString &typed)
    {
        QLineEdit *edit = form->textField(QString::fromLatin1(key))->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, typed);
    }

    // Closes the program's window as the user does; it comes back for the next step of the test.
    void closeWindow()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(_program.root()->window()->close());
        _program.root()->window()->show();
    }

    static void press(StepView *view, BottomNavigationBarWidget::Button button)
    {
        TulvoButton *pressed = view->footer()->button(button);
        QVERIFY(pressed);
        QTest::mouseClick(pressed->textButton(), Qt::LeftButton);
    }

    SnackBar *errorShown() const
    {
        SnackBar *bar = SnackBar::current(_program.root());
        return bar && bar->kind() == SnackBar::Kind::Error ? bar : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        _between.setStripsKeys(false);
        QVERIFY(_between.start(_program.server().port()));
    }

    // The stand-in numbers each test's logbook from 1 again: no backup of an earlier test may stand for it.
    void init() { awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoBackupData"))); }

    void cleanup()
    {
        _program.server().pointAppSettingsAtIt(QStringLiteral("10"));
        closeLeftovers(_program);
    }

    void cleanupTestCase() { _program.stop(); }

    // Typed, never saved, then the window closed (which ends the program):
    // the form is kept as the step backup and offered when the step opens
    // again. A form the user did not touch leaves no backup.
    void closingTheWindowKeepsTypedWork()
    {
        const qint64 logBook = _program.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(iq);
        QVERIFY(form);
        closeWindow();
        QVERIFY(!stepBackup(logBook, 2, 1002).is_object());

        form = openStep2(iq);
        QVERIFY(form);
        type(form, "installationBuilding", QStringLiteral("Hall 7"));
        closeWindow();
        QCOMPARE(stepBackup(logBook, 2, 1002).value("installationBuilding", Json()), Json("Hall 7"));

        form = openStep2(iq);
        QVERIFY(form);
        QCOMPARE(form->textField("installationBuilding")->text(), QStringLiteral("Hall 7"));
        QVERIFY(form->view()->isFromBackup());
    }

    // Text added after a save for later, then the window closed: the backup
    // is written after the draft, so it is what the step offers next time.
    void textTypedAfterASaveForLaterIsOfferedOverTheDraft()
    {
        const qint64 logBook = _program.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(iq);
        QVERIFY(form);
        fillStep2(form);
        type(form, "installationRoom", QStringLiteral(" north"));
        awaitTask(form->view()->saveForLater());
        QCOMPARE(_program.received(QStringLiteral("api/v1/IQ/Step2")).size(), 1u);
        QCOMPARE(_program.received(QStringLiteral("api/v1/IQ/Step2"))[0]["installationRoom"], Json("Room north"));
        type(form, "installationRoom", QStringLiteral(" wall"));
        closeWindow();

        form = openStep2(iq, true);
        QVERIFY(form);
        QCOMPARE(form->textField("installationRoom")->text(), QStringLiteral("Room north wall"));
        QVERIFY(form->view()->isFromBackup());
    }

    // Back from a step whose form was changed: the same, the form is kept
    // as the backup and offered when the step opens again.
    void backKeepsTypedWork()
    {
        const qint64 logBook = _program.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(iq);
        QVERIFY(form);
        type(form, "installationFloor", QStringLiteral("3rd"));
        press(form->view(), BottomNavigationBarWidget::Button::Back);
        QTRY_COMPARE(_program.program().childRouteName(), iqVisualCheckStep1().routeName);
        QCOMPARE(stepBackup(logBook, 2, 1002).value("installationFloor", Json()), Json("3rd"));

        form = openStep2(iq);
        QVERIFY(form);
        QCOMPARE(form->textField("installationFloor")->text(), QStringLiteral("3rd"));
    }

    // The server stops while a save is on its way: the communication error
    // shows, the form stays on screen and as the step backup. Once the
    // server is back, the next save is sent and taken.
    void aSaveTheStoppedServerDidNotTakeShowsTheErrorAndTheNextOneIsSent()
    {
        const qint64 logBook = _program.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        _between.pointAppSettingsAtIt(QStringLiteral("10"));
        auto *screen = _program.openStep<IQPlaceOfInstallationStep2Screen>(
            iqPlaceOfInstallationStep2().route({.qualificationID = iq, .stepNo = 2}));
        auto *form = formOf<IQPlaceOfInstallationStep2Widget>(screen);
        QVERIFY(form);
        fillStep2(form);
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/IQ/Step2"}, {"silent", true}}}}));
        auto save = screen->view()->saveAndNext();
        QTRY_COMPARE(_program.received(QStringLiteral("api/v1/IQ/Step2")).size(), 1u);
        _between.cut();
        awaitTask(std::move(save));
        QTRY_VERIFY(errorShown());
        QCOMPARE(errorShown()->text(), text("LBLErrorduringcommunication"));
        QCOMPARE(_program.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);
        QVERIFY(stepBackup(logBook, 2, 1002).is_object());

        delete errorShown();
        QVERIFY(_between.resume());
        awaitTask(screen->view()->saveAndNext());
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), iqHardwareInstallationStep3().routeName, 15000);
        QCOMPARE(_program.received(QStringLiteral("api/v1/IQ/Step2")).size(), 2u);
        QVERIFY(!errorShown());
    }
};

TULVO_TEST_MAIN(tst_TypedWorkKept)
#include "tst_TypedWorkKept.moc"
