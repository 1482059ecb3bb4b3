/*
 * Builds the labelled text boxes and radio groups of an editing form and checks them before their
 * values are used. The make functions put the rule into the control itself: a validator closure
 * for a text box, a mandatory flag and error text for a radio group. The check functions later run
 * the validators through TulvoForm::validate, which returns a failing widget or null, and some
 * also point the user at it. The free functions at the end place text boxes in a column on the
 * content widget and read or clear them.
 */
#include "presentation/screens/common/StepRowEditor.h"

#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"

#include <QVBoxLayout>

bool StepRowEditor::isDeletable(int) const
{
    return true;
}

// Gives only the verdict: unlike checkFields it never points at the failing field, and the dialog
// is not consulted.
bool StepRowEditor::check(QWidget *content, const Dialog &)
{
    return TulvoForm::validate(content) == nullptr;
}

TulvoFormTextBox *StepRowEditor::makeTextField(const TextField &field, const QString &text, bool isRequired,
                                               bool isReadOnly, bool hasFocus, QWidget *parent)
{
    // Copied so that the validator owns its text: it runs after this call, when the caller's field
    // may be gone.
    const TrText message = field.emptyMessage;
    return new TulvoFormTextBox({.isMandatory = isRequired,
                                 .labelText = field.label,
                                 .hintText = field.hint,
                                 .initialValue = text,
                                 .validator = [isRequired, message](const QString &t) -> std::optional<TrText> {
                                     // Nothing is trimmed: for a required field "" gives the
                                     // message, while a single space passes.
                                     if (isRequired && t.isEmpty())
                                         return message;
                                     return std::nullopt;
                                 },
                                 .inputFormatters = {.maxLength = maxLength},
                                 .maxLines = 1,
                                 .autofocus = hasFocus && !isReadOnly,
                                 .isReadOnly = isReadOnly,
                                 .isAlwaysReadOnly = isReadOnly},
                                parent);
}

// Always mandatory, with no length limit set here. The line count applies only while editing;
// read-only leaves it unset.
TulvoFormTextBox *StepRowEditor::makeMultiLineField(const TextField &field, const QString &text, int lines,
                                                    bool isReadOnly, QWidget *parent)
{
    const TrText message = field.emptyMessage;
    return new TulvoFormTextBox({.isMandatory = true,
                                 .labelText = field.label,
                                 .hintText = field.hint,
                                 .initialValue = text,
                                 .validator = [message](const QString &t) -> std::optional<TrText> {
                                     if (t.isEmpty())
                                         return message;
                                     return std::nullopt;
                                 },
                                 .maxLines = isReadOnly ? std::nullopt : std::optional<int>(lines),
                                 .isReadOnly = isReadOnly,
                                 .isAlwaysReadOnly = isReadOnly,
                                 .minHeight = 100},
                                parent);
}

bool StepRowEditor::checkFields(QWidget *content, bool scrollToFirstFailing)
{
    QWidget *first = TulvoForm::validate(content);
    if (!first)
        return true;
    // The flag decides only whether the user is led to the field; the result is false either way.
    if (scrollToFirstFailing)
        CommonHelperUi::errorPointer(first, content, QString(), true);
    return false;
}

TulvoRadioButton *StepRowEditor::makeChoiceField(const ChoiceField &field, const QString &value, bool isReadOnly,
                                                 std::function<void(const QString &text)> onChosen, QWidget *parent)
{
    return new TulvoRadioButton({.optionSet = field.optionSet,
                                 .value = value,
                                 .onChanged = [onChosen = std::move(onChosen)](int, const QString &text) {
                                     // The handler is optional, and calling an empty std::function
                                     // would throw.
                                     if (onChosen)
                                         onChosen(text);
                                 },
                                 .labelText = field.label,
                                 .isMandatory = true,
                                 .errorText = field.missingMessage,
                                 .isReadOnly = isReadOnly},
                                parent);
}

bool StepRowEditor::checkFieldsAndChoices(QWidget *content, const QList<TulvoRadioButton *> &choices)
{
    QWidget *first = TulvoForm::validate(content);
    // Runs through the whole list without stopping, so each unanswered group shows its error and
    // an answered one loses the error of an earlier check.
    for (TulvoRadioButton *choice : choices) {
        if (!choice)
            continue;
        const bool missing = choice->value().isEmpty();
        choice->setShowError(missing);
        // A failing text field keeps precedence, then list order decides: with valid text and the
        // values "", "Yes", "", the first group is pointed at and the third only marked.
        if (missing && !first)
            first = choice;
    }
    if (!first)
        return true;
    CommonHelperUi::errorPointer(first, content, QString(), true);
    return false;
}

namespace StepRowEditorText {

TulvoFormTextBox *addField(QWidget *content, const StepRowEditor::TextField &field, const QString &text,
                           bool isReadOnly)
{
    // Installs itself as the content's layout. A widget holds just one, so use either this or
    // fieldColumn, once per content.
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    TulvoFormTextBox *box = StepRowEditor::makeTextField(field, text, true, isReadOnly, true, content);
    box->setObjectName(QStringLiteral("entryField0"));
    column->addWidget(box);
    return box;
}

// A null box reads as empty text, so callers cannot tell it from a blank one.
QString fieldText(const TulvoFormTextBox *box)
{
    return box ? box->text() : QString();
}

void clearField(TulvoFormTextBox *box)
{
    if (box)
        box->setText(QString());
}

QVBoxLayout *fieldColumn(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return column;
}

void addToColumn(QVBoxLayout *column, TulvoFormTextBox *box)
{
    column->addWidget(box);
}

// Call after the last box: the stretch takes the spare height below, and a box added later would
// land beneath it.
void endColumn(QVBoxLayout *column)
{
    column->addStretch(1);
}

} // namespace StepRowEditorText
