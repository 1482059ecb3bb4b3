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

extern "C" Q_DECL_EXPORT QWidget *tulvoOpenProgram(QWidget *window)
{
    // The localisation layer is ready (its last locale restored) before the
    // first screen is built. The theme is the application's, which the
    // launcher has set.
    Localisation::instance().initialise();
    // In the splash's window rather than a window of its own: a new window's
    // first frame would fill its fresh backing store, which the splash's has
    // done already, and the program's route shows the same splash at first.
    DalmiTulvo *root = DalmiTulvo::buildIn(window);
    root->show();
    root->start();
    return root;
}
