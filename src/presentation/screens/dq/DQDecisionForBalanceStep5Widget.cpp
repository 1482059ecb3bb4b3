/*
 * Builds the form that settles which balance is chosen: manufacturer, model, weighing platform,
 * accessories and remarks. The values fetched by prepare go into the constructor, which fills the
 * value members from the step record first and from those common values second. While the user
 * types, the field callbacks write back into the same members, and the accessory rows live in one
 * vector. checkBeforeSave decides whether saving may go on, saveForm brings the members up to
 * date, and body builds the JSON from the members alone, without reading the fields.
 */
#include "presentation/screens/dq/DQDecisionForBalanceStep5Widget.h"

#include "domain/model/dq/DesignQualificationStep5.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepEntryList.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/AccessoryRowEditor.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Limits manufacturer, model and platform; the remarks field sets no maximum length.
constexpr int fieldMaxLength = 500;

// An empty optional means the text is valid. Only a text of length zero is refused, so a single
// blank passes.
std::optional<TrText> requiredText(const QString &text, const char *message)
{
    if (text.isEmpty())
        return TrText(message);
    return std::nullopt;
}

// A string in the record wins even when it is empty: a stored "" with the fallback "X" gives "",
// so a value the user cleared does not come back. A missing key, a null or another JSON type takes
// the fallback, and without a fallback the result is empty.
QString present(const Json &record, const char *key, const std::optional<QString> &fallback)
{
    const auto it = record.find(key);
    if (it != record.end() && it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return fallback.value_or(QString());
}

} // namespace

// The ID is taken by value so that the coroutine owns it while it is suspended; a reference could
// outlive the caller's string.
QCoro::Task<CommonValues> DQDecisionForBalanceStep5Widget::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

DQDecisionForBalanceStep5Widget::DQDecisionForBalanceStep5Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view)
{
    // Each value from the step record where it holds one, else from the common values.
    const Json &record = view->record();
    _manufacturerValue = present(record, "manufacturer", commonValues.manufacturer);
    _modelValue = present(record, "model", commonValues.model);
    // The equipment range may be absent, so it is tested before its platform is read.
    _platformValue = present(record, "step5WeighingPlatform",
                             commonValues.equipmentRange ? commonValues.equipmentRange->weighingPlatform : std::nullopt);
    // Remarks have no counterpart in the common values and start empty without a stored text.
    _remarksValue = present(record, "step5SystemRemarks", std::nullopt);
    const auto stored = record.find("accessories");
    // Default rows appear only when the key is missing or null. A stored list, even one without
    // rows, takes their place.
    if (stored != record.end() && !stored->is_null())
        _accessories = view->recordAs<DesignQualificationStep5>().accessories.value_or(std::vector<AccessoriesStep>{});
    else
        _accessories = AccessoryRowEditor::defaultAccessories();

    const bool readOnly = view->isReadOnly();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *intro = new TrLabel("dq.LBLDqstep5description", subtitleStyle, this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    // Read-only in every mode, so its value is the one loaded above; the other text fields follow
    // the view's read-only state.
    _manufacturer = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "dq.LBLEntertheequipmentmanufacturer",
         .hintText = "dq.LBLEntertheequipmentmanufacturer",
         .initialValue = _manufacturerValue,
         .validator = [](const QString &t) {
             return requiredText(t, "dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer");
         },
         .onSaved = [this](const QString &t) { _manufacturerValue = t; },
         .inputFormatters = {.maxLength = fieldMaxLength},
         .maxLines = 1,
         .isReadOnly = true,
         .isAlwaysReadOnly = true},
        this);
    _manufacturer->setObjectName(QStringLiteral("manufacturer"));
    // onChanged keeps the member current with each edit, and onSaved sets it once more when the
    // form is saved.
    _model = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "LogBook.LBLEquipmenttype",
         .hintText = "LogBook.LBLEnterEquipmenttype",
         .initialValue = _modelValue,
         .validator = [](const QString &t) { return requiredText(t, "dq.LBLPleaseprovideinputforModelEquipmenttype"); },
         .onChanged = [this](const QString &t) { _modelValue = t; },
         .onSaved = [this](const QString &t) { _modelValue = t; },
         .inputFormatters = {.maxLength = fieldMaxLength},
         .maxLines = 1,
         .isReadOnly = readOnly},
        this);
    _model->setObjectName(QStringLiteral("model"));
    row->addWidget(_manufacturer);
    row->addWidget(_model);
    column->addLayout(row);

    _platform = new TulvoFormTextBox({.labelText = "dq.LBLEquipmentweighingplatform",
                                      .hintText = "dq.LBLEnterplatformheight",
                                      .initialValue = _platformValue,
                                      .onChanged = [this](const QString &t) { _platformValue = t; },
                                      .onSaved = [this](const QString &t) { _platformValue = t; },
                                      .inputFormatters = {.maxLength = fieldMaxLength},
                                      .maxLines = 1,
                                      .isReadOnly = readOnly},
                                     this);
    _platform->setObjectName(QStringLiteral("step5WeighingPlatform"));
    column->addWidget(_platform);
    // The key is the one body writes for this value. newValue reads the member when it is called,
    // so it returns the text as last edited, not the text at binding time.
    view->bindEditField(_platform, {.key = QStringLiteral("step5WeighingPlatform"),
                                    .newValue = [this] { return _platformValue; }});

    StepEntryList::Params accessories = accessoryListParams(_accessories, readOnly);
    accessories.fitTo = view;
    _accessoryList = new StepEntryList(std::move(accessories), this);
    _accessoryList->setObjectName(QStringLiteral("accessories"));
    column->addWidget(_accessoryList);

    // Editing gets six lines; in read-only mode no line count is set.
    _remarks = new TulvoFormTextBox({.labelText = "iq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = _remarksValue,
                                     .onChanged = [this](const QString &t) { _remarksValue = t; },
                                     .onSaved = [this](const QString &t) { _remarksValue = t; },
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(QStringLiteral("step5SystemRemarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("step5SystemRemarks"),
                                   .newValue = [this] { return _remarksValue; }});
    column->addStretch(1);
}

// The validate call runs the field validators, but the result rests on two conditions tested here:
// a model text, and a type for each selected built-in accessory.
bool DQDecisionForBalanceStep5Widget::checkBeforeSave()
{
    QWidget *firstError = nullptr;
    TulvoForm::validate(this);
    if (_model->text().isEmpty())
        firstError = _model;
    // A chosen built-in accessory needs its type: the list says so under its rows.
    bool typeMissing = false;
    // Both bounds are needed, as a stored list may be shorter than the built-in rows. Rows after
    // the built-in ones are not checked, nor are unselected ones. A missing type counts the same
    // as an empty one.
    for (int i = 0; i < AccessoryRowEditor::defaultRows && i < int(_accessories.size()); ++i) {
        const AccessoriesStep &row = _accessories[i];
        if (row.selected() && row.accessoryType.value_or(QString()).isEmpty())
            typeMissing = true;
    }
    const TrText typeMessage("dq.LBLPleaseprovideinputforaccessorytype");
    // Set on every run, so that an empty text replaces the message of an earlier failed check once
    // the types are filled in.
    _accessoryList->setError(typeMissing ? typeMessage : TrText());
    // The model comes first: if both conditions fail, the view points at the model while the list
    // still carries its own message.
    if (!firstError && typeMissing) {
        view()->pointAtError(_accessoryList, typeMessage.text());
        return false;
    }
    if (!firstError)
        return true;
    view()->pointAtError(firstError);
    return false;
}

// Triggers the onSaved callbacks, which copy the field texts into the members that body reads.
void DQDecisionForBalanceStep5Widget::saveForm()
{
    TulvoForm::save(this);
}

// Ignores an index outside the list and any call in read-only mode: with two rows, 0 and 1 are
// accepted and 2 returns at once. The row is changed before the list is told, so the list finds
// the new state.
void DQDecisionForBalanceStep5Widget::setAccessorySelected(int i, bool selected)
{
    if (i < 0 || i >= int(_accessories.size()) || view()->isReadOnly())
        return;
    _accessories[i].isSelected = selected;
    _accessoryList->rowChanged(i);
}

// Writes all accessory rows in list order, unselected ones included, so the selection can be
// restored from the record. The keys must match those the constructor reads.
Json DQDecisionForBalanceStep5Widget::body(const StepBodyValues &values)
{
    Json accessories = Json::array();
    for (const AccessoriesStep &row : _accessories)
        accessories.push_back(row.toJson());
    Json body = Json::object();
    body["manufacturer"] = _manufacturerValue.toStdString();
    body["model"] = _modelValue.toStdString();
    body["step5WeighingPlatform"] = _platformValue.toStdString();
    body["accessories"] = std::move(accessories);
    // The remarks are the one text that passes through the given values before being written; the
    // others go out as held.
    body["step5SystemRemarks"] = values.remark(_remarksValue).toStdString();
    return body;
}
