/*
 * Joins two reads of the logbook store into one result: the common values are required and their
 * absence ends the read with an exception, while a failed read of the user only leaves the
 * executor's name and signature empty.
 */
#include "servicelayer/steps/FinalReportSigners.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/model/common/UserDetails.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

namespace {

// An absent agreement flag counts as not agreed, so a signature alone is not enough.
bool signedHere(const Reviewer &reviewer)
{
    return reviewer.signature && !reviewer.signature->isEmpty() && reviewer.reviewerIsAgreementSigned.value_or(false);
}

} // namespace

QCoro::Task<FinalReportSigners> FinalReportSigners::read(QString logBookID, QString userID,
                                                         std::optional<Reviewer> stepReviewer)
{
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (!stored.data.is_object())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    FinalReportSigners signers;
    signers.values = CommonValues::fromJson(stored.data);
    UserDetails user;
    try {
        const User answer = co_await LogBookData().getUserDetails(userID);
        if (answer.data)
            user = *answer.data;
    } catch (...) {
        // The executor then carries the user's identifier only.
    }
    signers.executor.executorFirstName = user.firstName.value_or(QString());
    signers.executor.executorLastName = user.lastName.value_or(QString());
    signers.executor.executorSignature = user.signature.value_or(QString());
    signers.executor.executedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    // Taken from the argument, not from the details read above, so it is set even when that read
    // failed.
    signers.executor.executedBy = userID;
    if (stepReviewer && signedHere(*stepReviewer)) {
        // The full name is put together on a copy first, so that the signed reviewer and the
        // logbook's default reviewer carry the same one.
        Reviewer reviewer = *stepReviewer;
        reviewer.reviewerFullName = PersonName::fullName(reviewer.reviewerFirstName, reviewer.reviewerLastName);
        signers.signedReviewer = reviewer;
        signers.values.reviewer = reviewer;
    }
    co_return signers;
}
