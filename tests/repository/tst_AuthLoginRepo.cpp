#include "repository/AuthLoginRepo.h"

#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"
#include "support/StandinServer.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// The keys that storedSession() reads. A key missing from this list is not noticed when a refused
// login changes it.
const QStringList sessionKeys{"appLoginUserEmailId", "appFirstName", "appLastName", "appFUName", "appVisa",
                              "appUserId", "token", "refreshToken", "authenticated", "isValidSession"};

// In a new store the tests expect "0" for a key that was never written. "<empty>" appears when the
// read itself yields no value.
QString stored(const QString &key)
{
    return awaitTask(TulvoLocalStorage::readFromStore(key)).value_or("<empty>");
}

void store(const QString &key, const QString &value)
{
    awaitTask(TulvoLocalStorage::writeToStore(key, value));
}

// Gathers the session into one map, so that a single comparison covers the listed keys together.
QMap<QString, QString> storedSession()
{
    QMap<QString, QString> values;
    for (const QString &key : sessionKeys)
        values[key] = stored(key);
    return values;
}

} // namespace

class TestAuthLoginRepo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(_server.start());
        QVERIFY(_logs.isValid());
    }

    void init()
    {
        // The process identifier keeps test programs that run side by side apart, and the round
        // gives each test and each data row a store of its own.
        TulvoLocalStorage::setServiceName(
            QStringLiteral("TulvoTest-auth-%1-%2").arg(QCoreApplication::applicationPid()).arg(++_round));
        // Set anew each time, because loginFailuresReachTheCaller() lowers this value to "1".
        _server.pointAppSettingsAtIt("3");
        QVERIFY(_server.control({{"reset", true}}));
        store("token", "0");
    }

    void demoUserLogsIn()
    {
        const AuthLoginResponse answer = awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        QCOMPARE(answer.responseCode, 10000);
        // The later checks dereference the token, so its presence is settled first; QVERIFY leaves
        // the test when it fails.
        QVERIFY(answer.token && !answer.token->isEmpty());
        QCOMPARE(answer.showSampleLogBook, false);
        QCOMPARE(stored("token"), *answer.token);
        QCOMPARE(stored("refreshToken"), *answer.refreshToken);
        QCOMPARE(stored("appLoginUserEmailId"), "demo@tulvo.invalid");
        QCOMPARE(stored("appFirstName"), "Dana");
        QCOMPARE(stored("appLastName"), "Demo");
        QCOMPARE(stored("appFUName"), "Dana Demo");
        QCOMPARE(stored("appVisa"), "DD");
        QCOMPARE(stored("appUserId"), "1");
        // The session flags of a successful login are the login screen's to write.
        QCOMPARE(stored("authenticated"), "0");

        // The new token is carried by the next request.
        const User user = awaitTask(_repo.getLoggedInUserDetails("1"));
        QVERIFY(user.data);
        QCOMPARE(user.data->firstName, "Dana");
        QCOMPARE(user.data->userID, 1);
        QCOMPARE(user.data->email, "demo@tulvo.invalid");
    }

    void refusedLoginsStoreOnlyTheFlags_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint64>("code");
        QTest::newRow("restricted") << "restricted" << "restricted1234" << qint64(10007);
        QTest::newRow("unauthorised") << "unauthorised" << "unauthorised1234" << qint64(10008);
        // -1 marks an answer that carries no response code; the comparison below turns it into an
        // empty optional.
        QTest::newRow("wrong password") << "demo" << "wrong" << qint64(-1);
        QTest::newRow("unknown user") << "nobody" << "demo1234" << qint64(-1);
    }
    void refusedLoginsStoreOnlyTheFlags()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(qint64, code);
        // Recognisable values that no login would write, so that an overwritten or cleared key
        // shows up in the comparison.
        store("token", "keep");
        store("appUserId", "9");
        auto before = storedSession();
        const AuthLoginResponse answer = awaitTask(_repo.validateUserLogin(userName, password));
        QVERIFY(!answer.token);
        // An answer without data decodes as an empty answer, without a code.
        QCOMPARE(answer.responseCode, code < 0 ? std::nullopt : std::optional<qint64>(code));
        // The expected state is the earlier one with just the two flags changed. Comparing whole
        // maps proves that the token, the user and the names were left as they were.
        before["authenticated"] = "false";
        before["isValidSession"] = "false";
        QCOMPARE(storedSession(), before);
    }

    void loginAnswerDecoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");       // "<none>" when absent
        QTest::addColumn<QString>("visa");        // stored "appVisa"
        QTest::addColumn<QString>("refresh");     // stored "refreshToken"
        QTest::newRow("data null") << QByteArray(R"({"data":null,"responseCode":20016})") << "<none>" << "0" << "0";
        QTest::newRow("data empty text") << QByteArray(R"({"data":"","responseCode":10000})") << "<none>" << "0" << "0";
        QTest::newRow("no body") << QByteArray() << "<none>" << "0" << "0";
        // The visa is optional: the login counts, and "appVisa" keeps the "0" of an unwritten key.
        QTest::newRow("token without visa")
            << QByteArray(R"({"responseCode":10000,"data":{"token":"t1","refreshToken":"r1","userId":"5"}})")
            << "t1" << "0" << "r1";
        // A session that cannot be renewed, or that names no user, is none.
        QTest::newRow("token without refresh token")
            << QByteArray(R"({"responseCode":10000,"data":{"token":"t2","userId":"5","visa":"AB"}})") << "<none>"
            << "0" << "0";
        QTest::newRow("token without user")
            << QByteArray(R"({"responseCode":10000,"data":{"token":"t2","refreshToken":"r2","visa":"AB"}})")
            << "<none>" << "0" << "0";
        // The other two required values are present here, so it is the single space as token that
        // makes the login invalid.
        QTest::newRow("blank token")
            << QByteArray(R"({"responseCode":10000,"data":{"token":" ","refreshToken":"r2","userId":"5"}})")
            << "<none>" << "0" << "0";
        QTest::newRow("token null") << QByteArray(R"({"responseCode":10000,"data":{"token":null}})")
                                    << "<none>" << "0" << "0";
    }
    void loginAnswerDecoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        QFETCH(QString, visa);
        QFETCH(QString, refresh);
        // An empty body is sent with status 204, the others with 200.
        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", body.isEmpty() ? 204 : 200},
                                            {"body", body.toStdString()}}}}));
        const AuthLoginResponse answer = awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        QCOMPARE(answer.token.value_or("<none>"), token);
        QCOMPARE(stored("appVisa"), visa);
        QCOMPARE(stored("refreshToken"), refresh);
        // A refusal writes "false". An accepted login leaves the flag unwritten, hence "0",
        // because setting it is left to the login screen.
        QCOMPARE(stored("authenticated"), token == "<none>" ? "false" : "0");
    }

    // Fails the login at three points: before it is sent, by a server error, and by an answer that
    // never comes. Each has its own exception type, which callers can tell apart.
    void loginFailuresReachTheCaller()
    {
        // A public address that cannot be looked up fails the login before it is sent.
        QVERIFY(_server.control({{"fault", {{"path", "ip"}, {"status", 200}, {"body", "no address"}}}}));
        QVERIFY_THROWS_EXCEPTION(NetworkException, awaitTask(_repo.validateUserLogin("demo", "demo1234")));
        QCOMPARE(stored("token"), "0");

        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", 503}}}}));
        QVERIFY_THROWS_EXCEPTION(DataException, awaitTask(_repo.validateUserLogin("demo", "demo1234")));

        // A shorter time limit, so that the silent server does not hold up the run. init() sets
        // the usual one again.
        _server.pointAppSettingsAtIt("1");
        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Authentication/Login"}, {"silent", true}}}}));
        QVERIFY_THROWS_EXCEPTION(TimeoutException, awaitTask(_repo.validateUserLogin("demo", "demo1234")));
        // None of the three failures says anything about the credentials, so the flags stay
        // unwritten, unlike after a refusal.
        QCOMPARE(stored("authenticated"), "0");
    }

    // A login the server refuses with 401 or 403 refuses the credentials: it
    // is answered like a refusal in the envelope (no token, its result code
    // when the body is the envelope), never raised as a session that ended.
    void aRefusedLoginIsTheLoginsAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("code");  // 0: none
        const Json restricted{{"version", "1.0"}, {"responseCode", 10007}, {"error", {{"message", "Restricted"}}},
                              {"data", nullptr}};
        // The body "no" is not JSON, so the refusal has to be recognised by the status alone and
        // no code can be read from it.
        QTest::newRow("401 without an envelope") << 401 << "no" << qint64(0);
        QTest::newRow("401 restricted") << 401 << QString::fromStdString(restricted.dump()) << qint64(10007);
        QTest::newRow("403 without an envelope") << 403 << "" << qint64(0);
    }
    void aRefusedLoginIsTheLoginsAnswer()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(qint64, code);
        QVERIFY(_server.control(
            {{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", status}, {"body", body.toStdString()}}}}));
        const AuthLoginResponse answer = awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        QVERIFY(!answer.token);
        // A missing code becomes 0 here, which is how the rows write "none".
        QCOMPARE(answer.responseCode.value_or(0), code);
        QCOMPARE(stored("authenticated"), "false");
        QCOMPARE(stored("isValidSession"), "false");
        // Still the "0" that init() stored: the refusal has not touched the token.
        QCOMPARE(stored("token"), "0");
    }

    void refreshRenewsTheSession()
    {
        const AuthLoginResponse login = awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        awaitTask(_repo.updateRefreshToken(*login.token, *login.refreshToken));
        // Both tokens must change, so a refresh that merely kept the session going would not pass.
        QVERIFY(stored("token") != *login.token);
        QVERIFY(stored("refreshToken") != *login.refreshToken);
        // Unlike a login, the refresh sets the session flags itself.
        QCOMPARE(stored("authenticated"), "true");
        QCOMPARE(stored("isValidSession"), "true");
        // The renewed token works, the old one no longer does.
        QCOMPARE(awaitTask(_repo.getLoggedInUserDetails("1")).data->visa, "DD");
        // Requests take their token from the store, so writing the old one back is enough to send
        // it once more.
        store("token", *login.token);
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(_repo.getLoggedInUserDetails("1")));
    }

    void refreshAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("flags");
        // An answer without data leaves both old tokens in place and marks the session as not
        // valid.
        QTest::newRow("no data") << QByteArray(R"({"responseCode":10008})") << "old" << "oldR" << "false";
        // A refresh may come without a new refresh token, where a login may not. The old "oldR" is
        // not kept: "0" takes its place.
        QTest::newRow("token without refresh token") << QByteArray(R"({"responseCode":10000,"data":{"token":"n"}})")
                                                     << "n" << "0" << "true";
    }
    void refreshAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        QFETCH(QString, refresh);
        QFETCH(QString, flags);
        // Differs from the tokens in the rows and from "0", so a kept, a replaced and a reset
        // token can be told apart.
        store("token", "old");
        store("refreshToken", "oldR");
        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Authentication/Refresh"}, {"status", 200},
                                            {"body", body.toStdString()}}}}));
        awaitTask(_repo.updateRefreshToken("old", "oldR"));
        QCOMPARE(stored("token"), token);
        QCOMPARE(stored("refreshToken"), refresh);
        QCOMPARE(stored("authenticated"), flags);
        QCOMPARE(stored("isValidSession"), flags);
    }

    void refusedRefreshRaises()
    {
        // Stored as "true" beforehand to show that a refused refresh raises without changing the
        // flag; an answer without data, in contrast, sets it to "false".
        store("authenticated", "true");
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(_repo.updateRefreshToken("x", "y")));
        QCOMPARE(stored("authenticated"), "true");
    }

    void expiredSessionCarries10014()
    {
        awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        QVERIFY(_server.control({{"expireSessions", true}}));
        try {
            awaitTask(_repo.getLoggedInUserDetails("1"));
            // Reached when the call returns normally. An exception of another type is not caught
            // below and fails the test too.
            QFAIL("an expired session must fail");
        } catch (const UnauthorisedException &e) {
            // The server's code reaches the caller inside the exception's text, so the text is
            // searched for it.
            QVERIFY(QString(e.what()).contains("10014"));
        }
    }

    void logoutEndsTheSession()
    {
        awaitTask(_repo.validateUserLogin("demo", "demo1234"));
        const TulvoResponse answer = awaitTask(_repo.authLogout());
        QCOMPARE(answer.responseCode, 10000);
        // The stored token no longer opens anything on the server, so the logout took effect there
        // and not just in the program.
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(_repo.getLoggedInUserDetails("1")));
        // An empty answer gives an empty envelope.
        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Authentication/Logout"}, {"status", 204}}}}));
        // Status 204 has no body. The result is an envelope without a response code, not an
        // exception.
        QCOMPARE(awaitTask(_repo.authLogout()).responseCode, std::nullopt);
    }

    void userDetailsOfAnEmptyAnswer()
    {
        QVERIFY(_server.control({{"fault", {{"path", "api/v1/Users"}, {"status", 200}, {"body", "null"}}}}));
        // A JSON null body gives a user without data, so callers have to test data before they use
        // it.
        QVERIFY(!awaitTask(_repo.getLoggedInUserDetails("42")).data);
    }

    void additionalInfoIsWrittenBare()
    {
        // Neither keys nor values are quoted, so the text is not JSON. Building it with a JSON
        // library would change what is sent and fail here.
        QCOMPARE(AuthLoginRepo::additionalInfoText("2.1", "203.0.113.7", "ABC"),
                 "{tulvoBuildVersion: 2.1, ipAddress: 203.0.113.7, macID: ABC}");
    }

    // The rows fix three rules: the word UUID is dropped in upper or lower case, surrounding
    // blanks and empty lines go, and what remains is the identifier, or empty text if nothing
    // does.
    void machineIdentifier_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("id");
        // The header line and its trailing blanks are dropped, then the blanks and empty lines
        // behind the value, which leaves the 36 characters of the identifier.
        QTest::newRow("command output") << "UUID  \r\n4C4C4544-0042-3510-8052-B4C04F4E3732  \r\n\r\n"
                                        << "4C4C4544-0042-3510-8052-B4C04F4E3732";
        QTest::newRow("machine id") << "0f2d9e6c1b5a4c7e9d3b2a1f0e9d8c7b\n" << "0f2d9e6c1b5a4c7e9d3b2a1f0e9d8c7b";
        // The header word is removed even when the value follows on the same line.
        QTest::newRow("lower-case word") << "uuid abc" << "abc";
        QTest::newRow("only header") << "UUID \r\n \n" << "";
        QTest::newRow("tabs and blank lines") << "\tUUID\t\n\n  ABC-1 \t\n" << "ABC-1";
        QTest::newRow("nothing") << "" << "";
    }
    void machineIdentifier()
    {
        QFETCH(QString, raw);
        QFETCH(QString, id);
        QCOMPARE(stripMachineIdentifier(raw), id);
    }

private:
    StandinServer _server;
    QTemporaryDir _logs;
    AuthLoginRepo _repo;
    // Counts the calls of init() and is raised before use, so the first store name ends in 1.
    int _round = 0;
};

TULVO_TEST_GUILESS_MAIN(TestAuthLoginRepo)
#include "tst_AuthLoginRepo.moc"
