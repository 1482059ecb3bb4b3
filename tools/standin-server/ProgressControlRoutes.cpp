// Test control of a logbook's progress, so that a test can put a logbook at
// any point of its qualification chain without walking through every step.
//
// POST /__control/logBookStatus with a JSON object:
//   {"logBookID": 3, "status": {...}}
//       merges "status" into the logbook's status record (JSON merge patch: a
//       key set to null is removed, so {"designQualificationStatus": null}
//       leaves the logbook without a DQ entry);
//   {"form": {...}, "status": {...}}
//       without "logBookID": creates a logbook from the creation form first.
// Answers {"logBookID": <id>}; an unknown logbook answers 404.

#include "StandinQualifications.h"
#include "StandinRoutes.h"

void registerProgressControlRoutes(QHttpServer &server, StandinStore &store)
{
    server.route("/__control/logBookStatus", QHttpServerRequest::Method::Post, [&store](const QHttpServerRequest &request) {
        const Json command = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
        if (!command.is_object())
            return QHttpServerResponse("text/plain", "expected a JSON object", QHttpServerResponse::StatusCode::BadRequest);
        qint64 id = standinInteger(command, "logBookID");
        if (id == 0)
            id = standin::createLogBook(store, command.value("form", Json::object()), nullptr);
        Json *entry = standin::logBook(store, id);
        if (!entry)
            return QHttpServerResponse("text/plain", "no such logbook", QHttpServerResponse::StatusCode::NotFound);
        if (command.contains("status"))
            (*entry)["status"].merge_patch(command["status"]);
        return QHttpServerResponse("application/json", json::dumpBytes(Json{{"logBookID", id}}));
    });
}
STANDIN_ROUTES(registerProgressControlRoutes)
