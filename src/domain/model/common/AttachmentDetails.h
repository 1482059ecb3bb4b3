#pragma once

#include "JsonRecord.h"

// One attached file with its content, from the server or the local attachment table.
struct AttachmentDetails : JsonRecord<AttachmentDetails> {
    std::optional<qint64> id;  // 0 for a file kept offline
    std::optional<QString> fileType;  // media type; empty for a file kept offline
    std::optional<QString> fileName;
    Json fileContents;  // as sent; offline the bytes as Base64 text
    std::optional<bool> fileStatus;

    template <class IO>
    void io(IO &f);
};

struct FileAttachment : TypedResponse<FileAttachment, AttachmentDetails> {};
