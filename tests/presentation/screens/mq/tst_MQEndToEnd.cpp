#include "../dq/DQScreenTestSupport.h"

#include "presentation/common/BottomNavigationBarWidget.h"
#include "presentation/common/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoMQRQSyncingPopup.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "repository/LogBookRepo.h"

#include <QPushButton>

using namespace dqtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

constexpr int e2eWaitMs = 20000;

QString e2eText(const char *key) { return tulvoText(QString::fromLatin1(key)); }

} // namespace

// A maintenance qualification as a user runs it in the real program: a
// completed demo logbook's MQ list, an MQ online through its three steps, then
// one offline, uploaded from its row.
class tst_MQEndToEnd : public QObject {
    Q_OBJECT

    DQProgram _p;

    QWidget *page() const { return _p.router()->topPage(); }

    template <class Form>
    Form *waitForForm()
    {
        QDeadlineTimer deadline(e2eWaitMs);
        while (!deadline.hasExpired()) {
            auto *screen = dynamic_cast<StepScreen *>(page());
            if (screen && screen->state() == StepScreen::State::Shown && !_p.layout()->showLoader() && screen->view())
                if (auto *form = qobject_cast<Form *>(screen->view()->form()))
                    return form;
            QTest::qWait(20);
        }
        return nullptr;
    }

    MaintenanceQualificationListScreen *waitForList()
    {
        QDeadlineTimer deadline(e2eWaitMs);
        while (!deadline.hasExpired()) {
            auto *list = qobject_cast<MaintenanceQualificationListScreen *>(page());
            if (list && list->state() == QualificationListScreen::State::Shown && !_p.layout()->showLoader())
                return list;
            QTest::qWait(20);
        }
        return nullptr;
    }

    static void press(StepForm *form, Button button)
    {
        QTest::mouseClick(form->view()->footer()->button(button)->textButton(), Qt::LeftButton);
    }

    // Steps 1 to 3 of a new MQ from the list's perform button.
    void runMQ(MaintenanceQualificationListScreen *list, bool expectsAddress)
    {
        QVERIFY(list->isPerformEnabled());
        QTest::mouseClick(list->performButton()->iconButton(), Qt::LeftButton);
        auto *step1 = waitForForm<MQServiceProviderStep1Widget>();
        QVERIFY(step1);
        if (expectsAddress)
            QVERIFY(!step1->textField("mqStep1Address")->text().isEmpty());
        const QStringList values{"Ada Service", "0301 555", "Main Street 1", "Berlin", "10115", "Germany",
                                 "service@example.org", ""};
        for (int i = 0; i < values.size(); ++i)
            step1->textField(MQServiceProviderStep1Widget::textKeys()[i])->setText(values[i]);
        step1->chooseContract(e2eText("LBLYes"));
        press(step1, Button::SaveAndNext);

        auto *step2 = waitForForm<MQMaintenanceFrequencyStep2Widget>();
        QVERIFY(step2);
        // The demo logbook's schedule: yearly.
        QCOMPARE(step2->interval(), QStringLiteral("Yearly"));
        step2->chooseInterval(e2eText("mq.LBLCustom"));
        step2->daysField()->setText("90");
        press(step2, Button::SaveAndNext);
        QTRY_VERIFY(step2->confirmation());
        QTest::mouseClick(step2->confirmation()->okayButton()->textButton(), Qt::LeftButton);

        auto *step3 = waitForForm<MQMaintenanceProtocolStep3Widget>();
        QVERIFY(step3);
        for (const QString &key : MQMaintenanceProtocolStep3Widget::answerKeys())
            step3->answer(key, e2eText("LBLYes"));
        const QString today = DateTimeHelper::now().date().toString("dd-MM-yyyy");
        step3->textField("maintenanceDate")->setText(today);
        step3->textField("nextMaintenance")->setText(today);
        press(step3, Button::SaveAndNext);
    }

private slots:
    void initTestCase() { QVERIFY(_p.start()); }
    void cleanupTestCase() { _p.stop(); }

    void maintenanceOnlineThenOfflineAndUpload()
    {
        setInternetChecker([]() -> QCoro::Task<bool> { co_return true; });
        _p.newLogbook(false);
        QVERIFY(_p.server().control({{"demo", true}}));
        std::optional<LogBookStatusDetails> completed;
        for (qint64 id = 2; id < 40 && !completed; ++id) {
            const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
            if (status && status->data && status->data->tulvoStatus == 3
                && status->data->language.value_or(QString()) == QLatin1String("en"))
                completed = *status->data;
        }
        QVERIFY(completed);
        const QString logBookID = completed->logBookID.value_or(QString());
        _p.progress()->logBookStatusDetails = *completed;
        _p.progress()->setLogBookDetails(QStringLiteral("logBookID"), logBookID);
        _p.progress()->reLoadStepper(false);

        // Online: through step 3 and back on the list, completed.
        _p.open(MaintenanceQualificationListRoute());
        MaintenanceQualificationListScreen *list = waitForList();
        QVERIFY(list);
        QVERIFY(list->rows().empty());
        runMQ(list, true);
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1u);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        QCOMPARE(_p.received("api/v1/MQ/Step3").size(), 1u);

        // Offline: the list from the local store, a new MQ there, uploaded from its row.
        awaitTask(list->switchMode(OnlineOfflineToggle::offline));
        QTest::qWait(50);
        list = waitForList();
        QVERIFY(list);
        QVERIFY(list->isOffline());
        QVERIFY(list->rows().empty());
        runMQ(list, true);
        list = waitForList();
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 1u);
        QCOMPARE(list->rows()[0].row.stepStatus, 3);
        QCOMPARE(_p.received("api/v1/MQ/Step3").size(), 1u);

        awaitTask(list->uploadRow(0));
        auto *popup = qobject_cast<TulvoMQRQSyncingPopup *>(list->uploadDialog());
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), e2eWaitMs);
        QCOMPARE(popup->rowState(0), SyncRow::State::Done);
        QSignalSpy reloaded(list, &QualificationListScreen::rowsReloaded);
        QTest::mouseClick(popup->closeButton()->textButton(), Qt::LeftButton);
        QVERIFY(reloaded.wait(e2eWaitMs));
        QVERIFY(list->rows().empty());
        const Json synced = _p.received("api/v1/MQ/Sync");
        QCOMPARE(synced.size(), 1u);
        QCOMPARE(synced[0]["maintenanceQualificationStep1"]["mqStep1PersonName"], Json("Ada Service"));
        _p.progress()->setMQRQMode(false);
    }
};

QTEST_MAIN(tst_MQEndToEnd)
#include "tst_MQEndToEnd.moc"
