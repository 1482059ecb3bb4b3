/*
 * Sends one request per operation and decodes the JSON answer into the result type; any exception
 * on the way is logged under the operation's name and then goes on to the caller.
 */
#include "AttachmentRepo.h"

#include "RepositoryAnswer.h"
#include "servicelayer/components/Errorlog.h"

namespace {

const Errorlog::Source attachmentErrors{QStringLiteral("AttachmentRepo"), QStringLiteral("attachmentrepo")};

} // namespace

QCoro::Task<FileAttachment> AttachmentRepo::getAttachment(QString attachmentID)
{
    try {
        const Json answer = co_await APIManager::get(QStringLiteral("api/v1/Attachment"), attachmentID);
        // Decoding sits inside the try too, so an exception it throws is logged like a failed
        // request.
        co_return repository::decodeAnswer<FileAttachment>(answer);
    } catch (...) {
        attachmentErrors.captureCurrent("getAttachment");
        throw;
    }
}

QCoro::Task<TulvoResponse> AttachmentRepo::addAttachment(FormFields fields, FilePart file, RequestKey key)
{
    try {
        const Json answer = co_await APIManager::postFile(std::move(fields), std::move(file), std::move(key));
        co_return repository::decodeAnswer<TulvoResponse>(answer);
    } catch (...) {
        attachmentErrors.captureCurrent("addAttachment");
        // A bare throw keeps the exception's original type for the caller.
        throw;
    }
}
