#include "Reviewer.h"

using namespace record;

template <class IO>
void Reviewer::io(IO &f)
{
    f("reviewerFirstName", reviewerFirstName);
    f("reviewerLastName", reviewerLastName);
    f("reviewerFullName", reviewerFullName);
    f("reviewerCompanyName", reviewerCompanyName, ReadDefault{defaultCompanyName});
    f("reviewerDesignation", reviewerDesignation);
    f("reviewerIsAgreementSigned", reviewerIsAgreementSigned);
    f("reviewerSignature", signature);
    f("language", language);
    f("reviewedDate", reviewedDate);
    // Derived from reviewedDate on reading; screens may reformat it for display.
    f("showReviewedDate", showReviewedDate, WriteOnly{});
    f("isDefault", isDefault, ReadDefault{false});
}

TULVO_RECORD_IO(Reviewer)

void Reviewer::afterRead(const Json &)
{
    if (!reviewerFullName)
        reviewerFullName = reviewerFirstName;
    showReviewedDate = reviewedDate;
}
