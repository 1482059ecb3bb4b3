#pragma once

// Qt Test's QTRY_* macros wait in steps of 50 ms (qWait(50)), and qWait and
// qWaitFor sleep 10 ms at a time without running the event loop: a condition
// met a moment after a check is seen only up to 50 ms later, and every stage
// of an exchange that needs a few turns of the event loop (a start-up, a
// request and its answer) pays such a sleep (12 of the 21 s of the login
// screen's test went into them). Here the macros, and TestWait::waitFor in
// place of qWaitFor, wait on the event loop itself: each event that arrives
// is handled at once and the condition checked after it, and a timer wakes
// the wait every few milliseconds for a condition that changes without an
// event in this thread. Time-outs and the failure message (including Qt's
// note when the condition became true within twice the time-out) are as
// before.
#include <QtTest/QtTest>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace TestWait {

// Runs the event loop until done() or timeoutMs have passed; returns the
// milliseconds waited.
template <typename Done>
int until(Done done, int timeoutMs)
{
    if (done())
        return 0;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;
    wake.start(5);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // deleteLater() of an object made at this loop level is not run by the nested processing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!done() && elapsed.elapsed() < timeoutMs);
    return int(elapsed.elapsed());
}

// QTest::qWaitFor() with the wait above: true once done() holds, false if
// it still does not after timeoutMs.
template <typename Done>
[[nodiscard]] bool waitFor(Done done, int timeoutMs = 5000)
{
    (void)until(done, timeoutMs);
    return done();
}

// The first child of type T under parent once one is there (a popup, a
// dialog); nullptr if none comes within timeoutMs.
template <class T>
[[nodiscard]] T *child(const QObject *parent, int timeoutMs = 5000)
{
    T *found = nullptr;
    return waitFor([&] { return (found = parent->findChild<T *>()) != nullptr; }, timeoutMs) ? found : nullptr;
}

} // namespace TestWait

#ifndef QTRY_LOOP_IMPL
#error "Qt Test's QTRY_LOOP_IMPL is gone: see what QTRY_IMPL uses now"
#endif
#undef QTRY_LOOP_IMPL
// As Qt's: declares qt_test_i, the time waited, read by QTRY_TIMEOUT_DEBUG_IMPL.
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                                 \
    (void)(step);                                                                                                \
    int qt_test_i = TestWait::until(                                                                             \
        [&]() -> bool { return (QTest::runningTest() && QTest::currentTestFailed()) || bool(expr); }, timeoutValue);
