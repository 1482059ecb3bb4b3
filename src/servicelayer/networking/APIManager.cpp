/*
 * Turns a call into a Request and sends it, at most once more after a refusal that the session
 * cure has mended. The public methods build the address and body first and then go through
 * exchange(), which adds the headers, makes the attempt and, where needed, runs the cure. The
 * Request stays unchanged between the two sendings, so body and key are identical; only the
 * headers are built anew. The installed cure is shared by the whole process.
 */
#include "APIManager.h"

#include "APIException.h"
#include "ServerFailure.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/security/TulvoLocalStorage.h"

namespace {

QString encodedPath(const QString &path)
{
    // Splitting before encoding keeps the slashes as separators: "a b/c" becomes "a%20b/c".
    QStringList segments;
    for (const QString &segment : path.split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

// A write carries its action's key, so that the server can recognise a repeat of it.
Headers withRequestKey(const std::optional<RequestKey> &key)
{
    Headers headers;
    if (key)
        headers.append(qMakePair(QByteArray("Idempotency-Key"), key->text().toUtf8()));
    return headers;
}

// Empty until setSessionCure() is called; as a local static it exists from its first use, whatever
// the order of static initialisation.
APIManager::SessionCure &sessionCure()
{
    static APIManager::SessionCure cure;
    return cure;
}

QByteArray bearerToken(const Headers &headers)
{
    // The name and the prefix are compared exactly as addHeaders() writes them; 7 is the length of
    // "Bearer " with its space.
    for (const auto &[name, value] : headers)
        if (name == "Authorization" && value.startsWith("Bearer "))
            return value.mid(7);
    return {};
}

// One request as the caller gave it, to be sent again after a session cure.
struct Request {
    enum class Verb { Get, Post, Put, File };
    Verb verb = Verb::Get;
    QUrl url;
    QByteArray body;  // JSON text, written once
    FormFields fields;
    FilePart file;
    std::optional<RequestKey> key;  // a write's key: sent once, the same on a re-sending after a cure
};

// Not a coroutine itself: it hands on APIProvider's task, which takes its arguments by value. The
// key only selects the once-only variant here; its header must already be in headers.
QCoro::Task<Json> sendRequest(const Request &request, Headers headers)
{
    switch (request.verb) {
    case Request::Verb::Get: return APIProvider::get(request.url, std::move(headers));
    case Request::Verb::Post:
        return request.key ? APIProvider::postOnce(request.url, request.body, std::move(headers))
                           : APIProvider::post(request.url, request.body, std::move(headers));
    case Request::Verb::Put:
        return request.key ? APIProvider::putOnce(request.url, request.body, std::move(headers))
                           : APIProvider::put(request.url, request.body, std::move(headers));
    case Request::Verb::File: break;
    }
    return APIProvider::postFile(request.url, request.fields, request.file, std::move(headers));
}

// A null refusal means that answer counts; with a refusal set, answer is still null.
struct Attempt {
    Json answer;
    std::exception_ptr refusal;  // a 401 the cure may mend
};

// One sending; a refusal the cure may mend is handed back (when curable),
// every other failure raised.
QCoro::Task<Attempt> attempt(const Request &request, Headers headers, bool curable)
{
    Attempt result;
    try {
        result.answer = co_await sendRequest(request, std::move(headers));
    } catch (const UnauthorisedException &) {
        // UnauthorisedException also stands for status 403, so the type alone does not decide.
        if (!curable || !ServerFailure::isCurableRefusal(std::current_exception()))
            throw;
        // Kept for later because C++ allows no co_await inside a handler: the cure has to run
        // after the catch block has ended.
        result.refusal = std::current_exception();
    }
    co_return result;
}

QCoro::Task<bool> cureSession(QByteArray refusedToken)
{
    // A copy: the cure may be replaced while it runs.
    const APIManager::SessionCure cure = sessionCure();
    // Without a cure the caller raises the original refusal.
    if (!cure)
        co_return false;
    co_return co_await cure(refusedToken);
}

// Sends the request; a refusal the session cure mends is sent once more
// with the renewed token. The session's own requests (login, refresh,
// logout) are not cured: the cure itself sends the refresh.
QCoro::Task<Json> exchange(const QString &path, const Request &request)
{
    Headers headers = co_await APIManager::addHeaders(withRequestKey(request.key));
    // Read before the headers are moved into the attempt; the cure is told which token was
    // refused.
    const QByteArray token = bearerToken(headers);
    // The comparison is literal: a path with a leading slash would not match and would count as
    // curable.
    const bool curable = !path.startsWith(QLatin1String("api/v1/Authentication/"));
    Attempt result = co_await attempt(request, std::move(headers), curable);
    if (result.refusal) {
        const bool cured = co_await cureSession(token);
        if (!cured)
            std::rethrow_exception(result.refusal);
        // Built again from the start, since the first headers carried the refused token and
        // addHeaders() reads the store anew.
        Headers renewed = co_await APIManager::addHeaders(withRequestKey(request.key));
        // Sent without attempt(), so a second refusal goes straight to the caller and cannot start
        // another cure.
        result.answer = co_await sendRequest(request, std::move(renewed));
    }
    // A member of a local is not moved implicitly; without the move the whole answer would be
    // copied.
    co_return std::move(result.answer);
}

} // namespace

void APIManager::setSessionCure(SessionCure cure)
{
    sessionCure() = std::move(cure);
}

QCoro::Task<Json> APIManager::get(QString path, PathParameter additionalparameter)
{
    const Request request{.verb = Request::Verb::Get, .url = uriforGetMethod(path, additionalparameter)};
    // exchange() holds request by reference across its waits. Awaiting it here keeps this frame,
    // and the request in it, alive until the answer is there.
    co_return co_await exchange(path, request);
}

QCoro::Task<Json> APIManager::post(QString path, Json body, PathParameter additionalparameter)
{
    Request request{.verb = Request::Verb::Post, .url = uriforGetMethod(path, additionalparameter)};
    request.body = json::dumpBytes(body);
    co_return co_await exchange(path, request);
}

QCoro::Task<Json> APIManager::put(QString path, Json body)
{
    Request request{.verb = Request::Verb::Put, .url = uriforGetMethod(path, {})};
    request.body = json::dumpBytes(body);
    co_return co_await exchange(path, request);
}

QCoro::Task<Json> APIManager::postOnce(QString path, Json body, RequestKey key)
{
    Request request{.verb = Request::Verb::Post, .url = uriforGetMethod(path, {})};
    request.body = json::dumpBytes(body);
    // The key has two effects: withRequestKey() adds it as a header, and sendRequest() picks the
    // variant that the network layer cannot repeat.
    request.key = std::move(key);
    co_return co_await exchange(path, request);
}

QCoro::Task<Json> APIManager::putOnce(QString path, Json body, RequestKey key)
{
    Request request{.verb = Request::Verb::Put, .url = uriforGetMethod(path, {})};
    request.body = json::dumpBytes(body);
    request.key = std::move(key);
    co_return co_await exchange(path, request);
}

QCoro::Task<Json> APIManager::postFile(FormFields fields, FilePart file, RequestKey key)
{
    try {
        const QString path = QStringLiteral("api/v1/Attachment");
        Request request{.verb = Request::Verb::File, .url = uriforGetMethod(path)};
        request.fields = std::move(fields);
        request.file = std::move(file);
        request.key = std::move(key);
        // The await must stand inside the try block, or a failure of the exchange would pass the
        // handler unlogged.
        co_return co_await exchange(path, request);
    } catch (...) {
        Errorlog::capture(QStringLiteral("APIManager"), QStringLiteral("postFile"), QStringLiteral("apimanager"),
                          Errorlog::currentErrorText(), QString());
        throw;
    }
}

QUrl APIManager::uriforGetMethod(const QString &path, const PathParameter &parameter)
{
    const AppSettings &settings = AppSettings::instance();
    const QString baseURL = settings.getValue(QStringLiteral("baseurl"));
    QUrl url;
    url.setScheme(settings.useHttps() ? QStringLiteral("https") : QStringLiteral("http"));
    url.setAuthority(baseURL, QUrl::StrictMode);
    // The slash is added here, so a path given with its own would start with two.
    QString fullPath = QLatin1Char('/') + encodedPath(path);
    if (!parameter.isEmpty())
        fullPath += QLatin1Char('/') + parameter.encoded();
    // The path is already percent-encoded. Tolerant mode keeps "%20" as it is, where decoded mode
    // would turn it into "%2520".
    url.setPath(fullPath, QUrl::TolerantMode);
    // A malformed authority shows only here, as an invalid address or an empty host, before
    // anything is sent.
    if (!url.isValid() || url.host().isEmpty())
        throw ConfigurationError("configuration value \"baseurl\" is not a host with an optional port: \""
                                 + baseURL.toStdString() + "\"");
    return url;
}

// Appends without looking for names already present. APIProvider sets the headers in list order
// and a later value replaces an earlier one, so the values added here win over the caller's.
QCoro::Task<Headers> APIManager::addHeaders(Headers headers)
{
    headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    const std::optional<QString> token = co_await TulvoLocalStorage::readFromStore(QStringLiteral("token"));
    headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.value_or(QStringLiteral("0")).toUtf8()));
    co_return headers;
}
