#include "presentation/startup/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect WindowPlacement::centred(QSize wanted, const QRect &available)
{
    QRect placed(QPoint(), wanted.boundedTo(available.size()));
    placed.moveCenter(available.center());
    // An odd remainder puts the window one pixel up or left, never out of the area.
    placed.moveTopLeft(QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    return placed;
}

QScreen *WindowPlacement::screenOf(const QWidget *window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

void WindowPlacement::placeCentred(QWidget *window, QSize wanted)
{
    const QScreen *screen = screenOf(window);
    if (!window || !screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds is known once the window has been
    // shown; before that the window is placed by its contents alone.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect outer = centred(wanted + frame, available);
    window->resize(outer.size() - frame);
    window->move(outer.topLeft());
}

QSize WindowPlacement::leastSizeOn(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    return screen ? leastWindowSize.boundedTo(screen->availableGeometry().size()) : leastWindowSize;
}
