/*
 * Checks which of two fields in an entry dialog gets the focus: the first for a new entry or a row
 * after the default ones, the second for a default row.
 */
#include "servicelayer/components/EntryDialogFocus.h"

#include "support/TestMain.h"

#include <QtTest>

class TestEntryDialogFocus : public QObject {
    Q_OBJECT
private slots:
    // The accessory dialog: four default rows, the last at index 3.
    void autofocusOfTheTwoFieldEntryDialogs_data()
    {
        QTest::addColumn<std::optional<int>>("index");
        QTest::addColumn<bool>("isNewEntry");
        QTest::addColumn<bool>("firstField");
        QTest::addColumn<bool>("secondField");
        QTest::newRow("new entry") << std::optional<int>() << true << true << false;
        // The index has no effect on a new entry; 2 alone would select the second field.
        QTest::newRow("new entry, an index given") << std::optional<int>(2) << true << true << false;
        QTest::newRow("default row 2") << std::optional<int>(2) << false << false << true;
        QTest::newRow("last default row") << std::optional<int>(3) << false << false << true;
        // The limit 3 itself still counts as a default row, so the focus changes fields between
        // index 3 and 4.
        QTest::newRow("row 4, the first own row") << std::optional<int>(4) << false << true << false;
        QTest::newRow("row 5") << std::optional<int>(5) << false << true << false;
        QTest::newRow("no index counts as 0") << std::optional<int>() << false << false << true;
    }
    void autofocusOfTheTwoFieldEntryDialogs()
    {
        QFETCH(std::optional<int>, index);
        QFETCH(bool, isNewEntry);
        QFETCH(bool, firstField);
        QFETCH(bool, secondField);
        // Both field positions are asked for, so a row fails if neither or both claim the focus.
        QCOMPARE(getAutofocusStatus(index, 3, isNewEntry, 0), firstField);
        QCOMPARE(getAutofocusStatus(index, 3, isNewEntry, 1), secondField);
    }
};

TULVO_TEST_GUILESS_MAIN(TestEntryDialogFocus)
#include "tst_EntryDialogFocus.moc"
