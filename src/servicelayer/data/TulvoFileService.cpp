/*
 * Moves attachments and logbook reports between the disk and either the server or the local store.
 * An upload reads the whole file, then goes to the local store when working offline, or to the
 * server under a kept request key. A download runs the other way: the answer's Base64 text is
 * decoded, the suggested name is reduced to a plain file name, and the bytes are written under a
 * name not yet taken in the download folder. Missing data gives an empty result, while unreadable
 * contents and failed writes throw.
 */
#include "servicelayer/data/TulvoFileService.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Defined with the repositories it calls.
std::shared_ptr<FileServer> repositoryFileServer();

namespace {

// One value shared by all instances; an empty text means that no override is set.
QString &downloadOverride()
{
    static QString folder;
    return folder;
}

// The text form of an identifier answered in a response's data.
std::optional<QString> attachmentIdentifierText(const Json &data)
{
    // A whole number 42 and the text "42" both give "42"; an empty text, null or any other kind
    // gives nothing.
    if (data.is_number_integer())
        return QString::number(data.get<qint64>());
    if (data.is_string() && !data.get_ref<const std::string &>().empty())
        return QString::fromStdString(data.get<std::string>());
    return std::nullopt;
}

QString numbered(const QString &name, int n)
{
    if (n == 0)
        return name;
    // The number goes before the last suffix: "report.pdf" with 2 has a base of 10 - 3 - 1 = 6
    // characters and becomes "report (2).pdf". A name without a suffix gets it at the end, as in
    // "README (1)".
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                            : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
}

} // namespace

TulvoFileService::TulvoFileService(std::shared_ptr<FileServer> server)
    : m_server(server ? std::move(server) : repositoryFileServer())
{
}

// ---- rules --------------------------------------------------------------------

bool TulvoFileService::isWithinUploadLimit(qint64 sizeInBytes, qint64 limitInMiB)
{
    // The limit itself is allowed. Dividing as floating point keeps the fraction, so a file one
    // byte over is refused; a whole-number division would round it down to the limit.
    return double(sizeInBytes) / double(bytesPerMiB) <= double(limitInMiB);
}

qint64 TulvoFileService::uploadLimitInMiB()
{
    return AppSettings::instance().getWholeNumber(QStringLiteral("uploadfilesize"));
}

QStringList TulvoFileService::pickerExtensions(const QStringList &allowedExtensions)
{
    return allowedExtensions.isEmpty() ? QStringList{QStringLiteral("pdf")} : allowedExtensions;
}

QStringList TulvoFileService::openableExtensions()
{
    // What the pickers offer: "pdf" everywhere, "xlsx" and "docx" in the DQ's first step.
    return {QStringLiteral("pdf"), QStringLiteral("xlsx"), QStringLiteral("docx")};
}

bool TulvoFileService::isOpenable(const QString &path)
{
    // Only the last suffix counts, in any letter case: "Plan.PDF" passes, "plan.pdf.exe" does not.
    return openableExtensions().contains(QFileInfo(path).suffix().toLower());
}

QString TulvoFileService::uploadFileName(const QString &localPath)
{
    const QString name = QFileInfo(localPath).fileName();
    // QFileInfo splits at a backslash only on Windows, so it is cut here as well: "C:\docs\a.pdf"
    // gives "a.pdf" on every platform. Without a backslash lastIndexOf gives -1, and the name is
    // kept from position 0.
    return name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
}

QString TulvoFileService::safeFileName(const QString &name)
{
    // With every separator turned into a slash, only the last part of a path survives:
    // "..\..\a.pdf" becomes "a.pdf", so the name cannot lead out of the target folder.
    QString base = uploadFileName(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    // Trimmed after the control characters are gone, since removing them can expose spaces at
    // either end.
    base = base.trimmed();
    // A name ending in a separator leaves nothing here, and the two dot names stand for folders;
    // each gets the fixed name instead.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QStringLiteral("download");
    return base;
}

QByteArray TulvoFileService::decodeContents(const QString &base64)
{
    // Drops the head of a data URL: "data:application/pdf;base64,JVBE" leaves "JVBE". A text
    // without a comma is taken whole.
    const QString payload = base64.mid(base64.lastIndexOf(QLatin1Char(',')) + 1);
    // The strict option makes a character outside the alphabet an error; by default Qt skips such
    // characters and would return damaged contents.
    auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw LocalStoreError(QStringLiteral("the file contents are not Base64"));
    return *decoded;
}

bool TulvoFileService::isPdf(const QByteArray &bytes)
{
    // The marker is looked for in the first 1024 bytes, so some leading bytes before the PDF
    // header are tolerated.
    return bytes.left(1024).contains("%PDF-");
}

// ---- files --------------------------------------------------------------------

QString TulvoFileService::getDownloadDirectory()
{
    if (!downloadOverride().isEmpty())
        return downloadOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void TulvoFileService::setDownloadDirectoryOverride(const QString &folder)
{
    downloadOverride() = folder;
}

QString TulvoFileService::saveFileIn(const QString &folder, const QByteArray &bytes, const QString &fileName)
{
    const QDir dir(folder);
    // An empty folder is refused explicitly because QDir would take it as the current directory.
    // mkpath also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(dir.absolutePath()))
        throw LocalStoreError(QStringLiteral("cannot use the folder \"%1\"").arg(folder));
    const QString name = safeFileName(fileName);
    // Tries the plain name first, then "name (1)" up to "name (9999)", before giving up.
    for (int n = 0; n < 10000; ++n) {
        const QString path = dir.absoluteFilePath(numbered(name, n));
        if (QFileInfo::exists(path))
            continue;
        QFile file(path);
        // NewOnly: a file that appeared meanwhile is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The file can appear between the check above and the open. Then the next number is
            // tried; any other failure, such as a folder without write permission, ends the save.
            if (QFileInfo::exists(path))
                continue;
            throw LocalStoreError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        }
        // Without the flush, a failure to write buffered bytes would show only when the file is
        // closed, after the path had been returned as saved.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = file.errorString();
            // Qt reports a write refused for want of room (ENOSPC) as a resource error.
            const bool diskFull = file.error() == QFileDevice::ResourceError;
            // Takes away the partly written file. The error text and kind are read before this,
            // because remove() can reset them.
            file.remove();
            const QString message = QStringLiteral("cannot write %1: %2").arg(path, error);
            if (diskFull)
                throw LocalDiskFullError(message);
            throw LocalStoreError(message);
        }
        return path;
    }
    throw LocalStoreError(QStringLiteral("no free file name for \"%1\" in %2").arg(name, folder));
}

QString TulvoFileService::saveFile(const QByteArray &bytes, const QString &fileName)
{
    // If the save throws, the assignment does not happen and the path of the last successful save
    // stays.
    m_lastSavedPath = saveFileIn(getDownloadDirectory(), bytes, fileName);
    return m_lastSavedPath;
}

QString TulvoFileService::saveHelpInfo(const QByteArray &bytes, const QString &fileName)
{
    saveFile(bytes, fileName);
    return m_lastSavedPath;
}

// ---- transfers ----------------------------------------------------------------

QCoro::Task<bool> TulvoFileService::workingOffline(bool isOffline)
{
    if (isOffline)
        co_return true;
    const std::optional<QString> stored = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
    // A value never stored compares unequal to "true" and so counts as online.
    co_return stored == QStringLiteral("true");
}

QCoro::Task<std::optional<QString>> TulvoFileService::uploadFile(QString filePath, QString logBookID, bool isOffline)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw LocalStoreError(QStringLiteral("cannot read %1: %2").arg(filePath, file.errorString()));
    // The contents are read once, before the first wait, so the key's digest and every try use the
    // same bytes even if the file changes meanwhile.
    const QByteArray bytes = file.readAll();
    const QString name = uploadFileName(filePath);

    // The service belongs to a form that may be gone once the first wait ends.
    std::shared_ptr<FileServer> server = m_server;
    TulvoResponse response;
    const bool offline = co_await workingOffline(isOffline);
    if (offline) {
        // The local store takes the contents as Base64 text, whereas the server call below takes
        // the raw bytes.
        response = co_await LogBookData().addAttachment(QString::fromLatin1(bytes.toBase64()), name, logBookID);
    } else {
        if (!server)
            throw LocalStoreError(QStringLiteral("no server connection for attachments"));
        // Every try of this file's upload goes under one key, kept until an
        // answer comes, so that a server that knows the key keeps one
        // attachment however often the user retries after a lost answer. The
        // server lists no attachments to ask after a lost answer (an
        // attachment belongs to no record until a step names it): a server
        // that ignores the key keeps a second, unused copy of the file.
        OnceOnlyWrite write;
        write.action = RequestKeyStore::attachmentAction(name, bytes);
        // A logbook identifier that is not a number converts to 0, which stands for no logbook in
        // the key's owner.
        write.owner = {logBookID.trimmed().toLongLong(), 0};
        // The function holds its own copies of the server pointer, name and bytes, so it can run
        // for each try without touching this object.
        write.send = [server, name, bytes](RequestKey key) { return server->addAttachment(name, bytes, std::move(key)); };
        response = (co_await OnceOnlyWrite::run(std::move(write))).answer;
    }
    co_return attachmentIdentifierText(response.data);
}

QCoro::Task<std::optional<QString>> TulvoFileService::downloadFile(QString attachmentID)
{
    FileAttachment attachment;
    // The caller passes no flag here, so the stored setting alone decides between the local store
    // and the server.
    const bool offline = co_await workingOffline(false);
    if (offline) {
        attachment = co_await LogBookData().getAttachment(
            localstore::wholeNumber(attachmentID, QStringLiteral("the attachment identifier")));
    } else {
        if (!m_server)
            throw LocalStoreError(QStringLiteral("no server connection for attachments"));
        attachment = co_await m_server->getAttachment(attachmentID);
    }
    if (!attachment.data)
        co_return std::nullopt;
    const AttachmentDetails &details = *attachment.data;
    // An attachment that exists but lacks its contents or name is an error, unlike the missing one
    // above, which gives an empty result.
    if (!details.fileContents.is_string() || !details.fileName)
        throw LocalStoreError(QStringLiteral("attachment %1 has no contents or no file name").arg(attachmentID));
    const QByteArray bytes = decodeContents(QString::fromStdString(details.fileContents.get<std::string>()));
    co_return saveFile(bytes, *details.fileName);
}

QCoro::Task<std::optional<QString>> TulvoFileService::downloadLogBookDocument(QString logBookID, QString fileName)
{
    // The report comes from the server only; neither the offline setting nor the local store is
    // consulted.
    if (!m_server)
        throw LocalStoreError(QStringLiteral("no server connection for documents"));
    const std::optional<TulvoResponse> document = co_await m_server->getLogBookDocument(logBookID);
    if (!document || !document->data.is_string() || document->data.get_ref<const std::string &>().empty())
        co_return std::nullopt;
    const QByteArray bytes = decodeContents(QString::fromStdString(document->data.get<std::string>()));
    // Checked before saving, so that an answer of another kind is not left in the download folder
    // as a report.
    if (!isPdf(bytes))
        throw NotAPdfDocumentError(QStringLiteral("the logbook %1's report is not a PDF file (%2 bytes)")
                                       .arg(logBookID)
                                       .arg(bytes.size())
                                       .toStdString());
    co_return saveFile(bytes, fileName);
}
