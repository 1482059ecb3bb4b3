/*
 * Turns the caller's list of records into table cells and action icons, working out each row on
 * first request and keeping it in a cache. A view's request goes through data() to row(), which
 * calls computeRow(), which in turn hands the collected markers to actionsFor(). The cache also
 * sets the row count, so a change in the list shows after refresh(), rowsAdded() or rowsRemoved()
 * has brought the two back in step. An exception while a row is built or ticked sets a shared
 * failure flag; from then on no row is given out until refresh() clears it.
 */
#include "presentation/form-controls/datatable/DalmiDataGridModel.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/common/RecordErrors.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Base64Text.h"
#include "servicelayer/components/Errorlog.h"

#include <QTimer>
#include <iterator>
#include <cmath>

namespace {

constexpr QRgb maintenanceRed = 0xFFF01405;
constexpr QRgb deleteRed = 0xFFF44336;

// The value of a key the row may lack (markers): nothing when it lacks it.
std::optional<Json> optionalValue(const GridRow &row, const char *key)
{
    // A missing key surfaces as ArgumentError and is turned into "no value" here. Other exceptions
    // pass through and fail the row.
    try {
        return row.get(QString::fromLatin1(key));
    } catch (const ArgumentError &) {
        return std::nullopt;
    }
}

// A whole number, or nothing for null; any other kind of value is a fault of the row.
std::optional<qint64> wholeNumber(const Json &value, const char *key)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // JSON may carry a whole number as floating point: 3.0 is taken as 3, while 3.5 falls
        // through to the throw below.
        if (std::trunc(d) == d)
            return qint64(d);
    }
    throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number: " + value.dump());
}

// Text, or nothing for null; any other kind of value is a fault of the row.
std::optional<QString> textValue(const Json &value, const char *key)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    throw std::invalid_argument(std::string("\"") + key + "\" is not a text: " + value.dump());
}

// The text form of a value; an absent value (null) shows as an empty cell.
QString textForm(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number_float())
        return QString::number(value.get<double>());
    // Arrays and objects have no plain text form, so their JSON source is shown.
    return QString::fromStdString(value.dump());
}

} // namespace

// The parameters are kept by pointer and not deleted here, so they must outlive the model. The
// cache starts with one empty slot per record; no row is worked out yet.
DalmiDataGridModel::DalmiDataGridModel(DalmiDataGridParams *params, QObject *parent)
    : QAbstractTableModel(parent), _params(params)
{
    // The clamp keeps a negative size from turning into a huge unsigned one.
    _cache.resize(size_t(std::max(0, _params->rows.size())));
}

int DalmiDataGridModel::rowCount(const QModelIndex &parent) const
{
    // Counts the cache slots and not the caller's list, so that the count a view sees changes only
    // between the begin and end calls that announce it. A valid parent gives 0 because a table has
    // no child rows.
    return parent.isValid() ? 0 : int(_cache.size());
}

int DalmiDataGridModel::columnCount(const QModelIndex &parent) const
{
    // The extra column is the action column, which follows the content columns.
    return parent.isValid() ? 0 : contentColumns() + 1;
}

void DalmiDataGridModel::refresh()
{
    beginResetModel();
    // Clearing first matters: resize() alone would keep the rows already worked out, with their
    // old values.
    _cache.clear();
    _cache.resize(size_t(std::max(0, _params->rows.size())));
    // Lets row() work again after a failure; the next fault is then announced by failed() once
    // more.
    _failed = false;
    endResetModel();
}

void DalmiDataGridModel::refreshRow(int row)
{
    if (row < 0 || row >= int(_cache.size()))
        return;
    // Only drops the cached values; they are worked out again when the view answers dataChanged by
    // asking for the row.
    _cache[size_t(row)].reset();
    // The range reaches to the action column, since the icons depend on the row's values too.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Call it after the records are in the caller's list, because the new slots are filled from that
// list by index. A first equal to the current size appends; a count or position that does not fit
// is ignored.
void DalmiDataGridModel::rowsAdded(int first, int count)
{
    const int size = int(_cache.size());
    if (count <= 0 || first < 0 || first > size)
        return;
    beginInsertRows({}, first, first + count - 1);
    std::vector<std::unique_ptr<Row>> added(static_cast<size_t>(count));
    // The slots are unique pointers and cannot be copied, hence the move iterators. Rows already
    // worked out move along with their slots: adding 2 at 1 puts the old row 1 at 3 without
    // computing it again.
    _cache.insert(_cache.begin() + first, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    endInsertRows();
}

void DalmiDataGridModel::rowsRemoved(int first, int count)
{
    const int size = int(_cache.size());
    if (first < 0 || first >= size)
        return;
    // Cuts the count to the rows that exist: with 10 rows, removing 5 from 8 on removes 2.
    count = std::min(count, size - first);
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    _cache.erase(_cache.begin() + first, _cache.begin() + first + count);
    endRemoveRows();
}

bool DalmiDataGridModel::isSignatureColumn(int column) const
{
    // The column is recognised by its translated title, not by its key. There may be fewer
    // configurations than keys, so the index is checked against the configurations.
    return column >= 0 && column < _params->columnConfigs.size()
        && _params->columnConfigs.at(column).title.text() == tulvoText(QStringLiteral("LBLSignature"));
}

DalmiDataGridModel::CellKind DalmiDataGridModel::cellKind(int column) const
{
    if (column < 0 || column >= contentColumns())
        return CellKind::nothing;
    // Tested before the key, so a signature column is a signature whatever its key is.
    if (isSignatureColumn(column))
        return CellKind::signature;
    const QString &key = _params->columnKeys.at(column);
    if (key == QLatin1String("dqAccessoryName"))
        return CellKind::accessory;
    // A language shows as such in the first dashboard column alone. Elsewhere the cell stays empty
    // and its value is not read, so a row without that key does not fail there.
    if (key == QLatin1String("language"))
        return _params->options.isDashboard && column == 0 ? CellKind::language : CellKind::nothing;
    return CellKind::text;
}

bool DalmiDataGridModel::showsActionsHeading() const
{
    const auto &o = _params->options;
    return o.rightViewIconEvent || o.rightEditIconEvent || o.rightDeleteIconEvent;
}

// Gives the cached row, building it on first use. The pointer stays good while other rows are
// added, as each row has its own allocation, but ends with refresh(), refreshRow() of this row or
// its removal.
const DalmiDataGridModel::Row *DalmiDataGridModel::row(int index) const
{
    if (index < 0 || index >= int(_cache.size()) || _failed)
        return nullptr;
    std::unique_ptr<Row> &slot = _cache[size_t(index)];
    if (!slot) {
        try {
            // If computeRow() throws, the slot stays empty, so no half-built row is ever kept.
            slot = std::make_unique<Row>(computeRow(index));
        } catch (...) {
            reportFailure(QStringLiteral("getWidgetForTableCells"));
            return nullptr;
        }
    }
    return slot.get();
}

QVariant DalmiDataGridModel::data(const QModelIndex &index, int role) const
{
    // The action column has no data here; its content is in the row's list of action slots.
    if (!index.isValid() || index.column() >= contentColumns())
        return {};
    const Row *r = row(index.row());
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole: return r->texts.value(index.column());
    case Qt::ForegroundRole: return r->colors.value(index.column());
    default: return {};
    }
}

// Builds a row in one pass: flags and markers first, then one text and one colour per column, then
// the actions. An exception from any step gives up the whole row, and row() reports it.
DalmiDataGridModel::Row DalmiDataGridModel::computeRow(int index) const
{
    GridRow *record = _params->rows.at(index);
    if (!record)
        throw std::out_of_range("the row list changed without a refresh");
    const auto &o = _params->options;
    Row r;
    r.isSelected = record->selected();
    // May be unset, which is neither true nor false in the comparisons of actionsFor().
    r.isDefault = record->defaultFlag();

    // Markers, from the row's own values; skipped and completed come from the
    // status columns, below.
    if (o.isQualificationReport)
        if (const auto v = optionalValue(*record, "qualificationTypeID"))
            r.qualificationType = wholeNumber(*v, "qualificationTypeID").value_or(0);
    if (o.isDashboard)
        if (const auto v = optionalValue(*record, "isMaintenanceReminderAvailable"); v && v->is_boolean())
            r.maintenanceDue = v->get<bool>();

    // Cells, left to right.
    for (int column = 0; column < contentColumns(); ++column) {
        const QString &key = _params->columnKeys.at(column);
        QString text;
        QColor color = Qt::black;
        switch (cellKind(column)) {
        case CellKind::signature:
            r.signature = _params->rows.signatureAt(index);
            // A text that is not Base64 is a fault of the row, like a missing key.
            Base64Text::convertStringToBytes(r.signature);
            break;
        case CellKind::language:
            if (const auto v = optionalValue(*record, "isSampleLogBook"); v && v->is_boolean())
                r.isSampleLogBook = v->get<bool>();
            r.language = textValue(record->get(key), "language").value_or(QString());
            break;
        case CellKind::nothing:
            break;
        case CellKind::text:
        case CellKind::accessory: {
            // Unlike the markers above, a cell's key must be present: a failed lookup here fails
            // the row.
            const Json value = record->get(key);
            text = textForm(value);
            if (key == QLatin1String("status")) {
                const auto status = wholeNumber(value, "status");
                // An absent (null) status compares unequal to 0, so it does not count as skipped.
                // The "or" keeps a marker that an earlier column has set.
                r.skipped = r.skipped || status == 0;
                if (status == 0) {
                    text = QStringLiteral("Skipped"); // the same in every language
                    color = QColor::fromRgb(orange);
                } else if (status == 3) {
                    text = tulvoText(QStringLiteral("dashboard.LBLCompleted"));
                    color = QColor::fromRgb(green);
                }
            } else if (key == QLatin1String("stepStatus")) {
                const auto status = wholeNumber(value, "stepStatus");
                // Step status 3 marks the row completed, which later opens the PDF, email or sync
                // icon. A "status" of 3 changes text and colour but leaves this marker alone.
                r.completed = r.completed || status == 3;
                if (status == 1) {
                    text = tulvoText(QStringLiteral("dashboard.LBLInprogress"));
                    color = QColor::fromRgb(blue);
                } else if (status == 3) {
                    text = tulvoText(QStringLiteral("dashboard.LBLCompleted"));
                    color = QColor::fromRgb(green);
                }
            } else if (key == QLatin1String("logBookStatus")) {
                const auto status = textValue(value, "logBookStatus");
                r.completed = r.completed || status == QStringLiteral("Completed");
                if (status == QStringLiteral("In-Progress")) {
                    text = tulvoText(QStringLiteral("dashboard.LBLInprogress"));
                    color = QColor::fromRgb(orange);
                } else if (status == QStringLiteral("Completed")) {
                    text = tulvoText(QStringLiteral("dashboard.LBLCompleted"));
                    color = QColor::fromRgb(green);
                }
            } else if (key == QLatin1String("showReviewedDate")) {
                text = DateTimeHelper::toShortDateForUI(textValue(value, "showReviewedDate"));
            }
            break;
        }
        }
        // Appended for every kind of cell, even an empty one, because data() looks up both lists
        // by column number.
        r.texts << text;
        r.colors << color;
    }
    // Has to come after the loop, since skipped and completed are known only once the status
    // columns have been read.
    r.actions = actionsFor(r);
    return r;
}

// Chooses one of three icon groups: report or online dashboard, offline dashboard, generic grid.
// The report test comes first, so a report gets its own group even with the offline flag set. The
// order of the slots is their order from left to right.
QList<GridActionSlot> DalmiDataGridModel::actionsFor(const Row &r) const
{
    const auto &o = _params->options;
    const QColor blueIcon = QColor::fromRgb(blue);
    QList<GridActionSlot> actionSlots;
    if (o.isQualificationReport || (o.isDashboard && !o.isDashboardOffline)) {
        // The offline part matters for a report alone, as an offline dashboard does not get here.
        // A QR row thus offers PDF and email without being completed, while its view slot below
        // stays empty; a skipped row loses its view icon too.
        const bool pdf = (r.completed || r.qualificationType == qualificationtype::id(QualificationType::QR)) && !o.isDashboardOffline;
        actionSlots << GridActionSlot{.action = GridAction::view,
                                .shown = r.qualificationType != qualificationtype::id(QualificationType::QR) && !r.skipped,
                                .glyph = TulvoIcon::view,
                                .color = blueIcon,
                                .tooltip = "dashboard.LBLViewLogbook"}
              << GridActionSlot{.action = GridAction::pdf,
                                .shown = pdf,
                                .glyph = TulvoIcon::pdf,
                                .color = blueIcon,
                                .tooltip = "LBLGeneratelogbook"}
              << GridActionSlot{.action = GridAction::email,
                                .shown = pdf,
                                .glyph = TulvoIcon::email,
                                .color = blueIcon,
                                .tooltip = "dashboard.LBLSendlogbook"};
        // The maintenance notice: on the report nothing when not due, on the dashboard an empty slot.
        if (r.maintenanceDue || !o.isQualificationReport)
            actionSlots << GridActionSlot{.action = GridAction::maintenance,
                                    .shown = r.maintenanceDue,
                                    .glyph = TulvoIcon::maintenanceDue,
                                    .color = QColor::fromRgb(maintenanceRed),
                                    .tooltip = "dashboard.LBLMaintenanceDue",
                                    .tappable = false};
        return actionSlots;
    }
    if (o.isDashboardOffline) {
        actionSlots << GridActionSlot{.action = GridAction::view,
                                .glyph = TulvoIcon::view,
                                .color = blueIcon,
                                .tooltip = "dashboard.LBLViewLogbook"};
        if (o.isDeleteIcon)
            actionSlots << GridActionSlot{.action = GridAction::deleteRow,
                                    .glyph = TulvoIcon::deleteIcon,
                                    .color = QColor::fromRgb(deleteRed),
                                    .tooltip = "LBLDelete"};
        // Added to every row and merely hidden until the row is completed, so the icons beside it
        // stay in line.
        actionSlots << GridActionSlot{.action = GridAction::sync,
                                .shown = r.completed,
                                .glyph = TulvoIcon::sync,
                                .color = blueIcon,
                                .size = 16,
                                .wideSize = 18,
                                .tooltip = "LBLSynclogbook"};
        return actionSlots;
    }
    // An unset flag counts as not default here, while the delete slot below asks for an explicit
    // false. In a sign view such a row can therefore be edited, but it is not offered for
    // deletion.
    const bool isDefault = r.isDefault == true;
    if (o.rightViewIconEvent || (o.isSignView && isDefault))
        actionSlots << GridActionSlot{.action = GridAction::view,
                                .glyph = TulvoIcon::view,
                                .color = blueIcon,
                                .tooltip = "LBLView"};
    const bool accessories = _params->columnKeys.contains(QStringLiteral("dqAccessoryName"));
    // An icon no row of this grid can show takes no room (a grid only
    // viewed has neither edit nor delete); one some rows show keeps its
    // place on the others, so that the icons stand in columns.
    if ((!o.rightViewIconEvent && o.rightEditIconEvent) || o.isSignView)
        actionSlots << GridActionSlot{.action = GridAction::edit,
                            .shown = ((!o.rightViewIconEvent && o.rightEditIconEvent) || (o.isSignView && !isDefault))
                                && (!accessories || r.isSelected),
                            .glyph = TulvoIcon::edit,
                            .color = blueIcon,
                            .tooltip = "LBLEdit"};
    if (o.rightDeleteIconEvent)
        actionSlots << GridActionSlot{.action = GridAction::deleteRow,
                            .shown = o.rightDeleteIconEvent && r.isDefault == false,
                            .width = 30,
                            .glyph = TulvoIcon::deleteIcon,
                            .color = QColor::fromRgb(deleteRed),
                            .tooltip = "LBLDelete"};
    return actionSlots;
}

// Writes the opposite of the reported value into the record: true before the tap stores false.
// Exceptions end here and are reported like those of row().
void DalmiDataGridModel::checkBoxClick(int row, bool valueBeforeTap)
{
    try {
        // In view mode the check boxes are locked; otherwise the row follows the tick.
        if (!_params->options.rightViewIconEvent) {
            if (GridRow *record = _params->rows.at(row))
                record->setSelected(!valueBeforeTap);
        }
        // Runs in view mode as well, so the row is read afresh from its unchanged record. In an
        // accessory grid it also brings the edit icon in line with the new tick.
        refreshRow(row);
    } catch (...) {
        reportFailure(QStringLiteral("checkBoxClick"));
    }
}

// Both callers use it inside a catch block, while the error whose text is logged is still being
// handled. Each call is logged, but failed() is announced once until refresh() clears the flag.
void DalmiDataGridModel::reportFailure(const QString &method) const
{
    Errorlog::capture(QStringLiteral("DalmiDataGrid"), method, QStringLiteral("dalmidatagrid"),
                      Errorlog::currentErrorText(), QString());
    if (_failed)
        return;
    _failed = true;
    // Not from inside a paint: the grid swaps itself for the error box afterwards.
    QTimer::singleShot(0, const_cast<DalmiDataGridModel *>(this), [this] { emit const_cast<DalmiDataGridModel *>(this)->failed(); });
}
