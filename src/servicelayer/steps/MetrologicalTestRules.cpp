/*
 * Holds the rules for editing a list of metrological tests, as functions that keep no state
 * between calls and work on the caller's rows and a Draft. draftOf() copies a row into a draft;
 * choose(), attach(), removeDocument() and clear() change only that draft; done() writes it back
 * once complete and brings linked rows and log numbers into line. Row positions carry meaning:
 * fixed rows keep their titles, and the linking row can lend its certificate to two others.
 */
#include "servicelayer/steps/MetrologicalTestRules.h"

namespace MetrologicalTestRules {

namespace {

// Lists may be shorter than the fixed positions used below; a row that is not there is then
// skipped.
bool inList(const std::vector<MetrologicalTests> &rows, int index)
{
    return index >= 0 && size_t(index) < rows.size();
}

// A test that no longer borrows a certificate: none, and no state.
void emptyTest(MetrologicalTests &row)
{
    row.documentName = QString();
    row.documentID = 0;
    row.performedState = QString();
}

// Copies the certificate and state but not the title, so a later change in the lender reaches this
// row only through another done().
void lendTo(const MetrologicalTests &lender, MetrologicalTests &row)
{
    row.documentName = lender.documentName;
    row.documentID = lender.documentID;
    row.performedState = lender.performedState;
}

void storeDraft(MetrologicalTests &row, const Draft &draft, bool keepsTitle)
{
    if (!keepsTitle)
        row.testTitle = draft.title;
    row.performedState = draft.state;
    row.documentName = draft.documentName;
    row.documentID = draft.documentID;
}

} // namespace

// The rows keep the order of the titles, which matters because the rules below find fixed rows by
// position.
std::vector<MetrologicalTests> fixedTests(const std::vector<QString> &titles)
{
    std::vector<MetrologicalTests> rows;
    for (const QString &title : titles) {
        MetrologicalTests row;
        row.testID = 0;
        row.testTitle = title;
        row.performedState = QString();
        row.documentID = 0;
        row.documentName = QString();
        row.isMeasuringUncertaintyChecked = false;
        row.isTraceabilityOfBalanceChecked = false;
        row.isDefault = true;
        row.isSelected = false;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Cuts at the first ".pdf" in lower case: "A12.pdf" gives "A12", while "A12.PDF" stays whole.
QString logNumberOf(const QString &documentName)
{
    const qsizetype end = documentName.indexOf(QLatin1String(".pdf"));
    return end < 0 ? documentName : documentName.left(end);
}

bool isCertificate(const QString &text, const QString &notApplicable)
{
    return !text.isEmpty() && text != notApplicable;
}

QString documentNameAt(const std::vector<MetrologicalTests> &rows, int index)
{
    return inList(rows, index) ? rows[size_t(index)].documentName.value_or(QString()) : QString();
}

Draft draftOf(const std::vector<MetrologicalTests> &rows, std::optional<int> index)
{
    Draft draft;
    if (!index || !inList(rows, *index))
        return draft;
    const MetrologicalTests &row = rows[size_t(*index)];
    draft.title = row.testTitle.value_or(QString());
    draft.state = row.performedState.value_or(QString());
    draft.documentName = row.documentName.value_or(QString());
    draft.documentID = row.documentID.value_or(0);
    // For other rows the two link flags stay as a new Draft has them.
    if (*index == linkingRow) {
        draft.measuring = row.isMeasuringUncertaintyChecked.value_or(false);
        draft.traceability = row.isTraceabilityOfBalanceChecked.value_or(false);
    }
    return draft;
}

void choose(Draft &draft, const QString &state, const QString &notApplicable)
{
    draft.state = state;
    if (state == notApplicable) {
        draft.documentName = notApplicable;
        draft.documentID = 0;
    } else if (!state.isEmpty() && !isCertificate(draft.documentName, notApplicable)) {
        // Reached with an empty name or the not-applicable text, which must not pass for a
        // certificate under the new state; a real certificate is kept.
        draft.documentName.clear();
        draft.documentID = 0;
    }
}

void attach(Draft &draft, qint64 documentID, const QString &fileName, const QString &yes)
{
    draft.documentID = documentID;
    draft.documentName = fileName;
    draft.state = yes;
}

// The state stays, so the draft is incomplete until a document is attached or not applicable is
// chosen.
void removeDocument(Draft &draft)
{
    draft.documentName.clear();
    draft.documentID = 0;
}

// Without an index the draft is for a new test, so its title is cleared too.
void clear(Draft &draft, std::optional<int> index)
{
    if (!isFixedRow(index))
        draft.title.clear();
    draft.state.clear();
    removeDocument(draft);
    if (index == linkingRow) {
        draft.measuring = false;
        draft.traceability = false;
    }
}

// The document ID is not asked for, since a test marked not applicable has a name but ID 0.
bool isComplete(const Draft &draft)
{
    return !draft.title.isEmpty() && !draft.state.isEmpty() && !draft.documentName.isEmpty();
}

bool isFixedRow(std::optional<int> index)
{
    return index && *index >= 0 && *index < fixedRows;
}

// Returns the position of the row written, or nullopt with rows and log numbers untouched when the
// draft is incomplete or the index is outside the list. Without an index the test is appended: in
// a list of five rows it gets position 5.
std::optional<int> done(std::vector<MetrologicalTests> &rows, std::optional<int> index, const Draft &draft,
                        LogNumbers &logNumbers)
{
    if (!isComplete(draft) || (index && !inList(rows, *index)))
        return std::nullopt;
    if (!index) {
        MetrologicalTests row;
        row.testID = 0;
        row.isDefault = false;
        row.isSelected = false;
        row.isMeasuringUncertaintyChecked = false;
        row.isTraceabilityOfBalanceChecked = false;
        storeDraft(row, draft, false);
        rows.push_back(std::move(row));
        return int(rows.size()) - 1;
    }
    const int i = *index;
    MetrologicalTests &row = rows[size_t(i)];
    // Both old flags are read before the switch overwrites them; they tell a link just removed
    // from one that was never set.
    const bool wasMeasuring = row.isMeasuringUncertaintyChecked.value_or(false);
    const bool wasTraceability = row.isTraceabilityOfBalanceChecked.value_or(false);
    storeDraft(row, draft, isFixedRow(i));
    switch (i) {
    case 0:
        logNumbers.usp = logNumbers.reproducibility = logNumberOf(draft.documentName);
        break;
    case linkingRow: {
        row.isMeasuringUncertaintyChecked = draft.measuring;
        row.isTraceabilityOfBalanceChecked = draft.traceability;
        logNumbers.dakks = logNumberOf(draft.documentName);
        const MetrologicalTests lender = row;
        // A linked row takes the certificate again on each call. One whose link was just removed
        // is emptied, and one that was not linked before or now keeps its own certificate.
        const auto follow = [&](int target, bool linked, bool wasLinked) {
            if (!inList(rows, target))
                return;
            if (linked)
                lendTo(lender, rows[size_t(target)]);
            else if (wasLinked)
                emptyTest(rows[size_t(target)]);
        };
        follow(measuringRow, draft.measuring, wasMeasuring);
        follow(traceabilityRow, draft.traceability, wasTraceability);
        break;
    }
    case measuringRow:
        // This row now has its own certificate. If the flag stayed set, the next done() on the
        // linking row would overwrite or empty it.
        if (inList(rows, linkingRow))
            rows[linkingRow].isMeasuringUncertaintyChecked = false;
        break;
    case traceabilityRow:
        if (inList(rows, linkingRow))
            rows[linkingRow].isTraceabilityOfBalanceChecked = false;
        break;
    default:
        break;
    }
    return i;
}

// Changes the rows themselves, so the names lose their ".pdf" for good.
void showNamesReadOnly(std::vector<MetrologicalTests> &rows, const QString &notApplicable)
{
    for (MetrologicalTests &row : rows) {
        const QString name = row.documentName.value_or(QString());
        row.documentName = name.isEmpty() ? notApplicable : logNumberOf(name);
    }
}

WeightPrefill prefillOf(const std::optional<QString> &minSampleWeight, const std::optional<QString> &netInitialWeight,
                        const QString &asPerUSP, const QString &asPerDakks)
{
    WeightPrefill prefill;
    if (!minSampleWeight)
        return prefill;
    const QString weight = netInitialWeight.value_or(QString());
    const QString &choice = *minSampleWeight;
    // The match is exact, including the order: with "U" and "D", "U and D" fills both weights, but
    // "D and U" fills neither.
    const bool both = choice == asPerUSP + QStringLiteral(" and ") + asPerDakks;
    if (choice == asPerUSP || both)
        prefill.usp = weight;
    if (choice == asPerDakks || both)
        prefill.dakks = weight;
    return prefill;
}

} // namespace MetrologicalTestRules
