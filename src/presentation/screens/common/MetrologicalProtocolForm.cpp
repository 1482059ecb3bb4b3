/*
 * Builds a metrological protocol's form from the step record and turns it back into JSON.
 * prepare() runs first and reads the user and common values; the constructor then copies the
 * loaded protocol and fills the test rows. The make functions create controls and file them by
 * JSON key in shared maps, which the checks and protocol() later walk, so a control made elsewhere
 * is neither written nor found by key. addMetrology() hands the test rows by address to the parts
 * object, and sectionsProtocol() merges that object's values over what protocol() collected.
 */
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/StepEntryList.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "repository/AuthLoginRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/StepRules.h"

#include <QFrame>
#include <QPointer>
#include <QVBoxLayout>
#include <stdexcept>

namespace protocolform {

// The widget parameter is unused; it is there because labels are given the function itself, not a
// finished style.
TextStyle titleStyle(const QWidget *)
{
    return {tulvoFont(18, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

QFrame *protocolDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return line;
}

} // namespace protocolform

// The titles are translated here and stored as plain text, so rows already made keep their wording
// if the language changes later. The list order is the row order.
std::vector<MetrologicalTests> MetrologicalProtocolForm::defaultTests()
{
    std::vector<MetrologicalTests> rows;
    for (const char *title : {"LBLMinimuminitialweight", "LBLDAkkScalibrationcertificateissued",
                              "LBLMeasuringdetermined", "LBLTracebilityofbalance"}) {
        MetrologicalTests row;
        row.testID = 0;
        row.testTitle = tulvoText(QString::fromLatin1(title));
        row.performedState = QString();
        row.documentID = 0;
        row.documentName = QString();
        row.isMeasuringUncertaintyChecked = false;
        row.isTraceabilityOfBalanceChecked = false;
        row.isDefault = true;
        row.isSelected = false;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString MetrologicalProtocolForm::screenDate(const QString &serverDate)
{
    // The stored empty date must not reach the formatter, or the field would show a day in 1753
    // instead of staying blank.
    if (DateTimeHelper::isEmptyDate(serverDate))
        return QString();
    return DateTimeHelper::toShortDateForUI(serverDate);
}

QString MetrologicalProtocolForm::serverDate(const QString &screenDate)
{
    return DateTimeHelper::toServerDateOrEmpty(screenDate);
}

// The ID is taken by value because a coroutine can outlive its caller's argument across a
// co_await. A missing stored user ID is passed on as an empty string, and the lookup's result
// decides whether the load goes on.
QCoro::Task<MetrologicalProtocolForm::Prepared> MetrologicalProtocolForm::prepare(QString logBookID)
{
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    const bool offline = co_await StepFlow::isOffline();
    User user;
    if (offline)
        user = co_await LogBookData().getUserDetails(userID);
    else
        user = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    // Checked before the common values are read, so the form never opens with an incomplete name
    // for makePerson() to write into the protocol.
    if (!user.data || !user.data->firstName || !user.data->lastName)
        throw std::runtime_error("the logged-in user has no first and last name");
    Prepared prepared;
    prepared.userFullName = PersonName::fullName(user.data->firstName, user.data->lastName);
    prepared.commonValues = co_await StepFlow::commonValues(logBookID);
    co_return prepared;
}

MetrologicalProtocolForm::MetrologicalProtocolForm(StepView *view, QString protocolKey)
    : StepForm(view), _protocolKey(std::move(protocolKey)), _answers(view)
{
    const Json &record = view->record();
    const auto loaded = record.is_object() ? record.find(_protocolKey.toStdString()) : record.end();
    // A copy, so a later reload of the view's record leaves it alone. If the key is absent or
    // holds no object, _loaded stays null, and isNewProtocol() relies on exactly that.
    if (record.is_object() && loaded != record.end() && loaded->is_object())
        _loaded = *loaded;
    // Only a new protocol gets the default tests. A loaded one without a test array keeps an empty
    // list rather than having the four rows put back.
    if (isNewProtocol()) {
        _testRows = defaultTests();
    } else if (const auto tests = _loaded.find("metrologicalTests"); tests != _loaded.end() && tests->is_array()) {
        for (const Json &row : *tests)
            _testRows.push_back(MetrologicalTests::fromJson(row));
    }
    // Read-only, a certificate shows by its name without ".pdf", a row without one as N/A.
    if (view->isReadOnly()) {
        for (MetrologicalTests &row : _testRows) {
            // The name is cut at the first ".pdf": "scale7.pdf" has it at index 6 and becomes
            // "scale7". A name without it keeps its full length, since indexOf() then gives -1.
            // The match is case-sensitive.
            const QString name = row.documentName.value_or(QString());
            row.documentName = name.isEmpty() ? tulvoText(QStringLiteral("LBLNA"))
                                              : name.left(name.indexOf(QLatin1String(".pdf")) < 0
                                                              ? name.size()
                                                              : name.indexOf(QLatin1String(".pdf")));
        }
    }
}

// Reads the constructor's copy, which gives the controls their initial values; recordedValue()
// reads the view's current record instead.
QString MetrologicalProtocolForm::loadedText(const QString &key) const
{
    return StepRules::fieldText(_loaded, key);
}

// The record is looked up afresh on every call, because edit mode reloads it after a recorded
// change and a stored reference or copy would give the old value. A missing protocol reads as
// empty text.
QString MetrologicalProtocolForm::recordedValue(const QString &key) const
{
    const Json &record = view()->record();
    const auto protocol = record.is_object() ? record.find(_protocolKey.toStdString()) : record.end();
    if (!record.is_object() || protocol == record.end() || !protocol->is_object())
        return QString();
    return StepRules::fieldText(*protocol, key);
}

// Adding the answer to _answers is all it takes to make it required and saved: missingAnswer() and
// protocol() both go through _answers.keys(). The order of the calls is therefore the order in
// which gaps are reported.
TulvoRadioButton *MetrologicalProtocolForm::makeAnswer(const QString &key, const char *label, const char *error)
{
    return _answers.add(this, key, loadedText(key), {.label = label, .missing = error},
                        {.check = [this] { return checkBeforeEdit(); }});
}

TulvoFormTextBox *MetrologicalProtocolForm::makeText(const QString &key, const char *label, const char *hint,
                                                     const char *error, const QString &initial, bool isMultiLine)
{
    // Without an error key the validator stays empty and the field is optional; the same null also
    // drops the mandatory mark below.
    FieldValidator validator;
    if (error)
        validator = [error](const QString &text) -> std::optional<TrText> {
            if (text.isEmpty())
                return TrText(error);
            return std::nullopt;
        };
    const bool readOnly = view()->isReadOnly();
    // One line by default. A multi-line box has six lines while it can be filled in, and no line
    // limit when read-only, so a long stored text isn't held to six.
    std::optional<int> lines = 1;
    if (isMultiLine)
        lines = readOnly ? std::nullopt : std::optional<int>(6);
    auto *box = new TulvoFormTextBox({.isMandatory = error != nullptr,
                                      .labelText = label,
                                      .hintText = hint,
                                      .initialValue = initial,
                                      .validator = std::move(validator),
                                      .maxLines = lines,
                                      .isReadOnly = readOnly,
                                      .maxWidth = isMultiLine ? QWIDGETSIZE_MAX : 500},
                                     this);
    box->setObjectName(key);
    _texts.insert(key, box);
    // The lambdas read the box and run the check when they are called, so the recorded value is
    // what the user has typed by then, not the initial text.
    view()->bindEditField(box, {.key = key,
                                .newValue = [box] { return box->text(); },
                                .check = [this] { return checkBeforeEdit(); }});
    return box;
}

TulvoFormTextBox *MetrologicalProtocolForm::makeDate(const QString &key, MaintenanceDate which, const char *label,
                                                     const char *error)
{
    const bool readOnly = view()->isReadOnly();
    // The icon's handler holds a guarded pointer, which turns null once the form is destroyed, so
    // a late press does nothing instead of reaching a dead object.
    const QPointer<MetrologicalProtocolForm> self(this);
    auto *box = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = label,
         .hintText = "LBLDatepattern",
         .initialValue = screenDate(loadedText(key)),
         .validator = [which, error](const QString &text) -> std::optional<TrText> {
             // The rules pick the message themselves: they get the kind of date, the text and the
             // field's own error key, and return the key to show, or nothing when the date is
             // accepted.
             const std::optional<QString> failure = MaintenanceDateRules::errorKey(which, text, error);
             if (failure)
                 return TrText::key(*failure);
             return std::nullopt;
         },
         .inputFormatters = InputFormat::screenDate(),
         .maxLines = 1,
         .isReadOnly = readOnly,
         // Editable: the calendar is always there; read-only: while the date is edited.
         .suffixIcon = TulvoIcon::date,
         .onSuffixIconPressed =
             [self, key, which] {
                 if (self)
                     self->openDatePicker(key, which);
             },
         .isSuffixIconEnabled = true,
         .showSuffixIconWhileEditing = readOnly},
        this);
    box->setObjectName(key);
    _texts.insert(key, box);
    // Marks the key as a date, so protocol() converts its text with serverDate(). Without the
    // entry the screen format would go into the JSON.
    _dateKeys << key;
    // An edit is recorded in the server's long date-time form, not as the text on screen, unlike
    // the fields of makeText().
    view()->bindEditField(box, {.key = key,
                                .newValue = [box] { return DateTimeHelper::toLongDateTimeForServer(box->text()); },
                                .check = [this] { return checkBeforeEdit(); },
                                .historyOptions = {.isDatePickerField = true}});
    return box;
}

void MetrologicalProtocolForm::openDatePicker(const QString &key, MaintenanceDate which)
{
    // value() gives null for a key that was never made, and the request is then ignored.
    TulvoFormTextBox *box = _texts.value(key);
    if (!box)
        return;
    try {
        // The bounds are worked out from the text at the moment of opening, so the calendar
        // follows a date just typed. Closing it without a choice leaves the text as it was.
        const DatePickerBounds bounds = MaintenanceDateRules::picker(which, box->text());
        const std::optional<QDate> picked = TulvoDatePicker::pick(this, bounds.initial, bounds.first, bounds.last);
        if (picked)
            box->setText(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(*picked, QTime(0, 0))));
    } catch (...) {
        // Any exception from the rules or the picker ends here and is logged under a name telling
        // the two calendars apart, so it doesn't escape into Qt's event handling. The date can
        // still be typed.
        Errorlog::capture(view()->step().labels.view,
                          which == MaintenanceDate::Performed ? QStringLiteral("_intialDatePicker")
                                                              : QStringLiteral("_nextDatePicker"),
                          view()->step().labels.formSource(), Errorlog::currentErrorText(), QString(), this);
    }
}

// For steps that want a plain list: the grid's callbacks do nothing and its row icons are off. It
// is given the address of _testRows, so code that changes the rows has to call refresh(), as
// protocol() does.
QWidget *MetrologicalProtocolForm::createTestsBlock()
{
    auto *block = new QWidget(this);
    block->setObjectName(QStringLiteral("metrologicalTests"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    auto *label = new TrLabel("oq.LBLMetrologicaltests", subtitleStyle, block);
    column->addWidget(label);
    _testsGrid = new DalmiDataGrid({{"oq.LBLTest"}, {"oq.LBLPerformedstate"}, {"oq.LBLDocument"}},
                                   {"testTitle", "performedState", "documentName"}, &_testRows,
                                   [](GridRow &, int) {}, [](int, bool) {}, view()->gridWidth(),
                                   {.rightViewIconEvent = false, .rightEditIconEvent = false}, block);
    view()->fitToForm(_testsGrid);
    column->addWidget(_testsGrid, 0, Qt::AlignLeft);
    _testsBlock = block;
    return block;
}

QVBoxLayout *MetrologicalProtocolForm::createColumn(const QString &title, const QString &titleName)
{
    // Installs the column as the form's own layout. Qt accepts one layout per widget, so a step
    // calls this once and adds everything else to the column returned.
    auto *column = new QVBoxLayout(this);
    // Nothing to the left, 10 px to the right: StepView::gridWidth() leaves
    // those 10 px of the viewport to the tests grid's right.
    column->setContentsMargins(0, 20, 10, 20);
    column->setSpacing(12);
    auto *label = new TrLabel(TrText::plain(title), protocolform::titleStyle, this);
    label->setObjectName(titleName);
    _title = label;
    column->addWidget(label);
    return column;
}

// Kept in _people, apart from _texts: textField() doesn't find it, and it isn't bound for editing.
// The box is always read-only, so the text protocol() writes is the one set here.
TulvoFormTextBox *MetrologicalProtocolForm::makePerson(const QString &key, const char *label, const char *hint,
                                                       const QString &userFullName)
{
    auto *box = new TulvoFormTextBox({.isMandatory = true,
                                      .labelText = label,
                                      .hintText = hint,
                                      .initialValue = view()->isReadOnly() ? loadedText(key) : userFullName,
                                      .maxLines = 1,
                                      .isReadOnly = true,
                                      .isAlwaysReadOnly = true},
                                     this);
    box->setObjectName(key);
    _people.insert(key, box);
    return box;
}

// Call it once, after the step's own fields, since everything is appended to the column and the
// closing stretch comes last.
void MetrologicalProtocolForm::addMetrology(QVBoxLayout *column, const MetrologyLabels &labels,
                                            const CommonValues &commonValues)
{
    QString readability = loadedText(QStringLiteral("readabilityNumber"));
    QString weighingRange = loadedText(QStringLiteral("weighingRangeNumber"));
    // For a new protocol loadedText() has given empty texts, which the equipment range replaces. A
    // missing range or weight leaves the field empty, and its validator then asks for input.
    if (isNewProtocol()) {
        const std::optional<EquipmentRange> &range = commonValues.equipmentRange;
        readability = range ? range->readOutWeight.value_or(QString()) : QString();
        weighingRange = range ? range->maxWeight.value_or(QString()) : QString();
    }
    // The tests and the sections work on the form's rows; the sections
    // propose the minimum initial weights of a new protocol.
    _metrology = new MetrologicalProtocolParts({.view = view(),
                                                .recordKey = _protocolKey,
                                                .logScreen = labels.logScreen,
                                                .logSource = labels.logSource,
                                                .marksTestTitle = true,
                                                .commonValues = commonValues,
                                                .rows = &_testRows},
                                               this);
    // The parts object's list takes the place of createTestsBlock(), so testsBlock() names it and
    // _testsGrid stays null unless a step builds that block too.
    useTestsBlock(_metrology->testList());
    column->addWidget(_metrology->testList());
    addHeading(column, "oq.LBLReadability");
    // C++ doesn't fix which of the two arguments is evaluated first. The order of the answers
    // holds all the same, because each row makes just one: readability, then weighing range.
    addHalfAndHalfRow(column,
            makeText("readabilityNumber", "oq.LBLReadabilityasperspecifications", "oq.LBLEnterthereadability",
                     "oq.LBLPleaseprovideinputforreadability", readability),
            makeAnswer("readabilitySpecifications", "oq.LBLReadabilityofequipmentmeetsspecifications",
                       "oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications"));
    addHeading(column, "oq.LBLWeighingrange");
    addHalfAndHalfRow(column,
            makeText("weighingRangeNumber", "oq.LBLWeighingrangeasperspecifications", "oq.LBLEntertheweighingrange",
                     "oq.LBLPleaseprovideinputforweighingrange", weighingRange),
            makeAnswer("weighingRangeSpecifications", "oq.LBLWeighingrangeofequipmentmeetsspecifications",
                       "oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications"));
    column->addWidget(_metrology->sections());
    addHeading(column, "oq.LBLRemarks");
    column->addWidget(makeText("metrologicalRemarks", "oq.LBLRemarks", "oq.LBLEnteryourremarks", nullptr,
                               loadedText(QStringLiteral("metrologicalRemarks")), true));
    column->addStretch(1);
}

void MetrologicalProtocolForm::addHeading(QBoxLayout *column, const char *key)
{
    column->addWidget(protocolform::protocolDivider(this));
    auto *label = new TrLabel(key, subtitleStyle, this);
    label->setWordWrap(true);
    column->addWidget(label);
}

// Both calls run before the choice is made, as each one marks its own gaps. Stopping at the first
// find would leave the sections' open answers unmarked.
QWidget *MetrologicalProtocolForm::missingAnswer()
{
    QWidget *first = _answers.showMissing(_answers.keys());
    QWidget *section = _metrology ? _metrology->missingAnswer() : nullptr;
    return first ? first : section;
}

// The answers are checked even when a field has already failed, so one attempt to save shows every
// gap. With an empty readability and an open answer both are marked, but the view points at the
// readability field.
bool MetrologicalProtocolForm::checkBeforeSave()
{
    QWidget *invalid = TulvoForm::validate(this);
    QWidget *missing = missingAnswer();
    QWidget *first = invalid ? invalid : missing;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

// Runs the validators only: open answers don't hold up a single edit, and the view isn't pointed
// at the failing field.
bool MetrologicalProtocolForm::checkBeforeEdit()
{
    return !TulvoForm::validate(this);
}

// Writes over a copy of the loaded protocol, so keys without a control here keep their values; a
// new protocol starts from _startValues in the same way. Calling it also changes _testRows, so it
// isn't a mere read.
Json MetrologicalProtocolForm::protocol(bool isSavedForLater)
{
    Json log = isNewProtocol() ? _startValues : _loaded;
    const QString notApplicable = tulvoText(QStringLiteral("LBLNA"));
    _answers.writeTo(log, _answers.keys());
    for (auto it = _texts.cbegin(); it != _texts.cend(); ++it) {
        const QString text = it.value()->text();
        if (_dateKeys.contains(it.key()))
            log[it.key().toStdString()] = serverDate(text).toStdString();
        else if (_notApplicableWhenEmpty.contains(it.key()))
            log[it.key().toStdString()] = (text.isEmpty() ? notApplicable : text).toStdString();
        else
            log[it.key().toStdString()] = text.toStdString();
    }
    for (auto it = _people.cbegin(); it != _people.cend(); ++it)
        log[it.key().toStdString()] = it.value()->text().toStdString();
    Json rows = Json::array();
    for (MetrologicalTests &row : _testRows) {
        // A final save fills the gap in the row itself, so the form shows what was sent. A draft
        // leaves it empty, so the test still counts as open when the draft is loaded again.
        if (!isSavedForLater && row.performedState.value_or(QString()).isEmpty())
            row.performedState = notApplicable;
        rows.push_back(row.toJson());
    }
    // The grid shows the same rows and has to be redrawn after the change above. It is null in a
    // step that never called createTestsBlock().
    if (_testsGrid)
        _testsGrid->refresh();
    log["metrologicalTests"] = std::move(rows);
    return log;
}

Json MetrologicalProtocolForm::sectionsProtocol(bool isSavedForLater, const char *idKey)
{
    Json log = protocol(isSavedForLater);
    // The rows as the protocol sends them; the sections' texts where shown, their answers always.
    if (_metrology) {
        // Taken aside before writeTo() and put back afterwards, so the rows sent are those
        // protocol() has just completed, whatever the sections write under that key.
        const Json tests = log["metrologicalTests"];
        _metrology->writeTo(log);
        log["metrologicalTests"] = tests;
    }
    // A loaded protocol keeps its own ID. A new one, or one whose ID is null, gets 0, so the
    // record type always finds a number there.
    if (!log.contains(idKey) || log[idKey].is_null())
        log[idKey] = 0;
    return log;
}
