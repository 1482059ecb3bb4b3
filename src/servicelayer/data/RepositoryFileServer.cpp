#include "repository/AttachmentRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/TulvoFileService.h"

namespace {

// The file manager's server side: attachments through AttachmentRepo, the
// logbook's report through LogBookRepo.
class RepositoryFileServer : public FileServer {
public:
    QCoro::Task<FileAttachment> getAttachment(QString attachmentID) override
    {
        co_return co_await AttachmentRepo().getAttachment(std::move(attachmentID));
    }

    // The name is the base name the file manager took from the local path; the
    // form's title and the file part both carry it.
    QCoro::Task<TulvoResponse> addAttachment(QString fileName, QByteArray contents, RequestKey key) override
    {
        FilePart file;
        file.fileName = fileName;
        file.contents = std::move(contents);
        FormFields fields;
        fields.append(qMakePair(QStringLiteral("title"), fileName));
        co_return co_await AttachmentRepo().addAttachment(std::move(fields), std::move(file), std::move(key));
    }

    QCoro::Task<std::optional<TulvoResponse>> getLogBookDocument(QString logBookID) override
    {
        co_return co_await LogBookRepo().getLogBookDocument(std::move(logBookID));
    }
};

} // namespace

std::shared_ptr<FileServer> repositoryFileServer()
{
    return std::make_shared<RepositoryFileServer>();
}
