// A program module for the launcher's test: it records when and on which
// thread the launcher ran its preparation, and builds a plain widget in the
// window.
#include "main/ProgramModule.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace {

std::atomic<int> preparations{0};
std::atomic<bool> preparedOffTheMainThread{false};
std::atomic<bool> preparedBeforeOpening{false};

bool onMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

extern "C" Q_DECL_EXPORT void tulvoPrepareAside()
{
    ++preparations;
    preparedOffTheMainThread = !onMainThread();
}

extern "C" Q_DECL_EXPORT QWidget *tulvoOpenProgram(QWidget *window)
{
    preparedBeforeOpening = preparations.load() == 1;
    auto *program = new QWidget(window);
    program->setGeometry(window->rect());
    program->show();
    return program;
}

// Read by the test: preparations, then whether the only one ran off the main
// thread and before the window was opened.
extern "C" Q_DECL_EXPORT void stubModulePreparation(int *count, bool *offTheMainThread, bool *beforeOpening)
{
    *count = preparations.load();
    *offTheMainThread = preparedOffTheMainThread.load();
    *beforeOpening = preparedBeforeOpening.load();
}
