#pragma once

#include "JsonRecord.h"

// Payload of the login answer: the session tokens and who logged in.
struct TokenDetails : JsonRecord<TokenDetails> {
    std::optional<QString> token;
    std::optional<QString> ssoToken;  // carried, not used
    std::optional<QString> refreshToken;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> fuName;
    std::optional<QString> userId;  // text here, an integer in UserDetails
    std::optional<QString> userStatus;  // carried, not used
    std::optional<QString> emailId;
    std::optional<QString> visa;
    std::optional<QString> signature;  // PNG as Base64 text
    std::optional<bool> showSampleLogBook;

    template <class IO>
    void io(IO &f);
};
