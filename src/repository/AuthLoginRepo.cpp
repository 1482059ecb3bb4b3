/*
 * Runs the login, token renewal, logout and user lookup requests and writes the session values
 * that follow from the first two. A login answer is decoded, checked for a whole session and then
 * either stored or returned without its token and with the session flags lowered; a renewal takes
 * the same path but asks for the token alone. The machine identifier sits in one process-wide
 * string that getBiosID fills and each login reads, so getBiosID has to run before the first
 * login.
 */
#include "AuthLoginRepo.h"

#include "servicelayer/components/PublicAddress.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace {

// Returned by reference because getBiosID assigns through it.
QString &machineIdentifier()
{
    static QString id;
    return id;
}

// An answer whose data is absent, null or empty text carries nothing to decode.
bool hasData(const Json &answer)
{
    if (!answer.is_object())
        return false;
    // Only null and empty text are ruled out: a "data" of 0, false or {} still counts. The
    // is_string test must come before get_ref, which throws on another type.
    const auto it = answer.find("data");
    return it != answer.end() && !it->is_null() && !(it->is_string() && it->get_ref<const std::string &>().empty());
}

// A login answer opens a session only when it names it whole: the token, the
// token that renews it and the user it belongs to. One without any of them is
// no login (the screen tells the user so, as for an answer without a token).
bool namesTheSession(const AuthLoginResponse &answer)
{
    // Only the test trims: " " fails, while " abc " passes and keeps its spaces.
    const auto given = [](const std::optional<QString> &value) { return value && !value->trimmed().isEmpty(); };
    return given(answer.token) && given(answer.refreshToken) && given(answer.userId);
}

QCoro::Task<> storeSessionFlags(const QString &value)
{
    // A named local, since CoroutineRules.h forbids a braced list inside an awaited expression.
    const TulvoLocalStorage::Values flags{{QStringLiteral("authenticated"), value},
                                          {QStringLiteral("isValidSession"), value}};
    co_await TulvoLocalStorage::writeAllToStore(flags);
}

// Replaces only an absent value; a present but empty text stays empty.
QString orZero(const std::optional<QString> &value)
{
    return value.value_or(QStringLiteral("0"));
}

} // namespace

QCoro::Task<AuthLoginResponse> AuthLoginRepo::validateUserLogin(QString userName, QString password)
{
    const QString buildVersion = AppSettings::instance().getValue(QStringLiteral("buildnumber"));
    // The login waits for this lookup, and an exception from it ends the login before the
    // credentials are sent.
    const QString ipAddress = co_await PublicAddress::getIPAddress();
    const Json body{{"userName", userName.toStdString()},
                    {"password", password.toStdString()},
                    {"macID", biosID().toStdString()},
                    {"additionalInfo", additionalInfoText(buildVersion, ipAddress, biosID()).toStdString()}};
    // Declared outside the try because C++ allows no co_await in a catch handler: the refusal is
    // only noted there, and the flags are written after the block.
    Json answer;
    std::optional<qint64> refusalCode;
    bool refused = false;
    try {
        answer = co_await APIManager::post(QStringLiteral("api/v1/Authentication/Login"), body);
    } catch (const UnauthorisedException &refusal) {
        // A login refused with 401 or 403 is the credentials' refusal, not a
        // session that ended: it is answered like a refusal in the envelope.
        refused = true;
        refusalCode = refusal.answerCode();
    }

    AuthLoginResponse result = !refused && hasData(answer) ? AuthLoginResponse::fromJson(answer) : AuthLoginResponse{};
    // Set even when the refusal brought no code; the field is then empty.
    if (refused)
        result.responseCode = refusalCode;
    // Dropping the token is what marks a failed login. An answer with token "abc" and userId "7"
    // but no refreshToken loses its token, takes the branch below and reaches the caller with
    // userId still filled.
    if (refused || !namesTheSession(result))
        result.token.reset();
    if (!result.token) {
        co_await storeSessionFlags(QStringLiteral("false"));
        co_return result;
    }
    // The check above guarantees userId, token and refreshToken, so "0" can stand in only for the
    // other five. The session flags are not in this list: a whole answer leaves them as they were.
    const std::pair<const char *, std::optional<QString>> values[] = {
        {"appLoginUserEmailId", result.emailId}, {"appFirstName", result.firstName},
        {"appLastName", result.lastName},        {"appFUName", result.fuName},
        {"appVisa", result.visa},                {"appUserId", result.userId},
        {"token", result.token},                 {"refreshToken", result.refreshToken}};
    TulvoLocalStorage::Values stored;
    for (const auto &[key, value] : values)
        stored.append({QString::fromLatin1(key), orZero(value)});
    co_await TulvoLocalStorage::writeAllToStore(stored);
    co_return result;
}

QCoro::Task<> AuthLoginRepo::updateRefreshToken(QString token, QString refreshToken)
{
    const Json body{{"token", token.toStdString()}, {"refreshToken", refreshToken.toStdString()}};
    const Json answer = co_await APIManager::post(QStringLiteral("api/v1/Authentication/Refresh"), body);
    const AuthLoginResponse result = hasData(answer) ? AuthLoginResponse::fromJson(answer) : AuthLoginResponse{};
    if (!result.token) {
        co_await storeSessionFlags(QStringLiteral("false"));
        co_return;
    }
    // Tokens and flags go to the store in one call. An answer with a token but no refreshToken
    // stores "0" for the latter.
    const TulvoLocalStorage::Values renewed{{QStringLiteral("token"), *result.token},
                                            {QStringLiteral("refreshToken"), orZero(result.refreshToken)},
                                            {QStringLiteral("authenticated"), QStringLiteral("true")},
                                            {QStringLiteral("isValidSession"), QStringLiteral("true")}};
    co_await TulvoLocalStorage::writeAllToStore(renewed);
}

QCoro::Task<TulvoResponse> AuthLoginRepo::authLogout()
{
    const Json answer = co_await APIManager::post(QStringLiteral("api/v1/Authentication/Logout"), Json::object());
    // Touches no stored session value, whatever the answer says.
    co_return TulvoResponse::fromJson(answer);
}

QCoro::Task<User> AuthLoginRepo::getLoggedInUserDetails(QString userId)
{
    const Json answer = co_await APIManager::get(QStringLiteral("api/v1/Users"), userId);
    if (answer.is_null())
        co_return User{};
    co_return User::fromJson(answer);
}

QString AuthLoginRepo::additionalInfoText(const QString &buildVersion, const QString &ipAddress,
                                          const QString &machineId)
{
    // The three-argument arg() replaces all places in one pass, so a value that itself contains
    // "%2" is not filled in again.
    return QStringLiteral("{tulvoBuildVersion: %1, ipAddress: %2, macID: %3}").arg(buildVersion, ipAddress, machineId);
}

QCoro::Task<> getBiosID()
{
    // A QCoro task starts running when it is called and nothing is awaited here, so the identifier
    // is set by the time the call returns.
    machineIdentifier() = stripMachineIdentifier(QString::fromUtf8(QSysInfo::machineUniqueId()));
    co_return;
}

QString biosID()
{
    return machineIdentifier();
}

QString stripMachineIdentifier(const QString &raw)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString id = raw;
    // White space goes first so that a word split by it is joined and then found: "UU ID 12-ab"
    // becomes "UUID12-ab", then "12-ab". A mixed-case "Uuid" stays.
    id.remove(blanks);
    id.remove(QStringLiteral("UUID"));
    id.remove(QStringLiteral("uuid"));
    return id;
}
