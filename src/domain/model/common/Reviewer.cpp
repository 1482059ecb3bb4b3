#include "Reviewer.h"

#include "PersonName.h"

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
    // A row stored without its full name (a trainee's, say) gets it composed.
    if (!reviewerFullName && (reviewerFirstName || reviewerLastName))
        reviewerFullName = PersonName::fullName(reviewerFirstName, reviewerLastName);
    showReviewedDate = reviewedDate;
}
