/*
 * Copies the login values out of the decoded payload, or throws when there is none.
 */
#include "AuthLoginResponse.h"

void AuthLoginResponse::afterRead(const Json &source)
{
    if (!data) {
        const auto it = source.find("data");
        // An absent key is reported with a default Json in its place.
        record::throwTypeError("data", "an object", it == source.end() ? Json() : *it);
    }
    token = data->token;
    refreshToken = data->refreshToken;
    firstName = data->firstName;
    lastName = data->lastName;
    userId = data->userId;
    fuName = data->fuName;
    emailId = data->emailId;
    visa = data->visa;
    signature = data->signature;
    showSampleLogBook = data->showSampleLogBook;
}
