/*
 * Maps the test protocol step and its two kinds of document rows to and from JSON. Each row type
 * has its own io, which the step relies on for its two vectors.
 */
#include "domain/model/oq/OperationQualificationStep4.h"

using namespace record;

template <class IO>
void TestDocuments::io(IO &f)
{
    f("testDocumentId", testDocumentId, Default{qint64(0)});
    f("testDocuments", testDocuments);
    f("availability", availability);
    f("protocolNumber", protocolNumber);
    // Read as well as written, so a predefined row is still predefined after decoding.
    f("isDefault", isDefault);
}
TULVO_RECORD_IO(TestDocuments)

template <class IO>
void OtherTestDocuments::io(IO &f)
{
    f("oqStep4OtherDocumentsName", oqStep4OtherDocumentsName);
    f("oqStep4OtherDocumentsAvailability", oqStep4OtherDocumentsAvailability);
    f("oqStep4OtherDocumentsProtocolNumber", oqStep4OtherDocumentsProtocolNumber);
    // If the JSON says true, a newly decoded document still holds the false from its initializer.
    f("isDefault", isDefault, WriteOnly{});
}
TULVO_RECORD_IO(OtherTestDocuments)

template <class IO>
void OperationQualificationStep4::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("testDocuments", testDocuments);
    f("otherTestDocuments", otherTestDocuments);
    f("oqStep4TestDocumentsRemarks", oqStep4TestDocumentsRemarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep4)
