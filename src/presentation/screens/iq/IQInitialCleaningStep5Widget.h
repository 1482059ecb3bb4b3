#pragma once

#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace iqstep5 {
struct InstructionText;
}

class QGridLayout;
class TulvoFormTextBox;
class TulvoLinkLabel;
class TulvoRadioButton;

// IQ step 5: the initial cleaning. Whether cleaning instructions are
// available; while they are, where they are kept, their document number and
// optionally the instructions as a PDF document. Then the day of the initial
// cleaning, who performed it (the logged-in user) and remarks.
class IQInitialCleaningStep5Widget : public StepForm {
    Q_OBJECT
public:
    // The logged-in user's full name (first name, a blank, last name), read
    // before the step loads: the performer of an editable step.
    using Prepared = QString;
    static QCoro::Task<QString> prepare(QString logBookID);

    IQInitialCleaningStep5Widget(StepView *view, const QString &userFullName);

    Json body(const StepBodyValues &values) override;
    // The instructions answer, then place of storage, document number and date.
    bool checkBeforeSave() override;

    // The instructions answer as the user picks it; leaving Yes drops the
    // place of storage, the document number and the document.
    void answerInstructions(const QString &text);
    // Picks a PDF document, uploads it and, while no number is entered,
    // proposes its name up to the first "." as the number.
    QCoro::Task<> uploadCleaningDocument();
    // Drops the uploaded document (the attachment stays), and the number
    // when it is still the one the document proposed.
    void removeDocument();
    // The calendar icon of the date: picks a day from 1 January 1940 to today.
    void selectPerformedDate();

    // Edit mode: the answer with the place of storage and document number when
    // it moves between Yes and No/NA; none (a change of the answer alone) otherwise.
    std::vector<EditedFieldTransaction> dependentChanges() const;

    // The text sent as the performed date: the day at 11:59:00, or the empty
    // date when no valid day was entered (a draft).
    static QString performedDateForServer(const QString &screenDate);
    // The text the date box shows for a stored date: empty when none is
    // stored, for the empty date and for an unreadable one.
    static QString performedDateForScreen(const Json &stored);

    const QString &instructions() const { return _instructions; }
    const QString &documentName() const { return _documentName; }
    qint64 documentID() const { return _documentID; }
    bool isDocumentUploaded() const { return _isDocumentUploaded; }
    TulvoRadioButton *instructionsField() const { return _instructionsField; }
    TulvoFormTextBox *placeOfStorageField() const { return _placeOfStorage; }
    TulvoFormTextBox *documentNumberField() const { return _documentNumber; }
    TulvoFormTextBox *documentField() const { return _documentField; }
    TulvoLinkLabel *documentLink() const { return _documentLink; }
    TulvoFormTextBox *performedDateField() const { return _performedDate; }
    TulvoFormTextBox *performedByField() const { return _performedBy; }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    TulvoFileManager &fileManager() { return _fileManager; }

private:
    bool isInstructionsYes() const;
    TulvoRadioButton *makeInstructionsField();
    TulvoFormTextBox *makeText(const QString &key, const char *label, const char *hint, const char *error);
    TulvoFormTextBox *makeInstructionText(const iqstep5::InstructionText &text);
    QWidget *makeDocumentRow();
    TulvoFormTextBox *makePerformedDateField();
    TulvoFormTextBox *makePerformedByField(const QString &performer);
    void bindEditFields();
    void buildDocumentCell();
    void showInstructionRows();
    void setDependentsEditing(bool isEditing);
    // Edit mode: the form's checks before the comment is asked for.
    bool checkBeforeEdit();

    QString _instructions;
    QString _documentName;
    QString _proposedNumber;  // the number the uploaded document proposed, if it did
    qint64 _documentID = 0;
    bool _isDocumentUploaded = false;
    TulvoFileManager _fileManager;

    TulvoRadioButton *_instructionsField = nullptr;
    TulvoFormTextBox *_placeOfStorage = nullptr;
    QWidget *_documentRow = nullptr;  // the document cell: upload box, or caption and link
    QGridLayout *_documentCell = nullptr;
    TulvoFormTextBox *_documentNumber = nullptr;
    TulvoFormTextBox *_documentField = nullptr;
    TulvoLinkLabel *_documentLink = nullptr;
    TulvoFormTextBox *_performedDate = nullptr;
    TulvoFormTextBox *_performedBy = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
