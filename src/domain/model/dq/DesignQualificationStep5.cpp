/*
 * Maps the DQ step 5 record to and from JSON, one key per field; only the accessories list gets
 * special treatment when its key is missing.
 */
#include "domain/model/dq/DesignQualificationStep5.h"

using namespace record;

template <class IO>
void DesignQualificationStep5::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("designQualificationID", designQualificationID);
    f("logBookID", logBookID);
    f("manufacturer", manufacturer);
    f("model", model);
    f("step5WeighingPlatform", step5WeighingPlatform);
    f("accessories", accessories, MissingIsEmptyList{}, Always{});
    f("step5SystemRemarks", step5SystemRemarks);
    f("language", language);
}

TULVO_RECORD_IO(DesignQualificationStep5)
