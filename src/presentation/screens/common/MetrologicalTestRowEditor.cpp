/*
 * Drives the dialog that adds, edits or shows one metrological test with its certificate, state
 * and links. buildFields copies the row into _draft, and the controls and the upload change only
 * that copy; commit hands it to MetrologicalTestRules, which stores it and updates the log
 * numbers, and then tells the owner the row's index. The certificate box and the link boxes are
 * rebuilt from the draft whenever it changes, so the draft is always changed first. While an
 * upload runs, _uploading locks the fields and makes check refuse, and forgetFields drops the
 * state when the dialog's fields go.
 */
#include "presentation/screens/common/MetrologicalTestRowEditor.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace testeditor {

QString notApplicable()
{
    return tulvoText(QStringLiteral("LBLNA"));
}

} // namespace testeditor

// The titles are translated when this is called. Their order matters, because the fixed tests are
// later recognised by row position: the second one is the linking row, and the two after it are
// what its links refer to.
std::vector<MetrologicalTests> MetrologicalTestRowEditor::defaultTests()
{
    return MetrologicalTestRules::fixedTests({tulvoText(QStringLiteral("LBLMinimuminitialweight")),
                                              tulvoText(QStringLiteral("LBLDAkkScalibrationcertificateissued")),
                                              tulvoText(QStringLiteral("LBLMeasuringdetermined")),
                                              tulvoText(QStringLiteral("LBLTracebilityofbalance"))});
}

QString MetrologicalTestRowEditor::logNumberOf(const QString &documentName)
{
    return MetrologicalTestRules::logNumberOf(documentName);
}

// Keeps a pointer to the caller's vector beside the base's own access, because a Done may change
// rows other than the one in the dialog. The vector must outlive the editor, but may grow or
// reallocate, since no row address is kept.
MetrologicalTestRowEditor::MetrologicalTestRowEditor(std::vector<MetrologicalTests> &rows, QString logBookID,
                                                     std::function<void(int)> stored, Options options)
    : RowEditorOf(rows), _all(&rows), _logBookID(std::move(logBookID)), _stored(std::move(stored)),
      _options(std::move(options))
{
}

// Sets the numbers and flags explicitly, so an added test carries 0 and false instead of unset
// values. With isDefault false it can be deleted later.
MetrologicalTests MetrologicalTestRowEditor::newRow() const
{
    MetrologicalTests row;
    row.testID = 0;
    row.documentID = 0;
    row.isDefault = false;
    row.isSelected = false;
    row.isMeasuringUncertaintyChecked = false;
    row.isTraceabilityOfBalanceChecked = false;
    return row;
}

bool MetrologicalTestRowEditor::isDeletable(int row) const
{
    // The range is tested first, so a bad index is refused before the vector is read: with five
    // rows, 5 and -1 both give false. A row whose isDefault is unset counts as an added one.
    return row >= 0 && row < rowCount() && !rows()[size_t(row)].isDefault.value_or(false);
}

// Reads _dialog and _uploading, so both must be up to date before it is called. Fixed tests are
// told by their position, not by their isDefault flag.
bool MetrologicalTestRowEditor::isTitleLocked() const
{
    // A predefined test keeps its title; an added one is locked while its certificate uploads.
    return _dialog.isReadOnly() || (_dialog.mode == Mode::Edit && MetrologicalTestRules::isFixedRow(_dialog.row))
           || (_uploading && _dialog.mode == Mode::Add);
}

void MetrologicalTestRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    // The dialog, the draft and the upload flag are set before any control is made, because
    // isTitleLocked and the show methods below read them.
    _dialog = dialog;
    _content = content;
    _draft = MetrologicalTestRules::draftOf(rows(), dialog.row);
    _uploading = false;

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const bool titleReadOnly = isTitleLocked();
    // marksTitle only decides whether the title is marked as mandatory; the validator refuses an
    // empty title in either case.
    _title = new TulvoFormTextBox({.isMandatory = _options.marksTitle,
                                   .labelText = "oq.LBLTesttitle",
                                   .hintText = "oq.LBLEnterthetesttitlehere",
                                   .initialValue = _draft.title,
                                   .validator = [](const QString &t) -> std::optional<TrText> {
                                       if (t.isEmpty())
                                           return TrText("ERREntertesttitle");
                                       return std::nullopt;
                                   },
                                   .inputFormatters = {.maxLength = maxLength},
                                   .maxLines = 1,
                                   .autofocus = !titleReadOnly,
                                   .isReadOnly = titleReadOnly,
                                   .isAlwaysReadOnly = titleReadOnly,
                                   .maxWidth = QWIDGETSIZE_MAX},
                                  content);
    _title->setObjectName(QStringLiteral("entryField0"));
    column->addWidget(_title);

    if (dialog.isStepReadOnly) {
        // Read-only: the certificate is a link that downloads and opens it.
        column->addWidget(new TrLabel("oq.LBLCalibrationcertificatenumber", labelTextStyle, content));
        // A failed download uses the same error line as a failed upload, and a later successful
        // one hides it again.
        auto *link = new TulvoLinkLabel({.fileName = _draft.documentName,
                                         .attachmentID = QString::number(_draft.documentID),
                                         .isInDialog = true,
                                         .onDownloadFinished = [this](bool failed) { showUploadError(failed); }},
                                        content);
        link->setObjectName(QStringLiteral("certificateLink"));
        column->addWidget(link);
    } else {
        // A layout of its own holds the certificate's place: the box is deleted and remade several
        // times, and would otherwise move to the end of the column. In the read-only branch the
        // slot is not made, which turns showCertificate into a no-op.
        _certificateSlot = new QVBoxLayout;
        _certificateSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(_certificateSlot);
        showCertificate();
    }

    // For an added test dialog.row holds no value, so the comparison is false and no links are
    // offered. The slot then stays unset and showLinks returns at once.
    if (dialog.row == linkingRow) {
        _linkSlot = new QVBoxLayout;
        _linkSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(_linkSlot);
        showLinks();
    }

    // The pick goes through choose and not straight into the draft, since a state can also change
    // the certificate.
    _state = makeChoiceField({.optionSet = 0, .label = "oq.LBLPerformancestate", .missingMessage = "ERREnterperformancestate"},
                             _draft.state, dialog.isReadOnly(), [this](const QString &text) { choose(text); }, content);
    _state->setObjectName(QStringLiteral("entryChoice"));
    column->addWidget(_state);

    // Made hidden, and shown only through showUploadError, so a failure appears inside the dialog.
    _uploadError = new TulvoLabel(tulvoText(QStringLiteral("LBLErrorduringcommunication")), content);
    _uploadError->setObjectName(QStringLiteral("uploadError"));
    _uploadError->setStyleSheet(QStringLiteral("color: #d32f2f;"));
    _uploadError->hide();
    column->addWidget(_uploadError);
    column->addStretch(1);
}

// Rebuilds the certificate box from the draft; call it after every change to the document or to
// _uploading. It does nothing when there is no slot or the fields are gone.
void MetrologicalTestRowEditor::showCertificate()
{
    if (!_certificateSlot || !_content)
        return;
    // The field is made anew: its icon follows whether a document is attached.
    if (_certificate)
        delete _certificate.data();
    // Any non-empty name counts, N/A included, so an N/A certificate also gets the remove icon.
    // The handler captures this value, so a press does what the icon shown stands for.
    const bool attached = !_draft.documentName.isEmpty();
    const bool viewing = _dialog.mode == Mode::View;
    _certificate = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "oq.LBLCalibrationcertificatenumber",
         .hintText = "oq.LBLUploadyourdocumenthere",
         .initialValue = _draft.documentName,
         .validator = [](const QString &t) -> std::optional<TrText> {
             if (t.isEmpty())
                 return TrText("ERREntercalibratecertificatenum");
             return std::nullopt;
         },
         .maxLines = 1,
         .isReadOnly = true,
         .isAlwaysReadOnly = true,
         .suffixIcon = attached ? TulvoIcon::remove : TulvoIcon::attach,
         .onSuffixIconPressed =
             [this, attached] {
                 if (attached)
                     removeDocument();
                 else
                     uploadDocument();
             },
         .isSuffixIconEnabled = !viewing && !_uploading,
         .isBusy = _uploading,
         .maxWidth = QWIDGETSIZE_MAX},
        _content);
    _certificate->setObjectName(QStringLiteral("certificate"));
    _certificateSlot->addWidget(_certificate);
}

void MetrologicalTestRowEditor::setUploading(bool uploading)
{
    // Set first, because isTitleLocked, showCertificate and showLinks all read the flag.
    _uploading = uploading;
    if (_title)
        _title->setReadOnly(isTitleLocked());
    if (_state)
        _state->setReadOnly(uploading || _dialog.isReadOnly());
    // No Cancel, Clear or Done while the upload runs.
    for (QWidget *at = _content; at; at = at->parentWidget())
        if (auto *box = qobject_cast<TulvoDialogbox *>(at)) {
            box->setBusy(uploading);
            break;
        }
    showCertificate();
    showLinks();
}

void MetrologicalTestRowEditor::showUploadError(bool shown)
{
    if (_uploadError)
        _uploadError->setVisible(shown);
}

void MetrologicalTestRowEditor::choose(const QString &state)
{
    // An N/A certificate stored in another language is N/A all the same.
    if (YesNo::isNA(_draft.documentName))
        _draft.documentName = testeditor::notApplicable();
    // The rules get the current language's N/A text, which is why a stored N/A name is first
    // brought into that language above.
    MetrologicalTestRules::choose(_draft, state, testeditor::notApplicable());
    // The draft is settled by now; the state field and the certificate box are only brought into
    // line with it.
    if (_state)
        _state->setValue(state);
    showCertificate();
}

// Picks a file, uploads it and attaches it to the draft. Both waits return control to the event
// loop, during which the screen may close, so the content is checked after each one before a
// member is touched.
QCoro::Task<> MetrologicalTestRowEditor::uploadDocument()
{
    // Goes null when the content widget is deleted and so serves as the sign that the editor's
    // fields are gone. A plain pointer could not tell.
    const QPointer<QWidget> content(_content);
    if (_uploading)
        co_return;
    // Logged also when the editor is gone with its screen by then.
    const QString logScreen = _options.logScreen;
    const QString logSource = _options.logSource;
    try {
        _files.setDialogParent(content);
        // No file means that the user cancelled the choice, which ends quietly: no error line, and
        // nothing has been locked yet.
        const std::optional<QString> picked = co_await _files.pickFile();
        if (!picked || !content)
            co_return;
        // Locks the dialog only once there is a file to send.
        setUploading(true);
        const std::optional<QString> attachment = co_await _files.uploadFile(*picked, _logBookID);
        if (!content)
            co_return;
        // A missing identifier is handled as a failure and takes the same way out as a network
        // error, through the catch below.
        if (!attachment)
            throw std::runtime_error("the upload gave no attachment identifier");
        bool ok = false;
        const qint64 id = attachment->toLongLong(&ok);
        // Text that is not wholly a number and numbers below 1 are refused: "12a" fails the
        // conversion, while "0" converts but fails the range. The draft is still unchanged then,
        // so an earlier certificate stays.
        if (!ok || id <= 0)
            throw std::runtime_error("the upload's attachment identifier is not a number: " + attachment->toStdString());
        // The name of the picked file, with its extension.
        MetrologicalTestRules::attach(_draft, id, QFileInfo(*picked).fileName(), tulvoText(QStringLiteral("LBLYes")));
        // Attaching passes the Yes text as the state, so the choice is refreshed from the draft.
        if (_state)
            _state->setValue(_draft.state);
        showUploadError(false);
        // Must follow attach, since it rebuilds the certificate box, which then shows the new name
        // and the remove icon.
        setUploading(false);
    } catch (...) {
        // Inside the dialog: its error line tells the user, no snack bar.
        Errorlog::capture(logScreen, QStringLiteral("_uploadDocument"), logSource, Errorlog::currentErrorText(),
                          QString(), content, true);
        if (content) {
            setUploading(false);
            showUploadError(true);
        }
    }
}

void MetrologicalTestRowEditor::removeDocument()
{
    // Changes only the draft, so the stored row keeps its certificate until Done.
    MetrologicalTestRules::removeDocument(_draft);
    showCertificate();
}

void MetrologicalTestRowEditor::showLinks()
{
    if (!_linkSlot || !_content)
        return;
    // The boxes are made anew: a box shows the tick it was made with.
    delete _measuringBox.data();
    delete _traceabilityBox.data();
    const bool readOnly = _dialog.isReadOnly() || _uploading;
    _measuringBox = new TulvoCheckBox({.value = _draft.measuring,
                                       .onChanged = [this](bool was) { _draft.measuring = !was; },
                                       .labelText = "LBLAppliesmeasuringdetermined",
                                       .height = 20,
                                       .isReadOnly = readOnly},
                                      _content);
    _measuringBox->setObjectName(QStringLiteral("measuringLink"));
    _linkSlot->addWidget(_measuringBox);
    _traceabilityBox = new TulvoCheckBox({.value = _draft.traceability,
                                          .onChanged = [this](bool was) { _draft.traceability = !was; },
                                          .labelText = "LBLAppliestracebilityofbalance",
                                          .height = 20,
                                          .isReadOnly = readOnly},
                                         _content);
    _traceabilityBox->setObjectName(QStringLiteral("traceabilityLink"));
    _linkSlot->addWidget(_traceabilityBox);
}

// The draft is changed first, because showLinks makes the box with the draft's value.
void MetrologicalTestRowEditor::setMeasuringLink(bool linked)
{
    _draft.measuring = linked;
    showLinks();
}

void MetrologicalTestRowEditor::setTraceabilityLink(bool linked)
{
    _draft.traceability = linked;
    showLinks();
}

bool MetrologicalTestRowEditor::check(QWidget *content, const Dialog &)
{
    // Enter while a certificate uploads: the test waits for it.
    if (_uploading)
        return false;
    // Hides the line of an earlier failed attempt, so that only the messages of this check remain.
    showUploadError(false);
    return checkFieldsAndChoices(content, {_state.data()});
}

void MetrologicalTestRowEditor::clearFields(const Dialog &dialog)
{
    // A locked title keeps its text both in the draft and in the box, so a fixed test cannot lose
    // its name.
    if (_title && !isTitleLocked())
        _draft.title.clear();
    // The rules get the row because what is cleared may depend on which test it is. The controls
    // are refreshed only afterwards, as they are rebuilt from the draft.
    MetrologicalTestRules::clear(_draft, dialog.row);
    if (_title && !isTitleLocked())
        _title->setText(QString());
    if (_state)
        _state->setValue(QString());
    showLinks();
    showUploadError(false);
    showCertificate();
}

void MetrologicalTestRowEditor::writeFields(MetrologicalTests &row, const Dialog &)
{
    // Done stores through the rules (commit); a row written otherwise gets the working values.
    row.testTitle = _title ? _title->text() : row.testTitle;
    row.performedState = _draft.state;
    row.documentName = _draft.documentName;
    row.documentID = _draft.documentID;
}

// Stores the draft through the rules and returns the index of the row. Meant to run after check
// has passed.
int MetrologicalTestRowEditor::commit(const Dialog &dialog)
{
    // Typing is not copied into the draft as it happens, so the title has to be fetched before the
    // draft is stored.
    if (_title)
        _draft.title = _title->text();
    // Without an index the draft is stored as a new test. The whole vector is passed since linked
    // tests may change too, and _numbers so that the owner finds the new log numbers afterwards.
    const std::optional<int> stored =
        MetrologicalTestRules::done(*_all, dialog.mode == Mode::Add ? std::nullopt : dialog.row, _draft, _numbers);
    // check() let only a complete test through.
    Q_ASSERT(stored);
    // Where assertions are compiled out, a refused draft falls back to the dialog's own row, or to
    // 0 for an added one.
    const int index = stored.value_or(dialog.row.value_or(0));
    // Called after the rows and the numbers are stored, because the owner reads both in this call.
    if (_stored)
        _stored(index);
    return index;
}

// The controls belong to the dialog, so only the pointers are dropped here. The null pointers make
// later calls such as showCertificate return early, and the empty draft keeps one test's values
// out of the next dialog.
void MetrologicalTestRowEditor::forgetFields()
{
    _content = nullptr;
    _title = nullptr;
    _certificate = nullptr;
    _certificateSlot = nullptr;
    _linkSlot = nullptr;
    _state = nullptr;
    _measuringBox = nullptr;
    _traceabilityBox = nullptr;
    _uploadError = nullptr;
    _draft = {};
    _uploading = false;
}

StepEntryList::Params metrologicalTestListParams(std::shared_ptr<MetrologicalTestRowEditor> editor, bool isReadOnly,
                                                 StepView *view)
{
    // columns and columnKeys belong together by position, so a new column needs its key at the
    // same place. The editor is shared, so it lives as long as either the list or its other owner
    // holds it.
    return {.title = "oq.LBLMetrologicaltests",
            .addTooltip = "LBLAddmetrologicaltest",
            .dialogTitle = "LBLAddmetrologicaltest",
            .columns = {GridColumn{"oq.LBLTest"}, GridColumn{"oq.LBLPerformedstate"}, GridColumn{"oq.LBLDocument"}},
            .columnKeys = {QStringLiteral("testTitle"), QStringLiteral("performedState"),
                           QStringLiteral("documentName")},
            .editor = std::move(editor),
            .isReadOnly = isReadOnly,
            .dialogWidth = 600,
            .dialogHeight = 520,
            .fitTo = view};
}
