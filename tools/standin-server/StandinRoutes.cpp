/*
 * Routes HTTP requests to registered handlers and turns their results into answers. Registration
 * functions are gathered in one process-wide list, and running them fills a second list of route
 * patterns. For a request, dispatchStandinRoute picks the first matching pattern and hands over to
 * standinAnswer, which records the request, takes a fault from the store if one is set, and
 * otherwise lets answerOnce replay a stored answer or call run for the session check and the
 * handler. The registrations must have run before a request can match. The small readers at the
 * end give handlers defaults instead of exceptions for missing or mistyped JSON values.
 */
#include "StandinRoutes.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

// The list is built on the first call, so a registration made while another source file's globals
// are being initialised finds it ready, whatever the initialisation order.
std::vector<StandinRegistration> &registrations()
{
    static std::vector<StandinRegistration> list;
    return list;
}

void write(QHttpServerResponder &responder, const StandinReply &reply)
{
    responder.write(reply.body, reply.contentType, static_cast<QHttpServerResponder::StatusCode>(reply.status));
}

// Both session refusals go out as HTTP 401; the client tells them apart by the code in the
// envelope.
StandinReply refusal(qint64 code, const char *message)
{
    return StandinReply::envelope(nullptr, code, Json{{"message", message}}, 401);
}

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

// The name must be passed in lower case, since it is compared with the lower-cased part, while the
// value keeps its case. For form-data; name="file"; filename="a.txt" the name "name" yields file:
// the filename part does not begin with name= and is passed over. A missing parameter gives an
// empty result.
QByteArray headerParameter(const QByteArray &header, const QByteArray &name)
{
    for (const QByteArray &part : header.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith(name + '='))
            return p.mid(name.size() + 1).replace('"', "");
    }
    return {};
}

// A multipart form as JSON: the text fields, and the file part with its bytes
// as Base64. Null when the body is no multipart form.
Json multipartForm(const QHttpServerRequest &request)
{
    const QByteArray contentType = request.value("Content-Type");
    if (!contentType.toLower().startsWith("multipart/form-data"))
        return nullptr;
    // In the body each delimiter is the header's boundary with two more dashes in front.
    const QByteArray boundary = "--" + headerParameter(contentType, "boundary");
    const QByteArray body = request.body();
    Json form{{"fields", Json::object()}, {"file", nullptr}};
    qsizetype at = body.indexOf(boundary);
    while (at >= 0) {
        const qsizetype start = at + boundary.size();
        // Two dashes right after a delimiter mark the last one, so no part follows.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf(boundary, start);
        // Without a closing delimiter the part is incomplete and is left out; the parts read so
        // far are kept.
        if (next < 0)
            break;
        QByteArray part = body.mid(start, next - start);
        if (part.startsWith("\r\n"))
            part.remove(0, 2);
        // The line break before a delimiter belongs to the delimiter. Left in place, it would make
        // each file two bytes longer than what was sent.
        if (part.endsWith("\r\n"))
            part.chop(2);
        // An empty line parts the headers from the contents, and its four bytes are skipped. A
        // part without one counts as headers alone, with empty contents.
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        const QByteArray head = headEnd < 0 ? part : part.left(headEnd);
        const QByteArray contents = headEnd < 0 ? QByteArray() : part.mid(headEnd + 4);
        QByteArray disposition, partType;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            // 20 and 13 are the lengths of the two header names with their colons.
            if (l.toLower().startsWith("content-disposition:"))
                disposition = l.mid(20);
            else if (l.toLower().startsWith("content-type:"))
                partType = l.mid(13).trimmed();
        }
        const std::string name = headerParameter(disposition, "name").toStdString();
        // A file name makes the part a file. There is one file slot, so a later file part replaces
        // an earlier one; size counts the raw bytes, not the Base64 text.
        if (disposition.contains("filename=")) {
            form["file"] = Json{{"name", name},
                                {"fileName", QString::fromUtf8(headerParameter(disposition, "filename")).toStdString()},
                                {"contentType", partType.toStdString()},
                                {"size", contents.size()},
                                {"contents", contents.toBase64().toStdString()}};
        } else {
            form["fields"][name] = QString::fromUtf8(contents).toStdString();
        }
        // The delimiter that ended this part also opens the next, so the search resumes on it and
        // not behind it.
        at = next;
    }
    return form;
}

// Null stands for an empty body as well as for one that is neither a form nor valid JSON; parsing
// runs with exceptions off, so bad JSON comes back as a discarded value.
Json requestBody(const QHttpServerRequest &request)
{
    if (request.body().isEmpty())
        return nullptr;
    Json form = multipartForm(request);
    if (!form.is_null())
        return form;
    Json body = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
    return body.is_discarded() ? Json() : body;
}

// Other methods yield an empty key even if the header is sent, which makes answerOnce run the
// handler directly.
QByteArray idempotencyKey(const QHttpServerRequest &request)
{
    const bool writes = request.method() == QHttpServerRequest::Method::Post
                        || request.method() == QHttpServerRequest::Method::Put
                        || request.method() == QHttpServerRequest::Method::Patch;
    return writes ? request.value("Idempotency-Key").trimmed() : QByteArray();
}

// A write that repeats the key of an earlier one gets that one's answer and
// changes nothing: a client's retry of a request whose answer it lost must
// not apply it twice. Only answers that applied something are kept; a refused
// or failed request may be tried again under its key.
StandinReply answerOnce(StandinStore &store, const QHttpServerRequest &request, const QByteArray &requestKey,
                        const std::function<StandinReply()> &apply)
{
    if (requestKey.isEmpty() || store.ignoresRequestKeys())
        return apply();
    const QString method = methodName(request.method());
    const QString path = request.url().path(QUrl::FullyEncoded).mid(1);
    if (const StandinStoredAnswer *first = store.storedAnswer(requestKey)) {
        // A key belongs to one method and path. Reusing it elsewhere is refused with 422, and the
        // handler does not run.
        if (first->method != method || first->path != path)
            return StandinReply::envelope(nullptr, 10002,
                                          Json{{"message", "The request key was used for another request"}}, 422);
        return {first->status, first->body, first->contentType};
    }
    StandinReply reply = apply();
    // A 201 is kept and replayed, while a 401 or 500 is not, so the same key can still succeed
    // later.
    if (reply.status >= 200 && reply.status < 300)
        store.storeAnswer(requestKey, {method, path, reply.status, reply.body, reply.contentType});
    return reply;
}

// Where the access is not Session, call.session stays null, and a handler on such a route must not
// rely on it.
StandinReply run(StandinStore &store, const QHttpServerRequest &request, Access access,
                 const StandinHandler &handler, Json body)
{
    StandinCall call{request, std::move(body), nullptr};
    if (access == Access::Session) {
        const QByteArray authorization = request.value("Authorization");
        const QString token = authorization.startsWith("Bearer ") ? QString::fromUtf8(authorization.mid(7)) : QString();
        call.session = store.sessionByToken(token);
        // The null test has to come first, as the next one reads the session.
        if (!call.session)
            return refusal(10008, "Unauthorized");
        if (call.session->expired)
            return refusal(10014, "Session expired");
    }
    // A request the handler cannot make sense of must not end the server.
    try {
        return handler(call);
    } catch (const std::exception &e) {
        return StandinReply::envelope(nullptr, 10500, Json{{"message", e.what()}}, 500);
    }
}

} // namespace

// The response code inside the envelope and the HTTP status are set independently of each other.
StandinReply StandinReply::envelope(Json data, qint64 responseCode, Json error, int status)
{
    return json(Json{{"version", "1.0"}, {"responseCode", responseCode}, {"error", std::move(error)},
                     {"data", std::move(data)}},
                status);
}

StandinReply StandinReply::json(const Json &body, int status)
{
    return {status, QByteArray::fromStdString(body.dump()), "application/json; charset=utf-8"};
}

StandinReply StandinReply::text(const QByteArray &body, int status)
{
    return {status, body, "text/plain; charset=utf-8"};
}

void standinAnswer(StandinStore &store, const QHttpServerRequest &request, QHttpServerResponder &&responder,
                   Access access, const StandinHandler &handler)
{
    Json body = requestBody(request);
    const QByteArray requestKey = idempotencyKey(request);
    // Recording comes before the fault is looked at, so requests that are dropped or left
    // unanswered are on record too. It also has to precede the lambda below, which moves the body
    // away.
    store.recordRequest(methodName(request.method()), request.url().path(QUrl::FullyEncoded).mid(1), body, requestKey);
    const std::optional<StandinFault> fault = store.takeFault(request.url().path().mid(1));
    // Nothing is written and the handler does not run; the store takes over the responder, and the
    // client is left waiting.
    if (fault && fault->silent) {
        store.hold(std::move(responder));
        return;
    }
    // A fault with a status replaces the handler's work: nothing is applied or stored under the
    // key, so a retry is handled as a first attempt. A fault without one lets the request run
    // normally and affects just the delivery. Moving the body inside the lambda is fine because
    // answerOnce calls it at most once.
    const StandinReply reply = fault && fault->status
        ? StandinReply{*fault->status, fault->body, fault->contentType}
        : answerOnce(store, request, requestKey, [&] { return run(store, request, access, handler, std::move(body)); });
    if (fault && fault->dropAnswer) {
        // Applied, but the client never learns it: the connection closes unanswered.
        QPointer<QTcpSocket> socket = responder.socket();
        // The socket had to be fetched beforehand, since the responder is given away here. A
        // successful write with a key is already stored, so the client's retry gets that answer.
        store.hold(std::move(responder));
        if (socket)
            socket->abort();
        return;
    }
    if (!fault || fault->delayMs <= 0) {
        write(responder, reply);
        return;
    }
    // The client may have given up and closed the connection meanwhile.
    QPointer<QTcpSocket> socket = responder.socket();
    // The responder can't be copied and must outlive this function, so the timer's lambda shares
    // ownership of it. The request itself has been handled by now; just the writing waits.
    auto delayed = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(fault->delayMs, [delayed, reply, socket] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*delayed, reply);
    });
}

// The constant result lets a global variable's initialiser make the call.
bool addStandinRegistration(StandinRegistration registration)
{
    registrations().push_back(registration);
    return true;
}

void registerAllStandinRoutes(QHttpServer &server, StandinStore &store)
{
    for (StandinRegistration registration : registrations())
        registration(server, store);
}

namespace {

// Segments other than "<arg>" must equal the decoded request segment, including case.
struct SegmentRoute {
    QHttpServerRequest::Method method;
    QStringList pattern;  // segments; "<arg>" takes any one segment
    Access access;
    StandinSegmentHandler handler;
};

std::vector<SegmentRoute> &segmentRoutes()
{
    static std::vector<SegmentRoute> routes;
    return routes;
}

} // namespace

// The routes match the path as sent, segment by segment, so a value holding
// an encoded "/" stays one segment (QHttpServer's own routing decodes it first).
void standinRoute(QHttpServer &, StandinStore &, const QString &pattern, QHttpServerRequest::Method method,
                  Access access, StandinSegmentHandler handler)
{
    // The leading slash is cut off before splitting: "/LogBook/<arg>" becomes the two segments
    // LogBook and <arg>.
    segmentRoutes().push_back({method, pattern.mid(1).split(QLatin1Char('/')), access, std::move(handler)});
}

// Routes are tried in the order they were added and the first match wins, so a fixed route such as
// LogBook/Sample must be added before LogBook/<arg>. On false the responder is untouched and still
// the caller's to answer; on true it has been used up.
bool dispatchStandinRoute(StandinStore &store, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Splitting precedes decoding: LogBook/a%2Fb has two segments, and the second reaches the
    // handler as a/b.
    const QStringList path = request.url().path(QUrl::FullyEncoded).mid(1).split(QLatin1Char('/'));
    for (const SegmentRoute &route : segmentRoutes()) {
        if (route.method != request.method() || route.pattern.size() != path.size())
            continue;
        QStringList arguments;
        bool matches = true;
        for (qsizetype i = 0; matches && i < path.size(); ++i) {
            if (route.pattern[i] == QLatin1String("<arg>"))
                arguments << QUrl::fromPercentEncoding(path[i].toUtf8());
            else
                matches = route.pattern[i] == QUrl::fromPercentEncoding(path[i].toUtf8());
        }
        if (!matches)
            continue;
        const StandinSegmentHandler &handler = route.handler;
        // The lambda refers to local variables, which works because standinAnswer runs the handler
        // before it returns, even if the answer is delayed.
        standinAnswer(store, request, std::move(responder), route.access,
                      [&handler, &arguments](StandinCall &call) { return handler(call, arguments); });
        return true;
    }
    return false;
}

QString standinText(const Json &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Numbers sent as text are accepted: 12 and "12" both give 12. Text that isn't a whole number, a
// fraction such as 3.5 and a missing key give 0, so a caller can't tell these from a real 0.
qint64 standinInteger(const Json &object, const char *key)
{
    if (!object.is_object())
        return 0;
    const auto it = object.find(key);
    if (it == object.end())
        return 0;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>()).toLongLong();
    return 0;
}

// Just the JSON value true counts; 1 and "true" give false.
bool standinFlag(const Json &object, const char *key)
{
    if (!object.is_object())
        return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// The time is UTC to the second, but the text carries no zone mark.
std::string standinNow()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}
