#pragma once

#include <QString>

// Where the program keeps its local data (database, error log, files): the
// per-user application data folder, private to the user (0700), so offline work
// survives a reboot and no other account can read it.
class AppPaths {
public:
    // The folder, created with owner-only permissions when missing.
    // Throws std::runtime_error when it cannot be created.
    static QString dataFolder();

    // A sub-folder of the data folder, created with the same permissions.
    static QString dataSubFolder(const QString &name);

    // Tests point the data folder at a temporary folder; empty restores the default.
    static void setDataFolderOverride(const QString &folder);

private:
    static QString ensurePrivateFolder(const QString &path);
};
