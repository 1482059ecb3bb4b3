// Test control and the public-address lookup.
//
// POST /__control with a JSON object, any of:
//   {"fault": {"path": "api/v1/Authentication/Login", "status": 500, "body": "...",
//              "contentType": "text/html", "silent": true, "dropAnswer": true,
//              "delayMs": 3000, "times": 1, "after": 0}}
//       the next request(s) to "path" or a path below it (any when absent),
//       once "after" of them have passed unharmed, are
//       answered with that status and body, or never answered ("silent": not
//       applied either). "dropAnswer" applies the request, then closes the
//       connection unanswered; "delayMs" applies it at once and answers after
//       that many milliseconds (unless the client has closed the connection).
//       Either way the request took effect while its answer was lost;
//   {"expireSessions": true}   every open session's token now reads as expired (10014);
//   {"forgetSessions": true}   every open session is unknown, as after a restart
//                              (its requests are refused with 10008, its refresh too);
//   {"ignoreRequestKeys": true}
//       until the next reset, every request is applied as if it carried no
//       "Idempotency-Key" (as by a server that does not know the header); the
//       requests list still shows the keys sent;
//   {"reset": true}            forget sessions, faults, held requests, received
//                              requests and area data;
//   {"resetData": true}        the same, but the open sessions stay open;
//   {"demo": true}             adds the demo logbooks (see StandinDemo.h);
//   {"received": "api/v1/DQ/Sync"}
//       answers the JSON list of the bodies received on that path since the
//       last reset, oldest first (the path as sent, no leading "/", segments
//       percent-encoded; a multipart form reads as {"fields": {...}, "file":
//       {"name", "fileName", "contentType", "size", "contents" (Base64)}});
//   {"requests": true}
//       answers the JSON list of every request received since the last reset,
//       oldest first, each {"method", "path", "body", "idempotencyKey"} as
//       above ("idempotencyKey": the request's "Idempotency-Key" header, null
//       when none).
//   {"qualifications": "MQ"}
//       answers the JSON list of the stored qualifications of that kind
//       ("DQ" ... "RQ"), every logbook's, in the order they were created.
// Commands that answer nothing answer {}. A reset in the same command runs
// first.
// GET /ip answers the caller's address as plain text, standing in for a public
// IP-address lookup service.

#include "StandinDemo.h"
#include "StandinQualifications.h"
#include "StandinRoutes.h"

#include <algorithm>

namespace {

using Method = QHttpServerRequest::Method;

StandinFault faultFrom(const Json &spec)
{
    StandinFault fault;
    fault.path = QString::fromStdString(spec.value("path", std::string())).remove(QRegularExpression("^/"));
    if (spec.contains("status"))
        fault.status = spec["status"].get<int>();
    fault.body = QByteArray::fromStdString(spec.value("body", std::string()));
    fault.contentType = QByteArray::fromStdString(spec.value("contentType", std::string("application/json")));
    fault.silent = spec.value("silent", false);
    fault.dropAnswer = spec.value("dropAnswer", false);
    fault.delayMs = spec.value("delayMs", 0);
    fault.times = spec.value("times", 1);
    fault.after = spec.value("after", 0);
    return fault;
}

} // namespace

void registerControlRoutes(QHttpServer &server, StandinStore &store)
{
    server.route("/__control", Method::Post, [&store](const QHttpServerRequest &request) {
        const Json command = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
        if (!command.is_object())
            return QHttpServerResponse("text/plain", "expected a JSON object", QHttpServerResponse::StatusCode::BadRequest);
        try {
            if (command.value("reset", false))
                store.reset();
            if (command.value("resetData", false))
                store.resetData();
            if (command.value("demo", false))
                seedDemoLogbooks(store);
            if (command.value("expireSessions", false))
                store.expireSessions();
            if (command.value("forgetSessions", false))
                store.forgetSessions();
            if (command.contains("fault"))
                store.addFault(faultFrom(command["fault"]));
            if (command.contains("ignoreRequestKeys"))
                store.ignoreRequestKeys(command["ignoreRequestKeys"].get<bool>());
            if (command.contains("received")) {
                const QString path = QString::fromStdString(command["received"].get<std::string>()).remove(QRegularExpression("^/"));
                return QHttpServerResponse("application/json", json::dumpBytes(store.received(path)));
            }
            if (command.contains("qualifications")) {
                const QualificationKind *kind =
                    qualificationKind(QString::fromStdString(command["qualifications"].get<std::string>()));
                if (!kind)
                    return QHttpServerResponse("text/plain", "no such qualification kind",
                                               QHttpServerResponse::StatusCode::BadRequest);
                Json list = Json::array();
                for (const auto &[id, q] : standin::qualifications(store, *kind).items())
                    list.push_back(q);
                std::sort(list.begin(), list.end(), [kind](const Json &a, const Json &b) {
                    return standin::identifierOf(*kind, a) < standin::identifierOf(*kind, b);
                });
                return QHttpServerResponse("application/json", json::dumpBytes(list));
            }
            if (command.value("requests", false))
                return QHttpServerResponse("application/json", json::dumpBytes(store.requests()));
        } catch (const Json::exception &e) {
            return QHttpServerResponse("text/plain", QByteArray(e.what()), QHttpServerResponse::StatusCode::BadRequest);
        }
        return QHttpServerResponse("application/json", "{}");
    });
    server.route("/ip", Method::Get, [&store](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        standinAnswer(store, request, std::move(responder), Access::Public, [](StandinCall &call) {
            return StandinReply::text(call.request.remoteAddress().toString().toUtf8());
        });
    });
}
STANDIN_ROUTES(registerControlRoutes)
