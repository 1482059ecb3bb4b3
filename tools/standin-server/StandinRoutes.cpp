#include "StandinRoutes.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

std::vector<StandinRegistration> &registrations()
{
    static std::vector<StandinRegistration> list;
    return list;
}

void write(QHttpServerResponder &responder, const StandinReply &reply)
{
    responder.write(reply.body, reply.contentType, static_cast<QHttpServerResponder::StatusCode>(reply.status));
}

StandinReply refusal(qint64 code, const char *message)
{
    return StandinReply::envelope(nullptr, code, Json{{"message", message}}, 401);
}

StandinReply run(StandinStore &store, const QHttpServerRequest &request, Access access,
                 const StandinHandler &handler)
{
    StandinCall call{request, nullptr, nullptr};
    if (!request.body().isEmpty())
        call.body = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
    if (call.body.is_discarded())
        call.body = nullptr;
    if (access == Access::Session) {
        const QByteArray authorization = request.value("Authorization");
        const QString token = authorization.startsWith("Bearer ") ? QString::fromUtf8(authorization.mid(7)) : QString();
        call.session = store.sessionByToken(token);
        if (!call.session)
            return refusal(10008, "Unauthorized");
        if (call.session->expired)
            return refusal(10014, "Session expired");
    }
    return handler(call);
}

} // namespace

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
    const std::optional<StandinFault> fault = store.takeFault(request.url().path().mid(1));
    if (fault && fault->silent) {
        store.hold(std::move(responder));
        return;
    }
    const StandinReply reply = fault && fault->status
        ? StandinReply{*fault->status, fault->body, fault->contentType}
        : run(store, request, access, handler);
    if (!fault || fault->delayMs <= 0) {
        write(responder, reply);
        return;
    }
    // The client may have given up and closed the connection meanwhile.
    QPointer<QTcpSocket> socket = responder.socket();
    auto delayed = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(fault->delayMs, [delayed, reply, socket] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*delayed, reply);
    });
}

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
