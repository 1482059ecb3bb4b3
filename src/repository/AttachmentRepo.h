#pragma once

#include "domain/model/common/AttachmentDetails.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/networking/APIProvider.h"
#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>
#include <QString>

// Moves attachment files to and from the server, for the file manager. Unlike
// the other repositories it writes its own failures to the error log (labels
// "AttachmentRepo", the operation's name, "attachmentrepo") and raises them
// again, so a failed upload is logged by the REST client and here.
class AttachmentRepo {
public:
    // GET api/v1/Attachment/<id>; data: the file's name, type and Base64
    // contents. An empty FileAttachment when no answer value comes back.
    QCoro::Task<FileAttachment> getAttachment(QString attachmentID);

    // Multipart POST to api/v1/Attachment: the fields (e.g. "title") as text
    // parts in their order, then the file part. data: the new attachment's
    // identifier. A write, sent once with its key.
    QCoro::Task<TulvoResponse> addAttachment(FormFields fields, FilePart file, RequestKey key);
};
