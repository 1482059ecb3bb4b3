// Starts the program as its main() does and quits as soon as the login
// screen has been painted for the first time: bench_startup times it from
// the process start. Exit code 0 when the screen was painted, 1 otherwise.
#include "presentation/DalmiTulvo.h"
#include "presentation/common/TulvoTheme.h"
#include "presentation/localisation/Localisation.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "servicelayer/configuration/SingleInstanceLock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace {

// Tells the benchmark at once (it stops its clock on this line), then quits.
void announcePaint()
{
    static bool announced = false;
    if (announced)
        return;
    announced = true;
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Quits the program at the first paint of the login screen or of a widget on it.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        for (QObject *up = watched; up; up = up->parent()) {
            if (qobject_cast<AuthenticationScreen *>(up)) {
                announcePaint();
                break;
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tulvo"));
    QApplication::setOrganizationName(QStringLiteral("Tulvo"));
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });

    Localisation::instance().initialise();
    TulvoTheme::apply(app);
    const SingleInstanceLock instanceLock;
    if (!instanceLock.isHeld())
        return 1;

    DalmiTulvo root;
    root.setWindowFlag(Qt::FramelessWindowHint);
    root.resize(1280, 800);
    root.show();
    root.start();
    return app.exec();
}
