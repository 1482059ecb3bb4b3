// Linked with the program's own main(): as soon as the application object
// exists, this waits for the first paint of the login screen (or of a widget
// on it), tells the benchmark and quits. Exit code 0 when it was painted.
#include "FirstPaint.h"

#include "presentation/screens/login/AuthenticationScreen.h"

#include <QCoreApplication>

namespace {

bool onLoginScreen(QObject *widget)
{
    for (QObject *up = widget; up; up = up->parent())
        if (qobject_cast<AuthenticationScreen *>(up))
            return true;
    return false;
}

void watchForTheLoginScreen()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(onLoginScreen, app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheLoginScreen)
