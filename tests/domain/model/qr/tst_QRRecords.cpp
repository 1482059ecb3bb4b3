/*
 * Checks reading and writing of the qualification report, its step record and the status rows that
 * a report answer can carry. One report type takes in both a stored record and a server answer, so
 * its output mixes the answer's keys with the record's own. Status rows are tested apart from the
 * other records because their dates change form on the way through. The last tests look at newly
 * made records and at the access by key that a grid uses.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/qr/QualificationReportDetails.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

const std::string schedule =
    R"({"status":true,"logBookID":7,"maintenanceInterval":"Yearly","maintenanceIntervalDays":365,)"
    R"("isMQEmailNotificaitonRequired":true,"remindBefore":14,"language":"en"})";
const std::string qrStep1 =
    R"({"isSavedForLater":false,"logBookID":7,"qualificationReportID":71,"qualificationReportStatus":3,)"
    R"("qrRequirements":"Yes","qrBalanceOperation":"Yes","qrRemarks":"NA","language":"en","editedFields":)"
    + samples::editedFields + "}";
// The status of the report is text, "3", while the step inside it holds qualificationReportStatus
// as the number 3. The dates of this record stay in the form in which they were sent.
const std::string storedQR = R"({"version":null,"responseCode":null,"error":null,"reviewer":)" + samples::reviewer
    + R"(,"executor":)" + samples::executor + R"(,"logBookID":7,"createdDate":"2024-03-08T11:59:00","status":"3",)"
    + R"("scheduleMaintenance":)" + schedule + R"(,"qualificationReportStep1":)" + qrStep1 + "}";

// Status rows as the server sends them and as they are written (screen dates).
const std::string dqRowHead =
    R"({"logBookID":7,"qualificationID":55,"qualificationName":"Design Qualification","qualificationTypeID":1001,)"
    R"("reviewedBy":"Anna Berg","executedBy":"Jon Sand",)";
// The first date lies at 23:30, so a shift of even one hour forward would turn 4 March into 5
// March. The expected row still says 04-03-2024; day and month differ, so swapping them would show
// as well.
const std::string dqRowSent =
    dqRowHead + R"("executedDate":"2024-03-04T23:30:00","reviewedByDate":"2024-03-05T11:59:00","status":3})";
const std::string dqRowShown = dqRowHead + R"("executedDate":"04-03-2024","reviewedByDate":"05-03-2024","status":3})";
// Covers two ways for a date to be missing: executedDate is empty text, and reviewedByDate has no
// key. There is no reviewer either.
const std::string pqRowSent =
    R"({"logBookID":7,"qualificationID":0,"qualificationName":"Performance Qualification","qualificationTypeID":1004,)"
    R"("executedBy":"Jon Sand","executedDate":"","status":1})";
// The missing reviewer is written as "-", while both missing dates are written as null.
const std::string pqRowShown =
    R"({"logBookID":7,"qualificationID":0,"qualificationName":"Performance Qualification","qualificationTypeID":1004,)"
    R"("reviewedBy":"-","executedBy":"Jon Sand","executedDate":null,"reviewedByDate":null,"status":1})";

// Has no braces because it is spliced into larger objects.
const std::string noRecord = R"("logBookID":null,"createdDate":null,"status":null)";

// A report answer as written back: the QR record's plain keys follow, empty.
std::string withoutRecord(const std::string &answer)
{
    // Takes off the closing brace and adds the keys behind the last one, so {"data":[]} becomes
    // {"data":[],"logBookID":null,"createdDate":null,"status":null}. The answer must end in its
    // brace and hold at least one key, or the added comma would break the JSON.
    return answer.substr(0, answer.size() - 1) + "," + noRecord + "}";
}

} // namespace

class TestQRRecords : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        samples::addRoundTripColumns();
        samples::addCanonical<QualificationReportDetails>("stored QR", storedQR);
        samples::addConversion<QualificationReportDetails>("answer without data", samples::answer("null"),
                                                  withoutRecord(samples::answer()));
        // The repository hands the answer's step record back on its own.
        samples::addConversion<QualificationReportDetails>(
            "step record only", R"({"qualificationReportStep1":)" + qrStep1 + "}",
            R"({"version":null,"responseCode":null,"error":null,)" + noRecord + R"(,"qualificationReportStep1":)"
                + qrStep1 + "}");
        samples::addCanonical<EquipmentQualification>("step 1", qrStep1);
        // The saved mark is filled in as false, userId is dropped, and editedFields gets no key
        // because none was sent. The identifier 0 is kept as 0 and does not turn into null.
        samples::addConversion<EquipmentQualification>(
            "step-1 request map without saved mark",
            R"({"logBookID":7,"qualificationReportID":0,"qualificationReportStatus":1,"qrRequirements":"No",)"
            R"("qrBalanceOperation":"Yes","qrRemarks":"NA","language":"de","userId":42})",
            R"({"isSavedForLater":false,"logBookID":7,"qualificationReportID":0,"qualificationReportStatus":1,)"
            R"("qrRequirements":"No","qrBalanceOperation":"Yes","qrRemarks":"NA","language":"de"})");
    }
    void roundTrip() { samples::checkRoundTrip(); }

    // Status rows keep only the screen form of their dates; a missing or
    // unreadable date stays empty rather than becoming some other day.
    void statusRows_data()
    {
        samples::addRoundTripColumns();
        samples::addConversion<OverallStatus>("sent row", dqRowSent, dqRowShown);
        samples::addConversion<OverallStatus>("row without reviewer or dates", pqRowSent, pqRowShown);
        // The rows inside a report must convert exactly as the single rows above do, and keep
        // their order.
        samples::addConversion<QualificationReportDetails>(
            "report answer", samples::answer("[" + dqRowSent + "," + pqRowSent + "]"),
            withoutRecord(samples::answer("[" + dqRowShown + "," + pqRowShown + "]")));
    }
    // The written rows are not in the form that was read, 04-03-2024 against 2024-03-04T23:30:00,
    // so the helper is called with false here, unlike in roundTrip().
    void statusRows() { samples::checkRoundTrip(false); }

    // The key status has opposite types in two records: the report wants text and refuses 3, a
    // status row wants a number and refuses "3". A date given as a number is an error, although an
    // empty text date is accepted and gives null.
    void typeErrors_data()
    {
        samples::addTypeErrorColumns();
        samples::addTypeError<QualificationReportDetails>("number for the status", R"({"status":3})");
        samples::addTypeError<QualificationReportDetails>("object for data", R"({"data":{}})");
        samples::addTypeError<QualificationReportDetails>("text among the rows", R"({"data":["DQ"]})");
        samples::addTypeError<QualificationReportDetails>("text for the schedule", R"({"scheduleMaintenance":"Yearly"})");
        samples::addTypeError<EquipmentQualification>("number in editedFields", R"({"editedFields":[2]})");
        samples::addTypeError<OverallStatus>("text for a row's status", R"({"status":"3"})");
        samples::addTypeError<OverallStatus>("number for a date", R"({"executedDate":20240304})");
    }
    void typeErrors() { samples::checkTypeError(); }

    void newRecords()
    {
        // Nested records, the schedule and the rows are left out while unset; the plain keys are
        // written as null.
        QCOMPARE(samples::dumped(QualificationReportDetails().toJson()),
                 QStringLiteral(R"({"version":null,"responseCode":null,"error":null,)") + QString::fromStdString(noRecord)
                     + QLatin1Char('}'));
        QCOMPARE(samples::dumped(EquipmentQualification().toJson()["isSavedForLater"]), QStringLiteral("false"));
    }

    void statusRowIsAGridRow()
    {
        const OverallStatus fresh;
        // The grid flags of a new row hold the value false, so they can be dereferenced here.
        QVERIFY(!*fresh.isDefault && !*fresh.isSelected);
        const auto row = OverallStatus::fromJson(Json::parse(dqRowSent));
        // In a decoded row the flags are empty, not false, because the row's JSON does not carry
        // them. Dereferencing them as above would be wrong here.
        QVERIFY(!row.isDefault && !row.isSelected && !row.deletable());
        // Access by key returns the converted date, the same text that toJson() writes.
        QCOMPARE(row.get(QStringLiteral("executedDate")).get<std::string>(), std::string("04-03-2024"));
        QCOMPARE(row.get(QStringLiteral("status")).get<qint64>(), qint64(3));
        // The flag is a member of the row but not one of the keys that get() knows, so asking for
        // it throws.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get(QStringLiteral("isSelected")));
    }
};

TULVO_TEST_GUILESS_MAIN(TestQRRecords)
#include "tst_QRRecords.moc"
