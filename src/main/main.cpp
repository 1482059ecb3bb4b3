#include "presentation/DalmiTulvo.h"
#include "presentation/common/TulvoTheme.h"
#include "presentation/localisation/Localisation.h"

#include "servicelayer/configuration/SingleInstanceLock.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tulvo"));
    QApplication::setOrganizationName(QStringLiteral("Tulvo"));

    // The localisation layer is ready (its last locale restored) before the
    // first screen is built.
    Localisation::instance().initialise();
    TulvoTheme::apply(app);

    // A second copy on the same data would share the offline store with the first.
    const SingleInstanceLock instanceLock;
    if (!instanceLock.isHeld()) {
        QMessageBox::warning(nullptr, QApplication::applicationName(), tulvoText(QStringLiteral("LBLProgramAlreadyRunning")));
        return 1;
    }

    DalmiTulvo root;
    // The program draws its own title bar.
    root.setWindowFlag(Qt::FramelessWindowHint);
    root.resize(1280, 800);
    root.show();
    root.start();
    return app.exec();
}
