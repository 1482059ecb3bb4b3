#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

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

private:
    QAbstractButton *_buttons[3];
    QPointer<QWidget> _watchedWindow;
};
