#pragma once

#include <exception>

// Marks a write that found no room on the disk: SQLite's "database or disk is
// full" (SqliteDiskFullError) or a file write's ENOSPC (LocalDiskFullError).
// The failure keeps its own kind for its callers; this base lets the one who
// tells the user name the cause he can mend himself.
class DiskFullError {
public:
    virtual ~DiskFullError() = default;

    // True when the failure is one of these.
    static bool isDiskFull(const std::exception_ptr &error)
    {
        if (!error)
            return false;
        try {
            std::rethrow_exception(error);
        } catch (const DiskFullError &) {
            return true;
        } catch (...) {
            return false;
        }
    }

protected:
    DiskFullError() = default;
    DiskFullError(const DiskFullError &) = default;
    DiskFullError &operator=(const DiskFullError &) = default;
};
