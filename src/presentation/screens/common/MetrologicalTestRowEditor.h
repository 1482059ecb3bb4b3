#pragma once

#include "domain/model/common/MetrologicalTests.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"
#include "servicelayer/steps/MetrologicalTestRules.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

// The metrological tests of OQ step 3, the maintenance log and the repair
// protocol: per test its title, whether it was performed (Yes, No or N/A) and
// its certificate, an uploaded PDF or N/A. The four predefined tests lead the
// list. The second (the DAkkS calibration certificate) may lend its
// certificate and state to the third and the fourth through two links.
//
// The dialog edits working values (MetrologicalTestRules::Draft), the links
// included: Done stores the test by the rules (a ticked link copies the
// certificate, a link that was ticked and is now not empties its test, a Done
// on the third or the fourth test unties its link, the first two tests give
// the log numbers). Cancel changes nothing; an upload it leaves behind stays
// unused.
class MetrologicalTestRowEditor : public RowEditorOf<MetrologicalTests> {
public:
    // The predefined tests are rows 0 to 3; row 1 carries the links to rows 2 and 3.
    static constexpr int predefinedRows = 4;
    static constexpr int linkingRow = 1;

    // The four predefined tests, titled in the current language.
    static std::vector<MetrologicalTests> defaultTests();
    // The log number a certificate gives: its name before the first ".pdf".
    static QString logNumberOf(const QString &documentName);

    // Where a failed upload is logged, and whether the title carries the mandatory mark.
    struct Options {
        QString logScreen;  // "maintenanceprotocol widget"
        QString logSource;  // "maintenanceprotocolstep3"
        bool marksTitle = true;
    };

    // stored: a test was stored through Done (its index), after the links were
    // applied and the log numbers set.
    MetrologicalTestRowEditor(std::vector<MetrologicalTests> &rows, QString logBookID,
                              std::function<void(int index)> stored, Options options);

    // The log numbers the first two tests' certificates give; the form seeds
    // them with what it loaded.
    const MetrologicalTestRules::LogNumbers &logNumbers() const { return _numbers; }
    void setLogNumbers(MetrologicalTestRules::LogNumbers numbers) { _numbers = std::move(numbers); }

    bool isDeletable(int row) const override;
    void buildFields(QWidget *content, const Dialog &dialog) override;
    bool check(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &dialog) override;
    int commit(const Dialog &dialog) override;

    // The performed state as the user picks it in the open dialog.
    void choose(const QString &state);
    // The certificate's upload: picks a PDF and uploads it for the test.
    QCoro::Task<> uploadDocument();
    // Removes the attached certificate from the test being edited.
    void removeDocument();
    // The links of the second test as the user ticks them.
    void setMeasuringLink(bool linked);
    void setTraceabilityLink(bool linked);

    TulvoFormTextBox *titleField() const { return _title; }
    TulvoFormTextBox *certificateField() const { return _certificate; }
    TulvoRadioButton *stateField() const { return _state; }
    TulvoCheckBox *measuringBox() const { return _measuringBox; }
    TulvoCheckBox *traceabilityBox() const { return _traceabilityBox; }
    QLabel *uploadErrorLabel() const { return _uploadError; }
    const QString &certificateName() const { return _draft.documentName; }
    const MetrologicalTestRules::Draft &draft() const { return _draft; }
    bool isUploading() const { return _uploading; }
    TulvoFileManager &fileManager() { return _files; }

protected:
    MetrologicalTests newRow() const override;
    void writeFields(MetrologicalTests &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    void showCertificate();
    void showLinks();
    void setUploading(bool uploading);
    void showUploadError(bool shown);
    bool isTitleLocked() const;

    std::vector<MetrologicalTests> *_all;
    QString _logBookID;
    std::function<void(int)> _stored;
    Options _options;
    TulvoFileManager _files;
    MetrologicalTestRules::LogNumbers _numbers;

    Dialog _dialog;
    QPointer<QWidget> _content;
    QPointer<TulvoFormTextBox> _title;
    QPointer<TulvoFormTextBox> _certificate;
    QPointer<QVBoxLayout> _certificateSlot;
    QPointer<QVBoxLayout> _linkSlot;
    QPointer<TulvoRadioButton> _state;
    QPointer<TulvoCheckBox> _measuringBox;
    QPointer<TulvoCheckBox> _traceabilityBox;
    QPointer<QLabel> _uploadError;
    MetrologicalTestRules::Draft _draft;
    bool _uploading = false;
};

// The test list over a step's rows.
StepEntryList::Params metrologicalTestListParams(std::shared_ptr<MetrologicalTestRowEditor> editor, bool isReadOnly,
                                                 StepView *view);
