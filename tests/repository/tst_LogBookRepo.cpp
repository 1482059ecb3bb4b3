/*
 * Runs LogBookRepo's operations against a test server and checks both the request that goes out
 * and the result that comes back. The table-driven tests pick an operation by name from one map,
 * feed it a JSON input and get its result or its error back as text; the other tests call the
 * repositories directly and compare typed fields. Qt Test calls init() before each test function
 * and again for each data row, so the ids, counts and logbook numbers expected below start from
 * the one logbook and DQ made there. The keyed writes in the map share one key, which a test
 * renews before a run and afterwards compares with the recorded request.
 */
#include "domain/model/edit/EditedFieldDetails.h"
#include "domain/model/dashboard/DashboardListRequest.h"
#include "repository/AttachmentRepo.h"
#include "repository/DQRepo.h"
#include "repository/LogBookRepo.h"

#include "repository/RepositoryTestServer.h"
#include "support/TestMain.h"

#include <QtTest>
#include <map>

namespace {

using Operation = std::function<QCoro::Task<Json>(Json input)>;

// Reads one text argument from the input list. An index past the end or a value that is not text
// raises an exception instead of passing on an empty argument, so ids in the tables are written as
// ["1"], not [1].
QString arg(const Json &input, size_t i)
{
    return QString::fromStdString(input.at(i).get<std::string>());
}

// The key every write of the current row is given.
RequestKey &logBookRowKey()
{
    // Made on the first call and kept. It is returned by reference so that a test can assign a new
    // key here and later read the same one the operations passed on.
    static RequestKey key = RequestKey::generate();
    return key;
}

// Every operation by name; an operation with a body sends the input, the
// others take their text arguments from the input list.
const std::map<QString, Operation> &logBookOperations()
{
    // Each lambda takes its input by value, so the coroutine frame owns the JSON while the
    // operation is suspended. Keep them free of captures: those would live in the lambda object,
    // not in the frame. The temporary LogBookRepo lives until the whole co_return expression is
    // done, so it outlasts the awaited call.
    static const std::map<QString, Operation> ops{
        {"getQualificationsList",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getQualificationsList(in)); }},
        {"getColumnFiltersList",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getColumnFiltersList(arg(in, 0))); }},
        {"getSelectedValuesList",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getSelectedValuesList(in)); }},
        {"createLogBook",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().createLogBook(in, logBookRowKey())); }},
        {"getLogBook",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getLogBook(arg(in, 0))); }},
        {"getLogBookStatus",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getLogBookStatus(arg(in, 0))); }},
        {"getQualificationStatus",
         [](Json in) -> QCoro::Task<Json> {
             // Logbook id first, then the type, in the order of the path: "1","1001" becomes
             // Step/1/1001. Both are text, so a swap would compile.
             co_return resultJson(co_await LogBookRepo().getQualificationStatus(arg(in, 0), arg(in, 1)));
         }},
        {"updateLogbookMode",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().updateLogbookMode(in)); }},
        {"getCommonValues",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getCommonValues(arg(in, 0))); }},
        {"getLogBookDocument",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getLogBookDocument(arg(in, 0))); }},
        {"sendEmail",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().sendEmail(arg(in, 0), arg(in, 1))); }},
        {"reviewLogBook",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().reviewLogBook(in, logBookRowKey())); }},
        {"getQualificationReviewer",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getQualificationReviewer(in)); }},
        {"editQualification",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().editQualification(in, logBookRowKey())); }},
        {"getTransaction",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getTransaction(in)); }},
        {"getManufacturers",
         [](Json) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getManufacturers()); }},
        {"getEquipmentTypes",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getEquipmentTypes(arg(in, 0))); }},
        {"getModelType",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getModelType(arg(in, 0))); }},
        {"getEquipmentRanges",
         [](Json in) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getEquipmentRanges(arg(in, 0))); }},
        {"getMaintenanceFrequency",
         [](Json in) -> QCoro::Task<Json> {
             co_return resultJson(co_await LogBookRepo().getMaintenanceFrequency(arg(in, 0)));
         }},
        {"getSampleLogbook",
         [](Json) -> QCoro::Task<Json> { co_return resultJson(co_await LogBookRepo().getSampleLogbook()); }},
    };
    return ops;
}

// Gives every outcome as text so that one column of a table can hold it: a result as JSON, an
// error as its bare name, such as ArgumentError.
QString runLogBookOperation(const QString &name, const Json &input)
{
    // An unknown name throws here, before outcome() is entered, so a misspelt table entry is not
    // taken for an error of the repository.
    const Operation &operation = logBookOperations().at(name);
    // The call is wrapped so that outcome() itself starts the operation. Capturing by reference is
    // enough, because the text is complete before this function returns.
    return outcome([&] { return operation(input); });
}

// The body of a valid create request. Tests that need other values change a copy. Several
// expectations repeat its values, among them "Acme Lab", "220 g" and the "Quinn" of the suggested
// reviewer, so a change here has to be carried over to them. Json::array keeps the single range a
// list of one object, where bare braces would leave that to the JSON library's own reading of
// them.
const Json logBookForm{{"serialNumber", "SN-1"},
                       {"companyName", "Acme Lab"},
                       {"companyEmailId", "lab@acme.invalid"},
                       {"manufacturerID", 1},
                       {"manufacturer", "Demo Scales Ltd"},
                       {"equipmentType", "Analytical balance"},
                       {"model", "Analytical balance DX-200"},
                       {"qualificationOfficer", "Quinn Officer"},
                       {"ranges", Json::array({{{"maxWeight", "220 g"}, {"minWeight", "10 mg"}}})},
                       {"dateofInstallation", "2024-03-01T11:59:00"},
                       {"dateofPuttingOOS", "1753-01-01T00:00:00"},
                       {"uploadServiceContract", nullptr},
                       {"userID", "1"},
                       {"language", "fr"},
                       {"logBookID", 0}};

// Reviews the DQ that init() creates. Here 1001 is sent as qualificationName, while the other
// requests send the same number as qualificationTypeID. The two parts of the reviewer's name come
// back joined in the logbook's status.
const Json reviewBody{{"reviewer",
                       {{"reviewerFirstName", "Rhea"},
                        {"reviewerLastName", "Reviewer"},
                        {"reviewerCompanyName", "Acme Lab"},
                        {"reviewerDesignation", "Head of lab"},
                        {"reviewerIsAgreementSigned", true},
                        {"reviewerSignature", "iVBORw0KGgo="},
                        {"reviewedDate", "2024-03-02T11:00:00"}}},
                      {"logBookID", 1},
                      {"executor", {{"executedDate", "2024-03-02T11:00:00"}, {"executorID", "1"}}},
                      {"qualificationName", 1001},
                      {"qualificationID", 1},
                      {"language", "fr"}};

// One change of dqMaxWeight in step 2 of DQ 1; only the new value differs between calls. userName
// and visa are the same as those of the signed-in user, so a test about where the name comes from
// must overwrite them first.
Json editBody(const char *newValue)
{
    return Json{{"logbookID", 1},
                {"qualificationID", 1},
                {"qualificationTypeID", 1001},
                {"fieldName", "dqMaxWeight"},
                {"fieldID", 0},
                {"stepNo", 2},
                {"userID", 1},
                {"language", "fr"},
                {"transactions",
                 Json::array({{{"oldValue", "220 g"},
                               {"newValue", newValue},
                               {"comments", "typo"},
                               {"userName", "Dana Demo"},
                               {"visa", "DD"},
                               {"modifiedDate", "2024-03-03T10:00:00"},
                               {"hasDependentFields", false}}})}};
}

} // namespace

// All tests share one server object; what they need beyond the records of init() they create
// themselves.
class TestLogBookRepo : public QObject {
    Q_OBJECT
private slots:
    // If the server does not start, Qt Test runs none of the test functions, so they do not each
    // fail on their own.
    void initTestCase() { QVERIFY(_server.start()); }

    // Logbook 1 with its DQ 1 started, in the language "fr".
    void init()
    {
        // This has to come before the two creations: the tests address their records by fixed ids,
        // and the logbook and the DQ must both get id 1. When a check in init() fails, Qt Test
        // skips the test function, so none runs on other records than it expects.
        QVERIFY(_server.prepare());
        const TulvoResponse created = awaitTask(LogBookRepo().createLogBook(logBookForm, RequestKey::generate()));
        QCOMPARE(created.data["id"], 1);
        QCOMPARE(awaitTask(DQRepo().createDQ({{"logBookID", 1}, {"designQualificationStatus", 1}, {"language", "fr"}}, RequestKey::generate())).data,
                 1);
    }

    // Every operation in the map has at least one row here; a new one needs an entry in both
    // places under the same name. The result is checked at a single point, which is enough to show
    // that the answer was decoded.
    void operationsSendTheirRequests_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("input");  // the body, or the text arguments
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");       // segments as decoded, a "/" inside one as %2F
        QTest::addColumn<QString>("pointer");    // into the result's JSON
        QTest::addColumn<QString>("value");      // JSON text; a trailing "*" compares a prefix

        // The line breaks inside the raw string do no harm, as the body is parsed and compared as
        // JSON, not as text. The search for "acme" has to find "Acme Lab", so case must not
        // matter.
        const QByteArray dashboard = R"({"logBooks":{"companyName":"acme","logBookNumber":"","manufacturer":"",
            "equipmentType":"","executedBy":"","logBookStatus":""},"sortParam":"companyName","sortOrder":"asc",
            "noOfItems":10,"pageNo":1,"isExport":false,"userID":"1"})";
        QTest::newRow("dashboard page") << "getQualificationsList" << dashboard << "POST" << "api/v1/Dashboard"
                                        << "/data/filteredList/0/companyName" << R"("Acme Lab")";
        // An export asks for page 0 with 0 items, and the total still counts the one logbook of
        // init(). The name ends in an underscore because export is a C++ keyword.
        const QByteArray export_ = R"({"logBooks":{"companyName":"","logBookNumber":"","manufacturer":"","model":"",
            "executedBy":"","logBookStaus":""},"noOfItems":0,"pageNo":0,"isExport":true})";
        QTest::newRow("list export") << "getQualificationsList" << export_ << "POST" << "api/v1/Dashboard"
                                     << "/data/totalRecords" << "1";
        // The input holds the column alone; the "fr" that ends the path is added on the way. The
        // rows named "no language" are paths that must go out without it.
        QTest::newRow("column values") << "getColumnFiltersList" << QByteArray(R"(["companyName"])") << "GET"
                                       << "api/v1/LogBook/Dashboard/ColumnValues/companyName/fr"
                                       << "/data/filteredList/0/companyName" << R"("Acme Lab")";
        const QByteArray selected = R"({"columnName":"companyName","selectedValues":["Acme Lab"],"logBookStaus":"",
            "sortParam":"","sortOrder":"","noOfItems":10,"pageNo":1})";
        QTest::newRow("selected values") << "getSelectedValuesList" << selected << "POST"
                                         << "api/v1/LogBook/Dashboard/SelectedValues" << "/data/totalRecords" << "1";
        // init() has already made logbook 1, so this creation gets id 2 and the number LB-00002.
        QTest::newRow("create") << "createLogBook" << QByteArray::fromStdString(logBookForm.dump()) << "POST"
                                << "api/v1/LogBook/Create" << "/data" << R"({"id":2,"logBookNumber":"LB-00002"})";
        QTest::newRow("logbook") << "getLogBook" << QByteArray(R"(["1"])") << "GET" << "api/v1/LogBook/1/fr"
                                 << "/data/companyName" << R"("Acme Lab")";
        QTest::newRow("status") << "getLogBookStatus" << QByteArray(R"(["1"])") << "GET"
                                << "api/v1/LogBook/Status/1/fr" << "/data/designQualificationStatus/status" << "1";
        QTest::newRow("step status, no language") << "getQualificationStatus" << QByteArray(R"(["1","1001"])") << "GET"
                                                  << "api/v1/LogBook/Step/1/1001" << "/data/id" << "1";
        // Logbook "0" with a type other than "0" is still sent, unlike the pair "0","0" in
        // guardsSendNothing. The answer has no data, so the pointer must find nothing in the
        // result.
        QTest::newRow("step status of logbook 0") << "getQualificationStatus" << QByteArray(R"(["0","1002"])")
                                                  << "GET" << "api/v1/LogBook/Step/0/1002" << "/data" << "<absent>";
        QTest::newRow("mode") << "updateLogbookMode" << QByteArray(R"({"logBookID":1,"isOffline":true})") << "PUT"
                              << "api/v1/LogBook/UpdateLogBookMode" << "/data" << "1";
        QTest::newRow("common values") << "getCommonValues" << QByteArray(R"(["1"])") << "GET"
                                       << "api/v1/LogBook/CommonValues/1/fr" << "/data/equipmentRange/maxWeight"
                                       << R"("220 g")";
        // The document is Base64 text, and the opening quote belongs to the value because JSON
        // text is compared. Five bytes, "%PDF-", fill six characters and part of a seventh: the
        // final 0 also holds the top two bits of the next byte, which are 00 when a digit follows,
        // as in "%PDF-1".
        QTest::newRow("report document") << "getLogBookDocument" << QByteArray(R"(["1"])") << "GET"
                                         << "api/v1/Document/1/fr" << "/data" << "\"JVBERi0*";  // "%PDF-"
        // Both addresses travel as one argument and must stay one segment.
        QTest::newRow("e-mail, comma inside one segment")
            << "sendEmail" << QByteArray(R"(["1","a@x.org,b@y.org"])") << "GET"
            << "api/v1/EmailLogBookPDF/1/a@x.org,b@y.org/fr" << "/data" << "1";
        QTest::newRow("e-mail, slash stays in its segment")
            << "sendEmail" << QByteArray(R"(["1","a/../b@x.org"])") << "GET"
            << "api/v1/EmailLogBookPDF/1/a%2F..%2Fb@x.org/fr" << "/data" << "1";
        QTest::newRow("review") << "reviewLogBook" << QByteArray::fromStdString(reviewBody.dump()) << "POST"
                                << "api/v1/LogBook/Review" << "/data" << "1";
        // Nothing has been reviewed yet in this run, so the suggestion is the qualificationOfficer
        // of logBookForm, "Quinn Officer". After a review the reviewer takes that place, as
        // reviewMovesTheLogbookOn shows.
        QTest::newRow("reviewer suggestion")
            << "getQualificationReviewer" << QByteArray(R"({"logBookID":1,"language":"fr","qualificationTypeID":1001})")
            << "POST" << "api/v1/LogBook/Reviewer" << "/data/reviewerFirstName" << R"("Quinn")";
        QTest::newRow("field edit") << "editQualification" << QByteArray::fromStdString(editBody("230 g").dump())
                                    << "POST" << "api/v1/LogBook/Qualification" << "/data" << "1";
        // The list is empty because the edit in the row above belongs to another run: init() has
        // prepared the server again since then.
        QTest::newRow("field history")
            << "getTransaction"
            << QByteArray(R"({"logbookID":1,"qualificationID":1,"fieldID":0,"fieldName":"dqMaxWeight","language":"fr"})")
            << "POST" << "api/v1/LogBook/QualificationTransactions" << "/data/transactions" << "[]";
        QTest::newRow("manufacturers") << "getManufacturers" << QByteArray("[]") << "GET"
                                       << "api/v1/LogBook/Manufacturer" << "/data/1" << R"("Demo Scales Ltd")";
        // Manufacturer "7" is asked for and has no types, which gives an empty object; "0" is not
        // asked for at all, as guardsSendNothing shows.
        QTest::newRow("equipment types, no language") << "getEquipmentTypes" << QByteArray(R"(["7"])") << "GET"
                                                      << "api/v1/LogBook/EquipmentTypes/7" << "/data" << "{}";
        // The path is written as decoded, so the space in the type stands here as a plain space.
        QTest::newRow("models, no language") << "getModelType" << QByteArray(R"(["Analytical balance"])") << "GET"
                                             << "api/v1/LogBook/Models/Analytical balance" << "/data/EquipmentName"
                                             << R"("Analytical balance DX-200")";
        QTest::newRow("ranges") << "getEquipmentRanges" << QByteArray(R"(["Analytical balance"])") << "GET"
                                << "api/v1/LogBook/Ranges/Analytical balance/fr" << "/data/0/readOutWeight"
                                << R"("0.1 mg")";
        QTest::newRow("maintenance interval, none yet") << "getMaintenanceFrequency" << QByteArray(R"(["1"])") << "GET"
                                                        << "api/v1/QR/Maintenance/1/fr" << "/data" << "<absent>";
        QTest::newRow("sample logbook") << "getSampleLogbook" << QByteArray("[]") << "GET" << "api/v1/LogBook/Sample"
                                        << "/data" << "2";
    }
    // Checks the request before the result, so that a wrong path or body shows up as such and not
    // as a strange answer.
    void operationsSendTheirRequests()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, input);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        const Json in = json::parse(input);
        // Renewed before the run, because the operation reads the key when it is called. With a
        // key left from an earlier row, the comparison below could not tell this row's key from an
        // old one.
        logBookRowKey() = RequestKey::generate();
        const QString result = runLogBookOperation(operation, in);

        const Json request = _server.server.lastRequest();
        QCOMPARE(QString::fromStdString(request["method"].get<std::string>()), method);
        // The expected path is wrapped like a recorded request, so both sides are split and
        // decoded by the same function.
        QCOMPARE(RepositoryTestServer::segments(request), RepositoryTestServer::segments({{"path", path.toStdString()}}));
        QCOMPARE(request["body"], method == "GET" ? Json() : in);  // sent unchanged
        // The creation, the review and a field's change carry the key they were given; reads none.
        const bool writes = operation == QLatin1String("createLogBook") || operation == QLatin1String("reviewLogBook")
                            || operation == QLatin1String("editQualification");
        // Json() is null and stands for a request without a key. The mode change is a PUT, yet it
        // is expected to carry none, just like the reads.
        QCOMPARE(request["idempotencyKey"], writes ? Json(logBookRowKey().text().toStdString()) : Json());

        // With exceptions switched off, text that is not JSON gives a discarded value. An
        // operation that ended in a bare error name therefore fails at the next check, which
        // prints that name.
        const Json decoded = Json::parse(result.toStdString(), nullptr, false);
        QVERIFY2(!decoded.is_discarded(), qPrintable(result));
        QVERIFY2(valueMatches(decoded, pointer, value), qPrintable(result));
    }

    // Inputs that must be settled without the server. The quotes around "<nothing>" mark it as a
    // JSON result; ArgumentError stands without them because it is the name of an exception.
    void guardsSendNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("column \"0\"") << "getColumnFiltersList" << QByteArray(R"(["0"])") << R"("<nothing>")";
        QTest::newRow("logbook without id") << "getLogBook" << QByteArray(R"([""])") << R"("<nothing>")";
        QTest::newRow("status without id") << "getLogBookStatus" << QByteArray(R"([""])") << R"("<nothing>")";
        QTest::newRow("step status 0/0") << "getQualificationStatus" << QByteArray(R"(["0","0"])") << R"("<nothing>")";
        QTest::newRow("step status without logbook, type 0")
            << "getQualificationStatus" << QByteArray(R"(["","0"])") << R"("<nothing>")";
        // For the step status both arguments decide. Type "0" gives nothing when the logbook is
        // "0" or empty, while an empty logbook with a real type is an error.
        QTest::newRow("step status without logbook, a type")
            << "getQualificationStatus" << QByteArray(R"(["","1001"])") << "ArgumentError";
        QTest::newRow("common values of \"0\"") << "getCommonValues" << QByteArray(R"(["0"])") << R"("<nothing>")";
        QTest::newRow("document without id") << "getLogBookDocument" << QByteArray(R"([""])") << R"("<nothing>")";
        QTest::newRow("e-mail without logbook") << "sendEmail" << QByteArray(R"(["","a@x.org"])") << R"("<nothing>")";
        QTest::newRow("e-mail without address") << "sendEmail" << QByteArray(R"(["1",""])") << R"("<nothing>")";
        QTest::newRow("types of manufacturer \"0\"") << "getEquipmentTypes" << QByteArray(R"(["0"])") << R"("<nothing>")";
        QTest::newRow("models without type") << "getModelType" << QByteArray(R"([""])") << R"("<nothing>")";
        QTest::newRow("ranges without type") << "getEquipmentRanges" << QByteArray(R"([""])") << R"("<nothing>")";
    }
    void guardsSendNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        // Taken after init(), whose own creations have already been counted, so the difference
        // belongs to this operation alone.
        const qint64 before = _server.requestCount();
        QCOMPARE(runLogBookOperation(operation, json::parse(input)), expected);
        // An unchanged count is what proves that nothing was sent; the result by itself does not
        // show it.
        QCOMPARE(_server.requestCount(), before);
    }

    // What an answer without data, or an answer of another kind, gives.
    void answersWithoutData_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("input");
        // The beginning of the request's path is enough: "api/v1/LogBook/Step" covers the request
        // to api/v1/LogBook/Step/1/1001.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        // The empty values are written out from default-constructed objects, so the expectations
        // follow when one of these types gains a field.
        const QString emptyLogBook = QString::fromStdString(LogBook().toJson().dump());
        const QString emptyStatus = QString::fromStdString(LogBookStatus().toJson().dump());
        const QString emptyResponse = QString::fromStdString(TulvoResponse().toJson().dump());
        QTest::newRow("logbook, data empty text") << "getLogBook" << QByteArray(R"(["1"])") << "api/v1/LogBook/1"
                                                  << QByteArray(R"({"responseCode":10000,"data":""})") << emptyLogBook;
        QTest::newRow("logbook, data null") << "getLogBook" << QByteArray(R"(["1"])") << "api/v1/LogBook/1"
                                            << QByteArray(R"({"responseCode":10000,"data":null})") << emptyLogBook;
        QTest::newRow("logbook, answer null") << "getLogBook" << QByteArray(R"(["1"])") << "api/v1/LogBook/1"
                                              << QByteArray("null") << emptyLogBook;
        QTest::newRow("status, data empty object") << "getLogBookStatus" << QByteArray(R"(["1"])")
                                                   << "api/v1/LogBook/Status" << QByteArray(R"({"data":{}})")
                                                   << emptyStatus;
        QTest::newRow("step status, no data") << "getQualificationStatus" << QByteArray(R"(["1","1001"])")
                                              << "api/v1/LogBook/Step" << QByteArray(R"({"responseCode":10000})")
                                              << emptyResponse;
        QTest::newRow("sample, empty object") << "getSampleLogbook" << QByteArray("[]") << "api/v1/LogBook/Sample"
                                              << QByteArray("{}") << emptyResponse;
        QTest::newRow("sample, answer null") << "getSampleLogbook" << QByteArray("[]") << "api/v1/LogBook/Sample"
                                             << QByteArray("null") << emptyResponse;
        // Unlike the logbook rows, the result is not replaced by an empty object: version,
        // responseCode and even the null error are kept, and only the null data is left out. The
        // comparison is by text, so the order of the members counts too.
        QTest::newRow("common values keep the envelope")
            << "getCommonValues" << QByteArray(R"(["1"])") << "api/v1/LogBook/CommonValues"
            << QByteArray(R"({"version":"1.0","responseCode":10000,"error":null,"data":null})")
            << R"({"version":"1.0","responseCode":10000,"error":null})";
        // A list where an object is expected is an error, not an empty result. The next row does
        // the reverse and gives an object where data should be a list.
        QTest::newRow("common values, a list") << "getCommonValues" << QByteArray(R"(["1"])")
                                               << "api/v1/LogBook/CommonValues" << QByteArray("[1]") << "JsonTypeError";
        QTest::newRow("ranges, wrong kind") << "getEquipmentRanges" << QByteArray(R"(["Bench scale"])")
                                            << "api/v1/LogBook/Ranges" << QByteArray(R"({"data":{"maxWeight":"1"}})")
                                            << "JsonTypeError";
        QTest::newRow("dashboard, 500") << "getQualificationsList" << QByteArray("{}") << "api/v1/Dashboard"
                                        << QByteArray() << "DataException*";
        QTest::newRow("sample, server failure") << "getSampleLogbook" << QByteArray("[]") << "api/v1/LogBook/Sample"
                                                << QByteArray("<html>") << "DataException*";
    }
    void answersWithoutData()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        // The expected text also picks the status the server answers with: a row that expects
        // DataException gets a 500, all others a 200. A new failure row therefore has to begin
        // with that name.
        const bool failure = expected.startsWith("DataException");
        // Set up only now, when the creations in init() have already had their normal answers.
        QVERIFY(_server.script(path, answer, failure ? 500 : 200));
        const QString result = runLogBookOperation(operation, json::parse(input));
        // A trailing star asks for the beginning only: "DataException*" accepts whatever message
        // follows the name.
        if (expected.endsWith('*'))
            QVERIFY2(result.startsWith(expected.chopped(1)), qPrintable(result));
        else
            QCOMPARE(result, expected);
    }

    // The review closes the DQ: the logbook moves on to the IQ, and the
    // reviewer is suggested for the next review.
    void reviewMovesTheLogbookOn()
    {
        QCOMPARE(awaitTask(LogBookRepo().reviewLogBook(reviewBody, RequestKey::generate())).data, 1);
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus("1"));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, "IQ");
        // init() created the DQ with status 1; the review raises it to 4.
        QCOMPARE(status->data->designQualificationStatus->status, 4);
        QCOMPARE(status->data->designQualificationStatus->qualificationReviewedBy, "Rhea Reviewer");

        // Before a review the same query suggests the officer from logBookForm. "Head of lab"
        // stands in reviewBody alone, so it shows that the suggestion now comes from the review.
        const TulvoResponse reviewer = awaitTask(
            LogBookRepo().getQualificationReviewer({{"logBookID", 1}, {"language", "fr"}, {"qualificationTypeID", 1001}}));
        QCOMPARE(Reviewer::fromJson(reviewer.data).reviewerDesignation, "Head of lab");
    }

    // Edits build up the field's history and change the stored step record.
    void editsBuildTheFieldHistory()
    {
        // Saved first so that the step record holds "220 g"; the edits below then have a stored
        // value to change.
        const Json step2{{"isSavedForLater", false}, {"designQualificationID", 1}, {"logBookID", 1},
                         {"dqMaxWeight", "220 g"}};
        QCOMPARE(awaitTask(DQRepo().updateDQStep2(step2, RequestKey::generate())).data, 1);
        awaitTask(LogBookRepo().editQualification(editBody("230 g"), RequestKey::generate()));
        awaitTask(LogBookRepo().editQualification(editBody("240 g"), RequestKey::generate()));

        const Json query{{"logbookID", 1}, {"qualificationID", 1}, {"fieldID", 0}, {"fieldName", "dqMaxWeight"},
                         {"language", "fr"}};
        const EditedFieldDetails history = EditedFieldDetails::fromJson(awaitTask(LogBookRepo().getTransaction(query)).data);
        QVERIFY(history.transactions);
        QCOMPARE(history.transactions->size(), 2u);
        // The history runs from the oldest edit to the newest, so index 1 is the second one.
        QCOMPARE(history.transactions->at(1).newValue, "240 g");
        QCOMPARE(history.fieldInfo->fieldName, "dqMaxWeight");

        const DQView details = awaitTask(
            DQRepo().getDQDetails({{"language", "fr"}, {"logBookID", 1}, {"designQualificationID", 1}, {"stepNo", 2}}));
        QCOMPARE(details.data->designQualificationStep2->dqMaxWeight, "240 g");
        // Two edits of one field leave two transactions but a single entry among the edited
        // fields, with the step number that the edits sent.
        QCOMPARE(details.data->editedFields->size(), 1u);
        QCOMPARE(details.data->editedFields->front().stepNo, 2);
    }

    // The dashboard pages through the logbooks the server keeps.
    void dashboardPages()
    {
        // With the logbook of init() this makes five, LB-00001 to LB-00005. The bodies are
        // identical; each creation has its own key and counts as a new logbook.
        for (int i = 0; i < 4; ++i)
            awaitTask(LogBookRepo().createLogBook(logBookForm, RequestKey::generate()));
        // In descending order page 1 holds numbers 5 and 4 and page 2 holds 3 and 2, so this page
        // begins with LB-00003. The total still counts all five, not just the two on the page.
        const Json request{{"logBooks", Json::object()}, {"sortParam", "logBookNumber"}, {"sortOrder", "desc"},
                           {"noOfItems", 2}, {"pageNo", 2}, {"isExport", false}, {"userID", "1"}};
        const DashboardView page = awaitTask(LogBookRepo().getQualificationsList(request));
        QCOMPARE(page.data->totalRecords, 5);
        QCOMPARE(page.data->filteredList->size(), 2u);
        QCOMPARE(page.data->filteredList->at(0).logBookNumber, "LB-00003");
        // No DQ was created for this logbook, and it still stands at "DQ".
        QCOMPARE(page.data->filteredList->at(0).qualificationStatus->currentQualification, "DQ");
        QCOMPARE(page.data->filteredList->at(0).logBookStartOff->companyName, "Acme Lab");
    }

    // Online edits send no user name or visa: the history names the
    // signed-in user; an uploaded offline edit keeps its own.
    void historyNamesTheEditor()
    {
        const Json step2{{"isSavedForLater", false}, {"designQualificationID", 1}, {"logBookID", 1},
                         {"dqMaxWeight", "220 g"}};
        QCOMPARE(awaitTask(DQRepo().updateDQStep2(step2, RequestKey::generate())).data, 1);
        // editBody() fills in the very name and visa that are expected from the server. They are
        // set to null here, or the test would pass on the values it sent itself.
        Json online = editBody("230 g");
        online["transactions"][0]["userName"] = nullptr;
        online["transactions"][0]["visa"] = nullptr;
        awaitTask(LogBookRepo().editQualification(online, RequestKey::generate()));
        Json offline = editBody("240 g");
        // A name other than the signed-in user's, so that an overwritten one would be noticed.
        offline["transactions"][0]["userName"] = "Olga Offline";
        offline["transactions"][0]["visa"] = "OO";
        awaitTask(LogBookRepo().editQualification(offline, RequestKey::generate()));

        const Json query{{"logbookID", 1}, {"qualificationID", 1}, {"fieldID", 0}, {"fieldName", "dqMaxWeight"},
                         {"language", "fr"}};
        const EditedFieldDetails history = EditedFieldDetails::fromJson(awaitTask(LogBookRepo().getTransaction(query)).data);
        QVERIFY(history.transactions);
        QCOMPARE(history.transactions->size(), 2u);
        QCOMPARE(history.transactions->at(0).userName, "Dana Demo");
        QCOMPARE(history.transactions->at(0).visa, "DD");
        QCOMPARE(history.transactions->at(1).userName, "Olga Offline");
        QCOMPARE(history.transactions->at(1).visa, "OO");
    }

    // The search text goes into every searchable column; a logbook is found
    // when any one of them holds it. "All" lists every status.
    void dashboardSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("status");
        // The whole list is compared, so order and repeated names count, not just which companies
        // are found.
        QTest::addColumn<QStringList>("companies");
        QTest::newRow("no search, All") << "" << "All" << QStringList{"Acme Lab", "Beta Works", "Acme Lab"};
        QTest::newRow("no search, no status") << "" << "" << QStringList{"Acme Lab", "Beta Works", "Acme Lab"};
        QTest::newRow("company") << "beta" << "All" << QStringList{"Beta Works"};
        // "Sample Weighing Co" is the manufacturer of the second logbook only, and no company name
        // contains the text.
        QTest::newRow("manufacturer only") << "sample weighing" << "All" << QStringList{"Beta Works"};
        QTest::newRow("logbook number") << "LB-00003" << "All" << QStringList{"Acme Lab"};
        // The form sends no such name: all three logbooks are created by the signed-in user, Dana
        // Demo.
        QTest::newRow("executed by") << "dana" << "All" << QStringList{"Acme Lab", "Beta Works", "Acme Lab"};
        // Logbooks 1 and 3 match. The third has no DQ yet and counts as in progress all the same.
        QTest::newRow("in progress") << "acme" << "In-Progress" << QStringList{"Acme Lab", "Acme Lab"};
        QTest::newRow("completed") << "" << "Completed" << QStringList{};
        QTest::newRow("nothing") << "nowhere" << "All" << QStringList{};
    }
    void dashboardSearch()
    {
        QFETCH(QString, search);
        QFETCH(QString, status);
        QFETCH(QStringList, companies);
        // Together with init() this gives logbook 1 of Acme Lab, 2 of Beta Works and 3 of Acme
        // Lab. Sorted by number, Beta Works stands between the other two.
        Json beta = logBookForm;
        beta["companyName"] = "Beta Works";
        beta["manufacturer"] = "Sample Weighing Co";
        awaitTask(LogBookRepo().createLogBook(beta, RequestKey::generate()));
        awaitTask(LogBookRepo().createLogBook(logBookForm, RequestKey::generate()));

        DashboardListRequest request;
        request.setSortOrder(true);
        // Search text and status are both plain text next to each other, so swapping them would
        // compile and only change what is found.
        const Json body = request.prepare(1, "25", search, status, "logBookNumber", "1");
        const DashboardView page = awaitTask(LogBookRepo().getQualificationsList(body));
        QVERIFY(page.data && page.data->filteredList);
        QStringList found;
        // A row without a company name adds an empty text instead of being passed over, so it
        // shows up as a difference.
        for (const auto &row : *page.data->filteredList)
            found << row.logBookStartOff->companyName.value_or(QString());
        QCOMPARE(found, companies);
    }

    // The create request names the service contract by its attachment only;
    // the logbook read back carries the uploaded file's name.
    void serviceContractKeepsItsFileName()
    {
        // The upload has to come first, because its answer is the number that the create request
        // then names.
        const TulvoResponse added = awaitTask(AttachmentRepo().addAttachment(
            {{QStringLiteral("title"), QStringLiteral("contract.pdf")}},
            FilePart{.fileName = QStringLiteral("contract.pdf"), .contents = "%PDF-1.4"}, RequestKey::generate()));
        // logBookForm itself has null for the contract. Without this check an upload that gave no
        // number would go on as a form without a contract and fail only at the end.
        QVERIFY(added.data.is_number_integer());
        Json form = logBookForm;
        form["uploadServiceContract"] = added.data;
        const TulvoResponse created = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate()));
        // The answer holds the id as a number, while getLogBook() takes text.
        const QString id = QString::number(created.data["id"].get<qint64>());
        const std::optional<LogBook> read = awaitTask(LogBookRepo().getLogBook(id));
        QVERIFY(read && read->data);
        // The form carried just the number, so the name must have come from the stored attachment.
        QCOMPARE(read->data->serviceContractFileName, "contract.pdf");
    }

private:
    RepositoryTestServer _server;
};

// The .moc file included below has to come after the class: Q_OBJECT stands in a .cpp file, and
// the generated code needs the full definition.
TULVO_TEST_GUILESS_MAIN(TestLogBookRepo)
#include "tst_LogBookRepo.moc"
