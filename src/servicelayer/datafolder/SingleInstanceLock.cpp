#include "servicelayer/datafolder/SingleInstanceLock.h"

#include "servicelayer/datafolder/AppPaths.h"

#include <QDir>

SingleInstanceLock::SingleInstanceLock(const QString &folder)
{
    const QString where = folder.isEmpty() ? AppPaths::dataFolder() : folder;
    m_lock = std::make_unique<QLockFile>(QDir(where).filePath(QStringLiteral("tulvo.lock")));
    // Held for the whole run: never considered stale while its owner lives.
    m_lock->setStaleLockTime(0);
    m_held = m_lock->tryLock(0);
}
