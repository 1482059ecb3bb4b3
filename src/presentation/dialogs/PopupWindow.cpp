#include "presentation/dialogs/PopupWindow.h"

#include <QDialog>

void makePopupWindow(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without the frame a thin line sets the popup off the window behind it.
    dialog->setStyleSheet(dialog->styleSheet() + QStringLiteral(" QDialog { border: 1px solid #CCCCCC; }"));
}
