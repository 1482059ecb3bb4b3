#pragma once

#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/screens/common/StepForm.h"

class QVBoxLayout;
class TulvoFormTextBox;
class TulvoLinkLabel;

// DQ step 1: the description of the design qualification, and optionally one
// description document (spreadsheet, PDF or word-processor file) attached to
// it. With a document uploaded in this visit the description is optional and
// refers to the document.
class DQDescriptionStep1Widget : public StepForm {
    Q_OBJECT
public:
    explicit DQDescriptionStep1Widget(StepView *view);

    Json body(const StepBodyValues &values) override;

    // Picks a document, uploads it and refers to it in the description.
    QCoro::Task<> _uploadDescriptionDocument();
    // Drops the uploaded document and the reference to it (the attachment stays).
    void removeDocument();

    const QString &description() const { return _description; }
    bool hasUploadedDocument() const { return _hasUploadedDocument; }
    qint64 documentID() const { return _documentID; }
    TulvoFormTextBox *descriptionField() const { return _descriptionField; }
    TulvoFormTextBox *documentField() const { return _documentField; }
    TulvoLinkLabel *documentLink() const { return _documentLink; }
    TulvoFileManager &fileManager() { return _fileManager; }

private:
    void buildFields();
    QString referenceText() const;

    QString _description;
    QString _shownDocumentName;
    QString _documentNameToSave;
    qint64 _documentID = 0;
    bool _hasUploadedDocument = false;
    TulvoFileManager _fileManager;

    QVBoxLayout *_fields = nullptr;
    TulvoFormTextBox *_descriptionField = nullptr;
    TulvoFormTextBox *_documentField = nullptr;
    TulvoLinkLabel *_documentLink = nullptr;
};
