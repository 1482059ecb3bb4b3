/*
 * Maps one test row to its JSON keys through a single io() template shared by the visitors.
 */
#include "MetrologicalTests.h"

using namespace record;

template <class IO>
void MetrologicalTests::io(IO &f)
{
    f("testID", testID, WriteDefault{qint64(0)});
    f("testTitle", testTitle);
    f("performedState", performedState);
    f("documentID", documentID, WriteDefault{qint64(0)});
    f("documentName", documentName, ReadDefault{""});
    f("isMeasuringUncertaintyChecked", isMeasuringUncertaintyChecked);
    f("isTraceabilityOfBalanceChecked", isTraceabilityOfBalanceChecked);
    // Not declared in this struct; the field comes from the GridRowRecord base.
    f("isDefault", isDefault, ReadDefault{false});
}

TULVO_RECORD_IO(MetrologicalTests)
