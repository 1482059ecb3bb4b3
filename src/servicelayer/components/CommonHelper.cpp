/*
 * Gathers helpers for the screens: date checks, the public IP address, Base64 conversion, opening
 * files and help documents, and focus rules. A help document is copied from the program's assets
 * to the documents folder and then opened through openSavedFile(), openFileFromWindows() and
 * finally the desktop's opener. The opener, the notice for files that did not open and the
 * documents folder are replaceable settings shared by the whole process. Failures in the opening
 * path are logged, while the address and conversion helpers throw to their callers.
 */
#include "CommonHelper.h"

#include "domain/model/common/DateTimeHelper.h"
#include "InternetStatus.h"
#include "RegExHelper.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/networking/APIProvider.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroProcess>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

// Keeps only the day, so the time of day never affects a comparison.
QDate enteredDay(const QString &screenDate)
{
    return DateTimeHelper::convertStringToDateTime(screenDate, true).date();
}

// The rules are ranked: a period in years wins over a dependent date, which wins over the future
// flag. With none of them set, days after today are refused.
bool isOutOfRange(const QDate &day, const CommonHelper::DateRules &rules)
{
    const QDate today = DateTimeHelper::now().date();
    if (rules.specifiTimpePeriod >= 1) {
        // From 29 February the limit is 28 February of the target year, which keeps it in the same month.
        const QDate limit = today.addYears(rules.specifiTimpePeriod);
        // Both ends are allowed. With a period of 1 and today 10 March 2025, the days from 10
        // March 2025 to 10 March 2026 pass.
        return day < today || day > limit;
    }
    // The dependent date itself is still accepted; only earlier days are refused.
    if (!rules.isDependentDate.isEmpty())
        return day < enteredDay(rules.isDependentDate);
    if (rules.isFutureDate)
        return day < today;
    return day > today;
}

} // namespace

// An empty text means the date is accepted, any other text is the message to show, and
// std::nullopt means the check itself failed. Callers must tell the first and the last apart.
std::optional<QString> CommonHelper::dateValidation(const QString &date, const DateRules &rules)
{
    try {
        // The format is tested before the date is parsed, so enteredDay() only sees text of the
        // expected form.
        if (!RegExHelper::isInputDateCompliant(date))
            return qtTrId("LBLInvalidDateFormat");
        if (!isOutOfRange(enteredDay(date), rules))
            return QString();
        if (rules.specifiTimpePeriod == 5)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate");
        if (rules.specifiTimpePeriod == 1)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate");
        if (rules.isFutureDate)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDate");
        return qtTrId("LBLPleaseEnterTheCurrentDateOrPreviousDate");
    } catch (...) {
        // logged by the caller: hook for Errorlog.capture("CommonHelper", "dateValidation", "commonhelper")
        return std::nullopt;
    }
}

namespace {

// Kept inside a function so that it exists on first use, and returned by reference so that
// setOpener() can assign to it. While it is empty, the desktop's opener is used.
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> o;
    return o;
}

CommonHelper::SavedFileNotice &savedFileNotice()
{
    static CommonHelper::SavedFileNotice notice;
    return notice;
}

// How long the desktop's opener may run before it counts as having handed the
// file to a program: openers that find one return at once, but one may run
// the viewer itself and return only when the viewer is closed.
constexpr std::chrono::seconds openerGrace(10);

QString &documentsOverride()
{
    static QString folder;
    return folder;
}

// Read from the settings at each call, so a changed value applies to the next request.
std::chrono::milliseconds requestTimeout()
{
    return std::chrono::seconds(AppSettings::instance().getWholeNumber(QStringLiteral("apiTimeoutSeconds")));
}

// Local paths become absolute, so that no path is ever read as an option.
QString openable(const QString &pathOrAddress)
{
    const QUrl url(pathOrAddress);
    // A scheme of one letter is a Windows drive: "C:/a.pdf" parses with the scheme "c" and must be
    // handled as a path, while "https" or "mailto" passes through unchanged.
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
    // True when the opener ended with exit code 0 or was still running after the grace period.
    co_return co_await CommonHelper::runOpener(desktopOpener(), arguments, openerGrace);
#endif
}

// The codes helpDocument() accepts. A new language needs its code here and a PDF for each topic in
// the assets.
const QStringList languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                            QStringLiteral("it")};

} // namespace

QCoro::Task<bool> CommonHelper::internetChecker()
{
    // Through the shared state, so the internet indicator shows what the check found.
    co_return co_await InternetReachability::instance().check();
}

// Asks the configured service for the address and returns it only if it parses as one. Each other
// outcome throws: an answer too long, a timeout, a refused certificate, another network error or a
// text that is no address.
QCoro::Task<QString> CommonHelper::getIPAddress()
{
    const QUrl service(AppSettings::instance().getValue(QStringLiteral("ipaddressurl")));
    const auto timeout = requestTimeout();
    // Released with deleteLater() because the coroutine may resume from within one of the reply's
    // own signals, where deleting it at once could crash.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        APIProvider::network().get(QNetworkRequest(service)), [](QNetworkReply *r) { r->deleteLater(); });
    // An address is a few dozen characters: a longer answer is no address,
    // and is not read on (it could go on for ever).
    constexpr qint64 longestAnswer = 1024;
    // Shared with the handler below, because the reply, and so the handler, can outlive this
    // coroutine until deleteLater() takes effect.
    auto tooLong = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [tooLong, r = reply.get()](qint64 received, qint64 total) {
                         // Both numbers are tested because the total is -1 when the server
                         // announces no length. An announced 5000 bytes stops the download at the
                         // first progress signal.
                         if (!*tooLong && (received > longestAnswer || total > longestAnswer)) {
                             *tooLong = true;
                             r->abort();
                         }
                     });
    const bool finished = co_await qCoro(reply.get()).waitForFinished(timeout);
    // Must come before the other checks: abort() also finishes the reply with an error, which
    // would otherwise be reported as a failed lookup.
    if (*tooLong)
        throw NetworkException("public IP address lookup gave an answer longer than "
                               + std::to_string(longestAnswer) + " bytes");
    if (!finished) {
        // Stops the transfer, which would otherwise go on after the caller has been told of the
        // timeout.
        reply->abort();
        throw TimeoutException();
    }
    if (reply->error() == QNetworkReply::SslHandshakeFailedError)
        throw SecureConnectionException("SecureConnectionException: the address lookup's certificate was refused, "
                                        "nothing was sent (" + reply->errorString().toStdString() + ")");
    if (reply->error() != QNetworkReply::NoError)
        throw NetworkException("public IP address lookup failed: " + reply->errorString().toStdString());
    // Trimmed because a line break at the end would keep the address from parsing.
    const QString address = QString::fromUtf8(reply->readAll()).trimmed();
    // Takes IPv4 and IPv6 alike and refuses any other text, such as an HTML page sent with a
    // success status.
    if (QHostAddress(address).isNull())
        throw NetworkException("public IP address lookup gave no IP address");
    co_return address;
}

// Follows the same rules as Base64Text::convertStringToBytes(), so a change to one has to be made
// in both. For "data:image/png;base64,QQ==" only "QQ==" is decoded.
std::optional<QByteArray> CommonHelper::convertStringToBytes(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString base64 = text->mid(text->lastIndexOf(QLatin1Char(',')) + 1);
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || base64.size() % 4 != 0)
        throw FormatException("FormatException: invalid Base64 text");
    return *decoded;
}

// Despite its name it takes bytes and gives Base64 text, without the "data:" prefix that
// convertStringToBytes() would skip.
std::optional<QString> CommonHelper::convertImageToBytes(const std::optional<QByteArray> &imageBytes)
{
    if (!imageBytes)
        return std::nullopt;
    return QString::fromLatin1(imageBytes->toBase64());
}

// The outcome is dropped, so a caller that must know whether the target opened should await
// openFileFromWindows() instead.
void CommonHelper::navigateURL(const QString &pathOrAddress)
{
    // Started, not awaited: the task runs on by itself.
    openFileFromWindows(pathOrAddress);
}

QCoro::Task<bool> CommonHelper::openFileFromWindows(QString pathOrAddress)
{
    const QString target = openable(pathOrAddress);
    // A replacement opener receives the same absolute path or address as the desktop would, and
    // its result is returned unchanged.
    if (opener())
        co_return opener()(target);
    co_return co_await openWithDesktop(target);
}

// Never passes on a failure to open: an exception is logged and counts as not opened, and then the
// notice, if one is set, tells the user where the file is.
QCoro::Task<bool> CommonHelper::openSavedFile(QString path, QObject *context)
{
    // The screen may be closed during the await. The pointer then turns null, so the notice gets a
    // null screen and not a dangling one, and must be able to handle that.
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

void CommonHelper::setOpener(std::function<bool(const QString &)> open)
{
    opener() = std::move(open);
}

void CommonHelper::setSavedFileNotice(SavedFileNotice notice)
{
    savedFileNotice() = std::move(notice);
}

// Gives true for an opener that exits normally with code 0 or is still running after the grace
// period, false if it does not start or ends otherwise. The grace applies to the start and to the
// run separately, so the wait can last up to twice its length.
QCoro::Task<bool> CommonHelper::runOpener(QString program, QStringList arguments, std::chrono::milliseconds grace)
{
    // Owned here while awaited; one that outlasts the grace deletes itself
    // when it ends (and is never killed, which could close the viewer).
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    // The three streams go to the null device, so an opener that lives on does not depend on pipes
    // to this program.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QIODevice::NotOpen);
    const bool started = co_await qCoro(process.get()).waitForStarted(grace);
    if (!started)
        co_return false;
    const bool finished = co_await qCoro(process.get()).waitForFinished(grace);
    if (!finished) {
        // The wait failed but the process is no longer running, so there is no viewer to count as
        // opened.
        if (process->state() == QProcess::NotRunning)
            co_return false;
        // Ownership must be given up before returning, since the QProcess destructor kills a
        // process that still runs. No event is handled between the state check and the connection,
        // so the finished signal cannot slip by.
        QProcess *running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        co_return true;
    }
    co_return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

// Deviation 3 of an IQ in 2025 becomes "IQ_DA_3_2025". The year is taken from the local clock at
// the time of the call, so the same number gives another text next year.
QString CommonHelper::deviationNumber(int runningNumber, bool isIQ)
{
    return (isIQ ? QStringLiteral("IQ_DA_") : QStringLiteral("OQ_DA_")) + QString::number(runningNumber)
        + QLatin1Char('_') + QString::number(QDate::currentDate().year());
}

// Throws when nothing is stored instead of choosing a default language; openHelpInfo() logs that
// and opens nothing.
QCoro::Task<QString> CommonHelper::getCurrentLanguage()
{
    const std::optional<QString> language = co_await TulvoLocalStorage::readFromStore(QStringLiteral("language"));
    if (!language)
        throw std::runtime_error("the stored interface language is empty");
    co_return *language;
}

// Copies the help document to the documents folder, replacing an earlier copy, and opens it there.
// Any failure before the opening is logged and ends the call without telling the caller.
QCoro::Task<> CommonHelper::openHelpInfo(QString topic, QObject *context)
{
    const QPointer<QObject> screen(context);
    QString path;
    try {
        const QString language = co_await getCurrentLanguage();
        const auto [asset, fileName] = helpDocument(topic, language);
        // Read before the target is opened, because opening truncates it: a missing asset leaves
        // an earlier copy intact.
        const QByteArray bytes = co_await readFileDataFromAsset(asset);
        path = QDir(documentsFolder()).filePath(fileName);
        QFile file(path);
        // flush() is part of the test because write() may only fill the buffer, and a full disk
        // can show up only when the buffer is written out.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush()) {
            const QString message = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            if (file.error() == QFileDevice::ResourceError)  // no room on the disk (ENOSPC)
                throw LocalDiskFullError(message);
            throw std::runtime_error(message.toStdString());
        }
        // Closed before the viewer is started, so that the viewer does not meet a file still held
        // open for writing.
        file.close();
    } catch (...) {
        Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("openHelpInfo"),
                          QStringLiteral("commonhelper"), Errorlog::currentErrorText(), QString());
        co_return;
    }
    // Outside the try block because openSavedFile() logs its own failures.
    co_await openSavedFile(path, screen.data());
}

// The path is relative to the help folder in the compiled-in resources, in the form helpDocument()
// gives first.
QCoro::Task<QByteArray> CommonHelper::readFileDataFromAsset(QString path)
{
    QFile file(QStringLiteral(":/assets/helpinfo/") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no help document asset " + path.toStdString());
    co_return file.readAll();
}

// Returns the asset path and the name of the saved copy: topic "iqstep7" in "de" gives
// "iq/iqstep7_de.pdf" and "IQStep7_de.pdf". An unknown topic or language throws.
std::pair<QString, QString> CommonHelper::helpDocument(const QString &topic, const QString &language)
{
    // The language comes from the store: only the five known codes may form a file name.
    if (!languages.contains(language))
        throw std::invalid_argument("no help documents for the language \"" + language.toStdString() + "\"");
    if (topic == QLatin1String("logbook"))
        return {"logbook/logbook_" + language + ".pdf", "Logbook_" + language + ".pdf"};
    if (topic == QLatin1String("iq"))
        return {"iq/iq_" + language + ".pdf", "IQ_" + language + ".pdf"};
    if (topic == QLatin1String("iqstep7"))
        return {"iq/iqstep7_" + language + ".pdf", "IQStep7_" + language + ".pdf"};
    if (topic == QLatin1String("oq"))
        return {"oq/oq_" + language + ".pdf", "OQ_" + language + ".pdf"};
    throw std::invalid_argument("no help document for the topic \"" + topic.toStdString() + "\"");
}

// Creates the folder, with its parents, if it is missing, so callers can write to it at once. An
// existing folder is no error.
QString CommonHelper::documentsFolder()
{
    const QString folder = documentsOverride().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : documentsOverride();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the documents folder " + folder.toStdString());
    return folder;
}

// An empty text removes the override and brings back the user's standard documents folder.
void CommonHelper::setDocumentsFolderOverride(const QString &folder)
{
    documentsOverride() = folder;
}

// Tells whether the field at this position takes the focus. With lastDefaultIndex 2, rows 0 to 2
// focus field 1 and row 3 focuses field 0; a missing index counts as row 0, and a new entry always
// starts at field 0.
bool getAutofocusStatus(std::optional<int> index, int lastDefaultIndex, bool isNewEntry, int fieldPosition)
{
    if (isNewEntry)
        return fieldPosition == 0;
    // A default row's first field is fixed, so its second takes the focus.
    const int row = index.value_or(0);
    return row <= lastDefaultIndex ? fieldPosition == 1 : fieldPosition == 0;
}
