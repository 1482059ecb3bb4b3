#pragma once

#include "TokenDetails.h"

// The login answer. Keeps its own copies of the payload values the login
// reads; they are not written back (toJson writes the plain envelope).
struct AuthLoginResponse : TypedResponse<AuthLoginResponse, TokenDetails> {
    static constexpr qint64 successCode = 10000;
    static constexpr qint64 restrictedUserCode = 10007;
    static constexpr qint64 unauthorisedCode = 10008;

    std::optional<QString> token;
    std::optional<QString> refreshToken;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> userId;
    std::optional<QString> fuName;
    std::optional<QString> emailId;
    std::optional<QString> visa;
    std::optional<QString> signature;
    std::optional<bool> showSampleLogBook;

    // An answer without data is not a login answer: decoding it fails, and the
    // login builds an empty AuthLoginResponse instead.
    void afterRead(const Json &source);
};
