// The floor of the start-up benchmark: a Qt Widgets program that shows an
// empty window of the program's size and quits at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    FirstPaint firstPaint([&window](QObject *widget) { return widget == &window; });
    window.installEventFilter(&firstPaint);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
