#pragma once

// What a step's list (StepEntryList) knows of its rows: the list itself, and
// the fields of the dialog in which one row is added, edited or viewed.
//
// The dialog edits a copy: opening it takes a copy of the row (or a new row),
// the fields are filled from the copy, Done writes them back into the copy
// and only then does the copy replace the row or join the list. Cancel, or
// any other way of closing, drops the copy, so the list stays as it was.
//
// A list of one text per row needs no class of its own:
//
//     auto editor = textRowEditor(_interfaces, &Interface::interfaceName,
//                                 {"dq.LBLInterface", "dq.LBLEntertheinterface",
//                                  "dq.LBLPleaseprovideinputforInterface"});
//
// Rows with several fields, a radio group, a signature pad or an upload
// derive from RowEditorOf<Row>, lay out their controls in buildFields() and
// copy them into copy() in writeFields().

#include "presentation/form-controls/datatable/GridRows.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrText.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QVBoxLayout;
class QWidget;
class TulvoRadioButton;

class StepRowEditor {
public:
    // How the dialog was opened: the add button, or a row's edit or view icon.
    enum class Mode { Add, Edit, View };

    // The dialog the fields are made for.
    struct Dialog {
        Mode mode = Mode::Add;
        std::optional<int> row;   // the row edited or viewed; none for Add
        bool isStepReadOnly = false;
        // No field takes input: a read-only step, or a row only viewed.
        bool isReadOnly() const { return isStepReadOnly || mode == Mode::View; }
    };

    // A text field of a dialog: its label, hint and the message for the empty text.
    struct TextField {
        TrText label;
        TrText hint;
        TrText emptyMessage;
    };

    // A radio group of a dialog that must be answered: its option set, its
    // question and the message shown under it while it is unanswered.
    struct ChoiceField {
        int optionSet = 0;
        TrText label;
        TrText missingMessage;
    };

    // A text field's text is cut at this length while it is typed.
    static constexpr int maxLength = 500;

    virtual ~StepRowEditor() = default;

    virtual int rowCount() const = 0;
    // The list as the grid reads it.
    virtual GridRows gridRows() = 0;
    // Whether the row's delete icon may remove it.
    virtual bool isDeletable(int row) const;
    virtual void remove(int row) = 0;

    // Takes the copy the dialog edits: of the row, or a new row for Add.
    virtual void begin(const Dialog &dialog) = 0;
    // Lays out the dialog's fields in content, filled from the copy.
    virtual void buildFields(QWidget *content, const Dialog &dialog) = 0;
    // The checks of Done; false keeps the dialog open. By default the fields'
    // validators, each showing its message.
    virtual bool check(QWidget *content, const Dialog &dialog);
    // The dialog's Clear.
    virtual void clearFields(const Dialog &dialog) = 0;
    // Done passed its checks: the fields into the copy, then the copy into the
    // list (appended for Add). The index of the stored row.
    virtual int commit(const Dialog &dialog) = 0;
    // The dialog closed, in whatever way: the copy and the fields are dropped.
    virtual void end() = 0;

    // A one-line text field of at most maxLength characters, mandatory when
    // required (its validator then refuses the empty text).
    static TulvoFormTextBox *makeTextField(const TextField &field, const QString &text, bool isRequired,
                                           bool isReadOnly, bool hasFocus, QWidget *parent);
    // A mandatory radio group showing value; a tap reports the option's text
    // through onChosen (which shows it with setValue).
    static TulvoRadioButton *makeChoiceField(const ChoiceField &field, const QString &value, bool isReadOnly,
                                             std::function<void(const QString &text)> onChosen, QWidget *parent);
    // A mandatory text field of several lines: up to `lines` lines while it
    // takes input, as many as its text needs on a read-only step; at least
    // 100 high.
    static TulvoFormTextBox *makeMultiLineField(const TextField &field, const QString &text, int lines,
                                                bool isReadOnly, QWidget *parent);
    // The fields' validators, each showing its message; with
    // scrollToFirstFailing the first failing field (in the order laid out) is
    // also scrolled into view inside the dialog, without a snack bar. True
    // when nothing failed.
    static bool checkFields(QWidget *content, bool scrollToFirstFailing);
    // The checks of a dialog with radio groups: the text fields' validators,
    // then each group (an unanswered one shows its message). The first failing
    // field, texts before groups, is scrolled into view inside the dialog,
    // without a snack bar. True when nothing failed.
    static bool checkFieldsAndChoices(QWidget *content, const QList<TulvoRadioButton *> &choices);
};

// The rows of one std::vector of records, edited through a copy.
template <class Row>
class RowEditorOf : public StepRowEditor {
public:
    explicit RowEditorOf(std::vector<Row> &rows) : _rows(&rows) {}

    int rowCount() const override { return int(_rows->size()); }
    GridRows gridRows() override { return GridRows(_rows); }
    void remove(int row) override { _rows->erase(_rows->begin() + row); }

    void begin(const Dialog &dialog) override
    {
        _copy = dialog.row ? (*_rows)[size_t(*dialog.row)] : newRow();
    }

    int commit(const Dialog &dialog) override
    {
        writeFields(*_copy, dialog);
        if (dialog.mode == Mode::Add || !dialog.row) {
            _rows->push_back(std::move(*_copy));
            _copy.reset();
            return int(_rows->size()) - 1;
        }
        (*_rows)[size_t(*dialog.row)] = *_copy;
        return *dialog.row;
    }

    void end() override
    {
        _copy.reset();
        forgetFields();
    }

    const std::vector<Row> &rows() const { return *_rows; }

protected:
    // A row the add button starts from.
    virtual Row newRow() const
    {
        Row row;
        if constexpr (requires { row.isDefault = false; row.isSelected = false; }) {
            row.isDefault = false;
            row.isSelected = false;
        }
        return row;
    }
    // The copy the open dialog edits.
    const Row &copy() const { return *_copy; }
    // The fields' values into the copy.
    virtual void writeFields(Row &row, const Dialog &dialog) = 0;
    // The dialog's fields are gone.
    virtual void forgetFields() = 0;

private:
    std::vector<Row> *_rows;
    std::optional<Row> _copy;
};

// Rows of one text: one mandatory field, which Clear empties. Text is the
// row's member: QString or std::optional<QString>.
template <class Row, class Text>
class TextRowEditor : public RowEditorOf<Row> {
public:
    using Dialog = StepRowEditor::Dialog;

    TextRowEditor(std::vector<Row> &rows, Text Row::*text, StepRowEditor::TextField field,
                  std::function<Row()> makeRow = {})
        : RowEditorOf<Row>(rows), _text(text), _field(std::move(field)), _makeRow(std::move(makeRow))
    {
    }

    void buildFields(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &) override;
    // The open dialog's field.
    TulvoFormTextBox *field() const { return _box; }

protected:
    Row newRow() const override { return _makeRow ? _makeRow() : RowEditorOf<Row>::newRow(); }
    void writeFields(Row &row, const Dialog &) override;
    void forgetFields() override { _box = nullptr; }

private:
    Text Row::*_text;
    StepRowEditor::TextField _field;
    std::function<Row()> _makeRow;
    QPointer<TulvoFormTextBox> _box;
};

namespace StepRowEditorText {
inline QString of(const QString &text) { return text; }
inline QString of(const std::optional<QString> &text) { return text.value_or(QString()); }
// The one field of a text row's dialog, laid out in content.
TulvoFormTextBox *addField(QWidget *content, const StepRowEditor::TextField &field, const QString &text,
                           bool isReadOnly);
QString fieldText(const TulvoFormTextBox *box);
void clearField(TulvoFormTextBox *box);
void addToColumn(QVBoxLayout *column, TulvoFormTextBox *box);
void endColumn(QVBoxLayout *column);
} // namespace StepRowEditorText

template <class Row, class Text>
void TextRowEditor<Row, Text>::buildFields(QWidget *content, const Dialog &dialog)
{
    _box = StepRowEditorText::addField(content, _field, StepRowEditorText::of(this->copy().*_text),
                                       dialog.isReadOnly());
}

template <class Row, class Text>
void TextRowEditor<Row, Text>::clearFields(const Dialog &)
{
    StepRowEditorText::clearField(_box);
}

template <class Row, class Text>
void TextRowEditor<Row, Text>::writeFields(Row &row, const Dialog &)
{
    row.*_text = StepRowEditorText::fieldText(_box);
}

// A text-row editor over rows and their text member.
template <class Row, class Text>
std::shared_ptr<StepRowEditor> textRowEditor(std::vector<Row> &rows, Text Row::*text, StepRowEditor::TextField field,
                                             std::type_identity_t<std::function<Row()>> makeRow = {})
{
    return std::make_shared<TextRowEditor<Row, Text>>(rows, text, std::move(field), std::move(makeRow));
}

// Rows of several texts, each a mandatory field of the dialog in the order
// given: one line, or several lines (Field::lines > 1). The first field has
// the focus; Clear empties them all. Done keeps the dialog open while a field
// is empty (blanks count as a value); with scrollsToFirstFailing the first
// empty field is also scrolled into view.
//
//     auto editor = std::make_shared<TextFieldsRowEditor<Instructions>>(
//         _instructions, QList<TextFieldsRowEditor<Instructions>::Field>{
//             {&Instructions::instructionsTitle, {"pq.LBLStepTitle", "pq.LBLEnterTheStepTitle", "pq.LBLPleaseProvideStepTitle"}},
//             {&Instructions::instructionsDescription, {"LBLDescription", {}, "pq.LBLPleaseProvideDescriptionOnStep"}, 10}});
template <class Row>
class TextFieldsRowEditor : public RowEditorOf<Row> {
public:
    using Dialog = StepRowEditor::Dialog;

    struct Field {
        std::optional<QString> Row::*member;
        StepRowEditor::TextField text;
        int lines = 1;
    };

    TextFieldsRowEditor(std::vector<Row> &rows, QList<Field> fields, bool scrollsToFirstFailing = false)
        : RowEditorOf<Row>(rows), _fields(std::move(fields)), _scrollsToFirstFailing(scrollsToFirstFailing)
    {
    }

    void buildFields(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &) override
    {
        for (const QPointer<TulvoFormTextBox> &box : _boxes)
            StepRowEditorText::clearField(box);
    }
    bool check(QWidget *content, const Dialog &) override
    {
        return StepRowEditor::checkFields(content, _scrollsToFirstFailing);
    }
    // The open dialog's field i (in the order given).
    TulvoFormTextBox *field(int i) const { return i >= 0 && i < _boxes.size() ? _boxes[i].data() : nullptr; }

protected:
    void writeFields(Row &row, const Dialog &) override
    {
        for (int i = 0; i < _fields.size() && i < _boxes.size(); ++i)
            row.*(_fields[i].member) = StepRowEditorText::fieldText(_boxes[i]);
    }
    void forgetFields() override { _boxes.clear(); }

private:
    QList<Field> _fields;
    bool _scrollsToFirstFailing;
    QList<QPointer<TulvoFormTextBox>> _boxes;
};

namespace StepRowEditorText {
// The fields' column in the dialog's content.
QVBoxLayout *fieldColumn(QWidget *content);
} // namespace StepRowEditorText

template <class Row>
void TextFieldsRowEditor<Row>::buildFields(QWidget *content, const Dialog &dialog)
{
    QVBoxLayout *column = StepRowEditorText::fieldColumn(content);
    const bool readOnly = dialog.isReadOnly();
    _boxes.clear();
    for (int i = 0; i < _fields.size(); ++i) {
        const Field &f = _fields[i];
        const QString text = (this->copy().*(f.member)).value_or(QString());
        TulvoFormTextBox *box = f.lines > 1
            ? StepRowEditor::makeMultiLineField(f.text, text, f.lines, readOnly, content)
            : StepRowEditor::makeTextField(f.text, text, true, readOnly, i == 0, content);
        box->setObjectName(QStringLiteral("entryField%1").arg(i));
        StepRowEditorText::addToColumn(column, box);
        _boxes << box;
    }
    StepRowEditorText::endColumn(column);
}
