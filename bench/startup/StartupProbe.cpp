// Linked with the program's launcher: as soon as the application object
// exists, this waits for the first paint of the splash or, built with
// TULVO_PROBE_MAIN_WINDOW, of the program that the module builds in the same
// window (its login route, showing the same splash while the start-up task
// runs), or, built with TULVO_PROBE_LOGIN_FORM, of the login form in it (the
// user can type from then on); then it tells the benchmark and quits. Exit
// code 0 when it was painted.
#include "FirstPaint.h"

#include "presentation/startup/SplashScreen.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

bool inAwaitedWindow(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return false;
#if defined(TULVO_PROBE_LOGIN_FORM) || defined(TULVO_PROBE_MAIN_WINDOW)
#if defined(TULVO_PROBE_LOGIN_FORM)
    // By name: the form's class is the module's.
    const QLatin1String awaited("loginPage");
#else
    // By name: the root object's class is the module's.
    const QLatin1String awaited("DalmiTulvo");
#endif
    for (QObject *up = widget; up; up = up->parent())
        if (up->objectName() == awaited)
            return true;
    return false;
#else
    for (QObject *up = widget; up; up = up->parent())
        if (qobject_cast<SplashScreen *>(up))
            return true;
    return false;
#endif
}

void watchForTheWindow()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(inAwaitedWindow, app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
