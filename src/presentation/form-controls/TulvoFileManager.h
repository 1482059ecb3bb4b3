#pragma once

// Files for the screens: the native picker for attachments (within the
// configured size limit), uploads, downloads into the documents folder, and
// opening a saved file with the system's viewer. The work without dialogs is
// TulvoFileService's; this adds the picker and the opening.

#include "servicelayer/data/TulvoFileService.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class TulvoFileManager {
public:
    // Shows the picker: parent, the filter text; the chosen path or empty.
    using FileDialog = std::function<QString(QWidget *parent, const QString &filter)>;

    explicit TulvoFileManager(QWidget *dialogParent = nullptr, std::shared_ptr<FileServer> server = {});

    // Lets the user pick one file of the extensions (just "pdf" when none are
    // given). Nothing when the user cancels or the file is larger than
    // "uploadfilesize" MiB (the error snack bar then names the file and the
    // limit); fails when that setting is missing or malformed.
    QCoro::Task<std::optional<QString>> pickFile(QStringList allowedExtensions = {});
    // The file picked last (also when it was too large).
    std::optional<QString> pickedFile() const { return m_pickedFile; }

    QCoro::Task<std::optional<QString>> uploadFile(QString filePath, QString logBookID, bool isOffline = false);

    // A file the user picked and the attachment its upload made.
    struct PickedUpload {
        QString path;
        qint64 attachmentID = 0;
    };
    // Lets the user pick a file (as pickFile) and uploads it to the logbook
    // under the loader of `owner`, the widget this manager belongs to. Nothing
    // when no file was picked or the owner is gone by the time the picker or
    // the upload returns; throws when the upload gave no positive attachment
    // identifier. The loader is hidden before it returns or throws.
    QCoro::Task<std::optional<PickedUpload>> pickAndUpload(QWidget *owner, QString logBookID,
                                                           QStringList allowedExtensions = {});
    // The second argument is accepted from callers that pass a name; the
    // attachment's own file name is used.
    QCoro::Task<std::optional<QString>> downloadFile(QString attachmentID, QString unusedFileName = {});
    QCoro::Task<std::optional<QString>> downloadLogBookDocument(QString logBookID, QString fileName);
    QString saveFile(const QByteArray &bytes, const QString &fileName) { return m_service.saveFile(bytes, fileName); }
    QString saveHelpInfo(const QByteArray &bytes, const QString &fileName)
    {
        return m_service.saveHelpInfo(bytes, fileName);
    }
    static QString getDownloadDirectory() { return TulvoFileService::getDownloadDirectory(); }

    // Opens a saved file with the system's viewer, but only a type the upload
    // pickers offer; false when it is refused or cannot be opened.
    static bool openFile(const QString &path);

    // The picker filter for the extensions, e.g. "*.pdf *.docx".
    static QString dialogFilter(const QStringList &allowedExtensions);

    // The window the picker and its messages belong to (a dialog made later).
    void setDialogParent(QWidget *parent) { m_parent = parent; }

    // Tests replace the native dialog.
    void setFileDialog(FileDialog dialog) { m_dialog = std::move(dialog); }

private:
    QPointer<QWidget> m_parent;
    TulvoFileService m_service;
    FileDialog m_dialog;
    std::optional<QString> m_pickedFile;
};
