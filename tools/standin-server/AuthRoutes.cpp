// Authentication: login, token refresh, logout and the user service.

#include "StandinRoutes.h"

namespace {

using Method = QHttpServerRequest::Method;

// These codes travel inside the envelope and are separate from the HTTP status, which some answers
// below set as well.
constexpr qint64 success = 10000;
constexpr qint64 invalidCredentials = 10009;
constexpr qint64 unauthorised = 10008;
constexpr qint64 sessionExpired = 10014;

// A missing key, a value that is no string and an `object` that is no JSON object all give an
// empty string, so a request body can be passed in unchecked.
QString text(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Passes on the value whatever its type, and null for a missing key, so the answer keeps all its
// fields.
Json textOrNull(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() ? *it : Json();
}

// The payload shared by login, refused login and refresh. `user` must be a JSON object, though it
// may be empty: value() throws on anything else.
Json tokenDetails(const Json &user, const StandinSession &session)
{
    return Json{{"token", session.token.toStdString()},
                {"ssoToken", nullptr},
                {"refreshToken", session.refreshToken.toStdString()},
                {"firstName", textOrNull(user, "firstName")},
                {"lastName", textOrNull(user, "lastName")},
                {"fuName", textOrNull(user, "fuName")},
                {"userId", textOrNull(user, "userId")},
                {"userStatus", "Active"},
                {"emailId", textOrNull(user, "emailId")},
                {"visa", textOrNull(user, "visa")},
                {"signature", textOrNull(user, "signature")},
                {"showSampleLogBook", user.value("showSampleLogBook", false)}};
}

// The identifier is stored as text and answered as a number: "42" becomes 42, and a missing or
// non-numeric one becomes 0. The address is stored as `emailId` but answered as `email`.
Json userDetails(const Json &user)
{
    return Json{{"firstName", textOrNull(user, "firstName")},
                {"lastName", textOrNull(user, "lastName")},
                {"addressLine1", textOrNull(user, "addressLine1")},
                {"addressLine2", textOrNull(user, "addressLine2")},
                {"email", textOrNull(user, "emailId")},
                {"userID", text(user, "userId").toLongLong()},
                {"telephone", textOrNull(user, "telephone")},
                {"signature", textOrNull(user, "signature")},
                {"visa", textOrNull(user, "visa")},
                {"active", textOrNull(user, "active")}};
}

// A configured user logs in with its own result code: 10000 opens a session;
// any other code (10007 restricted, 10008 unauthorised) answers the user's
// payload without tokens, so the code reaches the login screen. Unknown users
// and wrong passwords get no data at all.
StandinReply login(StandinStore &store, const StandinCall &call)
{
    const Json *user = store.userByName(text(call.body, "userName"));
    // An unknown user and a wrong password get the same answer, so the client cannot tell them
    // apart.
    if (!user || text(*user, "password") != text(call.body, "password"))
        return StandinReply::envelope(nullptr, invalidCredentials, Json{{"message", "Invalid user"}});
    // A user configured without a `loginCode` logs in normally.
    const qint64 code = user->value("loginCode", success);
    if (code != success) {
        // A default session stands in because none is opened on this path. Its tokens are then
        // overwritten with null, so the client does not receive text where it expects a token.
        Json refused = tokenDetails(*user, StandinSession{});
        refused["token"] = nullptr;
        refused["refreshToken"] = nullptr;
        return StandinReply::envelope(refused, code, Json{{"message", "Login refused"}});
    }
    const StandinSession &session = store.openSession(text(*user, "userId"));
    return StandinReply::envelope(tokenDetails(*user, session));
}

// A known refresh token renews the session, even one whose token expired.
StandinReply refresh(StandinStore &store, const StandinCall &call)
{
    // Both tokens must belong together: the refresh token finds the session, and the token sent
    // has to be the one that session holds.
    StandinSession *old = store.sessionByRefreshToken(text(call.body, "refreshToken"));
    if (!old || old->token != text(call.body, "token"))
        return StandinReply::envelope(nullptr, sessionExpired, Json{{"message", "Session expired"}}, 401);
    // `old` points at the session that is closed next, so the user's identifier is copied out
    // first.
    const QString userId = old->userId;
    store.closeSession(old->token);
    const Json *user = store.userById(userId);
    const StandinSession &session = store.openSession(userId);
    // If the user is no longer configured, an empty object takes its place: the new session is
    // still answered, with null for the name and the other user fields.
    return StandinReply::envelope(tokenDetails(user ? *user : Json::object(), session));
}

} // namespace

void registerAuthRoutes(QHttpServer &server, StandinStore &store)
{
    server.route("/api/v1/Authentication/Login", Method::Post,
                 [&store](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     standinAnswer(store, request, std::move(responder), Access::Public,
                                   [&store](StandinCall &call) { return login(store, call); });
                 });
    server.route("/api/v1/Authentication/Refresh", Method::Post,
                 [&store](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     // Public, because the token to be renewed may have expired already; refresh()
                     // does its own check of both tokens.
                     standinAnswer(store, request, std::move(responder), Access::Public,
                                   [&store](StandinCall &call) { return refresh(store, call); });
                 });
    server.route("/api/v1/Authentication/Logout", Method::Post,
                 [&store](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     standinAnswer(store, request, std::move(responder), Access::Session, [&store](StandinCall &call) {
                         // The session is used without a null check, so this handler depends on
                         // the route being registered with Access::Session.
                         store.closeSession(call.session->token);
                         return StandinReply::envelope(true);
                     });
                 });
    server.route("/api/v1/Users/<arg>", Method::Get,
                 [&store](const QString &userId, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     // The identifier is captured by value, so the handler does not depend on the
                     // lifetime of the route's parameter.
                     standinAnswer(store, request, std::move(responder), Access::Session, [&store, userId](StandinCall &) {
                         const Json *user = store.userById(userId);
                         if (!user)
                             return StandinReply::envelope(nullptr, unauthorised, Json{{"message", "No such user"}}, 404);
                         return StandinReply::envelope(userDetails(*user));
                     });
                 });
}
STANDIN_ROUTES(registerAuthRoutes)
