/*
 * Maps the DQ step 4 record to and from JSON through one list of keys, so reading and writing use
 * the same names.
 */
#include "domain/model/dq/DesignQualificationStep4.h"

using namespace record;

template <class IO>
void DesignQualificationStep4::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("designQualificationID", designQualificationID);
    f("logBookID", logBookID);
    f("dqServices", dqServices, MissingIsEmptyList{});
    f("dqOtherServices", dqOtherServices, MissingIsEmptyList{}, Always{});
    f("language", language);
}

TULVO_RECORD_IO(DesignQualificationStep4)
