#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class DesktopOpener {
public:
    // Hands a file path or an address to the desktop, which opens it with the
    // associated program; the path travels as one argument, never through a
    // shell. navigateURL does not wait for the program; openFileFromWindows
    // answers whether a program took the target.
    static void navigateURL(const QString &pathOrAddress);
    static QCoro::Task<bool> openFileFromWindows(QString pathOrAddress);
    // Opens a file the program has just saved (a report, help document or
    // export). When no program takes it, the user is told where the file was
    // saved (see setSavedFileNotice), since nothing else would show it exists.
    // Answers whether a program took it; never throws.
    static QCoro::Task<bool> openSavedFile(QString path, QObject *context);

    // Replaces the desktop's opener: it gets the absolute path or the address
    // and answers whether a program took it. The UI may install the platform's
    // opener; tests install a recorder. An empty function restores the desktop.
    static void setOpener(std::function<bool(const QString &)> opener);
    // How the user is told that a saved file found no program: the screen that
    // asked (nullptr when it is gone) and the file's absolute path. Installed
    // by the UI library; until then nothing is shown.
    using SavedFileNotice = std::function<void(QObject *context, const QString &absolutePath)>;
    static void setSavedFileNotice(SavedFileNotice notice);

    // The desktop's opener at work: runs program with arguments and answers
    // whether it succeeded (exit code 0). One still running after grace has
    // handed the file to a program that keeps it open (an opener may run the
    // viewer itself): that counts as taken, and it is left to run. The UI is
    // never blocked; the program's output is discarded.
    static QCoro::Task<bool> runOpener(QString program, QStringList arguments, std::chrono::milliseconds grace);
};
