#pragma once

#include "JsonRecord.h"

// A person who signs: a qualification's reviewer, a signatory, a trainer or trainee.
struct Reviewer : GridRowRecord<Reviewer> {
    std::optional<QString> reviewerFirstName;
    std::optional<QString> reviewerLastName;
    std::optional<QString> reviewerFullName;
    std::optional<QString> reviewerCompanyName;
    std::optional<QString> reviewerDesignation;
    std::optional<bool> reviewerIsAgreementSigned;
    std::optional<QString> signature;  // "reviewerSignature": PNG as Base64 text
    std::optional<QString> language;
    std::optional<QString> reviewedDate;      // server form
    std::optional<QString> showReviewedDate;  // the form a grid shows

    static constexpr const char *defaultCompanyName = "Brivane";

    template <class IO>
    void io(IO &f);
    void afterRead(const Json &source);
};
