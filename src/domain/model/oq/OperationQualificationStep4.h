#pragma once

#include "domain/model/common/JsonRecord.h"

// A row of the test-protocol grid.
struct TestDocuments : GridRowRecord<TestDocuments> {
    std::optional<qint64> testDocumentId;  // 0 until the server numbers the row
    std::optional<QString> testDocuments;  // the document's title
    std::optional<QString> availability;
    std::optional<QString> protocolNumber;

    // A row added on the screen is neither predefined nor checked.
    TestDocuments()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

// A further test document; only carried from one encoding to the next.
struct OtherTestDocuments : JsonRecord<OtherTestDocuments> {
    std::optional<QString> oqStep4OtherDocumentsName;
    std::optional<QString> oqStep4OtherDocumentsAvailability;
    std::optional<QString> oqStep4OtherDocumentsProtocolNumber;
    std::optional<bool> isDefault = false;  // never read: such a document is never predefined

    template <class IO>
    void io(IO &f);
};

// Operational qualification step 4: test protocols.
struct OperationQualificationStep4 : JsonRecord<OperationQualificationStep4> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    std::optional<std::vector<TestDocuments>> testDocuments;
    std::optional<std::vector<OtherTestDocuments>> otherTestDocuments;
    std::optional<QString> oqStep4TestDocumentsRemarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};
