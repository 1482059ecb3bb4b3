#pragma once

// Every qualification kind the program knows, and what goes with each: its
// type identifier (as the server, the local store, the step backups, the
// request keys and the edited fields know it), its code and names, its steps,
// the keys of its record, where it is kept and its place in a logbook. The
// one place this is written: code elsewhere names a kind as
// QualificationType::DQ, reads the rest here (entry(), find()) and goes
// through all() or chain() where it treats every kind. The step flow's
// services for each kind are made from these entries in the core
// (qualificationSpec, servicelayer/steps/QualificationSpecs.h).

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

// A kind by its type identifier.
enum class QualificationType : qint64 {
    QR = 1000,  // the qualification report, the chain's last
    DQ = 1001,
    IQ = 1002,
    OQ = 1003,
    PQ = 1004,
    RC = 1005,
    MQ = 1006,
    RQ = 1007,
};

namespace qualificationtype {

// Where a kind stands in a logbook.
enum class Place {
    // Once per logbook, in the chain's order; the logbook's status record has
    // its entry, and the local store keeps it in a column of the logbook's row.
    Chain,
    // Any number of times once the chain is complete; the logbook's list of
    // its kind names each, and the local store keeps each in a row of its own.
    Recurring,
};

// One kind and what goes with it.
struct Entry {
    QualificationType type = QualificationType::DQ;
    const char *code = "";            // "DQ": the status record's current qualification, error-log method names
    const char *nameKey = "";         // "LogBook.LBLDesignqualification": its name on screen
    const char *serverName = "";      // "Design Qualification": its name in the server's report rows
    int lastStep = 0;                 // 6: its steps are 1 to lastStep; saving the last completes it
    const char *idKey = "";           // "designQualificationID": its identifier in requests and records
    const char *statusKey = "";       // "designQualificationStatus": its status in its record and, for the
                                      // chain, its entry in the logbook's status record
    const char *stepKeyPrefix = "";   // "designQualificationStep": step n's record is under prefix + n
    Place place = Place::Chain;
    const char *table = "";           // "TulvoLogBook": the local table that keeps its record
    const char *column = "";          // "dq": that table's column with the encrypted record
    const char *numberKey = "";       // "maintenanceQualificationNumber": a recurring kind's running number
                                      // (its list's first column); "" for the chain
    const char *area = "";            // "DQ": the server's path word, "api/v1/DQ/..."
    const char *uploadTitleKey = "";  // "LBLMaintenancequalificationsync": the title of a recurring kind's
                                      // upload dialog; "" for the chain, which is uploaded as a whole

    constexpr qint64 id() const { return qint64(type); }
    constexpr bool inChain() const { return place == Place::Chain; }
    constexpr bool isRecurring() const { return place == Place::Recurring; }
};

// Every kind: the chain in its order, which is also the order of a logbook's
// progress and of its upload (DQ, IQ, OQ, PQ, RC, then the report), then the
// recurring kinds (MQ, RQ).
inline constexpr std::array<Entry, 8> all{{
    {.type = QualificationType::DQ,
     .code = "DQ",
     .nameKey = "LogBook.LBLDesignqualification",
     .serverName = "Design Qualification",
     .lastStep = 6,
     .idKey = "designQualificationID",
     .statusKey = "designQualificationStatus",
     .stepKeyPrefix = "designQualificationStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "dq",
     .area = "DQ"},
    {.type = QualificationType::IQ,
     .code = "IQ",
     .nameKey = "LogBook.LBLInstallationqualification",
     .serverName = "Installation Qualification",
     .lastStep = 11,
     .idKey = "installationQualificationID",
     .statusKey = "installationQualificationStatus",
     .stepKeyPrefix = "installationQualificationStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "iq",
     .area = "IQ"},
    {.type = QualificationType::OQ,
     .code = "OQ",
     .nameKey = "LogBook.LBLOperationqualification",
     .serverName = "Operational Qualification",
     .lastStep = 10,
     .idKey = "operationQualificationID",
     .statusKey = "operationQualificationStatus",
     .stepKeyPrefix = "operationQualificationStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "oq",
     .area = "OQ"},
    {.type = QualificationType::PQ,
     .code = "PQ",
     .nameKey = "LogBook.LBLPerformancequalification",
     .serverName = "Performance Qualification",
     .lastStep = 2,
     .idKey = "performanceQualificationID",
     .statusKey = "performanceQualificationStatus",
     .stepKeyPrefix = "performanceQualificationStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "pq",
     .area = "PQ"},
    // The RC's one step record is "routineCheckStep1"; its acceptance is step 2.
    {.type = QualificationType::RC,
     .code = "RC",
     .nameKey = "LogBook.LBLRoutinecheck",
     .serverName = "Routine Check",
     .lastStep = 2,
     .idKey = "routineCheckID",
     .statusKey = "routineCheckStatus",
     .stepKeyPrefix = "routineCheckStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "rc",
     .area = "RC"},
    {.type = QualificationType::QR,
     .code = "QR",
     .nameKey = "LogBook.LBLQualificationsReport",
     .serverName = "Qualification Report",
     .lastStep = 2,
     .idKey = "qualificationReportID",
     .statusKey = "qualificationReportStatus",
     .stepKeyPrefix = "qualificationReportStep",
     .place = Place::Chain,
     .table = "TulvoLogBook",
     .column = "qr",
     .area = "QR"},
    {.type = QualificationType::MQ,
     .code = "MQ",
     .nameKey = "LogBook.LBLMaintenancequalification",
     .serverName = "Maintenance Qualification",
     .lastStep = 3,
     .idKey = "maintenanceQualificationID",
     .statusKey = "maintenanceQualificationStatus",
     .stepKeyPrefix = "maintenanceQualificationStep",
     .place = Place::Recurring,
     .table = "TulvoMQLogBookDetails",
     .column = "mq",
     .numberKey = "maintenanceQualificationNumber",
     .area = "MQ",
     .uploadTitleKey = "LBLMaintenancequalificationsync"},
    {.type = QualificationType::RQ,
     .code = "RQ",
     .nameKey = "LogBook.LBLRepairqualification",
     .serverName = "Repair Qualification",
     .lastStep = 2,
     .idKey = "repairQualificationID",
     .statusKey = "repairQualificationStatus",
     .stepKeyPrefix = "repairQualificationStep",
     .place = Place::Recurring,
     .table = "TulvoRQLogBookDetails",
     .column = "rq",
     .numberKey = "repairQualificationNumber",
     .area = "RQ",
     .uploadTitleKey = "LBLRepairqualificationsync"},
}};

// The number of chain kinds: the first entries of all.
inline constexpr std::size_t chainLength = [] {
    std::size_t n = 0;
    while (n < all.size() && all[n].inChain())
        ++n;
    return n;
}();

constexpr bool chainComesFirst()
{
    for (std::size_t i = chainLength; i < all.size(); ++i)
        if (all[i].inChain())
            return false;
    return true;
}
static_assert(chainComesFirst(), "the chain's kinds come first in qualificationtype::all");

// The chain's kinds in their order; the recurring kinds.
constexpr std::span<const Entry> chain()
{
    return std::span<const Entry>(all).first(chainLength);
}
constexpr std::span<const Entry> recurring()
{
    return std::span<const Entry>(all).subspan(chainLength);
}

// The type identifier of a kind.
constexpr qint64 id(QualificationType type)
{
    return qint64(type);
}

// A kind's place in all (also its place in the chain for a chain kind).
constexpr std::size_t indexOf(QualificationType type)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].type == type)
            return i;
    throw std::out_of_range("no qualification kind has this type");
}

// The entry of a kind.
constexpr const Entry &entry(QualificationType type)
{
    return all[indexOf(type)];
}

// The entry of a type identifier; nullptr for an identifier that names none.
constexpr const Entry *find(qint64 id)
{
    for (const Entry &e : all)
        if (e.id() == id)
            return &e;
    return nullptr;
}

// The kind of a code ("DQ" ... "RQ"); nullopt for any other text.
constexpr std::optional<QualificationType> fromCode(std::string_view code)
{
    for (const Entry &e : all)
        if (code == e.code)
            return e.type;
    return std::nullopt;
}
inline std::optional<QualificationType> fromCode(QStringView code)
{
    for (const Entry &e : all)
        if (code == QLatin1StringView(e.code))
            return e.type;
    return std::nullopt;
}

// The chain's first kind, where a logbook's progress and its upload begin.
constexpr QualificationType firstInChain()
{
    return chain().front().type;
}

// The chain kind that follows a chain kind; nullopt after the chain's last
// (the report) and for a recurring kind.
constexpr std::optional<QualificationType> nextInChain(QualificationType type)
{
    const std::size_t i = indexOf(type);
    if (i + 1 >= chainLength)
        return std::nullopt;
    return all[i + 1].type;
}

// "DQ" ... "RQ"; empty for an identifier that names no kind.
inline QString code(qint64 id)
{
    const Entry *e = find(id);
    return e ? QString::fromLatin1(e->code) : QString();
}
inline QString code(QualificationType type)
{
    return QString::fromLatin1(entry(type).code);
}

} // namespace qualificationtype
