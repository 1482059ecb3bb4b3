/*
 * Gives a window without a system frame its moving, its buttons and its resizing. Moving and
 * resizing are first offered to the windowing system and done here when it declines.
 * WindowMoveArea and WindowButtons act on whatever top-level window holds them, while
 * WindowResizeFrame filters the events of the native handle of one given window. Both widgets stay
 * usable while the loader shows and paint its veil themselves.
 */
#include "presentation/screens/layouts/WindowControls.h"

#include "presentation/form-controls/TulvoLoader.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// One window button: a flat square whose glyph is drawn with lines, so it
// looks the same with every font.
class WindowButton : public QAbstractButton {
public:
    WindowButton(WindowButtons::Kind kind, const QColor &color, QWidget *parent)
        : QAbstractButton(parent), _kind(kind), _color(color)
    {
        setFixedSize(40, 28);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        // Has the button repainted when the pointer enters or leaves, which paintEvent() needs
        // because it asks underMouse() for its colours.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            const bool close = _kind == WindowButtons::Kind::Close;
            p.fillRect(rect(), close ? QColor(0xE8, 0x11, 0x23) : QColor(_color.red(), _color.green(), _color.blue(), 40));
        }
        QPen pen(underMouse() && _kind == WindowButtons::Kind::Close ? QColor(Qt::white) : _color, 1.2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // With the fixed size of 40 by 28 the centre is (20, 14), so with h = 5 the glyphs reach
        // from x 15 to 25 and from y 9 to 19.
        const QPointF c = QRectF(rect()).center();
        const qreal h = 5;
        switch (_kind) {
        case WindowButtons::Kind::Minimise:
            p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
            break;
        case WindowButtons::Kind::Maximise:
            if (window()->isMaximized()) {
                // Two overlapping squares stand for restore: the front one covers x 15 to 23 and y
                // 11 to 19, and the line from (17, 9) over (25, 9) to (25, 17) shows the visible
                // edges of the one behind.
                p.drawRect(QRectF(c.x() - h, c.y() - h + 2, 2 * h - 2, 2 * h - 2));
                p.drawPolyline(QPolygonF({QPointF(c.x() - h + 2, c.y() - h), QPointF(c.x() + h, c.y() - h),
                                          QPointF(c.x() + h, c.y() + h - 2)}));
            } else {
                p.drawRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
            }
            break;
        case WindowButtons::Kind::Close:
            p.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
            p.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
            break;
        }
    }

private:
    WindowButtons::Kind _kind;
    QColor _color;
};

} // namespace

WindowMoveArea::WindowMoveArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("windowMoveArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The window can be moved while a request runs.
    TulvoLoader::leaveUncovered(this);
}

void WindowMoveArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The window manager moves the window where it can; otherwise we do.
    QWindow *handle = window()->windowHandle();
    // The fallback drag is used when there is no native handle or the system refuses the move.
    _dragging = !(handle && handle->startSystemMove());
    // Measured from the frame's corner because move() places the frame. With the frame at (500,
    // 300) and a press at (510, 310) the offset is (10, 10); a pointer at (560, 330) then puts the
    // window at (550, 320).
    _dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void WindowMoveArea::mouseMoveEvent(QMouseEvent *event)
{
    // _dragging stays set after the release, so the held left button is what tells a drag from a
    // mere pointer move.
    if (_dragging && (event->buttons() & Qt::LeftButton) && !window()->isMaximized())
        window()->move(event->globalPosition().toPoint() - _dragOffset);
}

// Dimmed with the rest of the window while the loader shows.
void WindowMoveArea::paintEvent(QPaintEvent *)
{
    TulvoLoader::paintVeil(this);
}

void WindowMoveArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        WindowButtons::toggleMaximised(window());
}

WindowButtons::WindowButtons(const QColor &iconColor, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("windowButtons"));
    // The window can be minimised, maximised and closed while a request runs.
    TulvoLoader::leaveUncovered(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The order must match the Kind enumeration: button() uses the kind as index, and the
    // connections below and eventFilter() rely on places 0, 1 and 2.
    const Kind kinds[] = {Kind::Minimise, Kind::Maximise, Kind::Close};
    const char *names[] = {"minimiseButton", "maximiseButton", "closeButton"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new WindowButton(kinds[i], iconColor, this);
        button->setObjectName(QString::fromLatin1(names[i]));
        row->addWidget(button);
        _buttons[i] = button;
    }
    connect(_buttons[0], &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    connect(_buttons[1], &QAbstractButton::clicked, this, [this] { toggleMaximised(window()); });
    connect(_buttons[2], &QAbstractButton::clicked, this, [this] { window()->close(); });
}

QAbstractButton *WindowButtons::button(Kind kind) const
{
    return _buttons[int(kind)];
}

void WindowButtons::toggleMaximised(QWidget *window)
{
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

// The top-level window may not be known when the buttons are built, so the filter is installed at
// showing and moved along if they turn up in another window. _watchedWindow becomes null by itself
// when the old window is destroyed.
void WindowButtons::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_watchedWindow != window()) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = window();
        _watchedWindow->installEventFilter(this);
    }
}

// The maximise button shows restore while the window is maximised.
bool WindowButtons::eventFilter(QObject *watched, QEvent *event)
{
    // The button picks its glyph while painting, so a repaint is enough to follow the new state.
    if (watched == _watchedWindow && event->type() == QEvent::WindowStateChange)
        _buttons[1]->update();
    return QWidget::eventFilter(watched, event);
}

WindowResizeFrame::WindowResizeFrame(QWidget *window) : QObject(window), _window(window)
{
    // The window's native handle exists once it is shown; it is watched from then on.
    _window->installEventFilter(this);
    // Covers a window that already has its handle, for which no later event might come.
    attach();
}

// The override cursor belongs to the whole application and would outlast this object if it were
// not taken back.
WindowResizeFrame::~WindowResizeFrame()
{
    showResizeCursor({});
}

// Moves the filter to the window's present handle. It may be called at any time: an unchanged
// handle is left alone, and a window without one leaves _handle null.
void WindowResizeFrame::attach()
{
    QWindow *handle = _window->windowHandle();
    if (handle == _handle)
        return;
    if (_handle)
        _handle->removeEventFilter(this);
    _handle = handle;
    if (_handle)
        _handle->installEventFilter(this);
}

// The bands are counted from 0 with the far side excluded. In a window of 800 by 600 with a border
// of 6, x 0 to 5 is left and x 794 to 799 is right, so (3, 597) gives left and bottom. Where the
// window is too small for both bands, left and top win.
Qt::Edges WindowResizeFrame::edgesAt(const QSize &windowSize, const QPoint &position, int border)
{
    if (!QRect(QPoint(0, 0), windowSize).contains(position))
        return {};
    Qt::Edges edges;
    if (position.x() < border)
        edges |= Qt::LeftEdge;
    else if (position.x() >= windowSize.width() - border)
        edges |= Qt::RightEdge;
    if (position.y() < border)
        edges |= Qt::TopEdge;
    else if (position.y() >= windowSize.height() - border)
        edges |= Qt::BottomEdge;
    return edges;
}

// The dragged edge stops where the minimum size is reached. QRect::right() is left + width - 1,
// hence the ones: with left 100, width 400 and minimum width 300, right is 499; dragging the left
// edge by 150 asks for 250 but is held at 499 + 1 - 300 = 200, which leaves a width of 300.
QRect WindowResizeFrame::resized(const QRect &start, Qt::Edges edges, const QPoint &offset, const QSize &minimum)
{
    QRect r = start;
    if (edges & Qt::LeftEdge)
        r.setLeft(std::min(start.left() + offset.x(), start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        r.setRight(std::max(start.right() + offset.x(), start.left() + minimum.width() - 1));
    if (edges & Qt::TopEdge)
        r.setTop(std::min(start.top() + offset.y(), start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        r.setBottom(std::max(start.bottom() + offset.y(), start.top() + minimum.height() - 1));
    return r;
}

bool WindowResizeFrame::isActive() const
{
    return _window->isWindow() && (_window->windowFlags() & Qt::FramelessWindowHint)
        && !(_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

bool WindowResizeFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window) {
        // Both events can mean a new native handle. The result stays false so that the window
        // handles its own events as usual.
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            attach();
        return false;
    }
    if (watched == _handle)
        return handleWindowEvent(event);
    return false;
}

// Mouse events reach the window's handle before any widget: the band along
// the edges belongs to the resize, whatever widget lies beneath it.
bool WindowResizeFrame::handleWindowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        // A resize done here takes every move until the left button is released. The geometry is
        // worked out from the start and the whole offset, not step by step, so an edge held at the
        // minimum follows again once the pointer comes back. Global positions are needed because
        // the window's own origin moves with its left and top edges.
        if (_dragEdges) {
            const QPoint offset = move->globalPosition().toPoint() - _dragOrigin;
            _window->setGeometry(resized(_dragStart, _dragEdges, offset, _window->minimumSize()));
            return true;
        }
        // With a button held, the drag belongs to some widget and the cursor is left alone. The
        // move is still passed on, so widgets under the band keep their hover.
        if (move->buttons() == Qt::NoButton)
            showResizeCursor(isActive() ? edgesAt(_window->size(), move->position().toPoint()) : Qt::Edges());
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton || !isActive())
            return false;
        const Qt::Edges edges = edgesAt(_window->size(), press->position().toPoint());
        if (!edges)
            return false;
        // When the system takes over the resize, _dragEdges stays empty and the moves are not
        // handled here. In both cases the press is consumed, so a button beneath the band is not
        // clicked.
        if (!_handle->startSystemResize(edges)) {
            _dragEdges = edges;
            _dragStart = _window->geometry();
            _dragOrigin = press->globalPosition().toPoint();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Ends only a resize done here; its release is consumed just as its press was.
        if (_dragEdges && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            _dragEdges = {};
            return true;
        }
        return false;
    case QEvent::Leave:
        // During a resize done here the pointer may run outside the window, and the resize cursor
        // has to stay until it ends.
        if (!_dragEdges)
            showResizeCursor({});
        return false;
    default:
        return false;
    }
}

// Keeps at most one entry on the application's stack of override cursors: the first edge sets it,
// another edge changes it, and no edge restores it once. A second set without a restore would
// leave a resize cursor behind.
void WindowResizeFrame::showResizeCursor(Qt::Edges edges)
{
    if (edges == _cursorEdges)
        return;
    _cursorEdges = edges;
    if (!edges) {
        if (_cursorOverridden)
            QGuiApplication::restoreOverrideCursor();
        _cursorOverridden = false;
        return;
    }
    Qt::CursorShape shape = Qt::SizeAllCursor;
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right share the diagonal that falls to the right; the other two
        // corners share the rising one.
        const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        shape = falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    } else {
        shape = horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    }
    if (_cursorOverridden) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        _cursorOverridden = true;
    }
}

void WindowButtons::paintEvent(QPaintEvent *)
{
    TulvoLoader::paintVeil(this);
}
