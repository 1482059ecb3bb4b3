/*
 * Puts the native file picker, the size check and the loader in front of the file service, and
 * opens saved files. pickAndUpload() chains the steps: pick, check that the owner still exists,
 * upload under the loader, check again, then turn the answer into a number. Cancelling, a refused
 * file and a vanished owner all end as an empty result, while an unusable identifier throws.
 */
#include "presentation/form-controls/TulvoFileManager.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/components/LoaderHook.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

QString nativeDialog(QWidget *parent, const QString &filter)
{
    // Blocks in the dialog's own event loop, during which other widgets may be destroyed; returns
    // an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

// A file's name as a message shows it: a very long one keeps its start and end.
QString shownFileName(const QString &path)
{
    constexpr qsizetype kept = 30;
    const QString name = TulvoFileService::uploadFileName(path);
    // Names up to 61 characters stay whole. One of 80 becomes its first 30, an ellipsis and its
    // last 30, again 61, so shortening never makes a name longer.
    return name.size() <= 2 * kept + 1 ? name : name.left(kept) + QChar(0x2026) + name.right(kept);
}

} // namespace

TulvoFileManager::TulvoFileManager(QWidget *dialogParent, std::shared_ptr<FileServer> server)
    : m_parent(dialogParent), m_service(std::move(server)), m_dialog(nativeDialog)
{
}

QString TulvoFileManager::dialogFilter(const QStringList &allowedExtensions)
{
    QStringList patterns;
    for (const QString &extension : TulvoFileService::pickerExtensions(allowedExtensions))
        patterns << QStringLiteral("*.") + extension;
    // Spaces join the patterns into one filter, so files of all the types show together.
    return patterns.join(QLatin1Char(' '));
}

QCoro::Task<std::optional<QString>> TulvoFileManager::pickFile(QStringList allowedExtensions)
{
    const QString path = m_dialog(m_parent, dialogFilter(allowedExtensions));
    if (path.isEmpty())
        co_return std::nullopt;
    // Stored before the size check, so pickedFile() also reports a refused file; a cancelled
    // dialog leaves the earlier one in place.
    m_pickedFile = path;
    const qint64 limit = TulvoFileService::uploadLimitInMiB();
    if (!TulvoFileService::isWithinUploadLimit(QFileInfo(path).size(), limit)) {
        // Refused, and the user is told why: nothing else would show it.
        if (m_parent)
            errorSnackBar(m_parent,
                          tulvoText(QStringLiteral("LBLFileTooLargeToAttach")).arg(shownFileName(path)).arg(limit),
                          true);
        co_return std::nullopt;
    }
    co_return path;
}

// The arguments are taken by value, so they live in the coroutine's frame while it is suspended,
// whatever becomes of the caller's strings.
QCoro::Task<std::optional<QString>> TulvoFileManager::uploadFile(QString filePath, QString logBookID, bool isOffline)
{
    co_return co_await m_service.uploadFile(std::move(filePath), std::move(logBookID), isOffline);
}

QCoro::Task<std::optional<TulvoFileManager::PickedUpload>>
TulvoFileManager::pickAndUpload(QWidget *owner, QString logBookID, QStringList allowedExtensions)
{
    // This manager goes with its owner: once the owner is gone, nothing of it is touched.
    const QPointer<QWidget> alive(owner);
    const std::optional<QString> picked = co_await pickFile(std::move(allowedExtensions));
    // Tested before the loader is made, since that needs a living owner.
    if (!picked || !alive)
        co_return std::nullopt;
    // Made only now, so the loader does not show during picking; its scope ends on every way out,
    // also by an exception.
    LoaderScope loader(owner);
    const std::optional<QString> attachment = co_await uploadFile(*picked, std::move(logBookID));
    if (!alive)
        co_return std::nullopt;
    bool isNumber = false;
    const qint64 id = attachment ? attachment->toLongLong(&isNumber) : 0;
    // An absent or non-numeric answer leaves isNumber false; "0" and "-3" parse but are refused as
    // well.
    if (!isNumber || id <= 0)
        throw std::runtime_error("the upload gave no attachment identifier");
    co_return PickedUpload{*picked, id};
}

QCoro::Task<std::optional<QString>> TulvoFileManager::downloadFile(QString attachmentID, QString)
{
    co_return co_await m_service.downloadFile(std::move(attachmentID));
}

QCoro::Task<std::optional<QString>> TulvoFileManager::downloadLogBookDocument(QString logBookID, QString fileName)
{
    co_return co_await m_service.downloadLogBookDocument(std::move(logBookID), std::move(fileName));
}

bool TulvoFileManager::openFile(const QString &path)
{
    // The type is checked before the disk is asked; a folder or a missing file gives false too.
    if (!TulvoFileService::isOpenable(path) || !QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
