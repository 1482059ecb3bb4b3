#pragma once

#include "domain/model/dashboard/Technical.h"
#include "domain/model/dq/DesignQualificationStep2.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TrText.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

class QGridLayout;
class QVBoxLayout;
class StepEntryList;
class TulvoDropDownSelection;
class TulvoFormTextBox;
class TulvoLabelText;
class TulvoNumericSlider;
class TulvoRadioButton;

// DQ step 2: the balance or weighing system the user requires. The densest
// form of the program: weighing figures with the minimum sample weight and its
// three dependent figures, units and verification, the operative temperature
// range, platform and power supply (weighing data); protection and cleanroom
// classes, windshield, calibration, technical features, applications and
// device range as groups of check boxes, and five lists of further entries
// (equipment and environment). A completed DQ changes its fields one at a
// time; the minimum sample weight, the windshield and the temperature range
// record several fields under one comment.
//
// Choices are kept as the texts the user saw: the ticked labels in the
// interface language of the moment, the literal classes "0" to "III" and
// "A" to "D", yes/no as the translated words.
class DQBalanceWeighingSystemStep2Widget : public StepForm {
    Q_OBJECT
public:
    // The check-box groups, by the JSON key of their list.
    static constexpr const char *units = "unit";
    static constexpr const char *protectionClasses = "electricalProtectionClass";
    static constexpr const char *cleanroomClasses = "cleanroomClass";
    static constexpr const char *calibratingMethods = "calibratingMethods";
    static constexpr const char *techFeatures = "techFeatures";
    static constexpr const char *applications = "applications";
    static constexpr const char *deviceRange = "deviceRange";

    explicit DQBalanceWeighingSystemStep2Widget(StepView *view);
    ~DQBalanceWeighingSystemStep2Widget() override;

    Json body(const StepBodyValues &values) override;
    // The accessory types, then the field validators and the temperature range.
    bool checkBeforeSave() override;
    void saveForm() override;

    // The options of the minimum sample weight, translated, in their order:
    // not relevant, as per USP, as per DAkkS, as per the Pharmacopoeia, USP and DAkkS.
    static QStringList minimumSampleWeightOptions();

    // The range check: false (and the slider marked as the first error) when
    // the lower value lies above the upper one.
    bool _numericSliderValidator();

    // The changes the edit icons record for the fields that change together,
    // each carrying its field's key; empty when nothing changed.
    std::vector<EditedFieldTransaction> windshieldChanges() const;
    std::vector<EditedFieldTransaction> minimumSampleWeightChanges() const;
    std::vector<EditedFieldTransaction> temperatureChanges() const;
    // The save icon of the temperature range: the range check, then both
    // values recorded under the user's one comment.
    void _updateEditedTemperature();

    // ---- what the form shows (tests) ----
    TulvoFormTextBox *textField(const QString &key) const { return _textFields.value(key); }
    TulvoDropDownSelection *minimumSampleWeightField() const { return _minSampleWeightField; }
    TulvoDropDownSelection *supplyVoltageFromField() const { return _voltageFromField; }
    TulvoDropDownSelection *supplyVoltageToField() const { return _voltageToField; }
    TulvoRadioButton *supplyFrequencyField() const { return _frequencyField; }
    TulvoNumericSlider *temperatureSlider() const { return _temperatureSlider; }
    // The title of a check-box group and its boxes, in the order shown.
    TulvoLabelText *groupTitle(const QString &key) const;
    QList<TulvoCheckBox *> groupBoxes(const QString &key) const;
    TulvoCheckBox *verifiabilityBox() const { return _verifiabilityBox; }
    TulvoCheckBox *verifiedBox() const { return _verifiedBox; }
    TulvoCheckBox *windshieldBox() const { return _windshieldBox; }
    TulvoCheckBox *automaticWindshieldBox() const { return _automaticBox; }
    TulvoCheckBox *manualWindshieldBox() const { return _manualBox; }
    // The list of further entries stored under the JSON key.
    StepEntryList *entryList(const QString &key) const { return _entryLists.value(key); }
    const std::vector<AccessoriesStep> &accessories() const { return _accessories; }
    bool isSampleWeightRelevant() const { return _isSampleWeightRelevant; }
    const QString &temperatureFromText() const { return _temperatureFromText; }
    const QString &temperatureToText() const { return _temperatureToText; }

private:
    // A group of check boxes storing the ticked values in a list.
    struct CheckGroup {
        QString key;
        QStringList values;                  // the working list
        QList<QPair<TrText, bool>> options;  // label; true when the value is the label's translation
        bool isEditing = false;              // its title's edit icon is on
        QPointer<TulvoLabelText> title;
        QList<QPointer<TulvoCheckBox>> boxes;
    };

    void fillFromRecord();
    void buildWeighingData(QVBoxLayout *column);
    void buildEquipment(QVBoxLayout *column);
    void buildWindshieldKinds();
    TulvoFormTextBox *textBox(const char *key, const char *label, const char *hint, bool isDependent = false,
                              const char *emptyMessage = nullptr);
    CheckGroup &group(const QString &key);
    QWidget *groupBoxesWidget(CheckGroup &group, int columns);
    TulvoLabelText *groupTitleWidget(CheckGroup &group, const char *title, bool isGridLabel = true);
    TulvoCheckBox *flagBox(const char *label, bool *flag, bool *editing, EditField field,
                           std::function<void()> onToggled = {});
    template <class Row>
    StepEntryList *textEntryList(const QString &key, std::vector<Row> &rows, std::optional<QString> Row::*field,
                                 const char *title, const char *addTooltip, const char *dialogTitle,
                                 const char *fieldLabel, const char *hint, const char *emptyMessage,
                                 const char *columnTitle, const char *columnKey, bool showsHistory);
    StepEntryList *accessoryList();
    void pickMinimumSampleWeight(const QString &choice);
    void updateEnabledStates();
    void onEditModeChanged(bool isEditMode);
    bool isLocked() const;
    QString recordText(const char *key) const;

    // Per-field saved texts of the ten text fields, by JSON key.
    QHash<QString, QString> _texts;
    QHash<QString, TulvoFormTextBox *> _textFields;
    QString _minSampleWeight;
    QString _supplyVoltageFrom;
    QString _supplyVoltageTo;
    QString _supplyVoltageHz;
    QString _temperatureFromText;
    QString _temperatureToText;
    int _temperatureFrom = 0;
    int _temperatureTo = 200;

    bool _isVerifiable = false;
    bool _isVerified = false;
    bool _hasWindshield = false;
    bool _isAutomaticWindshield = false;
    bool _isManualWindshield = false;
    bool _isSampleWeightRelevant = false;
    // The minimum sample weight changed in this visit: its dependent fields are open.
    bool _isDependentEdit = false;
    bool _editingVerifiability = false;
    bool _editingVerified = false;
    bool _editingWindshield = false;
    bool _editingAutomatic = false;
    bool _editingManual = false;

    std::vector<CheckGroup> _groups;
    std::vector<Interface> _interfaces;
    std::vector<Adjustment> _otherWeights;
    std::vector<Technical> _otherFeatures;
    std::vector<Application> _otherApplications;
    std::vector<AccessoriesStep> _accessories;
    QHash<QString, StepEntryList *> _entryLists;

    // The first field a failed check scrolls to, and whether the range failed.
    QPointer<QWidget> _firstErrorField;
    bool _temperatureError = false;

    TulvoDropDownSelection *_minSampleWeightField = nullptr;
    TulvoDropDownSelection *_voltageFromField = nullptr;
    TulvoDropDownSelection *_voltageToField = nullptr;
    TulvoRadioButton *_frequencyField = nullptr;
    TulvoNumericSlider *_temperatureSlider = nullptr;
    TulvoCheckBox *_verifiabilityBox = nullptr;
    TulvoCheckBox *_verifiedBox = nullptr;
    TulvoCheckBox *_windshieldBox = nullptr;
    QPointer<TulvoCheckBox> _automaticBox;
    QPointer<TulvoCheckBox> _manualBox;
    QWidget *_windshieldKinds = nullptr;
    QWidget *_dependentRow = nullptr;
    QWidget *_accessorySection = nullptr;
};
