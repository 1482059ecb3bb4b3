#pragma once

// The metrological parts that the maintenance log and the repair protocol
// share, for the protocol's form to lay out: the list of metrological tests
// (with their certificates) and the USP, DAkkS and reproducibility sections
// that the first two tests' certificates open.
//
// The sections show while their log number names a certificate: USP and
// reproducibility by the USP log number, DAkkS by the second test's
// certificate. Their three questions are required while the USP section shows;
// its minimum initial weight likewise. A save writes the shown sections' texts
// and every answer; a hidden section's texts keep what the record had.
//
// In edit mode every field is changed on its own (ProtocolEditField); the
// standard-deviation range is recorded as one, both ends under one comment.
//
//     _metrology = new MetrologicalProtocolParts({.view = view,
//                                                 .recordKey = QStringLiteral("maintenanceLog"),
//                                                 .logScreen = QStringLiteral("maintenanceprotocol widget"),
//                                                 .logSource = QStringLiteral("maintenanceprotocolstep3"),
//                                                 .commonValues = commonValues},
//                                                this);
//     column->addWidget(_metrology->testList());
//     ...
//     column->addWidget(_metrology->sections());

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/MetrologicalTests.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepAnswers.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/MetrologicalTestRules.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class MetrologicalTestRowEditor;
class TulvoFormTextBox;
class TulvoRadioButton;

// The edit-mode fields of a protocol, whose values lie in one part of the
// step record (the maintenance log, the fault detection): the recorded name
// is the key inside that part, its old value the part's value as last loaded.
struct ProtocolEditField {
    // A text field: its text.
    static EditField text(StepView *view, const QString &recordKey, const QString &key, TulvoFormTextBox *box);
    // A question: its answer as kept (the chosen option's text).
    static EditField answer(StepView *view, const QString &recordKey, const QString &key,
                            std::function<QString()> answer);
    // A date field: its "dd-MM-yyyy" text sent in the server form; its history shows dates.
    static EditField date(StepView *view, const QString &recordKey, const QString &key, TulvoFormTextBox *box);
    // The part's value under key as last loaded, "" when missing or null.
    static QString oldValue(const StepView *view, const QString &recordKey, const QString &key);
};

class MetrologicalProtocolParts : public QObject {
    Q_OBJECT
public:
    struct Params {
        StepView *view = nullptr;
        QString recordKey;  // "maintenanceLog", "faultDetection"
        QString logScreen;  // "maintenanceprotocol widget"
        QString logSource;  // "maintenanceprotocolstep3"
        bool marksTestTitle = true;
        // The logbook's common values: a new protocol's minimum initial weights.
        CommonValues commonValues;
        // The test rows when the form keeps them itself (loaded and shown as
        // it chose); none: the parts read them from the protocol.
        std::vector<MetrologicalTests> *rows = nullptr;
    };

    // The controls are made as children of form.
    MetrologicalProtocolParts(Params params, QWidget *form);
    ~MetrologicalProtocolParts() override;

    StepEntryList *testList() const { return _list; }
    QWidget *sections() const { return _sections; }
    MetrologicalTestRowEditor *testEditor() const { return _editor.get(); }
    const std::vector<MetrologicalTests> &rows() const { return *_rows; }

    QWidget *uspSection() const { return _usp; }
    QWidget *dakksSection() const { return _dakks; }
    QWidget *reproducibilitySection() const { return _reproducibility; }
    bool isUSPShown() const;
    bool isDakksShown() const;

    TulvoFormTextBox *textField(const QString &key) const { return _texts.value(key); }
    TulvoRadioButton *answerField(const QString &key) const { return _answers.field(key); }
    QString answerOf(const QString &key) const { return _answers.value(key); }
    // A question answered as the user picks it.
    void answer(const QString &key, const QString &text) { _answers.set(key, text); }

    // The required answers of save and next: while the USP section shows, its
    // two questions and the calibration question, in that order. Marks each
    // missing one; the first, or nothing.
    QWidget *missingAnswer();

    // Writes the parts into the protocol's JSON: the tests, the shown
    // sections' texts, every answer. A hidden section's texts are left as
    // they are.
    void writeTo(Json &protocol) const;

    // Edit mode: the standard-deviation range's two changes, From then To.
    std::vector<EditedFieldTransaction> rangeChanges() const;
    bool isRangeEditing() const { return _rangeEditing; }

    // The text keys of the sections and their answer keys, in record order.
    static const QStringList &textKeys();
    static const QStringList &answerKeys();

private:
    void buildSections(QWidget *form);
    TulvoFormTextBox *makeText(QWidget *parent, const QString &key, const char *label, const char *hint,
                               bool isMandatory, bool isNeverTyped, const char *emptyMessage = nullptr);
    TulvoRadioButton *makeAnswer(QWidget *parent, const QString &key, const char *label, const char *missing);
    QWidget *section(QWidget *parent, const char *title);
    void testStored(int index);
    void updateSections();
    void setRangeEditing(bool isEditing);
    const Json &loadedProtocol() const;

    Params _params;
    StepView *_view;
    std::vector<MetrologicalTests> _ownRows;
    std::vector<MetrologicalTests> *_rows = &_ownRows;
    std::shared_ptr<MetrologicalTestRowEditor> _editor;
    QPointer<StepEntryList> _list;
    QPointer<QWidget> _sections;
    QWidget *_usp = nullptr;
    QWidget *_dakks = nullptr;
    QWidget *_reproducibility = nullptr;
    QMap<QString, TulvoFormTextBox *> _texts;
    StepAnswers _answers;
    bool _rangeEditing = false;
};
