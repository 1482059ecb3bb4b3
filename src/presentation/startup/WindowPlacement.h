#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where the program's window opens: on the screen's available area (the
// screen less its panels), centred, and never larger than that area at any
// screen size or scaling.
class WindowPlacement {
public:
    // The size the login window asks for; a smaller screen gets less.
    static constexpr QSize loginWindowSize{1280, 800};
    // The least size of the window once logged in; a smaller screen gets less.
    static constexpr QSize leastWindowSize{800, 550};

    // The wanted size, at most the available area's, centred in that area.
    static QRect centred(QSize wanted, const QRect &available);
    // The screen the window is on, else the primary one (nullptr without screens).
    static QScreen *screenOf(const QWidget *window);
    // Gives the (not yet maximised) window the wanted size, at most the
    // screen's available area, and centres it there.
    static void placeCentred(QWidget *window, QSize wanted);
    // The least size, at most the screen's available area.
    static QSize leastSizeOn(const QWidget *window);
};
