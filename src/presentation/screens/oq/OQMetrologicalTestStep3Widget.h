#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/MetrologicalTests.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepAnswers.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>
#include <QMap>

#include <memory>
#include <vector>

namespace oqstep3 {
struct Field;
}

class MetrologicalTestRowEditor;
class QBoxLayout;
class StepEntryList;
class TulvoFormTextBox;
class TulvoRadioButton;

// OQ step 3: the metrological test. The list of tests with their
// certificates; readability and weighing range as per specifications, each
// with its judgement; and three sections shown only where a certificate
// exists: the minimum initial weight as per USP and the reproducibility (the
// first test's certificate), the minimum initial weight as per DAkkS (the
// second's). A never-saved step is proposed from the logbook's common values.
class OQMetrologicalTestStep3Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values, read before the step loads; empty when there are none.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    OQMetrologicalTestStep3Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;
    // The texts first (readability, weighing range, the USP minimum initial
    // weight), then the answers; the first failing one is pointed at.
    bool checkBeforeSave() override;

    // An answer as the user picks it (key: its JSON key).
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }
    StepEntryList *tests() const { return _tests; }
    MetrologicalTestRowEditor *testEditor() const { return _editor.get(); }
    const std::vector<MetrologicalTests> &rows() const { return _rows; }
    bool isUSPShown() const;
    bool isDakksShown() const;
    QWidget *uspSection() const { return _usp; }
    QWidget *dakksSection() const { return _dakks; }
    QWidget *reproducibilitySection() const { return _reproducibility; }

    // The keys of the text fields and of the answers, in the order the body sends them.
    static const QStringList &bodyKeys();

    // Edit mode: the standard-deviation pair recorded under one comment.
    std::vector<EditedFieldTransaction> reproducibilityChanges() const;

private:
    TulvoFormTextBox *makeText(const QString &key, const char *label, const char *hint, bool isMandatory,
                               const char *emptyMessage, bool isNeverEditable = false);
    TulvoRadioButton *makeAnswer(const QString &key, const char *label, const char *error);
    StepEntryList *makeTestList();
    // A section of the form: a divider, its heading, then its rows.
    QWidget *makeSection(const char *heading, QWidget *parent);
    // A row of the table's fields: two side by side, or one across.
    void addFieldRow(QBoxLayout *box, const oqstep3::Field &left, const oqstep3::Field &right);
    QWidget *makeReproducibilitySection();
    void bindStandardDeviationPair();
    void prefill(const CommonValues &commonValues);
    // A test was stored through its dialog: the log numbers its certificate gives.
    void testStored(int index);
    void updateSections();
    void setPairEditing(bool isEditing);

    std::vector<MetrologicalTests> _rows;
    std::shared_ptr<MetrologicalTestRowEditor> _editor;
    StepEntryList *_tests = nullptr;
    StepAnswers _answers;
    QMap<QString, TulvoFormTextBox *> _texts;
    QWidget *_usp = nullptr;
    QWidget *_dakks = nullptr;
    QWidget *_reproducibility = nullptr;
};
