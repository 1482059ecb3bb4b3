#include "main/ProgramModule.h"

#include "presentation/DalmiTulvo.h"
#include "presentation/startup/Localisation.h"

extern "C" Q_DECL_EXPORT QWidget *tulvoOpenMainWindow(QWidget *splashWindow)
{
    // The localisation layer is ready (its last locale restored) before the
    // first screen is built. The theme is the application's, which the
    // launcher has set.
    Localisation::instance().initialise();
    auto *root = new DalmiTulvo;
    // The program draws its own title bar.
    root->setWindowFlag(Qt::FramelessWindowHint);
    root->setGeometry(splashWindow->geometry());
    root->show();
    root->start();
    return root;
}
