// The floor of the start-up benchmark: a Qt Widgets program that shows an
// empty window of the program's size and quits at its first paint.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <QWidget>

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

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            announcePaint();
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    QWidget window;
    window.installEventFilter(&firstPaint);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
