/*
 * Creates the remarks text box from its description and registers it with the step view, which
 * reads the text back through the callback given here.
 */
#include "presentation/screens/common/RemarksBox.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QPointer>

TulvoFormTextBox *makeRemarksBox(StepView *view, QWidget *parent, const RemarksBox &remarks)
{
    const bool readOnly = view->isReadOnly();
    // A value given by the caller wins over the record even when it is an empty string; only an
    // absent one falls back to the record.
    TulvoFormTextBox::Params params{.labelText = remarks.label,
                                    .hintText = remarks.hint,
                                    .initialValue = remarks.value.value_or(
                                        StepRules::fieldText(view->record(), remarks.key)),
                                    .maxLines = readOnly ? std::nullopt : std::optional<int>(remarks.maxLines),
                                    .isReadOnly = readOnly,
                                    .maxWidth = QWIDGETSIZE_MAX};
    // An unset height keeps the default that Params brings.
    if (remarks.minHeight)
        params.minHeight = *remarks.minHeight;
    if (remarks.maxHeight)
        params.maxHeight = *remarks.maxHeight;
    auto *box = new TulvoFormTextBox(std::move(params), parent);
    box->setObjectName(remarks.key);
    // The view keeps callbacks that may outlast the box, so the text is read through a guarded
    // pointer and is empty once the box is gone.
    const QPointer<TulvoFormTextBox> guard(box);
    view->bindEditField(box, {.key = remarks.key,
                              .newValue = [guard] { return guard ? guard->text() : QString(); },
                              .check = remarks.check});
    return box;
}
