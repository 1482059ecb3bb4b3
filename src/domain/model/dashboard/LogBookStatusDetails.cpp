#include "LogBookStatusDetails.h"
#include "domain/model/common/QualificationType.h"

using namespace record;

template <class IO>
void LogBookStatusDetails::io(IO &f)
{
    f("logBookID", logBookID);
    f("logBookNumber", logBookNumber);
    f("logBookVersion", logBookVersion);
    f("tulvoStatus", tulvoStatus);
    f("equipmentName", equipmentName);
    f("executedDate", executedDate);
    f("language", language);
    f("companyName", companyName);
    f("companyEmailID", companyEmailID);
    f("currentQualification", currentQualification);
    f("isOffLine", isOffLine, Default{false});
    f("designQualificationStatus", designQualificationStatus);
    f("performanceQualificationStatus", performanceQualificationStatus);
    f("operationQualificationStatus", operationQualificationStatus);
    f("installationQualificationStatus", installationQualificationStatus);
    f("qualificationReportStatus", qualificationReportStatus);
    f("routineCheckStatus", routineCheckStatus);
}

TULVO_RECORD_IO(LogBookStatusDetails)

std::optional<QualificationStatus> *LogBookStatusDetails::statusFor(qint64 qualificationTypeId)
{
    switch (qualificationTypeId) {
    case qualificationtype::qr:
        return &qualificationReportStatus;
    case qualificationtype::dq:
        return &designQualificationStatus;
    case qualificationtype::iq:
        return &installationQualificationStatus;
    case qualificationtype::oq:
        return &operationQualificationStatus;
    case qualificationtype::pq:
        return &performanceQualificationStatus;
    case qualificationtype::rc:
        return &routineCheckStatus;
    default:
        return nullptr;
    }
}

const std::optional<QualificationStatus> *LogBookStatusDetails::statusFor(qint64 qualificationTypeId) const
{
    return const_cast<LogBookStatusDetails *>(this)->statusFor(qualificationTypeId);
}
