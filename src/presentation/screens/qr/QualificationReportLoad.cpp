/*
 * Collects the data behind the qualification report: the prefilled reviewer, the logged-in user,
 * the status rows and the maintenance schedule. read() asks once whether the app is offline and
 * keeps to that answer: online the repositories supply the data, offline the local stores do, and
 * readLocalRows builds the rows from the stored records. The user has to be loaded before the
 * local rows, because each of them carries the user's full name. Required data that is missing
 * ends the load with a runtime_error, while a failed online reviewer request does not.
 */
#include "presentation/screens/qr/QualificationReportLoad.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/qr/QualificationReportDetails.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/startup/Localisation.h"
#include "repository/AuthLoginRepo.h"
#include "repository/LogBookRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/QualificationStatusData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/QualificationSpecs.h"
#include "servicelayer/steps/StepRules.h"

#include <algorithm>
#include <stdexcept>

namespace qrreportload {

// Only the names of a prefilled reviewer are kept: the signature and the
// agreement belong to a signing in this visit.
Reviewer namesOnly(const Reviewer &from)
{
    Reviewer reviewer;
    reviewer.reviewerFirstName = from.reviewerFirstName;
    reviewer.reviewerLastName = from.reviewerLastName;
    reviewer.reviewerIsAgreementSigned = false;
    reviewer.isSelected = false;
    reviewer.isDefault = false;
    return reviewer;
}

QCoro::Task<Reviewer> onlineReviewer(QString logBookID, bool isRCSkipped)
{
    Json data;
    // The try block takes in the language lookup as well as the request, so an exception from
    // either leaves data null and the load goes on.
    try {
        Json request = Json::object();
        request["logBookID"] = logBookID.toStdString();
        request["language"] = (co_await InterfaceLanguage::getCurrentLanguage()).toStdString();
        // The reviewer wanted is that of the step before the report: the RC, or the PQ when the RC
        // was skipped.
        request["qualificationTypeID"] = isRCSkipped ? qualificationtype::id(QualificationType::PQ) : qualificationtype::id(QualificationType::RC);
        const TulvoResponse answer = co_await LogBookRepo().getQualificationReviewer(std::move(request));
        data = answer.data;
    } catch (...) {
        // The prefill is a convenience: the reviewer's dialog then opens empty.
        data = Json();
    }
    co_return namesOnly(data.is_object() ? Reviewer::fromJson(data) : Reviewer());
}

// A local record of the chain as it is stored (for the routine checks, which
// are never edited, as their record reads it); null when the logbook holds none.
QCoro::Task<Json> localRecord(QualificationType type, QString logBookID)
{
    const QualificationSpec &spec = qualificationSpec(type);
    Json stored;
    // Only a LocalStoreError counts as "no record"; another exception passes through to the caller
    // and ends the load.
    try {
        if (spec.loadStored)
            stored = co_await spec.loadStored(logBookID, 0);
        else
            stored = co_await spec.loadOffline(logBookID, 0);
    } catch (const LocalStoreError &) {
        // Never recorded offline: the qualification has no row.
        stored = Json();
    }
    // A stored value that is not an object becomes null too, so callers need no test beyond
    // is_object().
    co_return stored.is_object() ? stored : Json();
}

} // namespace qrreportload

// Looks only for a row of the QR type, not at its status. Offline such a row exists only if
// readLocalRows got as far as adding the report.
bool QualificationReportLoad::isComplete() const
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const OverallStatus &row) { return row.qualificationTypeID.value_or(0) == qualificationtype::id(QualificationType::QR); });
}

// Matching ignores case and outer spaces, so " equipment qualification " is translated. A name
// that matches nothing comes back exactly as given, spaces included.
QString QualificationReportLoad::shownName(const QString &serverName)
{
    // Besides the kinds' names, the server may call the PQ by its older name.
    const QString name = serverName.trimmed();
    if (name.compare(QLatin1String("Equipment Qualification"), Qt::CaseInsensitive) == 0)
        return tulvoText(QStringLiteral("pq.LBLEquipmentQualification"));
    for (const qualificationtype::Entry &kind : qualificationtype::all)
        if (name.compare(QLatin1String(kind.serverName), Qt::CaseInsensitive) == 0)
            return tulvoText(QString::fromLatin1(kind.nameKey));
    return serverName;
}

QCoro::Task<QualificationReportLoad> QualificationReportLoad::read(QString logBookID, bool isRCSkipped)
{
    QualificationReportLoad load;
    load.isOffline = co_await StepFlow::isOffline();
    if (load.isOffline) {
        const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
        if (!stored.data.is_object())
            throw std::runtime_error("the logbook has no common values");
        const CommonValues values = CommonValues::fromJson(stored.data);
        if (!values.reviewer)
            throw std::runtime_error("the logbook's common values have no reviewer");
        load.prefilledReviewer = qrreportload::namesOnly(*values.reviewer);
    } else {
        load.prefilledReviewer = co_await qrreportload::onlineReviewer(logBookID, isRCSkipped);
        const std::optional<LogBookStatus> status = co_await LogBookRepo().getLogBookStatus(logBookID);
        // The server status is optional: an answer without data leaves serverStatus at its default
        // and does not stop the load.
        if (status && status->data)
            load.serverStatus = *status->data;
    }
    const QString userID =
        (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    User user;
    if (load.isOffline) {
        user = co_await LogBookData().getUserDetails(userID);
    } else {
        user = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
        // The report request takes the identifier as a number, unlike the other logbook calls
        // here, so a text that yields no integer must stop the load before that request.
        const Json id = StepRules::logBookIDValue(logBookID);
        if (!id.is_number_integer())
            throw std::runtime_error("the logbook identifier is not a number");
        const QualificationReportDetails report = co_await QRRepo().getQualificationReportDetails(id.get<qint64>());
        if (!report.data)
            throw std::runtime_error("the report answer lists no rows");
        load.rows = *report.data;
        const MaintenanceInterval schedule = co_await LogBookRepo().getMaintenanceFrequency(logBookID);
        load.schedule = schedule.data;
    }
    // Both names are needed for userFullName, and this test also guards the dereferences of
    // user.data below. It rejects absent names, not empty ones.
    if (!user.data || !user.data->firstName || !user.data->lastName)
        throw std::runtime_error("the logged-in user has no first or last name");
    load.user = *user.data;
    load.userFullName = PersonName::fullName(user.data->firstName, user.data->lastName);
    if (load.isOffline)
        co_await readLocalRows(load, logBookID);
    // Local rows pass through here as well, although readLocalRows has already translated their
    // names. A row without a name gets an empty one.
    for (OverallStatus &row : load.rows)
        row.qualificationName = shownName(row.qualificationName.value_or(QString()));
    co_return load;
}

// Fills load in place, so load must outlive the coroutine; read() ensures this by awaiting it at
// once. Rows follow the chain's order with the report last. A chain record that is missing merely
// leaves out its row, but a report record with an unusable status throws.
QCoro::Task<> QualificationReportLoad::readLocalRows(QualificationReportLoad &load, QString logBookID)
{
    load.rows.clear();
    const LogBookStatus status = co_await QualificationStatusData().getQualificationStatus(logBookID);
    const auto addRow = [&load](qint64 typeID, const QString &name, const Json &record, qint64 state) {
        OverallStatus row;
        row.qualificationName = name;
        row.qualificationTypeID = typeID;
        // Local records go by the identifier 0, so rows are told apart by their type.
        row.qualificationID = 0;
        // The column reads "Performed by": offline that is the logged-in user.
        row.reviewedBy = load.userFullName;
        // A createdDate that is absent or not text is passed on as nullopt, since reading it as a
        // string would throw.
        const auto created = record.find("createdDate");
        row.executedDate = DateTimeHelper::toShortDateForUI(
            created != record.end() && created->is_string()
                ? std::optional<QString>(QString::fromStdString(created->get<std::string>()))
                                                            : std::nullopt);
        row.status = state;
        load.rows.push_back(row);
    };
    // The chain's qualifications before the report.
    for (const qualificationtype::Entry &entry : qualificationtype::chain()) {
        // The report is handled after the loop, because its status is stored differently and its
        // row depends on the logbook's state.
        if (entry.type == QualificationType::QR)
            continue;
        const Json record = co_await qrreportload::localRecord(entry.type, logBookID);
        if (!record.is_object())
            continue;
        // A status that is absent or not an integer counts as 0: the number 1 gives 1, the text
        // "1" gives 0.
        const auto state = record.find(entry.statusKey);
        addRow(entry.id(), tulvoText(QString::fromLatin1(entry.nameKey)), record,
               state != record.end() && state->is_number_integer() ? state->get<qint64>() : 0);
    }
    // Unless the logbook's current qualification is "LogBook", a stored report is ignored: it adds
    // neither row nor schedule, and isComplete() stays false.
    if (!status.data || status.data->currentQualification != QStringLiteral("LogBook"))
        co_return;
    const Json report = co_await qrreportload::localRecord(QualificationType::QR, logBookID);
    if (!report.is_object())
        co_return;
    // Unlike the chain's statuses, this one is stored as text and has no fallback: "2" becomes 2,
    // while "done" leaves isNumber false and throws.
    const auto state = report.find("status");
    if (state == report.end() || !state->is_string())
        throw std::runtime_error("the local report record has no status");
    bool isNumber = false;
    const qint64 reportStatus = QString::fromStdString(state->get<std::string>()).toLongLong(&isNumber);
    if (!isNumber)
        throw std::runtime_error("the local report record's status is not a number");
    const qualificationtype::Entry &reportKind = qualificationtype::entry(QualificationType::QR);
    addRow(reportKind.id(), tulvoText(QString::fromLatin1(reportKind.nameKey)), report, reportStatus);
    // The schedule is optional; without an object under this key, load.schedule keeps its default.
    const auto schedule = report.find("scheduleMaintenance");
    if (schedule != report.end() && schedule->is_object())
        load.schedule = MaintenanceIntervalData::fromJson(*schedule);
}
