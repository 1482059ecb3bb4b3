#pragma once

// A list of entries that the user adds, edits and removes on a step: its
// title (with the field's history icon), an add button, the data grid and the
// dialog in which one row is added, edited or viewed. Every list of the steps
// is one of these; what differs is its row editor (StepRowEditor), which
// holds the rows and declares the dialog's fields.
//
// The dialog edits a copy of the row: Done stores it, Cancel changes nothing.
// The grid follows each change row by row (added, changed, removed); it is
// not made anew.
//
//     auto *list = new StepEntryList({.title = "dq.LBLInterface",
//                                     .addTooltip = "dq.LBLAddinterface",
//                                     .dialogTitle = "dq.LBLAddinterface",
//                                     .columns = {{"dq.LBLInterface"}},
//                                     .columnKeys = {"interface"},
//                                     .editor = textRowEditor(_interfaces, &Interface::interfaceName,
//                                                             {"dq.LBLInterface", "dq.LBLEntertheinterface",
//                                                              "dq.LBLPleaseprovideinputforInterface"}),
//                                     .isReadOnly = view->isReadOnly()});

#include "presentation/form-controls/datatable/ColumnConfig.h"
#include "presentation/form-controls/EditModeParams.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepRowEditor.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QPointer>
#include <memory>
#include <optional>

class DalmiDataGrid;
class QVBoxLayout;
class TrLabel;
class StepView;
class TulvoButton;
class TulvoFormTextBox;
class TulvoGridLabelText;

class StepEntryList : public TulvoWidget {
    Q_OBJECT
public:
    using Mode = StepRowEditor::Mode;

    struct Params {
        TrText title;
        TrText addTooltip;
        TrText dialogTitle;
        ColumnConfigs columns;
        QStringList columnKeys;
        std::shared_ptr<StepRowEditor> editor;
        bool isReadOnly = false;
        // No grid at all, not even its heading, while the list is empty.
        bool hidesEmptyGrid = false;
        int dialogWidth = 510;
        int dialogHeight = 150;
        // The add dialog also closes on a click outside it, adding nothing.
        bool addClosesOnOutsideClick = false;
        EditModeParams titleEdit;  // the title's history icon
        // The grid's width follows the form's visible area; without a view it
        // takes the width of a full-width text box.
        StepView *fitTo = nullptr;
        // The title carries the mandatory star.
        bool isTitleMandatory = false;
    };

    // A field's text is cut at this length while it is typed.
    static constexpr int maxLength = StepRowEditor::maxLength;

    explicit StepEntryList(Params params, QWidget *parent = nullptr);

    // Opens the dialog: a new row, or row i to edit or to view.
    void openDialog(Mode mode, std::optional<int> row = std::nullopt);
    void deleteRow(int row);
    // Row i changed outside the list (its check box in the form's own logic).
    void rowChanged(int row);
    // The rows were replaced outside the list: everything is read again.
    void refresh();
    // A failed check of the rows: the message in red under the grid (an
    // empty one takes it away). A change of the rows takes it away too.
    void setError(const TrText &message);
    bool isErrorShown() const;
    TrLabel *errorLine() const { return _error; }

    StepRowEditor *editor() const { return _params.editor.get(); }
    TulvoGridLabelText *title() const { return _title; }
    TulvoButton *addButton() const { return _addButton; }
    // The grid; none while a list that hides its empty grid has no row.
    DalmiDataGrid *grid() const;
    StepEntryDialog *dialog() const { return _dialog; }
    Mode dialogMode() const { return _dialogState.mode; }
    // The text fields of the open dialog, in the order laid out.
    QList<TulvoFormTextBox *> dialogFields() const;

signals:
    // A row was added, changed or removed through the list.
    void rowsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool done();
    void clear();
    void closed();
    void updateGridShown();
    double gridWidth() const;

    Params _params;
    StepRowEditor::Dialog _dialogState;
    QWidget *_dialogContent = nullptr;
    TulvoGridLabelText *_title = nullptr;
    TulvoButton *_addButton = nullptr;
    DalmiDataGrid *_grid = nullptr;
    TrLabel *_error = nullptr;
    QPointer<StepEntryDialog> _dialog;
};
