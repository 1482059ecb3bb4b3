#pragma once

#include "domain/model/common/Json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;

// Request headers in the order they are sent.
using Headers = QList<QPair<QByteArray, QByteArray>>;

// Text fields of a multipart form, in their order.
using FormFields = QList<QPair<QString, QString>>;

// The file part of a multipart form.
struct FilePart {
    QString fieldName = QStringLiteral("file");
    QString fileName;
    QByteArray contents;
    QByteArray contentType = "application/octet-stream";
};

// The HTTP exchanges behind APIManager. Each reads "apiTimeoutSeconds" before
// sending; get, post and put give up once the whole exchange took longer
// (TimeoutException; the request is aborted). A lost connection becomes
// DataException("No Internet connection"), or "The connection was closed by the
// server" (or proxy) when an open connection was closed; a server certificate
// that is not trusted SecureConnectionException (nothing was sent); other
// network failures raise NetworkException.
class APIProvider {
public:
    // Any JSON value of the answer, decoded by the answer's character set
    // (ISO-8859-1 when it names none or an unknown one). 401 and 403 raise
    // UnauthorisedException, 5xx DataException; other statuses return the body.
    static QCoro::Task<Json> get(QUrl url, Headers headers);

    // The body is JSON text (json::dumpBytes), written once by the caller and
    // kept for a sending again. The answer by the status mapping of _response.
    // The network layer may send these again on a new connection when the
    // one they went on closed before the answer: for reads only.
    static QCoro::Task<Json> post(QUrl url, QByteArray body, Headers headers);
    static QCoro::Task<Json> put(QUrl url, QByteArray body, Headers headers);

    // The same for writes: the request goes out once. Its body is handed to
    // the network layer as a stream it cannot rewind, so a connection that
    // closes before the answer ends the request (a lost answer, "The
    // connection was closed by the server") instead of being sent again.
    static QCoro::Task<Json> postOnce(QUrl url, QByteArray body, Headers headers);
    static QCoro::Task<Json> putOnce(QUrl url, QByteArray body, Headers headers);

    // Multipart POST, a write sent once like postOnce: fields first, then the
    // file. The head of the answer is awaited without limit (a large upload
    // may take long); reading the rest is limited by the time-out. The answer
    // is treated like a GET answer.
    static QCoro::Task<Json> postFile(QUrl url, FormFields fields, FilePart file, Headers headers);

    // The multipart form of postFile: its body and its content type (with the boundary).
    struct MultipartForm {
        QByteArray body;
        QByteArray contentType;
    };
    static MultipartForm multipartForm(const FormFields &fields, const FilePart &file);

    // POST and PUT status mapping: 200, 201, 204 give the JSON object of the
    // body (an empty object for an empty body; JsonTypeError for any other
    // JSON value); 400 BadRequestException and 401, 403 UnauthorisedException
    // carrying the body; any other status DataException naming the status.
    static Json _response(int status, const QByteArray &body);

    // The one network access manager of the process.
    static QNetworkAccessManager &network();

    // Every answer is read within "apiMaxAnswerMiB" (MiB; this default when
    // the setting is absent): an answer that would grow past it is aborted
    // while it arrives and raises DataException. The default holds the
    // largest answer of a qualification server with room to spare: an OQ
    // uploaded from offline work, read back with the certificates of its four
    // metrological tests embedded, each of the largest size a file may be
    // attached with, is some 54 MiB (tst_AnswerLimit measures it).
    static constexpr qint64 defaultAnswerLimitMiB = 128;
};
