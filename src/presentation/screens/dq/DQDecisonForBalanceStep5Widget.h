#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/dq/AccessoriesStep.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>

#include <vector>

class QVBoxLayout;
class StepEntryDialog;
class TulvoButton;
class TulvoFormTextBox;
class TulvoGridLabelText;

// DQ step 5: the decision for a balance. Manufacturer, model and weighing
// platform start from the logbook's common values until the step has its own;
// the accessories start from four built-in rows (printer, second display,
// hand or foot switch, density set), which lead the list, cannot be deleted
// and need a type once chosen; the user may add further accessories.
class DQDecisonForBalanceStep5Widget : public StepForm {
    Q_OBJECT
public:
    // The built-in accessories lead the list: rows 0 to 3.
    static constexpr int defaultRows = 4;

    // The logbook's common values, read before the step loads; empty when there are none.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    DQDecisonForBalanceStep5Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;
    // The model, and a type for every chosen built-in accessory.
    bool checkBeforeSave() override;
    void saveForm() override;

    // The accessory dialog: a new row (isNewEntry), or row i to edit or view.
    void _dialogBox(std::optional<int> i = std::nullopt, bool isNewEntry = false, bool isView = false);
    void deleteAccessory(int i);
    void setAccessorySelected(int i, bool selected);

    const std::vector<AccessoriesStep> &accessories() const { return _accessories; }
    TulvoFormTextBox *manufacturerField() const { return _manufacturer; }
    TulvoFormTextBox *modelField() const { return _model; }
    TulvoFormTextBox *platformField() const { return _platform; }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    TulvoGridLabelText *accessoriesLabel() const { return _accessoriesLabel; }
    TulvoButton *addButton() const { return _addButton; }
    StepEntryDialog *dialog() const { return _dialog; }
    TulvoFormTextBox *dialogNameField() const { return _dialogName; }
    TulvoFormTextBox *dialogTypeField() const { return _dialogType; }
    // The grid of the accessories, made anew when the list changes.
    QWidget *accessoriesGrid() const { return _grid; }

private:
    static std::vector<AccessoriesStep> defaultAccessories();
    void rebuildGrid();
    bool doneDialog();

    QString _manufacturerValue;
    QString _modelValue;
    QString _platformValue;
    QString _remarksValue;
    std::vector<AccessoriesStep> _accessories;
    // The dialog's row: its index in the list, or none for a new row.
    std::optional<int> _dialogRow;
    bool _isViewMode = false;

    QVBoxLayout *_gridSlot = nullptr;
    QWidget *_grid = nullptr;
    TulvoFormTextBox *_manufacturer = nullptr;
    TulvoFormTextBox *_model = nullptr;
    TulvoFormTextBox *_platform = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
    TulvoGridLabelText *_accessoriesLabel = nullptr;
    TulvoButton *_addButton = nullptr;
    StepEntryDialog *_dialog = nullptr;
    TulvoFormTextBox *_dialogName = nullptr;
    TulvoFormTextBox *_dialogType = nullptr;
};
