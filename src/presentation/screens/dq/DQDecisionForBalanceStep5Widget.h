#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/dq/AccessoriesStep.h"
#include "presentation/screens/common/StepForm.h"

#include <QCoro/QCoroTask>

#include <vector>

class StepEntryList;
class TulvoFormTextBox;

// DQ step 5: the decision for a balance. Manufacturer, model and weighing
// platform start from the logbook's common values until the step has its own;
// the accessories start from four built-in rows (printer, second display,
// hand or foot switch, density set), which lead the list, cannot be deleted
// and need a type once chosen; the user may add further accessories.
class DQDecisionForBalanceStep5Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values, read before the step loads; empty when there are none.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    DQDecisionForBalanceStep5Widget(StepView *view, const CommonValues &commonValues);

    Json body(const StepBodyValues &values) override;
    // The model, and a type for every chosen built-in accessory.
    bool checkBeforeSave() override;
    void saveForm() override;

    // The check box of a built-in accessory.
    void setAccessorySelected(int i, bool selected);

    const std::vector<AccessoriesStep> &accessories() const { return _accessories; }
    TulvoFormTextBox *manufacturerField() const { return _manufacturer; }
    TulvoFormTextBox *modelField() const { return _model; }
    TulvoFormTextBox *platformField() const { return _platform; }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    // The accessories with their grid and dialog.
    StepEntryList *accessoryList() const { return _accessoryList; }

private:
    QString _manufacturerValue;
    QString _modelValue;
    QString _platformValue;
    QString _remarksValue;
    std::vector<AccessoriesStep> _accessories;

    TulvoFormTextBox *_manufacturer = nullptr;
    TulvoFormTextBox *_model = nullptr;
    TulvoFormTextBox *_platform = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
    StepEntryList *_accessoryList = nullptr;
};
