#pragma once

#include "presentation/form-controls/datatable/ColumnConfig.h"
#include "presentation/form-controls/datatable/GridRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The actions a grid row can offer in its last column.
enum class GridAction { view, edit, deleteRow, pdf, email, maintenance, sync };

// One slot of a row's action group: an icon, or an empty slot that keeps
// its room (shown false).
struct GridActionSlot {
    GridAction action = GridAction::view;
    bool shown = true;
    int width = 25;
    int glyph = 0;
    QColor color;
    int size = 16;           // below 1200
    int wideSize = 20;       // from 1200
    const char *tooltip = "";
    bool tappable = true;    // the maintenance notice has no action
};

// What DalmiDataGrid shows and how its rows act; the widget's parameters.
struct DalmiDataGridParams {
    using RowCallback = std::function<void(GridRow &row, int index)>;
    using SortCallback = std::function<void(int column, bool isAscending)>;

    ColumnConfigs columnConfigs;
    QStringList columnKeys;
    GridRows rows;
    RowCallback rowViewEvent;
    SortCallback sortClickEvent;
    double gridWidth = 0;

    struct Options {
        bool isDashboard = false;
        bool isDashboardOffline = false;
        bool isQualificationReport = false;
        bool isSignView = false;
        bool isListEmpty = false;
        TrText listEmptyLabel;
        bool isDeleteIcon = true;           // offline set: offer delete
        bool rightViewIconEvent = true;     // generic set: view on every row; view mode
        bool rightEditIconEvent = true;     // generic set: edit when not in view mode
        bool rightDeleteIconEvent = false;  // generic set: delete on rows whose isDefault is false
        RowCallback rowEditEvent;
        RowCallback rowDeleteEvent;
        RowCallback rowGeneratePDFEvent;
        RowCallback sendEmailEvent;
        RowCallback rowSyncLogbookEvent;
    } options;
};

// The table behind DalmiDataGrid: one row per record of the caller's list,
// one column per key of columnKeys, then the action column. A row's texts,
// colours, markers and actions are worked out when the row is first needed
// (only visible rows are ever asked for) and kept until refresh().
class DalmiDataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class CellKind { text, signature, accessory, language, nothing };

    // Everything the grid shows of one row.
    struct Row {
        QStringList texts;
        QList<QColor> colors;
        std::optional<QString> signature;
        QString language;
        bool isSampleLogBook = false;
        bool isSelected = false;
        std::optional<bool> isDefault;
        // Row markers: the report row's type (report grid), maintenance due
        // (dashboard), skipped ("status" 0), completed ("stepStatus" 3 or
        // "logBookStatus" "Completed"); false where the row has no such column.
        qint64 qualificationType = 0;
        bool maintenanceDue = false;
        bool skipped = false;
        bool completed = false;
        QList<GridActionSlot> actions;
    };

    explicit DalmiDataGridModel(DalmiDataGridParams *params, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The next build: re-reads the row list (count and values).
    void refresh();
    // One row's values changed (its selection flag, or the row was edited).
    void refreshRow(int row);
    // Rows were added to or removed from the caller's list at first, count
    // of them; the other rows keep what they showed.
    void rowsAdded(int first, int count);
    void rowsRemoved(int first, int count);

    int contentColumns() const { return int(_params->columnKeys.size()); }
    int actionColumn() const { return contentColumns(); }
    CellKind cellKind(int column) const;
    bool isSignatureColumn(int column) const;
    bool showsActionsHeading() const;
    // The row's values; nullptr when they could not be worked out (reported by failed()).
    const Row *row(int index) const;
    GridRow *record(int index) const { return _params->rows.at(index); }

    // The check box of an accessory row reports its value before the tap.
    void checkBoxClick(int row, bool valueBeforeTap);

    // Colours of the special cells.
    static constexpr QRgb orange = 0xFFF79211;
    static constexpr QRgb green = 0xFF14872B;
    static constexpr QRgb blue = 0xFF2A58AD;

signals:
    // A row could not be shown; the grid shows its error box.
    void failed();

private:
    Row computeRow(int index) const;
    QList<GridActionSlot> actionsFor(const Row &row) const;
    void reportFailure(const QString &method) const;

    DalmiDataGridParams *_params;
    // Per row of the list, its values once worked out: a pointer each, so that
    // a list of tens of thousands of rows, of which a screenful is ever shown,
    // holds a word per row and not room for a whole Row.
    mutable std::vector<std::unique_ptr<Row>> _cache;
    mutable bool _failed = false;
};
