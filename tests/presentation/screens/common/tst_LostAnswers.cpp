#include "QualificationTestSupport.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/mq/MQSteps.h"
#include "servicelayer/configuration/AppSettings.h"
#include "support/TestMain.h"

using namespace qualtest;

using IQVisualCheckStep1Screen = StepScreenOf<IQVisualCheckStep1Widget>;

// A step 1 that creates its qualification online, whose answer is lost after
// the server applied it (the connection dropped, also on the network layer's
// own re-sends, or the answer came after the time-out): the qualification is
// created once, and the user sees it saved once.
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

    QStringList keysSentTo(const QString &path)
    {
        QStringList keys;
        for (const Json &request : _program.server().requests())
            if (request["path"] == path.toStdString())
                keys << (request["idempotencyKey"].is_string()
                             ? QString::fromStdString(request["idempotencyKey"].get<std::string>())
                             : QStringLiteral("<none>"));
        return keys;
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
        QTest::addColumn<Json>("fault");
        QTest::newRow("connection dropped") << Json{{"dropAnswer", true}, {"times", 3}};
        QTest::newRow("answer after the time-out") << Json{{"delayMs", 6000}};
    }
    void aCreateWhoseAnswerIsLostOpensTheCreatedQualification()
    {
        QFETCH(Json, fault);
        const qint64 logBook = _program.newLogbook(false);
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
        const QStringList keys = keysSentTo(QStringLiteral("api/v1/IQ/Step1"));
        QVERIFY(!keys.isEmpty() && keys.first() != QLatin1String("<none>"));
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        // The save is done: its key and the step backup are gone.
        QVERIFY(awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1002))->data.is_null());
    }

    // MQ step 1, its answer after the time-out: nothing tells the new MQ from
    // another one, so the failure shows and the form stays as the step
    // backup; the user's retry goes with the same key, and the server answers
    // it with the MQ it created.
    void aRetriedCreateAfterALostAnswerCreatesOnce()
    {
        const qint64 logBook = newNamedLogbook(_program, false, QStringLiteral("LB-9"));
        QVERIFY(_program.server().control({{"fault", {{"path", "api/v1/MQ/Step1"}, {"delayMs", 6000}}}}));
        const StepRouteValues values{.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"};
        auto *form = openStepForm<MQServiceProviderStep1Widget, MQServiceProviderStep1Screen>(
            _program, mqServiceProviderStep1().route(values));
        QVERIFY(form);
        fillMQStep1(form);
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_program.program().childRouteName(), mqServiceProviderStep1().routeName);
        QCOMPARE(heldOnServer("MQ", logBook), 1);
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1006));
        QVERIFY(backup && backup->data.is_object());

        delete SnackBar::current(_program.root());
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE_WITH_TIMEOUT(_program.program().childRouteName(), mqMaintenanceFrequencyStep2().routeName, 15000);
        QCOMPARE(heldOnServer("MQ", logBook), 1);
        const QStringList keys = keysSentTo(QStringLiteral("api/v1/MQ/Step1"));
        QVERIFY(keys.size() >= 2);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        const Json held = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", "MQ"}});
        QCOMPARE(next.qualificationID, held.back()["maintenanceQualificationID"].get<qint64>());
    }
};

TULVO_TEST_MAIN(tst_LostAnswers)
#include "tst_LostAnswers.moc"
