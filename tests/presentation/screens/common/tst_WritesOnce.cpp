// Every kind of online write applied exactly once by a server that does not
// know the request key, whatever becomes of its answer: the step-1 create of
// each qualification, a step's save, the DQ's start and skip, each review,
// the creation of a logbook, a field's change and the maintenance schedule.
// The server applies the write, then drops the connection unanswered or
// answers after the program's time-out. The request reaches the server once
// (the network layer sends no write again), the program finds what the
// server holds and reports the write done once.
//
// Two kinds of server: the stand-in told to ignore the key, and the stand-in
// behind a proxy that removes the header, so that the server never sees it.

#include "QualificationTestSupport.h"

#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/rc/RCSteps.h"
#include "presentation/screens/rq/RQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/steps/StepFlow.h"
#include "servicelayer/writes/QualificationWrites.h"
#include "support/KeyStrippingProxy.h"
#include "support/TestMain.h"
#include "support/TestVariant.h"

using namespace qualtest;

TULVO_TEST_VARIANTS(keysIgnored keysStripped)

namespace {

// One write: what it is, the path it goes to, and the area whose records
// count it on the server (empty: the requests on its path count it).
enum class Write {
    IQCreate, OQCreate, PQCreate, RCCreate, QRCreate, MQCreate, RQCreate, StepSave,
    DQStart, DQSkip, DQReview, IQReview, OQReview, PQReview, RCReview, QRReview,
    LogBookCreate, FieldEdit, Schedule,
};

struct WriteKind {
    Write write;
    const char *name;
    const char *path;
    const char *area;  // the created record's area; nullptr for other writes
};

const WriteKind writeKinds[] = {
    {Write::IQCreate, "IQ step 1", "api/v1/IQ/Step1", "IQ"},
    {Write::OQCreate, "OQ step 1", "api/v1/OQ/Step1", "OQ"},
    {Write::PQCreate, "PQ step 1", "api/v1/PQ/Step1", "PQ"},
    {Write::RCCreate, "RC step 1", "api/v1/RC", "RC"},
    {Write::QRCreate, "QR step 1", "api/v1/QR/Step1", "QR"},
    {Write::MQCreate, "MQ step 1", "api/v1/MQ/Step1", "MQ"},
    {Write::RQCreate, "RQ step 1", "api/v1/RQ/Step1", "RQ"},
    {Write::StepSave, "IQ step 2", "api/v1/IQ/Step2", nullptr},
    {Write::DQStart, "DQ start", "api/v1/DQ", "DQ"},
    {Write::DQSkip, "DQ skip", "api/v1/DQ", "DQ"},
    {Write::DQReview, "DQ review", "api/v1/LogBook/Review", nullptr},
    {Write::IQReview, "IQ review", "api/v1/LogBook/Review", nullptr},
    {Write::OQReview, "OQ review", "api/v1/LogBook/Review", nullptr},
    {Write::PQReview, "PQ review", "api/v1/LogBook/Review", nullptr},
    {Write::RCReview, "RC review", "api/v1/LogBook/Review", nullptr},
    {Write::QRReview, "report review", "api/v1/LogBook/Review", nullptr},
    {Write::LogBookCreate, "logbook creation", "api/v1/LogBook/Create", nullptr},
    {Write::FieldEdit, "field edit", "api/v1/LogBook/Qualification", nullptr},
    {Write::Schedule, "schedule", "api/v1/QR/Maintenance", nullptr},
};

Json stepOneBody(qint64 logBook)
{
    return Json{{"logBookID", logBook}, {"isSavedForLater", false}, {"language", "en"}, {"userID", "1"},
                {"note", "FIRST"}};
}

} // namespace

class tst_WritesOnce : public QObject {
    Q_OBJECT

    QualificationProgram _program;
    KeyStrippingProxy _proxy;
    bool _stripped = false;

    // The program talks to the server as the variant says, with a time-out of a second.
    void pointAtServer()
    {
        if (_stripped)
            _proxy.pointAppSettingsAtIt(QStringLiteral("1"));
        else
            _program.server().pointAppSettingsAtIt(QStringLiteral("1"));
    }

    int heldOnServer(const char *area, qint64 logBook)
    {
        const Json all = _program.server().controlAt(QStringLiteral("__control"), {{"qualifications", area}});
        int count = 0;
        for (const Json &q : all.is_array() ? all : Json::array())
            count += q.value("logBookID", qint64(0)) == logBook ? 1 : 0;
        return count;
    }

    // A qualification of the kind on the server, for a review.
    qint64 created(const char *area, qint64 logBook)
    {
        if (QLatin1String(area) == QLatin1String("DQ"))
            return _program.newDQ(logBook);
        const bool routine = QLatin1String(area) == QLatin1String("RC");
        const QString path = routine ? QStringLiteral("api/v1/RC") : QStringLiteral("api/v1/%1/Step1").arg(area);
        Json body = stepOneBody(logBook);
        if (routine)
            body["testSequence"] = "Yes";  // a review completes it, not its first step
        const Json answer = awaitTask(APIManager::postOnce(path, body, RequestKey::generate()));
        const Json data = answer.value("data", Json());
        return data.is_object() ? data.begin()->get<qint64>() : data.get<qint64>();
    }

    // Runs the write of the kind for the logbook (its setup done through the
    // stand-in directly); true when the program reports it done.
    bool run(Write write, qint64 logBook)
    {
        const QString logBookText = QString::number(logBook);
        const auto saveStep = [&](const StepDescription &step, qint64 qualificationID) {
            StepSaveRequest request;
            request.logBookID = logBookText;
            request.route = {.qualificationID = qualificationID, .stepNo = step.number, .qualificationNo = "1"};
            request.body = stepOneBody(logBook);
            if (qualificationID != 0)
                request.body[step.q().idKey.toStdString()] = qualificationID;
            request.userID = QStringLiteral("1");
            const std::optional<TulvoResponse> answer = awaitTask(StepFlow::save(step, request, nullptr));
            return answer && !answer->data.is_null();
        };
        const auto review = [&](const char *area, qint64 typeID) {
            const qint64 id = created(area, logBook);
            Json request{{"logBookID", logBookText.toStdString()}, {"qualificationName", typeID},
                         {"qualificationID", id}, {"language", "en"},
                         {"reviewer", {{"reviewerFirstName", "Rita"}, {"reviewerLastName", "Review"}}}};
            pointAtServer();
            return !awaitTask(QualificationWrites::review(typeID, logBookText, id, request)).data.is_null();
        };
        pointAtServer();
        switch (write) {
        case Write::IQCreate: return saveStep(iqVisualCheckStep1(), 0);
        case Write::OQCreate: return saveStep(oqTestBasicFunctionStep1(), 0);
        case Write::PQCreate: return saveStep(pqBasicFunctionsStep1(), 0);
        case Write::RCCreate: return saveStep(rcRoutineChecksByUserStep1(), 0);
        case Write::QRCreate: return saveStep(qrEquipmentQualificationStep1(), 0);
        case Write::MQCreate: return saveStep(mqServiceProviderStep1(), 0);
        case Write::RQCreate: return saveStep(rqProtocolsoffailuresandrepairStep1(), 0);
        case Write::StepSave: {
            _program.server().pointAppSettingsAtIt(QStringLiteral("10"));
            const qint64 iq = created("IQ", logBook);
            pointAtServer();
            return saveStep(iqPlaceOfInstallationStep2(), iq);
        }
        case Write::DQStart:
        case Write::DQSkip: {
            const qint64 status = write == Write::DQStart ? 1 : 0;
            return !awaitTask(QualificationWrites::createDQ(logBookText, status, QStringLiteral("en"))).answer.data.is_null();
        }
        case Write::DQReview: return review("DQ", 1001);
        case Write::IQReview: return review("IQ", 1002);
        case Write::OQReview: return review("OQ", 1003);
        case Write::PQReview: return review("PQ", 1004);
        case Write::RCReview: return review("RC", 1005);
        case Write::QRReview: return review("QR", 1000);
        case Write::LogBookCreate: {
            Json form = storetest::sampleLogBook(0).toJson();
            form["language"] = "en";
            form["serialNumber"] = "SN-ONCE";
            return !awaitTask(QualificationWrites::createLogBook(form)).data.is_null();
        }
        case Write::FieldEdit: {
            _program.server().pointAppSettingsAtIt(QStringLiteral("10"));
            const qint64 dq = _program.newDQ(logBook);
            pointAtServer();
            EditedFieldTransaction change;
            change.oldValue = "Old text";
            change.newValue = "New text";
            change.comments = QStringLiteral("checked");
            return awaitTask(EditDataManager::updateEditedField(QStringLiteral("description"), {change}, logBook, dq,
                                                                1001, 1, QStringLiteral("false")))
                   == EditDataManager::recorded;
        }
        case Write::Schedule: {
            const Json schedule{{"status", true}, {"logBookID", logBookText.toStdString()},
                                {"maintenanceInterval", "Yearly"}, {"maintenanceIntervalDays", 0},
                                {"isMQEmailNotificaitonRequired", true}, {"remindBefore", 30}, {"language", "en"}};
            return !awaitTask(QualificationWrites::saveSchedule(logBookText, schedule)).data.is_null();
        }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        _stripped = TestMain::variant(QStringLiteral("keysIgnored")) == QLatin1String("keysStripped");
        QVERIFY(_proxy.start(_program.server().port()));
    }

    void cleanup()
    {
        _program.server().pointAppSettingsAtIt(QStringLiteral("10"));
        closeLeftovers(_program);
    }

    void cleanupTestCase()
    {
        _program.server().pointAppSettingsAtIt(QStringLiteral("10"));
        _program.stop();
    }

    void aWriteWhoseAnswerIsLostIsAppliedOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Json>("fault");
        for (int i = 0; i < int(std::size(writeKinds)); ++i) {
            if (writeKinds[i].write == Write::StepSave)
                continue;  // its own test below
            QTest::addRow("%s, applied then dropped", writeKinds[i].name) << i << Json{{"dropAnswer", true}};
            QTest::addRow("%s, applied then answered late", writeKinds[i].name) << i << Json{{"delayMs", 2500}};
        }
    }
    void aWriteWhoseAnswerIsLostIsAppliedOnce()
    {
        QFETCH(int, kind);
        QFETCH(Json, fault);
        const WriteKind &write = writeKinds[kind];
        const qint64 logBook = _program.newLogbook(false);
        if (!_stripped)
            QVERIFY(_program.server().control({{"ignoreRequestKeys", true}}));
        // The setup of a write (the qualification a review or a step save
        // needs) goes to other paths: the fault waits for the write itself.
        fault["path"] = write.path;
        const QString path = QString::fromLatin1(write.path);
        const int before = int(_program.received(path).size());
        QVERIFY(_program.server().control({{"fault", fault}}));
        bool done = false;
        try {
            done = run(write.write, logBook);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QVERIFY(done);
        QCOMPARE(int(_program.received(path).size()) - before, 1);
        if (write.area)
            QCOMPARE(heldOnServer(write.area, logBook), 1);
        if (_stripped)
            QVERIFY(_proxy.keysRemoved() > 0);
    }

    // A step's save (not a create) whose answer is lost cannot be looked up:
    // the save fails, its form stays as the step backup, and the retry of the
    // same form goes under the same key. The save replaces the step's record,
    // so the server holds the one IQ with the step as saved, also where it
    // applied the first try.
    void aStepSaveWhoseAnswerIsLostIsRetriedUnderItsKey_data()
    {
        QTest::addColumn<Json>("fault");
        QTest::newRow("applied then dropped") << Json{{"dropAnswer", true}};
        QTest::newRow("applied then answered late") << Json{{"delayMs", 2500}};
    }
    void aStepSaveWhoseAnswerIsLostIsRetriedUnderItsKey()
    {
        QFETCH(Json, fault);
        const qint64 logBook = _program.newLogbook(false);
        if (!_stripped)
            QVERIFY(_program.server().control({{"ignoreRequestKeys", true}}));
        fault["path"] = "api/v1/IQ/Step2";
        QVERIFY(_program.server().control({{"fault", fault}}));
        bool failed = false;
        try {
            run(Write::StepSave, logBook);
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(_program.received(QStringLiteral("api/v1/IQ/Step2")).size(), 1u);
        const TulvoResponse backup =
            *awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 2, 1002));
        QCOMPARE(backup.data.value("note", Json()), Json("FIRST"));

        const qint64 iq = heldOnServer("IQ", logBook);
        QCOMPARE(iq, 1);
        pointAtServer();
        StepSaveRequest request;
        request.logBookID = QString::number(logBook);
        request.route = {.qualificationID = backup.data.value("installationQualificationID", qint64(0)), .stepNo = 2};
        request.body = backup.data;
        request.userID = QStringLiteral("1");
        const std::optional<TulvoResponse> answer = awaitTask(StepFlow::save(iqPlaceOfInstallationStep2(), request, nullptr));
        QVERIFY(answer && !answer->data.is_null());
        QCOMPARE(heldOnServer("IQ", logBook), 1);
        if (!_stripped) {
            const QStringList keys = _program.server().keysSentTo(QStringLiteral("api/v1/IQ/Step2"));
            QCOMPARE(keys.size(), 2);
            QVERIFY(!keys[0].isEmpty());
            QCOMPARE(keys[0], keys[1]);
        }
    }
};

TULVO_TEST_MAIN(tst_WritesOnce)
#include "tst_WritesOnce.moc"
