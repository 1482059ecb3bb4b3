/*
 * Ties the tokens and the user's details to JSON keys of the same names in one list, with no
 * defaults given.
 */
#include "TokenDetails.h"

template <class IO>
void TokenDetails::io(IO &f)
{
    f("token", token);
    f("ssoToken", ssoToken);
    f("refreshToken", refreshToken);
    f("firstName", firstName);
    f("lastName", lastName);
    f("fuName", fuName);
    f("userId", userId);
    f("userStatus", userStatus);
    f("emailId", emailId);
    f("visa", visa);
    f("signature", signature);
    f("showSampleLogBook", showSampleLogBook);
}

TULVO_RECORD_IO(TokenDetails)
