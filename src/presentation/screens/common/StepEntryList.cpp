#include "presentation/screens/common/StepEntryList.h"

#include "presentation/common/Constants.h"
#include "presentation/common/TulvoIcon.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/shared/datatable/DalmiDataGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

StepEntryList::StepEntryList(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    _title = new TulvoGridLabelText({.labelText = _params.title, .edit = _params.titleEdit}, this);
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
        _addButton->setToolTip(_params.addTooltip.text());
    titleRow->addWidget(_addButton);
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    DalmiDataGrid::Options options;
    options.rightViewIconEvent = _params.isReadOnly;
    options.rightEditIconEvent = true;
    options.rightDeleteIconEvent = editable;
    options.rowEditEvent = [this](GridRow &, int i) { openDialog(Mode::Edit, i); };
    options.rowDeleteEvent = [this](GridRow &, int i) { deleteRow(i); };
    _grid = new DalmiDataGrid(
        _params.columns, _params.columnKeys, _params.rows, [this](GridRow &, int i) { openDialog(Mode::View, i); },
        [](int, bool) {}, gridWidth(), options, this);
    _grid->setObjectName(QStringLiteral("entryGrid"));
    column->addWidget(_grid, 0, Qt::AlignLeft);
}

double StepEntryList::gridWidth() const
{
    return textBoxFullWidth(this);
}

void StepEntryList::resizeEvent(QResizeEvent *event)
{
    TulvoWidget::resizeEvent(event);
    if (_grid && int(_grid->params().gridWidth) != int(gridWidth()))
        _grid->setGridWidth(gridWidth());
}

void StepEntryList::refresh()
{
    _grid->refresh();
}

void StepEntryList::deleteRow(int row)
{
    if (_params.isReadOnly || row < 0 || row >= _params.rows.size())
        return;
    _params.remove(row);
    refresh();
    emit rowsChanged();
}

TulvoFormTextBox *StepEntryList::makeField(int index, const QString &text, std::optional<int> row, QWidget *parent)
{
    const Field &field = _params.fields[index];
    const bool isView = _mode == Mode::View;
    bool readOnly = _params.isReadOnly || isView;
    bool required = true;
    bool focus = index == 0;
    if (isAccessoryList()) {
        // A built-in accessory keeps its name and needs a type; the type takes the focus.
        const bool builtIn = _mode != Mode::Add && isDefaultRow(row);
        if (index == 0)
            readOnly = readOnly || builtIn;
        else
            required = builtIn;
        focus = (index == 1) == builtIn;
    }
    const TrText message = field.emptyMessage;
    auto *box = new TulvoFormTextBox({.isMandatory = required,
                                      .labelText = field.label,
                                      .hintText = field.hint,
                                      .initialValue = text,
                                      .validator = [required, message](const QString &t) -> std::optional<TrText> {
                                          if (required && t.isEmpty())
                                              return message;
                                          return std::nullopt;
                                      },
                                      .inputFormatters = {.maxLength = maxLength},
                                      .maxLines = 1,
                                      .autofocus = focus && !readOnly,
                                      .isReadOnly = readOnly,
                                      .isAlwaysReadOnly = readOnly},
                                     parent);
    box->setObjectName(QStringLiteral("entryField%1").arg(index));
    return box;
}

void StepEntryList::openDialog(Mode mode, std::optional<int> row)
{
    if (_dialog)
        return;
    if (mode == Mode::Add)
        row.reset();
    else if (!row || *row < 0 || *row >= _params.rows.size())
        return;
    _mode = mode;
    _row = row;
    const QStringList texts = row ? _params.rowTexts(*row) : QStringList();

    auto *content = new QWidget;
    auto *fields = new QHBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(20);
    _dialogFields.clear();
    for (int i = 0; i < _params.fields.size(); ++i) {
        TulvoFormTextBox *box = makeField(i, i < texts.size() ? texts[i] : QString(), row, content);
        fields->addWidget(box);
        _dialogFields << box;
    }

    _dialog = new StepEntryDialog(this, {.title = _params.dialogTitle,
                                         .content = content,
                                         .width = _params.dialogWidth,
                                         .height = _params.dialogHeight,
                                         .isEditable = !_params.isReadOnly,
                                         .isDismissible = _params.isDismissibleFromRow && mode != Mode::Add,
                                         .onDone = [this] { return done(); },
                                         .onClear = [this] { clear(); },
                                         .onClosed = [this] { closed(); }});
    _dialog->open();
}

bool StepEntryList::done()
{
    if (TulvoForm::validate(_dialog) != nullptr)
        return false;
    if (_mode == Mode::View)
        return true;
    QStringList texts;
    for (TulvoFormTextBox *box : std::as_const(_dialogFields))
        texts << box->text();
    _params.store(_mode == Mode::Add ? std::nullopt : _row, texts);
    refresh();
    emit rowsChanged();
    return true;
}

// Empties the last field (the type of an accessory), and every field of a new row.
void StepEntryList::clear()
{
    for (int i = 0; i < _dialogFields.size(); ++i) {
        if (i == _dialogFields.size() - 1 || _mode == Mode::Add)
            _dialogFields[i]->setText(QString());
    }
}

void StepEntryList::closed()
{
    _mode = Mode::Add;
    _row.reset();
    _dialogFields.clear();
    _dialog = nullptr;
}
