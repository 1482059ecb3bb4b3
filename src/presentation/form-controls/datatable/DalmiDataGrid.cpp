#include "presentation/form-controls/datatable/DalmiDataGrid.h"

#include "presentation/form-controls/CommonHelperUi.h"
#include "presentation/form-controls/datatable/DalmiDataGridDelegate.h"
#include "presentation/form-controls/datatable/DalmiDataGridHeader.h"
#include "presentation/form-controls/datatable/DalmiDataGridParts.h"
#include "presentation/form-controls/datatable/DalmiDataGridView.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

DalmiDataGrid::DalmiDataGrid(ColumnConfigs columnConfigs, QStringList columnKeys, GridRows rows,
                             RowCallback rowViewEvent, SortCallback sortClickEvent, double gridWidth, Options options,
                             QWidget *parent)
    : TulvoWidget(parent)
{
    _params.columnConfigs = std::move(columnConfigs);
    _params.columnKeys = std::move(columnKeys);
    _params.rows = std::move(rows);
    _params.rowViewEvent = std::move(rowViewEvent);
    _params.sortClickEvent = std::move(sortClickEvent);
    _params.gridWidth = gridWidth;
    _params.options = std::move(options);
    for (GridColumn &column : _params.columnConfigs)
        if (!column.config)
            column.config = std::make_shared<ColumnConfig>();
    build();
}

DalmiDataGrid::~DalmiDataGrid() = default;

void DalmiDataGrid::build()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    try {
        if (_params.columnConfigs.size() != _params.columnKeys.size())
            throw std::invalid_argument("the grid needs exactly one key per column");
        _model = new DalmiDataGridModel(&_params, this);
        connect(_model, &DalmiDataGridModel::failed, this, &DalmiDataGrid::showError);
        _view = new DalmiDataGridView(this);
        _view->setObjectName(QStringLiteral("dataTable"));
        _view->setHorizontalHeader(new DalmiDataGridHeader(this));
        _view->setItemDelegate(new DalmiDataGridDelegate(this));
        _view->setModel(_model);
        column->addWidget(_view, 1, Qt::AlignLeft);

        // The empty-list box: 40 high, 10 above and below.
        _emptyArea = new QWidget(this);
        auto *emptyLayout = new QVBoxLayout(_emptyArea);
        emptyLayout->setContentsMargins(0, 10, 0, 10);
        _emptyBox = new TulvoLabel(_emptyArea);
        _emptyBox->setObjectName(QStringLiteral("listEmptyLabel"));
        _emptyBox->setAlignment(Qt::AlignCenter);
        _emptyBox->setFixedHeight(40);
        _emptyBox->setAutoFillBackground(true);
        QPalette palette = _emptyBox->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(dalmigrid::rowBackground));
        _emptyBox->setPalette(palette);
        emptyLayout->addWidget(_emptyBox);
        column->addWidget(_emptyArea, 0, Qt::AlignLeft);
        column->addStretch(0);
        // The model is new: its rows are worked out once, as the view asks.
        _emptyBox->setText(_params.options.listEmptyLabel.text());
        updateParts();
    } catch (...) {
        dalmigrid::gridErrors.captureCurrent(QStringLiteral("build"));
        showError();
    }
}

QHeaderView *DalmiDataGrid::header() const
{
    return _view ? _view->horizontalHeader() : nullptr;
}

DalmiDataGridHeader *DalmiDataGrid::gridHeader() const
{
    return _view ? static_cast<DalmiDataGridHeader *>(_view->horizontalHeader()) : nullptr;
}

bool DalmiDataGrid::isShowingError() const
{
    return _error != nullptr;
}

void DalmiDataGrid::showError()
{
    if (_error)
        return;
    if (_view)
        _view->hide();
    if (_emptyArea)
        _emptyArea->hide();
    _error = new TulvoErrorContainer(this);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, _error);
    _error->show();
    updateGeometry();
}

void DalmiDataGrid::refresh()
{
    if (!_model || _error)
        return;
    _model->refresh();
    updateParts();
}

void DalmiDataGrid::rowsAdded(int first, int count)
{
    if (!_model || _error)
        return;
    _model->rowsAdded(first, count);
    updateParts();
}

void DalmiDataGrid::rowsRemoved(int first, int count)
{
    if (!_model || _error)
        return;
    _model->rowsRemoved(first, count);
    updateParts();
}

void DalmiDataGrid::rowChanged(int row)
{
    if (!_model || _error)
        return;
    _model->refreshRow(row);
    // A longer text may want its column wider.
    layoutColumns();
}

void DalmiDataGrid::setRows(GridRows rows)
{
    _params.rows = std::move(rows);
    refresh();
}

void DalmiDataGrid::setColumnConfigs(ColumnConfigs columnConfigs, QStringList columnKeys)
{
    _params.columnConfigs = std::move(columnConfigs);
    _params.columnKeys = std::move(columnKeys);
    for (GridColumn &column : _params.columnConfigs)
        if (!column.config)
            column.config = std::make_shared<ColumnConfig>();
    if (_params.columnConfigs.size() != _params.columnKeys.size()) {
        try {
            throw std::invalid_argument("the grid needs exactly one key per column");
        } catch (...) {
            dalmigrid::gridErrors.captureCurrent(QStringLiteral("dataTable"));
        }
        showError();
        return;
    }
    refresh();
}

void DalmiDataGrid::setOptions(Options options)
{
    _params.options = std::move(options);
    retranslate();
    refresh();
}

void DalmiDataGrid::setScrollsWithin(bool scrollsWithin)
{
    if (_scrollsWithin == scrollsWithin)
        return;
    _scrollsWithin = scrollsWithin;
    updateParts();
}

int DalmiDataGrid::leastRowsShown() const
{
    return _scrollsWithin ? dalmigrid::leastRowsScrolledWithin : dalmigrid::shrinkWrappedRows;
}

void DalmiDataGrid::setGridWidth(double gridWidth)
{
    _params.gridWidth = gridWidth;
    updateParts();
}

void DalmiDataGrid::updateParts()
{
    if (!_view)
        return;
    const int rows = _model->rowCount();
    const bool empty = rows == 0;
    // An empty list shows the header and the empty-list box, or nothing at all.
    _view->setVisible(!empty || _params.options.isListEmpty);
    _emptyArea->setVisible(empty && _params.options.isListEmpty);
    const int width = std::max(1, int(_params.gridWidth));
    _view->setFixedWidth(width);
    _emptyBox->setFixedWidth(width);
    layoutColumns();
    const int full = contentHeight(rows);
    _view->setMinimumHeight(contentHeight(std::min(rows, leastRowsShown())));
    _view->setMaximumHeight(full);
    updateGeometry();
}

int DalmiDataGrid::contentHeight(int rows) const
{
    // Columns wider than the grid scroll sideways; their scroll bar takes height.
    const int scrollBar = _view && _horizontalOverflow
        ? _view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, _view)
        : 0;
    const int header = _view ? std::max(dalmigrid::gridHeaderHeight, _view->horizontalHeader()->height())
                             : dalmigrid::gridHeaderHeight;
    return header + rows * dalmigrid::gridRowHeight + scrollBar + 2;
}

// The action column is as wide as the icons of the rows a list always shows
// (their whole group, right-aligned) and its heading need, and no wider:
// room it does not need goes to the columns whose texts would be cut.
int DalmiDataGrid::actionsColumnWidth() const
{
    const Options &o = _params.options;
    int actionSlots = 0;
    const int rows = _model ? std::min(_model->rowCount(), dalmigrid::shrinkWrappedRows) : 0;
    for (int r = 0; r < rows; ++r) {
        const DalmiDataGridModel::Row *row = _model->row(r);
        if (!row)
            continue;
        int group = dalmigrid::actionInset(o);
        for (const GridActionSlot &slot : row->actions)
            group += slot.width;
        actionSlots = std::max(actionSlots, group);
    }
    if (rows == 0) {
        switch (dalmigrid::actionSet(o)) {
        case dalmigrid::ActionSet::dashboard: actionSlots = 100; break;
        case dalmigrid::ActionSet::offline: actionSlots = 25 + (o.isDeleteIcon ? 25 : 0) + 25 + 12; break;
        case dalmigrid::ActionSet::generic:
            actionSlots = (o.rightViewIconEvent || o.isSignView ? 25 : 0) + 25 + 30 + 15;
            break;
        }
    }
    int heading = 0;
    if (_model && _model->showsActionsHeading() && gridHeader())
        heading = QFontMetrics(gridHeader()->titleFont()).horizontalAdvance(tulvoText(QStringLiteral("LBLActions")))
            + 2 * dalmigrid::cellPadding;
    return std::max(actionSlots, heading);
}

void DalmiDataGrid::layoutColumns()
{
    if (!_view)
        return;
    DalmiDataGridHeader *header = gridHeader();
    const QFont cellFont = tulvoFont(responsiveWidgetSizer(_view, 12, 14));
    const QFontMetrics cellMetrics(cellFont);
    const int count = _model->contentColumns();
    const int firstRows = std::min(_model->rowCount(), dalmigrid::shrinkWrappedRows);
    const int padding = 2 * dalmigrid::cellPadding;
    // What each column wants: its heading on one line and the widest text of
    // its first rows (the rows a list always shows), so that it holds them
    // whole while the grid has room; and its weight, its share of spare
    // width: the caller's column width, else what it wants.
    QList<int> wanted;
    QList<double> weights;
    // What each column can do with when the grid is short of room, from the
    // most to the least comfortable. A heading gives up room before any text
    // is cut: the texts whole and the heading in two lines; the texts whole
    // and the heading as narrow as its longest word (the header grows for
    // all columns). Then texts are cut: the longest word of its heading and
    // the short values of its first rows (dates, states); the longest word
    // alone; a few letters. Check boxes, signatures and flags keep their room
    // and every column its sort arrow.
    constexpr int tiers = 5;
    QList<int> least[tiers];
    int leastTotal[tiers] = {};
    int total = 0;
    double totalWeight = 0;
    for (int i = 0; i < count; ++i) {
        const ColumnConfig &c = *_params.columnConfigs.at(i).config;
        const dalmigrid::HeadingWidths heading =
            dalmigrid::headingWidths(_params.columnConfigs.at(i).title.text(), header->titleFont());
        const int arrow = header->showsArrow(i) ? dalmigrid::arrowSize + 4 : 0;
        int width = std::min(dalmigrid::widestHeading, heading.oneLine) + arrow;
        const int twoLines = std::min(width, heading.twoLines + arrow);
        int words = std::max(40, heading.longestWord) + arrow;
        int values = words;
        int letters = std::min(40 + arrow, words);
        int texts = 0;
        switch (_model->cellKind(i)) {
        case DalmiDataGridModel::CellKind::accessory: letters = words = values = width = std::max(width, 400); break;
        case DalmiDataGridModel::CellKind::signature: letters = words = values = std::max(words, 100); break;
        case DalmiDataGridModel::CellKind::language: letters = words = values = dalmigrid::flagSize + 6; break;
        default:
            for (int r = 0; r < firstRows; ++r) {
                const DalmiDataGridModel::Row *row = _model->row(r);
                const int text = row ? cellTextWidth(row->texts.value(i), cellFont, cellMetrics) + 1 : 0;
                if (text <= dalmigrid::shortText)
                    values = std::max(values, text);
                texts = std::max(texts, std::min(text, dalmigrid::widestText));
            }
            break;
        }
        width = std::max({width, texts, values}) + padding;
        wanted << width;
        total += width;
        weights << (c.columnWidth > 0 ? c.columnWidth : double(width));
        totalWeight += weights.last();
        const int floors[tiers] = {std::max({twoLines, texts, values}), std::max({words, texts, values}), values,
                                   words, letters};
        for (int t = 0; t < tiers; ++t) {
            least[t] << floors[t] + padding;
            leastTotal[t] += floors[t] + padding;
        }
    }
    const int actions = actionsColumnWidth();
    // A list that scrolls inside the grid gives its scroll bar's width.
    const int scrollBar = _model->rowCount() > leastRowsShown()
        ? _view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, _view)
        : 0;
    const int available = int(_params.gridWidth) - actions - scrollBar;
    int tier = 0;
    while (tier + 1 < tiers && leastTotal[tier] > available)
        ++tier;
    // Only a grid too narrow for a few letters of every column scrolls sideways.
    _horizontalOverflow = leastTotal[tier] > available;
    QList<int> widths = wanted;
    if (total > 0 && available > total && totalWeight > 0) {
        // Spare width goes to the columns by their weights.
        const int spare = available - total;
        int used = 0;
        for (int i = 0; i < count; ++i) {
            widths[i] = i + 1 == count ? available - used : wanted[i] + int(spare * weights[i] / totalWeight);
            used += widths[i];
        }
    } else if (total > available && !_horizontalOverflow) {
        // Short of room for every heading in two lines and every text, no
        // heading keeps more than it needs in two lines: the room goes to
        // the headings that need more lines and to the texts.
        widths = dalmigrid::shareShortRoom(tier == 0 ? wanted : least[0], least[tier], available);
    }
    if (qEnvironmentVariableIsSet("TULVO_GRID_DEBUG")) {
        QStringList w; for (int i = 0; i < count; ++i) w << QStringLiteral("%1:%2/%3/%4/%5").arg(_params.columnConfigs.at(i).title.text()).arg(widths[i]).arg(wanted[i]).arg(least[0][i]).arg(least[tier][i]);
        qWarning("grid %d avail %d tier %d actions %d: %s", int(_params.gridWidth), available, tier, actions, qPrintable(w.join(' ')));
    }
    for (int i = 0; i < count; ++i)
        _view->setColumnWidth(i, widths.at(i));
    _view->setColumnWidth(count, actions);
    header->fitHeight();
}

int DalmiDataGrid::cellTextWidth(const QString &text, const QFont &font, const QFontMetrics &metrics)
{
    // A grid sees a few pages of texts; one that lives long (paged through
    // for hours) starts afresh now and then.
    constexpr qsizetype mostKept = 4096;
    if (font != _cellTextWidthsFont || _cellTextWidths.size() >= mostKept) {
        _cellTextWidths.clear();
        _cellTextWidthsFont = font;
    }
    auto known = _cellTextWidths.constFind(text);
    if (known == _cellTextWidths.cend())
        known = _cellTextWidths.insert(text, metrics.horizontalAdvance(text));
    return *known;
}

QSize DalmiDataGrid::sizeHint() const
{
    if (_error)
        return _error->sizeHint();
    if (!_view || (_model->rowCount() == 0 && !_params.options.isListEmpty))
        return {0, 0};
    // A grid that scrolls within asks for its least rows and grows into
    // whatever height its page has left.
    int height = contentHeight(_scrollsWithin ? std::min(_model->rowCount(), leastRowsShown()) : _model->rowCount());
    if (_emptyArea->isVisibleTo(this))
        height += 60;
    return {int(_params.gridWidth), height};
}

QSize DalmiDataGrid::minimumSizeHint() const
{
    if (_error)
        return _error->minimumSizeHint();
    if (!_view || (_model->rowCount() == 0 && !_params.options.isListEmpty))
        return {0, 0};
    int height = contentHeight(std::min(_model->rowCount(), leastRowsShown()));
    if (_emptyArea->isVisibleTo(this))
        height += 60;
    return {int(_params.gridWidth), height};
}

void DalmiDataGrid::retranslate()
{
    if (!_emptyBox)
        return;
    _emptyBox->setText(_params.options.listEmptyLabel.text());
    // Translated texts (status words, headings) are worked out again.
    if (_model && !_error) {
        _model->refresh();
        updateParts();
    }
}

void DalmiDataGrid::restyle()
{
    if (!_emptyBox)
        return;
    applyTextStyle(_emptyBox, inputTextStyle(this));
    QPalette palette = _emptyBox->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(dalmigrid::rowBackground));
    _emptyBox->setPalette(palette);
    updateParts();
    if (_view)
        _view->viewport()->update();
}

void DalmiDataGrid::onSortClick(int column)
{
    try {
        if (column < 0 || column >= _params.columnConfigs.size())
            return;
        ColumnConfig &c = *_params.columnConfigs.at(column).config;
        if (!c.isSortable)
            return;
        c.isAscending = !c.isAscending;
        if (!_params.sortClickEvent)
            throw std::logic_error("no sortClickEvent given");
        _params.sortClickEvent(column, c.isAscending);
        c.isActiveSort = true;
        if (_view)
            _view->horizontalHeader()->viewport()->update();
    } catch (...) {
        dalmigrid::gridErrors.captureCurrent(QStringLiteral("onSortClick"));
        showError();
    }
}

void DalmiDataGrid::triggerAction(int row, GridAction action)
{
    try {
        GridRow *record = _params.rows.at(row);
        if (!record)
            return;
        const RowCallback *callback = nullptr;
        switch (action) {
        case GridAction::view: callback = &_params.rowViewEvent; break;
        case GridAction::edit: callback = &_params.options.rowEditEvent; break;
        case GridAction::deleteRow: callback = &_params.options.rowDeleteEvent; break;
        case GridAction::pdf: callback = &_params.options.rowGeneratePDFEvent; break;
        case GridAction::email: callback = &_params.options.sendEmailEvent; break;
        case GridAction::sync: callback = &_params.options.rowSyncLogbookEvent; break;
        case GridAction::maintenance: return; // a notice only
        }
        if (!*callback)
            throw std::logic_error("the icon's callback was not given");
        (*callback)(*record, row);
    } catch (...) {
        dalmigrid::gridErrors.captureCurrent(QStringLiteral("dataTable"));
        showError();
    }
}

QRect DalmiDataGrid::actionRect(int row, GridAction action) const
{
    if (!_view || !_model)
        return {};
    const DalmiDataGridModel::Row *values = _model->row(row);
    if (!values)
        return {};
    const QRect cell = _view->visualRect(_model->index(row, _model->actionColumn()));
    const QList<QRect> rects = dalmigrid::slotRects(cell, values->actions, dalmigrid::actionInset(_params.options));
    for (int i = 0; i < rects.size(); ++i)
        if (values->actions.at(i).action == action && values->actions.at(i).shown)
            return rects.at(i);
    return {};
}

QRect DalmiDataGrid::checkBoxRect(int row) const
{
    if (!_view || row >= dalmigrid::accessoryCheckBoxRows)
        return {};
    for (int column = 0; column < _model->contentColumns(); ++column)
        if (_model->cellKind(column) == DalmiDataGridModel::CellKind::accessory)
            return dalmigrid::checkBoxRectIn(_view->visualRect(_model->index(row, column)),
                                             responsiveWidgetSizer(this, 18, 20));
    return {};
}

QString DalmiDataGrid::shownHeading(int column) const
{
    return _view ? gridHeader()->shownTitle(column).lines.join(QLatin1Char('\n')) : QString();
}

QString DalmiDataGrid::headingToolTip(int column) const
{
    if (!_view || !gridHeader()->shownTitle(column).cut)
        return QString();
    return dalmigrid::plainHeading(_params.columnConfigs.at(column).title.text());
}

QRect DalmiDataGrid::sortArrowRect(int column) const
{
    return _view ? gridHeader()->arrowRect(column) : QRect();
}
