#include "presentation/screens/common/StepRowEditor.h"

#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"

#include <QVBoxLayout>

bool StepRowEditor::isDeletable(int) const
{
    return true;
}

bool StepRowEditor::check(QWidget *content, const Dialog &)
{
    return TulvoForm::validate(content) == nullptr;
}

TulvoFormTextBox *StepRowEditor::makeTextField(const TextField &field, const QString &text, bool isRequired,
                                               bool isReadOnly, bool hasFocus, QWidget *parent)
{
    const TrText message = field.emptyMessage;
    return new TulvoFormTextBox({.isMandatory = isRequired,
                                 .labelText = field.label,
                                 .hintText = field.hint,
                                 .initialValue = text,
                                 .validator = [isRequired, message](const QString &t) -> std::optional<TrText> {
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

namespace StepRowEditorText {

TulvoFormTextBox *addField(QWidget *content, const StepRowEditor::TextField &field, const QString &text,
                           bool isReadOnly)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    TulvoFormTextBox *box = StepRowEditor::makeTextField(field, text, true, isReadOnly, true, content);
    box->setObjectName(QStringLiteral("entryField0"));
    column->addWidget(box);
    return box;
}

QString fieldText(const TulvoFormTextBox *box)
{
    return box ? box->text() : QString();
}

void clearField(TulvoFormTextBox *box)
{
    if (box)
        box->setText(QString());
}

} // namespace StepRowEditorText
