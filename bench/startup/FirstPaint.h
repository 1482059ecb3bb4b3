#pragma once

// What the start-up probes share: once the frame with the first paint of the
// widget they wait for is done (the whole window drawn and handed to the
// screen, which the first event after it shows), they tell the benchmark on
// their output (it stops its clock on that line) and quit; a probe that has
// not painted within 20 s quits with 1.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <functional>

class FirstPaint : public QObject {
public:
    // awaited: whether a paint of this widget is the one waited for.
    explicit FirstPaint(std::function<bool(QObject *)> awaited, QObject *parent = nullptr)
        : QObject(parent), _awaited(std::move(awaited))
    {
        QTimer::singleShot(20000, this, [] { QCoreApplication::exit(1); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (_announced)
            return false;
        if (_inFrame && !duringPaint(event->type())) {
            // The first other event: the frame has been drawn and handed to the screen.
            _announced = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        } else if (event->type() == QEvent::Paint && _awaited(watched)) {
            // Its paint event comes before the widget has drawn itself, and
            // the rest of its frame follows. A program that does nothing
            // after it still delivers this timer's event.
            _inFrame = true;
            QTimer::singleShot(0, this, [] {});
        }
        return false;
    }

private:
    // What a frame's drawing sends on its own: the widgets' and the window's
    // paint events, and child events of objects made while drawing.
    static bool duringPaint(QEvent::Type type)
    {
        return type == QEvent::Paint || type == QEvent::ChildAdded || type == QEvent::ChildPolished
            || type == QEvent::ChildRemoved;
    }

    std::function<bool(QObject *)> _awaited;
    bool _inFrame = false;
    bool _announced = false;
};
