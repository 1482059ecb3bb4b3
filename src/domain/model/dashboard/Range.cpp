/*
 * Maps one weighing range to JSON, with the row flags isDefault and isSelected as ordinary keys
 * beside the weights.
 */
#include "Range.h"

template <class IO>
void Range::io(IO &f)
{
    f("maxWeight", maxWeight);
    f("minWeight", minWeight);
    f("readOutWeight", readOutWeight);
    f("verificationValue", verificationValue);
    f("weighingPlatform", weighingPlatform);
    f("isDefault", isDefault);
    f("isSelected", isSelected);
}

TULVO_RECORD_IO(Range)
