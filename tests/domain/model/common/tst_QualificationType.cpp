/*
 * Pins the qualification registry to literal values and checks that its lookups agree with each
 * other. One table row per kind feeds storedValues(), which reaches the registry twice, by code
 * and by id, and expects the same kind both ways. The remaining slots cover the order of the two
 * groups, chain and recurring, and the answers for ids and codes the registry does not hold. The
 * expected values are written out here rather than taken from the registry, so a changed entry
 * cannot change its own expectation.
 */
#include "domain/model/common/QualificationType.h"
#include "support/TestMain.h"

#include <QtTest>

// Every kind's values as the server, the local store, the step backups and
// the request keys hold them: a change to the registry that would change a
// stored or sent value fails here.
class tst_QualificationType : public QObject {
    Q_OBJECT

private slots:
    void storedValues_data()
    {
        // The streamed values must have exactly the column's type, which is why each id is wrapped
        // in qint64(): a bare 1001 would be an int and Qt Test would reject the row.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<QString>("statusKey");
        QTest::addColumn<QString>("stepKeyPrefix");
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("numberKey");
        QTest::addColumn<bool>("inChain");
        QTest::newRow("DQ") << qint64(1001) << "designQualificationID" << "designQualificationStatus"
                            << "designQualificationStep" << 6 << "TulvoLogBook" << "dq" << "" << true;
        QTest::newRow("IQ") << qint64(1002) << "installationQualificationID" << "installationQualificationStatus"
                            << "installationQualificationStep" << 11 << "TulvoLogBook" << "iq" << "" << true;
        QTest::newRow("OQ") << qint64(1003) << "operationQualificationID" << "operationQualificationStatus"
                            << "operationQualificationStep" << 10 << "TulvoLogBook" << "oq" << "" << true;
        QTest::newRow("PQ") << qint64(1004) << "performanceQualificationID" << "performanceQualificationStatus"
                            << "performanceQualificationStep" << 2 << "TulvoLogBook" << "pq" << "" << true;
        QTest::newRow("RC") << qint64(1005) << "routineCheckID" << "routineCheckStatus" << "routineCheckStep" << 2
                            << "TulvoLogBook" << "rc" << "" << true;
        // The report has the lowest id, 1000, yet comes last in the chain, so ids must not be used
        // to sort the kinds.
        QTest::newRow("QR") << qint64(1000) << "qualificationReportID" << "qualificationReportStatus"
                            << "qualificationReportStep" << 2 << "TulvoLogBook" << "qr" << "" << true;
        // The two kinds outside the chain, MQ and RQ, each have a table of their own and a key for
        // a number. For the six chain kinds that key is an empty text and the table is shared, so
        // the column tells them apart.
        QTest::newRow("MQ") << qint64(1006) << "maintenanceQualificationID" << "maintenanceQualificationStatus"
                            << "maintenanceQualificationStep" << 3 << "TulvoMQLogBookDetails" << "mq"
                            << "maintenanceQualificationNumber" << false;
        QTest::newRow("RQ") << qint64(1007) << "repairQualificationID" << "repairQualificationStatus"
                            << "repairQualificationStep" << 2 << "TulvoRQLogBookDetails" << "rq"
                            << "repairQualificationNumber" << false;
    }

    void storedValues()
    {
        QFETCH(qint64, id);
        // The row's name doubles as input: "DQ" is looked up as a code here and expected back from
        // code(1001) below. Renaming a row therefore changes what is tested.
        const std::optional<QualificationType> type =
            qualificationtype::fromCode(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(type);
        const qualificationtype::Entry *entry = qualificationtype::find(id);
        // QVERIFY leaves the slot when it fails, so the entry is not dereferenced below if the id
        // is unknown.
        QVERIFY(entry);
        QVERIFY(entry->type == *type);
        QCOMPARE(qualificationtype::code(id), QString::fromLatin1(QTest::currentDataTag()));
        QTEST(QString::fromLatin1(entry->idKey), "idKey");
        QTEST(QString::fromLatin1(entry->statusKey), "statusKey");
        QTEST(QString::fromLatin1(entry->stepKeyPrefix), "stepKeyPrefix");
        QTEST(entry->lastStep, "lastStep");
        QTEST(QString::fromLatin1(entry->table), "table");
        QTEST(QString::fromLatin1(entry->column), "column");
        QTEST(QString::fromLatin1(entry->numberKey), "numberKey");
        QTEST(entry->inChain(), "inChain");
        // A kind is either in the chain or recurring, never both or neither.
        QCOMPARE(entry->isRecurring(), !entry->inChain());
        // A recurring kind is uploaded on its own, with a dialog of its own.
        QCOMPARE(QByteArray(entry->uploadTitleKey).isEmpty(), entry->inChain());
        QCOMPARE(QString::fromLatin1(entry->area), QString::fromLatin1(entry->code));
    }

    // The chain is uploaded and shown in this order; the logbook's upload
    // progress moves from each kind to the next and ends after the report.
    void chainOrder()
    {
        // Codes are collected in iteration order and compared as lists, so a moved, missing or
        // repeated entry fails as well as a wrong one.
        QStringList codes;
        for (const qualificationtype::Entry &entry : qualificationtype::chain())
            codes << QString::fromLatin1(entry.code);
        QCOMPARE(codes, QStringList({"DQ", "IQ", "OQ", "PQ", "RC", "QR"}));
        QStringList recurring;
        for (const qualificationtype::Entry &entry : qualificationtype::recurring())
            recurring << QString::fromLatin1(entry.code);
        QCOMPARE(recurring, QStringList({"MQ", "RQ"}));

        QVERIFY(qualificationtype::firstInChain() == QualificationType::DQ);
        QVERIFY(qualificationtype::nextInChain(QualificationType::RC) == QualificationType::QR);
        // The result is empty both at the end of the chain and for a kind outside it, so a caller
        // cannot tell these two cases apart by the result alone.
        QVERIFY(!qualificationtype::nextInChain(QualificationType::QR));
        QVERIFY(!qualificationtype::nextInChain(QualificationType::MQ));
    }

    void unknownValues()
    {
        // 999 and 1008 lie directly outside the used range 1000 to 1007, and -1001 is a known id
        // with its sign turned.
        for (const qint64 id : {qint64(0), qint64(999), qint64(1008), qint64(-1001)}) {
            QVERIFY(!qualificationtype::find(id));
            QVERIFY(qualificationtype::code(id).isEmpty());
        }
        // Codes are matched with their case: "dq" is the column name of the kind whose code is
        // "DQ", and it must not pass as a code.
        QVERIFY(!qualificationtype::fromCode(QStringLiteral("dq")));
        QVERIFY(!qualificationtype::fromCode(QStringLiteral("LogBook")));
        QVERIFY(!qualificationtype::fromCode(QString()));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_QualificationType)
#include "tst_QualificationType.moc"
