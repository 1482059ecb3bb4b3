/*
 * Reads login, user and attachment answers from JSON into records and compares what the records
 * write back. The login answer is the strict one: it needs a data object, while the attachment
 * envelope accepts a null one. The slots share the sample loginAnswer, which is also written and
 * read again as a user record to show which fields survive that change of type. Fields of the
 * wrong JSON type must raise JsonTypeError rather than be converted.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/common/AttachmentDetails.h"
#include "domain/model/common/AuthLoginResponse.h"
#include "domain/model/common/UserDetails.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// The user id is a text here, "17", whereas the user record further down takes a number under a
// differently spelt key.
const char *loginAnswer = R"({"version":"1.0","responseCode":10000,"error":{},"data":{
    "showSampleLogBook":true,"token":"eyJ.a.b","ssoToken":null,"refreshToken":"r-1","firstName":"Eve",
    "lastName":"Berg","fuName":"Eve Berg","userId":"17","userStatus":"Active","emailId":"eve@example.org",
    "visa":"EB","signature":"iVBORw0KGgo="}})";

} // namespace

class TestUserRecords : public QObject {
    Q_OBJECT
private slots:
    // Values inside "data" can be read directly from the answer object. Those copies must not
    // appear beside "data" when the answer is written, or the stored form would hold each value
    // twice.
    void loginAnswerKeepsCopiesButWritesPlainEnvelope()
    {
        const auto answer = AuthLoginResponse::fromJson(Json::parse(loginAnswer));
        QCOMPARE(*answer.token, QStringLiteral("eyJ.a.b"));
        QCOMPARE(*answer.refreshToken, QStringLiteral("r-1"));
        QCOMPARE(*answer.userId, QStringLiteral("17"));
        QCOMPARE(*answer.fuName, QStringLiteral("Eve Berg"));
        QCOMPARE(*answer.emailId, QStringLiteral("eve@example.org"));
        QCOMPARE(*answer.signature, QStringLiteral("iVBORw0KGgo="));
        QCOMPARE(*answer.showSampleLogBook, true);
        QCOMPARE(samples::dumped(answer.toJson()),
                 samples::compact(R"({"version":"1.0","responseCode":10000,"error":{},"data":{"token":"eyJ.a.b","ssoToken":null,
                     "refreshToken":"r-1","firstName":"Eve","lastName":"Berg","fuName":"Eve Berg","userId":"17",
                     "userStatus":"Active","emailId":"eve@example.org","visa":"EB","signature":"iVBORw0KGgo=",
                     "showSampleLogBook":true}})"));
    }

    void loginAnswerEdges()
    {
        // A null token is read as an absent one and does not stop the fields after it from being
        // read.
        const auto nullToken = AuthLoginResponse::fromJson(
            Json::parse(R"({"responseCode":10000,"data":{"token":null,"firstName":"Eve"}})"));
        QVERIFY(!nullToken.token);
        QCOMPARE(*nullToken.firstName, QStringLiteral("Eve"));
        // An empty data object is enough for a refusal to be read, so the caller gets the code
        // 10008 instead of an exception.
        const auto refused = AuthLoginResponse::fromJson(Json::parse(R"({"responseCode":10008,"data":{}})"));
        QCOMPARE(*refused.responseCode, AuthLoginResponse::unauthorisedCode);
        const AuthLoginResponse none;  // what the login builds for an answer without data
        QVERIFY(!none.responseCode && !none.data && !none.token);
    }

    void loginAnswerFailures_data()
    {
        // Rows that test a field's type keep the rest valid. "code as text", for example, has a
        // proper data object, so the exception can come from the quoted code alone.
        QTest::addColumn<QString>("input");
        QTest::newRow("no data") << R"({"responseCode":10008})";
        QTest::newRow("null data") << R"({"responseCode":10008,"data":null})";
        QTest::newRow("data not an object") << R"({"data":"x"})";
        QTest::newRow("userId as number") << R"({"data":{"userId":17}})";
        QTest::newRow("code as text") << R"({"responseCode":"20000","data":{}})";
    }
    void loginAnswerFailures()
    {
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, AuthLoginResponse::fromJson(json::parse(input)));
    }

    void storedLoginReadsBackAsUser()
    {
        // Goes through toJson() first, because the user is read from the written form of the login
        // and not from the server's text.
        const Json stored = AuthLoginResponse::fromJson(Json::parse(loginAnswer)).toJson();
        const auto user = UserDetails::fromJson(stored["data"]);
        // The login's "emailId" and "userId" are not the user's "email" and "userID", so both end
        // up null. Names, visa and signature have the same keys in both records and are carried
        // over.
        QCOMPARE(samples::dumped(user.toJson()),
                 samples::compact(R"({"firstName":"Eve","lastName":"Berg","addressLine1":null,"addressLine2":null,
                     "email":null,"userID":null,"telephone":null,"signature":"iVBORw0KGgo=","visa":"EB",
                     "active":null})"));
    }

    void userRoundTripAndTypeError()
    {
        // "active" is a text, "true", and must stay one. The empty second address line must also
        // stay an empty text and not become null.
        const char *in = R"({"version":"1.0","responseCode":10000,"error":null,"data":{"active":"true",
            "firstName":"Eve","lastName":"Berg","addressLine1":"Main Street 1","addressLine2":"",
            "email":"eve@example.org","userID":17,"telephone":"+49 30 1","signature":null,"visa":"EB"}})";
        QCOMPARE(samples::dumped(User::fromJson(Json::parse(in)).toJson()),
                 samples::compact(R"({"version":"1.0","responseCode":10000,"error":null,"data":{"firstName":"Eve",
                     "lastName":"Berg","addressLine1":"Main Street 1","addressLine2":"","email":"eve@example.org",
                     "userID":17,"telephone":"+49 30 1","signature":null,"visa":"EB","active":"true"}})"));
        // The same id that is accepted as 17 above is refused as "17".
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserDetails::fromJson(Json::parse(R"({"userID":"17"})")));
    }

    void attachments()
    {
        const char *in = R"({"version":"1.0","responseCode":10000,"error":{},"data":{"fileStatus":true,"id":812,
            "fileType":"application/pdf","fileName":"contract.pdf","fileContents":"JVBERi0="}})";
        QCOMPARE(samples::dumped(FileAttachment::fromJson(Json::parse(in)).toJson()),
                 samples::compact(R"({"version":"1.0","responseCode":10000,"error":{},"data":{"id":812,
                     "fileType":"application/pdf","fileName":"contract.pdf","fileContents":"JVBERi0=",
                     "fileStatus":true}})"));
        // Zero and the empty text count as values and are kept, while keys missing from the input
        // are written as null.
        QCOMPARE(samples::dumped(AttachmentDetails::fromJson(Json::parse(R"({"id":0,"fileType":""})")).toJson()),
                 samples::compact(R"({"id":0,"fileType":"","fileName":null,"fileContents":null,"fileStatus":null})"));
        // Contents are kept as sent, whatever their kind.
        QCOMPARE(samples::dumped(AttachmentDetails::fromJson(Json::parse(R"({"fileContents":[1,2]})")).toJson()["fileContents"]),
                 QStringLiteral("[1,2]"));
        // Unlike the login answer, an attachment envelope with null data is read without an error
        // and has no record.
        QVERIFY(!FileAttachment::fromJson(Json::parse(R"({"data":null})")).data);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, AttachmentDetails::fromJson(Json::parse(R"({"id":"812"})")));
    }
};

TULVO_TEST_GUILESS_MAIN(TestUserRecords)
#include "tst_UserRecords.moc"
