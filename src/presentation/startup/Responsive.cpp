#include "presentation/startup/Responsive.h"

#include <QApplication>
#include <QWidget>

double Responsive::windowWidth(const QWidget *context)
{
    const QWidget *outer = context;
    while (outer && outer->parentWidget())
        outer = outer->parentWidget();
    if (outer && outer->isWindow() && outer->width() > 0)
        return outer->width();
    // A control not yet placed in a window takes the program's main window.
    if (QWidget *active = QApplication::activeWindow())
        return active->width();
    return outer ? outer->width() : 0;
}
