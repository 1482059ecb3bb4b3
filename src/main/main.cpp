#include "main/ProgramLauncher.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/TulvoTheme.h"

#include "servicelayer/datafolder/SingleInstanceLock.h"

#include <QApplication>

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
        showPlainMessageBox(QMessageBox::Warning, QApplication::applicationName(),
                            tulvoText(QStringLiteral("LBLProgramAlreadyRunning")));
        return 1;
    }

    QObject::connect(&launcher, &ProgramLauncher::failed, [](const QString &reason) {
        // The reason is the system's text about the module (a path among it).
        showPlainMessageBox(QMessageBox::Critical, QApplication::applicationName(),
                            tulvoText(QStringLiteral("LBLProgramNotLoaded")).arg(reason));
        QCoreApplication::exit(1);
    });
    launcher.start();
    return app.exec();
}
