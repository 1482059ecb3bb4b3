#include "../common/QualificationTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/data/BackupDataManager.h"

#include <QPushButton>
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/mq/MQSteps.h"
#include "repository/MQRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/logbook/MaintenanceDateRules.h"
#include "servicelayer/steps/StepRules.h"

#include "support/MetrologicalProtocolFixtures.h"
#include "support/TestMain.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// The maintenance qualification's steps 1 to 3 against the stand-in server
// (online) and the program's local database (offline).
class tst_MQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _mq;
    std::shared_ptr<RecordingPrompts> _prompts;
    QTemporaryDir _certificates;

    qint64 newLogbook(bool offline, const QString &number = QStringLiteral("LB-7"))
    {
        return newNamedLogbook(_mq, offline, number);
    }

    MQServiceProviderStep1Widget *openStep1(const StepRouteValues &values,
                                            std::optional<CommonValues> commonValues = std::nullopt)
    {
        return openStepForm<MQServiceProviderStep1Widget, MQServiceProviderStep1Screen>(
            _mq, stepRoute(QualificationType::MQ, 1, values, std::move(commonValues)));
    }

    MQMaintenanceFrequencyStep2Widget *openStep2(const StepRouteValues &values)
    {
        return openStepForm<MQMaintenanceFrequencyStep2Widget>(_mq, mqMaintenanceFrequencyStep2().route(values));
    }

    MQMaintenanceProtocolStep3Widget *openStep3(const StepRouteValues &values)
    {
        return openStepForm<MQMaintenanceProtocolStep3Widget>(_mq, mqMaintenanceProtocolStep3().route(values));
    }

    static void fillStep1(MQServiceProviderStep1Widget *form)
    {
        const QStringList values{"Ada Service", "0301 555", "Main Street 1", "Berlin", "10115", "Germany",
                                 "service@example.org", ""};
        for (int i = 0; i < values.size(); ++i)
            form->textField(MQServiceProviderStep1Widget::textKeys()[i])->setText(values[i]);
        form->chooseContract(text("LBLYes"));
    }

    static void answerStep3(MQMaintenanceProtocolStep3Widget *form)
    {
        for (const QString &key : MQMaintenanceProtocolStep3Widget::answerKeys())
            form->answer(key, text("LBLYes"));
        form->textField("maintenanceDate")->setText(today());
        form->textField("nextMaintenance")->setText(today());
        form->textField("readabilityNumber")->setText("0.1 mg");
        form->textField("weighingRangeNumber")->setText("220 g");
    }

    // A new MQ on the server, holding step 1.
    static qint64 newMQ(qint64 logBook)
    {
        return awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
            .data["maintenanceQualificationID"]
            .get<qint64>();
    }

    // A local MQ at step 1, as step 1 leaves it offline. The server's reset
    // gives every test the same logbook identifier: an earlier test's local MQ
    // of that number, with its offline edits, goes first.
    static void newOfflineMQ(qint64 logBook, qint64 mq)
    {
        awaitTask(DBHelper::updateRawQuery(
            QStringLiteral("DELETE FROM TulvoMQLogBookDetails WHERE logBookID = ? AND maintenanceQualificationID = ?"),
            QVariantList{logBook, mq}));
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoEditDetails WHERE logBookID = ? AND "
                                                          "qualificationID = ? AND qualificationTypeID = 1006"),
                                           QVariantList{logBook, mq}));
        MQListDetails row;
        row.logBookID = logBook;
        row.logbookNumber = "LB-7";
        row.maintenanceQualificationID = mq;
        row.maintenanceQualificationNumber = QStringLiteral("LB-7_MQ%1").arg(mq);
        row.isSavedForLater = false;
        row.stepStatus = 1;
        row.stepNo = 1;
        MQDetails record;
        record.logBookID = logBook;
        record.maintenanceQualificationID = mq;
        record.maintenanceQualificationStatus = 1;
        record.createdDate = "2024-01-02T10:00:00";
        record.maintenanceQualificationStep1 = MaintenanceQualificationStep1();
        QVERIFY(awaitTask(MQData().insert(row, record)).data.is_number_integer());
    }

    static Json localMQ(qint64 logBook, qint64 mq)
    {
        const MQView view = awaitTask(MQData().details(QString::number(logBook), mq));
        return view.data ? view.data->toJson() : Json();
    }

    static SqlRow localRow(qint64 logBook, qint64 mq)
    {
        return localListRow(QStringLiteral("TulvoMQLogBookDetails"), QStringLiteral("maintenanceQualificationID"),
                            logBook, mq);
    }

    static qint64 storedReference(qint64 logBook)
    {
        const TulvoResponse stored = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        return CommonValues::fromJson(stored.data).mqReferenceID.value_or(-1);
    }

    StepScreen *topStep() const { return qualtest::topStep(_mq); }

    // Uploads a PDF of that name as the certificate of test `row`.
    void certifyTest(MetrologicalProtocolParts *parts, int row, const QString &name)
    {
        uploadCertificate(parts, row, _certificates, name);
    }

    // The whole step filled: certificates on the first two tests and the
    // sections' texts and answers.
    void fillCertifiedStep3(MQMaintenanceProtocolStep3Widget *form)
    {
        answerStep3(form);
        MetrologicalProtocolParts *parts = form->metrology();
        certifyTest(parts, 0, QStringLiteral("U-1.pdf"));
        certifyTest(parts, 1, QStringLiteral("D-2.pdf"));
        parts->textField("minimumInitialWeight")->setText("20 mg");
        parts->textField("dakksRequirements")->setText("10 mg");
        parts->textField("sdReproducibilityFrom")->setText("0.1");
        parts->textField("sdReproducibilityTo")->setText("0.2");
        for (const QString &key : MetrologicalProtocolParts::answerKeys())
            parts->answer(key, text(key == "sdCalibration" ? "LBLNo" : "LBLYes"));
    }

    // A completed MQ whose protocol was filled and submitted on the step.
    qint64 completedCertifiedMQ(qint64 logBook, bool offline)
    {
        qint64 mq = 1;
        if (offline)
            newOfflineMQ(logBook, mq);
        else
            mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
        if (!form)
            return -1;
        fillCertifiedStep3(form);
        awaitTask(form->view()->saveAndNext());
        _mq.waitForLoader();
        return mq;
    }

    // The label carrying a protocol field's edit, save and history icons
    // (the range's on its From field).
    static TulvoLabelText *editLabel(MQMaintenanceProtocolStep3Widget *form, const QString &key)
    {
        MetrologicalProtocolParts *parts = form->metrology();
        if (TulvoRadioButton *answer = form->answerField(key) ? form->answerField(key) : parts->answerField(key))
            return answer->label();
        TulvoFormTextBox *box = form->textField(key) ? form->textField(key) : parts->textField(key);
        return box ? box->label() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_certificates.isValid());
        _prompts = startRecordingEdits(_mq);
        QVERIFY(_prompts);
    }

    void cleanup() { closeLeftovers(_mq); }

    void cleanupTestCase() { stopRecordingEdits(_mq); }

    // ---- stepper ---------------------------------------------------------------

    void stepper_data()
    {
        addStepperColumns();
        QTest::addRow("at step 1") << 1 << 1 << false << "e--";
        QTest::addRow("at step 2") << 2 << 2 << false << "ce-";
        QTest::addRow("at step 3, shown on step 1") << 3 << 1 << false << "cce";
        QTest::addRow("stepNo 0: nothing") << 0 << 1 << false << "---";
        QTest::addRow("stepNo 4: nothing") << 4 << 1 << false << "---";
        QTest::addRow("completed") << 3 << 2 << true << "ccc";
    }

    // The states by progress, and a tap carries the MQ's number and opens a
    // complete step read-only.
    void stepper() { checkStepper(mqSteps()); }

    // ---- step 1 ----------------------------------------------------------------

    // A new MQ: the installation address of the route's common values, the
    // other fields empty; its save sends the twelve keys in order and opens
    // step 2 for the created MQ with the number.
    void step1CreatesOnline()
    {
        const qint64 logBook = newLogbook(false);
        CommonValues values;
        values.logBookID = logBook;
        values.installationAddress = "Lab Road 5";
        values.installationCity = "Basel";
        values.installationPostalCode = "4051";
        values.installationCountry = "Switzerland";
        MQServiceProviderStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"}, values);
        QVERIFY(form);
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QCOMPARE(form->textField("mqStep1Address")->text(), QStringLiteral("Lab Road 5"));
        QCOMPARE(form->textField("mqStep1City")->text(), QStringLiteral("Basel"));
        QCOMPARE(form->textField("mqStep1PostalCode")->text(), QStringLiteral("4051"));
        QCOMPARE(form->textField("mqStep1Country")->text(), QStringLiteral("Switzerland"));
        QCOMPARE(form->textField("mqStep1PersonName")->text(), QString());
        QCOMPARE(form->contract(), QString());

        fillStep1(form);
        awaitTask(form->view()->saveAndNext());
        const Json sent = _mq.received("api/v1/MQ/Step1");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "userID", "mqStep1PersonName", "mqStep1Address", "mqStep1PostalCode",
                              "mqStep1City", "mqStep1Country", "mqStep1PhoneNumber", "mqStep1Fax", "mqStep1Email",
                              "mqStep1MaintenanceAvailable", "language"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["userID"], Json(QualificationProgram::demoUserId));
        QCOMPARE(sent[0]["mqStep1PersonName"], Json("Ada Service"));
        QCOMPARE(sent[0]["mqStep1Address"], Json("Main Street 1"));
        QCOMPARE(sent[0]["mqStep1Fax"], Json(""));
        QCOMPARE(sent[0]["mqStep1MaintenanceAvailable"], Json(stdText("LBLYes")));
        QCOMPARE(sent[0]["language"], Json("en"));
        QTRY_COMPARE(_mq.router()->topRouteName(), mqMaintenanceFrequencyStep2().routeName);
        QTRY_VERIFY(topStep());
        QCOMPARE(topStep()->route().qualificationNo, QStringLiteral("1"));
        QCOMPARE(topStep()->route().stepNo, 2);
        QVERIFY(!topStep()->route().isReadOnly);
        QVERIFY(topStep()->route().qualificationID > 0);
    }

    void step1Checks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addRow("no contact person") << "mqStep1PersonName" << "" << "mq.LBLPleaseprovideinputforNameofthecontactperson";
        QTest::addRow("blanks pass") << "mqStep1PersonName" << "   " << "";
        QTest::addRow("no contact number") << "mqStep1PhoneNumber" << "" << "mq.LBLPleaseproivdeinputforcontactnumber";
        QTest::addRow("no street") << "mqStep1Address" << "" << "iq.LBLPleaseProvideInputForStreet";
        QTest::addRow("no country") << "mqStep1Country" << "" << "iq.LBLPleaseProvideInputForCountry";
        QTest::addRow("no fax passes") << "mqStep1Fax" << "" << "";
        QTest::addRow("no e-mail") << "mqStep1Email" << "" << "LogBook.ERREntercompanyemailid";
        QTest::addRow("e-mail in mixed case") << "mqStep1Email" << "Ada_B-1.x@Ser-vice.Org" << "";
        QTest::addRow("e-mail with plus") << "mqStep1Email" << "a+b@example.org" << "LogBook.ERRInvalidemail";
        QTest::addRow("e-mail underscore after at") << "mqStep1Email" << "a@ex_ample.org" << "LogBook.ERRInvalidemail";
        QTest::addRow("e-mail one-letter end") << "mqStep1Email" << "a@example.o" << "LogBook.ERRInvalidemail";
        QTest::addRow("e-mail digit in the end") << "mqStep1Email" << "a@example.c0m" << "LogBook.ERRInvalidemail";
        QTest::addRow("e-mail without end") << "mqStep1Email" << "a@example" << "LogBook.ERRInvalidemail";
        QTest::addRow("e-mail trailing blank") << "mqStep1Email" << "a@example.org " << "LogBook.ERRInvalidemail";
    }

    // Each field's message; a failing field is the one Save and next points at,
    // and nothing is sent.
    void step1Checks()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, message);
        newLogbook(false);
        MQServiceProviderStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        fillStep1(form);
        form->textField(key)->setText(value);
        QWidget *first = TulvoForm::validate(form);
        if (message.isEmpty()) {
            QVERIFY(!first);
            return;
        }
        QCOMPARE(first, form->textField(key));
        QCOMPARE(form->textField(key)->errorText(), text(message.toLatin1().constData()));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_mq.received("api/v1/MQ/Step1").empty());
    }

    // Only the contract answer missing: it shows its message and is the gap.
    void step1ContractMissing()
    {
        newLogbook(false);
        MQServiceProviderStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        fillStep1(form);
        form->chooseContract(QString());
        QVERIFY(!form->checkBeforeSave());
        QCOMPARE(form->missingAnswer(), form->contractField());
        QVERIFY(form->contractField()->errorLabel()->isVisibleTo(form));
        QVERIFY(_mq.received("api/v1/MQ/Step1").empty());
    }

    void step1AnswerWithoutIdentifier_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addRow("no data") << R"({"version":"1.0","responseCode":20000,"error":null,"data":null})";
        QTest::addRow("a map without the identifier") << R"({"version":"1.0","responseCode":20000,"error":null,"data":{"id":5}})";
        QTest::addRow("identifier 0") << R"({"version":"1.0","responseCode":20000,"error":null,"data":{"maintenanceQualificationID":0}})";
        QTest::addRow("a text") << R"({"version":"1.0","responseCode":20000,"error":null,"data":"5"})";
    }

    // A create answer without a whole positive identifier: the communication
    // error, the step backup kept, step 1 stays.
    void step1AnswerWithoutIdentifier()
    {
        QFETCH(QString, body);
        const qint64 logBook = newLogbook(false);
        MQServiceProviderStep1Widget *form = openStep1({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"});
        QVERIFY(form);
        fillStep1(form);
        _mq.server().control({{"fault", {{"path", "api/v1/MQ/Step1"}, {"status", 200}, {"body", body.toStdString()}}}});
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_mq.router()->topRouteName(), mqServiceProviderStep1().routeName);
        QVERIFY(SnackBar::current(form->view()));
        const Json backup = stepBackup(logBook, 1, 1006);
        QVERIFY(backup.is_object());
        QCOMPARE(backup["mqStep1PersonName"], Json("Ada Service"));
    }

    // Saved data make step 1 read-only with Next: a second save would make a second MQ.
    void step1SavedIsReadOnly_data()
    {
        QTest::addColumn<bool>("isSavedDraft");
        QTest::addColumn<int>("stepNo");
        QTest::addRow("a draft at step 1") << true << 1;
        QTest::addRow("past step 1") << false << 2;
    }

    void step1SavedIsReadOnly()
    {
        QFETCH(bool, isSavedDraft);
        QFETCH(int, stepNo);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQServiceProviderStep1Widget *form =
            openStep1({.qualificationID = mq, .isSavedDraft = isSavedDraft, .stepNo = stepNo, .qualificationNo = "1"});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Next}));
    }

    // Offline: the row and the record under the route's identifier and number,
    // the reference counter raised with them; a second MQ raises it again; a
    // create that the store refuses (an identifier the logbook holds) changes
    // nothing and keeps the backup.
    void step1CreatesOffline()
    {
        const qint64 logBook = newLogbook(true, "LB-7");
        CommonValues stored =
            CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        MaintenanceInterval schedule;
        MaintenanceIntervalData data;
        data.maintenanceInterval = "Yearly";
        schedule.data = data;
        stored.maintenanceInterval = schedule;
        stored.mqReferenceID = 4;
        awaitTask(LogBookData().updateCommonValues(stored));

        MQServiceProviderStep1Widget *form = openStep1({.qualificationID = 3, .stepNo = 1, .qualificationNo = "3"});
        QVERIFY(form);
        fillStep1(form);
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_mq.router()->topRouteName(), mqMaintenanceFrequencyStep2().routeName);
        QTRY_VERIFY(topStep());
        QCOMPARE(topStep()->route().qualificationID, 3);
        QCOMPARE(topStep()->route().qualificationNo, QStringLiteral("3"));
        const SqlRow row = localRow(logBook, 3);
        QCOMPARE(row.value("maintenanceQualificationNumber").toString(), QStringLiteral("LB-7_MQ3"));
        QCOMPARE(row.value("stepNo").toLongLong(), 1);
        QCOMPARE(row.value("stepStatus").toLongLong(), 1);
        QCOMPARE(row.value("isSavedForLater").toLongLong(), 0);
        const Json record = localMQ(logBook, 3);
        QCOMPARE(record["maintenanceQualificationStatus"], Json(1));
        QCOMPARE(record["maintenanceQualificationStep1"]["mqReferenceID"], Json(5));
        QCOMPARE(record["maintenanceQualificationStep1"]["mqStep1PersonName"], Json("Ada Service"));
        QCOMPARE(storedReference(logBook), 5);

        form = openStep1({.qualificationID = 4, .stepNo = 1, .qualificationNo = "4"});
        QVERIFY(form);
        fillStep1(form);
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_mq.router()->topRouteName(), mqMaintenanceFrequencyStep2().routeName);
        QCOMPARE(localMQ(logBook, 4)["maintenanceQualificationStep1"]["mqReferenceID"], Json(6));
        QCOMPARE(storedReference(logBook), 6);

        // The same identifier again: refused, nothing written.
        form = openStep1({.qualificationID = 4, .stepNo = 1, .qualificationNo = "4"});
        QVERIFY(form);
        fillStep1(form);
        form->textField("mqStep1PersonName")->setText("Second try");
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_mq.router()->topRouteName(), mqServiceProviderStep1().routeName);
        QCOMPARE(storedReference(logBook), 6);
        QCOMPARE(localMQ(logBook, 4)["maintenanceQualificationStep1"]["mqStep1PersonName"], Json("Ada Service"));
        const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
            QStringLiteral("SELECT id FROM TulvoMQLogBookDetails WHERE logBookID = ?"), QVariantList{logBook}));
        QCOMPARE(rows.size(), 2);
        const Json backup = stepBackup(logBook, 1, 1006);
        QVERIFY(backup.is_object());
        QCOMPARE(backup["mqStep1PersonName"], Json("Second try"));
    }

    // ---- step 2 ----------------------------------------------------------------

    void step2Prefill_data()
    {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<int>("scheduleDays");
        QTest::addColumn<bool>("saved");  // a draft of step 2 was saved
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("draftDays");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("days");
        QTest::addRow("schedule custom 30") << "mq.LBLCustom" << 30 << false << "" << "" << "mq.LBLCustom" << "30";
        QTest::addRow("schedule yearly") << "mq.LBLYearly" << 365 << false << "" << "" << "mq.LBLYearly" << "";
        QTest::addRow("no schedule") << "" << 0 << false << "" << "" << "" << "";
        QTest::addRow("a draft's own interval") << "mq.LBLCustom" << 30 << true << "mq.LBLMonthly" << ""
                                                << "mq.LBLMonthly" << "";
        QTest::addRow("a draft without interval") << "mq.LBLCustom" << 30 << true << "" << "" << "" << "";
        QTest::addRow("a draft's own days") << "mq.LBLCustom" << 30 << true << "mq.LBLCustom" << "45"
                                            << "mq.LBLCustom" << "45";
        QTest::addRow("a draft's interval without days") << "mq.LBLCustom" << 30 << true << "mq.LBLCustom" << ""
                                                         << "mq.LBLCustom" << "30";
    }

    // A new step opens with the schedule; a saved one with its own interval,
    // also when it has none, and its own days or else the schedule's.
    void step2Prefill()
    {
        QFETCH(QString, schedule);
        QFETCH(int, scheduleDays);
        QFETCH(bool, saved);
        QFETCH(QString, draft);
        QFETCH(QString, draftDays);
        QFETCH(QString, interval);
        QFETCH(QString, days);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        if (!schedule.isEmpty())
            awaitTask(QRRepo().updateScheduleMaintenance(
                {{"logBookID", logBook}, {"maintenanceInterval", stdText(schedule.toLatin1().constData())},
                 {"maintenanceIntervalDays", scheduleDays}, {"isMQEmailNotificaitonRequired", false},
                 {"remindBefore", 0}, {"language", "en"}}, RequestKey::generate()));
        if (saved)
            awaitTask(MQRepo().updateMQStep2(
                {{"logBookID", logBook}, {"maintenanceQualificationID", mq}, {"userID", "1"},
                 {"mqStep2MaintenanceInterval", draft.isEmpty() ? std::string() : stdText(draft.toLatin1().constData())},
                 {"mqStep2IntervalDays", draftDays.toStdString()}, {"language", "en"}, {"isSavedForLater", true}}, RequestKey::generate()));
        MQMaintenanceFrequencyStep2Widget *form =
            openStep2({.qualificationID = mq, .isSavedDraft = saved, .stepNo = 2, .qualificationNo = "1"});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->interval(), interval.isEmpty() ? QString() : text(interval.toLatin1().constData()));
        QCOMPARE(form->intervalField()->value(), form->interval());
        QCOMPARE(form->daysField()->isVisibleTo(form), interval == QLatin1String("mq.LBLCustom"));
        if (interval == QLatin1String("mq.LBLCustom"))
            QCOMPARE(form->daysField()->text(), days);
    }

    void step2Days_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("message");
        QTest::addRow("998") << "998" << "";
        QTest::addRow("0") << "0" << "";
        QTest::addRow("999") << "999" << "qr.LBLEntertheinterval";
        QTest::addRow("1000") << "1000" << "qr.LBLEntertheinterval";
        QTest::addRow("leading zeros") << "0000998" << "";
        QTest::addRow("empty") << "" << "mq.LBLPleaseprovideinputforMaintenanceinterval";
    }

    void step2Days()
    {
        QFETCH(QString, days);
        QFETCH(QString, message);
        const std::optional<TrText> error = MQMaintenanceFrequencyStep2Widget::daysError(days);
        QCOMPARE(error ? error->text() : QString(), message.isEmpty() ? QString() : text(message.toLatin1().constData()));
    }

    // Save and next: nothing chosen shows the message and asks nothing;
    // Cancel sends nothing; Okay sends the seven keys and opens step 3.
    void step2SavesOnline()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceFrequencyStep2Widget *form =
            openStep2({.qualificationID = mq, .stepNo = 2, .qualificationNo = "2"});
        QVERIFY(form);
        form->chooseInterval(QString());
        awaitTask(form->submit());
        QVERIFY(!form->confirmation());
        QVERIFY(form->intervalField()->errorLabel()->isVisibleTo(form));

        form->chooseInterval(text("mq.LBLCustom"));
        QVERIFY(form->daysField()->isVisibleTo(form));
        form->daysField()->setText("45");
        awaitTask(form->submit());
        QTRY_VERIFY(form->confirmation());
        QTest::mouseClick(form->confirmation()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->confirmation());
        QVERIFY(_mq.received("api/v1/MQ/Step2").empty());

        form->chooseInterval(text("mq.LBLMonthly"));
        QVERIFY(!form->daysField()->isVisibleTo(form));
        awaitTask(form->submit());
        QTRY_VERIFY(form->confirmation());
        QTest::mouseClick(form->confirmation()->okayButton()->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_mq.router()->topRouteName(), mqMaintenanceProtocolStep3().routeName);
        const Json sent = _mq.received("api/v1/MQ/Step2");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "maintenanceQualificationID", "userID", "mqStep2MaintenanceInterval",
                              "mqStep2IntervalDays", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["mqStep2MaintenanceInterval"], Json(stdText("mq.LBLMonthly")));
        QCOMPARE(sent[0]["mqStep2IntervalDays"], Json(""));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        QTRY_VERIFY(topStep());
        QCOMPARE(topStep()->route().stepNo, 3);
        QCOMPARE(topStep()->route().qualificationNo, QStringLiteral("2"));
    }

    void step2Offline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline the stored MQ stands at step 2, in progress, its creation date kept.
    void step2Offline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = newLogbook(true);
        newOfflineMQ(logBook, 2);
        MQMaintenanceFrequencyStep2Widget *form = openStep2({.qualificationID = 2, .stepNo = 2, .qualificationNo = "2"});
        QVERIFY(form);
        form->chooseInterval(text("mq.LBLCustom"));
        form->daysField()->setText("45");
        if (isSavedForLater) {
            awaitTask(form->view()->saveForLater());
        } else {
            awaitTask(form->submit());
            QTRY_VERIFY(form->confirmation());
            QTest::mouseClick(form->confirmation()->okayButton()->textButton(), Qt::LeftButton);
            QTRY_COMPARE(_mq.router()->topRouteName(), mqMaintenanceProtocolStep3().routeName);
        }
        const Json record = localMQ(logBook, 2);
        QCOMPARE(record["maintenanceQualificationStatus"], Json(1));
        QCOMPARE(record["stepStatus"], Json(1));
        QCOMPARE(record["stepNo"], Json(2));
        QCOMPARE(record["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(record["createdDate"], Json("2024-01-02T10:00:00"));
        QCOMPARE(record["maintenanceQualificationStep2"]["mqStep2IntervalDays"], Json("45"));
        QCOMPARE(localRow(logBook, 2).value("isSavedForLater").toLongLong(), isSavedForLater ? 1 : 0);
    }

    void step2EditMode_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("recordings");
        QTest::addRow("yearly to custom 60") << "mq.LBLYearly" << "mq.LBLCustom" << "60" << 2;
        QTest::addRow("monthly to yearly") << "mq.LBLMonthly" << "mq.LBLYearly" << "" << 1;
    }

    // A change crossing the custom interval records the days as dependent
    // with one comment; any other records the interval alone; the field
    // then shows its history.
    void step2EditMode()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, days);
        QFETCH(int, recordings);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        awaitTask(MQRepo().updateMQStep2({{"logBookID", logBook}, {"maintenanceQualificationID", mq}, {"userID", "1"},
                                          {"mqStep2MaintenanceInterval", stdText(from.toLatin1().constData())},
                                          {"mqStep2IntervalDays", ""}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        awaitTask(MQRepo().updateMQStep3({{"logBookID", logBook}, {"maintenanceQualificationID", mq}, {"userID", "1"},
                                          {"maintenanceLog", MaintenanceLog().toJson()}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        MQMaintenanceFrequencyStep2Widget *form = openStep2(
            {.qualificationID = mq, .isReadOnly = true, .isCompleted = true, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->editSwitch());
        const int commentsBefore = _prompts->commentsAsked;
        QVERIFY(recordEdit(view, form->intervalField()->label(), [&] {
            form->chooseInterval(text(to.toLatin1().constData()));
            if (!days.isEmpty())
                form->daysField()->setText(days);
        }));
        QCOMPARE(_prompts->commentsAsked, commentsBefore + 1);
        const Json sent = _mq.received("api/v1/LogBook/Qualification");
        QCOMPARE(int(sent.size()), recordings);
        QCOMPARE(sent[0]["fieldName"], Json("mqStep2MaintenanceInterval"));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(stdText(from.toLatin1().constData())));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json(stdText(to.toLatin1().constData())));
        if (recordings == 2) {
            QCOMPARE(sent[1]["fieldName"], Json("mqStep2IntervalDays"));
            QCOMPARE(sent[1]["transactions"][0]["newValue"], Json(days.toStdString()));
            QCOMPARE(sent[1]["transactions"][0]["hasDependentFields"], Json(true));
        }
        QVERIFY(!view->isEditMode());
        QVERIFY(view->hasHistory("mqStep2MaintenanceInterval"));
    }

    // ---- step 3 ----------------------------------------------------------------

    void step3Dates_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const int performed = int(MaintenanceDate::Performed);
        const int next = int(MaintenanceDate::Next);
        const QString future = "LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate";
        QTest::addRow("performed today") << performed << 0 << "" << "";
        QTest::addRow("performed yesterday") << performed << -1 << "" << "";
        QTest::addRow("performed tomorrow") << performed << 1 << "" << "LBLPleaseEnterTheCurrentDateOrPreviousDate";
        QTest::addRow("31-02-2025") << performed << 0 << "31-02-2025" << "LBLInvalidDateFormat";
        QTest::addRow("performed empty") << performed << 0 << "-" << "mq.LBLPleaseprovideinputforDate";
        QTest::addRow("next yesterday") << next << -1 << "" << future;
        QTest::addRow("next today") << next << 0 << "" << "";
        // 9999: the same calendar day five years ahead; 10000: the day after.
        QTest::addRow("next five years ahead") << next << 9999 << "" << "";
        QTest::addRow("next the day after") << next << 10000 << "" << future;
    }

    // The check and the picker of both dates follow one rule.
    void step3Dates()
    {
        QFETCH(int, which);
        QFETCH(int, daysFromToday);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const auto rule = MaintenanceDate(which);
        const QDate today = DateTimeHelper::now().date();
        QDate day = today.addDays(daysFromToday);
        if (daysFromToday >= 9999)
            day = today.addYears(5).addDays(daysFromToday - 9999);
        QString entered = typed.isEmpty() ? day.toString("dd-MM-yyyy") : typed;
        if (typed == QLatin1String("-"))
            entered.clear();
        const std::optional<QString> failure =
            MaintenanceDateRules::errorKey(rule, entered, "mq.LBLPleaseprovideinputforDate");
        QCOMPARE(failure.value_or(QString()), message);
        const DatePickerBounds bounds = MaintenanceDateRules::picker(rule, entered);
        QCOMPARE(bounds.initial, message.isEmpty() ? day : today);
        QVERIFY(bounds.first <= bounds.initial && bounds.initial <= bounds.last);
        if (rule == MaintenanceDate::Next) {
            QCOMPARE(bounds.first, today);
            QCOMPARE(bounds.last, today.addYears(5));
        } else {
            QCOMPARE(bounds.first, QDate(1940, 1, 1));
            QCOMPARE(bounds.last, today);
        }
    }

    void step3Order_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("first");
        QTest::addRow("date and cleaned: the date") << QStringList{"maintenanceDate", "equipmentCleaned"} << "maintenanceDate";
        QTest::addRow("cleaned alone") << QStringList{"equipmentCleaned"} << "equipmentCleaned";
        QTest::addRow("readability number before any answer")
            << QStringList{"certificateIssued", "readabilityNumber"} << "readabilityNumber";
        QTest::addRow("two answers: the earlier") << QStringList{"weighingRangeSpecifications", "certificateIssued"}
                                                  << "certificateIssued";
        QTest::addRow("next maintenance") << QStringList{"nextMaintenance"} << "nextMaintenance";
    }

    // Submit: the fields' checks come first, then the answers in form order;
    // nothing is sent.
    void step3Order()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, first);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        answerStep3(form);
        for (const QString &key : emptied) {
            if (form->textField(key))
                form->textField(key)->setText(QString());
            else
                form->answer(key, QString());
        }
        QWidget *invalid = TulvoForm::validate(form);
        QWidget *missing = form->missingAnswer();
        QWidget *shown = invalid ? invalid : missing;
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), first);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_mq.received("api/v1/MQ/Step3").empty());
    }

    // A new protocol: the title with the number, the four default tests,
    // the readability and weighing range of the logbook, the user as performer.
    void step3NewProtocol()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "5"});
        QVERIFY(form);
        QCOMPARE(static_cast<QLabel *>(form->sectionTitle())->text(), QStringLiteral("Maintenance Log 5"));
        QCOMPARE(form->testRows().size(), 4u);
        QCOMPARE(form->testRows()[1].testTitle.value_or(QString()), text("LBLDAkkScalibrationcertificateissued"));
        QVERIFY(!form->textField("readabilityNumber")->text().isEmpty());
        QVERIFY(!form->textField("weighingRangeNumber")->text().isEmpty());
        QVERIFY(form->testsBlock());
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
    }

    // Save for later keeps empty dates as the empty date and empty performed
    // states; Submit sends the six keys, the log's 26, N/A for empty
    // performed states and remarks, the dates at 11:59, and opens the list.
    void step3BodyOnline()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        awaitTask(form->view()->saveForLater());
        Json sent = _mq.received("api/v1/MQ/Step3");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", "maintenanceQualificationID", "userID",
                                                         "maintenanceLog", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(sent[0]["maintenanceLog"]["maintenanceDate"], Json("1753-01-01T00:00:00"));
        QCOMPARE(sent[0]["maintenanceLog"]["metrologicalTests"][0]["performedState"], Json(""));
        QCOMPARE(_mq.router()->topRouteName(), mqMaintenanceProtocolStep3().routeName);

        answerStep3(form);
        form->textField("maintenanceDate")->setText("15-03-2024");
        form->textField("metrologicalRemarks")->setText(QString());
        awaitTask(form->view()->saveAndNext());
        sent = _mq.received("api/v1/MQ/Step3");
        QCOMPARE(sent.size(), 2u);
        const Json &log = sent[1]["maintenanceLog"];
        QCOMPARE(log.size(), 26u);
        QCOMPARE(QualificationProgram::keys(log).first(), QStringLiteral("maintenanceLogID"));
        QCOMPARE(log["maintenanceDate"], Json("2024-03-15T11:59:00"));
        QCOMPARE(log["performedBy"].is_string(), true);
        QVERIFY(!log["performedBy"].get<std::string>().empty());
        QCOMPARE(log["equipmentCleaned"], Json(stdText("LBLYes")));
        QCOMPARE(log["metrologicalRemarks"], Json(stdText("LBLNA")));
        for (const Json &row : log["metrologicalTests"])
            QCOMPARE(row["performedState"], Json(stdText("LBLNA")));
        QCOMPARE(sent[1]["isSavedForLater"], Json(false));
        QTRY_COMPARE(_mq.router()->topRouteName(), MaintenanceQualificationListRoute::name());
    }

    void step3Offline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<int>("status");
        QTest::addRow("submit completes") << false << 3;
        QTest::addRow("save for later") << true << 1;
    }

    void step3Offline()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(int, status);
        const qint64 logBook = newLogbook(true);
        newOfflineMQ(logBook, 1);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = 1, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        answerStep3(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json record = localMQ(logBook, 1);
        QCOMPARE(record["maintenanceQualificationStatus"], Json(status));
        QCOMPARE(record["stepStatus"], Json(status));
        QCOMPARE(record["stepNo"], Json(3));
        QCOMPARE(record["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(record["createdDate"], Json("2024-01-02T10:00:00"));
        QCOMPARE(record["maintenanceQualificationStep3"]["maintenanceLog"]["equipmentCleaned"], Json(stdText("LBLYes")));
        if (!isSavedForLater)
            QTRY_COMPARE(_mq.router()->topRouteName(), MaintenanceQualificationListRoute::name());
    }

    // Certificates on the first two tests fill the log numbers and show the
    // sections; their three answers join the step's mandatory order; Submit
    // sends the tests as rows and the sections.
    void step3Certificates()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        MetrologicalProtocolParts *parts = form->metrology();
        QVERIFY(parts->uspSection()->isHidden());
        QVERIFY(parts->dakksSection()->isHidden());
        answerStep3(form);
        certifyTest(parts, 0, QStringLiteral("U-1.pdf"));
        QCOMPARE(parts->textField("uspLogNumber")->text(), QStringLiteral("U-1"));
        QCOMPARE(parts->textField("reProducibilityLogNumber")->text(), QStringLiteral("U-1"));
        QVERIFY(!parts->uspSection()->isHidden());
        QVERIFY(!parts->reproducibilitySection()->isHidden());
        QVERIFY(parts->dakksSection()->isHidden());
        certifyTest(parts, 1, QStringLiteral("D-2.pdf"));
        QCOMPARE(parts->textField("dakksLogNumber")->text(), QStringLiteral("D-2"));
        QVERIFY(!parts->dakksSection()->isHidden());

        // A step answer first, then the sections' three in order; DAkkS's never.
        form->answer("weighingRangeSpecifications", QString());
        QCOMPARE(form->missingAnswer()->objectName(), QStringLiteral("weighingRangeSpecifications"));
        form->answer("weighingRangeSpecifications", text("LBLYes"));
        for (const QString &key : {QStringLiteral("uspMinimumInitialWeight"), QStringLiteral("uspReadOutError"),
                                   QStringLiteral("sdCalibration")}) {
            QVERIFY(form->missingAnswer());
            QCOMPARE(form->missingAnswer(), parts->answerField(key));
            parts->answer(key, text("LBLYes"));
        }
        QVERIFY(!form->missingAnswer());
        // The USP minimum weight is asked for while its section shows.
        parts->textField("sdReproducibilityFrom")->setText("0.1");
        parts->textField("sdReproducibilityTo")->setText("0.2");
        parts->textField("minimumInitialWeight")->setText(QString());
        QWidget *invalid = TulvoForm::validate(form);
        QVERIFY(invalid);
        QCOMPARE(invalid->objectName(), QStringLiteral("minimumInitialWeight"));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_mq.received("api/v1/MQ/Step3").empty());
        parts->textField("minimumInitialWeight")->setText("20 mg");

        awaitTask(form->view()->saveAndNext());
        const Json sent = _mq.received("api/v1/MQ/Step3");
        QCOMPARE(sent.size(), 1u);
        const Json &log = sent[0]["maintenanceLog"];
        QCOMPARE(log["uspLogNumber"], Json("U-1"));
        QCOMPARE(log["dakksLogNumber"], Json("D-2"));
        QCOMPARE(log["minimumInitialWeight"], Json("20 mg"));
        QCOMPARE(log["sdReproducibilityTo"], Json("0.2"));
        QCOMPARE(log["uspReadOutError"], Json(stdText("LBLYes")));
        QCOMPARE(log["dakksSpecifications"], Json(""));
        const Json &tests = log["metrologicalTests"];
        QCOMPARE(tests.size(), 4u);
        QVERIFY(tests[0].is_object());
        QCOMPARE(tests[0]["documentName"], Json("U-1.pdf"));
        QVERIFY(tests[0]["documentID"].get<qint64>() > 0);
        QCOMPARE(tests[1]["documentName"], Json("D-2.pdf"));
        QCOMPARE(tests[0]["performedState"], Json(stdText("LBLYes")));
        QTRY_COMPARE(_mq.router()->topRouteName(), MaintenanceQualificationListRoute::name());
    }

    void step3HiddenSections_data()
    {
        QTest::addColumn<QStringList>("nullKeys");
        QTest::addColumn<bool>("firstCertified");
        QTest::addRow("no certificate") << MetrologicalProtocolParts::textKeys() << false;
        QTest::addRow("first test only: DAkkS hidden")
            << QStringList{"dakksLogNumber", "dakksRequirements"} << true;
    }

    // Fields of hidden sections go as null, whatever a new protocol proposed.
    void step3HiddenSections()
    {
        QFETCH(QStringList, nullKeys);
        QFETCH(bool, firstCertified);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        MQMaintenanceProtocolStep3Widget *form = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        MetrologicalProtocolParts *parts = form->metrology();
        parts->textField("minimumInitialWeight")->setText("20 mg");
        parts->textField("dakksRequirements")->setText("10 mg");
        if (firstCertified)
            certifyTest(parts, 0, QStringLiteral("U-1.pdf"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _mq.received("api/v1/MQ/Step3");
        QCOMPARE(sent.size(), 1u);
        const Json &log = sent[0]["maintenanceLog"];
        for (const QString &key : nullKeys)
            QVERIFY2(log[key.toStdString()].is_null(), qPrintable(key));
        if (firstCertified)
            QCOMPARE(log["minimumInitialWeight"], Json("20 mg"));
    }

    // An edit recorded far down the protocol: the step reloads where the user
    // was, with the field still in sight, not at the top of the page.
    void step3KeepsItsPlaceAfterARecordedEdit()
    {
        QWidget *window = _mq.root()->window();
        const QSize before = window->size();
        window->resize(1280, 800);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = completedCertifiedMQ(logBook, false);
        QVERIFY(mq > 0);
        MQMaintenanceProtocolStep3Widget *form = openStep3(
            {.qualificationID = mq, .isReadOnly = true, .isCompleted = true, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        TulvoLabelText *label = editLabel(form, "dakksLogNumber");
        QVERIFY(label);
        // The user scrolls a page laid out in its window: the resize and the
        // first layout come as posted events, late on a busy machine, and a
        // place taken on the page still at its first, narrow width (taller,
        // in a viewport a few pixels high) is a place the laid-out page
        // does not have.
        QTRY_VERIFY(view->scrollArea()->viewport()->height() > 400 && view->scrollArea()->widget()->width() > 1000);
        view->scrollArea()->ensureWidgetVisible(label, 0, 200);
        QTRY_VERIFY(bar->value() > 0);
        const int place = bar->value();
        QVERIFY(recordEdit(view, label, [&] { form->metrology()->textField("dakksLogNumber")->setText("D-4"); }));
        auto *reloaded = qobject_cast<MQMaintenanceProtocolStep3Widget *>(view->form());
        QVERIFY(reloaded && reloaded != form);
        TulvoFormTextBox *field = reloaded->metrology()->textField("dakksLogNumber");
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("D-4"));
        // The reloaded page may settle a little shorter than the first one
        // did, so its scroll value need not be the same: what counts is that
        // the edited field is in sight, not the top of the page.
        QTRY_VERIFY2(isInView(view, field) && bar->value() > 0,
                     qPrintable(QStringLiteral("at %1 of %2, was %3").arg(bar->value()).arg(bar->maximum()).arg(place)));
        window->resize(before);
    }

    void step3EditMode_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        for (bool offline : {false, true}) {
            const char *where = offline ? "offline" : "online";
            QTest::addRow("date %s", where) << offline << "maintenanceDate" << "yesterday";
            QTest::addRow("log answer %s", where) << offline << "equipmentCleaned" << "LBLNo";
            QTest::addRow("section answer %s", where) << offline << "sdCalibration" << "LBLYes";
            QTest::addRow("log number %s", where) << offline << "dakksLogNumber" << "D-3";
            QTest::addRow("range %s", where) << offline << "sdReproducibilityFrom" << "0.3";
        }
    }

    // A completed MQ's protocol, edited field by field on the step: one
    // comment per change, the range's two ends recorded together; the stored
    // log changes (the server's, offline the local record); the old value is
    // the log's; the history shows dates as the screen does.
    void step3EditMode()
    {
        QFETCH(bool, offline);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        const qint64 logBook = newLogbook(offline);
        const qint64 mq = completedCertifiedMQ(logBook, offline);
        QVERIFY(mq > 0);
        const Json before = storedMaintenanceLog(logBook, mq);
        QCOMPARE(before["dakksLogNumber"], Json("D-2"));
        MQMaintenanceProtocolStep3Widget *form = openStep3(
            {.qualificationID = mq, .isReadOnly = true, .isCompleted = true, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        MetrologicalProtocolParts *parts = form->metrology();
        QVERIFY(!parts->uspSection()->isHidden());
        QVERIFY(!parts->dakksSection()->isHidden());
        QVERIFY(view->editSwitch());
        view->setEditMode(true);
        const bool isRange = key == "sdReproducibilityFrom";
        const bool isDate = key == "maintenanceDate";
        const bool isAnswer = form->answerField(key) || parts->answerField(key);
        TulvoLabelText *label = editLabel(form, key);
        QVERIFY(label);
        const QDate today = DateTimeHelper::now().date();
        const QString shown = isAnswer ? text(typed.toLatin1().constData())
                              : isDate ? today.addDays(-1).toString("dd-MM-yyyy")
                                       : typed;
        const int asked = _prompts->commentsAsked;
        QVERIFY(recordEdit(view, label, [&] {
            if (form->answerField(key))
                form->answer(key, shown);
            else if (parts->answerField(key))
                parts->answer(key, shown);
            else
                (form->textField(key) ? form->textField(key) : parts->textField(key))->setText(shown);
            if (isRange)
                parts->textField("sdReproducibilityTo")->setText("0.4");
        }));
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        QTRY_VERIFY(!view->isEditMode());

        // Dates are recorded and stored in the server's form.
        const std::string field = key.toStdString();
        const QString yesterdayStored = today.addDays(-1).toString("yyyy-MM-dd") + "T";
        const Json log = storedMaintenanceLog(logBook, mq);
        if (isDate)
            QVERIFY2(QString::fromStdString(log[field].get<std::string>()).startsWith(yesterdayStored),
                     log[field].dump().c_str());
        else
            QCOMPARE(log[field], Json(shown.toStdString()));
        if (isRange)
            QCOMPARE(log["sdReproducibilityTo"], Json("0.4"));
        // The rest of the log is as it was.
        QCOMPARE(log["uspLogNumber"], Json("U-1"));
        QCOMPARE(log["metrologicalTests"].size(), 4u);
        if (!offline) {
            const Json sent = _mq.received("api/v1/LogBook/Qualification");
            QCOMPARE(int(sent.size()), isRange ? 2 : 1);
            QCOMPARE(sent[0]["fieldName"], Json(field));
            QCOMPARE(sent[0]["transactions"][0]["oldValue"], before[field]);
            QCOMPARE(sent[0]["transactions"][0]["newValue"], log[field]);
            if (isRange) {
                QCOMPARE(sent[1]["fieldName"], Json("sdReproducibilityTo"));
                QCOMPARE(sent[1]["transactions"][0]["oldValue"], before["sdReproducibilityTo"]);
                QCOMPARE(sent[0]["transactions"][0]["comments"], sent[1]["transactions"][0]["comments"]);
            }
        }

        // The history, online the server's, offline the local one: dates as
        // the screen shows them, the range's ends joined.
        _prompts->histories.clear();
        MQMaintenanceProtocolStep3Widget *reloaded = formOf<MQMaintenanceProtocolStep3Widget>(topStep());
        QVERIFY(reloaded);
        QVERIFY(reloaded->view()->hasHistory(key));
        TulvoLabelText *history = editLabel(reloaded, key);
        QTRY_VERIFY(history->historyIcon()->isVisibleTo(reloaded));
        QTest::mouseClick(history->historyIcon(), Qt::LeftButton);
        QTRY_COMPARE(_prompts->histories.size(), 1);
        const auto changes = _prompts->histories[0].transactions.value_or(std::vector<EditedFieldTransaction>{});
        QCOMPARE(changes.size(), 1u);
        if (isRange) {
            QCOMPARE(changes[0].newValue, Json("0.3 - 0.4"));
            QCOMPARE(changes[0].oldValue, Json("0.1 - 0.2"));
        } else if (isDate) {
            QCOMPARE(changes[0].newValue, Json(shown.toStdString()));
            QCOMPARE(changes[0].oldValue, Json(today.toString("dd-MM-yyyy").toStdString()));
        } else {
            QCOMPARE(changes[0].newValue, Json(shown.toStdString()));
            QCOMPARE(changes[0].oldValue, before[field]);
        }
    }

    void step3EditGap_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addRow("a section's log number") << "dakksLogNumber";
        QTest::addRow("a log answer") << "equipmentCleaned";
    }

    // Saving an edit while the USP minimum initial weight is empty asks for
    // no comment and records nothing; the field stays in edit.
    void step3EditGap()
    {
        QFETCH(QString, key);
        const qint64 logBook = newLogbook(false);
        const qint64 mq = completedCertifiedMQ(logBook, false);
        QVERIFY(mq > 0);
        MQMaintenanceProtocolStep3Widget *form = openStep3(
            {.qualificationID = mq, .isReadOnly = true, .isCompleted = true, .stepNo = 3, .qualificationNo = "1"});
        QVERIFY(form);
        StepView *view = form->view();
        view->setEditMode(true);
        form->metrology()->textField("minimumInitialWeight")->setText(QString());
        TulvoLabelText *label = editLabel(form, key);
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        if (form->answerField(key))
            form->answer(key, text("LBLNo"));
        else
            form->metrology()->textField(key)->setText("D-9");
        const int asked = _prompts->commentsAsked;
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // The form's check refuses the save on the press and marks the empty
        // weight: nothing after the check runs once that shows.
        QTRY_VERIFY(!form->metrology()->textField("minimumInitialWeight")->errorText().isEmpty());
        QCOMPARE(_prompts->commentsAsked, asked);
        QVERIFY(_mq.received("api/v1/LogBook/Qualification").empty());
        QVERIFY(view->isEditMode());
        QVERIFY(label->saveIcon()->isVisibleTo(form));
    }

    // Pictures of the list and the three steps, narrow and wide, with the
    // messages of an empty save shown, for looking at them: only when
    // TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(folder);
        QWidget *window = _mq.root()->window();
        const QSize before = window->size();
        const qint64 logBook = newLogbook(false);
        const qint64 mq = newMQ(logBook);
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            _mq.open(MaintenanceQualificationListRoute());
            QTest::qWait(1500);
            QVERIFY(window->grab().save(QStringLiteral("%1/mq-list-%2.png").arg(folder).arg(width)));
            MQServiceProviderStep1Widget *step1 = openStep1({.qualificationID = 9, .stepNo = 1, .qualificationNo = "2"});
            QVERIFY(step1);
            step1->checkBeforeSave();
            QTest::qWait(100);
            QVERIFY(window->grab().save(QStringLiteral("%1/mq-step1-%2.png").arg(folder).arg(width)));
            MQMaintenanceFrequencyStep2Widget *step2 = openStep2({.qualificationID = mq, .stepNo = 2, .qualificationNo = "1"});
            QVERIFY(step2);
            step2->chooseInterval(text("mq.LBLCustom"));
            step2->checkBeforeSave();
            QTest::qWait(100);
            QVERIFY(window->grab().save(QStringLiteral("%1/mq-step2-%2.png").arg(folder).arg(width)));
            MQMaintenanceProtocolStep3Widget *step3 = openStep3({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
            QVERIFY(step3);
            step3->checkBeforeSave();
            QTest::qWait(100);
            QVERIFY(window->grab().save(QStringLiteral("%1/mq-step3-%2.png").arg(folder).arg(width)));
        }
        window->resize(before);
    }
};

TULVO_TEST_MAIN(tst_MQSteps)
#include "tst_MQSteps.moc"
