/*
 * Drives APIManager against servers on the loopback address and compares what it sends, what it
 * returns and how it fails. A typical test sets up the next answer, starts a request with call(),
 * runs it to its end with outcome(), which turns result or exception into one text, and then looks
 * at what the server noted. The shared QHttpServer answers from _queue first, then from _script,
 * and records into _seen. Settings, token and session cure are global to the process, so init()
 * resets them before each row. Tests that need a slow, stalling or closing peer point baseurl at a
 * QTcpServer of their own.
 */
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/networking/LowDelaySockets.h"
#include "servicelayer/networking/NetworkErrors.h"

#include "domain/model/common/RecordErrors.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QtTest>
#include <list>
#include <memory>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// What the loopback server saw of the last request.
struct Seen {
    // Upper-case name of the request's method, such as "GET"; a multipart upload shows up here as
    // "POST".
    QByteArray method;
    QByteArray path;  // as sent, percent-encoding intact
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Returns the first header with that name, ignoring letter case as HTTP does for header names.
    // A missing header and one with an empty value both give an empty array.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[k, v] : headers)
            if (k.compare(name, Qt::CaseInsensitive) == 0)
                return v;
        return {};
    }
};

// The answer the loopback server gives next.
struct Script {
    // The tests fill a Script by position, as {status, body, contentType}, so the order of these
    // fields must stay. Fields left out keep the defaults, which make a plain 200 with an empty
    // JSON object.
    int status = 200;
    QByteArray body = "{}";
    QByteArray contentType = "application/json";
    // Such a request is still counted and recorded; its responder waits in _held until
    // answerHeldRequests() uses it or the list is cleared.
    bool silent = false;  // never answer
};

// Runs a call and returns its result as JSON text or its failure as "Kind: text".
QString outcome(QCoro::Task<Json> &&task)
{
    // Handlers are tried from top to bottom, so the one for std::exception has to stay last:
    // further up it would catch each kind derived from it and report "other" instead.
    try {
        // dump() without arguments writes compact JSON, which is why the rows expect {"a":1}
        // without blanks. The text is UTF-8, as fromStdString() expects.
        return QString::fromStdString(awaitTask(std::move(task)).dump());
    } catch (const DataException &e) {
        return "DataException: " + QString(e.what());
    } catch (const BadRequestException &e) {
        return "BadRequestException: " + QString(e.what());
    } catch (const UnauthorisedException &e) {
        return "UnauthorisedException: " + QString(e.what());
    } catch (const TimeoutException &) {
        // From here on only the kind is returned, so rows that expect one of these do not depend
        // on the wording of the message.
        return "TimeoutException";
    } catch (const FormatException &) {
        return "FormatException";
    } catch (const JsonTypeError &) {
        return "JsonTypeError";
    } catch (const ConfigurationError &) {
        return "ConfigurationError";
    } catch (const InvalidPathSegment &) {
        return "InvalidPathSegment";
    } catch (const std::exception &e) {
        // The prefix matches no expected value in the rows, so an unforeseen exception fails the
        // comparison and shows its text there.
        return "other: " + QString(e.what());
    }
}

// Starts one request of the wanted kind and hands its task on without waiting for it. The path
// reaches GET, POST and PUT, the parameter only GET and POST; that is why the test of path
// segments loops over just these two.
QCoro::Task<Json> call(const QString &method, const QString &path = "api/v1/Test", PathParameter parameter = {})
{
    if (method == "GET")
        return APIManager::get(path, parameter);
    if (method == "POST")
        return APIManager::post(path, Json{{"name", "Wägezelle"}}, parameter);
    if (method == "PUT")
        return APIManager::put(path, Json{{"name", "Wägezelle"}});
    // Each other method name ends here, in the tests "FILE". The upload has one text field and one
    // file part and takes a fresh request key for each call; path and parameter are not used.
    return APIManager::postFile({{"title", "report.pdf"}}, FilePart{"file", "report.pdf", "%PDF-1.4 data"},
                                RequestKey::generate());
}

#ifdef Q_OS_LINUX
// Whether Nagle's algorithm is off, for each of the process's TCP
// connections to the port.
QList<bool> lowDelayOfConnectionsTo(quint16 port)
{
    // One entry for each matching connection, true when TCP_NODELAY is set. The list is empty when
    // nothing is connected, and contains(false) is then false too, so a caller that wants proof
    // must also check that the list is not empty.
    QList<bool> found;
    // On Linux this folder holds one entry for each open descriptor of the process, named by its
    // number. That reaches the sockets inside the network layer, which gives no access to them.
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return found;
    while (const dirent *entry = readdir(folder)) {
        // The entries "." and ".." are no numbers and become 0, so the test for fd <= 2 below
        // drops them together with the standard streams.
        const int fd = QByteArray(entry->d_name).toInt();
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        // getpeername() fails for descriptors that are not connected sockets, which leaves out
        // files, pipes and listening sockets. Client and server live in this one process, so both
        // ends of a connection are listed. The peer's port tells them apart: the client's end has
        // the server's port as its peer, the accepted end has the client's own port. Only IPv4
        // peers count.
        if (fd <= 2 || getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0
            || peer.ss_family != AF_INET || ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port) != port)
            continue;
        int noDelay = 0;
        // getpeername() wrote the size of the peer's address into length, so it has to be set
        // again to the size of the option's value.
        length = sizeof noDelay;
        if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length) == 0)
            found << (noDelay != 0);
    }
    closedir(folder);
    return found;
}

// How many of the connections run with Nagle's algorithm, for a failure's message.
QString withNagle(const QList<bool> &connections)
{
    return QStringLiteral("%1 of %2 with Nagle's algorithm").arg(connections.count(false)).arg(connections.size());
}
#endif

} // namespace

// QtTest runs each private slot as a test, one row at a time where a slot with the same name and
// the ending _data supplies rows. initTestCase() runs once before them all and init() before each
// row, so a row may change script and settings without putting them back.
class TestAPIManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The process number in the name keeps the stored token of two test runs at the same time
        // apart.
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-api-%1").arg(QCoreApplication::applicationPid()));
        // No routes are registered, so this handler receives the requests for each path and
        // method. It runs in the test's own thread, while the test waits in an event loop, so the
        // members need no lock.
        _server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            _seen = {request.value(":method"), request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                     request.headers(), request.body()};
            // Replaces the first value of the list above with the name of the method's enum value:
            // Get becomes "GET", which the tests compare with the name they gave to call().
            _seen.method = QVariant::fromValue(request.method()).toString().toUpper().toLatin1();
            ++_requests;
            _authorizations << _seen.header("Authorization");
            if (!_queue.isEmpty())
                _script = _queue.takeFirst();
            // The request has been counted and recorded by now, so a test can see that it arrived
            // although no answer goes out. Moving the responder into _held keeps the means to
            // answer it later.
            if (_script.silent) {
                _held.push_back(std::move(responder));
                return;
            }
            responder.write(_script.body, _script.contentType,
                            static_cast<QHttpServerResponder::StatusCode>(_script.status));
        });
        // The failed uploads write to the error log: keep it out of the user's folder.
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
        // Port 0 lets the system choose a free port. init() writes the chosen one into baseurl, so
        // the server must be listening before the first test runs.
        _port = _server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(_port != 0);
    }

    void init()
    {
        // loadFromMap() leaves keys it is not given as they were; later tests rely on this when
        // they change one setting only. Without clear() a setting from the row before would
        // remain.
        AppSettings::instance().clear();
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(_port).toStdString()},
                                             {"secureapi", "false"},
                                             {"apiTimeoutSeconds", "5"}});
        _script = {};
        _held.clear();
        _queue.clear();
        _authorizations.clear();
        _seen = {};
        _requests = 0;
        // Drops the callback of the row before. The one set in
        // refusalIsSentAgainOnceTheSessionIsCured() refers to a local variable of that test and
        // must not be called after it.
        APIManager::setSessionCure({});
        awaitTask(TulvoLocalStorage::writeToStore("token", "0"));
    }

    void statusMapping_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");

        // The failure text ends with the status and a number with nothing between them: status 202
        // gives "StatusCode : 2021001". In these rows 1001 follows a DataException, 1002 a
        // BadRequestException and 1003 an UnauthorisedException.
        const QString comm = "DataException: Error During Communication: Error occured while Communication with "
                             "Server with StatusCode : %1";
        QTest::newRow("POST 200") << "POST" << 200 << QByteArray(R"({"a":1})") << QByteArray("application/json")
                                  << R"({"a":1})";
        QTest::newRow("POST 201") << "POST" << 201 << QByteArray(R"({"id":"7"})") << QByteArray() << R"({"id":"7"})";
        QTest::newRow("POST 204 empty") << "POST" << 204 << QByteArray() << QByteArray() << "{}";
        // A POST accepts only an object as the top value, while the GET rows further down also
        // return an array or a bare string.
        QTest::newRow("POST 200 array") << "POST" << 200 << QByteArray("[]") << QByteArray() << "JsonTypeError";
        QTest::newRow("POST 200 not JSON") << "POST" << 200 << QByteArray("<html/>") << QByteArray()
                                           << "FormatException";
        // The text is valid JSON, but 1e400 is beyond the range of a double, which ends near
        // 1.8e308. It has to count as a malformed answer and not become infinity.
        QTest::newRow("POST 200 number too large") << "POST" << 200 << QByteArray(R"({"data":1e400})") << QByteArray()
                                                   << "FormatException";
        // 10000 arrays inside each other are well-formed too. The row requires a FormatException,
        // so nesting this deep must be refused before it can use up the stack.
        QTest::newRow("POST 200 nested too deep")
            << "POST" << 200 << "{\"data\":" + QByteArray(10000, '[') + QByteArray(10000, ']') + "}" << QByteArray()
            << "FormatException";
        // The two bytes C3 A4 are one "ä" in UTF-8. A POST answer is read as UTF-8 even though the
        // content type names no charset, unlike a GET answer.
        QTest::newRow("POST utf-8 body") << "POST" << 200 << QByteArray("{\"n\":\"\xC3\xA4\"}")
                                         << QByteArray("application/json") << "{\"n\":\"ä\"}";
        QTest::newRow("POST 202") << "POST" << 202 << QByteArray("{}") << QByteArray() << comm.arg(202) + "1001";
        QTest::newRow("POST 400") << "POST" << 400 << QByteArray("bad input") << QByteArray()
                                  << "BadRequestException: Invalid Request: bad input1002";
        QTest::newRow("POST 401") << "POST" << 401 << QByteArray(R"({"responseCode":10014})") << QByteArray()
                                  << R"(UnauthorisedException: Unauthorised: {"responseCode":10014}1003)";
        QTest::newRow("POST 402") << "POST" << 402 << QByteArray("pay") << QByteArray() << comm.arg(402) + "1001";
        QTest::newRow("POST 403") << "POST" << 403 << QByteArray("denied") << QByteArray()
                                  << "UnauthorisedException: Unauthorised: denied1003";
        QTest::newRow("POST 404") << "POST" << 404 << QByteArray("{}") << QByteArray() << comm.arg(404) + "1001";
        QTest::newRow("POST 500") << "POST" << 500 << QByteArray("{}") << QByteArray() << comm.arg(500) + "1001";
        QTest::newRow("PUT 200") << "PUT" << 200 << QByteArray(R"({"b":2})") << QByteArray() << R"({"b":2})";
        QTest::newRow("PUT 400") << "PUT" << 400 << QByteArray("x") << QByteArray()
                                 << "BadRequestException: Invalid Request: x1002";
        QTest::newRow("PUT 503") << "PUT" << 503 << QByteArray() << QByteArray() << comm.arg(503) + "1001";

        QTest::newRow("GET 200 array") << "GET" << 200 << QByteArray("[1,\"x\"]") << QByteArray("application/json")
                                       << R"([1,"x"])";
        QTest::newRow("GET 200 text") << "GET" << 200 << QByteArray("\"abc\"") << QByteArray() << R"("abc")";
        // A GET hands the body of a 400 or 404 to the caller as a normal result, whereas the same
        // statuses raise an exception for a POST. Callers of get() therefore have to look into the
        // body to notice them.
        QTest::newRow("GET 404 keeps body") << "GET" << 404 << QByteArray(R"({"responseCode":404})")
                                            << QByteArray("application/json") << R"({"responseCode":404})";
        QTest::newRow("GET 400 keeps body") << "GET" << 400 << QByteArray(R"({"e":1})") << QByteArray()
                                            << R"({"e":1})";
        QTest::newRow("GET 401") << "GET" << 401 << QByteArray(R"({"responseCode":10014})") << QByteArray()
                                 << R"(UnauthorisedException: Unauthorised: {"responseCode":10014}1003)";
        QTest::newRow("GET 403") << "GET" << 403 << QByteArray("no") << QByteArray()
                                 << "UnauthorisedException: Unauthorised: no1003";
        // Unlike 400 and 404, a 500 raises for a GET as well, and the JSON in its body does not
        // appear in the failure.
        QTest::newRow("GET 500 JSON") << "GET" << 500 << QByteArray(R"({"responseCode":500})") << QByteArray()
                                      << comm.arg(500) + "1001";
        QTest::newRow("GET 200 HTML") << "GET" << 200 << QByteArray("<html></html>") << QByteArray("text/html")
                                      << "FormatException";
        // Without a charset each byte is one character, so the single byte E9 is "é".
        QTest::newRow("GET no charset is Latin-1")
            << "GET" << 200 << QByteArray("\"\xE9\"") << QByteArray("application/json") << "\"é\"";
        // The same rule applied to UTF-8 bytes: C3 and A9 become the two characters "Ã" and "©".
        // Only the charset in the next row joins them into "é".
        QTest::newRow("GET no charset, UTF-8 bytes")
            << "GET" << 200 << QByteArray("\"\xC3\xA9\"") << QByteArray("application/json") << "\"Ã©\"";
        QTest::newRow("GET charset utf-8") << "GET" << 200 << QByteArray("\"\xC3\xA9\"")
                                           << QByteArray("application/json; charset=utf-8") << "\"é\"";
        // A charset that is not known falls back to Latin-1 instead of failing, so the byte E9 is
        // read as "é" again.
        QTest::newRow("GET unknown charset") << "GET" << 200 << QByteArray("\"\xE9\"")
                                             << QByteArray("application/json; charset=x-none") << "\"é\"";

        QTest::newRow("file 200") << "FILE" << 200 << QByteArray(R"({"data":12})") << QByteArray()
                                  << R"({"data":12})";
        // An upload treats 404 like a GET: the body is the result, even when it is the bare JSON
        // value null.
        QTest::newRow("file 404 keeps body") << "FILE" << 404 << QByteArray("null") << QByteArray() << "null";
        QTest::newRow("file 401") << "FILE" << 401 << QByteArray("x") << QByteArray()
                                  << "UnauthorisedException: Unauthorised: x1003";
        QTest::newRow("file 500") << "FILE" << 500 << QByteArray() << QByteArray() << comm.arg(500) + "1001";
    }
    void statusMapping()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        // Rows with an empty content type mean that it does not matter to them, and they are sent
        // as JSON.
        _script = {status, body, contentType.isEmpty() ? QByteArray("application/json") : contentType};
        QCOMPARE(outcome(call(method)), expected);
        // One request only: none of these statuses, the 401 included, leads to a second attempt
        // while no session cure is set.
        QCOMPARE(_requests, 1);
        QCOMPARE(_seen.method, method == "FILE" ? QByteArray("POST") : method.toLatin1());
    }

    void headersCarryTheStoredToken_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("stored");  // "<none>": never written
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("GET token") << "GET" << "abc.def" << QByteArray("Bearer abc.def");
        QTest::newRow("POST token") << "POST" << "t1" << QByteArray("Bearer t1");
        QTest::newRow("PUT zero") << "PUT" << "0" << QByteArray("Bearer 0");
        // An empty stored token is sent as 0, the same value that init() stores, so the header
        // never ends in a bare "Bearer ".
        QTest::newRow("GET empty stored") << "GET" << "" << QByteArray("Bearer 0");
        QTest::newRow("file token") << "FILE" << "t2" << QByteArray("Bearer t2");
    }
    void headersCarryTheStoredToken()
    {
        QFETCH(QString, method);
        QFETCH(QString, stored);
        QFETCH(QByteArray, authorization);
        awaitTask(TulvoLocalStorage::writeToStore("token", stored));
        // The result is of no interest here. The default script answers 200 with an empty object,
        // and the checks below read what the server recorded.
        outcome(call(method));
        QCOMPARE(_seen.header("Authorization"), authorization);
        QCOMPARE(_seen.header("Accept"), QByteArray("application/json"));
        if (method == "FILE") {
            QVERIFY(_seen.header("Content-Type").startsWith("multipart/form-data; boundary="));
            // The blank line straight after the name shows that the text field has no further
            // header behind its Content-Disposition.
            QVERIFY(_seen.body.contains("name=\"title\"\r\n\r\nreport.pdf"));
            QVERIFY(_seen.body.contains("name=\"file\"; filename=\"report.pdf\""));
            QVERIFY(_seen.body.contains("Content-Type: application/octet-stream"));
            QVERIFY(_seen.body.contains("%PDF-1.4 data"));
        } else {
            QVERIFY(_seen.header("Content-Type").startsWith("application/json"));
        }
        // Both sides are compared as parsed JSON, so blanks and the way "ä" is escaped do not
        // matter.
        if (method == "POST" || method == "PUT")
            QCOMPARE(Json::parse(_seen.body.toStdString()), (Json{{"name", "Wägezelle"}}));
        if (method == "GET")
            QVERIFY(_seen.body.isEmpty());
    }

    void parametersTravelAsSegments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("expected");  // path the server sees, or the failure
        QTest::newRow("none") << "api/v1/LogBook/Manufacturer" << QStringList() << "/api/v1/LogBook/Manufacturer";
        QTest::newRow("empty adds nothing") << "api/v1/Users" << QStringList{""} << "/api/v1/Users";
        QTest::newRow("one") << "api/v1/Users" << QStringList{"42"} << "/api/v1/Users/42";
        QTest::newRow("two") << "api/v1/LogBook/Status" << QStringList{"12", "en"} << "/api/v1/LogBook/Status/12/en";
        QTest::newRow("blank") << "api/v1/LogBook/Models" << QStringList{"Bench scale"}
                               << "/api/v1/LogBook/Models/Bench%20scale";
        // A slash in a value must not begin a new segment: "12/en" arrives as the one segment
        // 12%2Fen, whereas the two values "12" and "en" above arrive as 12/en.
        QTest::newRow("slash stays inside") << "api/v1/Users" << QStringList{"12/en"} << "/api/v1/Users/12%2Fen";
        QTest::newRow("query and fragment") << "api/v1/Users" << QStringList{"a?b#c"} << "/api/v1/Users/a%3Fb%23c";
        // The percent sign itself is encoded, so "50%" arrives as 50%25 and is decoded to the same
        // text again.
        QTest::newRow("percent") << "api/v1/Users" << QStringList{"50%"} << "/api/v1/Users/50%25";
        QTest::newRow("addresses") << "api/v1/EmailLogBookPDF" << QStringList{"7", "a@x.org;b@y.org", "de"}
                                   << "/api/v1/EmailLogBookPDF/7/a%40x.org%3Bb%40y.org/de";
        QTest::newRow("comma stays bare") << "api/v1/EmailLogBookPDF" << QStringList{"7", "a@x.org,b@y.org", "de"}
                                          << "/api/v1/EmailLogBookPDF/7/a%40x.org,b%40y.org/de";
        // Resolving a URL removes "." and ".." segments, and encoding does not help, as dots are
        // not escaped. With ".." the address api/v1/Users/.. would lead to api/v1, so such a value
        // is refused instead of sent.
        QTest::newRow("dot dot refused") << "api/v1/Users" << QStringList{".."} << "InvalidPathSegment";
        QTest::newRow("dot refused") << "api/v1/Users" << QStringList{"12", "."} << "InvalidPathSegment";
        QTest::newRow("dots inside kept") << "api/v1/Users" << QStringList{"..x"} << "/api/v1/Users/..x";
    }
    void parametersTravelAsSegments()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, parameters);
        QFETCH(QString, expected);
        // A single value goes through the constructor and each other count, none included, through
        // segments(), so the rows cover both ways of building a parameter.
        const PathParameter parameter = parameters.size() == 1 ? PathParameter(parameters.first())
                                                               : PathParameter::segments(parameters);
        for (const QString method : {"GET", "POST"}) {
            // The loop sends twice within one row, so the count starts again for each method;
            // otherwise a refused value could not be told from one that was sent.
            _requests = 0;
            const QString result = outcome(call(method, path, parameter));
            if (expected.startsWith('/')) {
                QCOMPARE(QString::fromLatin1(_seen.path), expected);
            } else {
                QCOMPARE(result, expected);
                QCOMPARE(_requests, 0);
            }
        }
    }

    void addressFromConfiguration_data()
    {
        QTest::addColumn<QString>("baseurl");
        QTest::addColumn<QString>("secureapi");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https") << "qual.example:8443" << "true" << "https://qual.example:8443/api/v1/LogBook/Manufacturer";
        QTest::newRow("http") << "qual.example:8443" << "false" << "http://qual.example:8443/api/v1/LogBook/Manufacturer";
        QTest::newRow("FALSE") << "qual.example" << "FALSE" << "http://qual.example/api/v1/LogBook/Manufacturer";
        // Of the values tried here only "false", in either letter case, switches to http.
        // Something else, such as "1", stays with https, so a mistyped setting does not turn
        // encryption off.
        QTest::newRow("other keeps https") << "qual.example" << "1" << "https://qual.example/api/v1/LogBook/Manufacturer";
        QTest::newRow("user info") << "u@10.0.0.2:81" << "false" << "http://u@10.0.0.2:81/api/v1/LogBook/Manufacturer";
        QTest::newRow("port not a number") << "qual.example:80a" << "false" << "ConfigurationError";
        // The scheme comes from secureapi alone, so a baseurl that brings its own is an error.
        QTest::newRow("scheme in baseurl") << "http://qual.example" << "false" << "ConfigurationError";
    }
    void addressFromConfiguration()
    {
        QFETCH(QString, baseurl);
        QFETCH(QString, secureapi);
        QFETCH(QString, expected);
        AppSettings::instance().loadFromMap({{"baseurl", baseurl.toStdString()}, {"secureapi", secureapi.toStdString()}});
        QString result;
        try {
            // Only builds the address; nothing is sent, so the host names need not exist.
            result = APIManager::uriforGetMethod("api/v1/LogBook/Manufacturer").toString();
        } catch (const ConfigurationError &) {
            result = "ConfigurationError";
        }
        QCOMPARE(result, expected);
    }

    void missingSettingsFailBeforeSending_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // "<none>" removes it
        QTest::newRow("no baseurl") << "baseurl" << "<none>";
        QTest::newRow("no time-out") << "apiTimeoutSeconds" << "<none>";
        QTest::newRow("time-out not whole") << "apiTimeoutSeconds" << "2.5";
        QTest::newRow("no secureapi") << "secureapi" << "<none>";
    }
    void missingSettingsFailBeforeSending()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json config = {{"baseurl", QString("127.0.0.1:%1").arg(_port).toStdString()},
                       {"secureapi", "false"},
                       {"apiTimeoutSeconds", "5"}};
        if (value == "<none>")
            config.erase(key.toStdString());
        else
            config[key.toStdString()] = value.toStdString();
        // The settings must be emptied first: loading a map without a key would leave the value
        // that init() gave it.
        AppSettings::instance().clear();
        AppSettings::instance().loadFromMap(config);
        for (const QString method : {"GET", "POST", "PUT", "FILE"})
            QCOMPARE(outcome(call(method)), QString("ConfigurationError"));
        // The failure has to come before the request goes out, so after all four methods the
        // server has still seen nothing.
        QCOMPARE(_requests, 0);
    }

    void wholeExchangeTimesOut()
    {
        // Changes the time-out only; baseurl and secureapi stay as init() set them.
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "1"}});
        _script.silent = true;
        for (const QString method : {"GET", "POST", "PUT"}) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(outcome(call(method)), QString("TimeoutException"));
            // The limit is 1 second. The lower bound of 900 ms allows for a timer that fires
            // slightly early; the upper one of 4000 ms leaves room for a slow machine and is still
            // below the 5 seconds from init(), so it also shows that the new setting was used.
            QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        }
        // A multipart upload waits for the answer's head without limit; only a
        // body that stalls after the head would time out.
        _script.silent = false;
        _held.clear();
    }

    void uploadTimeOutStartsWithTheAnswerHead_data()
    {
        QTest::addColumn<int>("headDelayMs");
        QTest::addColumn<bool>("bodyStalls");
        QTest::addColumn<QString>("expected");
        // The head comes after 1500 ms, later than the time-out of 1000 ms, and the upload must
        // still succeed.
        QTest::newRow("slow head") << 1500 << false << "{\"data\":1}";
        QTest::newRow("body stalls after head") << 0 << true << "TimeoutException";
    }
    void uploadTimeOutStartsWithTheAnswerHead()
    {
        QFETCH(int, headDelayMs);
        QFETCH(bool, bodyStalls);
        QFETCH(QString, expected);
        // QHttpServer cannot send a head and then stop in the middle of the body, so this test
        // writes the bytes of the answer itself.
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
        connect(&raw, &QTcpServer::newConnection, &raw, [&] {
            QTcpSocket *socket = raw.nextPendingConnection();
            // The delay runs from the moment of connection; the request is not read at all. With
            // the socket as context, the timer's function is not called once the socket is gone.
            QTimer::singleShot(headDelayMs, socket, [socket, bodyStalls] {
                // The first answer announces 20 bytes and sends one, so the client goes on waiting
                // for 19. The second announces exactly the 10 bytes of {"data":1} and is complete.
                socket->write(bodyStalls ? "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{"
                                         : "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{\"data\":1}");
            });
        });
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(raw.serverPort()).toStdString()},
                                             {"apiTimeoutSeconds", "1"}});
        QCOMPARE(outcome(call("FILE")), expected);
    }

    void refusedConnectionIsNoInternet()
    {
        // Listening for a moment and closing again yields a port number that was free just now, so
        // connecting to it is refused at once.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = probe.serverPort();
        probe.close();
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(closedPort).toStdString()}});
        for (const QString method : {"GET", "POST", "PUT", "FILE"})
            QCOMPARE(outcome(call(method)),
                     QString("DataException: Error During Communication: No Internet connection1001"));
    }

    // The server read the request and closed the connection: the network was
    // there, and the log must not say otherwise.
    void aConnectionClosedByTheServerIsReportedAsSuch()
    {
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
        connect(&raw, &QTcpServer::newConnection, &raw, [&] {
            QTcpSocket *socket = raw.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The data is read before closing, because closing a socket with unread data can
                // send a reset in place of an orderly end.
                socket->readAll();
                socket->disconnectFromHost();
            });
        });
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(raw.serverPort()).toStdString()},
                                             {"apiTimeoutSeconds", "5"}});
        for (const QString method : {"GET", "POST", "PUT"})
            QCOMPARE(outcome(call(method)),
                     QString("DataException: Error During Communication: The connection was closed by the server1001"));
    }

    // A 401 other than an expired session is sent once more after the
    // session cure renewed the token; what the cure cannot mend is raised.
    void refusalIsSentAgainOnceTheSessionIsCured_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<int>>("statuses");  // the answers in turn
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<bool>("cures");
        QTest::addColumn<int>("cureCalls");
        QTest::addColumn<QString>("expected");
        const QByteArray unknown = R"({"responseCode":10008})";
        const QByteArray expired = R"({"responseCode":10014})";
        // The first arg() fills %1 with the body and leaves %2 open, so refused.arg(1003) in the
        // rows completes the text with the number.
        const QString refused = QString("UnauthorisedException: Unauthorised: %1%2").arg(QString(unknown));
        const QString ok = R"({"data":7})";
        const QString test = "api/v1/Test";
        QTest::newRow("GET cured") << "GET" << test << QList<int>{401, 200} << unknown << true << 1 << ok;
        QTest::newRow("POST cured") << "POST" << test << QList<int>{401, 200} << unknown << true << 1 << ok;
        QTest::newRow("PUT cured") << "PUT" << test << QList<int>{401, 200} << unknown << true << 1 << ok;
        QTest::newRow("file cured") << "FILE" << test << QList<int>{401, 200} << unknown << true << 1 << ok;
        QTest::newRow("the cure fails") << "POST" << test << QList<int>{401} << unknown << false << 1 << refused.arg(1003);
        // Two refusals with one cure: the second 401 is raised to the caller, so a server that
        // keeps refusing cannot cause an endless loop.
        QTest::newRow("refused again") << "POST" << test << QList<int>{401, 401} << unknown << true << 1
                                       << refused.arg(1003);
        // Here the body decides, not the status: the same 401 with the expired code is raised
        // without asking the cure, although it would have succeeded.
        QTest::newRow("expired: no cure") << "POST" << test << QList<int>{401} << expired << true << 0
                                          << QString("UnauthorisedException: Unauthorised: %1%2").arg(QString(expired)).arg(1003);
        QTest::newRow("403: no cure") << "GET" << test << QList<int>{403} << unknown << true << 0 << refused.arg(1003);
        // The path decides here: a refused refresh is raised at once, which keeps a cure that
        // sends this very request from starting itself again.
        QTest::newRow("the session's own requests") << "POST" << "api/v1/Authentication/Refresh" << QList<int>{401}
                                                    << unknown << true << 0 << refused.arg(1003);
    }
    void refusalIsSentAgainOnceTheSessionIsCured()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QList<int>, statuses);
        QFETCH(QByteArray, refusal);
        QFETCH(bool, cures);
        QFETCH(int, cureCalls);
        QFETCH(QString, expected);
        awaitTask(TulvoLocalStorage::writeToStore("token", "old-token"));
        QList<QByteArray> refusedTokens;
        // The callback notes the token it is given and, where the row says so, stores a new one
        // before it reports success. The new token must be in the store by then, since the
        // repeated request reads it from there.
        APIManager::setSessionCure([&refusedTokens, cures](QByteArray refusedToken) -> QCoro::Task<bool> {
            refusedTokens << refusedToken;
            if (cures)
                co_await TulvoLocalStorage::writeToStore("token", "new-token");
            co_return cures;
        });
        // One answer is queued for each request the row expects; 200 gets the good body and each
        // other status the refusal.
        for (const int status : statuses)
            _queue << Script{status, status == 200 ? QByteArray(R"({"data":7})") : refusal};
        QCOMPARE(outcome(call(method, path)), expected);
        QCOMPARE(refusedTokens.size(), cureCalls);
        if (cureCalls)
            QCOMPARE(refusedTokens.first(), QByteArray("old-token"));
        // Shows that the queue was used up exactly: a missing retry gives fewer requests, a retry
        // too many gives more.
        QCOMPARE(_requests, int(statuses.size()));
        QCOMPARE(_authorizations.first(), QByteArray("Bearer old-token"));
        if (statuses.size() > 1)
            QCOMPARE(_authorizations.last(), QByteArray("Bearer new-token"));
    }

    // A body larger than one segment is not held back for the server's
    // delayed acknowledgement: the connection that carried it runs without
    // Nagle's algorithm, also when it is new or was opened by a GET. The
    // connections are looked at while the server holds the answer back:
    // after an answer the network layer may close a connection (on a loaded
    // machine it sometimes does after a write), which is not what is
    // looked for here.
    void bodiesGoOutWithoutNagle_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("before");  // what the same connection carried first
        QTest::newRow("POST") << "POST" << "";
        QTest::newRow("PUT") << "PUT" << "";
        QTest::newRow("multipart upload") << "FILE" << "";
        QTest::newRow("POST on the connection of a GET") << "POST" << "GET";
    }
    void bodiesGoOutWithoutNagle()
    {
#ifndef Q_OS_LINUX
        QSKIP("the process's connections are listed on Linux only");
#else
        QFETCH(QString, method);
        QFETCH(QString, before);
        // Closes the connections left by earlier tests, so that the request opens a new one. In
        // the row with a GET before it, the GET opens the connection that the POST then uses.
        APIProvider::network().clearConnectionCache();
        if (!before.isEmpty())
            QCOMPARE(outcome(call(before)), QString("{}"));
        _script.silent = true;
        // The task is kept and not awaited yet, as it cannot finish while the server holds the
        // answer. The waiting macros below run the event loop in which the request goes out.
        QCoro::Task<Json> sending = call(method);
        QTRY_COMPARE(_held.size(), size_t(1));
        QCOMPARE(_seen.method, method == "FILE" ? QByteArray("POST") : method.toLatin1());
        QList<bool> connections;
        // The comma expression reads the connections anew on each attempt and then judges them,
        // and the failure message shows the last reading. Repeating is needed because the option
        // may be set a moment after the connection opens.
        QTRY_VERIFY2((connections = lowDelayOfConnectionsTo(_port), !connections.isEmpty() && !connections.contains(false)),
                     qPrintable(withNagle(connections)));
        answerHeldRequests();
        QCOMPARE(outcome(std::move(sending)), QString("{}"));
#endif
    }

    // Only the server's own connections lose Nagle's algorithm: one to
    // another address at the same port keeps it. The server named by its
    // address, or by a name its lookup resolves.
    void onlyTheServersConnectionsRunWithoutNagle_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("address") << "127.0.0.1";
        QTest::newRow("name") << "localhost";
    }
    void onlyTheServersConnectionsRunWithoutNagle()
    {
#ifndef Q_OS_LINUX
        QSKIP("the process's connections are listed on Linux only");
#else
        QFETCH(QString, host);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QTcpServer other;
        if (!other.listen(QHostAddress(QStringLiteral("127.0.0.2")), server.serverPort()))
            QSKIP("no second loopback address");
        QTcpSocket toServer;
        QTcpSocket toOther;
        toServer.connectToHost(QHostAddress::LocalHost, server.serverPort());
        toOther.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), server.serverPort());
        QVERIFY(toServer.waitForConnected(5000));
        QVERIFY(toOther.waitForConnected(5000));
        // The starting point: a new QTcpSocket has Nagle's algorithm on. Without this check the
        // test could pass without applyToConnectionsTo() doing anything.
        QCOMPARE(toServer.socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
        LowDelaySockets::applyToConnectionsTo(QUrl(QStringLiteral("http://%1:%2/api").arg(host).arg(server.serverPort())));
        // Waits instead of checking once, because a name such as localhost may need a lookup that
        // finishes only in the event loop. The other socket is checked afterwards, when the change
        // has taken place.
        QTRY_VERIFY(toServer.socketOption(QAbstractSocket::LowDelayOption).toInt() != 0);
        QCOMPARE(toOther.socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
#endif
    }

    // Bodies sent at once go out on several new connections: each of them
    // runs without Nagle's algorithm.
    void concurrentBodiesGoOutWithoutNagle()
    {
#ifndef Q_OS_LINUX
        QSKIP("the process's connections are listed on Linux only");
#else
        APIProvider::network().clearConnectionCache();
        // With the answers held back, no connection becomes free for a second request, so the
        // manager has to open several.
        _script.silent = true;
        std::vector<QCoro::Task<Json>> calls;
        // Even numbers are sent as POST and odd ones as PUT, four of each.
        for (int i = 0; i < 8; ++i)
            calls.push_back(call(i % 2 ? "PUT" : "POST"));
        // The manager opens several connections for them (at most six).
        QTRY_VERIFY(_held.size() > 1);
        QList<bool> connections;
        QTRY_VERIFY2((connections = lowDelayOfConnectionsTo(_port), connections.size() > 1 && !connections.contains(false)),
                     qPrintable(withNagle(connections)));
        // Requests that found no free connection have not reached the server yet. They are sent
        // once the held ones are answered, and are then answered at once because silent is off
        // again.
        answerHeldRequests();
        for (QCoro::Task<Json> &task : calls)
            QCOMPARE(outcome(std::move(task)), QString("{}"));
        QCOMPARE(_requests, 8);
#endif
    }

    // The server closes the connection after its first answer: the next body
    // goes out on a new connection, which runs without Nagle's algorithm too.
    void aNewConnectionAfterAClosedOneRunsWithoutNagle()
    {
#ifndef Q_OS_LINUX
        QSKIP("the process's connections are listed on Linux only");
#else
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
        int accepted = 0;
        // Only the first connection is to be closed. The flag is copied into the reader below, so
        // a later connection does not change what the first one does.
        connect(&raw, &QTcpServer::newConnection, &raw, [&] {
            QTcpSocket *socket = raw.nextPendingConnection();
            const bool closes = ++accepted == 1;
            auto received = std::make_shared<QByteArray>();
            // A request may arrive in several pieces, so they are collected in a buffer of this
            // connection until the whole of it is there. Answering and closing earlier could cut
            // the client off while it is still sending.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, closes, received] {
                *received += socket->readAll();
                const qsizetype headEnd = received->indexOf("\r\n\r\n");
                const QByteArray head = received->left(headEnd).toLower();
                const qsizetype at = head.indexOf("content-length:");
                // The number starts 15 characters after the start of "content-length:", the length
                // of that text, and ends at the line break. Without the header the body counts as
                // empty.
                const qsizetype length =
                    at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                // Complete means head, four bytes of blank line and body: with headEnd at 100 and
                // a length of 21, 125 bytes must have arrived.
                if (headEnd < 0 || received->size() < headEnd + 4 + length)
                    return;
                received->clear();
                socket->write(closes ? "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}"
                                     : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
                if (closes)
                    socket->disconnectFromHost();
            });
        });
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(raw.serverPort()).toStdString()},
                                             {"apiTimeoutSeconds", "5"}});
        QCOMPARE(outcome(call("POST")), QString("{}"));
        // Waits until the client's end of the first connection is gone, so that the second POST
        // cannot be put on it.
        QTRY_COMPARE(lowDelayOfConnectionsTo(raw.serverPort()).size(), 0);
        QCOMPARE(outcome(call("POST")), QString("{}"));
        QCOMPARE(accepted, 2);
        const QList<bool> connections = lowDelayOfConnectionsTo(raw.serverPort());
        // Exactly one connection is left, the new one, and it runs without Nagle's algorithm. The
        // second answer does not ask for closing, so it is still open here.
        QCOMPARE(connections, QList<bool>{true});
#endif
    }

    void unknownHostIsNoInternet()
    {
        // The top-level name "invalid" is reserved and never resolves, so the lookup fails on each
        // machine. The failure reads the same as for a refused connection.
        AppSettings::instance().loadFromMap({{"baseurl", "host.invalid:1"}});
        QCOMPARE(outcome(call("GET")), QString("DataException: Error During Communication: No Internet connection1001"));
    }

private:
    // Answers the requests the server held back, and the next ones at once.
    void answerHeldRequests()
    {
        // Switched off first, so that requests which arrive once these answers free a connection
        // are not held as well. The status is always 200 here; only body and content type come
        // from the script.
        _script.silent = false;
        for (QHttpServerResponder &responder : _held)
            responder.write(_script.body, _script.contentType, QHttpServerResponder::StatusCode::Ok);
        // A responder serves one request, so the used ones are dropped.
        _held.clear();
    }

    // Declared first and therefore destroyed last, after the responders in _held.
    QHttpServer _server;
    quint16 _port = 0;
    Script _script;
    // An entry taken from here replaces _script and stays there, so the last queued answer is
    // repeated once the queue is empty.
    QList<Script> _queue;  // the answers of the next requests, before _script
    // One entry for each request since init(), in order of arrival, while _seen keeps the last
    // request only. This lets a test compare the token before and after a cure.
    QList<QByteArray> _authorizations;
    Seen _seen;
    int _requests = 0;
    // QHttpServerResponder can be moved but not copied, which std::list accepts.
    std::list<QHttpServerResponder> _held;
    // Removed together with its contents when the test object is destroyed.
    QTemporaryDir _logs;
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included below, after the class is known.
TULVO_TEST_GUILESS_MAIN(TestAPIManager)
#include "tst_APIManager.moc"
