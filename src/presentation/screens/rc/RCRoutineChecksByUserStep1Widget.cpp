/*
 * Asks whether the checks follow the test sequence and shows what the answer needs: Yes opens
 * instructions, interval and test weights and leads to step 2, No or N/A offers a document and
 * remarks and ends here. The constructor copies the saved record into members; answer(),
 * setCustomInstructions() and chooseInterval() change those members first, then the controls, and
 * finish with updateShown(). On saving, checkBeforeSave() decides whether the form is ready,
 * body() turns the members into JSON, and afterSaveAndNext() picks the way on.
 */
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"

#include "domain/model/rc/RoutineCheck.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/steps/StepRules.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QString rcText(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

// The test interval's options.
constexpr int rcIntervalOptions = 3;

// The custom interval, in whichever language it was saved.
bool isCustomInterval(const QString &interval)
{
    return ChoiceOption("pq.LBLCustom").matches(interval);
}

// The largest day count of a custom interval.
constexpr qint64 rcMaxIntervalDays = 998;

// Copies the saved rows, or gives an empty list where the record has none, and clears both flags
// so that no row starts out as default or selected. Fits any row type that has these two members.
template <class Row>
std::vector<Row> rcRows(const std::optional<std::vector<Row>> &rows)
{
    std::vector<Row> list = rows.value_or(std::vector<Row>{});
    for (Row &row : list) {
        row.isDefault = false;
        row.isSelected = false;
    }
    return list;
}

ColumnConfigPtr rcColumnWidth(double width)
{
    auto config = std::make_shared<ColumnConfig>();
    config->columnWidth = width;
    return config;
}

} // namespace

StepEntryList::Params RCRoutineChecksByUserStep1Widget::instructionListParams(std::vector<Instructions> &rows,
                                                                              bool isReadOnly, StepView *view)
{
    using Editor = TextFieldsRowEditor<Instructions>;
    // The editor works on the caller's vector, the same one body() reads later, so the vector has
    // to outlive the list. Each field pairs a member with its label, hint and error text.
    auto editor = std::make_shared<Editor>(
        rows, QList<Editor::Field>{
                  {&Instructions::instructionsTitle,
                   {"pq.LBLStepTitle", "pq.LBLEnterTheStepTitle", "pq.LBLPleaseProvideStepTitle"}},
                  {&Instructions::instructionsDescription, {"LBLDescription", {}, "pq.LBLPleaseProvideDescriptionOnStep"}, 10}});
    return {.title = "pq.LBLCustomisedInstruction",
            .addTooltip = "pq.LBLAddSteps",
            .dialogTitle = "pq.LBLAddSteps",
            .columns = {{"pq.LBLStepTitle"}, {"LBLDescription"}},
            .columnKeys = {"instructionsTitle", "instructionsDescription"},
            .editor = std::move(editor),
            .isReadOnly = isReadOnly,
            .dialogWidth = 510,
            .dialogHeight = 270,
            .fitTo = view,
            .isTitleMandatory = true};
}

StepEntryList::Params RCRoutineChecksByUserStep1Widget::testWeightListParams(std::vector<TestWeights> &rows,
                                                                             bool isReadOnly, StepView *view)
{
    using Editor = TextFieldsRowEditor<TestWeights>;
    // The dialog labels use text keys of their own, ending in Popup, while the column headers
    // below use the shorter ones; only the rating shares one key. A changed wording may therefore
    // be needed in both places.
    auto editor = std::make_shared<Editor>(
        rows,
        QList<Editor::Field>{
            {&TestWeights::weightRating, {"pq.LBLRating", "pq.LBLEnterTheRating", "pq.LBLPleaseProvideRating"}},
            {&TestWeights::weightClass,
             {"pq.LBLWeightClassPopup", "pq.LBLEnterTheWeightClass", "pq.LBLPleaseProvideWeightClass"}},
            {&TestWeights::errorLimit,
             {"pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup", "pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML",
              "pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML"}},
            {&TestWeights::dAkksIssuedOn,
             {"pq.LBLDaaksCalibrationCertificateIssuedOnPopup", "pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn",
              "pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn"}},
            {&TestWeights::errorBalance,
             {"pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup", "pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance",
              "pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance"}},
            {&TestWeights::testSubstanceNumber,
             {"pq.LBLSerialNumberTestSubstanceNumberPopup", "pq.LBLEnterTheSerialNumberTestSubstanceNumber",
              "pq.LBLPleaseProvideSerialNumberTestSubstanceNumber"}}},
        true);
    // The column keys follow the order of the columns, so a new column needs its key at the same
    // position, and a field in the editor above if it is to be entered.
    return {.title = "pq.LBLTestWeights",
            .addTooltip = "pq.LBLAddTestWeights",
            .dialogTitle = "pq.LBLAddTestWeights",
            .columns = {{"pq.LBLRating"},
                        {"pq.LBLWeightClass"},
                        {"pq.LBLErrorLimitOfWeightClassAsPerOIML"},
                        {"pq.LBLDaaksCalibrationCertificateIssuedOn"},
                        {"pq.LBLMaxAdmissibleReadOutErrorOfBalance"},
                        {"pq.LBLSerialNumberTestSubstanceNumber", rcColumnWidth(150)}},
            .columnKeys = {"weightRating", "weightClass", "errorLimit", "dAkksIssuedOn", "errorBalance",
                           "testSubstanceNumber"},
            .editor = std::move(editor),
            .isReadOnly = isReadOnly,
            .dialogWidth = 510,
            .dialogHeight = 650,
            .fitTo = view};
}

RCRoutineChecksByUserStep1Widget::RCRoutineChecksByUserStep1Widget(StepView *view)
    : StepForm(view), _fileManager(this)
{
    // The members are filled before any control is built, because the controls, the list
    // parameters and rebuildDocumentField() take their first values from them.
    const RoutineCheck record = view->recordAs<RoutineCheck>();
    _answer = record.testSequence.value_or(QString());
    // Anything but the exact text "Yes", a missing value included, counts as not ticked; body()
    // writes "Yes" or "No" to match.
    _isCustomInstructions = record.routineTests.value_or(QString()) == QLatin1String("Yes");
    _instructions = rcRows(record.instructions);
    _interval = record.testInterval.value_or(QString());
    _testWeights = rcRows(record.testWeights);
    _documentName = record.userDefinedTestDocumentName.value_or(QString());
    _documentID = record.userDefinedTestDocumentID.value_or(0);
    const bool readOnly = view->isReadOnly();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(14);

    auto *top = new QHBoxLayout;
    top->setSpacing(30);
    _question = new TulvoRadioButton({.optionSet = 0,
                                      .value = _answer,
                                      .onChanged = [this](int, const QString &text) { answer(text); },
                                      .labelText = "pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence",
                                      .isMandatory = true,
                                      .errorText = "pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence",
                                      .isReadOnly = readOnly},
                                     this);
    _question->setObjectName(QStringLiteral("testSequence"));
    view->bindEditField(_question, {.key = QStringLiteral("testSequence")});
    // The question takes the room the document field leaves: its label is not cut.
    top->addWidget(_question, 1, Qt::AlignTop);
    // A fixed place in the top row whose content rebuildDocumentField() can replace without
    // touching the rest of the layout. It has to exist before that call.
    _documentSlot = new QWidget(this);
    _documentSlot->setLayout(new QVBoxLayout);
    _documentSlot->layout()->setContentsMargins(0, 0, 0, 0);
    top->addWidget(_documentSlot, 1, Qt::AlignTop);
    column->addLayout(top);
    rebuildDocumentField();

    // The Yes section.
    _yesSection = new QWidget(this);
    _yesSection->setObjectName(QStringLiteral("yesSection"));
    auto *yes = new QVBoxLayout(_yesSection);
    yes->setContentsMargins(0, 0, 0, 0);
    yes->setSpacing(14);
    // onChanged brings the state before the click, so the handler gets the opposite.
    _customBox = new TulvoCheckBox({.value = _isCustomInstructions,
                                    .onChanged = [this](bool before) { setCustomInstructions(!before); },
                                    .labelText = "pq.LBLCustomisedStandardWork",
                                    .height = 20,
                                    .width = 500,
                                    .isReadOnly = readOnly},
                                   _yesSection);
    _customBox->setObjectName(QStringLiteral("routineTests"));
    yes->addWidget(_customBox);

    // The list and its error line share one block, so that updateShown() can hide both at once
    // when the box is not ticked.
    _instructionBlock = new QWidget(_yesSection);
    auto *block = new QVBoxLayout(_instructionBlock);
    block->setContentsMargins(0, 0, 0, 0);
    _instructionList = new StepEntryList(instructionListParams(_instructions, readOnly, view), _instructionBlock);
    _instructionList->setObjectName(QStringLiteral("instructions"));
    block->addWidget(_instructionList);
    _instructionsError = new TrLabel("pq.LBLPleaseprovidecustomisedinstructions", errorLabelTextStyle, _instructionBlock);
    _instructionsError->setObjectName(QStringLiteral("instructionsError"));
    _instructionsError->setVisible(false);
    block->addWidget(_instructionsError);
    yes->addWidget(_instructionBlock);

    _intervalField = new TulvoRadioButton({.optionSet = rcIntervalOptions,
                                           .value = _interval,
                                           .onChanged = [this](int, const QString &text) { chooseInterval(text); },
                                           .labelText = "pq.LBLTestConfirmationInterval",
                                           .isMandatory = true,
                                           .errorText = "pq.LBLPleaseProvideTestConfirmationInterval",
                                           .isReadOnly = readOnly},
                                          _yesSection);
    _intervalField->setObjectName(QStringLiteral("testInterval"));
    view->bindEditField(_intervalField, {.key = QStringLiteral("testInterval")});
    yes->addWidget(_intervalField);

    _dayCount = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "pq.LBLRoutineintervalindays",
         .hintText = "qr.LBLEntertheinterval",
         .initialValue = record.routineIntervalDays.value_or(QString()),
         .validator = [this](const QString &text) -> std::optional<TrText> {
             // checkBeforeSave() validates the whole widget, so this box has to pass by itself
             // while another interval is chosen. With a custom interval "998" passes, "999" fails
             // and an empty text gets its own message.
             if (!isCustomInterval(_interval))
                 return std::nullopt;
             if (text.isEmpty())
                 return TrText("pq.LBLPleaseprovideinputforRoutineTestinterval");
             bool isNumber = false;
             const qint64 days = text.toLongLong(&isNumber);
             // A number too long for the check is too large as well.
             if (!isNumber || days > rcMaxIntervalDays)
                 return TrText("qr.LBLEntertheinterval");
             return std::nullopt;
         },
         .inputFormatters = InputFormat::digitsOnly(),
         .maxLines = 1,
         .isReadOnly = readOnly},
        _yesSection);
    _dayCount->setObjectName(QStringLiteral("routineIntervalDays"));
    view->bindEditField(_dayCount, {.key = QStringLiteral("routineIntervalDays")});
    yes->addWidget(_dayCount);

    _weightList = new StepEntryList(testWeightListParams(_testWeights, readOnly, view), _yesSection);
    _weightList->setObjectName(QStringLiteral("testWeights"));
    yes->addWidget(_weightList);
    column->addWidget(_yesSection);

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("routineCheckRemarks"),
                                           .value = record.routineCheckRemarks.value_or(QString()),
                                           .maxLines = 12,
                                           .minHeight = 100});
    column->addWidget(_remarks);
    column->addStretch(1);
    // Comes last because it sets the visibility of controls from all the sections above, which
    // must exist by now.
    updateShown();
}

bool RCRoutineChecksByUserStep1Widget::isYes() const
{
    return YesNo::isYes(_answer);
}

bool RCRoutineChecksByUserStep1Widget::isNoOrNA() const
{
    return YesNo::isNoOrNA(_answer);
}

QString RCRoutineChecksByUserStep1Widget::documentFieldText() const
{
    return _documentName;
}

void RCRoutineChecksByUserStep1Widget::rebuildDocumentField()
{
    QLayout *slot = _documentSlot->layout();
    // Taking an item out of the layout does not delete its widget, so the widget and the item are
    // disposed of separately. The old widget is hidden at once because deleteLater() waits for the
    // event loop, and it would otherwise show beside the new one.
    while (QLayoutItem *item = slot->takeAt(0)) {
        // Deleted later: this may run inside the old field's own icon handler.
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // Both pointers are cleared, as the old widgets are on their way out; one of the two is set
    // again below, the link when read-only and the text box otherwise.
    _documentField = nullptr;
    _documentLink = nullptr;

    if (view()->isReadOnly()) {
        slot->addWidget(new TulvoLabelText({.labelText = "dq.LBLUploadDescription"}, _documentSlot));
        _documentLink = new TulvoLinkLabel({.fileName = _documentName, .attachmentID = QString::number(_documentID)},
                                           _documentSlot);
        _documentLink->setObjectName(QStringLiteral("documentLink"));
        slot->addWidget(_documentLink);
        return;
    }
    const QPointer<RCRoutineChecksByUserStep1Widget> self(this);
    // The name cannot be typed; it changes only through the icon. The icon is fixed when the box
    // is built, so each change of _hasUploaded has to be followed by a rebuild.
    _documentField = new TulvoFormTextBox({.labelText = "oq.LBLUploadyourdocumenthere",
                                           .hintText = "oq.LBLUploadyourdocumenthere",
                                           .initialValue = _documentName,
                                           .maxLines = 1,
                                           .isAlwaysReadOnly = true,
                                           .suffixIcon = _hasUploaded ? TulvoIcon::remove : TulvoIcon::attach,
                                           .onSuffixIconPressed =
                                               [self] {
                                                   if (!self)
                                                       return;
                                                   // One icon serves both actions: with an upload in
                                                   // place it removes the document, otherwise it starts
                                                   // an upload.
                                                   if (self->_hasUploaded)
                                                       self->removeDocument();
                                                   else
                                                       self->_uploadDocument();
                                               },
                                           .isSuffixIconEnabled = true,
                                           .isHighlighted = true},
                                          _documentSlot);
    _documentField->setObjectName(QStringLiteral("userDefinedTestDocumentName"));
    slot->addWidget(_documentField);
}

void RCRoutineChecksByUserStep1Widget::updateShown()
{
    // Without an answer both flags are false, so only the question is visible. Yes and No or N/A
    // then show opposite parts of the form.
    const bool yes = isYes();
    const bool noOrNA = isNoOrNA();
    _documentSlot->setVisible(noOrNA);
    _yesSection->setVisible(yes);
    // The block and the day count lie inside the Yes section, so they appear only when that
    // section is visible too.
    _instructionBlock->setVisible(_isCustomInstructions);
    _dayCount->setVisible(isCustomInterval(_interval));
    _remarks->setVisible(noOrNA);
    StepView *stepView = view();
    stepView->setStepperShown(yes);
    // Read-only, Yes goes on to the acceptance; No and N/A end here.
    stepView->setFooterNext(yes, !yes);
}

void RCRoutineChecksByUserStep1Widget::answer(const QString &text)
{
    if (view()->isReadOnly())
        return;
    // The answer is stored first, because isYes(), isNoOrNA() and updateShown() all read _answer.
    _answer = text;
    _question->setValue(text);
    if (isYes()) {
        // Each answer drops what belongs to the other, so that hidden values are not saved. After
        // a change from Yes to N/A and back, the instructions, interval and weights start empty
        // again.
        _documentName.clear();
        _documentID = 0;
        _hasUploaded = false;
        _remarks->setText(QString());
        // The field shows the name and icon it was built with, so it is rebuilt after the values
        // are cleared.
        rebuildDocumentField();
    } else if (isNoOrNA()) {
        _isCustomInstructions = false;
        _customBox->setChecked(false);
        // The lists show these vectors, so each one is emptied first and its list refreshed
        // afterwards.
        _instructions.clear();
        _instructionList->refresh();
        _interval.clear();
        _intervalField->setValue(QString());
        _dayCount->setText(QString());
        _testWeights.clear();
        _weightList->refresh();
    }
    updateShown();
}

void RCRoutineChecksByUserStep1Widget::setCustomInstructions(bool ticked)
{
    if (view()->isReadOnly())
        return;
    _isCustomInstructions = ticked;
    _customBox->setChecked(ticked);
    // Unticking hides the rows but keeps them in _instructions, so they are back when the box is
    // ticked again. Only the error mark is reset.
    if (!ticked)
        _instructionsError->setVisible(false);
    updateShown();
}

void RCRoutineChecksByUserStep1Widget::chooseInterval(const QString &text)
{
    if (view()->isReadOnly())
        return;
    _interval = text;
    _intervalField->setValue(text);
    // A day count belongs to the custom interval alone. Going from custom with "30" to another
    // option empties the box, and coming back to custom asks for a new number.
    if (!isCustomInterval(text))
        _dayCount->setText(QString());
    updateShown();
}

QCoro::Task<> RCRoutineChecksByUserStep1Widget::_uploadDocument()
{
    const QPointer<RCRoutineChecksByUserStep1Widget> self(this);
    try {
        const auto uploaded = co_await _fileManager.pickAndUpload(this, view()->logBookID());
        // Without an upload result the document stays as it was. The widget is checked too, since
        // it can be deleted while the file dialog or the upload is running.
        if (!uploaded || !self)
            co_return;
        _documentID = uploaded->attachmentID;
        _hasUploaded = true;
        // The name as the file system gives it, up to its first full stop.
        _documentName = QFileInfo(uploaded->path).fileName().section(QLatin1Char('.'), 0, 0);
        // Runs after the name and the flag are set, so the new box shows the name with the remove
        // icon.
        rebuildDocumentField();
    } catch (...) {
        if (self)
            Errorlog::capture(view()->step().labels.view, QStringLiteral("_uploadDocument"),
                              view()->step().labels.formSource(), Errorlog::currentErrorText(), QString(), this);
    }
}

void RCRoutineChecksByUserStep1Widget::removeDocument()
{
    // Clears the form's reference to the document and brings the attach icon back; nothing is sent
    // from here, the change goes out with the next body().
    _documentName.clear();
    _documentID = 0;
    _hasUploaded = false;
    rebuildDocumentField();
}

bool RCRoutineChecksByUserStep1Widget::checkBeforeSave()
{
    // With No or N/A nothing is mandatory, neither the document nor the remarks, so the form can
    // be saved at once.
    if (isNoOrNA())
        return true;
    // The checks run from top to bottom and all of them run, so each mark is set or cleared in one
    // go; first keeps the topmost failing control. With no answer the question and the interval
    // are both marked, and the view points at the question.
    QWidget *first = nullptr;
    const bool missingAnswer = _answer.isEmpty();
    _question->setShowError(missingAnswer);
    if (missingAnswer)
        first = _question;
    const bool missingInstructions = _isCustomInstructions && _instructions.empty();
    _instructionsError->setVisible(missingInstructions);
    if (missingInstructions && !first)
        first = _instructionList->title();
    // Asked for in addition to the validators, which let an empty interval pass: the day count is
    // checked only when custom is chosen.
    const bool missingInterval = _interval.isEmpty();
    _intervalField->setShowError(missingInterval);
    if (missingInterval && !first)
        first = _intervalField;
    // Runs the validators of the text boxes, among them the one of the day count.
    QWidget *invalid = TulvoForm::validate(this);
    if (invalid && !first)
        first = invalid;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

Json RCRoutineChecksByUserStep1Widget::body(const StepBodyValues &values)
{
    // The keys are the same for every answer; parts that do not apply go out empty. Custom with
    // "30" sends "30" as text, another interval sends an empty text.
    const bool custom = isCustomInterval(_interval);
    Json body = Json::object();
    body["testSequence"] = _answer.toStdString();
    body["routineTests"] = _isCustomInstructions ? "Yes" : "No";
    Json instructions = Json::array();
    for (const Instructions &row : _instructions)
        instructions.push_back(row.toJson());
    body["instructions"] = std::move(instructions);
    body["testInterval"] = _interval.toStdString();
    body["routineIntervalDays"] = (custom ? _dayCount->text() : QString()).toStdString();
    body["userDefinedTestDocumentName"] = _documentName.toStdString();
    body["userDefinedTestDocumentID"] = _documentID;
    // Remarks are sent only with No or N/A, the answers under which the box is visible.
    body["routineCheckRemarks"] = (isNoOrNA() ? values.remark(_remarks->text()) : QString()).toStdString();
    Json weights = Json::array();
    for (const TestWeights &row : _testWeights)
        weights.push_back(row.toJson());
    body["testWeights"] = std::move(weights);
    body["userId"] = values.userID.toStdString();
    return body;
}

void RCRoutineChecksByUserStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    if (isYes()) {
        // The name of the ID entry comes from the step's own description, so it is not fixed here.
        const std::string key = view()->step().q().idKey.toStdString();
        StepRouteValues values = StepRules::afterSave(view()->route(), 2);
        // An ID in the server's answer replaces the one in the route, so that step 2 opens on the
        // record just saved. The tests go from object to key to integer, as each needs the one
        // before; if one fails, the values from StepRules::afterSave() stay.
        if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
            values.qualificationID = answer.data[key].get<qint64>();
        view()->openStep(2, values);
        return;
    }
    // With No or N/A there is no second step: the popup reports success, and its callback reloads
    // the stepper if a progress provider exists at that moment.
    confirmationPopup(
        this,
        [] {
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->reLoadStepper(true);
        },
        rcText("pq.LBLRoutinechecksuccess1"),
        {.isReloaderPopup = true, .textcontent2 = rcText("pq.LBLPerformancequalificationsuccess2")});
}

void RCRoutineChecksByUserStep1Widget::next()
{
    try {
        // Works on a copy of the route. A completed check opens step 2 read-only, one that is not
        // completed opens it for editing, and the draft mark is cleared in both cases.
        StepRouteValues values = view()->route();
        values.isReadOnly = values.isCompleted;
        values.isSavedDraft = false;
        view()->openStep(2, values);
    } catch (...) {
        const StepLogLabels &labels = view()->step().labels;
        Errorlog::capture(labels.view, QStringLiteral("_nextRC2"), labels.formSource(), Errorlog::currentErrorText(),
                          QString(), this);
    }
}
