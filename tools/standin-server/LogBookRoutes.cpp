// Logbooks as a whole: the dashboard list and its filters, creation, reading,
// status and mode, common values, the PDF report and its e-mail, reviews,
// field edits with their history, the look-up lists of logbook creation, the
// maintenance interval and the sample logbook.

#include "StandinQualifications.h"
#include "StandinRoutes.h"

#include <algorithm>

namespace {

using Method = QHttpServerRequest::Method;
using namespace standin;

// The result code that missing() puts into the envelope. Several reading routes below do not use
// it and answer null data for an unknown logbook instead.
constexpr qint64 notFound = 10010;

// Null when the call has no session or its user is not configured. Callers hand the pointer on, so
// whoever receives it must allow for null.
const Json *sessionUser(StandinStore &store, const StandinCall &call)
{
    return call.session ? store.userById(call.session->userId) : nullptr;
}

StandinReply missing(const char *what)
{
    return StandinReply::envelope(nullptr, notFound, Json{{"message", what}});
}

// ---- look-up lists ----------------------------------------------------------

const Json &manufacturers()
{
    // Every inner pair begins with a string, so the JSON library builds an object from identifier
    // to name and not an array of arrays. The keys are the identifiers equipmentTypes() expects.
    static const Json list{{"1", "Demo Scales Ltd"}, {"2", "Sample Weighing Co"}, {"3", "Example Instruments"}};
    return list;
}

// A type keeps its identifier across manufacturers: "2" is the precision balance under both "1"
// and "3". An unknown manufacturer gets an empty object.
Json equipmentTypes(const QString &manufacturerID)
{
    if (manufacturerID == QLatin1String("1"))
        return Json{{"1", "Analytical balance"}, {"2", "Precision balance"}, {"3", "Micro balance"}};
    if (manufacturerID == QLatin1String("2"))
        return Json{{"4", "Bench scale"}, {"5", "Floor scale"}};
    if (manufacturerID == QLatin1String("3"))
        return Json{{"6", "Moisture analyser"}, {"2", "Precision balance"}};
    return Json::object();
}

// Weights are texts with their unit, as in "220 g", so nothing can calculate with them directly.
Json range(const char *max, const char *min, const char *readability, const char *verification, bool isDefault)
{
    return Json{{"maxWeight", max},
                {"minWeight", min},
                {"readOutWeight", readability},
                {"verificationValue", verification},
                {"weighingPlatform", "1"},
                {"isDefault", isDefault},
                {"isSelected", false}};
}

// Goes by words in the type's name, whatever their case: "Micro balance" gets the two ranges in
// grams, while "Bench scale" matches no word and falls through to the kilogram ranges. An empty
// name gives an empty list. In each list that has ranges, the first is the default.
Json equipmentRanges(const QString &equipmentType)
{
    const QString type = equipmentType.toLower();
    if (type.contains(QLatin1String("analytical")) || type.contains(QLatin1String("micro")))
        return Json::array({range("220 g", "10 mg", "0.1 mg", "1 mg", true), range("120 g", "10 mg", "0.01 mg", "1 mg", false)});
    if (type.contains(QLatin1String("precision")) || type.contains(QLatin1String("moisture")))
        return Json::array({range("6200 g", "0.5 g", "0.01 g", "0.1 g", true)});
    if (type.isEmpty())
        return Json::array();
    return Json::array({range("150 kg", "1 kg", "20 g", "50 g", true), range("60 kg", "400 g", "10 g", "20 g", false)});
}

// ---- dashboard --------------------------------------------------------------

QString statusText(const Json &entry)
{
    // Only status 3 reads as completed; a missing status counts as 1 and so as in progress. The
    // dashboard's status filter compares with these texts, so changing them changes what it finds.
    return entry["status"].value("tulvoStatus", 1) == 3 ? QStringLiteral("Completed") : QStringLiteral("In-Progress");
}

// The entry must hold `logBook` and `status`, and the logbook its identifier and number, since
// these are read without a fallback. The other fields become null when missing.
Json dashboardRow(const Json &entry, bool maintenanceDue)
{
    const Json &logBook = entry["logBook"];
    const Json &status = entry["status"];
    return Json{{"companyName", logBook.value("companyName", Json())},
                {"logBookID", logBook["logBookID"]},
                {"logBookNumber", logBook["logBookNumber"]},
                {"logBookVersion", status.value("logBookVersion", Json())},
                {"manufacturer", logBook.value("manufacturer", Json())},
                {"equipmentType", logBook.value("equipmentType", Json())},
                {"model", logBook.value("model", Json())},
                {"executedBy", logBook.value("executedBy", Json())},
                {"executedDate", status.value("executedDate", Json())},
                {"createdBy", logBook.value("createdBy", Json())},
                {"createdOn", entry.value("createdOn", Json())},
                {"logBookStatus", statusText(entry).toStdString()},
                {"isMaintenanceReminderAvailable", maintenanceDue},
                {"language", logBook.value("language", Json())},
                // The server embeds both records as JSON text.
                {"qualificationStatus", status.dump()},
                {"logBookStartOff", logBook.dump()},
                {"isSampleLogBook", entry.value("sample", false)}};
}

// An empty filter lets every row through. Otherwise part of the text is enough, in any case:
// "scales" finds "Demo Scales Ltd".
bool matches(const Json &row, const char *key, const QString &wanted)
{
    if (wanted.isEmpty())
        return true;
    return standinText(row, key).contains(wanted, Qt::CaseInsensitive);
}

// Accepts both forms of a list: the text "A;;B" gives A and B, and an array gives its elements,
// with a number such as 5 turned into "5". Any other value gives an empty list.
QStringList textList(const Json &value)
{
    QStringList list;
    if (value.is_string())
        list = QString::fromStdString(value.get<std::string>()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    else if (value.is_array())
        for (const Json &v : value)
            list << (v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump()));
    return list;
}

// Builds fresh rows on every call, so callers may move them away without touching the store. The
// sample logbook is left out here, and with it from the dashboard and from both column routes.
std::vector<Json> allRows(StandinStore &store)
{
    std::vector<Json> rows;
    // A logbook is due for maintenance when its schedule says so, not because it has one.
    const Json &due = store.area(QStringLiteral("maintenanceDue"));
    // The maintenance area is keyed by the identifier's JSON text, so logbook 12 is looked up as
    // "12".
    for (const Json &entry : logBooks(store))
        if (!entry.value("sample", false))
            rows.push_back(dashboardRow(entry, due.contains(entry["logBook"]["logBookID"].dump())));
    return rows;
}

// Sorts by the named column and cuts out the page (pages count from 1; no
// page size or an export gives every row).
Json page(std::vector<Json> rows, const Json &request)
{
    const std::string sortParam = standinText(request, "sortParam").toStdString();
    // Without a sort column the rows keep the order in which allRows() gave them.
    if (!sortParam.empty()) {
        const bool descending = standinText(request, "sortOrder").compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
        std::stable_sort(rows.begin(), rows.end(), [&](const Json &a, const Json &b) {
            // A row without the column compares as null, which the JSON library orders before
            // every other type, so such rows come first when ascending.
            const Json av = a.value(sortParam, Json()), bv = b.value(sortParam, Json());
            // Descending swaps the operands instead of negating the result: a negated comparison
            // would call equal rows smaller than each other, which the sort does not allow.
            return descending ? bv < av : av < bv;
        });
    }
    // Counted before the page is cut out, so the client can work out how many pages there are.
    const qint64 total = qint64(rows.size());
    const qint64 size = standinInteger(request, "noOfItems");
    const bool everything = standinFlag(request, "isExport") || size <= 0;
    // Page 3 with 10 items starts at row 20 and ends before row 30. A page number below 1 is read
    // as 1, and a page behind the last row gives an empty list.
    const qint64 first = everything ? 0 : (std::max<qint64>(standinInteger(request, "pageNo"), 1) - 1) * size;
    Json list = Json::array();
    for (qint64 i = first; i < total && (everything || i < first + size); ++i)
        list.push_back(rows[size_t(i)]);
    return Json{{"filteredList", list}, {"totalRecords", total}};
}

// The status filter; "All" (like no status) lets every logbook through.
bool statusMatches(const Json &row, const QString &status)
{
    if (status.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
        return true;
    // An empty status passes here as well, because matches() lets an empty filter through.
    return matches(row, "logBookStatus", status);
}

// The dashboard's search sends one text in every searchable column: a row is
// found when any one of the columns given holds it.
bool searchMatches(const Json &row, const Json &filters)
{
    // Tells two cases apart when no column matched: no filter text was given, so the row is kept,
    // or at least one was given and the row is dropped.
    bool searched = false;
    for (const char *key : {"companyName", "logBookNumber", "manufacturer", "equipmentType", "model", "executedBy"}) {
        const QString wanted = standinText(filters, key);
        if (wanted.isEmpty())
            continue;
        if (matches(row, key, wanted))
            return true;
        searched = true;
    }
    return !searched;
}

StandinReply dashboard(StandinStore &store, const StandinCall &call)
{
    const Json filters = call.body.value("logBooks", Json::object());
    // The key is read in both spellings. Joining the two acts as a choice as long as the request
    // fills only one of them.
    const QString status = standinText(filters, "logBookStatus") + standinText(filters, "logBookStaus");
    std::vector<Json> rows;
    for (Json &row : allRows(store))
        if (searchMatches(row, filters) && statusMatches(row, status))
            rows.push_back(std::move(row));
    // Paging comes after filtering, so `totalRecords` counts the rows that match and not all
    // logbooks.
    return StandinReply::envelope(page(std::move(rows), call.body));
}

// Collects the different values of one column for its filter list, in the order they first appear.
// Empty values are left out, and texts that differ only in case count as two.
StandinReply columnValues(StandinStore &store, const QString &column)
{
    const std::string key = column.toStdString();
    Json list = Json::array();
    QStringList seen;
    for (const Json &row : allRows(store)) {
        const QString value = standinText(row, key.c_str());
        if (value.isEmpty() || seen.contains(value))
            continue;
        seen << value;
        // Each value is wrapped in an object under the column's own name, as in {"model": "X"},
        // the way a dashboard row would carry it.
        list.push_back(Json{{key, value.toStdString()}});
    }
    // Here the total is the number of different values and not of logbooks.
    return StandinReply::envelope(Json{{"filteredList", list}, {"totalRecords", qint64(list.size())}});
}

// Keeps the rows whose column equals one of the chosen values. Unlike the dashboard search this
// compares the whole text including its case, which fits values taken from columnValues(). No
// chosen values means no restriction.
StandinReply selectedValues(StandinStore &store, const StandinCall &call)
{
    const std::string column = standinText(call.body, "columnName").toStdString();
    const QStringList selected = textList(call.body.value("selectedValues", Json()));
    const QString status = standinText(call.body, "logBookStaus");
    std::vector<Json> rows;
    for (Json &row : allRows(store))
        if ((selected.isEmpty() || selected.contains(standinText(row, column.c_str())))
            && statusMatches(row, status))
            rows.push_back(std::move(row));
    return StandinReply::envelope(page(std::move(rows), call.body));
}

// ---- one logbook ------------------------------------------------------------

Json commonValues(StandinStore &store, const Json &entry)
{
    // Gathers what other parts have recorded about the logbook: its own record, the latest
    // qualification of each kind and the maintenance area. Whatever has not been recorded yet is
    // answered as null, so the client sees the same fields at every stage.
    const Json &logBook = entry["logBook"];
    const qint64 id = standinInteger(logBook, "logBookID");
    // Only the first range of the logbook counts. Without one this stays null, and the weighing
    // platform below becomes null with it.
    Json range = nullptr;
    if (logBook.contains("ranges") && logBook["ranges"].is_array() && !logBook["ranges"].empty()) {
        const Json &first = logBook["ranges"][0];
        range = Json{{"maxWeight", first.value("maxWeight", Json())},
                     {"minWeight", first.value("minWeight", Json())},
                     {"readOutWeight", first.value("readOutWeight", Json())},
                     {"verificationValue", first.value("verificationValue", Json())},
                     {"weighingPlatform", first.value("weighingPlatform", Json())}};
    }
    Json reviewer = nullptr;
    // A later kind overwrites an earlier one, so the reviewer of the last kind in the list that
    // has one wins.
    for (const QualificationKind &kind : qualificationKinds())
        if (const Json *q = latestQualification(store, kind, id); q && (*q)["reviewer"].is_object())
            reviewer = (*q)["reviewer"];
    // The installation address as the logbook's IQ step 2 recorded it (the MQ's service address starts there).
    Json installation = Json::object();
    // The kind is dereferenced unchecked, so "IQ" has to stay in the table of kinds; the same goes
    // for "DQ", "MQ" and "RQ" below.
    if (const Json *iq = latestQualification(store, *qualificationKind(QStringLiteral("IQ")), id)) {
        const auto step = iq->find("installationQualificationStep2");
        if (step != iq->end() && step->is_object())
            installation = *step;
    }
    // value() throws on null, which is why `installation` starts as an empty object: with no step
    // 2 recorded, every address field is simply null.
    const auto address = [&installation](const char *key) { return installation.value(key, Json()); };
    const Json &maintenance = store.area(QStringLiteral("maintenance"));
    const std::string maintenanceKey = std::to_string(id);
    // Counts this logbook's qualifications of one kind. With two MQs stored, `mqReferenceID` is 2;
    // it is a count and not the identifier of a record.
    const auto count = [&](const char *area) {
        qint64 n = 0;
        for (const Json &q : qualifications(store, *qualificationKind(QString::fromLatin1(area))))
            n += logBookOf(q) == id ? 1 : 0;
        return n;
    };
    // The minimum sample weight as the logbook's DQ chose it (its step 2).
    const Json *dq = latestQualification(store, *qualificationKind(QStringLiteral("DQ")), id);
    // Gives null when the logbook has no DQ or when its step 2 has not been recorded as an object.
    const auto sampleWeight = [dq](const char *key) {
        if (!dq || !dq->contains("designQualificationStep2") || !(*dq)["designQualificationStep2"].is_object())
            return Json();
        return (*dq)["designQualificationStep2"].value(key, Json());
    };
    // `maintainanceInterval` carries a complete answer envelope of its own around the stored
    // record, so the client has to unwrap it a second time. It is null when the logbook has no
    // schedule.
    return Json{{"logBookID", id},
                {"serialNumber", logBook.value("serialNumber", Json())},
                {"manufacturer", logBook.value("manufacturer", Json())},
                {"model", logBook.value("model", Json())},
                {"equipmentRange", range},
                {"companyEmailId", logBook.value("companyEmailId", Json())},
                {"companyName", logBook.value("companyName", Json())},
                {"equipmentType", logBook.value("equipmentType", Json())},
                {"minSampleWeight", sampleWeight("minSampleWeight")},
                {"netInitialWeight", sampleWeight("netInitialWeight")},
                {"weighingPlatform", range.is_object() ? range["weighingPlatform"] : Json()},
                {"requiredAccuracy", nullptr},
                {"language", logBook.value("language", Json())},
                {"reviewer", reviewer},
                {"installationAddress", address("installationAddress")},
                {"installationCity", address("installationCity")},
                {"installationPostalCode", address("installationPostalCode")},
                {"installationCountry", address("installationCountry")},
                {"maintainanceInterval",
                 maintenance.contains(maintenanceKey)
                     ? Json{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr},
                            {"data", maintenance[maintenanceKey]}}
                     : Json()},
                {"mqReferenceID", count("MQ")},
                {"rqReferenceID", count("RQ")}};
}

// A one-page PDF naming the logbook, as the report download expects.
QByteArray reportPdf(const Json &logBook)
{
    const QByteArray title = "Logbook " + QByteArray::fromStdString(logBook.value("logBookNumber", std::string()));
    // Selects font F1 at 18 points and starts the text at x 72, y 720, measured from the lower
    // left corner of the 612 by 792 page.
    const QByteArray stream = "BT /F1 18 Tf 72 720 Td (" + title + ") Tj ET";
    // The position in this list fixes the object number: the first is object 1. The references
    // such as `4 0 R` rely on it, so an object put in between means renumbering them.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended and counts bytes from the start of the
        // file. The first object is at 9, right behind the header line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The start of the table must be noted before the table is written, because `startxref` at the
    // end points back to it.
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, since entry 0 is the reserved free one:
    // five objects give 6, and the trailer's /Size repeats that number.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // PDF wants each entry exactly 20 bytes long: ten digits, a space, five digits, a space, the
    // letter and two end characters. Offset 9 is written as 0000000009.
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Stores the review on the qualification it names and closes that qualification. The reviewer
// comes from the request as sent, while the executor is built from the signed-in user.
StandinReply review(StandinStore &store, const StandinCall &call)
{
    const QualificationKind *kind = qualificationKind(standinInteger(call.body, "qualificationName"));
    if (!kind)
        return missing("Unknown qualification type");
    Json request = call.body;
    // Clients may send the identifier as `qualificationID`; it is copied to the key this kind
    // uses, so that requestedQualification() can find the record. An identifier already given
    // under that key is kept. The change is made on a copy of the body.
    if (!request.contains(kind->idKey))
        request[kind->idKey] = standinInteger(call.body, "qualificationID");
    Json *q = requestedQualification(store, *kind, request);
    if (!q)
        return missing("No such qualification");
    (*q)["reviewer"] = call.body.value("reviewer", Json());
    Json executor = executorOf(sessionUser(store, call));
    // Of an executor in the request only the date is taken, and only when it has one; the rest
    // still describes the signed-in user.
    if (call.body.contains("executor") && call.body["executor"].is_object())
        executor["executedDate"] = call.body["executor"].value("executedDate", executor["executedDate"]);
    (*q)["executor"] = executor;
    // The reviewer and executor are in place before these two calls, so both work on the finished
    // record.
    complete(store, *kind, *q);
    markReviewed(store, *kind, *q);
    // The report's review is its step 2: its progress entry stands there.
    if (kind->typeId == 1000)
        if (Json *entry = logBook(store, logBookOf(*q)); entry && (*entry)["status"][kind->chainStatusKey].is_object())
            (*entry)["status"][kind->chainStatusKey]["stepNo"] = 2;
    return StandinReply::envelope(1);
}

// Answers the reviewer already recorded for the logbook or, failing that, a suggestion made from
// its qualification officer.
StandinReply reviewer(StandinStore &store, const StandinCall &call)
{
    // An unknown or missing type gives null, and the loop then looks through all kinds and takes
    // the first that has a reviewer.
    const QualificationKind *kind = qualificationKind(standinInteger(call.body, "qualificationTypeID"));
    const qint64 logBookID = standinInteger(call.body, "logBookID");
    for (const QualificationKind &k : qualificationKinds()) {
        // Kinds are compared by address, so qualificationKind() has to return a pointer into the
        // very list that qualificationKinds() gives.
        if (kind && &k != kind)
            continue;
        if (const Json *q = latestQualification(store, k, logBookID); q && (*q)["reviewer"].is_object())
            return StandinReply::envelope((*q)["reviewer"]);
    }
    // No review yet: suggest the logbook's qualification officer.
    const Json *entry = logBook(store, logBookID);
    // The name is split at its first space: "First Middle Last" gives the first name "First" and
    // the last name "Middle Last". With no logbook or no officer both parts are empty.
    const QString officer = entry ? standinText((*entry)["logBook"], "qualificationOfficer") : QString();
    return StandinReply::envelope(Json{{"reviewerFirstName", officer.section(QLatin1Char(' '), 0, 0).toStdString()},
                                       {"reviewerLastName", officer.section(QLatin1Char(' '), 1).toStdString()},
                                       {"reviewerCompanyName", entry ? (*entry)["logBook"].value("companyName", Json()) : Json()},
                                       {"reviewerDesignation", nullptr},
                                       {"reviewerIsAgreementSigned", false},
                                       {"reviewerSignature", nullptr},
                                       {"language", call.body.value("language", Json())},
                                       {"reviewedDate", nullptr}});
}

// ---- field edits --------------------------------------------------------------

std::string historyKey(const Json &body)
{
    // Logbook 7, qualification 12 and field "model" give "7/12/model". The request spells the key
    // `logbookID` here, unlike most of the other requests. Writing and reading the history both go
    // through this function, so they always agree on the key.
    return std::to_string(standinInteger(body, "logbookID")) + "/" + std::to_string(standinInteger(body, "qualificationID"))
        + "/" + standinText(body, "fieldName").toStdString();
}

// Writes the new value into the qualification's step record and lists the
// field among its edited fields.
void applyEdit(StandinStore &store, const Json &body)
{
    // An unknown kind or qualification is passed over without an error. The caller has written the
    // history by then, so the edit is still on record.
    const QualificationKind *kind = qualificationKind(standinInteger(body, "qualificationTypeID"));
    if (!kind)
        return;
    Json *q = qualification(store, *kind, standinInteger(body, "qualificationID"));
    if (!q)
        return;
    const std::string field = standinText(body, "fieldName").toStdString();
    const Json transactions = body.value("transactions", Json::array());
    if (transactions.is_array() && !transactions.empty()) {
        // When several changes arrive together the last one counts, so the transactions have to be
        // in the order they were made. One without a `newValue` writes null.
        const Json newValue = transactions.back().value("newValue", Json());
        for (auto &[name, value] : q->items()) {
            // rfind() from position 0 tests whether the name begins with the prefix, which picks
            // the step records out of the qualification's other fields.
            if (name.rfind(kind->stepPrefix, 0) != 0 || !value.is_object())
                continue;
            // At this level only a step that already has the field takes the value, so the edit
            // finds its step without using the step number sent.
            if (value.contains(field))
                value[field] = newValue;
            // The protocols keep their fields one level down.
            for (const char *part : {"maintenanceLog", "faultDetection"})
                if (value.contains(part) && value[part].is_object())
                    value[part][field] = newValue;
        }
    }
    // Indexing creates the key as null when it is missing, and the next lines turn it into an
    // empty list.
    Json &edited = (*q)["editedFields"];
    if (!edited.is_array())
        edited = Json::array();
    // Each field is listed once: a second edit of it ends here and leaves the first entry with its
    // step number. The single edits are in the history.
    for (const Json &info : edited)
        if (standinText(info, "fieldName").toStdString() == field)
            return;
    edited.push_back(Json{{"fieldName", field}, {"fieldID", standinInteger(body, "fieldID")},
                          {"stepNo", standinInteger(body, "stepNo")}});
}

StandinReply editQualification(StandinStore &store, const StandinCall &call)
{
    recordFieldEdit(store, call.body, sessionUser(store, call));
    return StandinReply::envelope(1);
}

StandinReply transactions(StandinStore &store, const StandinCall &call)
{
    const Json &histories = store.area(QStringLiteral("edits"));
    const std::string key = historyKey(call.body);
    if (histories.contains(key))
        return StandinReply::envelope(histories[key]);
    // The request is sent back with an empty list, so a field never edited answers in the same
    // shape as a stored history, which also starts as a copy of a request.
    Json empty = call.body;
    empty["transactions"] = Json::array();
    return StandinReply::envelope(empty);
}

} // namespace

// Keeps the history of one field and then carries the edit into the qualification. `user` may be
// null; the transactions then keep whatever name and visa they came with.
void standin::recordFieldEdit(StandinStore &store, const Json &body, const Json *user)
{
    Json &histories = store.area(QStringLiteral("edits"));
    // Indexing adds a null entry for a field edited for the first time, which the test below
    // recognises.
    Json &history = histories[historyKey(body)];
    if (!history.is_object()) {
        // The first request becomes the head of the history, without its transactions. Later edits
        // only append to the list and leave this head as it is.
        history = body;
        history["transactions"] = Json::array();
    }
    // Online edits send no user name or visa: the history names the signed-in
    // user. Uploaded offline edits bring their own and keep them.
    const Json transactions = body.value("transactions", Json::array());
    // A single transaction sent without a list is wrapped into one. Each is taken as a copy, so
    // filling in the user does not change the request body.
    for (Json t : transactions.is_array() ? transactions : Json::array({transactions})) {
        if (t.is_object() && user) {
            if (standinText(t, "userName").isEmpty())
                t["userName"] = fullName(user).toStdString();
            if (standinText(t, "visa").isEmpty())
                t["visa"] = (*user).value("visa", Json());
        }
        history["transactions"].push_back(t);
    }
    // Works from the request body, not from the stored history, so only the transactions of this
    // request decide the new value.
    applyEdit(store, body);
}

void registerLogBookRoutes(QHttpServer &server, StandinStore &store)
{
    const Access session = Access::Session;
    standinRoute(server, store, "/api/v1/Dashboard", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return dashboard(store, call); });
    // Only the first segment, the column's name, is used; the second is accepted and ignored.
    standinRoute(server, store, "/api/v1/LogBook/Dashboard/ColumnValues/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) { return columnValues(store, s[0]); });
    standinRoute(server, store, "/api/v1/LogBook/Dashboard/SelectedValues", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return selectedValues(store, call); });

    standinRoute(server, store, "/api/v1/LogBook/Create", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) {
                     if (!call.body.is_object())
                         return StandinReply::envelope(nullptr, 10002, Json{{"message", "Invalid logbook"}}, 400);
                     const qint64 id = createLogBook(store, call.body, sessionUser(store, call));
                     // The logbook was created just above, so the lookup is used without a null
                     // check.
                     return StandinReply::envelope(
                         Json{{"id", id}, {"logBookNumber", (*logBook(store, id))["logBook"]["logBookNumber"]}});
                 });
    standinRoute(server, store, "/api/v1/LogBook/Status/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     // Text that is no number becomes identifier 0. A logbook that is not found
                     // gives null data in a normal envelope and not an error.
                     const Json *entry = logBook(store, s[0].toLongLong());
                     return StandinReply::envelope(entry ? (*entry)["status"] : Json());
                 });
    standinRoute(server, store, "/api/v1/LogBook/Step/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     const Json *entry = logBook(store, s[0].toLongLong());
                     const QualificationKind *kind = qualificationKind(s[1].toLongLong());
                     // The status key is tested too, because a kind may have none and a null
                     // pointer must not reach value().
                     if (!entry || !kind || !kind->chainStatusKey)
                         return StandinReply::envelope(nullptr);
                     return StandinReply::envelope((*entry)["status"].value(kind->chainStatusKey, Json()));
                 });
    standinRoute(server, store, "/api/v1/LogBook/UpdateLogBookMode", Method::Put, session,
                 [&store](StandinCall &call, const QStringList &) {
                     // The request's key is `isOffline` while the status record spells it
                     // `isOffLine`; both spellings have to stay as they are.
                     Json *entry = logBook(store, standinInteger(call.body, "logBookID"));
                     if (!entry)
                         return missing("No such logbook");
                     (*entry)["status"]["isOffLine"] = standinFlag(call.body, "isOffline");
                     return StandinReply::envelope(1);
                 });
    standinRoute(server, store, "/api/v1/LogBook/CommonValues/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     const Json *entry = logBook(store, s[0].toLongLong());
                     return StandinReply::envelope(entry ? commonValues(store, *entry) : Json());
                 });
    standinRoute(server, store, "/api/v1/LogBook/Report/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     // The report is answered through json() and not through envelope(), unlike
                     // the other routes here.
                     return StandinReply::json(qualificationReport(store, s[0].toLongLong()));
                 });
    standinRoute(server, store, "/api/v1/LogBook/Review", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return review(store, call); });
    standinRoute(server, store, "/api/v1/LogBook/Reviewer", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return reviewer(store, call); });
    standinRoute(server, store, "/api/v1/LogBook/Qualification", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return editQualification(store, call); });
    standinRoute(server, store, "/api/v1/LogBook/QualificationTransactions", Method::Post, session,
                 [&store](StandinCall &call, const QStringList &) { return transactions(store, call); });

    standinRoute(server, store, "/api/v1/LogBook/Manufacturer", Method::Get, session,
                 [](StandinCall &, const QStringList &) { return StandinReply::envelope(manufacturers()); });
    standinRoute(server, store, "/api/v1/LogBook/EquipmentTypes/<arg>", Method::Get, session,
                 [](StandinCall &, const QStringList &s) { return StandinReply::envelope(equipmentTypes(s[0])); });
    standinRoute(server, store, "/api/v1/LogBook/Models/<arg>", Method::Get, session,
                 [](StandinCall &, const QStringList &s) {
                     // The models are made up from the path's segment: "Alpha" gives "Alpha
                     // DX-200" and "Alpha DX-400", so any equipment name gets an answer.
                     return StandinReply::envelope(Json{{"EquipmentName", (s[0] + QStringLiteral(" DX-200")).toStdString()},
                                                        {"Models", Json::array({(s[0] + " DX-200").toStdString(),
                                                                                (s[0] + " DX-400").toStdString()})}});
                 });
    // Only the first segment, the name of the equipment type, decides the ranges.
    standinRoute(server, store, "/api/v1/LogBook/Ranges/<arg>/<arg>", Method::Get, session,
                 [](StandinCall &, const QStringList &s) { return StandinReply::envelope(equipmentRanges(s[0])); });
    standinRoute(server, store, "/api/v1/LogBook/Sample", Method::Get, session,
                 [&store](StandinCall &, const QStringList &) { return StandinReply::envelope(sampleLogBook(store)); });
    // After every route with a fixed word in the same place.
    standinRoute(server, store, "/api/v1/LogBook/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     const Json *entry = logBook(store, s[0].toLongLong());
                     return StandinReply::envelope(entry ? (*entry)["logBook"] : Json());
                 });

    standinRoute(server, store, "/api/v1/Document/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     const Json *entry = logBook(store, s[0].toLongLong());
                     if (!entry)
                         return StandinReply::envelope(nullptr);
                     // The PDF is built anew for each request and travels as Base64 text, since
                     // the envelope is JSON and cannot hold raw bytes.
                     return StandinReply::envelope(reportPdf((*entry)["logBook"]).toBase64().toStdString());
                 });
    standinRoute(server, store, "/api/v1/EmailLogBookPDF/<arg>/<arg>/<arg>", Method::Get, session,
                 [&store](StandinCall &, const QStringList &s) {
                     // No mail is sent. The answer is 1 when the logbook exists and the second
                     // segment contains an @, and 0 otherwise; the third segment is ignored.
                     const bool sent = logBook(store, s[0].toLongLong()) && s[1].contains(QLatin1Char('@'));
                     return StandinReply::envelope(sent ? 1 : 0);
                 });
}
STANDIN_ROUTES(registerLogBookRoutes)
