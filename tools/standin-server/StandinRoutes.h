#pragma once

// How a route file of the stand-in server is written. One file per area, e.g.
//
//     void registerLogBookRoutes(QHttpServer &server, StandinStore &store)
//     {
//         server.route("/api/v1/LogBook/<arg>/<arg>", QHttpServerRequest::Method::Get,
//                      [&store](const QString &id, const QString &language, const QHttpServerRequest &request,
//                               QHttpServerResponder &&responder) {
//                          standinAnswer(store, request, std::move(responder), Access::Session,
//                                        [&](StandinCall &call) { return StandinReply::envelope(...); });
//                      });
//     }
//     STANDIN_ROUTES(registerLogBookRoutes)
//
// standinAnswer applies the scripted faults and the session check, so every
// route can be made to fail, stall or report an expired session by a test.
// A POST or PUT with an "Idempotency-Key" header is applied once: a repeat of
// the key gets the first answer again.
// Every request it sees is recorded first (StandinStore::recordRequest), so a
// test can read back what the client sent (POST /__control {"received": path}).
//
// Routes with path segments are easiest registered with standinRoute, whose
// handler gets the segments percent-decoded:
//
//     standinRoute(server, store, "/api/v1/LogBook/Status/<arg>/<arg>", Method::Get, Access::Session,
//                  [&store](StandinCall &call, const QStringList &segments) { ... });
//
// Routes are tried in the order they were added: add a route with a fixed
// word ("LogBook/Report/<arg>/<arg>") before a wider one ("LogBook/<arg>/<arg>").

#include "StandinStore.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <functional>

enum class Access {
    Public,   // no token needed
    Session,  // "Authorization: Bearer <token>" of an open, unexpired session
};

struct StandinReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    // The server's answer envelope: version, responseCode, error and data.
    static StandinReply envelope(Json data, qint64 responseCode = 10000, Json error = nullptr, int status = 200);
    static StandinReply json(const Json &body, int status = 200);
    static StandinReply text(const QByteArray &body, int status = 200);
};

struct StandinCall {
    const QHttpServerRequest &request;
    // The request body as JSON, null when none or not JSON. A multipart form
    // reads as {"fields": {name: text, ...}, "file": {"name", "fileName",
    // "contentType", "size", "contents" (Base64)}}.
    Json body;
    StandinSession *session = nullptr; // set for Access::Session
};

using StandinHandler = std::function<StandinReply(StandinCall &call)>;

// Answers one request: a scripted fault first, then the session check, then
// the handler.
void standinAnswer(StandinStore &store, const QHttpServerRequest &request, QHttpServerResponder &&responder,
                   Access access, const StandinHandler &handler);

using StandinSegmentHandler = std::function<StandinReply(StandinCall &call, const QStringList &segments)>;

// Adds a route whose pattern may hold "<arg>" segments; the handler gets them
// percent-decoded, in order. These routes are tried in the order they were
// added, for requests that no QHttpServer route took.
void standinRoute(QHttpServer &server, StandinStore &store, const QString &pattern, QHttpServerRequest::Method method,
                  Access access, StandinSegmentHandler handler);
// Answers the request when a route added with standinRoute matches it.
bool dispatchStandinRoute(StandinStore &store, const QHttpServerRequest &request, QHttpServerResponder &&responder);

// Small readers for request bodies: a missing key or a value of another kind
// gives the empty text or 0; integers may also come as text of digits.
QString standinText(const Json &object, const char *key);
qint64 standinInteger(const Json &object, const char *key);
bool standinFlag(const Json &object, const char *key);  // true only for the flag true
// The present moment in the server's date form "yyyy-MM-ddTHH:mm:ss".
std::string standinNow();

// Route files register themselves; main() runs every registration.
using StandinRegistration = void (*)(QHttpServer &, StandinStore &);
bool addStandinRegistration(StandinRegistration registration);
void registerAllStandinRoutes(QHttpServer &server, StandinStore &store);

#define STANDIN_ROUTES(function) \
    [[maybe_unused]] static const bool function##_added = addStandinRegistration(&function);
