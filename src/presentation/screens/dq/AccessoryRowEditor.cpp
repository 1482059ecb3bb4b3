/*
 * Supplies the accessory list with its starting rows, its column set-up and the two-field form
 * that edits a row. buildFields() creates the fields from the working copy, clearFields() empties
 * them, writeFields() carries their text into the row and forgetFields() drops the pointers.
 * Whether a row is built in decides which field is locked, which is required and which has the
 * focus.
 */
#include "presentation/screens/dq/AccessoryRowEditor.h"

#include "presentation/form-controls/TulvoFormTextBox.h"

#include <QHBoxLayout>

// The order and number of the keys must agree with defaultRows, because isDefaultRow() recognises
// these rows by position alone.
std::vector<AccessoriesStep> AccessoryRowEditor::defaultAccessories()
{
    std::vector<AccessoriesStep> rows;
    for (const char *key : {"dq.LBLPrinter", "dq.LBLSeconddisplay", "dq.LBLHandfootswitch",
                            "dq.LBLDensitydeterminationset"}) {
        AccessoriesStep row;
        // The translated text is stored, not the key, so rows already created keep their wording
        // when the language changes.
        row.accessoryName = tulvoText(QString::fromLatin1(key));
        row.accessoryType = QString();
        row.isDefault = true;
        row.isSelected = false;
        rows.push_back(row);
    }
    return rows;
}

bool AccessoryRowEditor::isDeletable(int row) const
{
    // Goes by the row's own flag, not its position; a row without the flag counts as added by the
    // user. The range is tested first, so an index such as -1 gives false and never reaches the
    // cast.
    return row >= 0 && row < rowCount() && !rows()[size_t(row)].isDefault.value_or(false);
}

void AccessoryRowEditor::buildFields(QWidget *content, const Dialog &dialog)
{
    // A built-in accessory keeps its name and needs a type; the type takes the focus.
    const bool builtIn = dialog.mode != Mode::Add && dialog.row && isDefaultRow(*dialog.row);
    const bool readOnly = dialog.isReadOnly();
    auto *fields = new QHBoxLayout(content);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(20);
    // For a built-in row the name is locked and the type is required; for an added row the name is
    // required and focused, and the type may stay empty.
    _name = makeTextField({"dq.LBLAccessories", "dq.LBLEnteraccessories", "dq.LBLPleaseprovideinputforAccessories"},
                          copy().accessoryName.value_or(QString()), true, readOnly || builtIn, !builtIn, content);
    _name->setObjectName(QStringLiteral("entryField0"));
    _type = makeTextField(
        {"dq.LBLAccessoriesType", "dq.LBLEnteraccessoriestype", "dq.LBLPleaseprovideinputforaccessorytype"},
        copy().accessoryType.value_or(QString()), builtIn, readOnly, builtIn, content);
    _type->setObjectName(QStringLiteral("entryField1"));
    fields->addWidget(_name);
    fields->addWidget(_type);
}

void AccessoryRowEditor::clearFields(const Dialog &dialog)
{
    if (_type)
        _type->setText(QString());
    // An existing row keeps its name on Clear, whether built in or added.
    if (_name && dialog.mode == Mode::Add)
        _name->setText(QString());
}

void AccessoryRowEditor::writeFields(AccessoriesStep &row, const Dialog &)
{
    row.accessoryName = _name ? _name->text() : QString();
    row.accessoryType = _type ? _type->text() : QString();
    // Saving ticks the row even if it was unticked before the dialog opened.
    row.isSelected = true;
}

void AccessoryRowEditor::forgetFields()
{
    // From here the null checks in clearFields() and writeFields() apply until buildFields() runs
    // again.
    _name = nullptr;
    _type = nullptr;
}

StepEntryList::Params accessoryListParams(std::vector<AccessoriesStep> &rows, bool isReadOnly)
{
    // Only the name column gets a configuration of its own, for its width; the type column is left
    // at the defaults.
    auto nameColumn = std::make_shared<ColumnConfig>();
    nameColumn->columnWidth = 400;
    return {.title = "dq.LBLAccessories",
            .addTooltip = "dq.LBLAddAccessories",
            .dialogTitle = "dq.LBLAccessories",
            .columns = {GridColumn{"dq.LBLAccessories", nameColumn}, GridColumn{"dq.LBLAccessoriesType"}},
            .columnKeys = {QStringLiteral("dqAccessoryName"), QStringLiteral("dqAccessoryType")},
            .editor = std::make_shared<AccessoryRowEditor>(rows),
            .isReadOnly = isReadOnly,
            .dialogHeight = 250};
}
