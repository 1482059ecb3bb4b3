#include "DesktopOpener.h"

#include "Errorlog.h"

#include <QCoro/QCoroProcess>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <memory>

namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> o;
    return o;
}

DesktopOpener::SavedFileNotice &savedFileNotice()
{
    static DesktopOpener::SavedFileNotice notice;
    return notice;
}

// How long the desktop's opener may run before it counts as having handed the
// file to a program: openers that find one return at once, but one may run
// the viewer itself and return only when the viewer is closed.
constexpr std::chrono::seconds openerGrace(10);

// Local paths become absolute, so that no path is ever read as an option.
QString openable(const QString &pathOrAddress)
{
    const QUrl url(pathOrAddress);
    if (url.isValid() && url.scheme().size() > 1)
        return pathOrAddress;
    return QFileInfo(pathOrAddress).absoluteFilePath();
}

// The desktop's start command.
QString desktopOpener()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("open");
#elif defined(Q_OS_WIN)
    return QStringLiteral("explorer");
#else
    return QStringLiteral("xdg-open");
#endif
}

QCoro::Task<bool> openWithDesktop(QString target)
{
#if defined(Q_OS_WIN)
    // The explorer's exit code says nothing about the outcome: only its start counts.
    co_return QProcess::startDetached(desktopOpener(), QStringList(QDir::toNativeSeparators(target)));
#else
    // Built apart: nothing braced inside an await (CoroutineRules.h).
    const QStringList arguments(target);
    co_return co_await DesktopOpener::runOpener(desktopOpener(), arguments, openerGrace);
#endif
}

} // namespace

void DesktopOpener::navigateURL(const QString &pathOrAddress)
{
    // Started, not awaited: the task runs on by itself.
    openFileFromWindows(pathOrAddress);
}

QCoro::Task<bool> DesktopOpener::openFileFromWindows(QString pathOrAddress)
{
    const QString target = openable(pathOrAddress);
    if (opener())
        co_return opener()(target);
    co_return co_await openWithDesktop(target);
}

QCoro::Task<bool> DesktopOpener::openSavedFile(QString path, QObject *context)
{
    const QPointer<QObject> screen(context);
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    bool opened = false;
    try {
        opened = co_await openFileFromWindows(absolutePath);
    } catch (...) {
        Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("openSavedFile"),
                          QStringLiteral("commonhelper"), Errorlog::currentErrorText(), QString());
    }
    if (!opened && savedFileNotice())
        savedFileNotice()(screen.data(), absolutePath);
    co_return opened;
}

void DesktopOpener::setOpener(std::function<bool(const QString &)> open)
{
    opener() = std::move(open);
}

void DesktopOpener::setSavedFileNotice(SavedFileNotice notice)
{
    savedFileNotice() = std::move(notice);
}

QCoro::Task<bool> DesktopOpener::runOpener(QString program, QStringList arguments, std::chrono::milliseconds grace)
{
    // Owned here while awaited; one that outlasts the grace deletes itself
    // when it ends (and is never killed, which could close the viewer).
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QIODevice::NotOpen);
    const bool started = co_await qCoro(process.get()).waitForStarted(grace);
    if (!started)
        co_return false;
    const bool finished = co_await qCoro(process.get()).waitForFinished(grace);
    if (!finished) {
        if (process->state() == QProcess::NotRunning)
            co_return false;
        QProcess *running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        co_return true;
    }
    co_return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
