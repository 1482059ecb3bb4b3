// Linked with the program's launcher: as soon as the application object
// exists, this waits for the first paint of the first window (the splash) or,
// built with TULVO_PROBE_MAIN_WINDOW, of the main window that the program's
// module opens behind it (its login route, showing the same splash while the
// start-up task runs), or, built with TULVO_PROBE_LOGIN_FORM, of the login
// form in that window (the user can type from then on); then it tells the
// benchmark and quits. Exit code 0 when it was painted.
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
#if defined(TULVO_PROBE_LOGIN_FORM)
    // By name: the form's class is the module's.
    if (widget->window()->objectName() != QLatin1String("DalmiTulvo"))
        return false;
    for (QObject *up = widget; up; up = up->parent())
        if (up->objectName() == QLatin1String("loginPage"))
            return true;
    return false;
#elif defined(TULVO_PROBE_MAIN_WINDOW)
    // By name: the root object's class is the module's.
    return widget->window()->objectName() == QLatin1String("DalmiTulvo");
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
