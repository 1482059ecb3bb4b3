#include "LogBookStatusDetails.h"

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
    case 1000:
        return &qualificationReportStatus;
    case 1001:
        return &designQualificationStatus;
    case 1002:
        return &installationQualificationStatus;
    case 1003:
        return &operationQualificationStatus;
    case 1004:
        return &performanceQualificationStatus;
    case 1005:
        return &routineCheckStatus;
    default:
        return nullptr;
    }
}

const std::optional<QualificationStatus> *LogBookStatusDetails::statusFor(qint64 qualificationTypeId) const
{
    return const_cast<LogBookStatusDetails *>(this)->statusFor(qualificationTypeId);
}
