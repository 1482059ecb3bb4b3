#include "QualificationTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "presentation/screens/rq/RQSteps.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/TulvoFileService.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"
#include "support/TestVariant.h"

#include <QTemporaryDir>

using namespace qualtest;

// Most cases wait out the exchange's time-out (3 s): the class runs as two
// processes side by side, the creates of qualifications in one and the DQ's
// start, the review, the attachment and the field changes in the other.
TULVO_TEST_VARIANTS(creates others)

using IQVisualCheckStep1Screen = StepScreenOf<IQVisualCheckStep1Widget>;

// A step 1 that creates its qualification online, the start of a DQ and a
// review, whose answer is lost after the server applied it (the connection
// dropped, also on the network layer's own re-sends, or the answer came after
// the time-out), also by a server that ignores the request key: the program
// finds what the server holds, it is there once, and the user sees it done
// once. An attachment and a field's change retried after a lost answer go
// under their first key.
class tst_LostAnswers : public QObject {
    Q_OBJECT

    QualificationProgram _program;

    int heldOnServer(const char *area, qint64 logBook)
    {
        const Json all = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", area}});
        int count = 0;
        for (const Json &q : all.is_array() ? all : Json::array())
            count += q.value("logBookID", qint64(0)) == logBook ? 1 : 0;
        return count;
    }

    static void answerIQStep1(IQVisualCheckStep1Widget *form)
    {
        for (const char *key : {"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate",
                                "operatingInstructions", "ceConfirmity"})
            form->answer(QString::fromLatin1(key), text("LBLYes"));
        form->textField("deliveryNoteNumber")->setText("DN-7");
        form->textField("iqType")->setText("XS205");
        form->textField("iqEquipmentSerialnumber")->setText("B123");
        form->textField("publicationNumber")->setText("PUB-1");
    }

    static void fillRQStep1(RQProtocolsoffailuresandrepairStep1Widget *form)
    {
        for (const QString &key : RQProtocolsoffailuresandrepairStep1Widget::answerKeys())
            form->answer(key, text("LBLYes"));
        form->textField("failureDetectionDate")->setText("15-03-2024");
        form->textField("repairDate")->setText("16-03-2024");
        form->textField("nextMaintenance")->setText(today());
        form->textField("readabilityNumber")->setText("0.1 mg");
        form->textField("weighingRangeNumber")->setText("220 g");
    }

    // The stand-in answers a repeated key like any other request from now on.
    bool ignoreRequestKeys() { return _program.server().control({{"ignoreRequestKeys", true}}); }

    bool showsError() const
    {
        SnackBar *bar = SnackBar::current(_program.root());
        return bar && bar->kind() == SnackBar::Kind::Error;
    }

    static void addFaultColumns()
    {
        QTest::addColumn<Json>("fault");
        QTest::addColumn<bool>("ignoreKeys");
    }

    static void fillMQStep1(MQServiceProviderStep1Widget *form)
    {
        const QStringList values{"Ada Service", "0301 555", "Main Street 1", "Berlin", "10115", "Germany",
                                 "service@example.org", ""};
        for (int i = 0; i < values.size(); ++i)
            form->textField(MQServiceProviderStep1Widget::textKeys()[i])->setText(values[i]);
        form->chooseContract(text("LBLYes"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        // A lost answer is noticed within seconds.
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "3"}});
    }

    void cleanup() { closeLeftovers(_program); }

    void cleanupTestCase()
    {
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "10"}});
        _program.stop();
    }

    // IQ step 1: the program asks the server what it holds, finds the new IQ
    // and opens step 2 for it, without an error and without a second IQ.
    void aCreateWhoseAnswerIsLostOpensTheCreatedQualification_data()
    {
        addFaultColumns();
        QTest::newRow("connection dropped") << Json{{"dropAnswer", true}, {"times", 3}} << false;
        QTest::newRow("answer after the time-out") << Json{{"delayMs", 6000}} << false;
        QTest::newRow("answer after the time-out, key ignored") << Json{{"delayMs", 6000}} << true;
    }
    void aCreateWhoseAnswerIsLostOpensTheCreatedQualification()
    {
        TULVO_RUN_IN_VARIANT("creates");
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        const qint64 logBook = _program.newLogbook(false);
        if (ignoreKeys)
            QVERIFY(ignoreRequestKeys());
        fault["path"] = "api/v1/IQ/Step1";
        QVERIFY(_program.server().control({{"fault", fault}}));
        auto *screen = _program.openStep<IQVisualCheckStep1Screen>(iqVisualCheckStep1().route({.qualificationID = 0, .stepNo = 1}));
        IQVisualCheckStep1Widget *form = formOf<IQVisualCheckStep1Widget>(screen);
        QVERIFY(form);
        answerIQStep1(form);
        awaitTask(screen->view()->saveAndNext());

        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), iqPlaceOfInstallationStep2().routeName, 15000);
        QCOMPARE(heldOnServer("IQ", logBook), 1);
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "IQ"}});
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, held.back()["installationQualificationID"].get<qint64>());
        QVERIFY(!SnackBar::current(_program.root()) || SnackBar::current(_program.root())->kind() != SnackBar::Kind::Error);
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/IQ/Step1"));
        QVERIFY(!keys.isEmpty() && !keys.first().isEmpty());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        // The save is done: its key and the step backup are gone.
        QVERIFY(awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1002))->data.is_null());
    }

    // MQ or RQ step 1 whose answer is lost after the server created it: the
    // logbook's list holds one entry more than before the first try, and
    // step 2 opens for it.
    void aRecurringCreateWhoseAnswerIsLostOpensTheCreatedQualification_data()
    {
        QTest::addColumn<QString>("area");
        addFaultColumns();
        const Json dropped{{"dropAnswer", true}, {"times", 3}};
        const Json late{{"delayMs", 6000}};
        for (const char *area : {"MQ", "RQ"}) {
            QTest::addRow("%s, connection dropped", area) << QString::fromLatin1(area) << dropped << false;
            QTest::addRow("%s, answer after the time-out", area) << QString::fromLatin1(area) << late << false;
            QTest::addRow("%s, answer after the time-out, key ignored", area) << QString::fromLatin1(area) << late
                                                                               << true;
        }
    }
    void aRecurringCreateWhoseAnswerIsLostOpensTheCreatedQualification()
    {
        TULVO_RUN_IN_VARIANT("creates");
        QFETCH(QString, area);
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        const bool repair = area == QLatin1String("RQ");
        const QByteArray areaName = area.toLatin1();
        const qint64 logBook = newNamedLogbook(_program, false, QStringLiteral("LB-9"));
        if (ignoreKeys)
            QVERIFY(ignoreRequestKeys());
        const QString path = QStringLiteral("api/v1/%1/Step1").arg(area);
        fault["path"] = path.toStdString();
        QVERIFY(_program.server().control({{"fault", fault}}));
        const StepRouteValues values{.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"};
        StepView *view = nullptr;
        if (repair) {
            auto *form = openStepForm<RQProtocolsoffailuresandrepairStep1Widget, RQProtocolsoffailuresandrepairStep1Screen>(
                _program, rqProtocolsoffailuresandrepairStep1().route(values));
            QVERIFY(form);
            fillRQStep1(form);
            view = form->view();
        } else {
            auto *form = openStepForm<MQServiceProviderStep1Widget, MQServiceProviderStep1Screen>(
                _program, mqServiceProviderStep1().route(values));
            QVERIFY(form);
            fillMQStep1(form);
            view = form->view();
        }
        awaitTask(view->saveAndNext());

        const QString next = repair ? rqFinalDecommissioningStep2().routeName : mqMaintenanceFrequencyStep2().routeName;
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), next, 15000);
        QCOMPARE(heldOnServer(areaName.constData(), logBook), 1);
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", areaName.constData()}});
        const auto opened = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(opened.qualificationID,
                 held.back()[repair ? "repairQualificationID" : "maintenanceQualificationID"].get<qint64>());
        QVERIFY(!showsError());
        const QStringList keys = _program.server().keysSentTo(path);
        QVERIFY(!keys.isEmpty() && !keys.first().isEmpty());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        QVERIFY(stepBackup(logBook, 1, repair ? 1007 : 1006).is_null());
    }

    // MQ step 1 whose request the server never applied: the failure shows
    // and the form stays as the step backup; the user's retry goes with the
    // same key and creates the MQ once.
    void aRetriedCreateAfterALostAnswerCreatesOnce()
    {
        TULVO_RUN_IN_VARIANT("creates");
        const qint64 logBook = newNamedLogbook(_program, false, QStringLiteral("LB-9"));
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/MQ/Step1"}, {"silent", true}}}}));
        const StepRouteValues values{.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"};
        auto *form = openStepForm<MQServiceProviderStep1Widget, MQServiceProviderStep1Screen>(
            _program, mqServiceProviderStep1().route(values));
        QVERIFY(form);
        fillMQStep1(form);
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_program.program().childRouteName(), mqServiceProviderStep1().routeName);
        QCOMPARE(heldOnServer("MQ", logBook), 0);
        QVERIFY(showsError());
        QVERIFY(stepBackup(logBook, 1, 1006).is_object());

        delete SnackBar::current(_program.root());
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), mqMaintenanceFrequencyStep2().routeName, 15000);
        QCOMPARE(heldOnServer("MQ", logBook), 1);
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/MQ/Step1"));
        QVERIFY(keys.size() >= 2);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "MQ"}});
        QCOMPARE(next.qualificationID, held.back()["maintenanceQualificationID"].get<qint64>());
    }

    // A create whose answer was lost while the server could not be asked
    // either: the save fails. The user corrects the form and saves again;
    // the server holds the first try, so the correction goes as the step's
    // ordinary save of the created IQ before step 2 opens. When the
    // correction is refused, the form stays as the backup and the error shows.
    void aCorrectedRetryOfALostCreateSendsTheCorrection_data()
    {
        QTest::addColumn<bool>("correctionRefused");
        QTest::newRow("the correction is taken") << false;
        QTest::newRow("the correction is refused") << true;
    }
    void aCorrectedRetryOfALostCreateSendsTheCorrection()
    {
        TULVO_RUN_IN_VARIANT("creates");
        QFETCH(bool, correctionRefused);
        const qint64 logBook = _program.newLogbook(false);
        QVERIFY(ignoreRequestKeys());
        // The first try is applied, its answer comes late, and the look-up
        // after it fails (the snapshot before the first try passes).
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/IQ/Step1"}, {"delayMs", 6000}}}}));
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/LogBook/Step"}, {"status", 500}, {"after", 1}}}}));
        auto *screen = _program.openStep<IQVisualCheckStep1Screen>(iqVisualCheckStep1().route({.qualificationID = 0, .stepNo = 1}));
        IQVisualCheckStep1Widget *form = formOf<IQVisualCheckStep1Widget>(screen);
        QVERIFY(form);
        answerIQStep1(form);
        form->textField("deliveryNoteNumber")->setText("FIRST");
        awaitTask(screen->view()->saveAndNext());
        QTRY_VERIFY(showsError());
        QCOMPARE(_program.program().childRouteName(), iqVisualCheckStep1().routeName);
        QCOMPARE(heldOnServer("IQ", logBook), 1);

        delete SnackBar::current(_program.root());
        form->textField("deliveryNoteNumber")->setText("SECOND");
        if (correctionRefused)
            QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/IQ/Step1"}, {"status", 500}}}}));
        awaitTask(screen->view()->saveAndNext());
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "IQ"}});
        QCOMPARE(heldOnServer("IQ", logBook), 1);
        QCOMPARE(_program.received(QStringLiteral("api/v1/IQ/Step1")).size(), 2u);
        if (correctionRefused) {
            QTRY_VERIFY(showsError());
            QCOMPARE(_program.program().childRouteName(), iqVisualCheckStep1().routeName);
            QCOMPARE(stepBackup(logBook, 1, 1002).value("deliveryNoteNumber", Json()), Json("SECOND"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), iqPlaceOfInstallationStep2().routeName, 15000);
        QCOMPARE(held.back()["installationQualificationStep1"]["deliveryNoteNumber"], Json("SECOND"));
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, held.back()["installationQualificationID"].get<qint64>());
        QVERIFY(!stepBackup(logBook, 1, 1002).is_object());
    }

    // A start whose answer was lost while the server could not be asked:
    // the start fails. A skip then finds the DQ the start created: it says
    // so and opens the started DQ, nothing is skipped, the server holds one
    // started DQ.
    void aSkipAfterAStartTheServerTookOpensTheStartedDQ()
    {
        TULVO_RUN_IN_VARIANT("others");
        const qint64 logBook = _program.newLogbook(false);
        QVERIFY(ignoreRequestKeys());
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/DQ"}, {"delayMs", 6000}}}}));
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/LogBook/Step"}, {"status", 500}, {"after", 1}}}}));
        auto *page = qobject_cast<CreateDQScreen *>(_program.open(CreateDQRoute()));
        QVERIFY(page);
        QTRY_COMPARE(page->logBookID(), QString::number(logBook));
        QSignalSpy finished(page, &CreateDQScreen::createFinished);
        QTest::mouseClick(page->getStartedButton()->textButton(), Qt::LeftButton);
        QVERIFY(finished.count() || finished.wait(20000));
        QTRY_VERIFY(showsError());
        QCOMPARE(heldOnServer("DQ", logBook), 1);

        delete SnackBar::current(_program.root());
        finished.clear();
        QTest::mouseClick(page->skipLink(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), dqDescriptionStep1().routeName, 15000);
        QVERIFY(SnackBar::current(_program.root()));
        QCOMPARE(SnackBar::current(_program.root())->text(), text("dq.LBLDesignqualificationstartedinstead"));
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "DQ"}});
        QCOMPARE(heldOnServer("DQ", logBook), 1);
        QCOMPARE(held.back()["designQualificationStatus"], Json(1));
        QCOMPARE(_program.received(QStringLiteral("api/v1/DQ")).size(), 1u);
        const auto opened = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(opened.qualificationID, held.back()["designQualificationId"].get<qint64>());
    }

    // The start (or skip) of the DQ: the logbook's status names the DQ the
    // server created; step 1 opens for it (or the skip's popup shows).
    void aDQStartWhoseAnswerIsLostFindsTheDQ_data()
    {
        QTest::addColumn<bool>("skip");
        addFaultColumns();
        const Json late{{"delayMs", 6000}};
        QTest::newRow("start, answer after the time-out") << false << late << false;
        QTest::newRow("start, answer after the time-out, key ignored") << false << late << true;
        QTest::newRow("skip, answer after the time-out, key ignored") << true << late << true;
    }
    void aDQStartWhoseAnswerIsLostFindsTheDQ()
    {
        TULVO_RUN_IN_VARIANT("others");
        QFETCH(bool, skip);
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        const qint64 logBook = _program.newLogbook(false);
        if (ignoreKeys)
            QVERIFY(ignoreRequestKeys());
        fault["path"] = "api/v1/DQ";
        QVERIFY(_program.server().control({{"fault", fault}}));
        auto *page = qobject_cast<CreateDQScreen *>(_program.open(CreateDQRoute()));
        QVERIFY(page);
        QTRY_COMPARE(page->logBookID(), QString::number(logBook));
        QSignalSpy finished(page, &CreateDQScreen::createFinished);
        if (skip)
            QTest::mouseClick(page->skipLink(), Qt::LeftButton);
        else
            QTest::mouseClick(page->getStartedButton()->textButton(), Qt::LeftButton);
        QVERIFY(finished.count() || finished.wait(20000));

        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "DQ"}});
        QCOMPARE(heldOnServer("DQ", logBook), 1);
        if (skip) {
            QTRY_VERIFY(_program.root()->window()->findChild<ConfirmationDialog *>());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), dqDescriptionStep1().routeName, 15000);
            const auto opened = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
            QCOMPARE(opened.qualificationID, held.back()["designQualificationId"].get<qint64>());
        }
        QVERIFY(!showsError());
        QCOMPARE(_program.server().keysSentTo(QStringLiteral("api/v1/DQ")).size(), 1);
    }

    // The DQ's review: the logbook's status reads the DQ completed, and the
    // review's popup shows once.
    void aReviewWhoseAnswerIsLostIsShownDone_data()
    {
        addFaultColumns();
        QTest::newRow("connection dropped") << Json{{"dropAnswer", true}, {"times", 3}} << false;
        QTest::newRow("answer after the time-out, key ignored") << Json{{"delayMs", 6000}} << true;
    }
    void aReviewWhoseAnswerIsLostIsShownDone()
    {
        TULVO_RUN_IN_VARIANT("others");
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 dqID = _program.newDQ(logBook);
        _program.progress()->reLoadStepper(false);
        auto *screen = _program.openStep<AcceptanceStepScreen>(dqAcceptanceStep6().route(
            {.qualificationID = dqID, .isReadOnly = false, .isCompleted = false, .isSavedDraft = false, .stepNo = 6}));
        auto *form = screen && screen->view() ? qobject_cast<AcceptanceStepForm *>(screen->view()->form()) : nullptr;
        QVERIFY(form);
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        if (ignoreKeys)
            QVERIFY(ignoreRequestKeys());
        fault["path"] = "api/v1/LogBook/Review";
        QVERIFY(_program.server().control({{"fault", fault}}));
        QSignalSpy finished(form, &AcceptanceStepForm::submitFinished);
        QTest::mouseClick(form->view()->footer()->button(BottomNavigationBarWidget::Button::SaveAndNext)->textButton(),
                          Qt::LeftButton);
        QVERIFY(finished.count() || finished.wait(20000));

        QTRY_VERIFY(_program.root()->window()->findChild<ConfirmationDialog *>());
        QCOMPARE(_program.root()->window()->findChildren<ConfirmationDialog *>().size(), 1);
        QVERIFY(!showsError());
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "DQ"}});
        QCOMPARE(heldOnServer("DQ", logBook), 1);
        QCOMPARE(held.back()["reviewer"]["reviewerFirstName"], Json("Rita"));
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/LogBook/Review"));
        QVERIFY(!keys.isEmpty() && !keys.first().isEmpty());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        if (ignoreKeys)
            QCOMPARE(keys.size(), 1);
    }

    // An attachment's upload whose answer was lost: the user's retries of
    // the same file go under the same key and the server keeps one
    // attachment; the next upload of the file, once answered, is an upload
    // of its own.
    void anAttachmentRetriedAfterALostAnswerIsKeptOnce()
    {
        TULVO_RUN_IN_VARIANT("others");
        const qint64 logBook = _program.newLogbook(false);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("certificate.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 calibration certificate");
        file.close();
        // An upload's time-out runs from the answer's head: its answers are
        // lost with the connection, also on the network layer's own re-sends.
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/Attachment"}, {"dropAnswer", true}, {"times", 3}}}}));
        TulvoFileService files;
        std::optional<QString> first;
        int failures = 0;
        for (int attempt = 0; attempt < 4 && !first; ++attempt) {
            try {
                first = awaitTask(files.uploadFile(path, QString::number(logBook)));
            } catch (...) {
                ++failures;
            }
        }
        QVERIFY(failures >= 1);
        // The server answers the retry with the attachment it kept from the first try.
        QCOMPARE(first, std::optional<QString>(QStringLiteral("101")));
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/Attachment"));
        QVERIFY(keys.size() >= 2 && !keys.first().isEmpty());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);

        const std::optional<QString> second = awaitTask(files.uploadFile(path, QString::number(logBook)));
        QCOMPARE(second, std::optional<QString>(QStringLiteral("102")));
        const QStringList all = _program.server().keysSentTo(QStringLiteral("api/v1/Attachment"));
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 2);
    }

    // A field's change whose answer was lost after the server recorded it,
    // also by a server that ignores the request key: the field's history on
    // the server shows the change, so it counts as recorded at once and is
    // not sent again; another change is a request of its own.
    void aFieldEditWhoseAnswerIsLostIsFoundInTheHistory_data()
    {
        addFaultColumns();
        QTest::newRow("connection dropped") << Json{{"dropAnswer", true}} << false;
        QTest::newRow("connection dropped, key ignored") << Json{{"dropAnswer", true}} << true;
        QTest::newRow("answer after the time-out, key ignored") << Json{{"delayMs", 6000}} << true;
    }
    void aFieldEditWhoseAnswerIsLostIsFoundInTheHistory()
    {
        TULVO_RUN_IN_VARIANT("others");
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 dqID = _program.newDQ(logBook);
        if (ignoreKeys)
            QVERIFY(ignoreRequestKeys());
        fault["path"] = "api/v1/LogBook/Qualification";
        QVERIFY(_program.server().control({{"fault", fault}}));
        EditedFieldTransaction change;
        change.oldValue = "Old text";
        change.newValue = "New text";
        change.comments = QStringLiteral("first");
        std::vector<EditedFieldTransaction> one{change};
        const QString field = QStringLiteral("description");
        QCOMPARE(awaitTask(EditDataManager::updateEditedField(field, one, logBook, dqID, 1001, 1, QStringLiteral("false"))),
                 EditDataManager::recorded);
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/LogBook/Qualification"));
        QCOMPARE(keys.size(), 1);
        QVERIFY(!keys.first().isEmpty());
        EditedFieldDetails history = awaitTask(EditDataManager::fieldHistory(field, logBook, dqID, 1001, 1));
        QVERIFY(history.transactions);
        QCOMPARE(history.transactions->size(), 1u);

        one.front().oldValue = "New text";
        one.front().newValue = "Newer text";
        QCOMPARE(awaitTask(EditDataManager::updateEditedField(field, one, logBook, dqID, 1001, 1, QStringLiteral("false"))),
                 EditDataManager::recorded);
        QVERIFY(_program.server().keysSentTo(QStringLiteral("api/v1/LogBook/Qualification")).last() != keys[0]);
        history = awaitTask(EditDataManager::fieldHistory(field, logBook, dqID, 1001, 1));
        QVERIFY(history.transactions);
        QCOMPARE(history.transactions->size(), 2u);
    }

    // The same change lost before the server recorded it (the request never
    // arrived): it fails, and the retry, with the comment typed anew, goes
    // under the same key and is recorded once.
    void aFieldEditTheServerNeverGotIsSentAgainUnderItsKey()
    {
        TULVO_RUN_IN_VARIANT("others");
        const qint64 logBook = _program.newLogbook(false);
        const qint64 dqID = _program.newDQ(logBook);
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/LogBook/Qualification"}, {"silent", true}}}}));
        EditedFieldTransaction change;
        change.oldValue = "Old text";
        change.newValue = "New text";
        change.comments = QStringLiteral("first");
        std::vector<EditedFieldTransaction> one{change};
        const QString field = QStringLiteral("description");
        bool failed = false;
        try {
            awaitTask(EditDataManager::updateEditedField(field, one, logBook, dqID, 1001, 1, QStringLiteral("false")));
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        one.front().comments = QStringLiteral("typed again");
        QCOMPARE(awaitTask(EditDataManager::updateEditedField(field, one, logBook, dqID, 1001, 1, QStringLiteral("false"))),
                 EditDataManager::recorded);
        const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/LogBook/Qualification"));
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0], keys[1]);
        const EditedFieldDetails history = awaitTask(EditDataManager::fieldHistory(field, logBook, dqID, 1001, 1));
        QVERIFY(history.transactions);
        QCOMPARE(history.transactions->size(), 1u);
    }
};

TULVO_TEST_MAIN(tst_LostAnswers)
#include "tst_LostAnswers.moc"
