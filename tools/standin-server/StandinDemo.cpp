// The demo logbooks. Everything is derived from the logbook's running number,
// so every start shows the same list.

#include "StandinDemo.h"

#include "StandinDemoSteps.h"
#include "StandinQualifications.h"
#include "StandinRoutes.h"

#include <QDateTime>

namespace {

using namespace standin;

// An equipment maker with the models it can supply. A model's text up to its first dash becomes
// the start of the serial number, so "AX-220" gives serials beginning with "AX".
struct Maker {
    const char *name;
    qint64 id;
    std::vector<std::pair<const char *, const char *>> models;  // equipment type, model
};

// The list is static, so the references addDemoLogbook takes to a maker and its model stay valid.
// Neither the list nor a maker's models may be empty, since both sizes are used as divisors.
const std::vector<Maker> &makers()
{
    static const std::vector<Maker> list{
        {"Demo Scales Ltd", 1,
         {{"Analytical balance", "AX-220"}, {"Precision balance", "PX-6200"}, {"Micro balance", "MX-5"}}},
        {"Sample Weighing Co", 2, {{"Bench scale", "BS-60"}, {"Floor scale", "FS-1500"}}},
        {"Example Instruments", 3, {{"Moisture analyser", "MA-110"}, {"Precision balance", "EP-3200"}}},
    };
    return list;
}

struct Company {
    const char *name;
    const char *email;
    const char *city;
    const char *street;
    const char *postalCode;
    const char *country;  // ISO code, the same in every language
};

// Logbook n takes entry n * 5 modulo the size. With twelve entries that step reaches each of them;
// a size divisible by five would leave some unused. Names, postal codes, cities and countries are
// converted as Latin-1 further down and must stay plain ASCII, while the street is converted as
// UTF-8 and may hold accents.
const std::vector<Company> &companies()
{
    static const std::vector<Company> list{
        {"Northwind Laboratories", "qa@northwind-labs.invalid", "Hamburg", "Hafenstraße 12", "20457", "DE"},
        {"Bluebell Pharma", "quality@bluebell.invalid", "Lyon", "Rue de la République 40", "69002", "FR"},
        {"Cedar Foods", "lab@cedarfoods.invalid", "Bologna", "Via dell'Industria 8", "40138", "IT"},
        {"Harbour Chemicals", "qc@harbourchem.invalid", "Valencia", "Calle de Colón 21", "46004", "ES"},
        {"Alpine Biotech", "validation@alpinebio.invalid", "Innsbruck", "Technikerstraße 5", "6020", "AT"},
        {"Meadow Dairy", "lab@meadowdairy.invalid", "Cork", "Lapps Quay 3", "T12 RX9P", "IE"},
        {"Quarry Materials", "testing@quarry.invalid", "Leeds", "Wellington Street 18", "LS1 4DL", "GB"},
        {"Silver Lake Cosmetics", "qa@silverlake.invalid", "Grasse", "Avenue Pierre Sémard 7", "06130", "FR"},
        {"Orchard Analytics", "office@orchard-analytics.invalid", "Turin", "Corso Francia 101", "10138", "IT"},
        {"Granite University", "metrology@granite-uni.invalid", "Freiburg", "Albertstraße 21", "79104", "DE"},
        {"Riverbend Hospital", "pharmacy@riverbend.invalid", "Sevilla", "Avenida de la Constitución 9", "41001", "ES"},
        {"Sunrise Bakery Group", "quality@sunrise.invalid", "Utrecht", "Catharijnesingel 55", "3511 GD", "NL"},
    };
    return list;
}

struct Person {
    const char *first;
    const char *last;
};

// Officers are picked with a step of three, which reaches all eight entries; a size divisible by
// three would not. The reviewer is the next entry, wrapping at the end, so an officer never
// reviews his own logbook as long as the list has at least two people.
const std::vector<Person> &officers()
{
    static const std::vector<Person> list{{"Dana", "Demo"},   {"Jonas", "Keller"}, {"Claire", "Martin"},
                                          {"Luca", "Romano"}, {"Inés", "García"},  {"Mia", "Schneider"},
                                          {"Tom", "Baker"},   {"Élodie", "Roux"}};
    return list;
}

// The pick uses a fixed n % 5 instead of the array's size, so a language added here is not used
// until that divisor is changed too.
const char *const languages[] = {"en", "de", "fr", "it", "es"};

// Where a logbook stands: how many qualifications of the chain are complete
// (6: the whole chain, the logbook is completed) and the step of the next one.
struct Progress {
    // A skipped DQ counts as one of these: with 4 and a skipped DQ, the logbook has IQ, OQ and PQ
    // complete and its RC under way.
    int completed;
    // Has no effect when the whole chain is complete or when the next qualification is not
    // started.
    int stepNo;
    bool dqSkipped;
    bool nextNotStarted = false;  // the qualification after the completed ones is not created yet
};

// Derives the standing from n alone, which must not be negative because it indexes the pattern.
// Logbook 15 gets pattern[1] = 2 and step 1 + 105 % 4 = 2, so its DQ and IQ are complete and its
// OQ is saved up to step 2. The step always lies between 1 and 4.
Progress progressOf(int n)
{
    // About two in five logbooks are completed; the rest stand somewhere in the chain.
    static const int pattern[] = {6, 2, 0, 6, 4, 1, 6, 3, 5, 6, 0, 2, 6, 4};
    const int completed = pattern[n % int(std::size(pattern))];
    // The second logbook has its IQ completed and no OQ yet: the OQ starts at its first step.
    return {completed, 1 + (n * 7) % 4, n % 9 == 4, n == 1};
}

// Writes the moment to the second, without a time zone.
std::string date(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

// Builds the signed review entry of a completed qualification. It uses the reviewer keys that
// oqDefaultMembers reads when it proposes the members for an OQ's signatures.
Json reviewer(const Person &person, const QDateTime &when, const Company &company)
{
    return Json{{"reviewerFirstName", person.first},
                {"reviewerLastName", person.last},
                {"reviewerCompanyName", company.name},
                {"reviewerDesignation", "Quality manager"},
                {"reviewerIsAgreementSigned", true},
                {"reviewerSignature", nullptr},
                {"reviewedDate", date(when)}};
}

// Chooses the weighing range by words in the equipment type, compared in lower case because the
// maker list capitalises them. "Micro balance" gets the 220 g range and "Floor scale" the 150 kg
// one; "Precision balance" and "Moisture analyser" match neither test and fall through to 6200 g.
Json range(const char *equipmentType)
{
    const QString type = QString::fromLatin1(equipmentType).toLower();
    if (type.contains(QLatin1String("analytical")) || type.contains(QLatin1String("micro")))
        return Json{{"maxWeight", "220 g"},   {"minWeight", "10 mg"},     {"readOutWeight", "0.1 mg"},
                    {"verificationValue", "1 mg"}, {"weighingPlatform", "1"}, {"isDefault", true},
                    {"isSelected", false}};
    if (type.contains(QLatin1String("scale")))
        return Json{{"maxWeight", "150 kg"},  {"minWeight", "1 kg"},      {"readOutWeight", "20 g"},
                    {"verificationValue", "50 g"}, {"weighingPlatform", "1"}, {"isDefault", true},
                    {"isSelected", false}};
    return Json{{"maxWeight", "6200 g"},  {"minWeight", "0.5 g"},     {"readOutWeight", "0.01 g"},
                {"verificationValue", "0.1 g"}, {"weighingPlatform", "1"}, {"isDefault", true},
                {"isSelected", false}};
}

// Creates logbook n and walks it along the chain as far as progressOf says, using the same store
// functions as the qualification routes. Returns the identifier the store gave it, which is not n.
qint64 addDemoLogbook(StandinStore &store, int n, const Json *user)
{
    const Maker &maker = makers()[size_t(n % int(makers().size()))];
    // Dividing by three, the number of makers, moves to another model each time the same maker
    // comes round. Logbooks 0, 3 and 6 all belong to the first maker and get its first, second and
    // third model; plain n would give them the first one each time.
    const auto &[equipmentType, model] = maker.models[size_t((n / 3) % int(maker.models.size()))];
    const Company &company = companies()[size_t((n * 5) % int(companies().size()))];
    const Person &officer = officers()[size_t((n * 3) % int(officers().size()))];
    const Person &reviewerPerson = officers()[size_t((n * 3 + 1) % int(officers().size()))];
    const char *language = languages[n % 5];
    // Created between two years ago and last week, a few days apart.
    const QDateTime created = QDateTime(QDate::currentDate().addDays(-730 + n * 10), QTime(8 + n % 9, (n * 13) % 60));

    // Logbook 4 has a floor scale "FS-1500" and so gets the serial "FS-24148", from 24000 + 4 *
    // 37.
    const QString serial = QStringLiteral("%1-%2").arg(QString::fromLatin1(model).section(QLatin1Char('-'), 0, 0))
                               .arg(24000 + n * 37);
    const Json form{{"serialNumber", serial.toStdString()},
                    {"inventoryNumber", QStringLiteral("INV-%1").arg(1000 + n).toStdString()},
                    {"qualificationOfficer", QStringLiteral("%1 %2").arg(QString::fromUtf8(officer.first),
                                                                         QString::fromUtf8(officer.last)).toStdString()},
                    {"companyName", company.name},
                    {"companyEmailId", company.email},
                    {"manufacturerID", maker.id},
                    {"manufacturer", maker.name},
                    {"equipmentType", equipmentType},
                    {"model", QStringLiteral("%1 %2").arg(QString::fromLatin1(equipmentType), QString::fromLatin1(model)).toStdString()},
                    {"installationLocation", QStringLiteral("%1, lab %2").arg(QString::fromLatin1(company.city)).arg(1 + n % 6).toStdString()},
                    {"dateofInstallation", date(created.addDays(-3))},
                    {"serviceContract", n % 2 ? "Yes" : "No"},
                    {"ranges", Json::array({range(equipmentType)})},
                    {"language", language}};
    const qint64 id = createLogBook(store, form, user);
    // Dereferenced without a check because the logbook was created on the line before.
    Json &entry = *logBook(store, id);
    const std::string officerName = form["qualificationOfficer"].get<std::string>();
    entry["logBook"]["executedBy"] = officerName;
    entry["logBook"]["createdBy"] = officerName;
    entry["createdOn"] = date(created);
    entry["status"]["executedDate"] = date(created);
    // A few reports were produced before versions were numbered.
    if (n % 17 == 5)
        entry["status"]["logBookVersion"] = "";

    const Progress progress = progressOf(n);
    const auto &kinds = qualificationKinds();
    QDateTime when = created;
    // Runs once for each completed qualification and once more for the one under way; with all six
    // complete, k < 6 ends it. The index also selects from lastOpenStep, so the first six kinds
    // must stay in the order DQ, IQ, OQ, PQ, RC, QR.
    for (int k = 0; k < 6 && k <= progress.completed; ++k) {
        if (k == progress.completed && progress.nextNotStarted)
            break;
        const QualificationKind &kind = kinds[size_t(k)];
        // Each qualification falls one to five days after the one before, so the dates rise along
        // the chain. For logbook 0 they lie 1, 3, 6, 10, 15 and 16 days after its creation.
        when = when.addDays(1 + (n + k) % 5);
        if (k == 0 && progress.dqSkipped) {
            // The trailing 0 is the DQ status, which the DQ route takes from
            // "designQualificationStatus". A skipped DQ gets no steps, no reviewer and no call to
            // complete.
            createQualification(store, kind, id, user, QString::fromLatin1(language), 0);
            continue;
        }
        Json &q = createQualification(store, kind, id, user, QString::fromLatin1(language));
        q["createdDate"] = date(when);
        q["executor"]["executedDate"] = date(when);
        q["createdBy"] = officerName;
        // The IQ's steps carry their answers; the other qualifications' only their keys.
        DemoIQ iq;
        // Only an IQ fills iq. The code below recognises an IQ by a non-zero iqID, so the
        // identifier has to be set here before stepRecord is first called.
        if (std::string(kind.area) == "IQ") {
            // Designated initialisers have to follow the order in which DemoIQ declares its
            // members.
            iq = DemoIQ{.n = n,
                        .language = QString::fromLatin1(language),
                        .logBookID = id,
                        .iqID = identifierOf(kind, q),
                        .when = when,
                        .manufacturer = QString::fromLatin1(maker.name),
                        .equipmentType = QString::fromLatin1(equipmentType),
                        .serialNumber = serial,
                        .officerFirstName = QString::fromUtf8(officer.first),
                        .officerLastName = QString::fromUtf8(officer.last),
                        .reviewerFirstName = QString::fromUtf8(reviewerPerson.first),
                        .reviewerLastName = QString::fromUtf8(reviewerPerson.last),
                        .companyName = QString::fromLatin1(company.name),
                        .street = QString::fromUtf8(company.street),
                        .postalCode = QString::fromLatin1(company.postalCode),
                        .city = QString::fromLatin1(company.city),
                        .country = QString::fromLatin1(company.country),
                        .executor = q["executor"]};
        }
        // Builds the record for one step of the current qualification. It captures by reference
        // and reads iq, kind and q, so it is only valid within this pass of the loop.
        const auto stepRecord = [&](int step, bool savedForLater) {
            if (iq.iqID != 0)
                return demoIQStep(store, iq, step, savedForLater);
            // The report's equipment qualification carries its answers.
            if (kind.typeId == 1000)
                return Json{{"logBookID", id},         {"isSavedForLater", savedForLater}, {"qrRequirements", "Yes"},
                            {"qrBalanceOperation", "Yes"}, {"qrRemarks", "N/A"}, {"language", language}};
            // An OQ step, and a DQ step other than 2, is saved with just these two keys.
            Json record{{"logBookID", id}, {"isSavedForLater", savedForLater}};
            // The PQ's and the RC's one step carry their answers, so a completed one can be viewed.
            // The DQ's choice of the minimum sample weight, which the
            // maintenance and repair protocols propose (texts as chosen in English).
            if (k == 0 && step == 2) {
                static const char *choices[] = {"As per USP", "As per DAkkS", "As per USP and As per DAkkS",
                                                "Not relevant"};
                // Logbook 9 gets "As per DAkkS" (9 % 4 = 1) and "20 mg" (10 + 5 * 2). The weights
                // run from 10 to 40 mg.
                record["minSampleWeight"] = choices[n % 4];
                record["netInitialWeight"] = std::to_string(10 + 5 * (n % 7)) + " mg";
            }
            // The answer has to be in the logbook's own language, since it is stored as text.
            const std::string yes = yesAnswer(QString::fromLatin1(language)).toStdString();
            if (std::string(kind.area) == "PQ") {
                record[kind.idKey] = identifierOf(kind, q);
                record["pqStep1WeighingBalance"] = yes;
                record["pqStep1BalanceConditions"] = yes;
                record["descriptionOfBalance"] = "Weighing of the daily samples";
                record["descriptionOfCondition"] = "Air-conditioned laboratory";
                record["pqStep1Remarks"] = "-";
                record["language"] = language;
            } else if (std::string(kind.area) == "RC") {
                record[kind.idKey] = identifierOf(kind, q);
                // The RC route ends an RC at step 1 when isYesAnswer rejects this text. A yes
                // therefore matches a chain in which the RC is completed by its review.
                record["testSequence"] = yes;
                record["routineTests"] = "No";
                record["instructions"] = Json::array();
                record["testInterval"] = "";
                record["routineIntervalDays"] = "";
                record["testWeights"] = Json::array({Json{{"weightRating", "200 g"},
                                                          {"weightClass", "E2"},
                                                          {"errorLimit", "0.3 mg"},
                                                          {"dAkksIssuedOn", "2024-01-15"},
                                                          {"errorBalance", "0.5 mg"},
                                                          {"testSubstanceNumber", "TW-200-" + std::to_string(n)}}});
                record["userDefinedTestDocumentName"] = "";
                record["userDefinedTestDocumentID"] = 0;
                record["routineCheckRemarks"] = "";
                record["language"] = language;
            }
            return record;
        };
        // The steps with a record of their own: those before the step that completes.
        static const int lastOpenStep[] = {5, 10, 9, 1, 1, 1};  // DQ IQ OQ PQ RC QR
        // Qualifications before the count are finished, and the one at the count is left open.
        // Finishing takes a fixed order: step records, the IQ's signatures, the reviewer, then
        // complete and markReviewed.
        if (k < progress.completed) {
            // A completed qualification has every step's record, so it can be viewed.
            for (int step = 1; step <= lastOpenStep[k]; ++step)
                saveStep(store, kind, q, step, stepRecord(step, false), user);
            // The IQ's last step, the signatures, is what completes it.
            if (iq.iqID != 0)
                q[std::string(kind.stepPrefix) + "11"] = demoIQStep(store, iq, 11, false);
            // The review carries the same date as the qualification's creation, so it still comes
            // before the next qualification, which starts at least a day later.
            q["reviewer"] = reviewer(reviewerPerson, when, company);
            complete(store, kind, q);
            markReviewed(store, kind, q);
        } else {
            // The qualification under way, saved up to a step before its last.
            const int stepNo = std::min(progress.stepNo, lastOpenStep[k]);
            // The cap matters for PQ, RC and QR, which have one open step: logbook 7 asks for step
            // 2 of its PQ and gets step 1. Only the last step saved can be marked as saved for
            // later, and only for an even n: logbook 2 has DQ steps 1 to 3, with step 3 marked.
            for (int step = 1; step <= stepNo; ++step)
                saveStep(store, kind, q, step, stepRecord(step, step == stepNo && n % 2 == 0), user);
        }
    }
    // Some completed logbooks are due for maintenance.
    if (progress.completed == 6 && n % 4 == 0)
        store.area(QStringLiteral("maintenanceDue"))[std::to_string(id)] = true;
    // Has the same keys as the record scheduleMaintenance stores, under the logbook's identifier
    // as text, so the QR maintenance request finds it. Logbooks 0, 12 and 20 are the first to
    // qualify, and each also has the due mark set above.
    if (progress.completed == 6 && n % 4 == 0)
        store.area(QStringLiteral("maintenance"))[std::to_string(id)] =
            Json{{"status", true},        {"logBookID", id},          {"maintenanceInterval", "Yearly"},
                 {"maintenanceIntervalDays", 365}, {"isMQEmailNotificaitonRequired", true}, {"remindBefore", 30},
                 {"language", language}};
    return id;
}

} // namespace

// Creates the logbooks in ascending n and returns their identifiers in that order. Because each
// depends only on n and the lists, raising the count adds logbooks at the end without changing the
// earlier ones' content.
QList<qint64> seedDemoLogbooks(StandinStore &store)
{
    // The pointer is passed on unchecked; the progress control route likewise calls createLogBook
    // with a null user.
    const Json *user = store.userByName(QStringLiteral("demo"));
    QList<qint64> ids;
    // Creation dates advance ten days per logbook from 730 days ago, so n = 72 lies ten days back
    // and n = 73 would fall on today.
    for (int n = 0; n < standinDemoLogbooks; ++n)
        ids << addDemoLogbook(store, n, user);
    return ids;
}
