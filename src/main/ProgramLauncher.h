#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <memory>
#include <thread>

class QWidget;
class SplashScreen;

// The program's first moments. The launcher installs the texts of the saved
// language and shows the splash window with the theme alone, its first frame
// with the logos only (the texts follow in the next one: the first text drawn
// loads the font configuration); once the splash has been painted with its
// texts it opens the program's module (the screens and all the libraries
// below them) and lets it open the main window where the splash stands.
// Meanwhile, while the main thread builds and draws the splash, two workers
// load what comes next: the font configuration, and the module with its
// libraries and what it prepares aside, which the main thread then finds
// loaded. The splash window closes when the main window has been painted,
// which shows the same splash while its start-up task runs.
class ProgramLauncher : public QObject {
    Q_OBJECT
public:
    // modulePath: the program's module; by default the one beside the executable.
    explicit ProgramLauncher(QString modulePath = defaultModulePath(), QObject *parent = nullptr);
    ~ProgramLauncher() override;

    static QString defaultModulePath();

    // Shows the splash window; the main window follows (mainWindowOpened), or
    // failed tells why the module could not open it.
    void start();

    QWidget *splashWindow() const { return _splashWindow.get(); }
    QWidget *mainWindow() const { return _mainWindow.get(); }

signals:
    void mainWindowOpened();
    void failed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadFontsAside();
    void loadModuleAside();
    void openMainWindow();
    void closeSplash();

    QString _modulePath;
    QTranslator _splashTexts;
    std::unique_ptr<QWidget> _splashWindow;
    QPointer<SplashScreen> _splash;
    std::unique_ptr<QWidget> _mainWindow;
    bool _opening = false;
    // The workers begun with the splash; the module's is joined before the
    // module is opened, both at the latest when the launcher goes.
    std::thread _fontLoad;
    std::thread _moduleLoad;
};
