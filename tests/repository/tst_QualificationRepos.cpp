/*
 * Runs the repositories of eight qualification kinds against a test server and checks the request
 * each operation sends as well as the record it decodes. Data rows name an operation and give its
 * input as JSON text; a table turns the name into a repository call, and its outcome is compared
 * as text. Other cases call the repositories directly and read the result back through a second
 * request. The fixture starts one qualification of each kind in a fixed order, so the identifiers
 * in the tables hold only while that order does. The idempotency key is shared between the table
 * and the test that sets it.
 */
#include "domain/model/dq/DesignQualificationStep2.h"
#include "domain/model/iq/IQDetails.h"
#include "domain/model/iq/InstallationQualificationStep7.h"
#include "domain/model/mq/MaintenanceQualificationStep2.h"
#include "domain/model/pq/PerformanceQualificationStep1.h"
#include "domain/model/rc/RoutineCheck.h"
#include "domain/model/rq/RepairQualificationStep2.h"
#include "repository/DQRepo.h"
#include "repository/IQRepo.h"
#include "repository/LogBookRepo.h"
#include "repository/MQRepo.h"
#include "repository/OQRepo.h"
#include "repository/PQRepo.h"
#include "repository/QRRepo.h"
#include "repository/RCRepo.h"
#include "repository/RQRepo.h"

#include "repository/RepositoryTestServer.h"
#include "support/TestMain.h"

#include <QtTest>
#include <map>

namespace {

using Operation = std::function<QCoro::Task<Json>(Json input)>;

// Takes the number at position i of a JSON list: for [1,2], number(in, 1) gives 2. A missing
// position or an element that is no number throws, and because the call stands inside an
// operation's body, that happens when the operation runs.
qint64 number(const Json &input, size_t i)
{
    return input.at(i).get<qint64>();
}

// The call text is pasted into the lambda, so "in" and rowKey() are evaluated at each run, not
// when the table is built. The lambda captures nothing and takes its input by value, so the
// coroutine keeps its own copy across suspensions. The temporary repository lives until the
// co_await expression ends. Commas inside call must stand within parentheses, or the preprocessor
// splits the argument.
#define OPERATION(name, call) \
    {name, [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await call); }}

// The key every write of the current row is given.
RequestKey &rowKey()
{
    // Generated on the first call and then kept until a test assigns a new key through the
    // returned reference. answersWithoutValue() assigns none, so its writes go out with whatever
    // key is held at that time.
    static RequestKey key = RequestKey::generate();
    return key;
}

// Every operation by "Repo.operation"; bodies are the input, the list
// operations take their numbers from the input list.
const std::map<QString, Operation> &qualificationOperations()
{
    // Built once, on first use. The names are more than labels: data rows look them up literally,
    // and operationsSendTheirRequests() recognises a write by ".create", ".update" or ".sync" in
    // them, so a write entered under another verb would be expected to carry no key.
    static const std::map<QString, Operation> ops{
        OPERATION("DQ.createDQ", DQRepo().createDQ(in, rowKey())),
        OPERATION("DQ.updateDQStep1", DQRepo().updateDQStep1(in, rowKey())),
        OPERATION("DQ.updateDQStep2", DQRepo().updateDQStep2(in, rowKey())),
        OPERATION("DQ.updateDQStep3", DQRepo().updateDQStep3(in, rowKey())),
        OPERATION("DQ.updateDQStep4", DQRepo().updateDQStep4(in, rowKey())),
        OPERATION("DQ.updateDQStep5", DQRepo().updateDQStep5(in, rowKey())),
        OPERATION("DQ.getDQDetails", DQRepo().getDQDetails(in)),
        OPERATION("DQ.syncDQ", DQRepo().syncDQ(in, rowKey())),
        OPERATION("IQ.createIQStep1", IQRepo().createIQStep1(in, rowKey())),
        OPERATION("IQ.updateIQStep2", IQRepo().updateIQStep2(in, rowKey())),
        OPERATION("IQ.updateIQStep3", IQRepo().updateIQStep3(in, rowKey())),
        OPERATION("IQ.updateIQStep4", IQRepo().updateIQStep4(in, rowKey())),
        OPERATION("IQ.updateIQStep5", IQRepo().updateIQStep5(in, rowKey())),
        OPERATION("IQ.updateIQStep6", IQRepo().updateIQStep6(in, rowKey())),
        OPERATION("IQ.updateIQStep7", IQRepo().updateIQStep7(in, rowKey())),
        OPERATION("IQ.updateIQStep8", IQRepo().updateIQStep8(in, rowKey())),
        OPERATION("IQ.updateIQStep9", IQRepo().updateIQStep9(in, rowKey())),
        OPERATION("IQ.updateIQStep10", IQRepo().updateIQStep10(in, rowKey())),
        OPERATION("IQ.updateIQStep11", IQRepo().updateIQStep11(in, rowKey())),
        OPERATION("IQ.getIQ", IQRepo().getIQ(in)),
        OPERATION("IQ.getDeviation", IQRepo().getDeviation(number(in, 0), number(in, 1))),
        OPERATION("IQ.syncIQ", IQRepo().syncIQ(in, rowKey())),
        OPERATION("OQ.createOQStep1", OQRepo().createOQStep1(in, rowKey())),
        OPERATION("OQ.updateOQStep2", OQRepo().updateOQStep2(in, rowKey())),
        OPERATION("OQ.updateOQStep3", OQRepo().updateOQStep3(in, rowKey())),
        OPERATION("OQ.updateOQStep4", OQRepo().updateOQStep4(in, rowKey())),
        OPERATION("OQ.updateOQStep5", OQRepo().updateOQStep5(in, rowKey())),
        OPERATION("OQ.updateOQStep6", OQRepo().updateOQStep6(in, rowKey())),
        OPERATION("OQ.updateOQStep7", OQRepo().updateOQStep7(in, rowKey())),
        OPERATION("OQ.updateOQStep8", OQRepo().updateOQStep8(in, rowKey())),
        OPERATION("OQ.updateOQStep9", OQRepo().updateOQStep9(in, rowKey())),
        OPERATION("OQ.updateOQStep10", OQRepo().updateOQStep10(in, rowKey())),
        OPERATION("OQ.getOQ", OQRepo().getOQ(in)),
        OPERATION("OQ.getDeviation", OQRepo().getDeviation(number(in, 0), number(in, 1))),
        OPERATION("OQ.syncOQ", OQRepo().syncOQ(in, rowKey())),
        OPERATION("PQ.updatePQStep1", PQRepo().updatePQStep1(in, rowKey())),
        OPERATION("PQ.getPQ", PQRepo().getPQ(in)),
        OPERATION("PQ.syncPQ", PQRepo().syncPQ(in, rowKey())),
        OPERATION("RC.updateRCStep1", RCRepo().updateRCStep1(in, rowKey())),
        OPERATION("RC.getRC", RCRepo().getRC(in)),
        OPERATION("RC.syncRC", RCRepo().syncRC(in, rowKey())),
        OPERATION("QR.updateQRStep1", QRRepo().updateQRStep1(in, rowKey())),
        OPERATION("QR.getQR", QRRepo().getQR(in)),
        OPERATION("QR.getQualificationReportDetails", QRRepo().getQualificationReportDetails(number(in, 0))),
        OPERATION("QR.updateScheduleMaintenance", QRRepo().updateScheduleMaintenance(in, rowKey())),
        OPERATION("QR.syncQR", QRRepo().syncQR(in, rowKey())),
        OPERATION("MQ.getMQList", MQRepo().getMQList(number(in, 0))),
        OPERATION("MQ.createMQStep1", MQRepo().createMQStep1(in, rowKey())),
        OPERATION("MQ.updateMQStep2", MQRepo().updateMQStep2(in, rowKey())),
        OPERATION("MQ.updateMQStep3", MQRepo().updateMQStep3(in, rowKey())),
        OPERATION("MQ.getMQ", MQRepo().getMQ(in)),
        OPERATION("MQ.syncMQ", MQRepo().syncMQ(in, rowKey())),
        OPERATION("RQ.getRQList", RQRepo().getRQList(number(in, 0))),
        OPERATION("RQ.createRQStep1", RQRepo().createRQStep1(in, rowKey())),
        OPERATION("RQ.updateRQStep2", RQRepo().updateRQStep2(in, rowKey())),
        OPERATION("RQ.getRQ", RQRepo().getRQ(in)),
        OPERATION("RQ.syncRQ", RQRepo().syncRQ(in, rowKey())),
    };
    return ops;
}

QString runQualificationOperation(const QString &name, const Json &input)
{
    // A name not in the table makes at() throw here, before outcome() is entered, so a misspelt
    // row is not turned into a result text. What outcome() returns is either the result's JSON or
    // text beginning with an exception's name, which the rows compare with.
    const Operation &operation = qualificationOperations().at(name);
    return outcome([&] { return operation(input); });
}

// The qualifications init() starts, with the identifiers the server gives them.
struct Kind {
    // Used for building names and paths: "IQ" gives the operation "IQ.syncIQ" and the path
    // "api/v1/IQ/Sync".
    const char *area;
    // The JSON key under which requests of this kind carry their identifier.
    const char *idKey;
    // Equals the position in kinds plus one, because init() creates the qualifications in the same
    // order.
    qint64 id;
};
// The order is part of the contract: tests pick entries by index, such as kinds[1] for the IQ, and
// the structured binding in operationsSendTheirRequests_data() needs exactly these eight. A ninth
// entry stops that binding from compiling.
const Kind kinds[] = {{"DQ", "designQualificationID", 1},      {"IQ", "installationQualificationID", 2},
                      {"OQ", "operationQualificationID", 3},   {"PQ", "performanceQualificationID", 4},
                      {"RC", "routineCheckID", 5},             {"QR", "qualificationReportID", 6},
                      {"MQ", "maintenanceQualificationID", 7}, {"RQ", "repairQualificationID", 8}};
// The identifier the next qualification created after init() gets, whatever its kind, since all
// kinds draw from one sequence: 1 to 8 are taken, so the create rows expect 9.
constexpr qint64 nextId = 9;

// Builds the body for saving a step. For the IQ and step 7 it holds installationQualificationID 2
// and the note "step 7". With withId false the identifier is left out, which makes a first step
// start a new qualification instead of saving an existing one.
Json stepBody(const Kind &kind, int stepNo, bool withId = true)
{
    Json body{{"isSavedForLater", false}, {"logBookID", 1}};
    if (withId)
        body[kind.idKey] = kind.id;
    // The note differs from step to step, so a body sent for the wrong step would not equal the
    // expected one.
    body["note"] = "step " + std::to_string(stepNo);
    body["language"] = "fr";
    return body;
}

// Asks for the qualification init() started. stepNo stays 1 even where a test then reads a later
// step, because the answer carries the other saved steps too.
Json detailsRequest(const Kind &kind)
{
    return Json{{"language", "fr"}, {"logBookID", 1}, {kind.idKey, kind.id}, {"stepNo", 1}};
}

// Turns JSON into bytes that a test data column can hold; the test functions parse them back.
QByteArray text(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace

// QtTest runs each private slot as a case, with init() before every one and before every data row,
// so a case can change the server without affecting the next. Slots ending in _data only supply
// rows. The members below the second "private:" are helpers and are not run as tests.
class TestQualificationRepos : public QObject {
    Q_OBJECT
private slots:
    // Starts the server once for the whole class. If this check fails, QtTest runs none of the
    // test functions.
    void initTestCase() { QVERIFY(_server.start()); }

    // Logbook 1 with one qualification of each kind started (identifiers 1 to 8).
    void init()
    {
        // Gives each case an empty server whose identifiers start at 1 again. Without it the fixed
        // numbers below would hold for the first case only.
        QVERIFY(_server.prepare());
        QCOMPARE(awaitTask(LogBookRepo().createLogBook({{"companyName", "Acme Lab"}, {"language", "fr"}}, RequestKey::generate())).data["id"], 1);
        // From here on the order of the calls decides the identifiers; swapping two of them breaks
        // kinds and the expected values in the rows. The DQ answers with the bare number, while
        // the others answer with an object holding it.
        QCOMPARE(awaitTask(DQRepo().createDQ({{"logBookID", 1}, {"designQualificationStatus", 1}, {"language", "fr"}}, RequestKey::generate())).data, 1);
        QCOMPARE(awaitTask(IQRepo().createIQStep1(stepBody(kinds[1], 1, false), RequestKey::generate())).data["installationQualificationID"], 2);
        QCOMPARE(awaitTask(OQRepo().createOQStep1(stepBody(kinds[2], 1, false), RequestKey::generate())).data["operationQualificationID"], 3);
        // PQ, RC and QR have no create operation of their own: their first step starts the
        // qualification when the body carries no identifier, hence the false argument.
        QCOMPARE(awaitTask(PQRepo().updatePQStep1(stepBody(kinds[3], 1, false), RequestKey::generate())).data["performanceQualificationID"], 4);
        QCOMPARE(awaitTask(RCRepo().updateRCStep1(stepBody(kinds[4], 1, false), RequestKey::generate())).data["routineCheckID"], 5);
        QCOMPARE(awaitTask(QRRepo().updateQRStep1(stepBody(kinds[5], 1, false), RequestKey::generate())).data["qualificationReportID"], 6);
        QCOMPARE(awaitTask(MQRepo().createMQStep1(stepBody(kinds[6], 1, false), RequestKey::generate())).data["maintenanceQualificationID"], 7);
        QCOMPARE(awaitTask(RQRepo().createRQStep1(stepBody(kinds[7], 1, false), RequestKey::generate())).data["repairQualificationID"], 8);
    }

    void operationsSendTheirRequests_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        // Adds one data row, named after the operation. The values must follow the order of the
        // columns above. The expected value is JSON text, so a string keeps its quotes, as in "fr"
        // for the PQ's language, and "<absent>" means that the pointer finds nothing.
        const auto row = [](const QString &operation, const Json &input, const char *method, const QString &path,
                            const char *pointer, const QString &value) {
            QTest::addRow("%s", qPrintable(operation)) << operation << text(input) << method << path << pointer << value;
        };
        const QString next = QString::number(nextId);
        // Binds the kinds by position, so the names here must stay in the order of the array.
        const auto &[dq, iq, oq, pq, rc, qr, mq, rq] = kinds;

        // The logbook already has DQ 1 from init(); a second create is expected to give a new one,
        // 9.
        row("DQ.createDQ", {{"logBookID", 1}, {"designQualificationStatus", 1}, {"language", "fr"}}, "POST", "api/v1/DQ",
            "/data", next);
        // Step 3, for example, gives the operation "DQ.updateDQStep3", the path "api/v1/DQ/Step3"
        // and the answer 1, the identifier of the DQ saved to.
        for (int step = 1; step <= 5; ++step)
            row(QStringLiteral("DQ.updateDQStep%1").arg(step), stepBody(dq, step), "PUT",
                QStringLiteral("api/v1/DQ/Step%1").arg(step), "/data", "1");
        row("DQ.getDQDetails", detailsRequest(dq), "POST", "api/v1/DQ/Details", "/data/designQualificationId", "1");

        row("IQ.createIQStep1", stepBody(iq, 1, false), "POST", "api/v1/IQ/Step1", "/data/installationQualificationID", next);
        // Starts at 2 because step 1 is the create above, which uses POST and answers with an
        // object; these saves use PUT and answer with the bare identifier.
        for (int step = 2; step <= 11; ++step)
            row(QStringLiteral("IQ.updateIQStep%1").arg(step), stepBody(iq, step), "PUT",
                QStringLiteral("api/v1/IQ/Step%1").arg(step), "/data", "2");
        row("IQ.getIQ", detailsRequest(iq), "POST", "api/v1/IQ", "/data/installationQualificationID", "2");
        // The input is the logbook and then the qualification. The language at the end of the path
        // is not among the inputs; the repository adds it. The IQ has only its first step here, so
        // the list is empty.
        row("IQ.getDeviation", Json::array({1, 2}), "GET", "api/v1/IQ/Deviations/1/2/fr", "/data", "[]");

        row("OQ.createOQStep1", stepBody(oq, 1, false), "POST", "api/v1/OQ/Step1", "/data/operationQualificationID", next);
        for (int step = 2; step <= 10; ++step)
            row(QStringLiteral("OQ.updateOQStep%1").arg(step), stepBody(oq, step), "PUT",
                QStringLiteral("api/v1/OQ/Step%1").arg(step), "/data", "3");
        row("OQ.getOQ", detailsRequest(oq), "POST", "api/v1/OQ", "/data/operationQualificationID", "3");
        row("OQ.getDeviation", Json::array({1, 3}), "GET", "api/v1/OQ/Deviations/1/3/fr", "/data", "[]");

        // This body carries identifier 4, so the same request that started the PQ in init() now
        // saves to it and answers with the bare 4 instead of an object.
        Json withUser = stepBody(pq, 1);
        withUser["userId"] = "1";
        row("PQ.updatePQStep1", withUser, "POST", "api/v1/PQ/Step1", "/data", "4");
        // Looks inside the step record: "fr" is the language that init() sent with the first step.
        row("PQ.getPQ", detailsRequest(pq), "POST", "api/v1/PQ", "/data/performanceQualificationStep1/language",
            R"("fr")");
        withUser = stepBody(rc, 1);
        withUser["userId"] = "1";
        row("RC.updateRCStep1", withUser, "POST", "api/v1/RC", "/data", "5");
        row("RC.getRC", detailsRequest(rc), "POST", "api/v1/RC/Details", "/data/routineCheckID", "5");
        withUser = stepBody(qr, 1);
        withUser["userId"] = "1";
        withUser["qrRemarks"] = "fine";
        row("QR.updateQRStep1", withUser, "POST", "api/v1/QR/Step1", "/data", "6");
        row("QR.getQR", detailsRequest(qr), "POST", "api/v1/QR", "/data/qualificationReportStep1/qualificationReportID",
            "6");
        // Row 0 of the report is the DQ, so the IQ is found at index 1.
        row("QR.getQualificationReportDetails", Json::array({1}), "GET", "api/v1/LogBook/Report/1/fr",
            "/data/1/qualificationName", R"("Installation Qualification")");
        row("QR.updateScheduleMaintenance",
            {{"maintenanceInterval", "Yearly"}, {"maintenanceIntervalDays", 365}, {"isMQEmailNotificaitonRequired", true},
             {"remindBefore", 30}, {"language", "fr"}, {"logBookID", 1}},
            "POST", "api/v1/QR/Maintenance", "/data", "1");

        row("MQ.getMQList", Json::array({1}), "GET", "api/v1/MQ/1/fr", "/data/0/maintenanceQualificationID", "7");
        // Sent without an identifier, so the server starts a second MQ and gives it 9.
        Json create = stepBody(mq, 1, false);
        create["userID"] = "1";
        row("MQ.createMQStep1", create, "POST", "api/v1/MQ/Step1", "/data/maintenanceQualificationID", next);
        row("MQ.updateMQStep2", stepBody(mq, 2), "PUT", "api/v1/MQ/Step2", "/data", "7");
        row("MQ.updateMQStep3", stepBody(mq, 3), "PUT", "api/v1/MQ/Step3", "/data", "7");
        row("MQ.getMQ", detailsRequest(mq), "POST", "api/v1/MQ", "/data/maintenanceQualificationNumber",
            R"("LB-00001_MQ1")");

        row("RQ.getRQList", Json::array({1}), "GET", "api/v1/RQ/1/fr", "/data/0/repairQualificationID", "8");
        create = stepBody(rq, 1, false);
        create["userID"] = "1";
        row("RQ.createRQStep1", create, "POST", "api/v1/RQ/Step1", "/data/repairQualificationID", next);
        row("RQ.updateRQStep2", stepBody(rq, 2), "PUT", "api/v1/RQ/Step2", "/data", "8");
        // init() has saved only the first step of the RQ, so the details hold no second step yet.
        row("RQ.getRQ", detailsRequest(rq), "POST", "api/v1/RQ", "/data/repairQualificationStep2", "<absent>");

        // Covers the upload of every kind with one record shape. arg() replaces both markers in
        // "%1.sync%1", which gives "DQ.syncDQ" for the first. The expected answer is 1 for each
        // kind, not the kind's own identifier.
        for (const Kind &kind : kinds) {
            Json record{{"logBookID", 1}, {kind.idKey, 0}, {"language", "fr"}, {"attachments", Json::array()},
                        {"editedFields", Json::array()}};
            row(QStringLiteral("%1.sync%1").arg(kind.area), record, "POST", QStringLiteral("api/v1/%1/Sync").arg(kind.area),
                "/data", "1");
        }
    }
    void operationsSendTheirRequests()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, input);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        const Json in = json::parse(input);
        // Must be set before the operation runs, since the table's lambdas read it then. A new key
        // for each row means that a key left over from an earlier row cannot match.
        rowKey() = RequestKey::generate();
        // init() has already sent requests, so only the difference can show that the operation
        // sends exactly one.
        const qsizetype before = _server.server.requests().size();
        const QString result = runQualificationOperation(operation, in);

        const Json request = _server.server.lastRequest();
        QCOMPARE(QString::fromStdString(request["method"].get<std::string>()), method);
        QCOMPARE(RepositoryTestServer::segments(request), path.split('/'));
        // A GET has no body, which the server records as null; its numbers travel in the path
        // instead.
        QCOMPARE(request["body"], method == "GET" ? Json() : in);  // sent unchanged
        QCOMPARE(_server.server.requests().size(), before + 1);
        // Every create, save and upload carries the key it was given; reads none.
        const bool writes = operation.contains(QLatin1String(".create")) || operation.contains(QLatin1String(".update"))
                            || operation.contains(QLatin1String(".sync"));
        // The HTTP method cannot tell reads from writes here: "IQ.getIQ" is a POST and still must
        // have no key. That is why the operation's name decides.
        QCOMPARE(request["idempotencyKey"], writes ? Json(rowKey().text().toStdString()) : Json());

        // Parsing without exceptions gives a discarded value when the result is no JSON, such as
        // an exception's name, so the next check fails and prints that text.
        const Json decoded = Json::parse(result.toStdString(), nullptr, false);
        QVERIFY2(!decoded.is_discarded(), qPrintable(result));
        QVERIFY2(valueMatches(decoded, pointer, value), qPrintable(result));
    }

    // What each qualification's step save kept comes back, decoded into its
    // step record, from the details request.
    void savedStepsAreReadBack()
    {
        DesignQualificationStep2 dq2;
        // The identifier and the logbook must match what init() created, or the save would not
        // reach the DQ read back below. The same holds for each record that follows.
        dq2.designQualificationID = 1;
        dq2.logBookID = 1;
        dq2.dqMaxWeight = "220 g";
        // The result of the save is not checked here; a save that kept nothing shows up in the
        // comparison after it.
        awaitTask(DQRepo().updateDQStep2(dq2.toJson(), RequestKey::generate()));
        QCOMPARE(awaitTask(DQRepo().getDQDetails(detailsRequest(kinds[0]))).data->designQualificationStep2->dqMaxWeight,
                 "220 g");

        InstallationQualificationStep7 iq7;
        iq7.installationQualificationID = 2;
        iq7.logBookID = 1;
        iq7.manufacturer = "Demo Scales Ltd";
        Json iq7Body = iq7.toJson();
        // Added to the JSON because the record type has no such field; the save has to work with
        // the extra key present.
        iq7Body["userID"] = "1";  // added by the screens, kept by no record
        awaitTask(IQRepo().updateIQStep7(iq7Body, RequestKey::generate()));
        QCOMPARE(awaitTask(IQRepo().getIQ(detailsRequest(kinds[1]))).data->installationQualificationStep7->manufacturer,
                 "Demo Scales Ltd");

        PerformanceQualificationStep1 pq1;
        pq1.performanceQualificationID = 4;
        pq1.logBookID = 1;
        pq1.pqStep1WeighingBalance = "Yes";
        awaitTask(PQRepo().updatePQStep1(pq1.toJson(), RequestKey::generate()));
        QCOMPARE(awaitTask(PQRepo().getPQ(detailsRequest(kinds[3]))).data->performanceQualificationStep1->pqStep1WeighingBalance,
                 "Yes");

        RoutineCheck rc1;
        rc1.routineCheckID = 5;
        rc1.logBookID = 1;
        rc1.testSequence = "daily";
        awaitTask(RCRepo().updateRCStep1(rc1.toJson(), RequestKey::generate()));
        QCOMPARE(awaitTask(RCRepo().getRC(detailsRequest(kinds[4]))).data->routineCheckStep1->testSequence, "daily");

        MaintenanceQualificationStep2 mq2;
        mq2.maintenanceQualificationID = 7;
        mq2.logBookID = 1;
        mq2.mqStep2MaintenanceInterval = "Yearly";
        awaitTask(MQRepo().updateMQStep2(mq2.toJson(), RequestKey::generate()));
        const MQView mq = awaitTask(MQRepo().getMQ(detailsRequest(kinds[6])));
        QCOMPARE(mq.data->maintenanceQualificationStep2->mqStep2MaintenanceInterval, "Yearly");
        // init() left the MQ at its first step; saving the second moves its step number to 2.
        QCOMPARE(mq.data->stepNo, 2);

        RepairQualificationStep2 rq2;
        rq2.repairQualificationID = 8;
        rq2.logBookID = 1;
        rq2.responsiblePersonName = "Rhea Reviewer";
        awaitTask(RQRepo().updateRQStep2(rq2.toJson(), RequestKey::generate()));
        const RQView rq = awaitTask(RQRepo().getRQ(detailsRequest(kinds[7])));
        QCOMPARE(rq.data->repairQualificationStep2->responsiblePersonName, "Rhea Reviewer");
        QCOMPARE(rq.data->repairQualificationStatus, 3);  // the last step completes it
    }

    // The report lists DQ to RC under the server's names, then each MQ and
    // RQ; its own row only once its review completed it, which leaves its
    // progress entry at step 2. A schedule alone makes no logbook due.
    void reportRowsAndItsReview()
    {
        // Fetches the report anew on every call, so the same lambda shows the rows before and
        // after the review. A row without a name gives an empty string and makes the comparison
        // fail.
        const auto names = [] {
            QStringList list;
            // Kept in a local because the loop refers to rows inside it; before C++23 a temporary
            // here would be destroyed before the first row is read.
            const QualificationReportDetails report = awaitTask(QRRepo().getQualificationReportDetails(1));
            for (const OverallStatus &row : report.data.value())
                list << row.qualificationName.value_or(QString());
            return list;
        };
        // Seven names for eight started qualifications: the report's own row is missing although
        // init() has started QR 6.
        const QStringList chain{"Design Qualification", "Installation Qualification", "Operational Qualification",
                                "Performance Qualification", "Routine Check", "Maintenance Qualification",
                                "Repair Qualification"};
        QCOMPARE(names(), chain);
        // Set before the review, so that the rows are compared with both a schedule and a
        // completed report in place.
        awaitTask(QRRepo().updateScheduleMaintenance({{"status", true}, {"logBookID", "1"},
                                                       {"maintenanceInterval", "Yearly"}, {"language", "fr"}}, RequestKey::generate()));
        const TulvoResponse reviewed = awaitTask(LogBookRepo().reviewLogBook(
            {{"reviewer", {{"reviewerFirstName", "Rita"}, {"reviewerLastName", "Roe"}}},
             {"logBookID", "1"},
             {"qualificationName", 1000},
             {"qualificationID", 0},
             {"language", "fr"}}, RequestKey::generate()));
        QCOMPARE(reviewed.data, Json(1));
        QStringList complete = chain;
        // Position 5 puts the report's row after the Routine Check and before the Maintenance
        // Qualification.
        complete.insert(5, "Qualification Report");
        QCOMPARE(names(), complete);
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus("1"));
        QCOMPARE(status->data->qualificationReportStatus->stepNo, 2);
        QCOMPARE(status->data->qualificationReportStatus->status, 4);
    }

    // A logbook whose chain has only begun, on a server that has seen no
    // other qualification yet: the report lists its rows (the server made the
    // missing lists while it held the rows it had found, and crashed).
    void reportOfAChainJustBegun()
    {
        // Discards what init() has just created, so that only a DQ and an IQ exist when the report
        // is read.
        QVERIFY(_server.prepare());
        QCOMPARE(awaitTask(LogBookRepo().createLogBook({{"companyName", "Acme Lab"}, {"language", "fr"}}, RequestKey::generate())).data["id"], 1);
        QCOMPARE(awaitTask(DQRepo().createDQ({{"logBookID", 1}, {"designQualificationStatus", 1}, {"language", "fr"}}, RequestKey::generate())).data, 1);
        QCOMPARE(awaitTask(IQRepo().createIQStep1(stepBody(kinds[1], 1, false), RequestKey::generate())).data["installationQualificationID"], 2);
        const QualificationReportDetails report = awaitTask(QRRepo().getQualificationReportDetails(1));
        QVERIFY(report.data);
        // Five rows for two started qualifications: the rows from DQ to RC are listed even where
        // nothing has begun.
        QCOMPARE(int(report.data->size()), 5);
        // Only the begun ones are checked for an identifier. A missing one reads as 0, which
        // differs from the expected 1 or 2.
        QCOMPARE(report.data->at(0).qualificationID.value_or(0), qint64(1));
        QCOMPARE(report.data->at(1).qualificationID.value_or(0), qint64(2));
    }

    // A report recorded offline completes on upload when its "status" reads
    // "3", and the server keeps its schedule.
    void reportSyncCompletesWithItsSchedule()
    {
        // The outer status is the text "3", while the step's own status is the number 3. The
        // record carries no report identifier, although init() has started one for this logbook.
        const Json record{{"logBookID", 1},
                          {"status", "3"},
                          {"language", "fr"},
                          {"scheduleMaintenance", {{"maintenanceInterval", "Monthly"}, {"remindBefore", 7}}},
                          {"qualificationReportStep1", {{"qrRemarks", "fine"}, {"qualificationReportStatus", 3}}}};
        QCOMPARE(awaitTask(QRRepo().syncQR(record, RequestKey::generate())).data, Json(1));
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus("1"));
        // The logbook's status shows 4 for a completed report, where the uploaded record says 3.
        QCOMPARE(status->data->qualificationReportStatus->status, 4);
        QCOMPARE(status->data->qualificationReportStatus->stepNo, 2);
        // Read through the logbook repository, which shows that the schedule is kept for the
        // logbook and not merely echoed in the answer to the upload.
        const MaintenanceInterval schedule = awaitTask(LogBookRepo().getMaintenanceFrequency("1"));
        QVERIFY(schedule.data);
        // Comparing with a filled optional also fails when the field is unset, so no separate
        // check for a value is needed.
        QCOMPARE(schedule.data->maintenanceInterval, std::optional<QString>("Monthly"));
        QCOMPARE(schedule.data->remindBefore, std::optional<qint64>(7));
    }

    // The last IQ step completes the IQ and moves the logbook to the OQ.
    void lastIQStepMovesTheLogbookOn()
    {
        // Steps 2 to 10 have not been saved in this case, so saving step 11 alone is what
        // completes the IQ.
        awaitTask(IQRepo().updateIQStep11(stepBody(kinds[1], 11), RequestKey::generate()));
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus("1"));
        QCOMPARE(status->data->currentQualification, "OQ");
        // Two scales are in use: a completed IQ reads 4 in the logbook's status and 3 in its own
        // record, which the last comparison checks.
        QCOMPARE(status->data->installationQualificationStatus->status, 4);
        QCOMPARE(awaitTask(IQRepo().getIQ(detailsRequest(kinds[1]))).data->installationQualificationStatus, 3);
    }

    // A completed demo DQ can be viewed: each of its steps has a record.
    void completedDemoDQsHaveEveryStep()
    {
        QVERIFY(_server.server.control({{"demo", true}}));
        int completed = 0;
        for (qint64 logBook = 1; logBook <= 20; ++logBook) {
            const DQView view =
                awaitTask(DQRepo().getDQDetails(Json{{"logBookID", logBook}, {"designQualificationID", 0}}));
            // Passes over logbooks without a DQ and those whose DQ is not completed; 3 is the
            // completed status in the DQ's own record.
            if (!view.data || view.data->designQualificationStatus != 3)
                continue;
            ++completed;
            const Json record = view.data->toJson();
            for (int step = 1; step <= 5; ++step)
                QVERIFY2(record.contains("designQualificationStep" + std::to_string(step)),
                         qPrintable(QStringLiteral("logbook %1, step %2").arg(logBook).arg(step)));
        }
        // Without this the case would pass even if the loop had skipped every logbook.
        QVERIFY(completed > 0);
    }

    // The demo IQs carry filled step records: a completed IQ every step's,
    // a running one those it saved; each read back through the IQ record.
    void demoIQStepsAreFilled_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("keys");  // never empty in a demo IQ
        QTest::newRow("1 visual check") << 1
            << QStringList{"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate", "operatingInstructions",
                           "ceConfirmity", "language"};
        QTest::newRow("2 place") << 2
            << QStringList{"installationBuilding", "installationFloor", "installationRoom", "installationPlace",
                           "installationAddress", "installationCountry", "installationPostalCode",
                           "installationCity", "heatRadiation", "windowFan", "operatorInstructions",
                           "temperatureInstallation", "voltageInstallation", "frequencyInstallation",
                           "installationRemarks"};
        QTest::newRow("3 hardware") << 3
            << QStringList{"balanceInstallation", "cableConnected", "powerConnection", "peripheralsConnection",
                           "equipmentLevel", "warmUpTime", "hardwareRemarks"};
        QTest::newRow("4 settings") << 4 << QStringList{"equipmentSettings", "parameterInterface", "equipmentRemarks"};
        QTest::newRow("5 cleaning") << 5
            << QStringList{"cleaningInstructions", "cleaningPerformedby", "performedDate", "cleaningRemarks"};
        QTest::newRow("6 work instructions") << 6 << QStringList{"workInstructionRemarks", "language"};
        QTest::newRow("7 risk analysis") << 7
            << QStringList{"manufacturer", "model", "analysisCreatedDate", "analysisByAuthor"};
        QTest::newRow("8 deviations") << 8 << QStringList{"deviationRemarks", "language"};
        // Only the language is required here. The deviations of step 9 are compared with the
        // recorded ones when the row for step 8 runs.
        QTest::newRow("9 assessment") << 9 << QStringList{"language"};
        QTest::newRow("10 final report") << 10
            << QStringList{"assessmentOfIQ", "qualificationCompleted", "qualificationCreatedDate", "reviewer",
                           "executor"};
        QTest::newRow("11 signatures") << 11 << QStringList{"teamMembers", "qualificationID", "language"};
    }
    void demoIQStepsAreFilled()
    {
        QFETCH(int, step);
        QFETCH(QStringList, keys);
        // Tells whether a value counts as filled: a string or list must not be empty and a number
        // must not be 0. Null and both booleans count as unfilled, so a key holding true or false
        // cannot stand in the lists above.
        const auto filled = [](const Json &value) {
            return (value.is_string() && !value.get<std::string>().empty()) ||
                   ((value.is_object() || value.is_array()) && !value.empty()) ||
                   (value.is_number() && value.get<double>() != 0);
        };
        const std::string stepKey = "installationQualificationStep" + std::to_string(step);
        // Loads the demo on the first row; later rows get the list already read, although init()
        // has reset the server since.
        const std::vector<DemoIQ> &iqs = demoIQs();
        QVERIFY(!iqs.empty());
        int completed = 0;
        int running = 0;
        for (const DemoIQ &demo : iqs) {
            const IQDetails &iq = demo.record;
            const Json record = iq.toJson();
            const bool isCompleted = iq.installationQualificationStatus == 3;
            const QString where = QStringLiteral("logbook %1, step %2").arg(demo.logBook).arg(step);
            if (!record.contains(stepKey)) {
                // A step may be absent only from an IQ that is still running; the message names
                // the logbook and the step.
                QVERIFY2(!isCompleted, qPrintable(where));
                continue;
            }
            ++(isCompleted ? completed : running);
            const Json &stepRecord = record[stepKey];
            // A missing key reads as null, which counts as unfilled, so absent and empty values
            // fail alike, with the key in the message.
            for (const QString &key : keys)
                QVERIFY2(filled(stepRecord.value(key.toStdString(), Json())), qPrintable(where + ", " + key));
            // The typed default makes value() read a qint64. A record without the key gives 0,
            // which is no demo logbook's number, as they start at 2.
            QCOMPARE(stepRecord.value("logBookID", qint64(0)), demo.logBook);
            // Step 11 keeps the identifier under a different key from the other steps. The IQ's
            // own identifier is present because demoIQs() leaves out records without one.
            QCOMPARE(stepRecord.value(step == 11 ? "qualificationID" : "installationQualificationID", qint64(0)),
                     *iq.installationQualificationID);
            if (step == 8) {
                // The assessment lists each deviation once, numbered as recorded.
                const std::vector<Deviation> recorded = iq.installationQualificationStep8->deviations.value();
                // Read while handling step 8, so a demo IQ that has step 8 is expected to have
                // step 9 with its deviations as well.
                const std::vector<Deviations> assessed = iq.installationQualificationStep9->deviations.value();
                // Must come before the loop: a failing QCOMPARE leaves the function, so
                // assessed[i] is reached only when both lists have the same length.
                QCOMPARE(assessed.size(), recorded.size());
                QCOMPARE(demo.listedDeviations, recorded.size());
                for (size_t i = 0; i < recorded.size(); ++i) {
                    // The numbering starts at 1, so the first deviation begins with "IQ_DA_1_".
                    // The closing underscore keeps "IQ_DA_10_" from passing as the first.
                    QVERIFY(recorded[i].deviationNo->startsWith(QStringLiteral("IQ_DA_%1_").arg(i + 1)));
                    QCOMPARE(assessed[i].deviationNo, recorded[i].deviationNo);
                    QVERIFY(!recorded[i].description->isEmpty());
                }
            }
        }
        QVERIFY2(completed > 0, "no completed demo IQ");
        // Running IQs are required only for the first four steps; for later ones it is enough that
        // a completed IQ has them.
        if (step <= 4)
            QVERIFY2(running > 0, "no running demo IQ with that step");
    }

    // getQR keeps only the step record, whatever else the answer carries.
    void getQRBuildsItsResult_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("remarks");
        // Carries a version, a response code and an error as well, all of which the test expects
        // to be gone from the result.
        QTest::newRow("step record") << QByteArray(R"({"version":"1.0","responseCode":10000,"error":{"x":1},
            "data":{"qrRemarks":"fine","qualificationReportID":6}})") << 200 << "fine";
        QTest::newRow("data null") << QByteArray(R"({"version":"1.0","responseCode":10000,"data":null})") << 200 << "";
        QTest::newRow("data empty text") << QByteArray(R"({"data":""})") << 200 << "";
        QTest::newRow("no answer body") << QByteArray() << 204 << "";
    }
    void getQRBuildsItsResult()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, remarks);
        // Sets the server's answer for this path, so it has to come before the call that receives
        // it.
        QVERIFY(_server.script("api/v1/QR", answer, status));
        const TulvoResponse result = awaitTask(QRRepo().getQR(detailsRequest(kinds[5])));
        QVERIFY(!result.version && !result.responseCode && !result.error);
        const QualificationReportDetails report = QualificationReportDetails::fromJson(result.data);
        QVERIFY(!report.data && !report.logBookID);
        // The step record exists even for the rows whose answer has none: null, an empty text or
        // no body at all.
        QVERIFY(report.qualificationReportStep1);
        // No answer in the rows carries this field, so the false is supplied while the result is
        // built.
        QCOMPARE(report.qualificationReportStep1->isSavedForLater, false);
        QCOMPARE(report.qualificationReportStep1->qrRemarks.value_or(""), remarks);
    }

    // An answer without a value gives an empty record; one of the wrong kind fails.
    void answersWithoutValue_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        const QByteArray details = text(detailsRequest(kinds[1]));
        // The expected text is made from an empty view, so it follows the type when its fields
        // change. The texts are compared as written, which makes the order of the keys matter too.
        QTest::newRow("details, empty answer") << "IQ.getIQ" << details << "api/v1/IQ" << QByteArray() << 204
                                               << QString::fromStdString(IQView().toJson().dump());
        // A null "data" is left out of the result's JSON, while the unset version and error are
        // written as null. An empty list, as in the row "list, no rows", is written as [].
        QTest::newRow("details, data null")
            << "IQ.getIQ" << details << "api/v1/IQ" << QByteArray(R"({"responseCode":10000,"data":null})") << 200
            << R"({"version":null,"responseCode":10000,"error":null})";
        // The operation asks for "api/v1/MQ/1/fr"; the path given is only its beginning, so the
        // scripted answer has to serve the paths below it.
        QTest::newRow("list, answer null") << "MQ.getMQList" << QByteArray("[1]") << "api/v1/MQ" << QByteArray("null")
                                           << 200 << QString::fromStdString(MQList().toJson().dump());
        QTest::newRow("list, no rows") << "RQ.getRQList" << QByteArray("[1]") << "api/v1/RQ"
                                       << QByteArray(R"({"data":[]})") << 200
                                       << R"({"version":null,"responseCode":null,"error":null,"data":[]})";
        // The status is a text where the record holds a number. The decoding is expected to fail
        // with a type error rather than convert "3" or leave the field unset.
        QTest::newRow("details, wrong kind")
            << "DQ.getDQDetails" << text(detailsRequest(kinds[0])) << "api/v1/DQ/Details"
            << QByteArray(R"({"data":{"designQualificationStatus":"3"}})") << 200 << "JsonTypeError";
        QTest::newRow("deviations, a text") << "IQ.getDeviation" << QByteArray("[1,2]") << "api/v1/IQ/Deviations"
                                            << QByteArray(R"("none")") << 200 << "JsonTypeError";
        QTest::newRow("step save, refused") << "OQ.updateOQStep4" << text(stepBody(kinds[2], 4)) << "api/v1/OQ/Step4"
                                            << QByteArray("bad") << 400 << "BadRequestException";
        // The closing star is not part of the expected text: it marks a comparison by prefix, as
        // only the exception's name is fixed here.
        QTest::newRow("sync, server failure") << "DQ.syncDQ" << QByteArray("{}") << "api/v1/DQ/Sync" << QByteArray()
                                              << 503 << "DataException*";
    }
    void answersWithoutValue()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QVERIFY(_server.script(path, answer, status));
        const QString result = runQualificationOperation(operation, json::parse(input));
        // With a star, chopped(1) removes it and the result need only begin with the rest, so
        // "DataException*" accepts any text after that name. Without one the whole text must be
        // equal.
        if (expected.endsWith('*'))
            QVERIFY2(result.startsWith(expected.chopped(1)), qPrintable(result));
        else
            QCOMPARE(result, expected);
    }

private:
    // A demo IQ as read from the server, with the deviations its assessment lists.
    struct DemoIQ {
        qint64 logBook = 0;
        IQDetails record;
        // Comes from the separate deviations request, not from the record, so that the two sources
        // can be compared; 0 when the answer had no list.
        size_t listedDeviations = 0;
    };
    // The demo's IQs, read once: init() forgets the demo before each case.
    std::vector<DemoIQ> _demoIQs;
    // Fills the list on the first call and returns it afterwards without asking the server. If the
    // demo cannot be switched on, the list stays empty, which the caller checks, and the next call
    // tries again.
    const std::vector<DemoIQ> &demoIQs()
    {
        if (!_demoIQs.empty() || !_server.server.control({{"demo", true}}))
            return _demoIQs;
        // Logbook 1 is init()'s own; the demo logbooks follow it.
        for (qint64 logBook = 2; logBook <= 80; ++logBook) {
            // The IQ's identifier is not known yet, so 0 is sent and the logbook number selects
            // the record; the answer supplies the real identifier, which the deviations request
            // below needs.
            const IQView view =
                awaitTask(IQRepo().getIQ(Json{{"logBookID", logBook}, {"installationQualificationID", 0}}));
            // Logbooks without an IQ are skipped, which also guarantees that each stored record
            // has an identifier to dereference.
            if (!view.data || !view.data->installationQualificationID)
                continue;
            const GetAssessmentDeviation listed =
                awaitTask(IQRepo().getDeviation(logBook, *view.data->installationQualificationID));
            _demoIQs.push_back({logBook, *view.data, listed.data.value_or(std::vector<Deviations>()).size()});
        }
        return _demoIQs;
    }

    // One server for all cases: started in initTestCase() and emptied by prepare(), not restarted,
    // before each of them.
    RepositoryTestServer _server;
};

// Supplies the program's main function for the class. The include after it is needed because a
// class with Q_OBJECT is defined in a source file, so the code moc generates has to be compiled
// here, after the class definition.
TULVO_TEST_GUILESS_MAIN(TestQualificationRepos)
#include "tst_QualificationRepos.moc"
