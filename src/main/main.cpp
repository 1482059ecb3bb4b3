#include "main/ProgramLauncher.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoTheme.h"

#include "servicelayer/datafolder/SingleInstanceLock.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tulvo"));
    QApplication::setOrganizationName(QStringLiteral("Tulvo"));
    TulvoTheme::apply(app);
    ProgramLauncher launcher;

    // A second copy on the same data would share the offline store with the first.
    const SingleInstanceLock instanceLock;
    if (!instanceLock.isHeld()) {
        QMessageBox::warning(nullptr, QApplication::applicationName(), tulvoText(QStringLiteral("LBLProgramAlreadyRunning")));
        return 1;
    }

    QObject::connect(&launcher, &ProgramLauncher::failed, [](const QString &reason) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              tulvoText(QStringLiteral("LBLProgramNotLoaded")).arg(reason));
        QCoreApplication::exit(1);
    });
    launcher.start();
    return app.exec();
}
