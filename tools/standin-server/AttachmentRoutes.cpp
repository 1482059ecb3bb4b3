// Attachments: a multipart upload keeps the title and the file's bytes and
// answers the new identifier; GET answers the file with its Base64 contents.

#include "StandinRoutes.h"

#include <QMimeDatabase>

namespace {

using Method = QHttpServerRequest::Method;

StandinReply upload(StandinStore &store, const StandinCall &call)
{
    // value() returns a copy, which the reference keeps alive to the end of the function. A body
    // that is no object gives null and is refused below.
    const Json &file = call.body.is_object() ? call.body.value("file", Json()) : Json();
    if (!file.is_object())
        return StandinReply::envelope(nullptr, 10002, Json{{"message", "No file in the form"}}, 400);
    Json &area = store.area(QStringLiteral("attachments"));
    // The counter lives in the same area as the records. The first upload gets 101 and leaves 102
    // behind for the next.
    const qint64 id = area.value("nextId", qint64(101));
    area["nextId"] = id + 1;
    const QString fileName = standinText(file, "fileName");
    // The file type follows from the name's extension alone; the contents are not looked at.
    area[std::to_string(id)] =
        Json{{"id", id},
             {"title", call.body["fields"].value("title", Json())},
             {"fileType", QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name().toStdString()},
             {"fileName", fileName.toStdString()},
             {"fileContents", file.value("contents", std::string())},
             {"fileStatus", true}};
    return StandinReply::envelope(id);
}

StandinReply download(StandinStore &store, const QString &id)
{
    const Json &area = store.area(QStringLiteral("attachments"));
    // The trip through a number turns "0101" into "101" and any other text into "0", so the
    // counter's key `nextId` can never be read as an attachment.
    const std::string key = std::to_string(id.toLongLong());
    if (!area.contains(key))
        return StandinReply::envelope(nullptr, 10010, Json{{"message", "No such attachment"}});
    // This is a copy, so dropping the title changes the answer and not the stored record.
    Json attachment = area[key];
    attachment.erase("title");
    return StandinReply::envelope(attachment);
}

} // namespace

void registerAttachmentRoutes(QHttpServer &server, StandinStore &store)
{
    standinRoute(server, store, "/api/v1/Attachment", Method::Post, Access::Session,
                 [&store](StandinCall &call, const QStringList &) { return upload(store, call); });
    standinRoute(server, store, "/api/v1/Attachment/<arg>", Method::Get, Access::Session,
                 [&store](StandinCall &, const QStringList &segments) { return download(store, segments[0]); });
}
STANDIN_ROUTES(registerAttachmentRoutes)
