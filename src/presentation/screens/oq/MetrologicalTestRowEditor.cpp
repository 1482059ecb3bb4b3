/*
 * Edits one metrological test in a dialog and keeps the predefined tests in line with each other
 * when it is stored. buildFields() copies the row into plain members and builds the widgets; after
 * that the members hold everything but the title, and each change to them rebuilds the widgets
 * that show it. writeFields() copies the members into a row, and commit() then passes the second
 * test's certificate on to the tests linked to it. Predefined tests are found by position, so the
 * first four rows must keep their order.
 */
#include "presentation/screens/oq/MetrologicalTestRowEditor.h"

#include "presentation/common/Constants.h"
#include "presentation/common/TrLabel.h"
#include "presentation/common/TulvoIcon.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/helpers/Errorlog.h"
#include "presentation/localisation/Localisation.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace oqtests {

QString notApplicable()
{
    return tulvoText(QStringLiteral("LBLNA"));
}

// A test that lends nothing any more: no certificate, no state.
void emptyTest(MetrologicalTests &row)
{
    row.documentName = QString();
    row.documentID = 0;
    row.performedState = QString();
}

} // namespace oqtests

// commit() finds these tests by index: entry 1 lends, entry 2 follows the measuring link and entry
// 3 the traceability link. A key inserted in between would send certificates to the wrong test.
std::vector<MetrologicalTests> MetrologicalTestRowEditor::defaultTests()
{
    std::vector<MetrologicalTests> rows;
    for (const char *key : {"LBLMinimuminitialweight", "LBLDAkkScalibrationcertificateissued",
                            "LBLMeasuringdetermined", "LBLTracebilityofbalance"}) {
        MetrologicalTests row;
        row.testID = 0;
        row.testTitle = tulvoText(QString::fromLatin1(key));
        row.performedState = QString();
        row.documentID = 0;
        row.documentName = QString();
        row.isMeasuringUncertaintyChecked = false;
        row.isTraceabilityOfBalanceChecked = false;
        row.isDefault = true;
        row.isSelected = false;
        rows.push_back(row);
    }
    return rows;
}

QString MetrologicalTestRowEditor::logNumberOf(const QString &documentName)
{
    // The match is case-sensitive and takes the first hit: "K12.pdf" gives "K12" and "a.pdf.pdf"
    // gives "a", while "K12.PDF" and a name without the ending, such as the N/A text, come back
    // whole.
    const qsizetype end = documentName.indexOf(QLatin1String(".pdf"));
    return end < 0 ? documentName : documentName.left(end);
}

// _all points to the caller's vector, not to a copy, because commit() changes other tests than the
// edited one. The vector must outlive the editor.
MetrologicalTestRowEditor::MetrologicalTestRowEditor(std::vector<MetrologicalTests> &rows, QString logBookID,
                                                     std::function<void(int)> stored)
    : RowEditorOf(rows), _all(&rows), _logBookID(std::move(logBookID)), _stored(std::move(stored))
{
}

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
    return row >= 0 && row < rowCount() && !rows()[size_t(row)].isDefault.value_or(false);
}

// The members are filled before any widget is made, since showCertificate() and showLinks() draw
// from them, both here and on later rebuilds.
void MetrologicalTestRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    _dialog = dialog;
    _content = content;
    const MetrologicalTests &row = copy();
    _name = row.documentName.value_or(QString());
    _chosen = row.performedState.value_or(QString());
    _documentID = row.documentID.value_or(0);
    _measuring = row.isMeasuringUncertaintyChecked.value_or(false);
    _traceability = row.isTraceabilityOfBalanceChecked.value_or(false);
    _uploading = false;

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // A predefined test keeps its title.
    const bool fixedTitle = dialog.mode == Mode::Edit && dialog.row && *dialog.row < predefinedRows;
    // With four predefined rows, editing row 3 locks the title, while editing row 4 leaves it open
    // unless the dialog is read-only.
    const bool titleReadOnly = dialog.isReadOnly() || fixedTitle;
    _title = new TulvoFormTextBox({.isMandatory = true,
                                   .labelText = "oq.LBLTesttitle",
                                   .hintText = "oq.LBLEnterthetesttitlehere",
                                   .initialValue = row.testTitle.value_or(QString()),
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
        auto *link = new TulvoLinkLabel({.fileName = _name,
                                         .attachmentID = QString::number(_documentID),
                                         .isInDialog = true},
                                        content);
        link->setObjectName(QStringLiteral("certificateLink"));
        column->addWidget(link);
    } else {
        // A layout of its own keeps the field's place in the column, because showCertificate()
        // deletes the field and makes it again.
        _certificateSlot = new QVBoxLayout;
        _certificateSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(_certificateSlot);
        showCertificate();
    }

    if (dialog.row == linkingRow) {
        _linkSlot = new QVBoxLayout;
        _linkSlot->setContentsMargins(0, 0, 0, 0);
        column->addLayout(_linkSlot);
        showLinks();
    }

    _state = makeChoiceField({.optionSet = 0, .label = "oq.LBLPerformancestate", .missingMessage = "ERREnterperformancestate"},
                             _chosen, dialog.isReadOnly(), [this](const QString &text) { choose(text); }, content);
    _state->setObjectName(QStringLiteral("entryChoice"));
    column->addWidget(_state);

    _uploadError = new QLabel(tulvoText(QStringLiteral("LBLErrorduringcommunication")), content);
    _uploadError->setObjectName(QStringLiteral("uploadError"));
    _uploadError->setStyleSheet(QStringLiteral("color: #d32f2f;"));
    _uploadError->hide();
    column->addWidget(_uploadError);
    column->addStretch(1);
}

// Rebuilds the certificate field from _name, _uploading and the dialog's mode, so these must be
// set before the call. The handler captures attached as it was at this build, so a press does what
// the icon shows.
void MetrologicalTestRowEditor::showCertificate()
{
    if (!_certificateSlot || !_content)
        return;
    // The field is made anew: its icon follows whether a document is attached.
    if (_certificate)
        delete _certificate.data();
    const bool attached = !_name.isEmpty();
    const bool viewing = _dialog.mode == Mode::View;
    _certificate = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "oq.LBLCalibrationcertificatenumber",
         .hintText = "oq.LBLUploadyourdocumenthere",
         .initialValue = _name,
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

// Locks the title, the state and the links while a file is on its way. The certificate's icon is
// disabled too, so it cannot start a second upload.
void MetrologicalTestRowEditor::setUploading(bool uploading)
{
    _uploading = uploading;
    // A title that is locked for good is left alone; otherwise the end of an upload would open it
    // for editing.
    if (_title && !(_dialog.isReadOnly() || (_dialog.mode == Mode::Edit && _dialog.row && *_dialog.row < predefinedRows)))
        _title->setReadOnly(uploading);
    if (_state)
        _state->setReadOnly(uploading || _dialog.isReadOnly());
    showCertificate();
    showLinks();
}

// Keeps the certificate in step with the state. N/A puts its own text in as the name, which fills
// the mandatory field without a document. Any other state drops the name only if it is that text,
// so "K12.pdf" survives a change from Yes to No but not a detour through N/A.
void MetrologicalTestRowEditor::choose(const QString &state)
{
    _chosen = state;
    if (_state)
        _state->setValue(state);
    const QString na = oqtests::notApplicable();
    if (state == na) {
        _name = na;
        // No document stands behind the N/A text, so the ID of an earlier upload must go as well.
        _documentID = 0;
    } else if (!state.isEmpty() && (_name.isEmpty() || _name == na)) {
        _name.clear();
        _documentID = 0;
    }
    showCertificate();
}

// Works in three stages: pick, upload, take over the result. The dialog may close during either
// wait, so the content widget is tested after each one.
QCoro::Task<> MetrologicalTestRowEditor::uploadDocument()
{
    // Watches the dialog this upload began in. _content would not do: by then it may belong to a
    // dialog opened later, which would receive this file.
    const QPointer<QWidget> content(_content);
    try {
        const std::optional<QString> picked = co_await _files.pickFile();
        if (!picked || !content)
            co_return;
        setUploading(true);
        const std::optional<QString> attachment = co_await _files.uploadFile(*picked, _logBookID);
        if (!content)
            co_return;
        bool ok = false;
        // A missing answer leaves ok false, and so does text that is not a whole number. Both
        // count as a failed upload, and the earlier certificate stays.
        const qint64 id = attachment ? attachment->toLongLong(&ok) : 0;
        if (!ok) {
            setUploading(false);
            if (_uploadError)
                _uploadError->show();
            co_return;
        }
        // The ID and the name must be set before choose(), which resets both when it finds an
        // empty or N/A name.
        _documentID = id;
        // The name of the picked file, with its extension.
        _name = QFileInfo(*picked).fileName();
        if (_uploadError)
            _uploadError->hide();
        choose(tulvoText(QStringLiteral("LBLYes")));
        setUploading(false);
    } catch (...) {
        // The icon's handler does not wait for the task, so an exception has to end here. It is
        // logged even if the dialog has gone.
        Errorlog::capture(QStringLiteral("metrologicaltest widget"), QStringLiteral("_uploadDocument"),
                          QStringLiteral("metrologicalteststep3"), Errorlog::currentErrorText(), QString());
        if (content) {
            setUploading(false);
            if (_uploadError)
                _uploadError->show();
        }
    }
}

void MetrologicalTestRowEditor::removeDocument()
{
    _name.clear();
    _documentID = 0;
    showCertificate();
}

// Returns at once unless buildFields() made the link slot, which it does for the second test
// alone. That lets setUploading() call it for every row.
void MetrologicalTestRowEditor::showLinks()
{
    if (!_linkSlot || !_content)
        return;
    // The boxes are made anew: a box shows the tick it was made with.
    delete _measuringBox.data();
    delete _traceabilityBox.data();
    const bool readOnly = _dialog.isReadOnly() || _uploading;
    // The handler takes the tick as it was before the click, hence the inversion: false coming in
    // means the link is now on.
    _measuringBox = new TulvoCheckBox({.value = _measuring,
                                       .onChanged = [this](bool was) { _measuring = !was; },
                                       .labelText = "LBLAppliesmeasuringdetermined",
                                       .height = 20,
                                       .isReadOnly = readOnly},
                                      _content);
    _measuringBox->setObjectName(QStringLiteral("measuringLink"));
    _linkSlot->addWidget(_measuringBox);
    _traceabilityBox = new TulvoCheckBox({.value = _traceability,
                                          .onChanged = [this](bool was) { _traceability = !was; },
                                          .labelText = "LBLAppliestracebilityofbalance",
                                          .height = 20,
                                          .isReadOnly = readOnly},
                                         _content);
    _traceabilityBox->setObjectName(QStringLiteral("traceabilityLink"));
    _linkSlot->addWidget(_traceabilityBox);
}

void MetrologicalTestRowEditor::setMeasuringLink(bool linked)
{
    _measuring = linked;
    showLinks();
}

void MetrologicalTestRowEditor::setTraceabilityLink(bool linked)
{
    _traceability = linked;
    showLinks();
}

bool MetrologicalTestRowEditor::check(QWidget *content, const Dialog &)
{
    if (_uploadError)
        _uploadError->hide();
    return checkFieldsAndChoices(content, {_state.data()});
}

// Empties the dialog's values but not a predefined test's title, which is locked and could not be
// typed in again.
void MetrologicalTestRowEditor::clearFields(const Dialog &dialog)
{
    if (_title && !(dialog.row && *dialog.row < predefinedRows))
        _title->setText(QString());
    _name.clear();
    _documentID = 0;
    _chosen.clear();
    if (_state)
        _state->setValue(QString());
    if (dialog.row == linkingRow) {
        setMeasuringLink(false);
        setTraceabilityLink(false);
    }
    if (_uploadError)
        _uploadError->hide();
    showCertificate();
}

void MetrologicalTestRowEditor::writeFields(MetrologicalTests &row, const Dialog &dialog)
{
    row.testTitle = _title ? _title->text() : row.testTitle;
    row.performedState = _chosen;
    row.documentName = _name;
    row.documentID = _documentID;
    if (dialog.row == linkingRow) {
        row.isMeasuringUncertaintyChecked = _measuring;
        row.isTraceabilityOfBalanceChecked = _traceability;
    }
}

// Stores the test, then updates the linked ones. If the second test has "K12.pdf", ID 7 and the
// measuring link ticked, Done copies name, ID and state into row 2. Unticking the link later
// empties row 2; a link that was off before and after leaves it as it is.
int MetrologicalTestRowEditor::commit(const Dialog &dialog)
{
    std::vector<MetrologicalTests> &all = *_all;
    // The links as they stood before this Done.
    const bool wasMeasuring = all.size() > size_t(linkingRow)
                              && all[linkingRow].isMeasuringUncertaintyChecked.value_or(false);
    const bool wasTraceability = all.size() > size_t(linkingRow)
                                 && all[linkingRow].isTraceabilityOfBalanceChecked.value_or(false);
    // The old links are read above because storing the test replaces them. _measuring and
    // _traceability are still needed below, so forgetFields() must not run before commit() has
    // ended.
    const int stored = RowEditorOf::commit(dialog);
    // The size test guards the fixed indexes 2 and 3 used below.
    if (dialog.mode == Mode::Edit && all.size() >= size_t(predefinedRows)) {
        if (stored == linkingRow) {
            const MetrologicalTests &lender = all[linkingRow];
            const auto lend = [&lender](MetrologicalTests &row) {
                row.documentName = lender.documentName;
                row.documentID = lender.documentID;
                row.performedState = lender.performedState;
            };
            // A link that stays ticked lends again at every Done, so a changed certificate reaches
            // the third test too.
            if (_measuring)
                lend(all[2]);
            else if (wasMeasuring)
                oqtests::emptyTest(all[2]);
            if (_traceability)
                lend(all[3]);
            else if (wasTraceability)
                oqtests::emptyTest(all[3]);
        } else if (stored == 2) {
            // The third test stands on its own now.
            all[linkingRow].isMeasuringUncertaintyChecked = false;
        } else if (stored == 3) {
            // Without this, the next Done on the second test would overwrite the certificate just
            // stored for the fourth.
            all[linkingRow].isTraceabilityOfBalanceChecked = false;
        }
    }
    if (_stored)
        _stored(stored);
    return stored;
}

// Only lets go of the widgets, which are children of the content widget and are not deleted here.
// With both slots null, a late showCertificate() or showLinks() does nothing.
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
    _name.clear();
    _chosen.clear();
    _documentID = 0;
    _measuring = false;
    _traceability = false;
    _uploading = false;
}

// Headings and keys belong together by position, so columns and columnKeys must be changed
// together.
StepEntryList::Params metrologicalTestListParams(std::shared_ptr<MetrologicalTestRowEditor> editor, bool isReadOnly,
                                                 StepView *view)
{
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
