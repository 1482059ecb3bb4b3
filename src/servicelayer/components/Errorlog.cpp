/*
 * Turns a caught failure into a text entry in a monthly log file and then, if a context object is
 * given, into a message for the user. Both capture calls meet in one internal routine that writes
 * first and tells afterwards, each step under its own try, so a log that cannot be written does
 * not keep the user from being told. The failure travels along as an exception_ptr and is rethrown
 * wherever its text or its type is needed. The display callbacks and the clock are process-wide
 * state that can be replaced at run time.
 */
#include "Errorlog.h"

#include "LoaderHook.h"
#include "servicelayer/data/DiskFullError.h"
#include "servicelayer/data/TulvoFileService.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/networking/ServerFailure.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QtDebug>

#include <boost/stacktrace.hpp>

namespace {

// A function-local static is built on first use, so callbacks can be installed even while other
// files' globals are still being set up.
Errorlog::UserInterface &userInterface()
{
    static Errorlog::UserInterface ui;
    return ui;
}

std::function<QDateTime()> &clockOverride()
{
    static std::function<QDateTime()> c;
    return c;
}

QDateTime entryTime()
{
    // Calling an empty std::function throws, so the override is tested before it is used.
    return clockOverride() ? clockOverride()() : QDateTime::currentDateTime();
}

const QString rule(120, QLatin1Char('='));

// "dd-MM-yyyy kk-mm-ss": hours run 01 to 24, the hour after midnight is 24.
QString timeStamp(const QDateTime &t)
{
    // Qt's own hour pattern would give 00 for midnight, so the hour is formatted apart: 00:05:09
    // on 3 March 2024 becomes "03-03-2024 24-05-09", with the date already that of the new day.
    const int hour = t.time().hour() == 0 ? 24 : t.time().hour();
    return t.toString(QStringLiteral("dd-MM-yyyy ")) + QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'))
        + t.toString(QStringLiteral("-mm-ss"));
}

QString entry(const QDateTime &t, const QString &screen, const QString &method, const QString &sourceFile,
              const QString &error, const QString &stackTrace)
{
    // The entry ends on the rule without a line break; the " \n" that opens the next entry ends
    // that line.
    return QStringLiteral(" \n") + timeStamp(t) + QStringLiteral(" \n") + rule
        + QStringLiteral(" \nEvent name -----> ") + screen + QStringLiteral(" \nMethod name -----> ") + method
        + QStringLiteral(" \nFile name -----> ") + sourceFile + QStringLiteral(" \nException -----> ") + error
        + QStringLiteral(" \n") + stackTrace + QStringLiteral(" \n") + rule;
}

void append(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning("error log: cannot open %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return;
    }
    // The text is encoded first because write() counts bytes: an umlaut is one QChar but two bytes
    // in UTF-8, so comparing with text.size() would report false failures.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        qWarning("error log: cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

void tellUser(QObject *context, const std::exception_ptr &failure, bool isPopup)
{
    // Comes before the branches, several of which show nothing, so the loader is hidden in those
    // cases too.
    LoaderHook::dismiss(context);
    const auto &ui = userInterface();
    // Told by its kind, not by its text: the text of a full disk or a refused
    // certificate may hold any digits.
    const Errorlog::FailureKind own = Errorlog::failureKind(failure);
    // Without an installed showFailure these kinds fall through to the general handling below. For
    // a popup the message is dropped, but the return still keeps the general one from appearing.
    if (own != Errorlog::FailureKind::Other && ui.showFailure) {
        if (!isPopup)
            ui.showFailure(context, own);
        return;
    }
    const ServerFailure::Kind kind = ServerFailure::kindOf(failure);
    if (kind == ServerFailure::Kind::SessionEnded) {
        if (ui.showSessionExpired)
            ui.showSessionExpired(context);
    } else if (!isPopup && ui.showErrorMessage) {
        ui.showErrorMessage(context, kind == ServerFailure::Kind::Communication);
    }
}

void logAndTell(const QString &screen, const QString &method, const QString &sourceFile, const QString &error,
                const QString &trace, const std::exception_ptr &failure, QObject *buildContext, bool isPopup)
{
    // The original failure comes in as a parameter because inside the handlers below
    // std::current_exception() means the newer exception, the one thrown by logging or telling.
    try {
        // One moment serves both the file name and the time stamp, so an entry made as the month
        // turns lands in the file its stamp belongs to.
        const QDateTime t = entryTime();
        append(Errorlog::filePath(t), entry(t, screen, method, sourceFile, error, trace));
    } catch (...) {
        qWarning("error log: cannot write the entry: %s", qPrintable(Errorlog::currentErrorText()));
    }
    if (!buildContext)
        return;
    try {
        tellUser(buildContext, failure, isPopup);
    } catch (...) {
        qWarning("error log: cannot tell the user: %s", qPrintable(Errorlog::currentErrorText()));
    }
}

} // namespace

// Not inlined: the frames it skips are counted from here.
Q_NEVER_INLINE QString Errorlog::currentStackTrace(int skipFrames)
{
    try {
        // One more frame: this function's own.
        const boost::stacktrace::stacktrace trace(std::size_t(skipFrames) + 1, maxStackFrames);
        // Lines " 0# ...", " 1# ...": the last line break goes, the alignment stays.
        QString text = QString::fromStdString(boost::stacktrace::to_string(trace));
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    } catch (...) {
        // An unavailable trace becomes empty text, and the entry is still written without it.
        return {};
    }
}

void Errorlog::capture(const QString &screen, const QString &method, const QString &sourceFile,
                       const QString &error, const QString &stackTrace, QObject *buildContext, bool isPopup)
{
    // Taken here, inside the caller's handler: the frames name where the failure was caught.
    const QString trace = stackTrace.isEmpty() ? currentStackTrace(1) : stackTrace;
    logAndTell(screen, method, sourceFile, error, trace, std::current_exception(), buildContext, isPopup);
}

void Errorlog::captureFailure(const QString &screen, const QString &method, const QString &sourceFile,
                              const std::exception_ptr &failure, QObject *buildContext, bool isPopup)
{
    logAndTell(screen, method, sourceFile, errorText(failure), currentStackTrace(1), failure, buildContext, isPopup);
}

void Errorlog::Source::captureCurrent(const QString &method, QObject *buildContext) const
{
    // The empty trace makes capture() take the stack itself. isPopup keeps its default of false,
    // so a caller inside a dialog has to use capture() directly.
    capture(screen, method, sourceFile, currentErrorText(), QString(), buildContext);
}

QString Errorlog::currentErrorText()
{
    return errorText(std::current_exception());
}

QString Errorlog::errorText(const std::exception_ptr &error)
{
    // Rethrowing a null exception_ptr is undefined behaviour. Null is what
    // std::current_exception() gives outside a catch block, and it yields an empty text.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

Errorlog::FailureKind Errorlog::failureKind(const std::exception_ptr &error)
{
    if (DiskFullError::isDiskFull(error))
        return FailureKind::DiskFull;
    if (!error)
        return FailureKind::Other;
    // An exception_ptr does not reveal its type, so it is thrown again and sorted by the handlers,
    // which also match derived classes.
    try {
        std::rethrow_exception(error);
    } catch (const SecureConnectionException &) {
        return FailureKind::UntrustedServer;
    } catch (const NotAPdfDocumentError &) {
        return FailureKind::NotAPdfDocument;
    } catch (...) {
        return FailureKind::Other;
    }
}

void Errorlog::installUserInterface(UserInterface ui)
{
    // Replaces the whole set: a callback left empty in the new one is no longer called, as
    // tellUser() tests each before use.
    userInterface() = std::move(ui);
}

// With an English system locale, any moment in March 2024 gives "TulvoErrorLogmar_2024.txt";
// changing the system language within a month therefore starts a second file.
QString Errorlog::filePath(const QDateTime &localTime)
{
    // The month's name in the operating system's locale, as the file names of
    // earlier months were written.
    const QString month = QLocale::system().toString(localTime.date(), QStringLiteral("MMM")).toLower();
    const QString name = QStringLiteral("TulvoErrorLog") + month + QLatin1Char('_')
        + localTime.date().toString(QStringLiteral("yyyy")) + QStringLiteral(".txt");
    return QDir(AppPaths::dataSubFolder(QStringLiteral("TulvoErrorLog"))).filePath(name);
}

void Errorlog::setClock(std::function<QDateTime()> clock)
{
    clockOverride() = std::move(clock);
}
