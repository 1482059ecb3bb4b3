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
    Json body;                         // the request body as JSON, null when none or not JSON
    StandinSession *session = nullptr; // set for Access::Session
};

using StandinHandler = std::function<StandinReply(StandinCall &call)>;

// Answers one request: a scripted fault first, then the session check, then
// the handler.
void standinAnswer(StandinStore &store, const QHttpServerRequest &request, QHttpServerResponder &&responder,
                   Access access, const StandinHandler &handler);

// Route files register themselves; main() runs every registration.
using StandinRegistration = void (*)(QHttpServer &, StandinStore &);
bool addStandinRegistration(StandinRegistration registration);
void registerAllStandinRoutes(QHttpServer &server, StandinStore &store);

#define STANDIN_ROUTES(function) \
    [[maybe_unused]] static const bool function##_added = addStandinRegistration(&function);
