/*
 * Keeps three answers and the remarks of one step, where the condition depends on the settings
 * being Yes. The record fills the answers once; afterwards the choose methods store each pick and
 * pass it on to its field, and updateCondition shows, hides, locks or unlocks the condition.
 * Saving a whole step goes through missingAnswer and body, while edit mode records single fields
 * through the bindings made in the constructor. There the settings and their condition can be
 * recorded as one edit, which checkSettingsEdit and dependentChanges prepare.
 */
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace iqstep4 {

constexpr int remarksMaxLines = 6;

using YesNo::isNoOrNA;
using YesNo::isYes;

} // namespace iqstep4

IQEquipmentSettingsStep4Widget::IQEquipmentSettingsStep4Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    _settings = StepRules::fieldText(record, "equipmentSettings");
    _conditions = StepRules::fieldText(record, "equipmentConditions");
    _interface = StepRules::fieldText(record, "parameterInterface");
    // Answers compare by option: a Yes stored in any language asks for the condition.
    _isSettingsYes = iqstep4::isYes(_settings);
    const bool readOnly = view->isReadOnly();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *title = new TrLabel("iq.LBLSubtitleequipmentsettings", subtitleStyle, this);
    title->setWordWrap(true);
    column->addWidget(title);

    _settingsField = new TulvoRadioButton(
        {.optionSet = 0,
         .value = _settings,
         .onChanged = [this](int, const QString &text) { chooseSettings(text); },
         .labelText = "iq.LBLEquipmentSettingsAmbientConditionsPerIQ2",
         .isMandatory = true,
         .errorText = "iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2",
         .isReadOnly = readOnly},
        this);
    _settingsField->setObjectName(QStringLiteral("equipmentSettings"));
    // The condition uses option set 1, while the two other questions use set 0. dependentChanges
    // compares conditions against choiceOptions(1), so the two places must name the same set.
    _conditionField = new TulvoRadioButton(
        {.optionSet = 1,
         .value = _conditions,
         .onChanged = [this](int, const QString &text) { chooseCondition(text); },
         .labelText = "iq.LBLConditionAccordingEquipmentSettings",
         .isMandatory = true,
         .errorText = "iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings",
         .isReadOnly = readOnly},
        this);
    _conditionField->setObjectName(QStringLiteral("equipmentConditions"));
    auto *settingsRow = new QHBoxLayout;
    settingsRow->setSpacing(20);
    settingsRow->addWidget(_settingsField, 0, Qt::AlignTop);
    settingsRow->addWidget(_conditionField, 0, Qt::AlignTop);
    settingsRow->addStretch(1);
    column->addLayout(settingsRow);

    _interfaceField = new TulvoRadioButton(
        {.optionSet = 0,
         .value = _interface,
         .onChanged = [this](int, const QString &text) { chooseInterface(text); },
         .labelText = "iq.LBLIsInterfaceParametersSetFitPeripherals",
         .isMandatory = true,
         .errorText = "iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals",
         .isReadOnly = readOnly},
        this);
    _interfaceField->setObjectName(QStringLiteral("parameterInterface"));
    column->addWidget(_interfaceField, 0, Qt::AlignLeft);

    // Recorded in edit mode alone, unchecked, as the fields below.
    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("equipmentRemarks"),
                                           .maxLines = iqstep4::remarksMaxLines,
                                           .check = [] { return true; }});
    column->addWidget(_remarks);
    column->addStretch(1);

    // Edit mode: the settings record the condition with them when they move
    // between Yes and No/NA; every other field is recorded alone, unchecked.
    view->bindEditField(_settingsField, {.key = QStringLiteral("equipmentSettings"),
                                         .newValue = [this] { return _settings; },
                                         .check = [this] { return checkSettingsEdit(); },
                                         .dependentChanges = [this] { return dependentChanges(); },
                                         .onEditing = [this](bool isEditing) { setSettingsEditing(isEditing); }});
    view->bindEditField(_conditionField, {.key = QStringLiteral("equipmentConditions"),
                                          .newValue = [this] { return _conditions; },
                                          .check = [] { return true; }});
    view->bindEditField(_interfaceField, {.key = QStringLiteral("parameterInterface"),
                                          .newValue = [this] { return _interface; },
                                          .check = [] { return true; }});
    // Leaving edit mode also ends an open settings edit; otherwise the flag would stay set and
    // keep the condition unlocked in a read-only step.
    connect(view, &StepView::editModeChanged, this, [this](bool isEditMode) {
        if (!isEditMode)
            setSettingsEditing(false);
    });
    // Applies the loaded answer to the condition field. Without this call a step saved with No
    // would show the condition until the first pick.
    updateCondition();
}

void IQEquipmentSettingsStep4Widget::chooseSettings(const QString &text)
{
    _settings = text;
    _isSettingsYes = iqstep4::isYes(text);
    // The cleared condition is not remembered: going from Yes to No and back to Yes leaves it
    // empty, and it has to be picked again. Picking Yes while the settings are already Yes keeps
    // it.
    if (!_isSettingsYes)
        _conditions.clear();
    _settingsField->setValue(text);
    _conditionField->setValue(_conditions);
    updateCondition();
}

void IQEquipmentSettingsStep4Widget::chooseCondition(const QString &text)
{
    _conditions = text;
    _conditionField->setValue(text);
}

void IQEquipmentSettingsStep4Widget::chooseInterface(const QString &text)
{
    _interface = text;
    _interfaceField->setValue(text);
}

// Shown only while the settings are Yes; open with the settings while they
// are edited, else locked as the step is.
void IQEquipmentSettingsStep4Widget::updateCondition()
{
    _conditionField->setVisible(_isSettingsYes);
    // In a read-only step with the settings being edited this gives true && !true, so the field is
    // open; once the edit ends it gives true && !false and locks again. In a step that is not
    // read-only the flag makes no difference.
    _conditionField->setReadOnly(view()->isReadOnly() && !_isSettingsEditing);
}

void IQEquipmentSettingsStep4Widget::setSettingsEditing(bool isEditing)
{
    _isSettingsEditing = isEditing;
    updateCondition();
}

// Error texts stay until the next save and next looks again.
QWidget *IQEquipmentSettingsStep4Widget::missingAnswer()
{
    // All three marks are set before the first return, so the user sees every gap at once and
    // answers filled in since lose their mark. With settings Yes, no condition and no interface,
    // two fields are marked and the condition field is returned. With settings No, an empty
    // condition is no gap.
    const bool settingsMissing = _settings.isEmpty();
    const bool conditionMissing = _conditions.isEmpty() && _isSettingsYes;
    const bool interfaceMissing = _interface.isEmpty();
    _settingsField->setShowError(settingsMissing);
    _conditionField->setShowError(conditionMissing);
    _interfaceField->setShowError(interfaceMissing);
    if (settingsMissing)
        return _settingsField;
    if (conditionMissing)
        return _conditionField;
    if (interfaceMissing)
        return _interfaceField;
    return nullptr;
}

bool IQEquipmentSettingsStep4Widget::checkSettingsEdit()
{
    // Same rule as in missingAnswer, but for the condition alone, as the interface is not part of
    // this edit. A false result goes with a visible mark on the condition field.
    const bool conditionMissing = _conditions.isEmpty() && _isSettingsYes;
    _conditionField->setShowError(conditionMissing);
    return !conditionMissing;
}

std::vector<EditedFieldTransaction> IQEquipmentSettingsStep4Widget::dependentChanges() const
{
    const Json &record = view()->record();
    // The comparison is with the saved record, not with the previous pick. Saved No, then Yes,
    // then No again therefore counts as no move.
    const QString saved = StepRules::fieldText(record, "equipmentSettings");
    const bool toYes = iqstep4::isNoOrNA(saved) && iqstep4::isYes(_settings);
    const bool fromYes = iqstep4::isYes(saved) && iqstep4::isNoOrNA(_settings);
    const QString savedCondition = StepRules::fieldText(record, "equipmentConditions");
    // Yes stays Yes: a condition changed while the settings were open is the
    // change to record (the settings' own value did not move).
    if (iqstep4::isYes(saved) && iqstep4::isYes(_settings)
        && !ChoiceOption::sameAnswer(RadioFieldWithLabel::choiceOptions(1), _conditions, savedCondition))
        return {EditDataManager::fieldChange(QStringLiteral("equipmentConditions"), _conditions, savedCondition)};
    // A change from No to NA ends here with an empty list, as does Yes kept with the same
    // condition.
    if (!toYes && !fromYes)
        return {};
    // From Yes to No, the second entry takes the condition from its saved text to empty, because
    // chooseSettings has cleared it. From No to Yes, it carries the newly picked condition.
    return {EditDataManager::fieldChange(QStringLiteral("equipmentSettings"), _settings, saved),
            EditDataManager::fieldChange(QStringLiteral("equipmentConditions"), _conditions, savedCondition)};
}

Json IQEquipmentSettingsStep4Widget::body(const StepBodyValues &values)
{
    // The condition is written even while it is hidden. After a pick other than Yes it is an empty
    // text, which replaces a condition saved earlier.
    Json body = Json::object();
    body["equipmentSettings"] = _settings.toStdString();
    body["equipmentConditions"] = _conditions.toStdString();
    body["parameterInterface"] = _interface.toStdString();
    body["equipmentRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
