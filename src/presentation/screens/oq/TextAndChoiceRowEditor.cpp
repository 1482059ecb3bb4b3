/*
 * Lays out a step made of a row list with a remarks box below it, and supplies the N/A rule for
 * its cells. layOut() reads the read-only state and the stored remarks from the view, so the view
 * must have its record before the form is built.
 */
#include "presentation/screens/oq/TextAndChoiceRowEditor.h"

#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

namespace textandchoice {

// Makes a new object on each call, so columns of equal width do not share one configuration.
std::shared_ptr<ColumnConfig> column(double width)
{
    auto config = std::make_shared<ColumnConfig>();
    config->columnWidth = width;
    return config;
}

// The list goes back through the reference parameter and the remarks box through the return value;
// both are children of form, which deletes them.
TulvoFormTextBox *layOut(StepForm *form, StepView *view, StepEntryList *&list, ListTexts texts,
                         std::shared_ptr<StepRowEditor> editor, const QString &listName, const QString &remarksKey)
{
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 10, 10, 10);
    layout->setSpacing(12);
    const bool readOnly = view->isReadOnly();
    list = new StepEntryList({.title = std::move(texts.title),
                              .addTooltip = std::move(texts.addTooltip),
                              .dialogTitle = std::move(texts.dialogTitle),
                              .columns = std::move(texts.columns),
                              .columnKeys = std::move(texts.columnKeys),
                              .editor = std::move(editor),
                              .isReadOnly = readOnly,
                              .dialogWidth = 600,
                              .dialogHeight = 300,
                              .addClosesOnOutsideClick = true,
                              .fitTo = view},
                             form);
    list->setObjectName(listName);
    layout->addWidget(list);

    auto *remarks = new TulvoFormTextBox({.labelText = "oq.LBLRemarks",
                                          .hintText = "iq.LBLEnterTheRemarks",
                                          .initialValue = StepRules::fieldText(view->record(), remarksKey),
                                          .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                          .isReadOnly = readOnly,
                                          .maxWidth = QWIDGETSIZE_MAX},
                                         form);
    remarks->setObjectName(remarksKey);
    layout->addWidget(remarks);
    // The text is read when the callback runs, not when it is bound, so an edit sees what the user
    // typed last.
    view->bindEditField(remarks, {.key = remarksKey, .newValue = [remarks] { return remarks->text(); }});
    layout->addStretch(1);
    return remarks;
}

// A missing and an empty text count alike. On Save and next an empty cell becomes
// values.notApplicable, while "A12" comes back unchanged.
QString orNotApplicable(const std::optional<QString> &text, const StepBodyValues &values)
{
    const QString value = text.value_or(QString());
    return value.isEmpty() && !values.isSavedForLater ? values.notApplicable : value;
}

} // namespace textandchoice
