#pragma once

#include "JsonRecord.h"

// A user as the server's user service returns it. Also decoded from the
// stored login payload, of which only the names, signature and visa match.
struct UserDetails : JsonRecord<UserDetails> {
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> email;
    std::optional<qint64> userID;
    std::optional<QString> telephone;
    std::optional<QString> signature;  // PNG as Base64 text
    std::optional<QString> visa;
    std::optional<QString> active;

    template <class IO>
    void io(IO &f);
};

struct User : TypedResponse<User, UserDetails> {};
