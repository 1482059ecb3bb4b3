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

// Whether the object is the widget the probe waits for; the module's classes
// by name, as the probe does not link the module.
bool isAwaited(const QObject *object)
{
#if defined(TULVO_PROBE_LOGIN_FORM)
    return object->objectName() == QLatin1String("loginPage");
#elif defined(TULVO_PROBE_MAIN_WINDOW)
    return object->objectName() == QLatin1String("DalmiTulvo");
#else
    return qobject_cast<const SplashScreen *>(object) != nullptr;
#endif
}

// A paint of the awaited widget or of a widget inside it.
bool inAwaitedWidget(QObject *object)
{
    if (!object->isWidgetType())
        return false;
    for (const QObject *up = object; up; up = up->parent())
        if (isAwaited(up))
            return true;
    return false;
}

void watchForTheWindow()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(inAwaitedWidget, app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
