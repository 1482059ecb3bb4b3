#pragma once

#include "support/OffscreenScreen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

// Runs the benchmarks a program registered inside a widgets application: offscreen
// on a screen of 1280 x 800 (the window the benchmarks show fits it, as the
// program's windows fit a user's screen) unless the caller gives a platform
// of its own, under the program's organisation and name
// (the settings and the secure-store service the program uses). prepare runs
// once the application exists, before the first benchmark; finish after the
// last one, while the application still exists.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &prepare,
                               const std::function<void()> &finish)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        offscreen::useScreen({QSize(1280, 800), 1.0});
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
