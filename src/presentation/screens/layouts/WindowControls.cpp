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
        const QPointF c = QRectF(rect()).center();
        const qreal h = 5;
        switch (_kind) {
        case WindowButtons::Kind::Minimise:
            p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
            break;
        case WindowButtons::Kind::Maximise:
            if (window()->isMaximized()) {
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
    _dragging = !(handle && handle->startSystemMove());
    _dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void WindowMoveArea::mouseMoveEvent(QMouseEvent *event)
{
    if (_dragging && (event->buttons() & Qt::LeftButton) && !window()->isMaximized())
        window()->move(event->globalPosition().toPoint() - _dragOffset);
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
    if (watched == _watchedWindow && event->type() == QEvent::WindowStateChange)
        _buttons[1]->update();
    return QWidget::eventFilter(watched, event);
}
