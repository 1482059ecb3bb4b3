/*
 * Exercises EditQualificationData against an offline database: changes are written with
 * addEditedValues, read back through getEditedFieldNames and getEditedTransaction, and whole
 * records are replaced through updateEditedValues and updateEditedValuesRQMQ. The helpers build a
 * change, store it, and reduce each response to a plain list of strings that can be compared.
 * Results are checked through the store's own readers and also directly in the tables, so that
 * encryption and untouched columns are covered too. The user's name and visa must be in local
 * storage before a change is added, because the stored change is expected to carry them.
 */
#include "OfflineStoreFixture.h"
#include "SampleRecords.h"

#include "servicelayer/data/EditQualificationData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/MQData.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// Builds a change holding exactly one transaction. User name and visa are left unset here, so
// their presence in a stored row shows that the store filled them in. The defaults, qualification
// 5 in logbook 12, are what the queries below rely on.
EditedFieldDetails change(qint64 typeID, qint64 stepNo, const QString &field, const QString &oldValue,
                          const QString &newValue, qint64 qualificationID = 5, qint64 logBookID = 12)
{
    EditedFieldTransaction transaction;
    transaction.oldValue = oldValue.toStdString();
    transaction.newValue = newValue.toStdString();
    // Both values go into one arg() call, so a "%2" inside the old value would not be replaced in
    // turn. An empty old value gives " -> Yes".
    transaction.comments = QStringLiteral("%1 -> %2").arg(oldValue, newValue);
    transaction.modifiedDate = QStringLiteral("2024-03-05T10:00:00");
    transaction.hasDependentFields = false;
    EditedFieldInfo info;
    info.fieldName = field;
    info.fieldID = 0;
    info.stepNo = stepNo;
    EditedFieldDetails details;
    details.logbookID = logBookID;
    details.qualificationID = qualificationID;
    details.qualificationTypeID = typeID;
    details.fieldInfo = info;
    details.userID = 42;
    details.language = QStringLiteral("de");
    details.transactions = std::vector<EditedFieldTransaction>{transaction};
    return details;
}

// Returns the id of the new row. A refusal by the store comes out of here as an exception, which
// the refusal test relies on.
qint64 add(const EditedFieldDetails &details)
{
    return awaitTask(EditQualificationData().addEditedValues(details)).data.get<qint64>();
}

// Keeps the order of the response, since that order is itself under test. The transactions list is
// dereferenced unchecked, so a field without changes must still answer with an empty list.
QStringList newValues(const EditedTransactionResponse &response)
{
    QStringList values;
    for (const EditedFieldTransaction &t : *response.data->transactions)
        values << QString::fromStdString(t.newValue.get<std::string>());
    return values;
}

// Writes each entry as name@step, such as "deliveryBill@1", and sorts them so that the tests don't
// depend on the order the store returns. The sort is textual: step 10 would come before step 2.
QStringList fieldList(const EditedFieldNamesResponse &response)
{
    QStringList fields;
    for (const EditedFieldInfo &f : *response.data)
        fields << QStringLiteral("%1@%2").arg(*f.fieldName).arg(*f.stepNo);
    fields.sort();
    return fields;
}

} // namespace

class TestEditQualificationData : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appFirstName"), QStringLiteral("Dana")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appLastName"), QStringLiteral("Roth")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appVisa"), QStringLiteral("DR")));
    }
    // Each test starts on a fresh database, which is why some can expect a single row in a table
    // without a WHERE clause. The user's details written once in initTestCase have to outlast this
    // call.
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    void aChangeIsOneEncryptedRowStampedWithTheUser()
    {
        const qint64 id = add(change(1001, 1, "deliveryBill", "", "Yes"));
        QVERIFY(id > 0);

        const SqlRow row = onlyRow("SELECT * FROM TulvoEditDetails WHERE id = ?", {id});
        QCOMPARE(row.value("logBookID").toLongLong(), 12);
        QCOMPARE(row.value("qualificationID").toLongLong(), 5);
        QCOMPARE(row.value("qualificationTypeID").toLongLong(), 1001);
        QCOMPARE(row.value("stepNo").toLongLong(), 1);
        QCOMPARE(row.value("fieldID").toLongLong(), 0);
        QCOMPARE(row.value("userID").toLongLong(), 42);
        QCOMPARE(row.value("language").toString(), QStringLiteral("de"));
        // Neither the key nor the change is readable in the file.
        QVERIFY(row.value("fieldName").toString() != QStringLiteral("deliveryBill"));
        QCOMPARE(Crypto::decrypt(row.value("fieldName").toString()), QStringLiteral("deliveryBill"));
        QVERIFY(!row.value("transactions").toString().contains("Yes"));

        // The column holds the single transaction as an object, not the list it was passed in. The
        // empty old value is kept as an empty string.
        const Json stored = storedObject("TulvoEditDetails", "transactions", "id = ?", {id});
        const Json expected = Json::parse(R"json({"oldValue":"","newValue":"Yes","comments":" -> Yes",
            "userName":"Dana Roth","visa":"DR","modifiedDate":"2024-03-05T10:00:00","hasDependentFields":false})json");
        QCOMPARE(stored, expected);
    }

    void aChangeWithoutFieldOrTransactionIsRefused()
    {
        EditedFieldDetails noField = change(1001, 1, "deliveryBill", "", "Yes");
        noField.fieldInfo.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, add(noField));
        EditedFieldDetails noChange = change(1001, 1, "deliveryBill", "", "Yes");
        // The list is present but empty, unlike the field above, which is absent altogether.
        noChange.transactions = std::vector<EditedFieldTransaction>{};
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, add(noChange));
        QCOMPARE(countRows("TulvoEditDetails"), 0);
    }

    void changesAreListedPerFieldAndStepAndReadInEitherOrder()
    {
        // Three successive changes to one field and step, followed by three rows that each differ
        // in just one of step, type or logbook, so a filter that was dropped would let a foreign
        // value into the results.
        add(change(1001, 1, "deliveryBill", "A", "B"));
        add(change(1001, 1, "deliveryBill", "B", "C"));
        add(change(1001, 1, "deliveryBill", "C", "D"));
        add(change(1001, 2, "deliveryBill", "", "X"));
        add(change(1002, 1, "deliveryBill", "", "other type"));
        add(change(1001, 1, "deliveryBill", "", "other logbook", 5, 13));

        EditQualificationData store;
        // The three changes on step 1 collapse into one entry.
        QCOMPARE(fieldList(awaitTask(store.getEditedFieldNames("12", 1001))),
                 QStringList({"deliveryBill@1", "deliveryBill@2"}));
        // Without further arguments the newest change comes first; the last argument, true, turns
        // the order round.
        QCOMPARE(newValues(awaitTask(store.getEditedTransaction("12", 1001, 1, "deliveryBill"))),
                 QStringList({"D", "C", "B"}));
        // Qualification 0 means no narrowing: the rows carry 5 and are still found, whereas 6
        // below finds none.
        QCOMPARE(newValues(awaitTask(store.getEditedTransaction("12", 1001, 1, "deliveryBill", 0, true))),
                 QStringList({"B", "C", "D"}));
        QCOMPARE(newValues(awaitTask(store.getEditedTransaction("12", 1001, 1, "deliveryBill", 5, true))),
                 QStringList({"B", "C", "D"}));
        QVERIFY(newValues(awaitTask(store.getEditedTransaction("12", 1001, 1, "deliveryBill", 6))).isEmpty());

        // A field without changes gives an empty list; the cipher text is no key.
        QVERIFY(newValues(awaitTask(store.getEditedTransaction("12", 1001, 3, "model"))).isEmpty());
        QVERIFY(newValues(awaitTask(
                    store.getEditedTransaction("12", 1001, 1, Crypto::encrypt(QStringLiteral("deliveryBill")))))
                    .isEmpty());
        // A logbook ID that isn't a number gives an empty list, not an error.
        QVERIFY(awaitTask(store.getEditedFieldNames("abc", 1001)).data->empty());
    }

    void maintenanceChangesAreNarrowedToTheirQualification()
    {
        // Steps differ per qualification, so the step in the result tells which row was found. The
        // 1007 row shares qualification 1 and must be kept out by its type.
        add(change(1006, 3, "remarks", "", "first MQ", 1));
        add(change(1006, 1, "remarks", "", "second MQ", 2));
        add(change(1007, 1, "remarks", "", "RQ 1", 1));

        EditQualificationData store;
        QCOMPARE(fieldList(awaitTask(store.getEditedFieldNames("12", 1006))), QStringList({"remarks@1", "remarks@3"}));
        QCOMPARE(fieldList(awaitTask(store.getEditedFieldNames("12", 1006, 1))), QStringList({"remarks@3"}));
        QCOMPARE(fieldList(awaitTask(store.getEditedFieldNames("12", 1006, 2))), QStringList({"remarks@1"}));
    }

    void recordsAreRewrittenInPlace()
    {
        awaitTask(storeSampleLogBook(12));
        // Taken before the update to show that only the dq column changes, with the modification
        // stamp left as it was.
        const SqlRow before = onlyRow("SELECT modifiedBy, modifiedOn, iq FROM TulvoLogBook WHERE logBookID = 12");

        EditQualificationData store;
        const Json dq = Json::parse(R"({"logBookID":12,"designQualificationStep1":{"description":"changed"}})");
        QCOMPARE(awaitTask(store.updateEditedValues("12", QualificationType::DQ, dq)), 1);
        QCOMPARE(storedObject("TulvoLogBook", "dq", "logBookID = 12"), dq);
        const SqlRow after = onlyRow("SELECT modifiedBy, modifiedOn, iq FROM TulvoLogBook WHERE logBookID = 12");
        QCOMPARE(after.value("modifiedBy"), before.value("modifiedBy"));
        QCOMPARE(after.value("modifiedOn"), before.value("modifiedOn"));
        QCOMPARE(after.value("iq"), before.value("iq"));
        // The result is the number of rows changed, so an unknown logbook gives 0.
        QCOMPARE(awaitTask(store.updateEditedValues("99", QualificationType::DQ, dq)), 0);

        MQListDetails row;
        row.logBookID = 12;
        row.isSavedForLater = false;
        row.stepStatus = 3;
        row.stepNo = 3;
        row.maintenanceQualificationID = 1;
        MQDetails mq = MQDetails::fromJson(Json::parse(R"({"logBookID":12,"maintenanceQualificationID":1})"));
        awaitTask(MQData().insert(row, mq));
        const Json changed = Json::parse(R"({"logBookID":12,"maintenanceQualificationID":1,"language":"fr"})");
        QCOMPARE(awaitTask(store.updateEditedValuesRQMQ("12", 1, changed, 1006)), 1);
        QCOMPARE(storedObject("TulvoMQLogBookDetails", "mq", "maintenanceQualificationID = 1"), changed);
        QCOMPARE(onlyRow("SELECT stepStatus FROM TulvoMQLogBookDetails").value("stepStatus").toLongLong(), 3);
        // Type 1007 finds no row to change and gives 0, while 1001, which this method doesn't
        // handle, gives no value at all.
        QCOMPARE(awaitTask(store.updateEditedValuesRQMQ("12", 1, changed, 1007)), 0);
        QCOMPARE(awaitTask(store.updateEditedValuesRQMQ("12", 1, Json::object(), 1001)), std::nullopt);
        // The 1001 call passed an empty object, so a stray write would show here.
        QCOMPARE(storedObject("TulvoMQLogBookDetails", "mq", "maintenanceQualificationID = 1"), changed);
    }
};

TULVO_TEST_GUILESS_MAIN(TestEditQualificationData)
#include "tst_EditQualificationData.moc"
