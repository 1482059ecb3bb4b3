#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QWindow;

// The program draws its own window frame; these are its parts.

// Dragging it moves the window; a double click maximises or restores it.
class WindowMoveArea : public QWidget {
    Q_OBJECT
public:
    explicit WindowMoveArea(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint _dragOffset;
    bool _dragging = false;
};

// Minimise, maximise/restore and close, drawn in one icon colour.
class WindowButtons : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Minimise, Maximise, Close };

    explicit WindowButtons(const QColor &iconColor, QWidget *parent = nullptr);

    QAbstractButton *button(Kind kind) const;

    static void toggleMaximised(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAbstractButton *_buttons[3];
    QPointer<QWidget> _watchedWindow;
};

// Edge and corner resizing of the frameless window: near an edge or corner the
// pointer shows the resize cursor, and a press there hands the drag to the
// windowing system (QWindow::startSystemResize); where the platform cannot,
// the window is resized here. Neither way goes below the window's minimum
// size. A maximised or full-screen window, or one with the system's frame, is
// not resized here.
class WindowResizeFrame : public QObject {
    Q_OBJECT
public:
    // Width of the band along the edges that resizes.
    static constexpr int borderWidth = 6;

    explicit WindowResizeFrame(QWidget *window);
    ~WindowResizeFrame() override;

    // The edges a press at the position (window coordinates) resizes; none
    // inside the band-free middle or outside the window.
    static Qt::Edges edgesAt(const QSize &windowSize, const QPoint &position, int border = borderWidth);
    // The window geometry after its edges were dragged by the offset, kept at
    // least minimum in size; the edges not dragged stay where they were.
    static QRect resized(const QRect &start, Qt::Edges edges, const QPoint &offset, const QSize &minimum);

    // Whether the window can be resized by its edges now.
    bool isActive() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    bool handleWindowEvent(QEvent *event);
    void showResizeCursor(Qt::Edges edges);

    QWidget *_window;
    QPointer<QWindow> _handle;
    Qt::Edges _cursorEdges;
    bool _cursorOverridden = false;
    // A resize done here (the platform cannot): the edges, where it began.
    Qt::Edges _dragEdges;
    QRect _dragStart;
    QPoint _dragOrigin;
};
