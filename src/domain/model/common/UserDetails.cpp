/*
 * Binds each UserDetails member to its JSON key in one template, used both for reading and for
 * writing a user.
 */
#include "UserDetails.h"

template <class IO>
void UserDetails::io(IO &f)
{
    f("firstName", firstName);
    f("lastName", lastName);
    f("addressLine1", addressLine1);
    f("addressLine2", addressLine2);
    f("email", email);
    f("userID", userID);
    f("telephone", telephone);
    f("signature", signature);
    f("visa", visa);
    f("active", active);
}

TULVO_RECORD_IO(UserDetails)
