#pragma once

#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepForm.h"

#include <vector>

class TulvoFormTextBox;
class TulvoRadioButton;

// IQ step 4: the equipment settings. Whether the settings suit the ambient
// conditions (Yes/No/NA) and, while they do, how stable the weighing
// conditions are with them; whether the interface parameters fit the
// peripherals (Yes/No/NA); remarks.
class IQEquipmentSettingsStep4Widget : public StepForm {
    Q_OBJECT
public:
    explicit IQEquipmentSettingsStep4Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // Settings and interface are required, the condition only while the
    // settings are Yes; marks each missing one and returns the first.
    QWidget *missingAnswer() override;

    // The answers as the user picks them. A settings answer other than Yes
    // empties the condition and hides it.
    void chooseSettings(const QString &text);
    void chooseCondition(const QString &text);
    void chooseInterface(const QString &text);

    bool isSettingsYes() const { return _isSettingsYes; }
    const QString &condition() const { return _conditions; }

    TulvoRadioButton *settingsField() const { return _settingsField; }
    TulvoRadioButton *conditionField() const { return _conditionField; }
    TulvoRadioButton *interfaceField() const { return _interfaceField; }
    TulvoFormTextBox *remarksField() const { return _remarks; }

    // Edit mode: the settings with the condition when the settings move
    // between Yes and No/NA; none (the settings alone) otherwise.
    std::vector<EditedFieldTransaction> dependentChanges() const;

private:
    // Edit mode: settings Yes need a condition before the comment is asked for.
    bool checkSettingsEdit();
    // The settings' edit icon unlocks the condition with them.
    void setSettingsEditing(bool isEditing);
    void updateCondition();

    QString _settings;
    QString _conditions;
    QString _interface;
    bool _isSettingsYes = false;
    bool _isSettingsEditing = false;
    TulvoRadioButton *_settingsField = nullptr;
    TulvoRadioButton *_conditionField = nullptr;
    TulvoRadioButton *_interfaceField = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
