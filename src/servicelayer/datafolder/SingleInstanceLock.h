#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running copy of the program per user data folder: two copies writing the
// same offline store would lock each other out and could upload the same work
// twice. The lock is a file in the data folder; a copy that crashed leaves a
// stale lock, which the next start takes over.
class SingleInstanceLock {
public:
    // Locks "<folder>/tulvo.lock"; the data folder when folder is empty.
    explicit SingleInstanceLock(const QString &folder = QString());

    // False when another running copy holds the folder.
    bool isHeld() const { return m_held; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
