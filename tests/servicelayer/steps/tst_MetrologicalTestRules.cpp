/*
 * Plays the actions of a test dialog against a small list and compares the outcome as text.
 * draftOf() takes a row's values into a Draft; attach(), choose(), clear() and removeDocument()
 * change that draft alone; done() writes it to the list and the log numbers, or gives no result
 * and writes nothing. The tests hold list, draft and numbers as local values, so no state passes
 * from one to the next.
 */
#include "servicelayer/steps/MetrologicalTestRules.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace MetrologicalTestRules;

// The rules of the protocols' metrological tests: what a dialog's Done,
// Clear, Cancel or a delete leaves in the list and in the log numbers of the
// sections, what a new protocol proposes for the minimum initial weights.
class tst_MetrologicalTestRules : public QObject {
    Q_OBJECT

    static inline const QString na = QStringLiteral("N/A");
    // The rules do not know these texts themselves: choose(), attach() and isCertificate() get
    // them as arguments.
    static inline const QString yes = QStringLiteral("Yes");

    // Starts with both links off. isDefault marks a fixed test, and such a row is not deletable().
    static MetrologicalTests test(const QString &title, const QString &state, const QString &name, qint64 id,
                                  bool isDefault)
    {
        MetrologicalTests row;
        row.testID = 0;
        row.testTitle = title;
        row.performedState = state;
        row.documentName = name;
        row.documentID = id;
        row.isMeasuringUncertaintyChecked = false;
        row.isTraceabilityOfBalanceChecked = false;
        row.isDefault = isDefault;
        return row;
    }

    // The four fixed tests and one added: test 1's certificate is lent to
    // test 3; test 2 has one of its own.
    static std::vector<MetrologicalTests> sample()
    {
        // Row 0 has neither state nor certificate, so writing to it always shows. Rows 1 and 3
        // share document 5, while row 2 holds document 7.
        std::vector<MetrologicalTests> rows{test("Minimum", "", "", 0, true),
                                            test("DAkkS", yes, "dakks.pdf", 5, true),
                                            test("Measuring", yes, "own.pdf", 7, true),
                                            test("Traceability", yes, "dakks.pdf", 5, true),
                                            test("Extra", yes, "ext.pdf", 9, false)};
        // Ties row 1 to row 3, so a new certificate in row 1 also reaches row 3. The link to row 2
        // stays off, which is why row 2 keeps its own.pdf.
        rows[1].isTraceabilityOfBalanceChecked = true;
        return rows;
    }

    // "state:name:id" per row, " / " between rows, then row 1's links.
    static QString describe(const std::vector<MetrologicalTests> &rows)
    {
        // Row 1 of the sample becomes "Yes:dakks.pdf:5", and the whole text ends in " [t]". An
        // unset value looks the same as an empty text or a 0.
        QStringList parts;
        for (const MetrologicalTests &row : rows)
            parts << QStringLiteral("%1:%2:%3")
                         .arg(row.performedState.value_or(QString()), row.documentName.value_or(QString()))
                         .arg(row.documentID.value_or(0));
        QString links;
        // A list may have a single row or none, and then there is no row 1 to ask for its links.
        if (rows.size() > 1) {
            links += rows[1].isMeasuringUncertaintyChecked.value_or(false) ? QStringLiteral("m") : QString();
            links += rows[1].isTraceabilityOfBalanceChecked.value_or(false) ? QStringLiteral("t") : QString();
        }
        return parts.join(QStringLiteral(" / ")) + QStringLiteral(" [") + links + QStringLiteral("]");
    }

    static QString describe(const LogNumbers &n)
    {
        // The order is USP, reproducibility, DAkkS: "||dakks" means that just the last one is set.
        return QStringList{n.usp, n.reproducibility, n.dakks}.join(QLatin1Char('|'));
    }

private slots:
    void listAfterAction_data()
    {
        QTest::addColumn<int>("index");  // -1: a new test
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("logNumbers");
        // The short names describe the sample's rows 0 to 4 as describe() prints them. r1 and r3
        // are the same text because row 3 borrows row 1's certificate.
        const QString r0 = "::0", r1 = "Yes:dakks.pdf:5", r2 = "Yes:own.pdf:7", r3 = "Yes:dakks.pdf:5",
                      r4 = "Yes:ext.pdf:9", cert = "Yes:cert.pdf:20", nas = "N/A:N/A:0";
        // Builds the format of describe(), so both have to change together.
        const auto list = [](QStringList rows, const QString &links) {
            return rows.join(" / ") + " [" + links + "]";
        };
        const QString unchanged = list({r0, r1, r2, r3, r4}, "t");
        const QString logs = "||dakks";

        // The file name without its ending becomes the number: cert.pdf gives "cert" twice, and
        // the DAkkS number stays as it was.
        QTest::newRow("0 certificate: USP and reproducibility log numbers")
            << 0 << "upload" << list({cert, r1, r2, r3, r4}, "t") << "cert|cert|dakks";
        QTest::newRow("1 certificate: DAkkS log number, lent along the tied link only")
            << 1 << "upload" << list({r0, cert, r2, cert, r4}, "t") << "||cert";
        QTest::newRow("2 certificate") << 2 << "upload" << list({r0, r1, cert, r3, r4}, "t") << logs;
        // Row 3 now has a certificate of its own. If the link stayed, a later change in row 1
        // would overwrite it.
        QTest::newRow("3 certificate unties row 1's link")
            << 3 << "upload" << list({r0, r1, r2, cert, r4}, "") << logs;
        QTest::newRow("4 certificate") << 4 << "upload" << list({r0, r1, r2, r3, cert}, "t") << logs;
        QTest::newRow("new test appended")
            << -1 << "upload" << list({r0, r1, r2, r3, r4, cert}, "t") << logs;

        // N/A replaces state and document name alike and sets the document to 0. The log numbers
        // that follow the row become N/A too.
        QTest::newRow("0 NA: log numbers NA") << 0 << "na" << list({nas, r1, r2, r3, r4}, "t") << "N/A|N/A|dakks";
        QTest::newRow("1 NA: lent to row 3") << 1 << "na" << list({r0, nas, r2, nas, r4}, "t") << "||N/A";
        QTest::newRow("2 NA") << 2 << "na" << list({r0, r1, nas, r3, r4}, "t") << logs;
        QTest::newRow("3 NA unties row 1's link") << 3 << "na" << list({r0, r1, r2, nas, r4}, "") << logs;
        QTest::newRow("4 NA") << 4 << "na" << list({r0, r1, r2, r3, nas}, "t") << logs;

        // Three actions for each of the five rows, all of which have to leave list and numbers as
        // they were.
        for (int i : {0, 1, 2, 3, 4}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 NA then Yes: no certificate, nothing written").arg(i)))
                << i << "naThenYes" << unchanged << logs;
            QTest::newRow(qPrintable(QStringLiteral("%1 Clear then Done: nothing written").arg(i)))
                << i << "clear" << unchanged << logs;
            QTest::newRow(qPrintable(QStringLiteral("%1 Cancel after an upload").arg(i)))
                << i << "cancel" << unchanged << logs;
        }
        QTest::newRow("new test without a title: nothing appended") << -1 << "clear" << unchanged << logs;

        // Ticking the link overwrites own.pdf in row 2 with document 5, so the third place in the
        // list shows r1.
        QTest::newRow("1 measuring ticked: row 2 borrows the certificate")
            << 1 << "measuring" << list({r0, r1, r1, r3, r4}, "mt") << logs;
        // Row 3 falls back to "::0": with the borrowed certificate it also loses its state.
        QTest::newRow("1 traceability unticked: row 3 loses the borrowed certificate")
            << 1 << "traceabilityOff" << list({r0, r1, r2, r0, r4}, "") << logs;

        for (int i : {0, 1, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("%1 fixed: not deleted").arg(i)))
                << i << "delete" << unchanged << logs;
        QTest::newRow("4 deleted, log numbers kept") << 4 << "delete" << list({r0, r1, r2, r3}, "t") << logs;
    }

    void listAfterAction()
    {
        QFETCH(int, index);
        QFETCH(QString, action);
        std::vector<MetrologicalTests> rows = sample();
        // The DAkkS number is filled beforehand, so a case that must not touch it can be told from
        // one that empties it.
        LogNumbers numbers{.usp = {}, .reproducibility = {}, .dakks = "dakks"};
        // No index stands for a new test, which done() appends instead of overwriting a row.
        const std::optional<int> at = index < 0 ? std::nullopt : std::optional<int>(index);
        Draft draft = draftOf(rows, at);
        // An upload to a new test is appended with this title. The "clear" action takes the title
        // away again, and done() then refuses.
        if (!at)
            draft.title = QStringLiteral("New");
        if (action == "upload") {
            attach(draft, 20, QStringLiteral("cert.pdf"), yes);
            QCOMPARE(done(rows, at, draft, numbers), at.value_or(int(rows.size())));
        } else if (action == "na") {
            choose(draft, na, na);
            // Asks whether done() wrote anything, not which row it wrote, so the result for row 0
            // passes as well.
            QVERIFY(done(rows, at, draft, numbers));
        } else if (action == "naThenYes") {
            choose(draft, na, na);
            // N/A has already pushed the certificate out of the draft, and going back to Yes does
            // not restore it. The draft is incomplete, so done() refuses and the list keeps its
            // old certificate.
            choose(draft, yes, na);
            QVERIFY(!done(rows, at, draft, numbers));
        } else if (action == "clear") {
            clear(draft, at);
            QVERIFY(!done(rows, at, draft, numbers));
        } else if (action == "cancel") {
            attach(draft, 20, QStringLiteral("cert.pdf"), yes);  // the draft is dropped
        } else if (action == "measuring") {
            // The certificate itself is unchanged here. The link alone makes done() copy it to row
            // 2.
            draft.measuring = true;
            QVERIFY(done(rows, at, draft, numbers));
        } else if (action == "traceabilityOff") {
            draft.traceability = false;
            QVERIFY(done(rows, at, draft, numbers));
        } else if (action == "delete") {
            // The erase happens in the test and not through done(), so the log numbers are not
            // touched by it.
            if (rows[size_t(index)].deletable())
                rows.erase(rows.begin() + index);
        }
        QTEST(describe(rows), "rows");
        QTEST(describe(numbers), "logNumbers");
    }

    // The working values a state, Clear or the removal of a certificate leave.
    void draftChanges_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("complete");
        // Removing the certificate leaves the draft incomplete; choosing N/A then fills the
        // document name with N/A, which counts as complete.
        QTest::newRow("NA stands for the certificate") << 4 << QStringList{"remove", "na"} << "Extra" << "N/A" << "N/A"
                                                       << false << true;
        QTest::newRow("No keeps a real certificate") << 4 << QStringList{"no"} << "Extra" << "No" << "ext.pdf" << false
                                                     << true;
        // The state is still Yes, and Yes asks for a certificate.
        QTest::newRow("removed certificate: Done waits") << 4 << QStringList{"remove"} << "Extra" << "Yes" << ""
                                                         << false << false;
        // The title of an added test belongs to the user and is cleared with the rest, whereas the
        // fixed test in the next row keeps its title.
        QTest::newRow("Clear on an added test empties its title")
            << 4 << QStringList{"clear"} << "" << "" << "" << false << false;
        QTest::newRow("Clear on a fixed test keeps its title")
            << 0 << QStringList{"clear"} << "Minimum" << "" << "" << false << false;
        QTest::newRow("Clear on row 1 unties the links")
            << 1 << QStringList{"clear"} << "DAkkS" << "" << "" << false << false;
        // Without any step the draft shows what draftOf() takes over, including the link that
        // sample() sets.
        QTest::newRow("row 1 as loaded") << 1 << QStringList{} << "DAkkS" << "Yes" << "dakks.pdf" << true << true;
    }

    void draftChanges()
    {
        QFETCH(int, index);
        QFETCH(QStringList, steps);
        // The list is a temporary that is gone after this line, so the draft has to hold its own
        // copies of the row's values.
        Draft draft = draftOf(sample(), index);
        for (const QString &step : steps) {
            if (step == "na")
                choose(draft, na, na);
            else if (step == "no")
                choose(draft, QStringLiteral("No"), na);
            else if (step == "remove")
                removeDocument(draft);
            else if (step == "clear")
                clear(draft, index);
        }
        QTEST(draft.title, "title");
        QTEST(draft.state, "state");
        QTEST(draft.documentName, "document");
        // True when either link is on, so the rows expecting false demand that both are off.
        QTEST(draft.measuring || draft.traceability, "links");
        QTEST(isComplete(draft), "complete");
    }

    // A loaded list shorter than the four fixed tests: the missing ones count
    // as tests without a certificate, and nothing fails.
    void shortList()
    {
        // Two rows instead of four: the links of row 1 point to rows 2 and 3, which this list does
        // not have.
        std::vector<MetrologicalTests> rows{test("Minimum", "", "", 0, true), test("DAkkS", "", "", 0, true)};
        LogNumbers numbers;
        Draft draft = draftOf(rows, 1);
        attach(draft, 3, QStringLiteral("d.pdf"), yes);
        // Both links on make done() try to lend the certificate to rows beyond the end. It has to
        // skip them and not lengthen the list.
        draft.measuring = draft.traceability = true;
        QCOMPARE(done(rows, 1, draft, numbers), 1);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(numbers.dakks, QStringLiteral("d"));
        // Reading past the end gives an empty name, the same as a test without a certificate.
        QCOMPARE(documentNameAt(rows, 3), QString());
        QVERIFY(!done(rows, 3, draft, numbers));  // no such row: nothing written
        QCOMPARE(draftOf(rows, 3), Draft{});
    }

    void namesAndNumbers()
    {
        QCOMPARE(logNumberOf("C-17.pdf"), QStringLiteral("C-17"));
        // A doubled ending is removed completely, not just once.
        QCOMPARE(logNumberOf("C-17.pdf.pdf"), QStringLiteral("C-17"));
        QCOMPARE(logNumberOf("C-17"), QStringLiteral("C-17"));
        QCOMPARE(logNumberOf(na), na);
        std::vector<MetrologicalTests> rows = sample();
        // An unset name must end up as N/A as well, while row 1 turns from dakks.pdf into "dakks".
        rows[0].documentName = std::nullopt;
        showNamesReadOnly(rows, na);
        QCOMPARE(rows[0].documentName.value_or(QString()), na);
        QCOMPARE(rows[1].documentName.value_or(QString()), QStringLiteral("dakks"));
        // A certificate is any name that is neither empty nor the N/A text. It needs no file
        // ending.
        QVERIFY(isCertificate("x", na));
        QVERIFY(!isCertificate(na, na));
        QVERIFY(!isCertificate("", na));
        const std::vector<MetrologicalTests> fixed = fixedTests({"a", "b", "c", "d"});
        QCOMPARE(fixed.size(), size_t(4));
        QVERIFY(!fixed[3].deletable());
        QCOMPARE(fixed[2].testTitle.value_or(QString()), QStringLiteral("c"));
        // The fallback is -1, so an unset document number would fail here and not pass for 0.
        QCOMPARE(fixed[2].documentID.value_or(-1), qint64(0));
    }

    void prefill_data()
    {
        QTest::addColumn<std::optional<QString>>("minSampleWeight");
        QTest::addColumn<std::optional<QString>>("netInitialWeight");
        QTest::addColumn<QString>("usp");
        QTest::addColumn<QString>("dakks");
        using T = std::optional<QString>;
        QTest::newRow("USP") << T("As per USP") << T("20 mg") << "20 mg" << "";
        QTest::newRow("DAkkS") << T("As per DAkkS") << T("20 mg") << "" << "20 mg";
        // The choice contains both texts, so the weight goes to both fields. Comparing for
        // equality instead of looking for a part would fill neither.
        QTest::newRow("both") << T("As per USP and As per DAkkS") << T("20 mg") << "20 mg" << "20 mg";
        // Contains "USP" but not the full "As per USP" that prefill() passes in, so nothing is
        // proposed.
        QTest::newRow("another language") << T("Gemäß USP") << T("20 mg") << "" << "";
        QTest::newRow("not relevant") << T("Not relevant") << T("20 mg") << "" << "";
        QTest::newRow("no choice") << T() << T("20 mg") << "" << "";
        // The choice matches, but there is no weight to propose, and the field stays empty.
        QTest::newRow("no weight") << T("As per USP") << T() << "" << "";
    }

    void prefill()
    {
        QFETCH(std::optional<QString>, minSampleWeight);
        QFETCH(std::optional<QString>, netInitialWeight);
        // The last two arguments are the texts looked for in the choice. They have to be in the
        // language in which the choice was stored.
        const WeightPrefill p = prefillOf(minSampleWeight, netInitialWeight, "As per USP", "As per DAkkS");
        QTEST(p.usp, "usp");
        QTEST(p.dakks, "dakks");
    }
};

TULVO_TEST_GUILESS_MAIN(tst_MetrologicalTestRules)
#include "tst_MetrologicalTestRules.moc"
