#pragma once

#include "domain/model/common/JsonRecord.h"

// A row of the error-message grid.
struct ErrorMessages : GridRowRecord<ErrorMessages> {
    std::optional<qint64> errorMessageID;  // 0 until the server numbers the row
    std::optional<QString> errorDescription;
    std::optional<QString> correctErrorMessage;
    std::optional<QString> functionality;

    // A row added on the screen is neither predefined nor checked.
    ErrorMessages()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

// A further error message; only carried from one encoding to the next.
struct OtherErrorMessages : JsonRecord<OtherErrorMessages> {
    std::optional<QString> oqStep5OtherErrorDescription;
    std::optional<QString> oqStep5OtherCorrectErrorMessage;
    std::optional<QString> oqStep5OtherFunctionality;
    std::optional<bool> isDefault = false;  // never read: such a message is never predefined

    template <class IO>
    void io(IO &f);
};

// Operational qualification step 5: error messages.
struct OperationQualificationStep5 : JsonRecord<OperationQualificationStep5> {
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    std::optional<std::vector<ErrorMessages>> errorMessages;
    std::optional<std::vector<OtherErrorMessages>> otherErrorMessages;
    std::optional<QString> oqStep5ErrorMessagesRemarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};
