#include "AttachmentRepo.h"

#include "RepositoryAnswer.h"
#include "presentation/helpers/Errorlog.h"

namespace {

void logAttachmentFailure(const char *method)
{
    Errorlog::capture(QStringLiteral("AttachmentRepo"), QString::fromLatin1(method), QStringLiteral("attachmentrepo"),
                      Errorlog::currentErrorText(), QString());
}

} // namespace

QCoro::Task<FileAttachment> AttachmentRepo::getAttachment(QString attachmentID)
{
    try {
        const Json answer = co_await APIManager::get(QStringLiteral("api/v1/Attachment"), attachmentID);
        co_return repository::decodeAnswer<FileAttachment>(answer);
    } catch (...) {
        logAttachmentFailure("getAttachment");
        throw;
    }
}

QCoro::Task<TulvoResponse> AttachmentRepo::addAttachment(FormFields fields, FilePart file)
{
    try {
        const Json answer = co_await APIManager::postFile(std::move(fields), std::move(file));
        co_return repository::decodeAnswer<TulvoResponse>(answer);
    } catch (...) {
        logAttachmentFailure("addAttachment");
        throw;
    }
}
