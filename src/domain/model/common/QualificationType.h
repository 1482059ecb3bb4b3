#pragma once

// The qualifications by their type identifiers, as the server, the local
// store, the step backups and the edited fields know them, with what goes
// with each type. The one place these numbers are written: code elsewhere
// names a type as qualificationtype::dq and so on.

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qualificationtype {

inline constexpr qint64 qr = 1000;  // the qualification report
inline constexpr qint64 dq = 1001;
inline constexpr qint64 iq = 1002;
inline constexpr qint64 oq = 1003;
inline constexpr qint64 pq = 1004;
inline constexpr qint64 rc = 1005;
inline constexpr qint64 mq = 1006;
inline constexpr qint64 rq = 1007;

// One type and what goes with it.
struct Entry {
    qint64 id = 0;
    const char *code = "";       // "DQ"
    const char *titleKey = "";   // "LogBook.LBLDesignqualification"
    const char *statusKey = "";  // "designQualificationStatus" in a logbook's status record; "" for MQ and RQ
};

// Every type: the chain in its order (DQ, IQ, OQ, PQ, RC, then the report),
// then MQ and RQ.
inline constexpr std::array<Entry, 8> all{{
    {dq, "DQ", "LogBook.LBLDesignqualification", "designQualificationStatus"},
    {iq, "IQ", "LogBook.LBLInstallationqualification", "installationQualificationStatus"},
    {oq, "OQ", "LogBook.LBLOperationqualification", "operationQualificationStatus"},
    {pq, "PQ", "LogBook.LBLPerformancequalification", "performanceQualificationStatus"},
    {rc, "RC", "LogBook.LBLRoutinecheck", "routineCheckStatus"},
    {qr, "QR", "LogBook.LBLQualificationsReport", "qualificationReportStatus"},
    {mq, "MQ", "LogBook.LBLMaintenancequalification", ""},
    {rq, "RQ", "LogBook.LBLRepairqualification", ""},
}};

// The chain's types are the first of all.
inline constexpr std::size_t chainLength = 6;

// The entry of a type; nullopt for an identifier that names none.
constexpr std::optional<Entry> find(qint64 id)
{
    for (const Entry &entry : all)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

// The type of a code ("DQ" ... "RQ"); nullopt for any other text.
constexpr std::optional<qint64> fromCode(std::string_view code)
{
    for (const Entry &entry : all)
        if (code == entry.code)
            return entry.id;
    return std::nullopt;
}

// "DQ" ... "RQ"; empty for an identifier that names no type.
inline QString code(qint64 id)
{
    const std::optional<Entry> entry = find(id);
    return entry ? QString::fromLatin1(entry->code) : QString();
}

} // namespace qualificationtype
