// The qualifications DQ, IQ, OQ, PQ, RC, QR, MQ and RQ: creating them, their
// step saves, details, deviations, the MQ and RQ lists, the maintenance
// schedule and the synchronisation endpoints that take qualifications
// recorded offline. Step saves are kept as step records and read back by the
// details requests.

#include "StandinQualifications.h"
#include "StandinRoutes.h"

#include <QHash>
#include <string_view>

namespace {

using Method = QHttpServerRequest::Method;
using namespace standin;

constexpr qint64 notFound = 10010;

const Json *sessionUser(StandinStore &store, const StandinCall &call)
{
    return call.session ? store.userById(call.session->userId) : nullptr;
}

StandinReply missing(const char *what)
{
    return StandinReply::envelope(nullptr, notFound, Json{{"message", what}});
}

// How the first step's answer names the new qualification.
enum class Created { Identifier, IdentifierObject };

// A step save. Step 1 of a qualification that the request does not name yet
// creates it; any other step needs an existing one.
StandinReply saveStepRequest(StandinStore &store, const StandinCall &call, const QualificationKind &kind, int stepNo,
                             Created created = Created::Identifier)
{
    if (!call.body.is_object())
        return StandinReply::envelope(nullptr, 10002, Json{{"message", "Invalid step"}}, 400);
    const Json *user = sessionUser(store, call);
    qint64 named = standinInteger(call.body, kind.idKey);
    // The OQ's last step names the OQ in lower case.
    if (named == 0 && std::string_view(kind.area) == "OQ")
        named = standinInteger(call.body, "operationqualificationID");
    Json *q = named != 0 ? qualification(store, kind, named)
                         : (stepNo == 1 ? nullptr : latestQualification(store, kind, standinInteger(call.body, "logBookID")));
    const bool creating = !q && stepNo == 1 && named == 0;
    if (creating) {
        const qint64 logBookID = standinInteger(call.body, "logBookID");
        if (!logBook(store, logBookID))
            return missing("No such logbook");
        q = &createQualification(store, kind, logBookID, user, standinText(call.body, "language"));
    }
    if (!q)
        return missing("No such qualification");
    saveStep(store, kind, *q, stepNo, call.body, user);
    const qint64 id = identifierOf(kind, *q);
    if (creating && created == Created::IdentifierObject)
        return StandinReply::envelope(Json{{kind.idKey, id}});
    return StandinReply::envelope(id);
}

Json qrDetails(const Json &q)
{
    Json step1 = q.value("qualificationReportStep1", Json::object());
    if (!step1.is_object())
        step1 = Json::object();
    step1["logBookID"] = q["logBookID"];
    step1["qualificationReportID"] = q["qualificationReportID"];
    step1["qualificationReportStatus"] = q["qualificationReportStatus"];
    step1["editedFields"] = q.value("editedFields", Json::array());
    return step1;
}

// The people an OQ's signature identification proposes: the session's user
// (with his company), the OQ's reviewer (with the logbook's company), then
// step 6's trainers and trainees; one member per full name and company.
Json oqDefaultMembers(StandinStore &store, const Json &q, const Json *user)
{
    const Json *entry = logBook(store, logBookOf(q));
    const Json company = entry ? (*entry)["logBook"].value("companyName", Json("")) : Json("");
    const auto userText = [user](const char *name) { return user->value(name, Json("")); };
    Json candidates = Json::array();
    if (user)
        candidates.push_back(Json{{"reviewerFirstName", userText("firstName")},
                                  {"reviewerLastName", userText("lastName")},
                                  {"reviewerSignature", userText("signature")},
                                  {"reviewerDesignation", "Qualification officer"},
                                  {"reviewerCompanyName", userText("fuName")},
                                  {"reviewerIsAgreementSigned", false}});
    if (q.value("reviewer", Json()).is_object()) {
        Json reviewer = q["reviewer"];
        reviewer["reviewerCompanyName"] = company;
        candidates.push_back(reviewer);
    }
    const Json step6 = q.value("operationQualificationStep6", Json());
    for (const char *list : {"trainers", "trainees"}) {
        const Json rows = step6.is_object() ? step6.value(list, Json()) : Json();
        for (const Json &row : rows.is_array() ? rows : Json::array())
            if (row.is_object())
                candidates.push_back(row);
    }
    Json members = Json::array();
    for (Json &candidate : candidates) {
        const QString name = QStringLiteral("%1 %2")
                                 .arg(standinText(candidate, "reviewerFirstName"), standinText(candidate, "reviewerLastName"))
                                 .trimmed();
        candidate["reviewerFullName"] = name.toStdString();
        const QString from = standinText(candidate, "reviewerCompanyName");
        bool known = false;
        for (const Json &member : members)
            known = known
                    || (standinText(member, "reviewerFullName") == name
                        && standinText(member, "reviewerCompanyName") == from);
        if (!known)
            members.push_back(candidate);
    }
    return members;
}

StandinReply details(StandinStore &store, const StandinCall &call, const QualificationKind &kind)
{
    const Json *q = requestedQualification(store, kind, call.body);
    if (!q)
        return StandinReply::envelope(nullptr);
    // An OQ's step 10 that was never saved opens with the default members.
    const char *const step10 = "operationQualificationStep10";
    if (std::string_view(kind.area) == "OQ" && standinInteger(call.body, "stepNo") == 10
        && !q->value(step10, Json()).is_object()) {
        Json answer = *q;
        answer[step10] = Json{{"logBookID", logBookOf(*q)},
                              {"issavedforlater", false},
                              {"language", q->value("language", Json("en"))},
                              {"identifications", oqDefaultMembers(store, *q, sessionUser(store, call))}};
        return StandinReply::envelope(answer);
    }
    return StandinReply::envelope(kind.typeId == 1000 ? qrDetails(*q) : *q);
}

// The deviations to assess: those of the step that records them (IQ step 8,
// OQ step 7), never an assessment's own rows.
StandinReply deviations(StandinStore &store, const QualificationKind &kind, const QStringList &segments)
{
    Json list = Json::array();
    const Json *q = qualification(store, kind, segments[1].toLongLong());
    const int recordingStep = std::string_view(kind.area) == "OQ" ? 7 : 8;
    if (q && logBookOf(*q) == segments[0].toLongLong()) {
        const Json step = q->value(std::string(kind.stepPrefix) + std::to_string(recordingStep), Json());
        const Json rows = step.is_object() ? step.value("deviations", Json()) : Json();
        for (const Json &row : rows.is_array() ? rows : Json::array()) {
            if (!row.is_object())
                continue;
            list.push_back(Json{{"deviationID", qint64(list.size() + 1)},
                                {"deviationNo", row.value("deviationNo", Json())},
                                {"description", row.value("description", Json())},
                                {"deviationType", nullptr},
                                {"impactOfDeviation", nullptr},
                                {"assessmentOfDeviation", nullptr},
                                {"descriptionOfMeasureOfElimination", nullptr},
                                {"remarks", nullptr},
                                {"checkedByName", nullptr},
                                {"isDeviationEliminated", nullptr},
                                {"isCustomerConfirmed", false},
                                {"resolvedBy", nullptr}});
        }
    }
    return StandinReply::envelope(list);
}

StandinReply qualificationList(StandinStore &store, const QualificationKind &kind, qint64 logBookID)
{
    Json rows = Json::array();
    for (const Json &q : qualifications(store, kind)) {
        if (logBookOf(q) != logBookID)
            continue;
        const Json &executor = q["executor"];
        const QString first = standinText(executor, "executorFirstName");
        const QString last = standinText(executor, "executorLastName");
        const Json *entry = logBook(store, logBookID);
        rows.push_back(Json{{"status", false},
                            {"logBookID", logBookID},
                            {"logbookNumber", entry ? (*entry)["logBook"].value("logBookNumber", Json()) : Json()},
                            {"isSavedForLater", standinFlag(q, "isSavedForLater")},
                            {kind.idKey, identifierOf(kind, q)},
                            {kind.numberKey, q.value(kind.numberKey, Json())},
                            {"executorFirstName", first.toStdString()},
                            {"executorLastName", last.toStdString()},
                            {"executorFullName", QStringLiteral("%1 %2").arg(first, last).trimmed().toStdString()},
                            {"createdDate", q.value("createdDate", Json())},
                            {"stepNo", q.value("stepNo", Json())},
                            {"stepStatus", q.value("stepStatus", Json())},
                            {"language", q.value("language", Json())}});
    }
    return StandinReply::envelope(rows);
}

// The step whose save ends a qualification of that kind.
qint64 lastStepNumber(const QualificationKind &kind)
{
    static const QHash<QString, qint64> last{{"DQ", 6}, {"IQ", 11}, {"OQ", 10}, {"PQ", 2},
                                             {"RC", 2}, {"QR", 2},  {"MQ", 3},  {"RQ", 2}};
    return last.value(QString::fromLatin1(kind.area), kind.lastStep);
}

// The highest step whose record the qualification holds; 0 when none.
qint64 highestStep(const QualificationKind &kind, const Json &q)
{
    const std::string prefix = kind.stepPrefix;
    qint64 highest = 0;
    for (const auto &[name, value] : q.items()) {
        if (name.rfind(prefix, 0) != 0 || !value.is_object())
            continue;
        bool ok = false;
        const qint64 number = QString::fromStdString(name.substr(prefix.size())).toLongLong(&ok);
        if (ok)
            highest = std::max(highest, number);
    }
    return highest;
}

// "dqEditedFields" and so on: where an upload brings its offline edits.
std::string editedFieldsKey(const QualificationKind &kind)
{
    return QString::fromLatin1(kind.area).toLower().toStdString() + "EditedFields";
}

// A qualification recorded offline arrives whole; it is kept as a new
// qualification of its logbook and completes it when it says so.
StandinReply sync(StandinStore &store, const StandinCall &call, const QualificationKind &kind)
{
    if (!call.body.is_object())
        return StandinReply::envelope(0, 10002, Json{{"message", "Invalid qualification"}}, 400);
    const qint64 logBookID = standinInteger(call.body, "logBookID");
    if (!logBook(store, logBookID))
        return StandinReply::envelope(0, notFound, Json{{"message", "No such logbook"}});
    Json &q = createQualification(store, kind, logBookID, sessionUser(store, call), standinText(call.body, "language"));
    const qint64 id = identifierOf(kind, q);
    const Json number = kind.numberKey ? q.value(kind.numberKey, Json()) : Json();
    for (const auto &[name, value] : call.body.items())
        q[name] = value;
    q[kind.recordIdKey] = id;
    // The uploaded step records name the qualification by its local identifier;
    // the server's own replaces it there too, so later calls about a step
    // (field edits, their history) reach this qualification.
    for (auto &[name, value] : q.items())
        if (name.rfind(kind.stepPrefix, 0) == 0 && value.is_object() && value.contains(kind.recordIdKey))
            value[kind.recordIdKey] = id;
    // The server numbers what it keeps: an offline record carries no number of its own.
    if (kind.numberKey && q.value(kind.numberKey, Json()).is_null())
        q[kind.numberKey] = number;
    // The report records its completion as the text "3" under "status", and
    // brings its maintenance schedule along.
    const bool isReport = kind.typeId == 1000;
    const qint64 status = isReport ? standinInteger(call.body, "status") : standinInteger(call.body, kind.statusKey);
    if (isReport) {
        q[kind.statusKey] = status;
        if (const Json schedule = call.body.value("scheduleMaintenance", Json()); schedule.is_object()) {
            Json kept = schedule;
            kept["logBookID"] = logBookID;
            kept["status"] = true;
            store.area(QStringLiteral("maintenance"))[std::to_string(logBookID)] = kept;
        }
    }
    q[kind.statusKey] = status == 0 ? 1 : status;
    if (status == 3)
        complete(store, kind, q);
    // The step the qualification stands at, as its own saves would have left
    // it: the last one when completed, else the highest step it holds.
    const qint64 stepNo = status == 3 ? lastStepNumber(kind) : highestStep(kind, q);
    if (kind.numberKey) {
        q["stepNo"] = stepNo;
        q["stepStatus"] = status == 3 ? 3 : 1;
    }
    Json *entry = logBook(store, logBookID);
    if (entry && kind.chainStatusKey && (*entry)["status"][kind.chainStatusKey].is_object())
        (*entry)["status"][kind.chainStatusKey]["stepNo"] = stepNo;
    // The edits made offline are replayed on the uploaded values, in order.
    const Json edits = call.body.value(editedFieldsKey(kind), Json());
    for (const Json &edit : edits.is_array() ? edits : Json::array()) {
        if (!edit.is_object())
            continue;
        Json named = edit;
        named["qualificationID"] = id;
        named["qualificationTypeID"] = kind.typeId;
        named["logbookID"] = logBookID;
        recordFieldEdit(store, named, sessionUser(store, call));
    }
    // The report ends the chain recorded offline: the logbook is online again.
    if (isReport && entry)
        (*entry)["status"]["isOffLine"] = false;
    return StandinReply::envelope(1);
}

StandinReply scheduleMaintenance(StandinStore &store, const StandinCall &call)
{
    const qint64 logBookID = standinInteger(call.body, "logBookID");
    if (!logBook(store, logBookID))
        return missing("No such logbook");
    store.area(QStringLiteral("maintenance"))[std::to_string(logBookID)] =
        Json{{"status", true},
             {"logBookID", logBookID},
             {"maintenanceInterval", call.body.value("maintenanceInterval", Json())},
             {"maintenanceIntervalDays", call.body.value("maintenanceIntervalDays", Json())},
             {"isMQEmailNotificaitonRequired", call.body.value("isMQEmailNotificaitonRequired", Json())},
             {"remindBefore", call.body.value("remindBefore", Json())},
             {"language", call.body.value("language", Json())}};
    return StandinReply::envelope(1);
}

QString path(const QualificationKind &kind, const char *rest = "")
{
    return QStringLiteral("/api/v1/%1%2").arg(QLatin1String(kind.area), QLatin1String(rest));
}

QString stepPath(const QualificationKind &kind, int stepNo)
{
    return QStringLiteral("/api/v1/%1/Step%2").arg(QLatin1String(kind.area)).arg(stepNo);
}

} // namespace

void registerQualificationRoutes(QHttpServer &server, StandinStore &store)
{
    const Access session = Access::Session;
    const auto route = [&server, &store, session](const QString &pattern, Method method, auto handler) {
        standinRoute(server, store, pattern, method, session,
                     [&store, handler](StandinCall &call, const QStringList &segments) {
                         return handler(store, call, segments);
                     });
    };
    const auto kind = [](const char *area) { return qualificationKind(QString::fromLatin1(area)); };

    for (const QualificationKind &k : qualificationKinds()) {
        const QualificationKind *q = &k;
        route(path(k, "/Sync"), Method::Post,
              [q](StandinStore &s, StandinCall &call, const QStringList &) { return sync(s, call, *q); });
    }

    // DQ: created (or skipped) first, then steps 1 to 5, completed by its review.
    const QualificationKind *dq = kind("DQ");
    route(path(*dq), Method::Post, [dq](StandinStore &s, StandinCall &call, const QStringList &) {
        const qint64 logBookID = standinInteger(call.body, "logBookID");
        if (!logBook(s, logBookID))
            return missing("No such logbook");
        Json &created = createQualification(s, *dq, logBookID, sessionUser(s, call), standinText(call.body, "language"),
                                            standinInteger(call.body, "designQualificationStatus"));
        return StandinReply::envelope(identifierOf(*dq, created));
    });
    for (int step = 1; step <= 5; ++step)
        route(stepPath(*dq, step), Method::Put, [dq, step](StandinStore &s, StandinCall &call, const QStringList &) {
            return saveStepRequest(s, call, *dq, step);
        });
    route(path(*dq, "/Details"), Method::Post,
          [dq](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *dq); });

    // IQ and OQ: step 1 creates, the others are PUT, the last completes.
    for (const char *area : {"IQ", "OQ"}) {
        const QualificationKind *k = kind(area);
        route(stepPath(*k, 1), Method::Post, [k](StandinStore &s, StandinCall &call, const QStringList &) {
            // Both answer the new identifier in an object.
            return saveStepRequest(s, call, *k, 1, Created::IdentifierObject);
        });
        for (int step = 2; step <= k->lastStep; ++step)
            route(stepPath(*k, step), Method::Put, [k, step](StandinStore &s, StandinCall &call, const QStringList &) {
                return saveStepRequest(s, call, *k, step);
            });
        route(path(*k, "/Deviations/<arg>/<arg>/<arg>"), Method::Get,
              [k](StandinStore &s, StandinCall &, const QStringList &segments) { return deviations(s, *k, segments); });
        route(path(*k), Method::Post,
              [k](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *k); });
    }

    // PQ, RC and QR: one step saved by POST, completed by its review.
    const QualificationKind *pq = kind("PQ"), *rc = kind("RC"), *qr = kind("QR");
    // PQ step 1 and the RC answer the new identifier in an object.
    route(stepPath(*pq, 1), Method::Post, [pq](StandinStore &s, StandinCall &call, const QStringList &) {
        return saveStepRequest(s, call, *pq, 1, Created::IdentifierObject);
    });
    route(path(*pq), Method::Post,
          [pq](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *pq); });
    // An RC whose answer is not Yes ends at step 1: no review follows, the chain moves on to the QR.
    route(path(*rc), Method::Post, [rc](StandinStore &s, StandinCall &call, const QStringList &) {
        StandinReply reply = saveStepRequest(s, call, *rc, 1, Created::IdentifierObject);
        if (call.body.is_object() && !isYesAnswer(standinText(call.body, "testSequence"))) {
            const qint64 named = standinInteger(call.body, rc->idKey);
            Json *q = named != 0 ? qualification(s, *rc, named)
                                 : latestQualification(s, *rc, standinInteger(call.body, "logBookID"));
            if (q)
                complete(s, *rc, *q);
        }
        return reply;
    });
    route(path(*rc, "/Details"), Method::Post,
          [rc](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *rc); });
    // QR step 1 answers the new report's identifier in an object.
    route(stepPath(*qr, 1), Method::Post, [qr](StandinStore &s, StandinCall &call, const QStringList &) {
        return saveStepRequest(s, call, *qr, 1, Created::IdentifierObject);
    });
    route(path(*qr, "/Maintenance"), Method::Post,
          [](StandinStore &s, StandinCall &call, const QStringList &) { return scheduleMaintenance(s, call); });
    route(path(*qr, "/Maintenance/<arg>/<arg>"), Method::Get,
          [](StandinStore &s, StandinCall &, const QStringList &segments) {
              const Json &maintenance = s.area(QStringLiteral("maintenance"));
              const std::string key = std::to_string(segments[0].toLongLong());
              return StandinReply::envelope(maintenance.contains(key) ? maintenance[key] : Json());
          });
    route(path(*qr), Method::Post,
          [qr](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *qr); });

    // MQ and RQ: listed per logbook, step 1 creates and answers the new
    // identifier in an object, the last step completes.
    for (const char *area : {"MQ", "RQ"}) {
        const QualificationKind *k = kind(area);
        route(path(*k, "/<arg>/<arg>"), Method::Get, [k](StandinStore &s, StandinCall &, const QStringList &segments) {
            return qualificationList(s, *k, segments[0].toLongLong());
        });
        route(stepPath(*k, 1), Method::Post, [k](StandinStore &s, StandinCall &call, const QStringList &) {
            return saveStepRequest(s, call, *k, 1, Created::IdentifierObject);
        });
        for (int step = 2; step <= k->lastStep; ++step)
            route(stepPath(*k, step), Method::Put, [k, step](StandinStore &s, StandinCall &call, const QStringList &) {
                return saveStepRequest(s, call, *k, step);
            });
        route(path(*k), Method::Post,
              [k](StandinStore &s, StandinCall &call, const QStringList &) { return details(s, call, *k); });
    }
}
STANDIN_ROUTES(registerQualificationRoutes)
