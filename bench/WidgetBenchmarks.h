#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

// Runs the benchmarks a program registered inside a widgets application: offscreen
// unless the caller gives a display, under the program's organisation and name
// (the settings and the secure-store service the program uses). prepare runs
// once the application exists, before the first benchmark; finish after the
// last one, while the application still exists.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &prepare,
                               const std::function<void()> &finish)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tulvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tulvo"));
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    return 0;
}

// Runs the event loop until done() holds; false when it took over 30 s.
template <class Done>
bool runUntil(Done done)
{
    QDeadlineTimer deadline(30000);
    QTimer wake;
    wake.start(50);  // the loop looks at the deadline now and then
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
