/*
 * Builds and runs the form for a balance decision: four text fields, a grid of accessories and a
 * dialog for one accessory row. The constructor fills the value members from the step record or
 * the common values, the fields write back into them, and body() turns them into JSON. The
 * accessories live in one vector shared by the grid, the dialog and the checks, and rows are known
 * by their index in it. Every change to its length or to a row's texts therefore ends in
 * rebuildGrid(). The first defaultRows rows are treated as built-in by position, so nothing may be
 * inserted before them.
 */
#include "presentation/screens/dq/DQDecisonForBalanceStep5Widget.h"

#include "domain/model/dq/DesignQualificationStep5.h"
#include "presentation/common/Constants.h"
#include "presentation/common/TrLabel.h"
#include "presentation/common/TulvoIcon.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/common/Responsive.h"
#include "presentation/shared/datatable/DalmiDataGrid.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int maxLength = 500;

std::optional<TrText> requiredText(const QString &text, const char *message)
{
    // Blanks are not trimmed, so a single space counts as input.
    if (text.isEmpty())
        return TrText(message);
    return std::nullopt;
}

QString present(const Json &record, const char *key, const std::optional<QString> &fallback)
{
    // Only a JSON string counts as the step's own value. A missing key, a null or a number gives
    // the fallback, while a stored empty string wins over it: with "" in the record and "X" in the
    // common values the field starts empty.
    const auto it = record.find(key);
    if (it != record.end() && it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return fallback.value_or(QString());
}

} // namespace

std::vector<AccessoriesStep> DQDecisonForBalanceStep5Widget::defaultAccessories()
{
    // The order and the number of keys must agree with defaultRows, because checkBeforeSave() and
    // _dialogBox() recognise these rows by index. The name is kept as the text tulvoText() gives
    // now, not as the key, and body() sends it that way. A row starts unchosen, so its empty type
    // does not block saving.
    std::vector<AccessoriesStep> rows;
    for (const char *key : {"dq.LBLPrinter", "dq.LBLSeconddisplay", "dq.LBLHandfootswitch", "dq.LBLDensitydeterminationset"}) {
        AccessoriesStep row;
        row.accessoryName = tulvoText(QString::fromLatin1(key));
        row.accessoryType = QString();
        row.isDefault = true;
        row.isSelected = false;
        rows.push_back(row);
    }
    return rows;
}

DQDecisonForBalanceStep5Widget::DQDecisonForBalanceStep5Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view)
{
    // Each value from the step record where it holds one, else from the common values.
    const Json &record = view->record();
    _manufacturerValue = present(record, "manufacturer", commonValues.manufacturer);
    _modelValue = present(record, "model", commonValues.model);
    // The platform sits one level deeper, in the optional equipmentRange, which has to be tested
    // before it is read.
    _platformValue = present(record, "step5WeighingPlatform",
                             commonValues.equipmentRange ? commonValues.equipmentRange->weighingPlatform : std::nullopt);
    _remarksValue = present(record, "step5SystemRemarks", std::nullopt);
    // The built-in rows are used only while the record has no accessories or a null there. A
    // stored empty list is a value of its own and stays empty, so code that goes by index must
    // also check the size.
    const auto stored = record.find("accessories");
    if (stored != record.end() && !stored->is_null())
        _accessories = view->recordAs<DesignQualificationStep5>().accessories.value_or(std::vector<AccessoriesStep>{});
    else
        _accessories = defaultAccessories();

    const bool readOnly = view->isReadOnly();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *intro = new TrLabel("dq.LBLDqstep5description", subtitleStyle, this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    // The manufacturer is locked even when the step can be edited, so its text is what the record
    // or the common values gave. It needs no onChanged, unlike the fields the user can type in.
    _manufacturer = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "dq.LBLEntertheequipmentmanufacturer",
         .hintText = "dq.LBLEntertheequipmentmanufacturer",
         .initialValue = _manufacturerValue,
         .validator = [](const QString &t) {
             return requiredText(t, "dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer");
         },
         .onSaved = [this](const QString &t) { _manufacturerValue = t; },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .isReadOnly = true,
         .isAlwaysReadOnly = true},
        this);
    _manufacturer->setObjectName(QStringLiteral("manufacturer"));
    // The model is copied on each change as well as on saving, so _modelValue follows the typing.
    // checkBeforeSave() nevertheless reads the field itself.
    _model = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "LogBook.LBLEquipmenttype",
         .hintText = "LogBook.LBLEnterEquipmenttype",
         .initialValue = _modelValue,
         .validator = [](const QString &t) { return requiredText(t, "dq.LBLPleaseprovideinputforModelEquipmenttype"); },
         .onChanged = [this](const QString &t) { _modelValue = t; },
         .onSaved = [this](const QString &t) { _modelValue = t; },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .isReadOnly = readOnly},
        this);
    _model->setObjectName(QStringLiteral("model"));
    row->addWidget(_manufacturer);
    row->addWidget(_model);
    column->addLayout(row);

    _platform = new TulvoFormTextBox({.labelText = "dq.LBLEquipmentweighingplatform",
                                      .hintText = "dq.LBLEnterplatformheight",
                                      .initialValue = _platformValue,
                                      .onChanged = [this](const QString &t) { _platformValue = t; },
                                      .onSaved = [this](const QString &t) { _platformValue = t; },
                                      .inputFormatters = {.maxLength = maxLength},
                                      .maxLines = 1,
                                      .isReadOnly = readOnly},
                                     this);
    _platform->setObjectName(QStringLiteral("step5WeighingPlatform"));
    column->addWidget(_platform);
    // newValue is a function, so it gives the platform text as it stands when called, not the one
    // from construction.
    view->bindEditField(_platform, {.key = QStringLiteral("step5WeighingPlatform"),
                                    .newValue = [this] { return _platformValue; }});

    auto *accessoriesRow = new QHBoxLayout;
    _accessoriesLabel = new TulvoGridLabelText({.labelText = "dq.LBLAccessories"}, this);
    _accessoriesLabel->setObjectName(QStringLiteral("accessoriesLabel"));
    accessoriesRow->addWidget(_accessoriesLabel);
    // The guarded pointer turns null when the form is destroyed, and the button's handler tests it
    // before touching any member.
    const QPointer<DQDecisonForBalanceStep5Widget> self(this);
    TulvoButton::Params add{.icon = TulvoIcon::add,
                            .iconColor = readOnly ? borderColor() : QColor::fromRgb(TulvoColors::blue)};
    // In a read-only step the button stays visible but gets no handler, the border colour for its
    // icon and, further down, no tooltip.
    if (!readOnly)
        add.onPressed = [self] {
            if (self)
                self->_dialogBox(std::nullopt, true);
        };
    _addButton = new TulvoButton(add, this);
    _addButton->setObjectName(QStringLiteral("addAccessory"));
    if (!readOnly)
        _addButton->setToolTip(tulvoText(QStringLiteral("dq.LBLAddAccessories")));
    accessoriesRow->addWidget(_addButton);
    accessoriesRow->addStretch(1);
    column->addLayout(accessoriesRow);
    // A layout of its own keeps the grid's place between the accessories heading and the remarks.
    // rebuildGrid() appends to it, so it must exist before the first call, and a later grid does
    // not end up below the remarks.
    _gridSlot = new QVBoxLayout;
    column->addLayout(_gridSlot);
    rebuildGrid();

    // While editing, the remarks get six lines; in a read-only step no line limit is passed.
    _remarks = new TulvoFormTextBox({.labelText = "iq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = _remarksValue,
                                     .onChanged = [this](const QString &t) { _remarksValue = t; },
                                     .onSaved = [this](const QString &t) { _remarksValue = t; },
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(QStringLiteral("step5SystemRemarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("step5SystemRemarks"),
                                   .newValue = [this] { return _remarksValue; }});
    column->addStretch(1);
}

// Made anew whenever the number of rows changes. The first four rows carry
// the check box that chooses them (the grid writes isSelected).
void DQDecisonForBalanceStep5Widget::rebuildGrid()
{
    // A row's delete icon rebuilds the grid from inside the grid's own handler.
    if (_grid) {
        // Hiding takes the old grid out of view and out of the layout at once, since the deletion
        // waits for the event loop. Otherwise both grids would show for a moment.
        _grid->hide();
        _grid->deleteLater();
    }
    const bool readOnly = view()->isReadOnly();
    const QPointer<DQDecisonForBalanceStep5Widget> self(this);
    auto nameColumn = std::make_shared<ColumnConfig>();
    nameColumn->columnWidth = 400;
    // The grid gets the address of _accessories rather than a copy, so its check boxes change the
    // same rows that checkBeforeSave() and body() read. The two column headings and the two field
    // names belong together by position. A read-only step offers the view icon, an editable one
    // the edit and delete icons.
    auto *grid = new DalmiDataGrid(
        {{"dq.LBLAccessories", nameColumn}, {"dq.LBLAccessoriesType", std::make_shared<ColumnConfig>()}},
        {QStringLiteral("dqAccessoryName"), QStringLiteral("dqAccessoryType")}, &_accessories,
        [self](GridRow &, int i) {
            // The last argument opens the row in view mode, where doneDialog() writes no texts
            // back.
            if (self)
                self->_dialogBox(i, false, true);
        },
        [](int, bool) {}, view()->gridWidth(),
        {.rightViewIconEvent = readOnly,
         .rightEditIconEvent = !readOnly,
         .rightDeleteIconEvent = !readOnly,
         .rowEditEvent =
             [self](GridRow &, int i) {
                 if (self)
                     self->_dialogBox(i);
             },
         .rowDeleteEvent =
             [self](GridRow &, int i) {
                 if (self)
                     self->deleteAccessory(i);
             }},
        this);
    grid->setObjectName(QStringLiteral("accessoriesGrid"));
    view()->fitToForm(grid);
    _grid = grid;
    _gridSlot->addWidget(_grid);
}

bool DQDecisonForBalanceStep5Widget::checkBeforeSave()
{
    QWidget *firstError = nullptr;
    // The result is not used here. Whether saving may go on is decided by the checks below, the
    // model first and then the accessories.
    TulvoForm::validate(this);
    if (_model->text().isEmpty())
        firstError = _model;
    // Stops at the first built-in row that is chosen but has no type. With row 1 chosen and its
    // type empty, the loop ends at i = 1 and the error points at the accessories heading; row 4,
    // added by the user, may lack a type. The size check covers a stored list with fewer than four
    // rows.
    for (int i = 0; i < defaultRows && i < int(_accessories.size()) && !firstError; ++i) {
        const AccessoriesStep &row = _accessories[i];
        if (row.selected() && row.accessoryType.value_or(QString()).isEmpty())
            firstError = _accessoriesLabel;
    }
    if (!firstError)
        return true;
    view()->pointAtError(firstError);
    return false;
}

void DQDecisonForBalanceStep5Widget::saveForm()
{
    // The onSaved callbacks from the constructor copy the field texts into the members that body()
    // reads.
    TulvoForm::save(this);
}

void DQDecisonForBalanceStep5Widget::setAccessorySelected(int i, bool selected)
{
    // With four rows, -1 and 4 are ignored, and a read-only step ignores every index.
    if (i < 0 || i >= int(_accessories.size()) || view()->isReadOnly())
        return;
    _accessories[i].isSelected = selected;
}

void DQDecisonForBalanceStep5Widget::deleteAccessory(int i)
{
    // The index is tested first, because deletable() needs an existing row.
    if (i < 0 || i >= int(_accessories.size()) || !_accessories[i].deletable())
        return;
    // Later rows move up by one: after row 4 is erased, the former row 5 is row 4. The rebuild
    // gives the grid's handlers indexes that match again.
    _accessories.erase(_accessories.begin() + i);
    rebuildGrid();
}

void DQDecisonForBalanceStep5Widget::_dialogBox(std::optional<int> i, bool isNewEntry, bool isView)
{
    const bool editable = !view()->isReadOnly();
    // An empty _dialogRow is what tells doneDialog() to append instead of overwrite, so an index
    // passed along with isNewEntry is dropped.
    _dialogRow = isNewEntry ? std::nullopt : i;
    _isViewMode = isView;
    // The fields start from a copy, so typing does not reach the list before doneDialog(). An
    // index past the end gives blank fields.
    const AccessoriesStep current = _dialogRow && *_dialogRow < int(_accessories.size()) ? _accessories[*_dialogRow]
                                                                                         : AccessoriesStep();
    // Position decides whether a type is needed: row 2 requires one, row 5 does not. This is the
    // same limit as in checkBeforeSave().
    const bool isDefaultRow = _dialogRow && *_dialogRow < defaultRows;
    const bool typeRequired = isDefaultRow;

    auto *content = new QWidget;
    auto *fields = new QHBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(20);
    // The name of a row marked isDefault is locked, so for the built-in rows the focus goes to the
    // type field instead.
    _dialogName = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "dq.LBLAccessories",
         .hintText = "dq.LBLEnteraccessories",
         .initialValue = current.accessoryName.value_or(QString()),
         .validator = [](const QString &t) { return requiredText(t, "dq.LBLPleaseprovideinputforAccessories"); },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .autofocus = !isDefaultRow,
         .isReadOnly = current.isDefault.value_or(false) || isView,
         .isAlwaysReadOnly = current.isDefault.value_or(false) || isView},
        content);
    _dialogName->setObjectName(QStringLiteral("accessoryName"));
    // typeRequired is captured by value because the validator can run after this method has
    // returned and the local is gone.
    _dialogType = new TulvoFormTextBox(
        {.isMandatory = typeRequired,
         .labelText = "dq.LBLAccessoriesType",
         .hintText = "dq.LBLEnteraccessoriestype",
         .initialValue = current.accessoryType.value_or(QString()),
         .validator = [typeRequired](const QString &t) -> std::optional<TrText> {
             if (typeRequired)
                 return requiredText(t, "dq.LBLPleaseprovideinputforaccessorytype");
             return std::nullopt;
         },
         .inputFormatters = {.maxLength = maxLength},
         .maxLines = 1,
         .autofocus = isDefaultRow,
         .isReadOnly = isView,
         .isAlwaysReadOnly = isView},
        content);
    _dialogType->setObjectName(QStringLiteral("accessoryType"));
    fields->addWidget(_dialogName);
    fields->addWidget(_dialogType);

    const QPointer<DQDecisonForBalanceStep5Widget> self(this);
    // onDone passes on the result of doneDialog(), or false once the form is gone. A new entry is
    // the one case where the dialog is not dismissible.
    _dialog = new StepEntryDialog(this, {.title = "dq.LBLAccessories",
                                        .content = content,
                                        .width = 510,
                                        .height = 150,
                                        .isEditable = editable,
                                        .isDismissible = !isNewEntry,
                                        .onDone = [self] { return self && self->doneDialog(); },
                                        .onClear =
                                            [self, isNewEntry] {
                                                if (!self)
                                                    return;
                                                // Clearing an existing row empties only its type, so
                                                // the name that identifies it stays; a new entry
                                                // loses both.
                                                self->_dialogType->setText(QString());
                                                if (isNewEntry)
                                                    self->_dialogName->setText(QString());
                                            },
                                        .onClosed =
                                            [self] {
                                                if (!self)
                                                    return;
                                                // Dropping the row, the mode and the pointers keeps
                                                // a closed dialog's state from leaking into the next
                                                // one, and the accessors return null while no dialog
                                                // is open.
                                                self->_dialogRow.reset();
                                                self->_isViewMode = false;
                                                self->_dialog = nullptr;
                                                self->_dialogName = nullptr;
                                                self->_dialogType = nullptr;
                                            }});
    _dialog->open();
}

bool DQDecisonForBalanceStep5Widget::doneDialog()
{
    const bool isNew = !_dialogRow;
    // An existing row is copied whole, so the parts the dialog does not show survive when it is
    // written back below.
    AccessoriesStep row = isNew ? AccessoriesStep() : _accessories[*_dialogRow];
    row.isSelected = true;
    if (!isNew)
        _accessories[*_dialogRow].isSelected = true;
    // A non-null result means a field was refused; the typed name and type then stay out of the
    // list.
    if (TulvoForm::validate(_dialog) != nullptr)
        return false;
    if (_isViewMode)
        return true;
    row.accessoryName = _dialogName->text();
    row.accessoryType = _dialogType->text();
    if (isNew) {
        // A new row goes to the end, which keeps the built-in rows at 0 to 3. Added to four rows,
        // it becomes row 4 and is free of the type check.
        row.isDefault = false;
        _accessories.push_back(row);
    } else {
        _accessories[*_dialogRow] = row;
    }
    rebuildGrid();
    return true;
}

Json DQDecisonForBalanceStep5Widget::body(const StepBodyValues &values)
{
    // Rows that are not chosen are sent too, each with its own state, so the whole list comes back
    // on the next load. With no rows this is an empty array, not null.
    Json accessories = Json::array();
    for (const AccessoriesStep &row : _accessories)
        accessories.push_back(row.toJson());
    Json body = Json::object();
    body["manufacturer"] = _manufacturerValue.toStdString();
    body["model"] = _modelValue.toStdString();
    body["step5WeighingPlatform"] = _platformValue.toStdString();
    body["accessories"] = std::move(accessories);
    // Unlike the other texts, the remarks pass through values.remark(), which has the last word on
    // what is sent.
    body["step5SystemRemarks"] = values.remark(_remarksValue).toStdString();
    return body;
}
