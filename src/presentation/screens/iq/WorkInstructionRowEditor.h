#pragma once

#include "domain/model/iq/InstallationQualificationStep6.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPointer>

class StepView;

// The work instructions of IQ step 6: a title, whether the instruction is
// available in the approved manner (Yes, No, NA), its PDF document and its
// revision, all required. The document is not typed: it is uploaded from the
// dialog (online to the server, offline into the local attachments) and the
// row keeps the attachment's identifier in documentNumber. While an upload
// runs the dialog is locked; a failed upload shows the communication error.
// A read-only step shows the document as a link that downloads it.
//
// Everything the dialog changes (the answer, a new document) goes into the
// dialog's copy of the row, so Cancel leaves the row as it was.
class WorkInstructionRowEditor : public RowEditorOf<WorkInstructions> {
public:
    // view: the step (logbook, log labels); its form is the file picker's parent.
    WorkInstructionRowEditor(std::vector<WorkInstructions> &rows, StepView *view);

    void begin(const Dialog &dialog) override;
    void buildFields(QWidget *content, const Dialog &dialog) override;
    // The fields' validators and the availability answer, each showing its message.
    bool check(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &dialog) override;

    // The availability answer as the user picks it (its translated text; empty: none).
    void chooseAvailability(const QString &text);
    // Picks a PDF and uploads it for the open dialog's row.
    QCoro::Task<> _uploadDocument();
    // The document's remove icon: the dialog has no document again.
    void removeDocument();

    TulvoFileManager &fileManager() { return _files; }
    bool isUploading() const { return _isUploading; }
    bool hasUploadError() const { return _hasUploadError; }
    const QString &availability() const { return _availability; }
    const QString &documentName() const { return _documentName; }
    // The open dialog's copy of the row (as far as the dialog filled it).
    const WorkInstructions &editedRow() const { return copy(); }

    TulvoFormTextBox *titleField() const { return _title; }
    TulvoRadioButton *availabilityField() const { return _availabilityField; }
    TulvoFormTextBox *documentField() const { return _documentField; }
    TulvoLinkLabel *documentLink() const { return _documentLink; }
    TulvoFormTextBox *revisionField() const { return _revision; }
    QLabel *uploadError() const { return _uploadErrorLine; }

protected:
    void writeFields(WorkInstructions &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    // The document field anew: its text and icon follow the document and the upload.
    void rebuildDocumentField();
    // Fields and buttons are locked while an upload runs.
    void applyLock();
    void showUploadError(bool failed);

    StepView *_view;
    TulvoFileManager _files;
    Dialog _dialog;
    // Incremented with every opening and closing: an upload that ends after
    // its dialog closed changes nothing.
    quint64 _opening = 0;
    QString _availability;
    QString _documentName;
    std::optional<qint64> _documentNumber;
    bool _isUploading = false;
    bool _hasUploadError = false;

    QPointer<QWidget> _content;
    QPointer<TulvoFormTextBox> _title;
    QPointer<TulvoRadioButton> _availabilityField;
    QPointer<QWidget> _documentSlot;
    QPointer<TulvoFormTextBox> _documentField;
    QPointer<TulvoLinkLabel> _documentLink;
    QPointer<TulvoFormTextBox> _revision;
    QPointer<QLabel> _uploadErrorLine;
};

// The list of IQ step 6 over its rows: its texts, the four columns and the
// work-instruction editor in a dialog of 600 by 400.
StepEntryList::Params workInstructionListParams(std::vector<WorkInstructions> &rows, StepView *view);
