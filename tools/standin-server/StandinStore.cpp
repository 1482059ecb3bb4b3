#include "StandinStore.h"

#include <QRandomGenerator>

namespace {
QString randomToken()
{
    // The buffer starts uninitialised and is filled as 32-bit words, so its size must stay a
    // multiple of 4. Here 24 bytes make 6 words, which encode to 32 characters.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Matches exactly and with regard to case; the first matching user wins. The result points into
// config and must not outlive it.
const Json *findUser(const Json &config, const char *key, const QString &value)
{
    const auto users = config.find("users");
    if (users == config.end() || !users->is_array())
        return nullptr;
    for (const Json &user : *users)
        if (user.value(key, Json()).is_string() && QString::fromStdString(user[key].get<std::string>()) == value)
            return &user;
    return nullptr;
}
} // namespace

StandinStore::StandinStore(Json config) : _config(std::move(config)) {}

const Json *StandinStore::userByName(const QString &userName) const
{
    // The login form is prefilled with the last user's e-mail address, so a
    // user logs in by name or by address (compared without regard to case).
    if (const Json *user = findUser(_config, "userName", userName))
        return user;
    // Only the address comparison ignores surrounding blanks; the user name above must match as
    // typed. A blank entry stops here, so it cannot match a user whose emailId is empty.
    const QString address = userName.trimmed();
    if (address.isEmpty())
        return nullptr;
    const auto users = _config.find("users");
    if (users == _config.end() || !users->is_array())
        return nullptr;
    for (const Json &user : *users) {
        const auto email = user.find("emailId");
        if (email != user.end() && email->is_string()
            && QString::fromStdString(email->get<std::string>()).compare(address, Qt::CaseInsensitive) == 0)
            return &user;
    }
    return nullptr;
}

const Json *StandinStore::userById(const QString &userId) const
{
    return findUser(_config, "userId", userId);
}

StandinSession &StandinStore::openSession(const QString &userId)
{
    StandinSession session{randomToken(), randomToken(), userId, false};
    return _sessions[session.token] = session;
}

StandinSession *StandinStore::sessionByToken(const QString &token)
{
    // An expired session is found too, so the caller has to check its expired flag.
    const auto it = _sessions.find(token);
    return it == _sessions.end() ? nullptr : &*it;
}

StandinSession *StandinStore::sessionByRefreshToken(const QString &refreshToken)
{
    // The hash is keyed by token, so a refresh token needs a walk through the sessions.
    for (auto &session : _sessions)
        if (session.refreshToken == refreshToken)
            return &session;
    return nullptr;
}

void StandinStore::closeSession(const QString &token)
{
    _sessions.remove(token);
}

void StandinStore::expireSessions()
{
    // The entries stay in place, so a refresh token still finds its session after expiry.
    for (auto &session : _sessions)
        session.expired = true;
}

void StandinStore::forgetSessions()
{
    _sessions.clear();
}

void StandinStore::addFault(StandinFault fault)
{
    _faults.push_back(std::move(fault));
}

std::optional<StandinFault> StandinStore::takeFault(const QString &path)
{
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        // Whole segments: "LogBook/Review" hits "LogBook/Review" and its
        // sub-paths, not "LogBook/Reviewer".
        const bool hits = it->path.isEmpty() || path == it->path || path.startsWith(it->path + QLatin1Char('/'))
                          || (it->path.endsWith(QLatin1Char('/')) && path.startsWith(it->path));
        if (!hits)
            continue;
        // With after = 2 and times = 1, two matching requests pass, the third is hit and the fault
        // is removed. A fault still counting down lets later faults in the list hit the same
        // request.
        if (it->after > 0) {
            --it->after;
            continue;
        }
        // Copied first, because erase destroys the element. A fault with times = 0 is never
        // counted down and stays listed.
        StandinFault fault = *it;
        if (it->times > 0 && --it->times == 0)
            _faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

Json &StandinStore::area(const QString &name)
{
    auto it = _areas.find(name);
    if (it == _areas.end())
        it = _areas.insert(name, Json::object());
    return *it;
}

void StandinStore::recordRequest(const QString &method, const QString &path, const Json &body,
                                 const QByteArray &idempotencyKey)
{
    // Passwords are not kept, not even in a test server's memory.
    Json kept = body;
    if (kept.is_object() && kept.contains("password"))
        kept["password"] = "<not kept>";
    _requests.push_back(Json{{"method", method.toStdString()},
                             {"path", path.toStdString()},
                             {"body", std::move(kept)},
                             {"idempotencyKey", idempotencyKey.isEmpty() ? Json() : Json(idempotencyKey.toStdString())}});
}

const StandinStoredAnswer *StandinStore::storedAnswer(const QByteArray &idempotencyKey) const
{
    const auto it = _answers.constFind(idempotencyKey);
    return it == _answers.constEnd() ? nullptr : &*it;
}

void StandinStore::storeAnswer(const QByteArray &idempotencyKey, StandinStoredAnswer answer)
{
    // Replaces an answer already kept under this key, so look the key up with storedAnswer first
    // to preserve the first one.
    _answers.insert(idempotencyKey, std::move(answer));
}

Json StandinStore::received(const QString &path) const
{
    const std::string wanted = path.toStdString();
    Json bodies = Json::array();
    // Paths must be equal here; unlike in takeFault, sub-paths do not count.
    for (const Json &request : _requests)
        if (request["path"] == wanted)
            bodies.push_back(request["body"]);
    return bodies;
}

void StandinStore::hold(QHttpServerResponder &&responder)
{
    _held.push_back(std::move(responder));
}

void StandinStore::reset()
{
    _sessions.clear();
    resetData();
}

void StandinStore::resetData()
{
    _faults.clear();
    _areas.clear();
    _held.clear();
    _answers.clear();
    _ignoresRequestKeys = false;
    _requests = Json::array();
}
