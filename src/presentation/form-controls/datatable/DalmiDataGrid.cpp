#include "presentation/form-controls/datatable/DalmiDataGrid.h"

#include "presentation/form-controls/CommonHelperUi.h"

#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/CommonHelper.h"
#include "servicelayer/components/Errorlog.h"

#include <QCache>
#include <cmath>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr QRgb rowBackground = 0xFFF3F9FF;
constexpr QRgb headingGrey = 0xFF9E9E9E;
constexpr QRgb headingDefault = 0xFF222222;
constexpr QRgb arrowDark = 0xFF333333;
constexpr int gridHeaderHeight = 56;
constexpr int gridRowHeight = 48;
constexpr int cellPadding = 12;
constexpr int slotHeight = 40;
constexpr int arrowSize = 16;
constexpr int flagSize = 24;
constexpr int accessoryCheckBoxRows = 4;   // only the four default accessories can be ticked
constexpr int shrinkWrappedRows = 10;      // shorter lists never scroll inside the grid
constexpr int shortText = 100;             // cell texts up to this wide (dates, states) are never cut

QColor divider() { return withOpacity(0xFF000000, 0.12); }

const Errorlog::Source gridErrors{QStringLiteral("DalmiDataGrid"), QStringLiteral("dalmidatagrid")};

// The glyph pixmaps the cells draw, each made once.
QPixmap glyphPixmap(int glyph, int size, const QColor &color, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(glyph).arg(size).arg(color.rgba()).arg(dpr);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, TulvoIcon::pixmap(glyph, size, color, dpr));
    return *it;
}

// The round flag of a language with its soft shadow (black at 30 %, blur 8).
QPixmap flagPixmap(const QString &language, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = language + QString::number(dpr);
    if (auto it = cache.find(key); it != cache.end())
        return *it;
    const int margin = 4;
    const int side = flagSize + 2 * margin;
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(side / 2.0, side / 2.0);
    QRadialGradient shadow(centre, flagSize / 2.0 + margin);
    shadow.setColorAt(0, withOpacity(0xFF000000, 0.3));
    shadow.setColorAt(double(flagSize) / (flagSize + 2 * margin), withOpacity(0xFF000000, 0.3));
    shadow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre, side / 2.0, side / 2.0);
    TulvoFlagCircleAvatar::paintFlag(&p, QRectF(margin, margin, flagSize, flagSize),
                                     QStringLiteral(":/assets/images/factory/%1logo.svg").arg(language));
    p.end();
    cache.insert(key, pm);
    return pm;
}

bool hasFlag(const QString &language)
{
    static const QStringList languages{"en", "de", "fr", "it", "es"};
    return languages.contains(language);
}

// The signature picture, decoded once per text; an unreadable text draws nothing.
QPixmap signaturePixmap(const QString &base64)
{
    static QCache<QString, QPixmap> cache(200);
    if (QPixmap *pm = cache.object(base64))
        return *pm;
    QPixmap pm;
    try {
        if (const std::optional<QImage> image = CommonHelperUi::convertBytesToImage(base64))
            pm = QPixmap::fromImage(*image);
    } catch (...) {
        gridErrors.captureCurrent(QStringLiteral("convertBytesToImage"));
    }
    cache.insert(base64, new QPixmap(pm));
    return pm;
}

} // namespace

// ---- geometry shared by painting and taps -------------------------------------

namespace {

enum class ActionSet { dashboard, offline, generic };

ActionSet actionSet(const DalmiDataGridParams::Options &o)
{
    if (o.isQualificationReport || (o.isDashboard && !o.isDashboardOffline))
        return ActionSet::dashboard;
    return o.isDashboardOffline ? ActionSet::offline : ActionSet::generic;
}

int actionInset(const DalmiDataGridParams::Options &o)
{
    switch (actionSet(o)) {
    case ActionSet::dashboard: return 0;
    case ActionSet::offline: return 12;
    case ActionSet::generic: return 15;
    }
    return 0;
}

// The actionSlots of a row, right-aligned in the action cell.
QList<QRect> slotRects(const QRect &cell, const QList<GridActionSlot> &actionSlots, int inset)
{
    int total = 0;
    for (const GridActionSlot &s : actionSlots)
        total += s.width;
    int x = cell.right() + 1 - inset - total;
    const int y = cell.top() + (cell.height() - slotHeight) / 2;
    QList<QRect> rects;
    for (const GridActionSlot &s : actionSlots) {
        rects << QRect(x, y, s.width, slotHeight);
        x += s.width;
    }
    return rects;
}

QRect checkBoxRectIn(const QRect &cell, int size)
{
    return QRect(cell.left() + cellPadding, cell.top() + (cell.height() - size) / 2, size, size);
}

} // namespace

// ---- the cells ----------------------------------------------------------------

class DalmiDataGridDelegate : public QStyledItemDelegate {
public:
    DalmiDataGridDelegate(DalmiDataGrid *grid) : QStyledItemDelegate(grid), _grid(grid) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect;
        p->save();
        p->fillRect(cell, QColor::fromRgb(rowBackground));
        p->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), divider());
        const DalmiDataGridModel *model = _grid->model();
        const DalmiDataGridModel::Row *row = model->row(index.row());
        if (row) {
            if (index.column() == model->actionColumn())
                paintActions(p, cell, *row);
            else
                paintCell(p, cell, index, *row);
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {100, gridRowHeight}; }

private:
    QWidget *view() const { return _grid->view(); }
    qreal dpr() const { return view()->devicePixelRatioF(); }

    void paintText(QPainter *p, const QRect &area, const QString &text, const QColor &color) const
    {
        p->setFont(tulvoFont(responsiveWidgetSizer(view(), 12, 14)));
        p->setPen(color);
        p->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, area.width())));
    }

    void paintCell(QPainter *p, const QRect &cell, const QModelIndex &index, const DalmiDataGridModel::Row &row) const
    {
        const int column = index.column();
        const QRect content = cell.adjusted(cellPadding, 0, -cellPadding, 0);
        switch (_grid->model()->cellKind(column)) {
        case DalmiDataGridModel::CellKind::signature: {
            if (!row.signature || row.signature->isEmpty())
                return;
            const QPixmap pm = signaturePixmap(*row.signature);
            if (pm.isNull())
                return;
            const QRect box(content.left(), cell.top() + (cell.height() - 40) / 2, 100, 40);
            const QSize drawn = pm.size().scaled(box.size(), Qt::KeepAspectRatio);
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawPixmap(QRect(box.topLeft(), drawn), pm);
            return;
        }
        case DalmiDataGridModel::CellKind::language: {
            if (row.isSampleLogBook) {
                const QPixmap pm = glyphPixmap(TulvoIcon::sample, 22, QColor::fromRgb(TulvoColors::blue), dpr());
                p->drawPixmap(cell.left() + 3, cell.top() + (cell.height() - 22) / 2, pm);
            } else if (hasFlag(row.language)) {
                const QPixmap pm = flagPixmap(row.language, dpr());
                const int side = int(pm.width() / pm.devicePixelRatio());
                p->drawPixmap(cell.left() + 3, cell.top() + (cell.height() - side) / 2, pm);
            }
            return;
        }
        case DalmiDataGridModel::CellKind::nothing: return;
        case DalmiDataGridModel::CellKind::accessory: {
            QRect text = content;
            if (index.row() < accessoryCheckBoxRows) {
                const int size = responsiveWidgetSizer(view(), 18, 20);
                const QRect box = checkBoxRectIn(cell, size);
                p->drawPixmap(box.topLeft(), glyphPixmap(TulvoCheckBox::boxGlyph(row.isSelected), size, Qt::black, dpr()));
                text.setLeft(box.right() + 1 + 10);
            } else {
                text.setLeft(content.left() + 30);
            }
            paintText(p, text, row.texts.value(column), row.colors.value(column));
            return;
        }
        case DalmiDataGridModel::CellKind::text:
            paintText(p, content, row.texts.value(column), row.colors.value(column));
            return;
        }
    }

    void paintActions(QPainter *p, const QRect &cell, const DalmiDataGridModel::Row &row) const
    {
        const QList<QRect> rects = slotRects(cell, row.actions, actionInset(_grid->params().options));
        for (int i = 0; i < row.actions.size(); ++i) {
            const GridActionSlot &slot = row.actions.at(i);
            if (!slot.shown)
                continue;
            const int size = responsiveWidgetSizer(view(), slot.size, slot.wideSize);
            const QRect r = rects.at(i);
            p->drawPixmap(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2,
                          glyphPixmap(slot.glyph, size, slot.color, dpr()));
        }
    }

    DalmiDataGrid *_grid;
};

// ---- the header ---------------------------------------------------------------

namespace {

class GridHeader : public QHeaderView {
public:
    explicit GridHeader(DalmiDataGrid *grid) : QHeaderView(Qt::Horizontal), _grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setMouseTracking(true);
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(0);
        setFixedHeight(gridHeaderHeight);
    }

    QFont titleFont() const { return tulvoFont(responsiveWidgetSizer(this, 12.0, 13.5)); }

    bool showsArrow(int column) const
    {
        const auto &p = _grid->params();
        if (column < 0 || column >= p.columnConfigs.size() || p.options.isDashboardOffline)
            return false;
        const ColumnConfigPtr &c = p.columnConfigs.at(column).config;
        return c && c->isSortable;
    }

    // The title's room and the arrow after it.
    QRect titleRect(int column) const
    {
        const QRect section(sectionViewportPosition(column), 0, sectionSize(column), height());
        QRect r = section.adjusted(cellPadding, 4, -cellPadding, -4);
        if (showsArrow(column))
            r.setRight(r.right() - arrowSize - 4);
        return r;
    }

    QRect arrowRect(int column) const
    {
        if (!showsArrow(column))
            return {};
        const QRect title = titleRect(column);
        const QFontMetrics fm(titleFont());
        int used = 0;
        for (const QString &line : shownTitle(column).lines)
            used = std::max(used, fm.horizontalAdvance(line));
        used = std::min(title.width(), used);
        return QRect(title.left() + used + 4, (height() - arrowSize) / 2, arrowSize, arrowSize);
    }

    // The header grows to hold the headings' lines (up to three) in full:
    // a heading that wraps is never clipped at its top and bottom.
    void fitHeight()
    {
        const QFontMetrics fm(titleFont());
        int lines = 1;
        for (int column = 0; column < _grid->params().columnConfigs.size(); ++column) {
            const int width = std::max(1, titleRect(column).width());
            int count = 1;
            QString line;
            for (const QString &word :
                 _grid->params().columnConfigs.at(column).title.text().simplified().split(QLatin1Char(' '))) {
                const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                    ++count;
                    line = word;
                } else {
                    line = candidate;
                }
            }
            lines = std::max(lines, std::min(count, 3));
        }
        const int height = std::max(gridHeaderHeight, lines * fm.lineSpacing() + 8);
        if (height != this->height())
            setFixedHeight(height);
    }

    // The heading as drawn in its room: wrapped between words only, as many
    // lines as the header holds; a word wider than the column, or a last line
    // that leaves words out, ends in an ellipsis (cut then says so).
    struct ShownTitle {
        QStringList lines;
        bool cut = false;
    };
    ShownTitle shownTitle(int column) const
    {
        ShownTitle shown;
        if (column < 0 || column >= _grid->params().columnConfigs.size())
            return shown;
        // Line breaks in a heading's text are spaces: the heading wraps to its column.
        const QString text = _grid->params().columnConfigs.at(column).title.text().simplified();
        const QRect room = titleRect(column);
        const QFontMetrics fm(titleFont());
        const int width = std::max(0, room.width());
        const int maxLines = std::max(1, room.height() / std::max(1, fm.lineSpacing()));
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto restFrom = [&words](qsizetype first) { return words.mid(first).join(QLatin1Char(' ')); };
        QString line;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString &word = words.at(i);
            if (line.isEmpty()) {
                // A word wider than the column: the heading ends here, cut.
                if (fm.horizontalAdvance(word) > width) {
                    line = restFrom(i);
                    break;
                }
                line = word;
                lineStart = i;
                continue;
            }
            const QString candidate = line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (shown.lines.size() + 1 == maxLines) {
                // The last line holds what is left, cut at its end.
                line = restFrom(lineStart);
                break;
            }
            shown.lines << line;
            line.clear();
            --i; // the word starts the next line
        }
        if (!line.isEmpty() || shown.lines.isEmpty())
            shown.lines << line;
        for (QString &l : shown.lines) {
            const QString elided = fm.elidedText(l, Qt::ElideRight, width);
            if (elided != l) {
                shown.cut = true;
                l = elided;
            }
        }
        return shown;
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // A cut heading shows itself whole in its tooltip.
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const int column = logicalIndexAt(help->pos());
            if (column >= 0 && shownTitle(column).cut)
                QToolTip::showText(help->globalPos(), _grid->params().columnConfigs.at(column).title.text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QHeaderView::viewportEvent(event);
    }

    void paintSection(QPainter *p, const QRect &rect, int column) const override
    {
        p->save();
        p->fillRect(rect, QColor::fromRgb(rowBackground));
        p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), divider());
        const auto &params = _grid->params();
        p->setFont(titleFont());
        if (column < params.columnConfigs.size()) {
            const GridColumn &col = params.columnConfigs.at(column);
            const bool ascending = showsArrow(column) && col.config->isAscending;
            p->setPen(QColor::fromRgb(ascending ? headingDefault : headingGrey));
            const QRect title = titleRect(column).translated(rect.left() - sectionViewportPosition(column), 0);
            p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, shownTitle(column).lines.join(QLatin1Char('\n')));
            if (showsArrow(column)) {
                const bool blue = col.config->isActiveSort && !col.config->isArrowMuted;
                const QRect arrow = arrowRect(column).translated(rect.left() - sectionViewportPosition(column), 0);
                p->drawPixmap(arrow.topLeft(),
                              glyphPixmap(col.config->isAscending ? TulvoIcon::arrowDownward : TulvoIcon::arrowUpward,
                                          arrowSize, QColor::fromRgb(blue ? TulvoColors::blue : arrowDark),
                                          devicePixelRatioF()));
            }
        } else if (column == _grid->model()->actionColumn() && _grid->model()->showsActionsHeading()) {
            // "Actions" in a box at the right: 90 wide for view-mode grids and the dashboard, 60 otherwise.
            const int box = params.options.rightViewIconEvent || params.options.isDashboard ? 90 : 60;
            p->setPen(QColor::fromRgb(headingGrey));
            p->drawText(QRect(rect.right() + 1 - box, rect.top(), box, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        tulvoText(QStringLiteral("LBLActions")));
        }
        p->restore();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint pos = event->position().toPoint();
        for (int column = 0; column < _grid->params().columnConfigs.size(); ++column) {
            if (arrowRect(column).adjusted(-4, -4, 4, 4).contains(pos)) {
                _grid->onSortClick(column);
                return;
            }
        }
        QHeaderView::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint pos = event->position().toPoint();
        bool overArrow = false;
        for (int column = 0; column < _grid->params().columnConfigs.size() && !overArrow; ++column)
            overArrow = arrowRect(column).adjusted(-4, -4, 4, 4).contains(pos);
        setCursor(overArrow ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QHeaderView::mouseMoveEvent(event);
    }

private:
    DalmiDataGrid *_grid;
};

// What a press hit in the view.
struct Target {
    int row = -1;
    int slot = -1;
    std::optional<GridAction> action;
    bool checkBox = false;
    bool operator==(const Target &o) const { return row == o.row && action == o.action && checkBox == o.checkBox; }
    bool isSomething() const { return row >= 0 && (action || checkBox); }
};

class GridView : public QTableView {
public:
    explicit GridView(DalmiDataGrid *grid) : QTableView(grid), _grid(grid)
    {
        setMouseTracking(true);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setFocusPolicy(Qt::NoFocus);
        setShowGrid(false);
        setWordWrap(false);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(gridRowHeight);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, QColor::fromRgb(rowBackground));
        palette.setColor(QPalette::Window, QColor::fromRgb(rowBackground));
        setPalette(palette);
    }

    Target targetAt(const QPoint &pos) const
    {
        const QModelIndex index = indexAt(pos);
        Target t;
        if (!index.isValid())
            return t;
        t.row = index.row();
        const DalmiDataGridModel *model = _grid->model();
        if (index.column() == model->actionColumn()) {
            const DalmiDataGridModel::Row *row = model->row(index.row());
            if (!row)
                return t;
            const QList<QRect> rects = slotRects(visualRect(index), row->actions, actionInset(_grid->params().options));
            for (int i = 0; i < rects.size(); ++i)
                if (rects.at(i).contains(pos) && row->actions.at(i).shown) {
                    t.action = row->actions.at(i).action;
                    t.slot = i;
                }
        } else if (model->cellKind(index.column()) == DalmiDataGridModel::CellKind::accessory
                   && index.row() < accessoryCheckBoxRows) {
            t.checkBox = checkBoxRectIn(visualRect(index), responsiveWidgetSizer(this, 18, 20)).contains(pos);
        }
        return t;
    }

    // Taps on icons and check boxes: pressed and released on the same one.
    void mousePressEvent(QMouseEvent *event) override
    {
        _pressed = event->button() == Qt::LeftButton ? targetAt(event->position().toPoint()) : Target{};
        QTableView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const Target released = targetAt(event->position().toPoint());
        const Target pressed = std::exchange(_pressed, Target{});
        QTableView::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton || !released.isSomething() || !(released == pressed))
            return;
        if (released.checkBox)
            tapCheckBox(released.row);
        else if (canTap(released))
            _grid->triggerAction(released.row, *released.action);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const Target t = targetAt(event->position().toPoint());
        const bool hand = (t.checkBox && !_grid->params().options.rightViewIconEvent) || canTap(t);
        viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QTableView::mouseMoveEvent(event);
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const Target t = targetAt(help->pos());
            const DalmiDataGridModel::Row *row = t.row >= 0 ? _grid->model()->row(t.row) : nullptr;
            if (row && t.action && t.slot >= 0)
                QToolTip::showText(help->globalPos(), tulvoText(QString::fromLatin1(row->actions.at(t.slot).tooltip)),
                                   viewport());
            else
                QToolTip::hideText();
            return true;
        }
        return QTableView::viewportEvent(event);
    }

private:
    bool canTap(const Target &t) const
    {
        if (!t.action || t.row < 0)
            return false;
        const DalmiDataGridModel::Row *row = _grid->model()->row(t.row);
        return row && t.slot >= 0 && row->actions.at(t.slot).tappable;
    }

    void tapCheckBox(int row)
    {
        // The box is read-only in view mode: it has no tap action at all.
        if (_grid->params().options.rightViewIconEvent)
            return;
        const DalmiDataGridModel::Row *values = _grid->model()->row(row);
        if (values)
            _grid->model()->checkBoxClick(row, values->isSelected);
    }

    DalmiDataGrid *_grid;
    Target _pressed;
};

} // namespace

// ---- the grid -----------------------------------------------------------------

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
        _view = new GridView(this);
        _view->setObjectName(QStringLiteral("dataTable"));
        _view->setHorizontalHeader(new GridHeader(this));
        _view->setItemDelegate(new DalmiDataGridDelegate(this));
        _view->setModel(_model);
        column->addWidget(_view, 1, Qt::AlignLeft);

        // The empty-list box: 40 high, 10 above and below.
        _emptyArea = new QWidget(this);
        auto *emptyLayout = new QVBoxLayout(_emptyArea);
        emptyLayout->setContentsMargins(0, 10, 0, 10);
        _emptyBox = new QLabel(_emptyArea);
        _emptyBox->setObjectName(QStringLiteral("listEmptyLabel"));
        _emptyBox->setAlignment(Qt::AlignCenter);
        _emptyBox->setFixedHeight(40);
        _emptyBox->setAutoFillBackground(true);
        QPalette palette = _emptyBox->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(rowBackground));
        _emptyBox->setPalette(palette);
        emptyLayout->addWidget(_emptyBox);
        column->addWidget(_emptyArea, 0, Qt::AlignLeft);
        column->addStretch(0);
        updateParts();
        retranslate();
    } catch (...) {
        gridErrors.captureCurrent(QStringLiteral("build"));
        showError();
    }
}

QHeaderView *DalmiDataGrid::header() const
{
    return _view ? _view->horizontalHeader() : nullptr;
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
            gridErrors.captureCurrent(QStringLiteral("dataTable"));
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
    _view->setMinimumHeight(contentHeight(std::min(rows, shrinkWrappedRows)));
    _view->setMaximumHeight(full);
    updateGeometry();
}

int DalmiDataGrid::contentHeight(int rows) const
{
    // Columns wider than the grid scroll sideways; their scroll bar takes height.
    const int scrollBar = _view && _horizontalOverflow
        ? _view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, _view)
        : 0;
    const int header = _view ? std::max(gridHeaderHeight, _view->horizontalHeader()->height()) : gridHeaderHeight;
    return header + rows * gridRowHeight + scrollBar + 2;
}

int DalmiDataGrid::actionsColumnWidth() const
{
    const Options &o = _params.options;
    int actionSlots = 0;
    switch (actionSet(o)) {
    case ActionSet::dashboard: actionSlots = 100; break;
    case ActionSet::offline: actionSlots = 25 + (o.isDeleteIcon ? 25 : 0) + 25 + 12; break;
    case ActionSet::generic:
        actionSlots = (o.rightViewIconEvent || o.isSignView ? 25 : 0) + 25 + 30 + 15;
        break;
    }
    int heading = 0;
    if (_model && _model->showsActionsHeading())
        heading = (o.rightViewIconEvent || o.isDashboard ? 90 : 60) + responsiveWidgetSizer(this, 15, 30);
    return std::max(actionSlots, heading);
}

void DalmiDataGrid::layoutColumns()
{
    if (!_view)
        return;
    auto *header = static_cast<GridHeader *>(_view->horizontalHeader());
    const QFontMetricsF headingMetrics(header->titleFont());
    const QFontMetrics cellMetrics(tulvoFont(responsiveWidgetSizer(_view, 12, 14)));
    const int count = _model->contentColumns();
    const int firstRows = std::min(_model->rowCount(), shrinkWrappedRows);
    QList<int> preferred;
    // What each column can do with when the grid is short of room, from the
    // most to the least comfortable: the longest word of its heading and the
    // short values of its first rows (dates, states); the longest word alone
    // (longer values are cut); a few letters. Check boxes, signatures and
    // flags keep their room and every column its sort arrow; headings wrap.
    constexpr int tiers = 3;
    QList<int> least[tiers];
    int leastTotal[tiers] = {0, 0, 0};
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const ColumnConfig &c = *_params.columnConfigs.at(i).config;
        const QString title = _params.columnConfigs.at(i).title.text();
        int width = c.columnWidth > 0 ? int(c.columnWidth) : std::min(240, int(std::ceil(headingMetrics.horizontalAdvance(title))));
        const int arrow = header->showsArrow(i) ? arrowSize + 4 : 0;
        width += arrow;
        int longestWord = 0;
        for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, int(std::ceil(headingMetrics.horizontalAdvance(word))));
        int words = std::max(40, longestWord) + arrow;
        int values = words;
        int letters = std::min(40 + arrow, words);
        switch (_model->cellKind(i)) {
        case DalmiDataGridModel::CellKind::accessory: letters = words = values = width = std::max(width, 400); break;
        case DalmiDataGridModel::CellKind::signature: letters = words = values = std::max(words, 100); break;
        case DalmiDataGridModel::CellKind::language: letters = words = values = flagSize + 6; break;
        default:
            for (int r = 0; r < firstRows; ++r) {
                const DalmiDataGridModel::Row *row = _model->row(r);
                const int text = row ? cellMetrics.horizontalAdvance(row->texts.value(i)) + 1 : 0;
                if (text <= shortText)
                    values = std::max(values, text);
            }
            break;
        }
        width = std::max(width, values) + 2 * cellPadding;
        preferred << width;
        total += width;
        const int floors[tiers] = {values, words, letters};
        for (int t = 0; t < tiers; ++t) {
            least[t] << floors[t] + 2 * cellPadding;
            leastTotal[t] += floors[t] + 2 * cellPadding;
        }
    }
    const int actions = actionsColumnWidth();
    // A list that scrolls inside the grid gives its scroll bar's width.
    const int scrollBar = _model->rowCount() > shrinkWrappedRows
        ? _view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, _view)
        : 0;
    const int available = int(_params.gridWidth) - actions - scrollBar;
    int tier = 0;
    while (tier + 1 < tiers && leastTotal[tier] > available)
        ++tier;
    // Only a grid too narrow for a few letters of every column scrolls sideways.
    _horizontalOverflow = leastTotal[tier] > available;
    if (total > 0 && available > total) {
        // Spare width goes to the columns in proportion to what they ask for.
        const double factor = double(available) / total;
        int used = 0;
        for (int i = 0; i < count; ++i) {
            preferred[i] = i + 1 == count ? available - used : int(preferred[i] * factor);
            used += preferred[i];
        }
    } else if (total > available && !_horizontalOverflow) {
        // Short of room: every column gives up the same share of what it asks
        // for above its least, so the row actions stay in sight.
        const QList<int> &floor = least[tier];
        const double keep = double(available - leastTotal[tier]) / (total - leastTotal[tier]);
        int used = 0;
        for (int i = 0; i < count; ++i) {
            preferred[i] = i + 1 == count ? available - used : floor[i] + int((preferred[i] - floor[i]) * keep);
            used += preferred[i];
        }
    }
    for (int i = 0; i < count; ++i)
        _view->setColumnWidth(i, preferred.at(i));
    _view->setColumnWidth(count, actions);
    header->fitHeight();
}

QSize DalmiDataGrid::sizeHint() const
{
    if (_error)
        return _error->sizeHint();
    if (!_view || (_model->rowCount() == 0 && !_params.options.isListEmpty))
        return {0, 0};
    int height = contentHeight(_model->rowCount());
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
    int height = contentHeight(std::min(_model->rowCount(), shrinkWrappedRows));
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
    palette.setColor(QPalette::Window, QColor::fromRgb(rowBackground));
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
        gridErrors.captureCurrent(QStringLiteral("onSortClick"));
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
        gridErrors.captureCurrent(QStringLiteral("dataTable"));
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
    const QList<QRect> rects = slotRects(cell, values->actions, actionInset(_params.options));
    for (int i = 0; i < rects.size(); ++i)
        if (values->actions.at(i).action == action && values->actions.at(i).shown)
            return rects.at(i);
    return {};
}

QRect DalmiDataGrid::checkBoxRect(int row) const
{
    if (!_view || row >= accessoryCheckBoxRows)
        return {};
    for (int column = 0; column < _model->contentColumns(); ++column)
        if (_model->cellKind(column) == DalmiDataGridModel::CellKind::accessory)
            return checkBoxRectIn(_view->visualRect(_model->index(row, column)), responsiveWidgetSizer(this, 18, 20));
    return {};
}

QString DalmiDataGrid::shownHeading(int column) const
{
    return _view ? static_cast<GridHeader *>(_view->horizontalHeader())->shownTitle(column).lines.join(QLatin1Char('\n'))
                 : QString();
}

QString DalmiDataGrid::headingToolTip(int column) const
{
    if (!_view || !static_cast<GridHeader *>(_view->horizontalHeader())->shownTitle(column).cut)
        return QString();
    return _params.columnConfigs.at(column).title.text();
}

QRect DalmiDataGrid::sortArrowRect(int column) const
{
    return _view ? static_cast<GridHeader *>(_view->horizontalHeader())->arrowRect(column) : QRect();
}
