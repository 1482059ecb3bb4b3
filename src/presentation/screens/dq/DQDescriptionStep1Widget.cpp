/*
 * Runs the form for a description and one attached document. The constructor copies the record
 * into members, and buildFields() makes the fields from those members. Uploading or removing a
 * document first changes the members, among them _hasUploadedDocument, and then calls
 * buildFields() again, so the fields are replaced rather than updated. The description text
 * outlives such a rebuild because each change is copied into _description. The document name
 * reaches body() through the field's onSaved, so saving the fields has to come before body().
 */
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"

#include "domain/model/dq/DesignQualificationStep1.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// The document types the description takes (built outside the coroutine:
// nothing braced inside an await, CoroutineRules.h).
QStringList documentExtensions()
{
    return {QStringLiteral("xlsx"), QStringLiteral("pdf"), QStringLiteral("docx")};
}

QString textOf(const Json &value)
{
    // The name is held as raw JSON, so null or any other type is read as an empty text.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

DQDescriptionStep1Widget::DQDescriptionStep1Widget(StepView *view) : StepForm(view), _fileManager(this)
{
    const DesignQualificationStep1 record = view->recordAs<DesignQualificationStep1>();
    _description = record.description.value_or(QString());
    _shownDocumentName = textOf(record.serviceDocumentName);
    // 0 stands for no document, here and in removeDocument().
    _documentID = record.serviceDocumentID.value_or(0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    _fields = new QVBoxLayout;
    _fields->setSpacing(10);
    column->addLayout(_fields);
    column->addStretch(1);
    buildFields();
}

QString DQDescriptionStep1Widget::referenceText() const
{
    return tulvoText(QStringLiteral("dq.LBLDescriptionReference"));
}

// The fields are made anew whenever the document comes or goes: whether the
// description is required, and the document field's icon, follow it.
void DQDescriptionStep1Widget::buildFields()
{
    // The layout owns its items but not the widgets, so both are disposed of separately. The
    // widgets go by deleteLater() because the rebuild can start inside the icon handler of the
    // very field being replaced.
    while (QLayoutItem *item = _fields->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // Only one of the two is made below, depending on the mode; the other must not keep pointing
    // at a deleted widget.
    _documentField = nullptr;
    _documentLink = nullptr;

    const bool readOnly = view()->isReadOnly();
    // The validator captures this value, so a change of the flag takes effect only through a
    // rebuild.
    const bool required = !_hasUploadedDocument;
    _descriptionField = new TulvoFormTextBox(
        {.isMandatory = required,
         .labelText = "dq.LBLDescriptionstep1",
         .hintText = "dq.LBLEnterdescriptionstep1",
         .initialValue = _description,
         .validator = [required](const QString &text) -> std::optional<TrText> {
             if (required && text.isEmpty())
                 return TrText("dq.LBLPleaseprovidedescriptionstep1");
             return std::nullopt;
         },
         .onChanged = [this](const QString &text) { _description = text; },
         .onSaved = [this](const QString &text) { _description = text; },
         .maxLines = readOnly ? std::nullopt : std::optional<int>(10),
         .isReadOnly = readOnly,
         .maxWidth = QWIDGETSIZE_MAX},
        this);
    _descriptionField->setObjectName(QStringLiteral("description"));
    _fields->addWidget(_descriptionField);
    // The binding belongs to the field just made, so it is renewed with each rebuild.
    view()->bindEditField(_descriptionField, {.key = QStringLiteral("description"),
                                              .newValue = [this] { return _description; }});

    if (readOnly) {
        // The saved document as a link; it is not changed in edit mode.
        const DesignQualificationStep1 record = view()->recordAs<DesignQualificationStep1>();
        _fields->addWidget(new TulvoLabelText({.labelText = "dq.LBLUploadDescription"}, this));
        _documentLink = new TulvoLinkLabel({.fileName = textOf(record.serviceDocumentName),
                                            .attachmentID = QString::number(record.serviceDocumentID.value_or(0))},
                                           this);
        _documentLink->setObjectName(QStringLiteral("documentLink"));
        _fields->addWidget(_documentLink);
        return;
    }

    const QPointer<DQDescriptionStep1Widget> self(this);
    _documentField = new TulvoFormTextBox(
        {.labelText = "dq.LBLUploadDescription",
         .hintText = "dq.LBLEntrUploadDescription",
         .initialValue = _shownDocumentName,
         .onSaved =
             [this](const QString &text) {
                 // The user cannot type here, so the text is the name the field was built with.
                 // _documentNameToSave is set at this point only, not during upload or removal.
                 _shownDocumentName = text;
                 _documentNameToSave = text;
             },
         .maxLines = 1,
         .isAlwaysReadOnly = true,
         .suffixIcon = _hasUploadedDocument ? TulvoIcon::remove : TulvoIcon::attach,
         .onSuffixIconPressed =
             [self] {
                 if (!self)
                     return;
                 // The same flag chose the icon above, so the icon shown and the action taken
                 // agree.
                 if (self->_hasUploadedDocument)
                     self->removeDocument();
                 else
                     self->_uploadDescriptionDocument();
             },
         .isSuffixIconEnabled = true,
         .isHighlighted = true,
         .maxWidth = QWIDGETSIZE_MAX},
        this);
    _documentField->setObjectName(QStringLiteral("document"));
    _fields->addWidget(_documentField);
}

QCoro::Task<> DQDescriptionStep1Widget::_uploadDescriptionDocument()
{
    const QPointer<DQDescriptionStep1Widget> self(this);
    try {
        const auto uploaded = co_await _fileManager.pickAndUpload(this, view()->logBookID(), documentExtensions());
        // Without an upload result nothing changes. The form may also have been closed while the
        // file was being sent, so self is tested before any member is used.
        if (!uploaded || !self)
            co_return;
        _documentID = uploaded->attachmentID;
        _hasUploadedDocument = true;
        _shownDocumentName = TulvoFileService::uploadFileName(uploaded->path);
        // The reference goes on a line of its own: "Scale" becomes "Scale", a line break and the
        // reference, while an empty description becomes the reference alone.
        _description = _description.isEmpty() ? referenceText() : _description + QLatin1Char('\n') + referenceText();
        buildFields();
    } catch (...) {
        // The log entry needs the view, so nothing is logged once the form is gone.
        if (self)
            Errorlog::capture(view()->step().labels.view, QStringLiteral("_uploadDescriptionDocument"),
                              view()->step().labels.source, Errorlog::currentErrorText(), QString(), this);
    }
}

void DQDescriptionStep1Widget::removeDocument()
{
    _shownDocumentName.clear();
    // Takes back what the upload added: removing the reference leaves "Scale" and a line break,
    // and trimming drops the break. Every occurrence of the reference goes, as do blanks the user
    // left at either end.
    _description = _description.remove(referenceText()).trimmed();
    _documentID = 0;
    _hasUploadedDocument = false;
    buildFields();
}

Json DQDescriptionStep1Widget::body(const StepBodyValues &)
{
    Json body = Json::object();
    body["description"] = _description.toStdString();
    body["serviceDocumentName"] = _documentNameToSave.toStdString();
    // Without an upload or removal this is still the ID from the record, so saving keeps the link
    // to the stored document.
    body["serviceDocumentID"] = _documentID;
    return body;
}
