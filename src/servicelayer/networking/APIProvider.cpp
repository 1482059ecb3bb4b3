#include "APIProvider.h"

#include "APIException.h"
#include "LowDelaySockets.h"
#include "NetworkErrors.h"
#include "domain/model/common/RecordErrors.h"
#include "servicelayer/configuration/AppSettings.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QStringDecoder>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

enum class TimeoutStarts { WithRequest, WithAnswerHead };

QNetworkRequest makeRequest(const QUrl &url, const Headers &headers)
{
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // The bearer token must never follow a redirect to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

bool isLostConnection(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ContentReSendError:
        return true;
    default:
        return false;
    }
}

// What the error log says about a lost connection. A connection the server or
// proxy closed was there: the request may have reached the server, which the
// reader of the log must not mistake for a missing network.
QString lostConnectionMessage(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    // A write whose connection closed before its answer: the network layer
    // would have sent it again, which a body sent once refuses.
    case QNetworkReply::ContentReSendError:
        return QStringLiteral("The connection was closed by the server");
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("The connection was closed by the proxy");
    default:
        return QStringLiteral("No Internet connection");
    }
}

// The log's text of a refused secure connection. It names no address: the
// log reads "1001" in a failure's text as a communication error.
std::string secureConnectionMessage(const QStringList &certificateErrors, const QString &replyError)
{
    const QString reasons = certificateErrors.isEmpty() ? replyError : certificateErrors.join(QStringLiteral("; "));
    return "SecureConnectionException: the server's certificate was refused, nothing was sent (" + reasons.toStdString()
        + ")";
}

// The largest answer the program reads, from "apiMaxAnswerMiB" (see
// APIProvider::defaultAnswerLimitMiB). Above this bound a setting is taken
// for a typo: no answer that large could be held as JSON.
constexpr qint64 largestAnswerLimitMiB = 4096;

qint64 answerLimitBytes()
{
    const QString key = QStringLiteral("apiMaxAnswerMiB");
    const qint64 mebibytes = AppSettings::instance().getWholeNumber(key, APIProvider::defaultAnswerLimitMiB);
    if (mebibytes <= 0 || mebibytes > largestAnswerLimitMiB)
        throw ConfigurationError("configuration value \"" + key.toStdString() + "\" must be a number of MiB from 1 to "
                                 + std::to_string(largestAnswerLimitMiB) + ", found " + std::to_string(mebibytes));
    return mebibytes * 1024 * 1024;
}

// The exchange's time-out, read before each request is made. The answer
// limit is read with it: a malformed one fails before anything is sent, as a
// missing time-out does (finish() reads it again, as it then stands).
std::chrono::milliseconds configuredTimeout()
{
    (void)answerLimitBytes();
    return std::chrono::seconds(AppSettings::instance().getWholeNumber(QStringLiteral("apiTimeoutSeconds")));
}

// The error of an answer refused for its size: a communication error, so the
// user reads the usual text of a failed exchange.
DataException answerTooLarge(qint64 limit)
{
    return DataException(QStringLiteral("The server's answer is larger than %1 MiB, the configured "
                                        "\"apiMaxAnswerMiB\"; it was refused while it arrived")
                             .arg(limit / (1024 * 1024)));
}

// How much of the answer the network layer holds before this side has read
// it: the body is taken from it as it arrives, so an answer never waits in
// memory twice, and a long one is counted while it comes.
constexpr qint64 networkReadBuffer = 1024 * 1024;

// The body of an answer, read while it arrives and held to the limit: an
// answer whose head declares a larger body is stopped at its head, one that
// keeps coming past the limit (without a length, or longer than declared) at
// the limit. Either aborts the exchange; exceeded() then tells why it ended.
class BoundedBody {
public:
    BoundedBody(QNetworkReply *reply, qint64 limit) : _reply(reply), _limit(limit)
    {
        reply->setReadBufferSize(networkReadBuffer);
        // The network thread hears of the size only once the request was
        // handed to it, and a request with a body is handed over on the next
        // turn of the event loop: set then, the size would be lost, and the
        // thread would read a long answer into memory whole, faster than it
        // is counted here. Set once more after that turn.
        QMetaObject::invokeMethod(
            reply, [reply] { reply->setReadBufferSize(networkReadBuffer); }, Qt::QueuedConnection);
        _connections << QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { checkDeclared(); })
                     << QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { readArrived(); });
        readArrived();
    }
    ~BoundedBody()
    {
        for (const QMetaObject::Connection &connection : std::as_const(_connections))
            QObject::disconnect(connection);
    }
    BoundedBody(const BoundedBody &) = delete;
    BoundedBody &operator=(const BoundedBody &) = delete;

    bool exceeded() const { return _exceeded; }
    qint64 limit() const { return _limit; }

    // The whole body, once the reply has finished.
    QByteArray take()
    {
        readArrived();
        return std::move(_body);
    }

private:
    void checkDeclared()
    {
        const QVariant declared = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (!declared.isValid())
            return;
        if (declared.toLongLong() > _limit)
            refuse();
        else if (_body.isEmpty())
            _body.reserve(declared.toLongLong());
    }

    void readArrived()
    {
        if (_exceeded)
            return;
        const qint64 available = _reply->bytesAvailable();
        if (available <= 0)
            return;
        if (_body.size() + available > _limit) {
            refuse();
            return;
        }
        _body += _reply->read(available);
    }

    // Aborting finishes the reply at once, and with it the wait for it:
    // nothing of this object is touched after the abort.
    void refuse()
    {
        _exceeded = true;
        _body.clear();
        _body.squeeze();
        _reply->abort();
    }

    QNetworkReply *_reply;
    qint64 _limit;
    QByteArray _body;
    bool _exceeded = false;
    QList<QMetaObject::Connection> _connections;
};

// Waits for the reply; the time-out runs from the start, or from the moment
// the answer's head arrived. Aborts the request when it expires, or when the
// answer grows past the configured limit ("apiMaxAnswerMiB").
QCoro::Task<Answer> finish(ReplyPtr reply, TimeoutStarts starts, std::chrono::milliseconds timeout)
{
    BoundedBody body(reply.get(), answerLimitBytes());
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(timeout);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, reply.get(), [&timedOut, r = reply.get()] {
        timedOut = true;
        r->abort();
    });
    // Why a secure connection was refused, for the error log. The errors are
    // never ignored: the reply then fails with SslHandshakeFailedError.
    QStringList certificateErrors;
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, reply.get(),
                     [&certificateErrors](const QList<QSslError> &errors) {
                         for (const QSslError &error : errors)
                             certificateErrors << error.errorString();
                     });
    if (starts == TimeoutStarts::WithRequest)
        timer.start();
    else
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &timer, [&timer] {
            if (!timer.isActive())
                timer.start();
        });

    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    timer.stop();
    if (body.exceeded())
        throw answerTooLarge(body.limit());
    if (timedOut)
        throw TimeoutException();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() && reply->error() == QNetworkReply::SslHandshakeFailedError)
        throw SecureConnectionException(secureConnectionMessage(certificateErrors, reply->errorString()));
    if (!status.isValid()) {
        if (isLostConnection(reply->error()))
            throw DataException(lostConnectionMessage(reply->error()));
        throw NetworkException("network failure: " + reply->errorString().toStdString());
    }
    QByteArray bytes = body.take();
    if (body.exceeded())
        throw answerTooLarge(body.limit());
    co_return Answer{status.toInt(), std::move(bytes), reply->rawHeader("Content-Type")};
}

// A write's body as the network layer reads it: once, from the start. It
// cannot be rewound, so the layer cannot send the request a second time on a
// new connection after the first one closed before the answer (it would, with
// a body it holds in full); the request then fails with ContentReSendError.
class BodySentOnce : public QIODevice {
public:
    BodySentOnce(QByteArray body, QObject *parent) : QIODevice(parent), m_body(std::move(body))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }
    // Refused without a word: the layer's own seek would warn on a sequential device.
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_body.size()) - m_read);
        std::memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

enum class Resend { Allowed, Never };

QNetworkReply *startRequest(QNetworkRequest request, const QByteArray &verb, QByteArray body, Resend resend)
{
    QNetworkAccessManager &network = APIProvider::network();
    if (verb == "GET")
        return network.get(request);
    if (resend == Resend::Allowed)
        return network.sendCustomRequest(request, verb, body);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // On HTTP/1.1, whose re-sending the stream above stops; HTTP/2 streams
    // are sent again by rules of their own.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto *device = new BodySentOnce(std::move(body), nullptr);
    QNetworkReply *reply = network.sendCustomRequest(request, verb, device);
    device->setParent(reply);
    return reply;
}

QCoro::Task<Answer> send(QUrl url, Headers headers, QByteArray verb, QByteArray body, Resend resend = Resend::Allowed)
{
    const auto timeout = configuredTimeout();
    ReplyPtr reply(startRequest(makeRequest(url, headers), verb, std::move(body), resend));
    co_return co_await finish(std::move(reply), TimeoutStarts::WithRequest, timeout);
}

Json parseJson(const QByteArray &utf8)
{
    try {
        return json::parse(utf8);
    } catch (const Json::parse_error &) {
        throw FormatException("FormatException: the server's answer is not valid JSON");
    }
}

// The body as text by the character set the content type names.
QByteArray asUtf8(const Answer &answer)
{
    QByteArray charset;
    for (const QByteArray &param : answer.contentType.split(';')) {
        const QByteArray p = param.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().replace('"', "");
    }
    QStringDecoder decoder(charset.isEmpty() ? "ISO-8859-1" : charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    return QString(decoder(answer.body)).toUtf8();
}

QString statusMessage(int status)
{
    return QStringLiteral("Error occured while Communication with Server with StatusCode : ") + QString::number(status);
}

// GET and multipart answers: the session and server failures raise, any other
// answer is the caller's to judge.
Json lenientAnswer(const Answer &answer)
{
    if (answer.status == 401 || answer.status == 403)
        throw UnauthorisedException(QString::fromUtf8(answer.body), answer.status);
    if (answer.status >= 500 && answer.status <= 599)
        throw DataException(statusMessage(answer.status));
    return parseJson(asUtf8(answer));
}

Headers withJsonCharset(Headers headers)
{
    for (auto &[name, value] : headers)
        if (name.compare("Content-Type", Qt::CaseInsensitive) == 0 && value == "application/json")
            value = "application/json; charset=utf-8";
    return headers;
}

// Quotes and line breaks cannot appear inside a quoted header parameter.
QByteArray quotedParameter(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

// The manager of the process. Each connection it opens runs without Nagle's
// algorithm from the moment the request that opened it is written
// (LowDelaySockets); the requests that follow on a kept connection find it
// so. Every reply is watched, whoever asked for it: a GET opens connections
// that later carry bodies too.
class LowDelayNetworkManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
        auto opened = std::make_shared<bool>(false);
        connect(reply, &QNetworkReply::socketStartedConnecting, reply, [opened] { *opened = true; });
        connect(reply, &QNetworkReply::requestSent, reply, [opened, url = reply->url()] {
            if (std::exchange(*opened, false))
                LowDelaySockets::applyToConnectionsTo(url);
        });
        return reply;
    }
};

} // namespace

QNetworkAccessManager &APIProvider::network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new LowDelayNetworkManager(QCoreApplication::instance());
        // Gone before the application object: left to be deleted among its
        // children, it is deleted after the application has cleared itself,
        // while the manager's network thread may still be delivering events.
        qAddPostRoutine([] { delete manager.data(); });
    }
    return *manager;
}

QCoro::Task<Json> APIProvider::get(QUrl url, Headers headers)
{
    const Answer answer = co_await send(url, headers, "GET", QByteArray());
    co_return lenientAnswer(answer);
}

QCoro::Task<Json> APIProvider::post(QUrl url, QByteArray body, Headers headers)
{
    const Answer answer = co_await send(url, withJsonCharset(headers), "POST", std::move(body));
    co_return _response(answer.status, answer.body);
}

QCoro::Task<Json> APIProvider::put(QUrl url, QByteArray body, Headers headers)
{
    const Answer answer = co_await send(url, withJsonCharset(headers), "PUT", std::move(body));
    co_return _response(answer.status, answer.body);
}

QCoro::Task<Json> APIProvider::postOnce(QUrl url, QByteArray body, Headers headers)
{
    const Answer answer = co_await send(url, withJsonCharset(headers), "POST", std::move(body), Resend::Never);
    co_return _response(answer.status, answer.body);
}

QCoro::Task<Json> APIProvider::putOnce(QUrl url, QByteArray body, Headers headers)
{
    const Answer answer = co_await send(url, withJsonCharset(headers), "PUT", std::move(body), Resend::Never);
    co_return _response(answer.status, answer.body);
}

APIProvider::MultipartForm APIProvider::multipartForm(const FormFields &fields, const FilePart &file)
{
    // Qt's multipart class cannot be sent once (its stream rewinds), so the
    // form is written here, in the same layout.
    const QByteArray boundary = "boundary_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    MultipartForm form;
    form.contentType = "multipart/form-data; boundary=\"" + boundary + '"';
    for (const auto &[name, value] : fields) {
        form.body += "--" + boundary + "\r\n";
        form.body += "Content-Disposition: form-data; name=" + quotedParameter(name) + "\r\n\r\n";
        form.body += value.toUtf8() + "\r\n";
    }
    form.body += "--" + boundary + "\r\n";
    form.body += "Content-Disposition: form-data; name=" + quotedParameter(file.fieldName)
                 + "; filename=" + quotedParameter(file.fileName) + "\r\n";
    form.body += "Content-Type: " + file.contentType + "\r\n\r\n";
    form.body += file.contents + "\r\n";
    form.body += "--" + boundary + "--\r\n";
    return form;
}

QCoro::Task<Json> APIProvider::postFile(QUrl url, FormFields fields, FilePart file, Headers headers)
{
    const auto timeout = configuredTimeout();
    MultipartForm form = multipartForm(fields, file);
    // The form's own content type (with its boundary) replaces the JSON one.
    headers.removeIf([](const auto &h) { return h.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
    headers.append(qMakePair(QByteArray("Content-Type"), form.contentType));
    ReplyPtr reply(startRequest(makeRequest(url, headers), "POST", std::move(form.body), Resend::Never));
    const Answer answer = co_await finish(std::move(reply), TimeoutStarts::WithAnswerHead, timeout);
    co_return lenientAnswer(answer);
}

Json APIProvider::_response(int status, const QByteArray &body)
{
    switch (status) {
    case 200:
    case 201:
    case 204: {
        if (body.isEmpty())
            return Json::object();
        Json value = parseJson(body);
        if (!value.is_object())
            throw JsonTypeError(std::string("type error: the server's answer must be a JSON object, found ")
                                + value.type_name());
        return value;
    }
    case 400:
        throw BadRequestException(QString::fromUtf8(body));
    case 401:
    case 403:
        throw UnauthorisedException(QString::fromUtf8(body), status);
    default:
        throw DataException(statusMessage(status));
    }
}
