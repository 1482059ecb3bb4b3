#pragma once

// The file work behind TulvoFileManager that needs no dialog: the upload size
// limit, uploading a picked file (to the server, or offline into the local
// attachment table), fetching an attachment or the logbook report and saving it
// into the user's documents folder.
//
// Names that come from outside (an attachment's file name, a report name) are
// reduced to a plain base name before anything is written, a file is written
// only inside the documents folder and never over an existing file (a number is
// added instead), and only types the upload picker offers are considered safe
// to open.

#include "domain/model/common/AttachmentDetails.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/networking/RequestKey.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

// A downloaded document that should be a PDF and is not (an error page, a
// damaged answer): refused before anything is written.
class NotAPdfDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server side of attachments and documents (AttachmentRepo and LogBookRepo).
class FileServer {
public:
    virtual ~FileServer() = default;
    virtual QCoro::Task<FileAttachment> getAttachment(QString attachmentID) = 0;
    // data: the new attachment's identifier. A write, sent once with its key.
    virtual QCoro::Task<TulvoResponse> addAttachment(QString fileName, QByteArray contents, RequestKey key) = 0;
    // data: the logbook's PDF report as Base64; nothing when there is no answer.
    virtual QCoro::Task<std::optional<TulvoResponse>> getLogBookDocument(QString logBookID) = 0;
};

class TulvoFileService {
public:
    static constexpr qint64 bytesPerMiB = 1048576;

    // Uses the server given, or the repositories when none is given.
    explicit TulvoFileService(std::shared_ptr<FileServer> server = {});

    // ---- rules (no I/O) ----

    // A file of exactly the limit is accepted.
    static bool isWithinUploadLimit(qint64 sizeInBytes, qint64 limitInMiB);
    // The configured "uploadfilesize" in MiB; fails when missing or not a whole number.
    static qint64 uploadLimitInMiB();
    // The picker's extensions: the given ones, or just "pdf" when none are given.
    static QStringList pickerExtensions(const QStringList &allowedExtensions);
    // Every extension some upload picker offers; only these are opened.
    static QStringList openableExtensions();
    static bool isOpenable(const QString &path);
    // The name an upload carries: the last part of the local path (after the
    // last "/" or "\"), never the folders.
    static QString uploadFileName(const QString &localPath);
    // A name from outside reduced to a plain base name that stays in its
    // folder: no separators, no "." or "..", no control characters; an empty
    // result becomes "download".
    static QString safeFileName(const QString &name);
    // The decoded bytes of Base64 contents; a "data:...," prefix is skipped.
    static QByteArray decodeContents(const QString &base64);
    // Whether the bytes are a PDF file: its "%PDF-" header within the first
    // 1024 bytes, where readers look for it.
    static bool isPdf(const QByteArray &bytes);

    // ---- files ----

    // The user's documents folder (the spreadsheet export goes there too).
    static QString getDownloadDirectory();
    // Tests point the documents folder elsewhere; empty restores the default.
    static void setDownloadDirectoryOverride(const QString &folder);
    // Writes the bytes under the safe form of the name in the folder, adding
    // " (1)", " (2)", ... before the extension when the name is taken.
    // Returns the written file's path.
    static QString saveFileIn(const QString &folder, const QByteArray &bytes, const QString &fileName);

    // Saves into the documents folder and remembers the path.
    QString saveFile(const QByteArray &bytes, const QString &fileName);
    QString lastSavedPath() const { return m_lastSavedPath; }
    // Help documents copied out of the program's assets.
    QString saveHelpInfo(const QByteArray &bytes, const QString &fileName);

    // ---- transfers ----

    // Uploads the file: offline (isOffline, or "isOffline" reads "true") into
    // the local attachment table, else to the server. The attachment's
    // identifier as text, or nothing when no identifier came back.
    QCoro::Task<std::optional<QString>> uploadFile(QString filePath, QString logBookID, bool isOffline = false);
    // Fetches the attachment (locally when offline) and saves it under its own
    // file name; the saved path, or nothing when there is no attachment.
    QCoro::Task<std::optional<QString>> downloadFile(QString attachmentID);
    // Fetches the logbook's PDF report and saves it under the given name.
    // Bytes that are not a PDF are refused (NotAPdfDocumentError): nothing is
    // saved, so nothing of another kind is ever handed to a viewer as ".pdf".
    QCoro::Task<std::optional<QString>> downloadLogBookDocument(QString logBookID, QString fileName);

private:
    static QCoro::Task<bool> workingOffline(bool isOffline);
    std::shared_ptr<FileServer> m_server;
    QString m_lastSavedPath;
};
