#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

// Every caught failure ends here: one entry appended to the month's error-log
// file in the private data folder ("TulvoErrorLog/TulvoErrorLog<mon>_<yyyy>.txt"),
// and, when the caller passes its screen, the loader is hidden and the user is
// told. Logging never throws: a caller is already handling a failure.
class Errorlog {
public:
    // Failures told in words of their own instead of the error message: the
    // user can mend them himself, or they say what was refused.
    enum class FailureKind {
        Other,
        DiskFull,           // a local write found no room on the disk
        UntrustedServer,    // the server's certificate was refused; nothing was sent
        NotAPdfDocument,    // a downloaded document was not a PDF; nothing was saved
    };
    static FailureKind failureKind(const std::exception_ptr &error);

    // What the user interface shows; installed by the UI library.
    struct UserInterface {
        // The session-expired dialog (the server no longer accepts the session).
        std::function<void(QObject *context)> showSessionExpired;
        // The error message; communicationError when the server could not be
        // reached or failed (ServerFailure::Kind::Communication).
        std::function<void(QObject *context, bool communicationError)> showErrorMessage;
        // The message of a failure of a kind other than Other (the failure
        // being handled when capture() is called inside its catch block).
        std::function<void(QObject *context, FailureKind kind)> showFailure;
    };

    // screen: a readable label of the screen or class; method, sourceFile: where
    // it was caught; error: the failure's text form; stackTrace: empty, and the
    // entry gets the stack of the capture's caller (where the failure was
    // caught), or a trace the caller took itself. With buildContext the
    // loader is hidden and the user is told, unless isPopup (a caller inside a
    // dialog) suppresses the message; the session-expired dialog shows always.
    // What the user is told follows the failure being handled (called inside
    // a catch block), judged by its kind and code (ServerFailure); outside a
    // catch block the generic error message.
    static void capture(const QString &screen, const QString &method, const QString &sourceFile,
                        const QString &error, const QString &stackTrace, QObject *buildContext = nullptr,
                        bool isPopup = false);
    // The same for a failure caught earlier: its text is logged, and the user
    // is told what it means.
    static void captureFailure(const QString &screen, const QString &method, const QString &sourceFile,
                               const std::exception_ptr &failure, QObject *buildContext = nullptr,
                               bool isPopup = false);

    // A class's labels in the log, kept once in its file, so that its catch
    // blocks name only the method.
    struct Source {
        QString screen;
        QString sourceFile;
        // The failure being handled (call it inside a catch block), as
        // capture() logs it with this stack; with buildContext the user is told.
        void captureCurrent(const QString &method, QObject *buildContext = nullptr) const;
    };

    // The calling thread's stack as text, one frame a line ("N# function at
    // file:line" where debug information has it), from the caller of this
    // function on, less skipFrames more; at most maxStackFrames frames.
    static constexpr std::size_t maxStackFrames = 64;
    static QString currentStackTrace(int skipFrames = 0);

    // The text form of the exception being handled (for catch blocks).
    static QString currentErrorText();
    static QString errorText(const std::exception_ptr &error);

    static void installUserInterface(UserInterface ui);

    // The file the entries of the given moment go to.
    static QString filePath(const QDateTime &localTime);

    // Tests fix the clock; an empty function restores the real one.
    static void setClock(std::function<QDateTime()> clock);
};
