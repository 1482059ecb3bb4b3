/*
 * Checks the records that carry a field's edit history between JSON and memory. The format is not
 * symmetric: field name, ID and step are read from the top level but written nested under
 * equipmentRange. Transactions may arrive as an array, as the JSON text of one object, as null or
 * not at all, and the tests pin down how these are told apart. Most cases are data rows that Qt
 * Test feeds to the slot of the same name.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/edit/EditedFieldDetails.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// Contains a line break and indentation, so it has to go through samples::compact before it is
// compared with dumped text.
const char *transaction = R"({"oldValue":"Yes","newValue":"No","comments":"typo","userName":"Eve Berg","visa":"EB",
    "modifiedDate":"2024-03-05T11:00:00","hasDependentFields":false})";

// Builds the flat input form. The transactions argument is stored as given, so nullptr yields an
// explicit null and not a missing key.
Json wireForm(const Json &transactions)
{
    Json j = Json::parse(R"({"logbookID":4711,"qualificationID":90,"qualificationTypeID":1001,
        "fieldName":"dqVerified","fieldID":0,"stepNo":2,"userID":17,"language":"de"})");
    j["transactions"] = transactions;
    return j;
}

} // namespace

class TestEditedFieldRecords : public QObject {
    Q_OBJECT
private slots:
    void wireFormEncodesWithNestedFieldInfo()
    {
        const auto details = EditedFieldDetails::fromJson(wireForm(Json::array({Json::parse(transaction)})));
        QCOMPARE(samples::dumped(details.toJson()),
                 QStringLiteral(R"({"logbookID":4711,"qualificationID":90,"qualificationTypeID":1001,)"
                                R"("equipmentRange":{"fieldName":"dqVerified","fieldID":0,"stepNo":2},)"
                                R"("userID":17,"language":"de","transactions":[%1]})")
                     .arg(samples::compact(transaction)));
        // Decoding its own encoding loses the field info.
        const auto again = EditedFieldDetails::fromJson(details.toJson());
        // The decoder looks for the field members at the top level and does not find them under
        // equipmentRange. The 0 is the default for a missing fieldID, not the value that was
        // encoded.
        QCOMPARE(samples::dumped(again.fieldInfo->toJson()), samples::compact(R"({"fieldName":null,"fieldID":0,"stepNo":null})"));
    }

    void defaultsOfASparseObject()
    {
        // Missing numbers become 0 and a missing language becomes "", but userID and stepNo stay
        // null. A missing transaction list is left out of the output.
        const auto details = EditedFieldDetails::fromJson(Json::parse(R"({"fieldName":"notes"})"));
        QCOMPARE(samples::dumped(details.toJson()),
                 samples::compact(R"({"logbookID":0,"qualificationID":0,"qualificationTypeID":0,
                     "equipmentRange":{"fieldName":"notes","fieldID":0,"stepNo":null},"userID":null,"language":""})"));
        QVERIFY(!details.transactions);
    }

    void transactionForms_data()
    {
        QTest::addColumn<QString>("transactions");
        QTest::addColumn<int>("count");  // -1: no list at all
        QTest::newRow("absent") << "" << -1;
        QTest::newRow("null") << "null" << -1;
        QTest::newRow("empty array") << "[]" << 0;
        QTest::newRow("array of two") << QStringLiteral("[%1,%1]").arg(QString::fromLatin1(transaction)) << 2;
        // Dumping a JSON string adds quotes and escapes, so after parsing, the member is a text
        // that itself holds an object. The decoder reads that text as a single transaction.
        QTest::newRow("JSON text of one object")
            << QString::fromStdString(Json(std::string(transaction)).dump()) << 1;
    }
    void transactionForms()
    {
        QFETCH(QString, transactions);
        QFETCH(int, count);
        // Starts with a null list; the absent case then erases the key, because null and absent
        // are separate inputs.
        Json in = wireForm(nullptr);
        if (transactions.isEmpty())
            in.erase("transactions");
        else
            in["transactions"] = json::parse(transactions);
        const auto details = EditedFieldDetails::fromJson(in);
        QCOMPARE(details.transactions ? int(details.transactions->size()) : -1, count);
        // front() needs a non-empty list, so the content is checked just for the rows that expect
        // entries.
        if (count > 0)
            QCOMPARE(*details.transactions->front().comments, QStringLiteral("typo"));
    }

    void typeErrors_data()
    {
        QTest::addColumn<QString>("input");
        // The text form may hold one object and nothing else: "[1]" is valid JSON but an array.
        // Text that does not parse has to end in the same JsonTypeError, as the next row shows.
        QTest::newRow("transactions text not an object") << R"({"transactions":"[1]"})";
        QTest::newRow("transactions text not JSON") << R"({"transactions":"nope"})";
        QTest::newRow("transaction element not an object") << R"({"transactions":[1]})";
        QTest::newRow("transactions a number") << R"({"transactions":5})";
        QTest::newRow("old value a number") << R"({"transactions":[{"oldValue":5}]})";
        QTest::newRow("fieldID as text") << R"({"fieldID":"0"})";
        QTest::newRow("stepNo as text") << R"({"stepNo":"2"})";
        QTest::newRow("logbookID as text") << R"({"logbookID":"4711"})";
        QTest::newRow("language as number") << R"({"language":1})";
    }
    void typeErrors()
    {
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, EditedFieldDetails::fromJson(json::parse(input)));
    }

    // This flag is lenient where other members throw. Of the integers tested, 1 means true, while
    // 0 and 2 mean false. A text or 1.0 gives null, so the number has to be an integer and not
    // merely equal to 1.
    void dependentFlag_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << "1" << "true";
        QTest::newRow("0") << "0" << "false";
        QTest::newRow("2") << "2" << "false";
        QTest::newRow("true") << "true" << "true";
        QTest::newRow("false") << "false" << "false";
        QTest::newRow("text") << R"("1")" << "null";
        QTest::newRow("fraction") << "1.0" << "null";
        QTest::newRow("null") << "null" << "null";
    }
    void dependentFlag()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Json in = Json::object();
        in["hasDependentFields"] = json::parse(value);
        QCOMPARE(samples::dumped(EditedFieldTransaction::fromJson(in).toJson()["hasDependentFields"]), expected);
    }

    void screenValuesAreWrittenAsGiven()
    {
        EditedFieldTransaction t;
        t.oldValue = Json::array({"a", "b"});
        t.newValue = true;
        // fieldKey is set but does not appear in the expected text: it stays in memory and is not
        // encoded.
        t.fieldKey = QStringLiteral("temperatureRangeTo");
        QCOMPARE(samples::dumped(t.toJson()),
                 samples::compact(R"({"oldValue":["a","b"],"newValue":true,"comments":null,"userName":null,"visa":null,
                     "modifiedDate":null,"hasDependentFields":null})"));
        QCOMPARE(samples::dumped(EditedFieldTransaction::fromJson(Json::parse(transaction)).toJson()), samples::compact(transaction));
    }

    void fieldInfoRoundTrip()
    {
        // Decoded on its own, the field info leaves a missing fieldID null, while
        // EditedFieldDetails fills in 0. The output also follows the encoder's key order and not
        // that of the input.
        QCOMPARE(samples::dumped(EditedFieldInfo::fromJson(Json::parse(R"({"stepNo":3,"fieldName":"x"})")).toJson()),
                 samples::compact(R"({"fieldName":"x","fieldID":null,"stepNo":3})"));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, EditedFieldInfo::fromJson(Json::parse(R"({"stepNo":"3"})")));
    }
};

TULVO_TEST_GUILESS_MAIN(TestEditedFieldRecords)
#include "tst_EditedFieldRecords.moc"
