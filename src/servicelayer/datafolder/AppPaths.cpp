/*
 * Works out the data folder anew on each call, so a changed override takes effect at once, and
 * passes it and its sub-folders through one helper that creates them and withdraws access from
 * other accounts.
 */
#include "servicelayer/datafolder/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString AppPaths::dataFolder()
{
    const QString base = overrideFolder().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        : overrideFolder();
    // An empty path must stop here: QDir would take it for the current working directory.
    if (base.isEmpty())
        throw std::runtime_error("no application data folder is available");
    return ensurePrivateFolder(base);
}

QString AppPaths::dataSubFolder(const QString &name)
{
    return ensurePrivateFolder(QDir(dataFolder()).filePath(name));
}

void AppPaths::setDataFolderOverride(const QString &folder)
{
    overrideFolder() = folder;
}

QString AppPaths::ensurePrivateFolder(const QString &path)
{
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        throw std::runtime_error("cannot create folder " + path.toStdString());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // A folder that already existed is tightened too. Permissions are rewritten only when a group
    // or other bit is set: 0755 becomes 0700, while 0700 is left alone.
    if ((QFile::permissions(path) & others) && !QFile::setPermissions(path, ownerOnly))
        throw std::runtime_error("cannot make folder private: " + path.toStdString());
    return dir.absolutePath();
}
