/*
 * Maps DQ step 1 to JSON; the document name can hold any JSON value, while the document's id is an
 * integer.
 */
#include "domain/model/dq/DesignQualificationStep1.h"

template <class IO>
void DesignQualificationStep1::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("description", description);
    f("serviceDocumentName", serviceDocumentName);
    f("serviceDocumentID", serviceDocumentID);
    f("language", language);
    f("logBookID", logBookID);
    f("designQualificationID", designQualificationID);
}

TULVO_RECORD_IO(DesignQualificationStep1)
