#pragma once

#include <QString>
#include <exception>
#include <optional>

// What a caught failure means for the user, judged by the failure's kind and
// the server's answer code, never by digits somewhere in a message (a local
// attachment 10014 or a message quoting "1001" mean nothing of the kind).
class ServerFailure {
public:
    enum class Kind {
        SessionEnded,   // the server no longer accepts the session: log in again
        Communication,  // the server could not be reached, or failed (code 1001)
        Other,
    };

    // The server's answer code that ends a session which a token refresh
    // would not renew.
    static constexpr qint64 sessionExpiredCode = 10014;

    // A refusal with 401 ends the session: the request road has tried the
    // token refresh already. An answer code 10014 ends it whatever the status.
    static Kind kindOf(const std::exception_ptr &failure);

    // A 401 that a token refresh may cure: any but an expired session.
    static bool isCurableRefusal(const std::exception_ptr &failure);

    // Whether the exchange failed on its way (the server unreachable, a lost
    // connection, a time-out, a server error), not on what the server said.
    static bool isCommunication(const std::exception_ptr &failure);

    // The server's own message in a refusal ("error" → "message"), if any.
    static std::optional<QString> serverMessage(const std::exception_ptr &failure);
};
