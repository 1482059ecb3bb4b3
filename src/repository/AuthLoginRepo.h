#pragma once

#include "domain/model/common/AuthLoginResponse.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/common/UserDetails.h"

#include <QCoro/QCoroTask>
#include <QString>

// The server's authentication operations. Login and refresh also write the
// session values into the secure store, so the next request carries the new
// bearer token. Nothing is caught here: the REST client's errors reach the caller.
class AuthLoginRepo {
public:
    // POST api/v1/Authentication/Login. An answer without data gives an empty
    // AuthLoginResponse. An answer that does not name the whole session (a
    // token, a refresh token and the user's identifier, none of them blank)
    // counts as one without a token: it stores "authenticated" and
    // "isValidSession" as "false"; a whole one stores the user's values ("0"
    // for each that is absent) and both tokens. A refusal with status 401 or
    // 403 is the login's answer too: no token, the refusal's result code when
    // its body is the server's envelope. Whether the login succeeded (token
    // and result code) is the caller's to judge.
    QCoro::Task<AuthLoginResponse> validateUserLogin(QString userName, QString password);

    // POST api/v1/Authentication/Refresh; stores the new tokens and the session
    // flags "true", or the flags "false" when the answer carries no token.
    QCoro::Task<> updateRefreshToken(QString token, QString refreshToken);

    // POST api/v1/Authentication/Logout with an empty object.
    QCoro::Task<TulvoResponse> authLogout();

    // GET api/v1/Users/<userId>; an empty User when the answer is empty.
    QCoro::Task<User> getLoggedInUserDetails(QString userId);

    // "{tulvoBuildVersion: <build>, ipAddress: <ip>, macID: <id>}", values bare.
    static QString additionalInfoText(const QString &buildVersion, const QString &ipAddress,
                                      const QString &machineId);
};

// Reads the machine identifier that every login sends (on Linux the system's
// machine id), once at start-up.
QCoro::Task<> getBiosID();

// The identifier read by getBiosID; empty before it ran or when the system has none.
QString biosID();

// The identifier without line breaks, white space and the words "UUID"/"uuid".
QString stripMachineIdentifier(const QString &raw);
