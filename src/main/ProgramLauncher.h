#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <thread>

class SplashScreen;

// The program's first moments. The launcher installs the texts of the saved
// language and shows the program's window with the splash alone, its first
// frame with the logos only (the texts follow in the next one: the first text
// drawn loads the font configuration); once the splash has been painted with
// its texts it opens the program's module (the screens and all the libraries
// below them) and lets it build the program in the same window, in the
// splash's place. Meanwhile, while the main thread builds and draws the
// splash, two workers load what comes next: the font configuration, and the
// module with its libraries and what it prepares aside, which the main
// thread then finds loaded. The program's first frame shows the same splash
// while its start-up task runs; the launcher's splash, hidden, goes once that
// frame has been drawn.
class ProgramLauncher : public QObject {
    Q_OBJECT
public:
    // modulePath: the program's module; by default the one beside the executable.
    explicit ProgramLauncher(QString modulePath = defaultModulePath(), QObject *parent = nullptr);
    ~ProgramLauncher() override;

    static QString defaultModulePath();

    // Shows the window with the splash; the program follows in it
    // (programOpened), or failed tells why the module could not open it.
    void start();

    // The one window: the splash's, then the program's.
    QWidget *window() const { return _window.get(); }
    // The launcher's splash in it, until the program has been drawn.
    QWidget *splash() const;
    // The program's root object in the window, once the module has opened it.
    QWidget *program() const { return _program; }

signals:
    void programOpened();
    void failed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadFontsAside();
    void loadModuleAside();
    void openProgram();
    void closeSplash();

    QString _modulePath;
    QTranslator _splashTexts;
    std::unique_ptr<QWidget> _window;
    QPointer<SplashScreen> _splash;
    QPointer<QWidget> _program;
    bool _opening = false;
    // The workers begun with the splash; the module's is joined before the
    // module is opened, both at the latest when the launcher goes.
    std::thread _fontLoad;
    std::thread _moduleLoad;
};
