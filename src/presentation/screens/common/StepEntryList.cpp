/*
 * Shows a row editor's rows in a grid and runs the dialog for a single row. The rows live in the
 * editor: this code checks the index, has the editor make the change, then tells the grid which
 * row it concerns. Opening calls the editor's begin and buildFields, Done its check and commit,
 * and closing its end. _dialogState carries mode and row across these calls, which is why a second
 * dialog is refused while one is open.
 */
#include "presentation/screens/common/StepEntryList.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

StepEntryList::StepEntryList(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    // The editor is used without a null check from here on, so every list must be given one.
    Q_ASSERT(_params.editor);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    _title = new TulvoGridLabelText(
        {.isMandatory = _params.isTitleMandatory, .labelText = _params.title, .edit = _params.titleEdit}, this);
    _title->setObjectName(QStringLiteral("entryListTitle"));
    titleRow->addWidget(_title);

    // Read-only: a grey button without tooltip that does nothing.
    const bool editable = !_params.isReadOnly;
    TulvoButton::Params add{.icon = TulvoIcon::add,
                            .iconColor = editable ? QColor::fromRgb(TulvoColors::blue) : borderColor()};
    if (editable)
        add.onPressed = [this] { openDialog(Mode::Add); };
    _addButton = new TulvoButton(add, this);
    _addButton->setObjectName(QStringLiteral("addEntry"));
    if (editable)
        setPlainToolTip(_addButton, _params.addTooltip.text());
    titleRow->addWidget(_addButton);
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    DalmiDataGrid::Options options;
    // View is on only for a read-only step and delete only for an editable one. Edit stays on in
    // both, so openDialog hands the step's read-only state on to the dialog.
    options.rightViewIconEvent = _params.isReadOnly;
    options.rightEditIconEvent = true;
    options.rightDeleteIconEvent = editable;
    options.rowEditEvent = [this](GridRow &, int i) { openDialog(Mode::Edit, i); };
    options.rowDeleteEvent = [this](GridRow &, int i) { deleteRow(i); };
    _grid = new DalmiDataGrid(
        _params.columns, _params.columnKeys, _params.editor->gridRows(),
        [this](GridRow &, int i) { openDialog(Mode::View, i); }, [](int, bool) {}, gridWidth(), options, this);
    _grid->setObjectName(QStringLiteral("entryGrid"));
    if (_params.fitTo)
        _params.fitTo->fitToForm(_grid);
    column->addWidget(_grid, 0, Qt::AlignLeft);
    _error = new TrLabel({}, errorLabelTextStyle, this);
    _error->setObjectName(QStringLiteral("entryListError"));
    _error->setWordWrap(true);
    _error->hide();
    column->addWidget(_error);
    // Needed once here too, so that a list which hides its empty grid starts without it.
    updateGridShown();
    // A change of the rows answers the message; the next check asks again.
    connect(this, &StepEntryList::rowsChanged, this, [this] { setError({}); });
}

void StepEntryList::setError(const TrText &message)
{
    _error->setTrText(message);
    _error->setVisible(!message.isEmpty());
}

bool StepEntryList::isErrorShown() const
{
    // Asks for the line's own hidden flag: isVisible would also be false while the form around it
    // is not on screen.
    return !_error->isHidden();
}

double StepEntryList::gridWidth() const
{
    return _params.fitTo ? _params.fitTo->gridWidth() : textBoxFullWidth(this);
}

void StepEntryList::resizeEvent(QResizeEvent *event)
{
    // Widths are compared in whole pixels, so a change from 640.2 to 640.7 does not set the grid's
    // width again.
    TulvoWidget::resizeEvent(event);
    // A list fitted to the form follows the form's visible area instead.
    if (!_params.fitTo && _grid && int(_grid->params().gridWidth) != int(gridWidth()))
        _grid->setGridWidth(gridWidth());
}

DalmiDataGrid *StepEntryList::grid() const
{
    return _grid && !_grid->isHidden() ? _grid : nullptr;
}

void StepEntryList::updateGridShown()
{
    _grid->setVisible(!_params.hidesEmptyGrid || _params.editor->rowCount() > 0);
}

void StepEntryList::refresh()
{
    // Emits no rowsChanged, so an error on show stays until setError or a later change of a row.
    _grid->refresh();
    updateGridShown();
}

void StepEntryList::rowChanged(int row)
{
    // The change came from outside and rowsChanged is not emitted, so the error is cleared
    // directly.
    _grid->rowChanged(row);
    setError({});
}

void StepEntryList::deleteRow(int row)
{
    StepRowEditor *editor = _params.editor.get();
    if (_params.isReadOnly || row < 0 || row >= editor->rowCount() || !editor->isDeletable(row))
        return;
    // The editor removes first, because the grid is told of a removal already made and
    // updateGridShown counts the rows left.
    editor->remove(row);
    _grid->rowsRemoved(row);
    updateGridShown();
    emit rowsChanged();
}

void StepEntryList::openDialog(Mode mode, std::optional<int> row)
{
    // A second click while a dialog is open does nothing; closed clears the pointer again.
    if (_dialog)
        return;
    // Add ignores a row passed in; edit and view need an existing one. With three rows, 2 opens
    // and 3 does nothing.
    if (mode == Mode::Add)
        row.reset();
    else if (!row || *row < 0 || *row >= _params.editor->rowCount())
        return;
    _dialogState = {.mode = mode, .row = row, .isStepReadOnly = _params.isReadOnly};
    // The editor learns mode and row before it builds the fields for them.
    _params.editor->begin(_dialogState);

    _dialogContent = new QWidget;
    _params.editor->buildFields(_dialogContent, _dialogState);

    _dialog = new StepEntryDialog(this, {.title = _params.dialogTitle,
                                         .content = _dialogContent,
                                         .width = _params.dialogWidth,
                                         .height = _params.dialogHeight,
                                         // A row only viewed offers Cancel alone.
                                         .isEditable = !_dialogState.isReadOnly(),
                                         .closesOnOutsideClick = _params.addClosesOnOutsideClick && mode == Mode::Add,
                                         .onDone = [this] { return done(); },
                                         .onClear = [this] { clear(); },
                                         .onClosed = [this] { closed(); }});
    // Returns at once; what the user does arrives later through done, clear and closed.
    _dialog->open();
}

QList<TulvoFormTextBox *> StepEntryList::dialogFields() const
{
    if (!_dialog || !_dialogContent)
        return {};
    return _dialogContent->findChildren<TulvoFormTextBox *>();
}

bool StepEntryList::done()
{
    StepRowEditor *editor = _params.editor.get();
    if (!editor->check(_dialogContent, _dialogState))
        return false;
    // A viewed row closes without a commit, so neither the grid nor rowsChanged hears of it.
    if (_dialogState.isReadOnly())
        return true;
    // The row count, not the mode, tells what happened: from 2 to 3 rows the grid gets an added
    // row, with 2 before and after a changed one.
    const int before = editor->rowCount();
    const int stored = editor->commit(_dialogState);
    if (editor->rowCount() > before)
        _grid->rowsAdded(stored);
    else
        _grid->rowChanged(stored);
    // The first row added brings a hidden empty grid into view.
    updateGridShown();
    emit rowsChanged();
    return true;
}

void StepEntryList::clear()
{
    _params.editor->clearFields(_dialogState);
}

void StepEntryList::closed()
{
    // Runs after a commit by Done as well as after Cancel, so the editor's end must not be what
    // stores the row.
    _params.editor->end();
    _dialogState = {};
    _dialogContent = nullptr;
    // Dropped now and not when Qt deletes the dialog later, so the next openDialog is not refused
    // in between.
    _dialog = nullptr;
}
