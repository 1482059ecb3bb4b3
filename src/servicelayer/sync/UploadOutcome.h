#pragma once

#include <QString>
#include <exception>

// What an upload of offline work came to.
struct UploadOutcome {
    // The server holds the upload (taken now, or found there after a lost answer).
    bool accepted = false;
    // Why the server did not take it when it answered so, for the error log.
    QString cause;
    // The exception the upload failed with; none when the server answered.
    std::exception_ptr failure;
};
