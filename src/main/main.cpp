#include "presentation/DalmiTulvo.h"
#include "presentation/common/TulvoTheme.h"
#include "presentation/localisation/Localisation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tulvo"));
    QApplication::setOrganizationName(QStringLiteral("Tulvo"));

    // The localisation layer is ready (its last locale restored) before the
    // first screen is built.
    Localisation::instance().initialise();
    TulvoTheme::apply(app);

    DalmiTulvo root;
    // The program draws its own title bar.
    root.setWindowFlag(Qt::FramelessWindowHint);
    root.resize(1280, 800);
    root.show();
    root.start();
    return app.exec();
}
