#pragma once

// What the start-up probes share: at the first paint of the widget they wait
// for, they tell the benchmark on their output (it stops its clock on that
// line) and quit; a probe that has not painted within 20 s quits with 1.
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
        if (!_announced && event->type() == QEvent::Paint && _awaited(watched)) {
            _announced = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    std::function<bool(QObject *)> _awaited;
    bool _announced = false;
};
