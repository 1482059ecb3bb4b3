/*
 * Runs the dialog in which one work instruction is entered, including the upload of its document.
 * begin() loads the answer and document into members, buildFields() creates the widgets from them,
 * check() decides whether the entry is complete, writeFields() puts the values into a row and
 * forgetFields() ends the opening. The upload is a coroutine that may outlast the dialog, so it
 * compares the opening counter after each wait. The uploading flag is shared by nearly all steps:
 * it locks the fields, blocks check() and changes the document field.
 */
#include "presentation/screens/iq/WorkInstructionRowEditor.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace workinstructions {

// The availability answers: Yes, No, NA.
constexpr int availabilityOptions = 0;

// Starts at the content itself and climbs its parents; a null content, or one outside such a
// dialog, gives null.
StepEntryDialog *dialogOf(QWidget *content)
{
    for (QWidget *w = content; w; w = w->parentWidget())
        if (auto *dialog = qobject_cast<StepEntryDialog *>(w))
            return dialog;
    return nullptr;
}

} // namespace workinstructions

WorkInstructionRowEditor::WorkInstructionRowEditor(std::vector<WorkInstructions> &rows, StepView *view)
    : RowEditorOf<WorkInstructions>(rows), _view(view), _files(view)
{
}

void WorkInstructionRowEditor::begin(const Dialog &dialog)
{
    // The base goes first because copy(), read below, is its row for this opening.
    RowEditorOf<WorkInstructions>::begin(dialog);
    ++_opening;
    _dialog = dialog;
    const WorkInstructions &row = copy();
    // The answer and the document are kept in members, not read back from widgets, since the
    // document field is destroyed and remade while the dialog is open.
    _availability = row.availabilityManner.value_or(QString());
    _documentName = row.documentName.value_or(QString());
    _documentNumber = row.documentNumber;
    _isUploading = false;
    _hasUploadError = false;
}

void WorkInstructionRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    _content = content;
    const bool readOnly = dialog.isReadOnly();
    const WorkInstructions &row = copy();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    _title = makeTextField({"iq.LBLTitle", "iq.LBLEnterthetitle", "iq.LBLPleaseprovidethetitle"},
                           row.workInstructionsTitle.value_or(QString()), true, readOnly, true, content);
    _title->setObjectName(QStringLiteral("workInstructionsTitle"));
    column->addWidget(_title);

    _availabilityField = new TulvoRadioButton({.optionSet = workinstructions::availabilityOptions,
                                               .value = _availability,
                                               .onChanged = [this](int, const QString &text) { chooseAvailability(text); },
                                               .labelText = "iq.LBLAvailableintheapprovedmanner",
                                               .isMandatory = true,
                                               .errorText = "iq.LBLPleaseprovideAvailableInTheApprovedManner",
                                               .isReadOnly = readOnly},
                                              content);
    _availabilityField->setObjectName(QStringLiteral("availabilityManner"));
    column->addWidget(_availabilityField);

    // A container of its own holds the document's place between the answer and the revision
    // whenever the field is replaced.
    _documentSlot = new QWidget(content);
    auto *slot = new QVBoxLayout(_documentSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_documentSlot);
    // Needs the slot and its layout from above: without a slot the call does nothing, and the
    // layout is used unchecked.
    rebuildDocumentField();

    _revision = makeTextField({"iq.LBLRevisionnumber", "iq.LBLEntertherevisionnumber",
                               "iq.LBLPleaseprovidetherevisionnumber"},
                              row.revisionNumber.value_or(QString()), true, readOnly, false, content);
    _revision->setObjectName(QStringLiteral("revisionNumber"));
    column->addWidget(_revision);

    _uploadErrorLine = new TrLabel("LBLErrorduringcommunication", errorLabelTextStyle, content);
    _uploadErrorLine->setObjectName(QStringLiteral("uploadError"));
    _uploadErrorLine->setVisible(false);
    column->addWidget(_uploadErrorLine);
    column->addStretch(1);
}

// Empties the slot and fills it for the current state: a link in a read-only step, otherwise a
// text box. With no document the box has the attach icon, with one the remove icon, and during an
// upload no icon but the busy sign.
void WorkInstructionRowEditor::rebuildDocumentField()
{
    if (!_documentSlot)
        return;
    QLayout *slot = _documentSlot->layout();
    // takeAt() hands over the layout item, and deleting that item does not delete its widget, so
    // the two are disposed of separately.
    while (QLayoutItem *item = slot->takeAt(0)) {
        // Out of the dialog at once (its checks must not find it), deleted
        // later: this may run inside the old field's own icon handler.
        if (QWidget *old = item->widget()) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }
    // The old widgets live until the event loop deletes them, so these pointers would not turn
    // null by themselves yet.
    _documentField = nullptr;
    _documentLink = nullptr;

    if (_dialog.isStepReadOnly) {
        // The stored document as a link: a tap downloads and opens it.
        slot->addWidget(new TulvoLabelText({.isMandatory = true, .labelText = "iq.LBLDocumentNumber"}, _documentSlot));
        // A row without a number passes an empty identifier to the link.
        const QString attachment = _documentNumber ? QString::number(*_documentNumber) : QString();
        _documentLink = new TulvoLinkLabel({.fileName = _documentName,
                                            .attachmentID = attachment,
                                            .isInDialog = true,
                                            .onDownloadFinished = [this](bool failed) { showUploadError(failed); }},
                                           _documentSlot);
        _documentLink->setObjectName(QStringLiteral("documentLink"));
        slot->addWidget(_documentLink);
        return;
    }

    // Reached when the step itself is not read-only; the dialog may still be, and then the box has
    // no icon.
    const bool viewOnly = _dialog.isReadOnly();
    const bool hasDocument = !_documentName.isEmpty();
    TulvoFormTextBox::Params params{
        .isMandatory = true,
        .labelText = "iq.LBLDocumentNumber",
        .hintText = "iq.LBLEnterthedocumentnumber",
        .initialValue = _documentName,
        .validator = [](const QString &text) -> std::optional<TrText> {
            if (text.isEmpty())
                return TrText("iq.LBLPleaseProvideInputForDocumentNumber");
            return std::nullopt;
        },
        .maxLines = 1,
        .isReadOnly = viewOnly,
        .isAlwaysReadOnly = true,
    };
    if (!viewOnly && !_isUploading) {
        params.suffixIcon = hasDocument ? TulvoIcon::remove : TulvoIcon::attach;
        params.isSuffixIconEnabled = true;
        // hasDocument is captured by value when the box is built. Each change of _documentName
        // therefore needs a rebuild, or the icon would keep its former action.
        params.onSuffixIconPressed = [this, hasDocument] {
            if (_isUploading)
                return;
            // A QCoro task starts when it is called and goes on when its Task object is dropped,
            // so the upload needs no await here.
            if (hasDocument)
                removeDocument();
            else
                _uploadDocument();
        };
    }
    _documentField = new TulvoFormTextBox(std::move(params), _documentSlot);
    _documentField->setObjectName(QStringLiteral("documentName"));
    if (_isUploading)
        _documentField->setBusy(true);  // the rotating sync icon
    slot->addWidget(_documentField);
}

void WorkInstructionRowEditor::chooseAvailability(const QString &text)
{
    // The answer stays fixed while an upload runs, also for callers other than the radio button.
    if (_dialog.isReadOnly() || _isUploading)
        return;
    _availability = text;
    if (_availabilityField) {
        _availabilityField->setValue(text);
        _availabilityField->setShowError(text.isEmpty());
    }
}

void WorkInstructionRowEditor::removeDocument()
{
    _documentName.clear();
    _isUploading = false;
    rebuildDocumentField();
}

// The flag is kept apart from the line, so hasUploadError() has an answer even when the widget is
// gone.
void WorkInstructionRowEditor::showUploadError(bool failed)
{
    _hasUploadError = failed;
    if (_uploadErrorLine)
        _uploadErrorLine->setVisible(failed);
}

// Brings the widgets in line with _isUploading, so it has to follow each change of that flag
// during an upload. The document field is rebuilt because its icon depends on the flag too.
void WorkInstructionRowEditor::applyLock()
{
    const bool locked = _isUploading || _dialog.isReadOnly();
    if (_title)
        _title->setReadOnly(locked);
    if (_revision)
        _revision->setReadOnly(locked);
    if (_availabilityField)
        _availabilityField->setReadOnly(locked);
    if (StepEntryDialog *dialog = workinstructions::dialogOf(_content))
        dialog->box()->setBusy(_isUploading);
    rebuildDocumentField();
}

QCoro::Task<> WorkInstructionRowEditor::_uploadDocument()
{
    if (_isUploading || _dialog.isReadOnly() || !_content)
        co_return;
    // Both are copied now, as the members may belong to another opening after a wait. The counter
    // detects a dialog that was closed or reopened, the pointer one whose content was destroyed;
    // the pointer is tested first, so in that case the editor's members are not read.
    const quint64 opening = _opening;
    const QPointer<QWidget> content = _content;
    // The dialog of this opening is still shown.
    const auto stillOpen = [this, opening, content] { return content && _opening == opening; };
    try {
        const std::optional<QString> picked = co_await _files.pickFile();
        // A cancelled picker is no error. The lock begins only after this point, so the dialog is
        // left unchanged.
        if (!picked || !stillOpen())
            co_return;
        _isUploading = true;
        showUploadError(false);
        applyLock();
        const std::optional<QString> attachment = co_await _files.uploadFile(*picked, _view->logBookID());
        if (!stillOpen())
            co_return;
        bool isNumber = false;
        // Only a positive whole number counts as success: "42" is stored as 42, while "0", "-3",
        // "abc" or no value at all shows the error.
        const qint64 id = attachment ? attachment->toLongLong(&isNumber) : 0;
        _isUploading = false;
        if (isNumber && id > 0) {
            // Number and name are replaced together and only on success, so a failed upload keeps
            // the former values.
            _documentNumber = id;
            _documentName = TulvoFileService::uploadFileName(*picked);
            showUploadError(false);
        } else {
            showUploadError(true);
        }
        // Comes after the name is set, because the rebuilt document field takes its text from it.
        applyLock();
    } catch (...) {
        // The text is fetched first, while the exception is still being handled and before the
        // widgets change.
        const QString error = Errorlog::currentErrorText();
        // An error that arrives after the dialog closed is dropped without a log entry.
        if (!stillOpen())
            co_return;
        _isUploading = false;
        showUploadError(true);
        applyLock();
        // Shown in the dialog only: no snack bar over it.
        Errorlog::capture(_view->step().labels.view, QStringLiteral("_uploadDocument"),
                          _view->step().labels.formSource(), error, QString());
    }
}

// Fails during an upload, because the document is not yet known, and passes a read-only dialog
// without looking at its fields.
bool WorkInstructionRowEditor::check(QWidget *content, const Dialog &dialog)
{
    if (_isUploading)
        return false;
    if (dialog.isReadOnly())
        return true;
    showUploadError(false);
    const bool missingAnswer = _availability.isEmpty();
    if (_availabilityField)
        _availabilityField->setShowError(missingAnswer);
    // Runs even when the answer is missing, so one attempt marks the missing answer and the
    // failing fields together.
    const bool fieldsPass = StepRowEditor::check(content, dialog);
    return fieldsPass && !missingAnswer;
}

void WorkInstructionRowEditor::clearFields(const Dialog &dialog)
{
    if (dialog.isReadOnly() || _isUploading)
        return;
    _availability.clear();
    if (_availabilityField)
        _availabilityField->setValue(QString());
    _documentName.clear();
    if (_title)
        _title->setText(QString());
    if (_revision)
        _revision->setText(QString());
    showUploadError(false);
    // Comes after the name was cleared, so that the new box is empty and offers the attach icon.
    rebuildDocumentField();
}

// Title and revision come from their boxes, the answer and the document from the members. A box
// that no longer exists gives an empty text.
void WorkInstructionRowEditor::writeFields(WorkInstructions &row, const Dialog &)
{
    row.workInstructionsTitle = _title ? _title->text() : QString();
    row.availabilityManner = _availability;
    row.documentNumber = _documentNumber;
    row.documentName = _documentName;
    row.revisionNumber = _revision ? _revision->text() : QString();
    // A row written from the dialog loses its default mark, even if nothing in it was changed.
    row.isDefault = false;
}

// Drops the pointers without deleting the widgets. The new counter value makes a pending upload
// stop at its next stillOpen() test.
void WorkInstructionRowEditor::forgetFields()
{
    ++_opening;
    _isUploading = false;
    _hasUploadError = false;
    _content = nullptr;
    _title = nullptr;
    _availabilityField = nullptr;
    _documentSlot = nullptr;
    _documentField = nullptr;
    _documentLink = nullptr;
    _revision = nullptr;
    _uploadErrorLine = nullptr;
}

// Headings and column keys are matched by position, so a new column needs an entry in both lists.
// The editor gets rows by reference, so the vector must outlive the list.
StepEntryList::Params workInstructionListParams(std::vector<WorkInstructions> &rows, StepView *view)
{
    return {.title = "iq.LBLEnterTheWorkInstructions",
            .addTooltip = "iq.LBLAddNewWorkInstructions",
            .dialogTitle = "iq.LBLWorkInstructions",
            .columns = {GridColumn{"iq.LBLTitle"}, GridColumn{"iq.LBLAvailableAndApproved"},
                        GridColumn{"iq.LBLDocumentNumber"}, GridColumn{"iq.LBLRevisionNumber"}},
            .columnKeys = {QStringLiteral("workInstructionsTitle"), QStringLiteral("availabilityManner"),
                           QStringLiteral("documentName"), QStringLiteral("revisionNumber")},
            .editor = std::make_shared<WorkInstructionRowEditor>(rows, view),
            .isReadOnly = view->isReadOnly(),
            .dialogWidth = 600,
            .dialogHeight = 400,
            .fitTo = view};
}
