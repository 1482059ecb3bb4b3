#include "main/ProgramModule.h"

#include "presentation/DalmiTulvo.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"

extern "C" Q_DECL_EXPORT void tulvoPrepareAside()
{
    // The login form's password field shows an icon: adding the font reads
    // and registers the whole file (the font database is shared by all
    // threads behind its lock).
    TulvoIcon::loadFont();
}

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
