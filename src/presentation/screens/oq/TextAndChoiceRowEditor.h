#pragma once

// The rows of the OQ's test protocols and error messages: a title, a second
// text and a Yes/No/N/A choice, all required in the dialog. Choosing N/A
// writes the N/A text into the second text; Yes or No take it out again.
// The predefined rows keep their title: it is read-only in the dialog and
// Clear leaves it.

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrText.h"
#include "servicelayer/components/EntryDialogFocus.h"

#include <QVBoxLayout>

class StepForm;
class StepView;
struct StepBodyValues;

// What the two steps share around their rows: the list with its 600 by 300
// dialog, the remarks under it, and what Save and next sends for an
// unanswered cell.
namespace textandchoice {

struct ListTexts {
    TrText title;
    TrText addTooltip;
    TrText dialogTitle;
    ColumnConfigs columns;
    QStringList columnKeys;
};

// A grid column of the given width.
std::shared_ptr<ColumnConfig> column(double width);

// Lays the step out: the list (named listName) and the remarks under it,
// which edit mode changes through remarksKey. The remarks box is answered.
TulvoFormTextBox *layOut(StepForm *form, StepView *view, StepEntryList *&list, ListTexts texts,
                         std::shared_ptr<StepRowEditor> editor, const QString &listName, const QString &remarksKey);

// Save and next sends N/A for an unanswered cell; save for later keeps it empty.
QString orNotApplicable(const std::optional<QString> &text, const StepBodyValues &values);

} // namespace textandchoice

template <class Row>
class TextAndChoiceRowEditor : public RowEditorOf<Row> {
public:
    using Dialog = StepRowEditor::Dialog;
    using Mode = StepRowEditor::Mode;
    using Text = std::optional<QString> Row::*;

    struct Spec {
        Text title;
        StepRowEditor::TextField titleField;
        int titleMaxLength = StepRowEditor::maxLength;
        Text second;
        StepRowEditor::TextField secondField;
        Text choice;
        StepRowEditor::ChoiceField choiceField;
        // The predefined rows lead the list: the first predefinedRows rows.
        int predefinedRows = 0;
        // Whether an edited or viewed row keeps its title (unset: a predefined row).
        std::function<bool(const Row &row, int index)> keepsTitle;
        // Which text takes the focus when the dialog opens: per text (0 the
        // title, 1 the second) the last row index whose second text is the one
        // to focus, given the number of rows (unset: the last predefined row).
        std::function<int(int rowCount, int field)> focusLimit;
    };

    TextAndChoiceRowEditor(std::vector<Row> &rows, Spec spec) : RowEditorOf<Row>(rows), _spec(std::move(spec)) {}

    bool isDeletable(int row) const override
    {
        return row >= 0 && row < this->rowCount() && !this->rows()[size_t(row)].isDefault.value_or(false);
    }

    void buildFields(QWidget *content, const Dialog &dialog) override
    {
        const bool viewing = dialog.isReadOnly();
        const bool fixedTitle = dialog.row && keepsTitle(*dialog.row);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        const bool titleFocus = !viewing && !fixedTitle && takesFocus(dialog, 0);
        const bool secondFocus = !viewing && !titleFocus && takesFocus(dialog, 1);
        _title = makeField(_spec.titleField, this->copy().*_spec.title, _spec.titleMaxLength,
                           viewing || fixedTitle, titleFocus, content);
        _title->setObjectName(QStringLiteral("entryField0"));
        column->addWidget(_title);
        _second = makeField(_spec.secondField, this->copy().*_spec.second, 0, viewing, secondFocus, content);
        _second->setObjectName(QStringLiteral("entryField1"));
        column->addWidget(_second);
        _chosen = (this->copy().*_spec.choice).value_or(QString());
        _choice = StepRowEditor::makeChoiceField(_spec.choiceField, _chosen, dialog.isStepReadOnly,
                                                 [this](const QString &text) { choose(text); }, content);
        _choice->setObjectName(QStringLiteral("entryChoice"));
        column->addWidget(_choice);
        column->addStretch(1);
    }

    bool check(QWidget *content, const Dialog &) override
    {
        return StepRowEditor::checkFieldsAndChoices(content, {_choice.data()});
    }

    void clearFields(const Dialog &dialog) override
    {
        if (_title && !(dialog.row && *dialog.row < _spec.predefinedRows))
            _title->setText(QString());
        choose(QString());
        if (_second)
            _second->setText(QString());
    }

    // The choice as the user picks it in the open dialog.
    void choose(const QString &text)
    {
        _chosen = text;
        if (_choice)
            _choice->setValue(text);
        const QString notApplicable = tulvoText(QStringLiteral("LBLNA"));
        if (!_second)
            return;
        if (text == notApplicable)
            _second->setText(notApplicable);
        else if (!text.isEmpty() && YesNo::isNA(_second->text()))
            _second->setText(QString());
    }

    TulvoFormTextBox *titleField() const { return _title; }
    TulvoFormTextBox *secondField() const { return _second; }
    TulvoRadioButton *choiceField() const { return _choice; }

protected:
    Row newRow() const override
    {
        Row row;
        row.isDefault = false;
        row.isSelected = false;
        return row;
    }

    void writeFields(Row &row, const Dialog &) override
    {
        row.*_spec.title = _title ? _title->text() : QString();
        row.*_spec.second = _second ? _second->text() : QString();
        row.*_spec.choice = _chosen;
    }

    void forgetFields() override
    {
        _title = nullptr;
        _second = nullptr;
        _choice = nullptr;
        _chosen.clear();
    }

private:
    bool takesFocus(const Dialog &dialog, int field) const
    {
        const int limit = _spec.focusLimit ? _spec.focusLimit(this->rowCount(), field) : _spec.predefinedRows - 1;
        return getAutofocusStatus(dialog.row, limit, dialog.mode == Mode::Add, field);
    }

    bool keepsTitle(int index) const
    {
        const Row &row = this->rows()[size_t(index)];
        return _spec.keepsTitle ? _spec.keepsTitle(row, index) : row.isDefault.value_or(false);
    }

    static TulvoFormTextBox *makeField(const StepRowEditor::TextField &field, const std::optional<QString> &text,
                                       int maxLength, bool isReadOnly, bool hasFocus, QWidget *parent)
    {
        const TrText message = field.emptyMessage;
        return new TulvoFormTextBox({.isMandatory = true,
                                     .labelText = field.label,
                                     .hintText = field.hint,
                                     .initialValue = text.value_or(QString()),
                                     .validator = [message](const QString &t) -> std::optional<TrText> {
                                         if (t.isEmpty())
                                             return message;
                                         return std::nullopt;
                                     },
                                     .inputFormatters = {.maxLength = maxLength},
                                     .maxLines = 1,
                                     .autofocus = hasFocus,
                                     .isReadOnly = isReadOnly,
                                     .isAlwaysReadOnly = isReadOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    parent);
    }

    Spec _spec;
    QPointer<TulvoFormTextBox> _title;
    QPointer<TulvoFormTextBox> _second;
    QPointer<TulvoRadioButton> _choice;
    QString _chosen;
};
