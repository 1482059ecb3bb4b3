/*
 * Keeps logbooks and their qualifications as JSON in the store and moves each logbook along the
 * chain from DQ to QR. createLogBook starts a logbook at DQ, createQualification adds a record,
 * saveStep files a step in it, and the last step, unless a draft, runs complete, which hands the
 * chain on through advance. The table in qualificationKinds supplies the member names, so the same
 * functions serve all kinds. Status, step and reviewer are held twice, in the qualification and in
 * the logbook's status, and must be changed together. The pointers and references handed out lead
 * into the store itself and may dangle once something is added to the list they point into.
 */
#include "StandinQualifications.h"

#include "StandinRoutes.h"

#include <string_view>

namespace {

// JSON members are named by text, so identifiers are used in decimal form.
std::string key(qint64 id)
{
    return std::to_string(id);
}

// The counter is stored in the area itself; first counts only while the area has none yet.
qint64 nextId(Json &area, qint64 first)
{
    const qint64 id = area.value("nextId", first);
    area["nextId"] = id + 1;
    return id;
}

// Returns a JSON null, not an empty text, when there is no user or the user lacks the field.
Json userText(const Json *user, const char *name)
{
    if (!user || !user->contains(name))
        return nullptr;
    return (*user)[name];
}

// The reviewer fields start as null, so replacing an existing entry with a new one also wipes its
// reviewer. saveStep depends on this order: entry first, reviewer afterwards.
Json chainEntry(const QualificationKind &kind, qint64 id, qint64 status, qint64 stepNo, bool draft)
{
    return Json{{"id", id},
                {"status", status},
                {"stepNo", stepNo},
                {"isSavedDraft", draft},
                {"qualificationReviewedBy", nullptr},
                {"qualificationName", kind.area},
                {"qualificationReviewedDate", nullptr}};
}

// The IQ's final report (step 10, not a draft): the session's user is the
// step's executor and its reviewer becomes the IQ's, which the logbook's
// common values, its reviewer suggestion and its progress then show.
void takeFinalReportReviewer(StandinStore &store, const QualificationKind &kind, Json &qualification, Json &step,
                             const Json *user)
{
    // A report that names its date (the demo's, written as of its day) keeps it.
    const Json given = step.value("executor", Json());
    // Only a date given as text is kept; a missing or different value is replaced by the current
    // time.
    const Json date = given.is_object() && given.value("executedDate", Json()).is_string()
                          ? given["executedDate"]
                          : Json(standinNow());
    // Replaces the executor as a whole, so names and signature sent with the step give way to the
    // user's. Only the date chosen above survives.
    step["executor"] = Json{{"executorFirstName", userText(user, "firstName")},
                            {"executorLastName", userText(user, "lastName")},
                            {"executorSignature", userText(user, "signature")},
                            {"executedBy", userText(user, "userId")},
                            {"executedDate", date}};
    // Without a reviewer the executor is still set, but the qualification and the logbook keep
    // what they had.
    if (!step["reviewer"].is_object())
        return;
    Json reviewer = step["reviewer"];
    const QString name = QStringLiteral("%1 %2")
                             .arg(standinText(reviewer, "reviewerFirstName"), standinText(reviewer, "reviewerLastName"))
                             .trimmed();
    // The full name is rebuilt from first and last name, so it can't disagree with them whatever
    // the step sent.
    reviewer["reviewerFullName"] = name.toStdString();
    qualification["reviewer"] = reviewer;
    Json *entry = logBook(store, logBookOf(qualification));
    if (!entry || !kind.chainStatusKey)
        return;
    Json &status = (*entry)["status"][kind.chainStatusKey];
    // The reviewer is entered only if the logbook already has an entry for this kind; none is
    // created here.
    if (status.is_object()) {
        status["qualificationReviewedBy"] = name.toStdString();
        status["qualificationReviewedDate"] = reviewer.value("reviewedDate", Json(standinNow()));
    }
}

// Moves on only when the logbook currently stands at this kind, so finishing another one doesn't
// make the chain jump. After QR comes "LogBook", which also sets the logbook's own status to 3.
void advance(Json &status, const QualificationKind &kind)
{
    if (standinText(status, "currentQualification") != QLatin1String(kind.area))
        return;
    status["currentQualification"] = kind.next;
    // The conversion to std::string compares the characters; two bare pointers would be compared
    // by address.
    if (std::string(kind.next) == "LogBook")
        status["tulvoStatus"] = 3;
}

} // namespace

// The order of the rows is the order of the report's rows. A last step of 0 means that saving a
// numbered step doesn't complete the kind. MQ and RQ have no status key in the logbook, which
// keeps them out of the chain, and carry a running number instead. The vector is static, so
// pointers to its entries stay valid.
const std::vector<QualificationKind> &qualificationKinds()
{
    static const std::vector<QualificationKind> kinds{
        {"DQ", 1001, "designQualificationID", "designQualificationId", "designQualificationStatus",
         "designQualificationStep", 0, "designQualificationStatus", "IQ", nullptr},
        {"IQ", 1002, "installationQualificationID", "installationQualificationID", "installationQualificationStatus",
         "installationQualificationStep", 11, "installationQualificationStatus", "OQ", nullptr},
        {"OQ", 1003, "operationQualificationID", "operationQualificationID", "operationQualificationStatus",
         "operationQualificationStep", 10, "operationQualificationStatus", "PQ", nullptr},
        {"PQ", 1004, "performanceQualificationID", "performanceQualificationID", "performanceQualificationStatus",
         "performanceQualificationStep", 0, "performanceQualificationStatus", "RC", nullptr},
        {"RC", 1005, "routineCheckID", "routineCheckID", "routineCheckStatus", "routineCheckStep", 0,
         "routineCheckStatus", "QR", nullptr},
        {"QR", 1000, "qualificationReportID", "qualificationReportID", "qualificationReportStatus",
         "qualificationReportStep", 0, "qualificationReportStatus", "LogBook", nullptr},
        {"MQ", 1006, "maintenanceQualificationID", "maintenanceQualificationID", "maintenanceQualificationStatus",
         "maintenanceQualificationStep", 3, nullptr, "", "maintenanceQualificationNumber"},
        {"RQ", 1007, "repairQualificationID", "repairQualificationID", "repairQualificationStatus",
         "repairQualificationStep", 2, nullptr, "", "repairQualificationNumber"},
    };
    return kinds;
}

// The comparison is case-sensitive, and an unknown name gives null, which the caller must check.
const QualificationKind *qualificationKind(const QString &area)
{
    for (const QualificationKind &kind : qualificationKinds())
        if (area == QLatin1String(kind.area))
            return &kind;
    return nullptr;
}

const QualificationKind *qualificationKind(qint64 typeId)
{
    for (const QualificationKind &kind : qualificationKinds())
        if (kind.typeId == typeId)
            return &kind;
    return nullptr;
}

namespace standin {

// The logbooks sit under "items", apart from "nextId" and "sampleId" in the same area, so walking
// through them meets no counters.
Json &logBooks(StandinStore &store)
{
    Json &area = store.area(QStringLiteral("logbooks"));
    if (!area.contains("items"))
        area["items"] = Json::object();
    return area["items"];
}

// Looks up with find, which unlike [] adds nothing for an unknown identifier; the result is null
// then.
Json *logBook(StandinStore &store, qint64 logBookID)
{
    Json &items = logBooks(store);
    const auto it = items.find(key(logBookID));
    return it == items.end() ? nullptr : &*it;
}

qint64 createLogBook(StandinStore &store, Json form, const Json *user)
{
    const qint64 id = nextId(store.area(QStringLiteral("logbooks")), 1);
    // Padded to five digits, 7 gives "LB-00007"; a longer number is not cut.
    const std::string number = QStringLiteral("LB-%1").arg(id, 5, 10, QLatin1Char('0')).toStdString();
    form.erase("userID");
    form["logBookID"] = id;
    form["logBookNumber"] = number;
    form["status"] = 1;
    form["createdBy"] = fullName(user).toStdString();
    form["executedBy"] = fullName(user).toStdString();
    // The create request names the contract by its attachment only; the
    // logbook keeps the uploaded file's name with it.
    if (const qint64 contract = standinInteger(form, "uploadServiceContract");
        contract > 0 && standinText(form, "serviceContractFileName").isEmpty()) {
        // An identifier that leads to no attachment leaves the form without the file name; an
        // attachment without a name gives null.
        const Json &attachments = store.area(QStringLiteral("attachments"));
        if (const auto it = attachments.find(std::to_string(contract)); it != attachments.end())
            form["serviceContractFileName"] = it->value("fileName", Json());
    }
    // Must be built before the form is moved into the store below, since it reads the equipment,
    // language and company from it. The identifier is text here but a number in the form.
    const Json status{{"logBookID", key(id)},
                      {"logBookNumber", number},
                      {"logBookVersion", number + "_V1"},
                      {"tulvoStatus", 1},
                      {"equipmentName", form.value("equipmentType", Json())},
                      {"executedDate", standinNow()},
                      {"language", form.value("language", Json("en"))},
                      {"companyName", form.value("companyName", Json())},
                      {"companyEmailID", form.value("companyEmailId", Json())},
                      {"currentQualification", "DQ"},
                      {"isOffLine", false}};
    logBooks(store)[key(id)] = Json{{"logBook", std::move(form)}, {"status", status}, {"createdOn", standinNow()}};
    return id;
}

qint64 sampleLogBook(StandinStore &store)
{
    // This reference is used again after createLogBook, so no new area may be added in between.
    // The form names no service contract, which keeps the attachments from being looked up there.
    Json &area = store.area(QStringLiteral("logbooks"));
    if (area.contains("sampleId"))
        return area["sampleId"].get<qint64>();
    const Json form{{"serialNumber", "SN-DEMO-001"},
                    {"companyName", "Sample Laboratory"},
                    {"companyEmailId", "lab@sample.invalid"},
                    {"manufacturer", "Demo Scales Ltd"},
                    {"manufacturerID", 1},
                    {"equipmentType", "Analytical balance"},
                    {"model", "Analytical balance AX-220"},
                    {"language", "en"}};
    const qint64 id = createLogBook(store, form, nullptr);
    (*logBook(store, id))["sample"] = true;
    area["sampleId"] = id;
    return id;
}

// One object per kind, created on first use beside the shared counter. Creating one can move the
// lists of the other kinds in memory, so don't hold a reference to one kind while first touching
// another.
Json &qualifications(StandinStore &store, const QualificationKind &kind)
{
    Json &area = store.area(QStringLiteral("qualifications"));
    if (!area.contains(kind.area))
        area[kind.area] = Json::object();
    return area[kind.area];
}

Json *qualification(StandinStore &store, const QualificationKind &kind, qint64 id)
{
    Json &items = qualifications(store, kind);
    const auto it = items.find(key(id));
    return it == items.end() ? nullptr : &*it;
}

// The members keep the order in which they were added, so the last match is the newest one. Null
// when the logbook has none of this kind.
Json *latestQualification(StandinStore &store, const QualificationKind &kind, qint64 logBookID)
{
    Json *latest = nullptr;
    for (Json &q : qualifications(store, kind))
        if (logBookOf(q) == logBookID)
            latest = &q;
    return latest;
}

// A given identifier decides alone: if it is unknown the result is null, not the logbook's latest.
// Only 0 falls back to the latest one.
Json *requestedQualification(StandinStore &store, const QualificationKind &kind, const Json &body)
{
    const qint64 id = standinInteger(body, kind.idKey);
    if (id != 0)
        return qualification(store, kind, id);
    return latestQualification(store, kind, standinInteger(body, "logBookID"));
}

Json &createQualification(StandinStore &store, const QualificationKind &kind, qint64 logBookID, const Json *user,
                          const QString &language, qint64 status)
{
    // All kinds draw from one counter, so an identifier is never given to both a DQ and an IQ:
    // after DQ 1 comes IQ 2.
    const qint64 id = nextId(store.area(QStringLiteral("qualifications")), 1);
    Json q{{"reviewer", nullptr},
           {"executor", executorOf(user)},
           {"logBookID", logBookID},
           {kind.recordIdKey, id},
           {"language", language.isEmpty() ? Json("en") : Json(language.toStdString())},
           {kind.statusKey, status},
           {"createdDate", standinNow()},
           {"createdBy", fullName(user).toStdString()},
           {"modifiedDate", standinNow()},
           {"modifiedBy", fullName(user).toStdString()},
           {"editedFields", Json::array()}};
    if (kind.numberKey) {
        // Counts the logbook's earlier records before the new one is stored, so it doesn't count
        // itself: with two present, the third becomes "LB-00007_MQ3".
        int running = 1;
        for (const Json &other : qualifications(store, kind))
            running += logBookOf(other) == logBookID ? 1 : 0;
        const Json *entry = logBook(store, logBookID);
        const std::string number = entry ? (*entry)["logBook"].value("logBookNumber", std::string()) : std::string();
        q[kind.numberKey] = number + "_" + kind.area + std::to_string(running);
        q["stepNo"] = 0;
        q["stepStatus"] = 1;
        q["isSavedForLater"] = false;
    }
    Json &stored = qualifications(store, kind)[key(id)] = std::move(q);
    if (Json *entry = logBook(store, logBookID); entry && kind.chainStatusKey) {
        Json &chain = (*entry)["status"];
        chain[kind.chainStatusKey] = chainEntry(kind, id, status, 0, false);
        // A qualification created with status 0 passes the chain on at once: a DQ made this way
        // moves the logbook from DQ to IQ without a step being saved.
        if (status == 0)
            advance(chain, kind);
    }
    return stored;
}

// The order matters: the step is stored first because the final report changes the stored copy,
// the logbook's entry is rebuilt next, and only then are the reviewer and completion written into
// it.
void saveStep(StandinStore &store, const QualificationKind &kind, Json &qualification, int stepNo, const Json &body,
              const Json *user)
{
    // Replaces an earlier save of the same step entirely; members missing from the new body are
    // gone.
    qualification[std::string(kind.stepPrefix) + std::to_string(stepNo)] = body;
    qualification["modifiedDate"] = standinNow();
    qualification["modifiedBy"] = fullName(user).toStdString();
    const bool draft = standinFlag(body, "isSavedForLater");
    qualification["isSavedForLater"] = draft;
    if (kind.numberKey)
        qualification["stepNo"] = stepNo;
    if (Json *entry = logBook(store, logBookOf(qualification)); entry && kind.chainStatusKey) {
        Json &chain = (*entry)["status"];
        // Saving a step makes this kind the current one again, even if the logbook had moved on:
        // an IQ step saved at OQ sets it back to IQ. A logbook that has finished the chain stays
        // at "LogBook".
        if (standinText(chain, "currentQualification") != QLatin1String("LogBook"))
            chain["currentQualification"] = kind.area;
        chain[kind.chainStatusKey] =
            chainEntry(kind, identifierOf(kind, qualification), qualification.value(kind.statusKey, 1), stepNo, draft);
    }
    // In both kinds the final report comes one step before the last, so the reviewer is known when
    // the last step completes the qualification.
    const bool finalReport = (std::string_view(kind.area) == "IQ" && stepNo == 10)
                             || (std::string_view(kind.area) == "OQ" && stepNo == 9);
    if (finalReport && !draft)
        takeFinalReportReviewer(store, kind, qualification,
                                qualification[std::string(kind.stepPrefix) + std::to_string(stepNo)], user);
    // A draft of the last step completes nothing; the same step must be saved again without the
    // draft mark.
    if (kind.lastStep == stepNo && !draft)
        complete(store, kind, qualification);
}

// The two places count differently: completion is 3 in the qualification but 4 in the logbook's
// entry. Records without a place in the chain are finished after the first part.
void complete(StandinStore &store, const QualificationKind &kind, Json &qualification)
{
    qualification[kind.statusKey] = 3;
    if (kind.numberKey)
        qualification["stepStatus"] = 3;
    Json *entry = logBook(store, logBookOf(qualification));
    if (!entry || !kind.chainStatusKey)
        return;
    Json &chain = (*entry)["status"];
    Json &status = chain[kind.chainStatusKey];
    // Only a missing entry is built anew; an existing one keeps its step number.
    if (!status.is_object())
        status = chainEntry(kind, identifierOf(kind, qualification), 4, kind.lastStep, false);
    status["status"] = 4;
    status["isSavedDraft"] = false;
    if (qualification["reviewer"].is_object()) {
        const Json &reviewer = qualification["reviewer"];
        status["qualificationReviewedBy"] = QStringLiteral("%1 %2")
                                                .arg(standinText(reviewer, "reviewerFirstName"),
                                                     standinText(reviewer, "reviewerLastName"))
                                                .trimmed()
                                                .toStdString();
        status["qualificationReviewedDate"] = reviewer.value("reviewedDate", Json(standinNow()));
    }
    // Comes after saveStep has made this kind current, so completing through the last step moves
    // the chain on: step 11 of the IQ leaves the logbook at "OQ".
    advance(chain, kind);
}

// Acts on PQ and RC alone and sets the step number in the logbook's entry; the qualification
// itself is left unchanged.
void markReviewed(StandinStore &store, const QualificationKind &kind, Json &qualification)
{
    const std::string_view area(kind.area);
    if (area != "PQ" && area != "RC")
        return;
    Json *entry = logBook(store, logBookOf(qualification));
    if (!entry || !kind.chainStatusKey)
        return;
    Json &status = (*entry)["status"][kind.chainStatusKey];
    if (status.is_object())
        status["stepNo"] = 2;
}

// Accepts the Yes of any of the five languages, whatever the logbook's language is. The match is
// exact in case and accent, and the Spanish and Italian words differ only in the accent.
bool isYesAnswer(const QString &answer)
{
    static const QStringList yes{QStringLiteral("Ja"), QStringLiteral("Yes"), QStringLiteral("S\u00ed"),
                                 QStringLiteral("Oui"), QStringLiteral("S\u00ec")};
    return yes.contains(answer);
}

// Gives the English word for an unknown language. Each result must also be in isYesAnswer's list,
// or an answer written here would not be recognised there.
QString yesAnswer(const QString &language)
{
    if (language == QLatin1String("de"))
        return QStringLiteral("Ja");
    if (language == QLatin1String("es"))
        return QStringLiteral("S\u00ed");
    if (language == QLatin1String("fr"))
        return QStringLiteral("Oui");
    if (language == QLatin1String("it"))
        return QStringLiteral("S\u00ec");
    return QStringLiteral("Yes");
}

// Reads the member name used in the stored record, which the table keeps apart from the one used
// in requests.
qint64 identifierOf(const QualificationKind &kind, const Json &qualification)
{
    return standinInteger(qualification, kind.recordIdKey);
}

qint64 logBookOf(const Json &qualification)
{
    return standinInteger(qualification, "logBookID");
}

namespace {

// The names the server gives the report's rows.
const char *reportRowName(qint64 typeId)
{
    // The report's own type, 1000, is served by the default branch, as is any unknown number.
    switch (typeId) {
    case 1001: return "Design Qualification";
    case 1002: return "Installation Qualification";
    case 1003: return "Operational Qualification";
    case 1004: return "Performance Qualification";
    case 1005: return "Routine Check";
    case 1006: return "Maintenance Qualification";
    case 1007: return "Repair Qualification";
    default: return "Qualification Report";
    }
}

} // namespace

// Gathers the rows first as pairs of kind and record, then turns each pair into JSON. A logbook
// without qualifications still gets five rows, DQ to RC, with identifier and status 0.
Json qualificationReport(StandinStore &store, qint64 logBookID)
{
    Json overview = Json::array();
    // Every area and list this reads is made first: adding one later moves
    // the others in memory (an ordered object keeps its members in a vector,
    // the store its areas in a hash) and would leave the pointers below dangling.
    for (const QualificationKind &kind : qualificationKinds())
        qualifications(store, kind);
    const Json &maintenance = store.area(QStringLiteral("maintenance"));
    // The chain DQ to RC, the report itself once complete, then every MQ and RQ.
    std::vector<std::pair<const QualificationKind *, const Json *>> listed;
    for (const QualificationKind &kind : qualificationKinds()) {
        // Listed even when the pointer is null, so that a qualification not yet begun has its row.
        if (kind.chainStatusKey && kind.typeId != 1000) {
            listed.emplace_back(&kind, latestQualification(store, kind, logBookID));
        } else if (kind.typeId == 1000) {
            const Json *report = latestQualification(store, kind, logBookID);
            // An unfinished report gets no row, though its data still goes into the answer below.
            if (report && standinInteger(*report, kind.statusKey) == 3)
                listed.emplace_back(&kind, report);
        } else {
            for (const Json &q : qualifications(store, kind))
                if (logBookOf(q) == logBookID)
                    listed.emplace_back(&kind, &q);
        }
    }
    for (const auto &[kindOf, q] : listed) {
        const QualificationKind &kind = *kindOf;
        // A missing record gives null here, which the is_object tests below turn into null dates
        // and a "-" for the reviewer.
        const Json executor = q ? q->value("executor", Json()) : Json();
        const Json reviewer = q ? q->value("reviewer", Json()) : Json();
        const QString reviewedBy = reviewer.is_object()
            ? QStringLiteral("%1 %2").arg(standinText(reviewer, "reviewerFirstName"),
                                          standinText(reviewer, "reviewerLastName")).trimmed()
            : QStringLiteral("-");
        // The executor's date stands beside the name of the record's creator. The status is the
        // qualification's own, so a completed one shows 3, not the logbook's 4.
        overview.push_back(Json{{"logBookID", logBookID},
                                {"qualificationID", q ? identifierOf(kind, *q) : 0},
                                {"qualificationName", reportRowName(kind.typeId)},
                                {"qualificationTypeID", kind.typeId},
                                {"reviewedBy", reviewedBy.toStdString()},
                                {"executedBy", q ? q->value("createdBy", Json()) : Json()},
                                {"executedDate", executor.is_object() ? executor.value("executedDate", Json()) : Json()},
                                {"reviewedByDate", reviewer.is_object() ? reviewer.value("reviewedDate", Json()) : Json()},
                                {"status", q ? standinInteger(*q, kind.statusKey) : 0}});
    }
    const Json *report = latestQualification(store, *qualificationKind(qint64(1000)), logBookID);
    const std::string maintenanceKey = std::to_string(logBookID);
    // A copy, so the identifier and status added to it appear in the answer but are not written
    // into the stored step.
    Json step1 = report ? report->value("qualificationReportStep1", Json()) : Json();
    if (step1.is_object()) {
        step1["qualificationReportID"] = (*report)["qualificationReportID"];
        step1["qualificationReportStatus"] = (*report)["qualificationReportStatus"];
    }
    // The status is text here, "0" without a report, while the rows carry it as a number.
    return Json{{"version", "1.0"},
                {"responseCode", 10000},
                {"error", nullptr},
                {"data", overview},
                {"reviewer", report ? report->value("reviewer", Json()) : Json()},
                {"executor", report ? report->value("executor", Json()) : Json()},
                {"logBookID", logBookID},
                {"createdDate", report ? report->value("createdDate", Json()) : Json()},
                {"status", report ? std::to_string(standinInteger(*report, "qualificationReportStatus")) : "0"},
                {"scheduleMaintenance", maintenance.contains(maintenanceKey) ? maintenance[maintenanceKey] : Json()},
                {"qualificationReportStep1", step1}};
}

// Without a user the four user fields are null, but the date is still the current time.
Json executorOf(const Json *user)
{
    return Json{{"executorFirstName", userText(user, "firstName")},
                {"executorLastName", userText(user, "lastName")},
                {"executorSignature", userText(user, "signature")},
                {"executedBy", userText(user, "userId")},
                {"executedDate", standinNow()}};
}

// A null user stands for the server acting by itself, so records created that way still name
// someone.
QString fullName(const Json *user)
{
    if (!user)
        return QStringLiteral("Stand-in Server");
    return QStringLiteral("%1 %2").arg(standinText(*user, "firstName"), standinText(*user, "lastName")).trimmed();
}

} // namespace standin
