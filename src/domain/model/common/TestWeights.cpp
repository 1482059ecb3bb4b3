/*
 * Ties the text fields of a weight to JSON keys of the same names, without defaults.
 */
#include "TestWeights.h"

template <class IO>
void TestWeights::io(IO &f)
{
    f("weightRating", weightRating);
    f("weightClass", weightClass);
    f("errorLimit", errorLimit);
    f("dAkksIssuedOn", dAkksIssuedOn);
    f("errorBalance", errorBalance);
    f("testSubstanceNumber", testSubstanceNumber);
}

TULVO_RECORD_IO(TestWeights)
