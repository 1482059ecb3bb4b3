/*
 * Maps a logbook's qualification progress to JSON and finds the entry that belongs to a
 * qualification type. statusFor turns the type id into a kind, then matches that kind's status key
 * against a table of member pointers, so callers need no switch over the six members. A pointer
 * that is not null may still lead to an empty optional, so callers have to check both.
 */
#include "LogBookStatusDetails.h"
#include "domain/model/common/QualificationType.h"

#include <array>
#include <string_view>
#include <utility>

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
    // Each chain kind's entry is the member its status key names.
    using Entry = std::optional<QualificationStatus> LogBookStatusDetails::*;
    // Built once and shared by all records, since it holds pointers to members and not addresses
    // inside one record.
    static const std::array<std::pair<std::string_view, Entry>, 6> entries{{
        {"designQualificationStatus", &LogBookStatusDetails::designQualificationStatus},
        {"performanceQualificationStatus", &LogBookStatusDetails::performanceQualificationStatus},
        {"operationQualificationStatus", &LogBookStatusDetails::operationQualificationStatus},
        {"installationQualificationStatus", &LogBookStatusDetails::installationQualificationStatus},
        {"qualificationReportStatus", &LogBookStatusDetails::qualificationReportStatus},
        {"routineCheckStatus", &LogBookStatusDetails::routineCheckStatus},
    }};
    const qualificationtype::Entry *kind = qualificationtype::find(qualificationTypeId);
    // An unknown id and a known kind outside the chain end the same way for the caller.
    if (!kind || !kind->inChain())
        return nullptr;
    for (const auto &[key, member] : entries)
        if (key == kind->statusKey)
            return &(this->*member);
    // Reached when a chain kind's status key is not in the table, so a new chain kind needs a row
    // there too.
    return nullptr;
}

// The other overload only looks up an address and writes nothing, so dropping const for the call
// alters no record; the return type makes the entry const again.
const std::optional<QualificationStatus> *LogBookStatusDetails::statusFor(qint64 qualificationTypeId) const
{
    return const_cast<LogBookStatusDetails *>(this)->statusFor(qualificationTypeId);
}
