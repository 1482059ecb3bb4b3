/*
 * Runs a whole step form made of fixed check boxes and a grid of typed items, with its own entry
 * dialog. The boxes edit _choices, and _storedChoices keeps the loaded state for the edit history.
 * The grid works on _others through a pointer, so adding, editing or deleting an item changes that
 * list first and then calls rebuildGrid. _dialogBox notes which row is open and in which mode,
 * doneDialog writes the text back by that note, and closing the dialog clears it.
 */
#include "presentation/screens/common/ChoiceListStepForm.h"

#include "presentation/common/Constants.h"
#include "presentation/common/Responsive.h"
#include "presentation/common/TrLabel.h"
#include "presentation/common/TulvoIcon.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/shared/datatable/DalmiDataGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The limit is enforced by the entry field's input formatter, so the validator only has to deal
// with an empty text.
constexpr int entryMaxLength = 500;

// The texts of a list joined for the edit history: in order, blanks left out.
QString joined(const QStringList &texts)
{
    // Blank texts are dropped, but a kept text is not trimmed: "A", "", " B" gives "A; B", where
    // the blank belongs to the second text.
    QStringList kept;
    for (const QString &text : texts)
        if (!text.trimmed().isEmpty())
            kept << text;
    return kept.join(QLatin1Char(';'));
}

} // namespace

Json ChoiceListEntry::get(const QString &k) const
{
    // rebuildGrid names one column key, the same one each entry is created with; a request for
    // another key throws.
    if (k != key)
        throw ArgumentError("propery not found");
    return text.toStdString();
}

// The copy into _choices has to happen before the parameter is moved into _storedChoices. The
// order of the members in the class decides this, not the order written in the initialiser list.
ChoiceListStepForm::ChoiceListStepForm(StepView *view, ChoiceListSpec spec, QStringList choices,
                                       const QStringList &others)
    : StepForm(view), _spec(std::move(spec)), _choices(choices), _storedChoices(std::move(choices))
{
    // The entries must be there before rebuildGrid runs at the end, since it may leave out the
    // grid when the list is empty.
    for (const QString &text : others)
        _others.emplace_back(_spec.rowKey, text);

    const bool readOnly = view->isReadOnly();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(10);

    _choicesLabel = new TulvoLabelText({.isMandatory = _spec.isChoiceRequired, .labelText = _spec.choicesLabel}, this);
    _choicesLabel->setObjectName(QStringLiteral("choicesLabel"));
    column->addWidget(_choicesLabel);
    const QPointer<ChoiceListStepForm> self(this);
    // The edit history reads both lists at the time it asks, so newValue reflects the boxes as
    // they stand then and oldValue the choices as loaded.
    view->bindEditField(_choicesLabel,
                        {.key = _spec.choicesKey,
                         .newValue = [this] { return joined(_choices); },
                         .oldValue = [this] { return joined(_storedChoices); },
                         .check =
                             [this] {
                                 // Passing hides an earlier message as well. An optional choice
                                 // passes with nothing ticked.
                                 const bool passes = !_spec.isChoiceRequired || !_choices.isEmpty();
                                 setNoChoiceShown(!passes);
                                 return passes;
                             },
                         .onEditing =
                             [self](bool isEditing) {
                                 if (self && isEditing)
                                     self->unlockBoxes();
                             }});
    buildBoxes(column);

    _noChoice = new TrLabel(_spec.noChoiceMessage, errorLabelTextStyle, this);
    _noChoice->setObjectName(QStringLiteral("noChoiceMessage"));
    _noChoice->setWordWrap(true);
    _noChoice->hide();
    column->addWidget(_noChoice);

    auto *othersRow = new QHBoxLayout;
    othersRow->addWidget(new TulvoGridLabelText({.labelText = _spec.othersLabel}, this));
    // On a read-only step the button stays in place but gets the border colour, no handler and no
    // tooltip.
    TulvoButton::Params add{.icon = TulvoIcon::add,
                            .iconColor = readOnly ? borderColor() : QColor::fromRgb(TulvoColors::blue)};
    if (!readOnly)
        add.onPressed = [self] {
            if (self)
                self->_dialogBox();
        };
    _addButton = new TulvoButton(add, this);
    _addButton->setObjectName(QStringLiteral("addEntry"));
    if (!readOnly)
        _addButton->setToolTip(_spec.addTooltip.text());
    othersRow->addWidget(_addButton);
    othersRow->addStretch(1);
    column->addLayout(othersRow);

    // The grid has a layout of its own, so that a rebuilt grid returns to the same place, above
    // the stretch that takes up the rest of the form.
    _gridSlot = new QVBoxLayout;
    column->addLayout(_gridSlot);
    rebuildGrid();
    column->addStretch(1);
}

void ChoiceListStepForm::buildBoxes(QVBoxLayout *column)
{
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(20);
    boxes->setVerticalSpacing(4);
    // Decided once while building; resizing the window later does not move the boxes.
    const int columns = _spec.twoColumnsOnDesktop && Responsive::isDesktop(this) ? 2 : 1;
    const bool locked = view()->isReadOnly();
    for (int i = 0; i < _spec.choices.size(); ++i) {
        const TrText label = _spec.choices[i];
        auto *box = new TulvoCheckBox({.value = _choices.contains(label.text()),
                                       .onChanged =
                                           [this, label](bool before) {
                                               // The text in the language of the moment of ticking.
                                               const QString text = label.text();
                                               // before is the state ahead of the click, so false
                                               // means ticking. New choices go to the end: with "A,
                                               // B" loaded, unticking A and ticking it again leaves
                                               // "B, A".
                                               if (!before)
                                                   _choices.append(text);
                                               else
                                                   _choices.removeOne(text);
                                           },
                                       .labelText = label,
                                       .height = 20,
                                       .width = 500,
                                       .isReadOnly = locked},
                                      this);
        box->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        // The index runs along the rows: of two columns, index 2 takes row 1, column 0, counted
        // from zero.
        boxes->addWidget(box, i / columns, i % columns);
        _boxes << box;
    }
    column->addLayout(boxes);
}

// The edit icon of the choice's label unlocks the boxes of a read-only step;
// they stay unlocked until the screen is left.
void ChoiceListStepForm::unlockBoxes()
{
    _isGroupEditing = true;
    // Only the boxes are unlocked. The add button, the grid and the dialog go by the view's
    // read-only state, which is not changed here, so the typed items stay locked.
    for (TulvoCheckBox *box : _boxes)
        box->setReadOnly(false);
}

QStringList ChoiceListStepForm::otherTexts() const
{
    QStringList texts;
    for (const ChoiceListEntry &entry : _others)
        texts << entry.text;
    return texts;
}

bool ChoiceListStepForm::isNoChoiceShown() const
{
    // Asks for the message's own flag, because isVisible would also report false while the form
    // itself is not on screen.
    return _noChoice && !_noChoice->isHidden();
}

void ChoiceListStepForm::setNoChoiceShown(bool shown)
{
    // The message is created after the boxes, so it can still be null early in construction.
    if (_noChoice)
        _noChoice->setVisible(shown);
}

bool ChoiceListStepForm::checkBeforeSave()
{
    if (!_spec.isChoiceRequired)
        return true;
    // Ticking a box does not remove the message: only the next attempt does.
    const bool passes = !_choices.isEmpty();
    // Called for both outcomes, so that a passing attempt takes away the message of a failed one.
    setNoChoiceShown(!passes);
    if (!passes)
        view()->pointAtError(_choicesLabel);
    return passes;
}

void ChoiceListStepForm::rebuildGrid()
{
    // A row's delete icon rebuilds the grid from inside the grid's own handler.
    if (_grid) {
        // deleteLater keeps the old grid alive until its running handler has returned. Hiding it
        // at once keeps it from showing beside its successor in the meantime.
        _grid->hide();
        _grid->deleteLater();
    }
    // Cleared before the early return, so a null _grid means that no grid is shown.
    _grid = nullptr;
    if (_spec.hidesEmptyGrid && _others.empty())
        return;
    const bool readOnly = view()->isReadOnly();
    const QPointer<ChoiceListStepForm> self(this);
    // The grid gets the address of _others, not a copy, and its callbacks pass row indexes into
    // that list. A read-only step offers the view icon, an editable one the edit and delete icons.
    // The guarded pointer turns a callback into a no-op once the form is gone.
    _grid = new DalmiDataGrid(
        {{_spec.columnTitle, std::make_shared<ColumnConfig>()}}, {_spec.rowKey}, &_others,
        [self](GridRow &, int i) {
            if (self)
                self->_dialogBox(i, true);
        },
        [](int, bool) {}, view()->gridWidth(),
        {.rightViewIconEvent = readOnly,
         .rightEditIconEvent = !readOnly,
         .rightDeleteIconEvent = !readOnly,
         .rowEditEvent =
             [self](GridRow &, int i) {
                 if (self)
                     self->_dialogBox(i, false);
             },
         .rowDeleteEvent =
             [self](GridRow &, int i) {
                 if (self)
                     self->deleteEntry(i);
             }},
        this);
    _grid->setObjectName(QStringLiteral("othersGrid"));
    view()->fitToForm(_grid);
    _gridSlot->addWidget(_grid);
}

void ChoiceListStepForm::deleteEntry(int i)
{
    // The index comes from a grid callback, so it is checked against the current list before
    // erasing.
    if (view()->isReadOnly() || i < 0 || i >= int(_others.size()))
        return;
    // Later entries move up: deleting index 1 of "A, B, C" leaves C at index 1. The rebuild brings
    // the grid back in line with the list.
    _others.erase(_others.begin() + i);
    rebuildGrid();
}

void ChoiceListStepForm::_dialogBox(std::optional<int> i, bool isView)
{
    // A missing or out-of-range index opens the dialog for a new entry. With two entries, index 1
    // edits the second, while index 2 counts as none.
    _dialogRow = i && *i >= 0 && *i < int(_others.size()) ? i : std::nullopt;
    // Viewing needs an existing row; without one the dialog is in entry mode.
    _isViewMode = isView && _dialogRow.has_value();
    const bool editable = !view()->isReadOnly();
    auto *content = new QWidget;
    auto *fields = new QVBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);
    // Copied so that the validator carries its own message and does not depend on the form.
    const TrText message = _spec.entryMessage;
    _entryField = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = _spec.entryLabel,
         .hintText = _spec.entryHint,
         .initialValue = _dialogRow ? _others[*_dialogRow].text : QString(),
         .validator = [message](const QString &text) -> std::optional<TrText> {
             if (text.isEmpty())
                 return message;
             return std::nullopt;
         },
         .inputFormatters = {.maxLength = entryMaxLength},
         .maxLines = 1,
         .autofocus = true,
         .isReadOnly = _isViewMode || !editable,
         .isAlwaysReadOnly = _isViewMode || !editable},
        content);
    _entryField->setObjectName(QStringLiteral("entry"));
    fields->addWidget(_entryField);

    const QPointer<ChoiceListStepForm> self(this);
    // The dialog's callbacks reach the form through the guarded pointer, and Done reports false if
    // the form no longer exists. Closing resets the row, the mode and both pointers, so that the
    // next opening starts clean and nothing refers to the closed dialog's widgets.
    _dialog = new StepEntryDialog(this, {.title = _spec.dialogTitle,
                                        .content = content,
                                        .width = 500,
                                        .height = 150,
                                        .isEditable = editable,
                                        .onDone = [self] { return self && self->doneDialog(); },
                                        .onClear =
                                            [self] {
                                                if (self && self->_entryField)
                                                    self->_entryField->setText(QString());
                                            },
                                        .onClosed =
                                            [self] {
                                                if (!self)
                                                    return;
                                                self->_dialogRow.reset();
                                                self->_isViewMode = false;
                                                self->_dialog = nullptr;
                                                self->_entryField = nullptr;
                                            }});
    // Opened last, when _dialog and _entryField are already set for the callbacks that use them.
    _dialog->open();
}

bool ChoiceListStepForm::doneDialog()
{
    // A non-null result is a field that failed, which stops here before the list is touched.
    if (TulvoForm::validate(_dialog) != nullptr)
        return false;
    // Done in view mode changes nothing, so neither the list nor the grid is renewed.
    if (_isViewMode)
        return true;
    const QString text = _entryField->text();
    // A noted row is overwritten in place and keeps its position; without one the text is
    // appended. With two entries, a new one becomes the third.
    if (_dialogRow)
        _others[*_dialogRow].text = text;
    else
        _others.emplace_back(_spec.rowKey, text);
    rebuildGrid();
    return true;
}
