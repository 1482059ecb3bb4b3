/*
 * Checks how deviation numbers, such as IQ_DA_1_ followed by the current year, are built from a
 * list of rows and how a list is numbered again.
 */
#include "servicelayer/components/DeviationNumber.h"

#include "servicelayer/datafolder/AppPaths.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
struct DeviationRow {
    std::optional<QString> deviationNo;
};
QString currentYear() { return QString::number(QDate::currentDate().year()); }
} // namespace

class TestDeviationNumber : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void deviationNumbers()
    {
        std::vector<DeviationRow> none;
        QCOMPARE(DeviationNumber::getDeviationNumber(none, true), "IQ_DA_1_" + currentYear());
        std::vector<DeviationRow> rows{{"OQ_DA_1_2023"}, {"OQ_DA_3_2023"}};
        // The next number is the row count plus one, 2 + 1 = 3, and not the highest number plus
        // one, which would be 4. The year 2023 in the rows is not carried over.
        QCOMPARE(DeviationNumber::getDeviationNumber(rows, false), "OQ_DA_3_" + currentYear());
        // Renumbering follows list order and closes gaps, so 1 and 3 become 1 and 2.
        DeviationNumber::resetDeviationNumber(rows, false);
        QCOMPARE(rows[0].deviationNo, "OQ_DA_1_" + currentYear());
        QCOMPARE(rows[1].deviationNo, "OQ_DA_2_" + currentYear());
        // An absent list is logged and gives empty text.
        QCOMPARE(DeviationNumber::getDeviationNumber(std::optional<std::vector<DeviationRow>>(), true), QString());
    }

private:
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestDeviationNumber)
#include "tst_DeviationNumber.moc"
