#pragma once

#include "domain/model/common/MetrologicalTests.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"

#include <QCoro/QCoroTask>

class QLabel;
class QVBoxLayout;
class TulvoRadioButton;

// The metrological tests of OQ step 3: per test its title, whether it was
// performed (Yes, No or N/A) and its certificate, an uploaded PDF or N/A. The
// four predefined tests lead the list. The second (the DAkkS calibration
// certificate) may lend its certificate and state to the third and the
// fourth through two links.
//
// The dialog edits a copy, the links included: Done stores the test, then
// applies the links (a ticked link copies the certificate, a link that was
// ticked and is now not empties its test), and a Done on the third or the
// fourth test unties its link. Cancel changes nothing; an upload it leaves
// behind stays unused.
class MetrologicalTestRowEditor : public RowEditorOf<MetrologicalTests> {
public:
    // The predefined tests are rows 0 to 3; row 1 carries the links to rows 2 and 3.
    static constexpr int predefinedRows = 4;
    static constexpr int linkingRow = 1;

    // The four predefined tests, titled in the current language.
    static std::vector<MetrologicalTests> defaultTests();
    // The log number a certificate gives: its name before the first ".pdf".
    static QString logNumberOf(const QString &documentName);

    // stored: a test was stored through Done (its index), after the links were applied.
    MetrologicalTestRowEditor(std::vector<MetrologicalTests> &rows, QString logBookID,
                              std::function<void(int index)> stored);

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
    const QString &certificateName() const { return _name; }
    TulvoFileManager &fileManager() { return _files; }

protected:
    MetrologicalTests newRow() const override;
    void writeFields(MetrologicalTests &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    void showCertificate();
    void showLinks();
    void setUploading(bool uploading);

    std::vector<MetrologicalTests> *_all;
    QString _logBookID;
    std::function<void(int)> _stored;
    TulvoFileManager _files;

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
    QString _name;
    QString _chosen;
    qint64 _documentID = 0;
    bool _measuring = false;
    bool _traceability = false;
    bool _uploading = false;
};

// The test list of OQ step 3 over the step's rows.
StepEntryList::Params metrologicalTestListParams(std::shared_ptr<MetrologicalTestRowEditor> editor, bool isReadOnly,
                                                 StepView *view);
