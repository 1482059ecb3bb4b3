/*
 * Builds a list as a child of the control's window and places it by the control's position there.
 * One event filter drives it: focus and keys come from the field, moves and resizes from the
 * control and its parents, presses from the list's own parts. The widgets are made at the first
 * opening and then hidden and reused, while picks and focus changes are handed to the owner
 * through callbacks. Picking an entry does not close the list here; that is left to the callback.
 */
#include "presentation/form-controls/SelectionListOverlay.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr QRgb noRecordsColor = 0xFF3C3C3C;

// The transparent layer under the drop-down's list.
class Barrier : public QWidget {
public:
    std::function<void()> onTap;
    explicit Barrier(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // An accepted press is not passed on to the window behind the layer.
        event->accept();
        if (onTap)
            onTap();
    }
};

} // namespace

SelectionListOverlay::SelectionListOverlay(QWidget *control, QLineEdit *field, Options options)
    : QObject(control), _control(control), _field(field), _options(std::move(options))
{
    // Installed from the start, as the field's focus must be noticed before any list exists.
    field->installEventFilter(this);
}

SelectionListOverlay::~SelectionListOverlay()
{
    watchAncestors(false);
    // The list's parts tell this filter nothing more while they are taken down.
    if (_frame) {
        _frame->removeEventFilter(this);
        _noRecords->removeEventFilter(this);
        _list->viewport()->removeEventFilter(this);
    }
    // Both belong to the window, not to this object, so they would outlive it. If the window has
    // already destroyed them, the guarded pointers are null and the deletes do nothing.
    delete _frame;
    delete _barrier;
}

// Keeps the widgets while the control stays in the same window. They are built anew when the
// control has moved to another window or the old window has destroyed them.
void SelectionListOverlay::ensureWidgets()
{
    QWidget *window = _control->window();
    if (_frame && _window == window)
        return;
    delete _frame;
    delete _barrier;
    _window = window;

    if (_options.hasBarrier) {
        auto *barrier = new Barrier(window);
        barrier->setObjectName(QStringLiteral("selectionListBarrier"));
        barrier->onTap = [this] {
            // Looked up at the press, so the callback may be set or changed after the layer is
            // built.
            if (onOutsideTap)
                onOutsideTap();
        };
        barrier->hide();
        _barrier = barrier;
    }

    _frame = new QFrame(window);
    _frame->setObjectName(QStringLiteral("selectionList"));
    _frame->setFocusPolicy(Qt::NoFocus);
    _frame->setAutoFillBackground(true);
    QPalette palette = _frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(TulvoColors::white)); // the theme's canvas
    _frame->setPalette(palette);
    // Raised (elevation 4).
    auto *shadow = new QGraphicsDropShadowEffect(_frame);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 3);
    shadow->setColor(withOpacity(0xFF000000, 0.3));
    _frame->setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    _list = new QListWidget(_frame);
    _list->setObjectName(QStringLiteral("entries"));
    // If a press gave the list the focus, the field would lose it and onFocusOut would be called
    // before the entry is picked.
    _list->setFocusPolicy(Qt::NoFocus);
    _list->viewport()->setFocusPolicy(Qt::NoFocus);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setMouseTracking(true);
    _list->viewport()->setCursor(Qt::PointingHandCursor);
    _list->setUniformItemSizes(true);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar is always there but cannot be dragged; the wheel scrolls.
    _list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _list->verticalScrollBar()->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString hover = QStringLiteral("rgba(42,88,173,20)");
    QString style = QStringLiteral("QListWidget { background: #fefefe; border: none; outline: none; }"
                                   "QListWidget::item { padding-left: 12px; border: none; }"
                                   "QListWidget::item:hover, QListWidget::item:selected { background: %1; color: %2; }")
                        .arg(hover, _options.rowColor.name());
    if (_options.scrollBarWidth > 0)
        style += QStringLiteral("QScrollBar:vertical { width: %1px; background: transparent; }"
                                "QScrollBar::handle:vertical { background: rgba(0,0,0,90); border-radius: %2px;"
                                " min-height: 20px; }"
                                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }")
                     .arg(_options.scrollBarWidth)
                     .arg(_options.scrollBarWidth / 2);
    _list->setStyleSheet(style);
    layout->addWidget(_list);
    _list->viewport()->installEventFilter(this);
    // Picks on the press, not the release. The row's stored entry number is reported, because row
    // numbers differ from it once a text has been left out.
    connect(_list, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        if (onPicked)
            onPicked(item->data(Qt::UserRole).toInt());
    });

    _noRecords = new QWidget(_frame);
    _noRecords->setObjectName(QStringLiteral("noRecords"));
    auto *column = new QVBoxLayout(_noRecords);
    column->setAlignment(Qt::AlignCenter);
    auto *icon = new TulvoLabel(_noRecords);
    icon->setPixmap(TulvoIcon::pixmap(TulvoIcon::noRecords, 32, QColor::fromRgb(noRecordsColor),
                                      _frame->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *text = new TulvoLabel(QStringLiteral("No records found"), _noRecords); // the same in every language
    text->setObjectName(QStringLiteral("noRecordsText"));
    text->setAlignment(Qt::AlignCenter);
    applyTextStyle(text, {tulvoFont(14), QColor::fromRgb(noRecordsColor)});
    column->addWidget(text);
    layout->addWidget(_noRecords);
    _noRecords->installEventFilter(this);
    _frame->installEventFilter(this);
    _noRecords->hide();
    // Hidden explicitly, so that showing the window does not show the list as well.
    _frame->hide();
}

void SelectionListOverlay::setEntries(const QStringList &texts, const QString &hiddenText)
{
    // Stored even when no list exists yet; open() fills the rows from here.
    _texts = texts;
    _hiddenText = hiddenText;
    if (_list)
        fill();
}

// Rebuilds the rows, which also drops the current row, so the next arrow key starts from an end of
// the list. For the texts A, B, C with B hidden, rows 0 and 1 carry the entries 0 and 2.
void SelectionListOverlay::fill()
{
    _list->clear();
    const QFont font = _options.rowFont ? _options.rowFont() : QFont();
    const int rowHeight = _options.rowHeight ? _options.rowHeight() : 40;
    for (int i = 0; i < _texts.size(); ++i) {
        // Every text equal to the hidden one is skipped, duplicates included.
        if (_texts.at(i) == _hiddenText)
            continue;
        auto *item = new QListWidgetItem(_texts.at(i), _list);
        item->setData(Qt::UserRole, i);
        item->setFont(font);
        item->setForeground(_options.rowColor);
        item->setSizeHint(QSize(10, rowHeight));
    }
    const bool empty = _list->count() == 0;
    // Exactly one of the two parts is visible; without the option an empty list stays visible with
    // no rows.
    _list->setVisible(!(empty && _options.showsNoRecords));
    _noRecords->setVisible(empty && _options.showsNoRecords);
}

QList<int> SelectionListOverlay::shownEntries() const
{
    QList<int> entries;
    if (!_list)
        return entries;
    for (int row = 0; row < _list->count(); ++row)
        entries << _list->item(row)->data(Qt::UserRole).toInt();
    return entries;
}

// Filled and placed before it is shown, so no old rows or position appear. Opening an open list
// again refreshes its rows and place.
void SelectionListOverlay::open()
{
    ensureWidgets();
    fill();
    place();
    if (_barrier) {
        _barrier->setGeometry(_window->rect());
        _barrier->show();
        _barrier->raise();
    }
    _frame->show();
    // Raised after the barrier, which would otherwise cover the list and catch the presses meant
    // for it.
    _frame->raise();
    watchAncestors(true);
}

// Hides the widgets but keeps them for the next opening. No callback is called, so owners that
// close the list themselves get no echo.
void SelectionListOverlay::close()
{
    if (!isOpen())
        return;
    watchAncestors(false);
    _frame->hide();
    if (_barrier)
        _barrier->hide();
}

bool SelectionListOverlay::isOpen() const
{
    // Asks whether the frame itself was hidden, not whether it can be seen: the list still counts
    // as open while its window is hidden.
    return _frame && !_frame->isHidden();
}

void SelectionListOverlay::place()
{
    const QRect control(_control->mapTo(_window, QPoint(0, 0)), _control->size());
    QRect list = _options.placement(control);
    // Where the window ends below the control, the list opens above its field.
    const int fieldTop = _field->mapTo(_window, QPoint(0, 0)).y();
    // In a window 600 high, a list 200 high from y 540 ends at 739; with the field's top at 500 it
    // moves up to cover 300 to 499. Where there is no room above either, it stays below.
    if (list.bottom() > _window->height() && fieldTop - list.height() >= 0)
        list.moveBottom(fieldTop - 1);
    _frame->setGeometry(list);
}

void SelectionListOverlay::watchAncestors(bool watch)
{
    // The old filters go first even when watching starts again, as the control may have new
    // parents since. The guarded pointers skip parents destroyed in the meantime.
    for (const QPointer<QWidget> &w : std::as_const(_watched))
        if (w)
            w->removeEventFilter(this);
    _watched.clear();
    if (!watch)
        return;
    // A parent that moves sends no move event to its children, so every widget from the control up
    // to the window is watched.
    for (QWidget *w = _control; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        _watched << w;
        if (w == _window)
            break;
    }
}

void SelectionListOverlay::passThrough(const QMouseEvent *press)
{
    const QPointer<QWidget> window = _window;
    const QPoint global = press->globalPosition().toPoint();
    // Must come before childAt(), which skips hidden widgets: an open list or barrier would be
    // found in place of what lies beneath.
    close();
    if (!window)
        return;
    QWidget *target = window->childAt(window->mapFromGlobal(global));
    if (!target)
        return;
    // As a press gives the focus: to the first widget from the target up that takes it by click.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        // A widget with a focus proxy hands its focus on, so the proxy's state and policy decide.
        QWidget *taker = w->focusProxy() ? w->focusProxy() : w;
        if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus)) {
            taker->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow())
            break;
    }
    // The position is translated to the target's own coordinates; the original event holds those
    // of the list part that was pressed.
    QMouseEvent forwarded(QEvent::MouseButtonPress, target->mapFromGlobal(global), global, press->button(),
                          press->buttons(), press->modifiers());
    QCoreApplication::sendEvent(target, &forwarded);
}

// Moves without wrapping round. With five rows and none current, Down selects row 0 and Up row 4;
// from row 4, Down stays there.
void SelectionListOverlay::moveCurrent(int step)
{
    const int count = _list->count();
    if (count == 0)
        return;
    const int row = _list->currentRow() < 0 ? (step > 0 ? 0 : count - 1)
                                            : std::clamp(_list->currentRow() + step, 0, count - 1);
    _list->setCurrentRow(row);
    _list->scrollToItem(_list->item(row));
}

bool SelectionListOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The focus events are reported but not consumed, so the field still handles them and shows
    // its cursor.
    if (watched == _field && event->type() == QEvent::FocusIn && onFocusIn)
        onFocusIn();
    else if (watched == _field && event->type() == QEvent::FocusOut && onFocusOut)
        onFocusOut();
    if (watched == _field && event->type() == QEvent::KeyPress && isOpen()) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
            moveCurrent(1);
            return true;
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no current entry, or with the list replaced by the notice, Enter is not taken
            // and goes on to the field.
            if (QListWidgetItem *item = _list->currentItem(); item && _list->isVisible()) {
                if (onPicked)
                    onPicked(item->data(Qt::UserRole).toInt());
                return true;
            }
            break;
        case Qt::Key_Escape:
            // Taken here: in a dialog, the first Escape closes the list, not the dialog.
            if (onEscape)
                onEscape();
            else
                close();
            return true;
        default: break;
        }
    }
    const bool placing = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (event->type() != QEvent::MouseButtonPress && !placing)
        return QObject::eventFilter(watched, event);
    // The list's parts exist while its frame does (the window may have taken them down).
    const bool isListPart =
        _frame && (watched == _frame.data() || watched == _noRecords || watched == _list->viewport());
    if (isListPart && event->type() == QEvent::MouseButtonPress && isOpen()) {
        auto *press = static_cast<QMouseEvent *>(event);
        // A press on an entry is let through to the list, which then reports it through
        // itemPressed.
        const bool onEntry = watched == _list->viewport() && _list->itemAt(press->position().toPoint());
        if (!onEntry) {
            passThrough(press);
            // Consumed here, as the press has already been delivered to the widget beneath.
            return true;
        }
    }
    // The list's own parts are left out because place() moves the frame, and its events would call
    // place() again.
    if (watched != _field && !isListPart && placing && isOpen()) {
        place();
        // The barrier has no layout, so it must be resized along with the window to keep covering
        // it.
        if (_barrier && watched == _window)
            _barrier->setGeometry(_window->rect());
    }
    return QObject::eventFilter(watched, event);
}
