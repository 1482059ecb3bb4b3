#pragma once

// A list of entries that the user adds, edits and removes on a step: its
// title (with the field's history icon), an add button, the data grid and the
// dialog in which one row is added, edited or viewed.
//
// The rows stay the step's own list: the grid reads it, and the list calls
// back to change it. Two kinds of row are offered:
// - rows of one text (further interfaces, calibrating methods, features ...):
//   one mandatory field; Clear empties it;
// - accessory rows (name and type), whose first defaultRows rows are the
//   built-in accessories: they carry the grid's check box, cannot be deleted,
//   keep their name and need a type. A new accessory needs a name only;
//   Clear empties the type (and, for a new row, the name).
//
//     auto *list = new StepEntryList({.title = "dq.LBLInterface",
//                                     .addTooltip = "dq.LBLAddinterface",
//                                     .dialogTitle = "dq.LBLAddinterface",
//                                     .fields = {{"dq.LBLInterface", "dq.LBLEntertheinterface",
//                                                 "dq.LBLPleaseprovideinputforInterface"}},
//                                     .columns = {{"dq.LBLInterface"}},
//                                     .columnKeys = {"interface"},
//                                     .rows = &_interfaces, ...});

#include "presentation/common/TulvoWidget.h"
#include "presentation/form-controls/EditModeParams.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/localisation/TrText.h"
#include "presentation/shared/datatable/ColumnConfig.h"
#include "presentation/shared/datatable/GridRows.h"

#include <QPointer>
#include <functional>
#include <optional>

class DalmiDataGrid;
class TulvoButton;
class TulvoFormTextBox;
class TulvoGridLabelText;

class StepEntryList : public TulvoWidget {
    Q_OBJECT
public:
    // How the dialog was opened: the add button, or a row's edit or view icon.
    enum class Mode { Add, Edit, View };

    struct Field {
        TrText label;
        TrText hint;
        TrText emptyMessage;  // the validator's message for the empty text
    };

    struct Params {
        TrText title;
        TrText addTooltip;
        TrText dialogTitle;
        QList<Field> fields;  // one field (a text row), or two (accessory name and type)
        ColumnConfigs columns;
        QStringList columnKeys;
        GridRows rows;
        bool isReadOnly = false;
        int defaultRows = 0;    // the built-in rows leading an accessory list
        int dialogWidth = 510;
        int dialogHeight = 150;
        // A dialog opened from a row's icon closes with Escape (as Cancel).
        bool isDismissibleFromRow = false;
        EditModeParams titleEdit;  // the title's history icon
        // The texts of row i, one per field.
        std::function<QStringList(int row)> rowTexts;
        // Done: a new row (no index) or row i takes the dialog's texts.
        std::function<void(std::optional<int> row, const QStringList &texts)> store;
        std::function<void(int row)> remove;
    };

    // A field's text is cut at this length while it is typed.
    static constexpr int maxLength = 500;

    explicit StepEntryList(Params params, QWidget *parent = nullptr);

    // Opens the dialog: a new row, or row i to edit or to view.
    void openDialog(Mode mode, std::optional<int> row = std::nullopt);
    void deleteRow(int row);
    // The rows changed outside the list (they are read again).
    void refresh();

    TulvoGridLabelText *title() const { return _title; }
    TulvoButton *addButton() const { return _addButton; }
    DalmiDataGrid *grid() const { return _grid; }
    StepEntryDialog *dialog() const { return _dialog; }
    Mode dialogMode() const { return _mode; }
    // The dialog's fields while it is open, in the order of Params::fields.
    QList<TulvoFormTextBox *> dialogFields() const { return _dialogFields; }

signals:
    // A row was added, changed or removed.
    void rowsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isAccessoryList() const { return _params.fields.size() > 1; }
    bool isDefaultRow(std::optional<int> row) const { return row && *row < _params.defaultRows; }
    TulvoFormTextBox *makeField(int index, const QString &text, std::optional<int> row, QWidget *parent);
    bool done();
    void clear();
    void closed();
    double gridWidth() const;

    Params _params;
    Mode _mode = Mode::Add;
    std::optional<int> _row;
    TulvoGridLabelText *_title = nullptr;
    TulvoButton *_addButton = nullptr;
    DalmiDataGrid *_grid = nullptr;
    QPointer<StepEntryDialog> _dialog;
    QList<TulvoFormTextBox *> _dialogFields;
};
