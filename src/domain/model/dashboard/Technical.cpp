/*
 * Makes technical feature rows from bare text or JSON; fromText and afterRead both set isDefault
 * to false, whatever the source held.
 */
#include "Technical.h"

using namespace record;

Technical Technical::fromText(const QString &text)
{
    Technical t;
    t.technical = text;
    t.isDefault = false;
    return t;
}

template <class IO>
void Technical::io(IO &f)
{
    f("technical", technical);
    f("isDefault", isDefault, WriteOnly{});
}

TULVO_RECORD_IO(Technical)

void Technical::afterRead(const Json &)
{
    isDefault = false;
}
