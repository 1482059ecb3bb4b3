/*
 * Runs the dialog for one special function and describes the list that hosts it. buildFields()
 * fills the name, description and condition from the row's copy, check() tests them, and
 * writeFields() puts them into the row. The condition is tracked in _chosen beside its radio
 * button, and choose() keeps the two in step. The fields belong to the dialog's content, so the
 * editor holds them through QPointer and drops them in forgetFields().
 */
#include "presentation/screens/oq/SpecialFunctionRowEditor.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"

#include <QVBoxLayout>

namespace oqspecialfunction {

// Returns the message for an empty text and nothing for a valid one. Only a length of zero counts
// as empty, so a single blank passes.
std::optional<TrText> requiredText(const QString &text, const char *message)
{
    if (text.isEmpty())
        return TrText(message);
    return std::nullopt;
}

} // namespace oqspecialfunction

// isDefault is not set here. isDeletable() reads a missing flag as false, which is what lets the
// user delete an added row.
SpecialFunctions SpecialFunctionRowEditor::newRow() const
{
    SpecialFunctions row;
    row.functionID = 0;
    return row;
}

// The range is tested before the row is read, so -1 or an index equal to rowCount() gives false
// instead of an access outside the vector.
bool SpecialFunctionRowEditor::isDeletable(int row) const
{
    return row >= 0 && row < rowCount() && !rows()[size_t(row)].isDefault.value_or(false);
}

void SpecialFunctionRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    const bool viewing = dialog.isReadOnly();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _name = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "oq.LBLFunctionname",
         .hintText = "oq.LBLEnterthefunctionsname",
         .initialValue = copy().newFunction.value_or(QString()),
         .validator = [](const QString &t) {
             return oqspecialfunction::requiredText(t, "oq.LBLPleaseprovideinputforFunctionName");
         },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .autofocus = !viewing,
         .isReadOnly = viewing,
         .isAlwaysReadOnly = viewing,
         .maxWidth = QWIDGETSIZE_MAX},
        content);
    _name->setObjectName(QStringLiteral("entryField0"));
    column->addWidget(_name);
    // Unlike the name, the description gets no maximum length. The limit of 12 lines is left out
    // on a read-only step.
    _description = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "oq.LBLDescriptiononthefunction",
         .hintText = "oq.LBLEnterthedescriptionofthefunction",
         .initialValue = copy().functionDescription.value_or(QString()),
         .validator = [](const QString &t) {
             return oqspecialfunction::requiredText(t, "oq.LBLPleaseprovideinputforDescriptiononthefunction");
         },
         .maxLines = dialog.isStepReadOnly ? std::nullopt : std::optional<int>(12),
         .isReadOnly = viewing,
         .isAlwaysReadOnly = viewing,
         .maxWidth = QWIDGETSIZE_MAX},
        content);
    _description->setObjectName(QStringLiteral("entryField1"));
    column->addWidget(_description);
    // _chosen has to be set before the field is made, since it supplies the starting value. It is
    // also what writeFields() stores, so a condition the user never touches survives Done.
    _chosen = copy().functionCondition.value_or(QString());
    _condition = makeChoiceField({.optionSet = 0,
                                  .label = "oq.LBLIsthefunctionalityingoodworkingconditionPopup",
                                  .missingMessage = "oq.LBLPleaseprovideinputforfunctionalityworkingcondition"},
                                 _chosen, viewing, [this](const QString &text) { choose(text); }, content);
    _condition->setObjectName(QStringLiteral("entryChoice"));
    column->addWidget(_condition);
    column->addStretch(1);
}

// Serves both the radio button's callback and clearFields(). The value is kept even when the field
// no longer exists.
void SpecialFunctionRowEditor::choose(const QString &condition)
{
    _chosen = condition;
    if (_condition)
        _condition->setValue(condition);
}

// The two texts carry their own validators; the condition has none, so its field is handed over
// explicitly.
bool SpecialFunctionRowEditor::check(QWidget *content, const Dialog &)
{
    return checkFieldsAndChoices(content, {_condition.data()});
}

void SpecialFunctionRowEditor::clearFields(const Dialog &)
{
    choose(QString());
    if (_description)
        _description->setText(QString());
    if (_name)
        _name->setText(QString());
}

void SpecialFunctionRowEditor::writeFields(SpecialFunctions &row, const Dialog &)
{
    row.newFunction = _name ? _name->text() : QString();
    row.functionDescription = _description ? _description->text() : QString();
    row.functionCondition = _chosen;
}

// _chosen is a plain string that does not reset itself like a QPointer, so it is cleared here to
// keep one dialog's condition out of the next.
void SpecialFunctionRowEditor::forgetFields()
{
    _name = nullptr;
    _description = nullptr;
    _condition = nullptr;
    _chosen.clear();
}

// The editor works on the caller's vector, so rows must outlive the list. The entries of columns
// and columnKeys pair up by position and must keep the same order.
StepEntryList::Params specialFunctionListParams(std::vector<SpecialFunctions> &rows, bool isReadOnly, StepView *view)
{
    return {.title = "oq.LBLSpecialfunctions",
            .addTooltip = "oq.LBLAddnewfunctions",
            .dialogTitle = "oq.LBLSpecialfunctions",
            .columns = {GridColumn{"oq.LBLFunctionname"}, GridColumn{"oq.LBLDescriptiononthefunction"},
                        GridColumn{"oq.LBLIsthefunctionalityingoodworkingcondition"}},
            .columnKeys = {QStringLiteral("newFunction"), QStringLiteral("functionDescription"),
                           QStringLiteral("functionCondition")},
            .editor = std::make_shared<SpecialFunctionRowEditor>(rows),
            .isReadOnly = isReadOnly,
            .dialogWidth = 600,
            .dialogHeight = 480,
            .fitTo = view};
}
