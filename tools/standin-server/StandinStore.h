#pragma once

#include "domain/model/common/Json.h"

#include <QHash>
#include <QHttpServerResponder>
#include <QString>
#include <list>
#include <optional>

// One logged-in session of the stand-in server.
struct StandinSession {
    QString token;
    QString refreshToken;
    QString userId;
    bool expired = false;
};

// A scripted misbehaviour for the next matching request(s), set through
// POST /__control (see ControlRoutes.cpp).
struct StandinFault {
    QString path;           // request path without the leading "/" and its sub-paths; empty: any
    std::optional<int> status;  // answer this status with body instead of the real answer
    QByteArray body;
    QByteArray contentType = "application/json";
    bool silent = false;    // never answer
    bool dropAnswer = false;  // apply the request, then close the connection unanswered
    int delayMs = 0;        // apply the request now, answer (really or as scripted) after this delay
    int times = 1;          // how many requests it hits; 0: until reset
    int after = 0;          // how many matching requests pass unharmed before it hits
};

// The first answer to a request that carried an "Idempotency-Key" header.
struct StandinStoredAnswer {
    QString method;
    QString path;
    int status = 200;
    QByteArray body;
    QByteArray contentType;
};

// The in-memory state of the stand-in qualification server: the users of its
// configuration file, the open sessions, scripted faults, and a free-form JSON
// document per area that route files may keep their data in.
class StandinStore {
public:
    explicit StandinStore(Json config);

    const Json &config() const { return _config; }

    // The configured user with that user name or identifier, or nullptr.
    // By user name or e-mail address.
    const Json *userByName(const QString &userName) const;
    const Json *userById(const QString &userId) const;

    StandinSession &openSession(const QString &userId);
    StandinSession *sessionByToken(const QString &token);
    StandinSession *sessionByRefreshToken(const QString &refreshToken);
    void closeSession(const QString &token);
    void expireSessions();
    // As after a restart of the server: no token or refresh token is known.
    void forgetSessions();

    void addFault(StandinFault fault);
    // The fault that hits this path now, counted as used.
    std::optional<StandinFault> takeFault(const QString &path);

    // Data of one area (logbooks, qualifications ...), created as an empty object.
    Json &area(const QString &name);

    // Every request received since the last reset, in order: method, path as
    // sent (percent-encoding intact, no leading "/"), body (JSON; a
    // multipart form as {"fields": {...}, "file": {...}}; null when none) and
    // the "Idempotency-Key" header (null when none). A "password" value is
    // replaced.
    void recordRequest(const QString &method, const QString &path, const Json &body,
                       const QByteArray &idempotencyKey = {});
    const Json &requests() const { return _requests; }
    // The bodies received on that path, oldest first.
    Json received(const QString &path) const;

    // The answer kept for a request key, or nullptr when the key is new.
    const StandinStoredAnswer *storedAnswer(const QByteArray &idempotencyKey) const;
    void storeAnswer(const QByteArray &idempotencyKey, StandinStoredAnswer answer);
    // A test control: the server then applies every request as if it carried
    // no "Idempotency-Key" (as a server that does not know the header would),
    // until the next reset.
    void ignoreRequestKeys(bool ignore) { _ignoresRequestKeys = ignore; }
    bool ignoresRequestKeys() const { return _ignoresRequestKeys; }

    // Keeps a request unanswered until reset.
    void hold(QHttpServerResponder &&responder);

    // Forgets sessions, faults, held requests, received requests, stored
    // answers and area data.
    void reset();
    // The same but keeps the sessions, so a test need not log in again.
    void resetData();

private:
    Json _config;
    QHash<QString, StandinSession> _sessions;  // by token
    std::list<StandinFault> _faults;
    QHash<QString, Json> _areas;
    std::list<QHttpServerResponder> _held;
    QHash<QByteArray, StandinStoredAnswer> _answers;  // by request key
    bool _ignoresRequestKeys = false;
    Json _requests = Json::array();
};
