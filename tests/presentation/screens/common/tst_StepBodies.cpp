#include "presentation/routes/StepRegistry.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/DalmiTulvo.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/session/UserTokenTimer.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QtTest>

// Every registered step that saves a body, of every qualification: each key of
// the body is one its record type reads, and the qualification's identifier
// arrives under its own key. The offline save keeps only what the record
// reads, so a misspelt key would be dropped there without a word.
class tst_StepBodies : public QObject {
    Q_OBJECT

    ProgramUnderTest _program;

    StackRouter *router() const { return _program.root()->router()->nested(); }

    StepScreen *openStep(const PageRouteInfo &route)
    {
        awaitTask(router()->replace(route));
        auto *screen = qobject_cast<StepScreen *>(router()->topPage());
        if (!screen)
            return nullptr;
        (void)TestWait::waitFor([screen] {
            return screen->state() == StepScreen::State::Shown || screen->state() == StepScreen::State::Failed;
        }, 15000);
        return screen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        QVERIFY(_program.logIn());
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        _program.root()->layoutProvider()->setQualificationProgress(false);
        _program.root()->progressProvider()->setLogBookDetails(QStringLiteral("logBookID"), QStringLiteral("12"));
        _program.root()->progressProvider()->reLoadStepper(false);
    }

    void cleanupTestCase()
    {
        UserTokenTimer::stopCurrent();
        _program.stopProgram();
    }

    void bodyKeysAreReadByTheRecord_data()
    {
        QTest::addColumn<int>("qualification");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("isSavedForLater");
        const auto &registered = registeredQualifications();
        for (int q = 0; q < int(registered.size()); ++q)
            for (int s = 0; s < int(registered[q].steps.size()); ++s) {
                const StepDescription &step = *registered[q].steps[s];
                // A step without a save of its own (an acceptance) sends no step record.
                if (!step.saveOnline)
                    continue;
                const QString name = registered[q].qualification->code + QString::number(step.number);
                QTest::addRow("%s", qPrintable(name)) << q << s << false;
                if (step.showSaveForLater())
                    QTest::addRow("%s saved for later", qPrintable(name)) << q << s << true;
            }
    }

    void bodyKeysAreReadByTheRecord()
    {
        QFETCH(int, qualification);
        QFETCH(int, step);
        QFETCH(bool, isSavedForLater);
        const RegisteredQualification &registered = registeredQualifications()[qualification];
        const StepDescription &description = *registered.steps[step];
        const QualificationSteps &q = *registered.qualification;
        QCOMPARE(description.qualification, &q);
        constexpr qint64 qualificationID = 77;
        // Editable at its own step, without backup: the form on the empty record.
        StepScreen *screen = openStep(q.route(description.number, {.qualificationID = qualificationID,
                                                                    .stepNo = description.number}));
        QVERIFY(screen);
        QCOMPARE(&screen->step(), &description);
        QCOMPARE(screen->state(), StepScreen::State::Shown);
        StepView *view = screen->view();
        const std::optional<Json> body = awaitTask(view->buildBody(isSavedForLater));
        QVERIFY(body && body->is_object());
        const Json record = description.stepRecordFromBody(*body);
        // The logged-in user's identifier goes to the server with some steps
        // (the server takes the acting user from the session); no record keeps it.
        const std::string userKey = "userID";
        if (body->contains(userKey)) {
            const QString user = ProgramUnderTest::stored(QStringLiteral("appUserId")).value_or(QString());
            QCOMPARE((*body)[userKey], Json(user.toStdString()));
        }
        QStringList dropped;
        const QStringList &bodyOnly = description.options.bodyOnlyKeys;
        for (const auto &[key, value] : body->items())
            if (!record.contains(key) && key != userKey && !bodyOnly.contains(QString::fromStdString(key)))
                dropped << QString::fromStdString(key);
        QVERIFY2(dropped.isEmpty(), qPrintable(QStringLiteral("not read: ") + dropped.join(QStringLiteral(", "))));
        // A step that creates its qualification sends no identifier.
        if (description.options.sendsIdentifier) {
            QCOMPARE((*body)[q.idKey.toStdString()], Json(qualificationID));
            QCOMPARE(record[q.idKey.toStdString()], Json(qualificationID));
        } else {
            QVERIFY(!body->contains(q.idKey.toStdString()));
        }
        QCOMPARE(record["logBookID"], Json(12));
        if (!bodyOnly.contains(QStringLiteral("isSavedForLater")))
            QCOMPARE(record["isSavedForLater"], Json(isSavedForLater));
        QTRY_VERIFY(!_program.root()->layoutProvider()->showLoader());
    }

    // The details request of a step that loads its saved record carries the
    // logbook's identifier as text exactly where the step's description says so.
    void detailsRequestCarriesTheLogbookAsTheStepSays_data()
    {
        QTest::addColumn<int>("qualification");
        QTest::addColumn<int>("step");
        const auto &registered = registeredQualifications();
        for (int q = 0; q < int(registered.size()); ++q)
            for (int s = 0; s < int(registered[q].steps.size()); ++s)
                QTest::addRow("%s%d", qPrintable(registered[q].qualification->code), registered[q].steps[s]->number)
                    << q << s;
    }

    void detailsRequestCarriesTheLogbookAsTheStepSays()
    {
        QFETCH(int, qualification);
        QFETCH(int, step);
        const RegisteredQualification &registered = registeredQualifications()[qualification];
        const StepDescription &description = *registered.steps[step];
        const QualificationSteps &q = *registered.qualification;
        constexpr qint64 qualificationID = 78;
        const std::size_t before = _program.server().requests().size();
        // Read-only in a completed qualification: the step loads the saved record.
        StepScreen *screen = openStep(q.route(description.number, {.qualificationID = qualificationID,
                                                                    .isReadOnly = true,
                                                                    .isCompleted = true,
                                                                    .stepNo = q.lastStep + 1}));
        QVERIFY(screen);
        const Json requests = _program.server().requests();
        Json details;
        for (std::size_t i = before; i < requests.size(); ++i) {
            const Json &body = requests[i]["body"];
            if (body.is_object() && body.value(q.idKey.toStdString(), Json()) == Json(qualificationID)
                && body.contains("logBookID") && body.contains("language"))
                details = body;
        }
        // The report's second step reads its rows its own way, without the
        // frame's details request; a step that asks for text always sends one.
        if (!details.is_object() && !description.options.logBookIDAsText)
            QSKIP("the step loads without the frame's details request");
        QVERIFY2(details.is_object(), "no details request was sent");
        QCOMPARE(details["logBookID"], description.options.logBookIDAsText ? Json("12") : Json(12));
        QTRY_VERIFY(!_program.root()->layoutProvider()->showLoader());
    }

    // A form's field of the same name never replaces a value the frame puts
    // in every body, whether the step lists it among its leading keys or not.
    void formFieldsNeverReplaceTheFrameValues_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("expectedKeys");
        // DQ step 1 leads with the description, then the frame's values.
        QTest::addRow("leading keys") << 1
                                      << QStringList{"description", "language", "logBookID",
                                                     "designQualificationID", "isSavedForLater", "remarks"};
        // DQ step 4 names no leading keys: the form's fields, then the frame's values.
        QTest::addRow("no leading keys") << 4
                                         << QStringList{"description", "remarks", "logBookID",
                                                        "designQualificationID", "language", "isSavedForLater"};
    }

    void formFieldsNeverReplaceTheFrameValues()
    {
        QFETCH(int, step);
        QFETCH(QStringList, expectedKeys);
        const RegisteredQualification &dq = registeredQualifications().front();
        QCOMPARE(dq.qualification->code, QStringLiteral("DQ"));
        const StepDescription &description = *dq.steps[std::size_t(step - 1)];
        const StepBodyValues values{.isSavedForLater = false,
                                    .language = QStringLiteral("en"),
                                    .logBookID = Json(12),
                                    .qualificationID = 77,
                                    .idKey = dq.qualification->idKey};
        const Json fields{{"description", "typed"},
                          {"logBookID", 999},
                          {"designQualificationID", 5},
                          {"language", "xx"},
                          {"isSavedForLater", true},
                          {"remarks", "none"}};
        const Json body = StepFlow::composeBody(description, values, fields);
        QStringList keys;
        for (const auto &[key, value] : body.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(body["logBookID"], Json(12));
        QCOMPARE(body["designQualificationID"], Json(77));
        QCOMPARE(body["language"], Json("en"));
        QCOMPARE(body["isSavedForLater"], Json(false));
        QCOMPARE(body["description"], Json("typed"));
        QCOMPARE(body["remarks"], Json("none"));
    }
};

TULVO_TEST_MAIN(tst_StepBodies)
#include "tst_StepBodies.moc"
