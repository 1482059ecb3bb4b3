/*
 * Maps DQ step 3 to JSON; both document lists read as empty when missing, and dqOtherDocuments is
 * written even when it is empty.
 */
#include "domain/model/dq/DesignQualificationStep3.h"

using namespace record;

template <class IO>
void DesignQualificationStep3::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("designQualificationID", designQualificationID);
    f("logBookID", logBookID);
    f("dqDocuments", dqDocuments, MissingIsEmptyList{});
    f("dqOtherDocuments", dqOtherDocuments, MissingIsEmptyList{}, Always{});
    f("language", language);
}

TULVO_RECORD_IO(DesignQualificationStep3)
