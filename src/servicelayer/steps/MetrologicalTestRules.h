#pragma once

// The rules of the metrological tests that the maintenance log and the repair
// protocol share, as plain functions over the list and the log numbers, so
// that the dialog only shows what they decide.
//
// The list starts with four fixed tests, by position: 0 the minimum initial
// weight (its certificate gives the USP and reproducibility log numbers), 1
// the DAkkS calibration certificate (its certificate gives the DAkkS log
// number, and two links lend it to tests 2 and 3), 2 the measuring
// uncertainty, 3 the traceability of the balance. A list loaded with fewer
// rows is read as if the missing ones had no certificate.
//
// Texts that depend on the language (the translated "not applicable") are
// given by the caller.

#include "domain/model/common/MetrologicalTests.h"

#include <QString>
#include <optional>
#include <vector>

namespace MetrologicalTestRules {

inline constexpr int fixedRows = 4;
inline constexpr int linkingRow = 1;
inline constexpr int measuringRow = 2;
inline constexpr int traceabilityRow = 3;

// The log numbers of the protocol's sections that the tests' certificates fill.
struct LogNumbers {
    QString usp;
    QString reproducibility;
    QString dakks;
    bool operator==(const LogNumbers &) const = default;
};

// What the dialog works on for one test until Done.
struct Draft {
    QString title;
    QString state;         // the chosen option's translated text; empty while unanswered
    QString documentName;  // the uploaded file's name, the translated NA, or empty
    qint64 documentID = 0;
    bool measuring = false;     // test 1 only: lends its certificate to test 2
    bool traceability = false;  // test 1 only: lends its certificate to test 3
    bool operator==(const Draft &) const = default;
};

// The four fixed tests with the given (translated) titles, in their order.
std::vector<MetrologicalTests> fixedTests(const std::vector<QString> &titles);

// A certificate's log number: its name before the first ".pdf" (the whole
// name when it has none).
QString logNumberOf(const QString &documentName);

// A text names a real certificate: not empty, not the translated NA.
bool isCertificate(const QString &text, const QString &notApplicable);

// The document name of test i, empty when the list has no such row.
QString documentNameAt(const std::vector<MetrologicalTests> &rows, int index);

// The working values for a new test (no index) or for test i.
Draft draftOf(const std::vector<MetrologicalTests> &rows, std::optional<int> index);

// A state is chosen: NA stands for the certificate; Yes or No empty an NA
// certificate (a real one stays).
void choose(Draft &draft, const QString &state, const QString &notApplicable);

// An upload went through: its attachment and file name, performed Yes.
void attach(Draft &draft, qint64 documentID, const QString &fileName, const QString &yes);

// The certificate is removed: Done waits for a new one or NA.
void removeDocument(Draft &draft);

// The dialog's Clear: a fixed test keeps its title; row 1 unties both links.
void clear(Draft &draft, std::optional<int> index);

// Everything Done asks for is there: title, state and certificate (or NA).
bool isComplete(const Draft &draft);

// A fixed test's title cannot be changed.
bool isFixedRow(std::optional<int> index);

// Done: stores the draft as test i (or appends a new test), passes row 1's
// certificate on along its links, unties a link from a test stored on its
// own, and sets the log numbers the first two tests give. A draft that is not
// complete writes nothing (false). The index of the stored test, or nothing.
//
// A link that was tied and is now untied empties its test; a test that was
// never linked keeps the certificate it has of its own.
std::optional<int> done(std::vector<MetrologicalTests> &rows, std::optional<int> index, const Draft &draft,
                        LogNumbers &logNumbers);

// A read-only protocol shows each certificate by its log number, a missing one as NA.
void showNamesReadOnly(std::vector<MetrologicalTests> &rows, const QString &notApplicable);

// The minimum initial weights proposed for a new protocol from the DQ's
// choice of the minimum sample weight (texts in the current language).
struct WeightPrefill {
    QString usp;
    QString dakks;
    bool operator==(const WeightPrefill &) const = default;
};
WeightPrefill prefillOf(const std::optional<QString> &minSampleWeight, const std::optional<QString> &netInitialWeight,
                        const QString &asPerUSP, const QString &asPerDakks);

} // namespace MetrologicalTestRules
