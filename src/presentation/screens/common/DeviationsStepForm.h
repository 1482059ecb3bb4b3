#pragma once

#include "domain/model/iq/Deviation.h"
#include "presentation/screens/common/DeviationRowEditor.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepForm.h"

#include <memory>
#include <optional>
#include <vector>

class TulvoFormTextBox;

// The step that records deviations (IQ step 8, OQ step 7): the numbered,
// described, referenced and signed deviations and the step's remarks. The
// step saves without checks; a completed qualification changes only its remarks.
class DeviationsStepForm : public StepForm {
    Q_OBJECT
public:
    // Where the IQ and the OQ differ.
    struct Spec {
        DeviationRowEditor::Spec dialog;
        TrText title;                // the grid's label
        TrText numberColumn;         // the first column's title
        QString remarksKey;          // the remarks' key in the record and the body
        TrText remarksLabel;
        int remarksLines = 6;        // the remarks' lines while editable
        // The description column's width on a desktop-wide window and below
        // (unset: the grid's own).
        std::optional<std::pair<double, double>> descriptionWidths;
    };

    DeviationsStepForm(StepView *view, Spec spec);

    Json body(const StepBodyValues &values) override;
    // The step may be saved with no deviation and without remarks.
    bool checkBeforeSave() override { return true; }

    StepEntryList *deviationList() const { return _list; }
    DeviationRowEditor *editor() const { return _editor.get(); }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    const std::vector<Deviation> &deviations() const { return _deviations; }

private:
    Spec _spec;
    std::vector<Deviation> _deviations;
    std::shared_ptr<DeviationRowEditor> _editor;
    StepEntryList *_list = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
