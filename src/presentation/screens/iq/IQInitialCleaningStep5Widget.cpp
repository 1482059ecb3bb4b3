/*
 * Builds the initial cleaning form, in which one answer governs several others: whether cleaning
 * instructions are available. While it is Yes, the place of storage, document number and document
 * are shown, and the two texts are required; otherwise they are hidden and emptied.
 * answerInstructions() applies a change, isInstructionsYes() is what the other methods ask, and
 * showInstructionRows() follows it. Uploading and removing a document both end in
 * buildDocumentCell(), which remakes the cell from the current state. body() gathers fields and
 * document state for a save, while bindEditFields() sets up the changes to a recorded step.
 */
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/model/iq/InstallationQualificationStep5.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/DateFieldCheck.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/logbook/LogbookDateRules.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <iterator>
#include <utility>
#include <QPointer>
#include <QVBoxLayout>

namespace iqstep5 {

// Holds for place of storage, document number and performer; the remarks box is given no such
// limit.
constexpr int textMaxLength = 500;

// These keys find values in the record and also serve as object names, which bindEditFields()
// reads back as edit keys. body() spells the same names out itself, so a change has to be made in
// both places.
const QString instructionsKey = QStringLiteral("cleaningInstructions");
const QString placeOfStorageKey = QStringLiteral("placeOfStorage");
const QString documentNumberKey = QStringLiteral("cleaningDocumentNumber");
const QString performedDateKey = QStringLiteral("performedDate");
const QString remarksKey = QStringLiteral("cleaningRemarks");

using YesNo::isNoOrNA;
using YesNo::isYes;

// A text asked for, and kept, only while the instructions are available.
struct InstructionText {
    // Only a reference, so the key must live as long as this object. The keys are defined above in
    // this same file and are therefore initialised before the two constants that refer to them.
    const QString &key;
    const char *label;
    const char *hint;
    const char *error;
};

const InstructionText placeOfStorage{placeOfStorageKey, "iq.LBLPlaceOfStorage", "iq.LBLEnterThePlaceStorage",
                                     "iq.LBLPleaseProvideInputForPlaceOfStorage"};
const InstructionText documentNumber{documentNumberKey, "iq.LBLDocumentNumber", "iq.LBLEnterDocumentNumber",
                                     "iq.LBLPleaseProvideInputForDocumentNumber"};

// The number a document proposes: its name up to the first ".".
QString proposedDocumentNumber(const QString &fileName)
{
    // "SOP-12.rev3.pdf" has its first dot at 6 and gives "SOP-12". A name without a dot is taken
    // whole, and one that starts with a dot gives an empty proposal.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString storedText(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

Json storedValue(const Json &record, const QString &key)
{
    // Looking a key up in something that is no object is ruled out first. A missing key gives a
    // null value, which performedDateForScreen() shows as an empty box.
    if (!record.is_object())
        return Json();
    const auto it = record.find(key.toStdString());
    return it == record.end() ? Json() : *it;
}

} // namespace iqstep5

// The logbook ID is not needed, as the only thing read is the signed-in user's name. It is shown
// as the performer while the step is editable.
QCoro::Task<QString> IQInitialCleaningStep5Widget::prepare(QString)
{
    const std::optional<QString> first = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appFirstName"));
    const std::optional<QString> last = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appLastName"));
    co_return PersonName::fullName(first, last);
}

QString IQInitialCleaningStep5Widget::performedDateForServer(const QString &screenDate)
{
    // A draft may hold no day, or one typed only in part: it is stored as the
    // empty date, never as a day nobody entered.
    return DateTimeHelper::toServerDateOrEmpty(screenDate);
}

QString IQInitialCleaningStep5Widget::performedDateForScreen(const Json &stored)
{
    // Nothing stored, the empty date or an unreadable one: the box stays
    // empty, so that the required check asks for the day.
    const std::optional<QString> date =
        stored.is_string() ? std::optional<QString>(QString::fromStdString(stored.get<std::string>())) : std::nullopt;
    // Covers the missing value too, so a null or a number in the record ends here and is not
    // converted.
    if (DateTimeHelper::isEmptyDate(date))
        return QString();
    return DateTimeHelper::toShortDateForGrid(date).value_or(QString());
}

IQInitialCleaningStep5Widget::IQInitialCleaningStep5Widget(StepView *view, const QString &userFullName)
    : StepForm(view), _fileManager(this)
{
    const InstallationQualificationStep5 record = view->recordAs<InstallationQualificationStep5>();
    const bool readOnly = view->isReadOnly();
    // Has to be set before the fields are made: the condition below and makeInstructionText() both
    // decide by it.
    _instructions = iqstep5::storedText(record.cleaningInstructions);
    // Without Yes the instructions' details are not kept.
    if (isInstructionsYes()) {
        // With another answer the two members stay empty, so a document left in the record is not
        // written back by body().
        _documentName = iqstep5::storedText(record.cleaningDocumentName);
        _documentID = record.cleaningDocumentID.value_or(0);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    // Two columns of fields; a hidden row takes no room. Made in form order:
    // the validators run in it.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    // Expressions inside braces are evaluated from left to right, so the six fields are made row
    // by row. Making them as arguments of an ordinary call would leave that order open, and with
    // it the order in which errors are found.
    const std::pair<QWidget *, QWidget *> rows[] = {
        {makeInstructionsField(), _placeOfStorage = makeInstructionText(iqstep5::placeOfStorage)},
        {_documentNumber = makeInstructionText(iqstep5::documentNumber), makeDocumentRow()},
        // An editable step is performed by whoever fills it in.
        {makePerformedDateField(),
         makePerformedByField(readOnly ? iqstep5::storedText(record.cleaningPerformedby) : userFullName)},
    };
    for (int row = 0; row < int(std::size(rows)); ++row) {
        grid->addWidget(rows[row].first, row, 0, Qt::AlignTop);
        grid->addWidget(rows[row].second, row, 1, Qt::AlignTop);
    }

    _remarks = new TulvoFormTextBox({.labelText = "iq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = iqstep5::storedText(record.cleaningRemarks),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(iqstep5::remarksKey);
    column->addWidget(_remarks);
    column->addStretch(1);

    // Both calls use the field pointers, so they come after all fields are made. Hiding the rows
    // last also gives a step without Yes its short form from the start.
    bindEditFields();
    showInstructionRows();
}

TulvoRadioButton *IQInitialCleaningStep5Widget::makeInstructionsField()
{
    const bool readOnly = view()->isReadOnly();
    // The button reports a choice through answerInstructions(), which keeps _instructions and the
    // fields that depend on it in step.
    _instructionsField = new TulvoRadioButton(
        {.optionSet = 0,
         .value = _instructions,
         .onChanged = [this](int, const QString &text) { answerInstructions(text); },
         .labelText = "iq.LBLAreCleaningInstructionAvailable",
         .isMandatory = true,
         .errorText = "iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable",
         .isReadOnly = readOnly},
        this);
    _instructionsField->setObjectName(iqstep5::instructionsKey);
    return _instructionsField;
}

TulvoFormTextBox *IQInitialCleaningStep5Widget::makeInstructionText(const iqstep5::InstructionText &text)
{
    TulvoFormTextBox *box = makeText(text.key, text.label, text.hint, text.error);
    // makeText() fills the box from the record. Without Yes that text is dropped, or the hidden
    // box would still hand it to body().
    if (!isInstructionsYes())
        box->setText(QString());
    return box;
}

QWidget *IQInitialCleaningStep5Widget::makeDocumentRow()
{
    // This outer widget lasts as long as the form and only its content is remade.
    // showInstructionRows() can therefore show or hide it without knowing what the cell holds.
    _documentRow = new QWidget(this);
    _documentRow->setObjectName(QStringLiteral("cleaningDocument"));
    _documentCell = new QGridLayout(_documentRow);
    _documentCell->setContentsMargins(0, 0, 0, 0);
    buildDocumentCell();
    return _documentRow;
}

TulvoFormTextBox *IQInitialCleaningStep5Widget::makePerformedDateField()
{
    const bool readOnly = view()->isReadOnly();
    const QPointer<IQInitialCleaningStep5Widget> self(this);
    _performedDate = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "iq.LBLPerformedDate",
         .hintText = "LBLDatepattern",
         .initialValue = performedDateForScreen(iqstep5::storedValue(view()->record(), iqstep5::performedDateKey)),
         .validator = [](const QString &text) -> std::optional<TrText> {
             if (text.isEmpty())
                 return TrText("iq.LBLPleaseProvideInputForPerformedDate");
             // No value means a malformed date, an empty string a valid one, and other text the
             // reason for refusal. The empty box is dealt with before, so that it gets its own
             // message.
             const std::optional<QString> failure = DateFieldCheck::dateValidation(text);
             if (!failure)
                 return TrText("LBLInvalidDateFormat");
             if (!failure->isEmpty())
                 return TrText::plain(*failure);
             return std::nullopt;
         },
         .inputFormatters = InputFormat::screenDate(),
         .maxLines = 1,
         .isReadOnly = readOnly,
         // Editable: the calendar is always there; read-only: while the date is edited.
         .suffixIcon = readOnly ? std::nullopt : std::optional<int>(TulvoIcon::date),
         .onSuffixIconPressed =
             [self] {
                 if (self)
                     self->selectPerformedDate();
             },
         .isSuffixIconEnabled = true,
         .showSuffixIconWhileEditing = readOnly},
        this);
    _performedDate->setObjectName(iqstep5::performedDateKey);
    return _performedDate;
}

TulvoFormTextBox *IQInitialCleaningStep5Widget::makePerformedByField(const QString &performer)
{
    // Never typed: the name is the signed-in user's or, in a read-only step, the recorded one. The
    // required check thus fails only when no name was found.
    _performedBy = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "iq.LBLInitialCleaningPerformedBy",
         .hintText = "iq.LBLEnterNameWhoPerformedInitialCleaning",
         .initialValue = performer,
         .validator = [](const QString &text) -> std::optional<TrText> {
             if (text.isEmpty())
                 return TrText("iq.LBLPleaseProvideInputForInitialCleaningPerformedBy");
             return std::nullopt;
         },
         .inputFormatters = {.maxLength = iqstep5::textMaxLength},
         .maxLines = 1,
         .isReadOnly = true,
         .isAlwaysReadOnly = true},
        this);
    _performedBy->setObjectName(QStringLiteral("cleaningPerformedby"));
    return _performedBy;
}

void IQInitialCleaningStep5Widget::bindEditFields()
{
    // This answer carries more than itself: dependentChanges() adds the two texts that change with
    // it, and setDependentsEditing() unlocks them during the edit. The performer and the document
    // get no binding and so can't be changed here.
    view()->bindEditField(_instructionsField,
                          {.key = iqstep5::instructionsKey,
                           .newValue = [this] { return _instructions; },
                           .check = [this] { return checkBeforeEdit(); },
                           .dependentChanges = [this] { return dependentChanges(); },
                           .onEditing = [this](bool isEditing) { setDependentsEditing(isEditing); }});
    // The pointer is copied into each closure, because the loop variable is gone when the closures
    // run.
    for (TulvoFormTextBox *box : {_placeOfStorage, _documentNumber, _remarks})
        view()->bindEditField(box, {.key = box->objectName(),
                                    .newValue = [box] { return box->text(); },
                                    .check = [this] { return checkBeforeEdit(); }});
    view()->bindEditField(_performedDate,
                          {.key = iqstep5::performedDateKey,
                           .newValue =
                               [this] { return DateTimeHelper::toLongDateTimeForServer(_performedDate->text()); },
                           .check = [this] { return checkBeforeEdit(); },
                           .historyOptions = {.isDatePickerField = true}});

    // Leaving edit mode while the answer is still being edited would otherwise leave the two
    // dependent boxes open for typing.
    connect(view(), &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            setDependentsEditing(false);
    });
}

bool IQInitialCleaningStep5Widget::isInstructionsYes() const
{
    return iqstep5::isYes(_instructions);
}

TulvoFormTextBox *IQInitialCleaningStep5Widget::makeText(const QString &key, const char *label, const char *hint,
                                                         const char *error)
{
    auto *box = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = label,
         .hintText = hint,
         .initialValue = StepRules::fieldText(view()->record(), key),
         // Asked for only while the instructions are available.
         .validator = [this, error](const QString &text) -> std::optional<TrText> {
             // The answer is looked up at each check and not when the box is made. Switching from
             // Yes to No thus lifts the requirement at once, without a new box.
             if (isInstructionsYes() && text.isEmpty())
                 return TrText(error);
             return std::nullopt;
         },
         .inputFormatters = {.maxLength = iqstep5::textMaxLength},
         .maxLines = 1,
         .isReadOnly = view()->isReadOnly()},
        this);
    box->setObjectName(key);
    return box;
}

// The document cell is made anew whenever the document comes or goes: the
// upload box's icon follows it.
void IQInitialCleaningStep5Widget::buildDocumentCell()
{
    // takeAt() gives null once the layout is empty, which ends the loop. The widgets go through
    // deleteLater() because this method can run from the upload box's own icon press, and an
    // immediate delete would destroy the box while its handler is running. The layout item doesn't
    // own the widget, so it is deleted apart.
    while (QLayoutItem *item = _documentCell->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // The old widgets are on their way out, so the pointers must not keep them. Afterwards just
    // one is set: the link in a read-only step, the upload box in an editable one.
    _documentField = nullptr;
    _documentLink = nullptr;
    QWidget *cell = _documentCell->parentWidget();

    // Takes name and ID from the record, not from _documentName and _documentID, so the link shows
    // what is stored even while an edit has emptied those members.
    if (view()->isReadOnly()) {
        // The stored document as a link; it is not changed in edit mode.
        const InstallationQualificationStep5 record = view()->recordAs<InstallationQualificationStep5>();
        // The caption as a text box's label: level with the document number's.
        auto *caption = new TulvoLabelText({.labelText = "dq.LBLUploadDescription"}, cell);
        caption->setMinimumHeight(TulvoLabelText::fieldLabelHeight);
        _documentCell->setVerticalSpacing(0);
        _documentCell->addWidget(caption, 0, 0);
        _documentLink = new TulvoLinkLabel({.fileName = iqstep5::storedText(record.cleaningDocumentName),
                                            .attachmentID = QString::number(record.cleaningDocumentID.value_or(0))},
                                           cell);
        _documentLink->setObjectName(QStringLiteral("cleaningDocumentLink"));
        _documentCell->addWidget(_documentLink, 1, 0);
        return;
    }

    const QPointer<IQInitialCleaningStep5Widget> self(this);
    // The box is locked against typing, and its icon is the only way to change the document. The
    // icon is fixed here from _isDocumentUploaded, the same flag the press checks, so whoever
    // changes the flag must rebuild the cell.
    _documentField = new TulvoFormTextBox({.labelText = "iq.LBLUploadinitialcleaningdocument",
                                           .hintText = "iq.LBLUploadinitialcleaningdocument",
                                           .initialValue = _documentName,
                                           .maxLines = 1,
                                           .isAlwaysReadOnly = true,
                                           .suffixIcon = _isDocumentUploaded ? TulvoIcon::remove : TulvoIcon::attach,
                                           .onSuffixIconPressed =
                                               [self] {
                                                   if (!self)
                                                       return;
                                                   if (self->_isDocumentUploaded)
                                                       self->removeDocument();
                                                   else
                                                       self->uploadCleaningDocument();
                                               },
                                           .isSuffixIconEnabled = true},
                                          cell);
    _documentField->setObjectName(QStringLiteral("cleaningDocumentName"));
    _documentCell->addWidget(_documentField, 0, 0);
}

void IQInitialCleaningStep5Widget::showInstructionRows()
{
    const bool yes = isInstructionsYes();
    // Changes visibility alone. Emptying the fields is left to answerInstructions(), so calling
    // this again loses no input.
    _placeOfStorage->setVisible(yes);
    _documentNumber->setVisible(yes);
    _documentRow->setVisible(yes);
}

void IQInitialCleaningStep5Widget::answerInstructions(const QString &text)
{
    _instructions = text;
    _instructionsField->setValue(text);
    // Whatever hangs on Yes is emptied, not just hidden, so that body() and dependentChanges() see
    // empty texts and no old document. Going from Yes to No and back therefore starts with empty
    // fields.
    if (!isInstructionsYes()) {
        _documentName.clear();
        _proposedNumber.clear();
        _documentID = 0;
        _isDocumentUploaded = false;
        _documentNumber->setText(QString());
        _placeOfStorage->setText(QString());
        // Comes after the flag and name are reset, since the cell is made from them.
        buildDocumentCell();
    }
    showInstructionRows();
}

QCoro::Task<> IQInitialCleaningStep5Widget::uploadCleaningDocument()
{
    // The form may be closed while the picker or the upload is still running; self tells whether
    // its members still exist.
    const QPointer<IQInitialCleaningStep5Widget> self(this);
    try {
        // Without extensions the picker offers PDF documents only.
        const auto uploaded = co_await _fileManager.pickAndUpload(this, view()->logBookID());
        // No result means there is nothing to take over, and the document held so far stays as it
        // was.
        if (!uploaded || !self)
            co_return;
        _documentID = uploaded->attachmentID;
        _isDocumentUploaded = true;
        _documentName = TulvoFileService::uploadFileName(uploaded->path);
        // The file's name only proposes a number: one the user typed stays.
        if (_documentNumber->text().isEmpty()) {
            // Remembered so that removeDocument() can tell a proposed number from a typed one.
            // With "A7" already typed, uploading "SOP-12.pdf" leaves both the box and
            // _proposedNumber as they are.
            _proposedNumber = iqstep5::proposedDocumentNumber(_documentName);
            _documentNumber->setText(_proposedNumber);
        }
        buildDocumentCell();
    } catch (...) {
        if (self)
            Errorlog::capture(view()->step().labels.view, QStringLiteral("_uploadCleaningDocument"),
                              view()->step().labels.formSource(), Errorlog::currentErrorText(), QString(), this);
    }
}

void IQInitialCleaningStep5Widget::removeDocument()
{
    // Clears only what the form holds; no service is called. If "SOP-12" was proposed and still
    // stands, it goes too, but after the user has changed it to "SOP-12b" it stays.
    _documentName.clear();
    // The number goes with the document only when the document gave it.
    if (!_proposedNumber.isEmpty() && _documentNumber->text() == _proposedNumber)
        _documentNumber->setText(QString());
    // Not before the comparison above, which needs the old proposal. Cleared here, it can't match
    // a number typed later.
    _proposedNumber.clear();
    _documentID = 0;
    _isDocumentUploaded = false;
    buildDocumentCell();
}

void IQInitialCleaningStep5Widget::selectPerformedDate()
{
    try {
        // The text in the box goes in, so the bounds carry the day the picker opens with. The same
        // rule supplies the first and last day that can be picked.
        const DatePickerBounds bounds = LogbookDateRules::installationPicker(_performedDate->text());
        const std::optional<QDate> picked = TulvoDatePicker::pick(this, bounds.initial, bounds.first, bounds.last);
        if (picked)
            _performedDate->setText(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(*picked, QTime(0, 0))));
    } catch (...) {
        Errorlog::capture(view()->step().labels.view, QStringLiteral("_selectDatePicker"),
                          view()->step().labels.formSource(), Errorlog::currentErrorText(), QString(), this);
    }
}

bool IQInitialCleaningStep5Widget::checkBeforeSave()
{
    // The radio button is checked by hand, apart from the validators. Passing the result on in
    // both cases also removes an error mark left by an earlier attempt.
    const bool missing = _instructions.isEmpty();
    _instructionsField->setShowError(missing);
    // Runs even when the answer is missing, so that the user sees the faults of all fields in one
    // go.
    QWidget *invalid = TulvoForm::validate(this);
    // The question stands first in the form, so it wins over a faulty text when the user is led to
    // the first error.
    QWidget *first = missing ? _instructionsField : invalid;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

bool IQInitialCleaningStep5Widget::checkBeforeEdit()
{
    if (!TulvoForm::validate(this))
        return true;
    // Unlike checkBeforeSave() this gives a general message and doesn't lead to a field; returning
    // false refuses the change.
    errorSnackBar(this, tulvoText(QStringLiteral("LBLErrorwhileChangingTheData")));
    return false;
}

std::vector<EditedFieldTransaction> IQInitialCleaningStep5Widget::dependentChanges() const
{
    const Json &record = view()->record();
    const QString saved = StepRules::fieldText(record, iqstep5::instructionsKey);
    // Only a step into or out of Yes touches the other two texts. From No to Yes sets toYes, and
    // the list holds the answer and both new texts; from Yes to No sets fromYes, and the texts are
    // recorded as emptied. A change between No and NA sets neither flag and returns an empty list.
    const bool toYes = iqstep5::isNoOrNA(saved) && iqstep5::isYes(_instructions);
    const bool fromYes = iqstep5::isYes(saved) && iqstep5::isNoOrNA(_instructions);
    if (!toYes && !fromYes)
        return {};
    // The document's name and identifier are not part of the edit.
    return {EditDataManager::fieldChange(iqstep5::instructionsKey, _instructions, saved),
            EditDataManager::fieldChange(iqstep5::placeOfStorageKey, _placeOfStorage->text(),
                                StepRules::fieldText(record, iqstep5::placeOfStorageKey)),
            EditDataManager::fieldChange(iqstep5::documentNumberKey, _documentNumber->text(),
                                StepRules::fieldText(record, iqstep5::documentNumberKey))};
}

void IQInitialCleaningStep5Widget::setDependentsEditing(bool isEditing)
{
    // In a read-only step the boxes open only while the answer is being edited, so that a new Yes
    // can be completed in the same edit. In an editable step the first condition is false, and the
    // boxes stay open whatever is passed.
    for (TulvoFormTextBox *box : {_placeOfStorage, _documentNumber})
        box->setReadOnly(view()->isReadOnly() && !isEditing);
}

Json IQInitialCleaningStep5Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    body["cleaningInstructions"] = _instructions.toStdString();
    body["cleaningDocumentNumber"] = _documentNumber->text().toStdString();
    // Goes out as 0 when there is no document, as after removeDocument() or an answer other than
    // Yes; the name is then empty too.
    body["cleaningDocumentID"] = _documentID;
    body["cleaningDocumentName"] = _documentName.toStdString();
    body["placeOfStorage"] = _placeOfStorage->text().toStdString();
    // Takes the conversion that accepts an unfinished date, because a draft is stored without a
    // valid day.
    body["performedDate"] = performedDateForServer(_performedDate->text()).toStdString();
    body["cleaningRemarks"] = values.remark(_remarks->text()).toStdString();
    body["cleaningPerformedby"] = _performedBy->text().toStdString();
    return body;
}
