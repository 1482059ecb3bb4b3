/*
 * Maps routine check step 1 to JSON in one io template. The two lists get an empty vector as their
 * read default, so code that runs after a read meets a list without entries, not an unset one,
 * when the key is absent or null.
 */
#include "domain/model/rc/RoutineCheck.h"

using namespace record;

template <class IO>
void RoutineCheck::io(IO &f)
{
    // Unlike the DQ lists, "" is no empty list here: a text fails the decoding.
    f("isSavedForLater", isSavedForLater, Default{false});
    f("logBookID", logBookID);
    f("routineCheckID", routineCheckID);
    f("testSequence", testSequence);
    f("routineTests", routineTests);
    f("instructions", instructions, ReadDefault{std::vector<Instructions>{}});
    f("testInterval", testInterval);
    f("userDefinedTestDocumentName", userDefinedTestDocumentName);
    f("userDefinedTestDocumentID", userDefinedTestDocumentID);
    f("routineCheckRemarks", routineCheckRemarks);
    f("routineIntervalDays", routineIntervalDays);
    f("testWeights", testWeights, ReadDefault{std::vector<TestWeights>{}});
    f("language", language);
}

TULVO_RECORD_IO(RoutineCheck)
