/*
 * Fetches the address with one GET and waits for the reply in a coroutine. A size guard on the
 * reply's progress signal and a time limit on the wait can each end the request early. The checks
 * after the wait then sort the outcome, and their order decides which exception the caller sees.
 */
#include "PublicAddress.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/networking/APIProvider.h"
#include "servicelayer/networking/NetworkErrors.h"

#include <QCoro/QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <chrono>
#include <memory>

namespace {

std::chrono::milliseconds requestTimeout()
{
    return std::chrono::seconds(AppSettings::instance().getWholeNumber(QStringLiteral("apiTimeoutSeconds")));
}

} // namespace

QCoro::Task<QString> PublicAddress::getIPAddress()
{
    const QUrl service(AppSettings::instance().getValue(QStringLiteral("ipaddressurl")));
    // Read before the request is issued, so a missing or malformed time-out throws
    // ConfigurationError with nothing sent.
    const auto timeout = requestTimeout();
    // Released through deleteLater() because the coroutine may resume inside one of the reply's
    // own signals, where a direct delete would destroy the emitting object.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        APIProvider::network().get(QNetworkRequest(service)), [](QNetworkReply *r) { r->deleteLater(); });
    // An address is a few dozen characters: a longer answer is no address,
    // and is not read on (it could go on for ever).
    constexpr qint64 longestAnswer = 1024;
    auto tooLong = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [tooLong, r = reply.get()](qint64 received, qint64 total) {
                         // total is -1 while the length is unknown, so received is tested as well.
                         // The flag is set before abort(), which can emit further signals before
                         // it returns.
                         if (!*tooLong && (received > longestAnswer || total > longestAnswer)) {
                             *tooLong = true;
                             r->abort();
                         }
                     });
    const bool finished = co_await qCoro(reply.get()).waitForFinished(timeout);
    // Tested first: the guard's abort() also leaves an error on the reply, which would otherwise
    // be reported below as an ordinary failed lookup.
    if (*tooLong)
        throw NetworkException("public IP address lookup gave an answer longer than "
                               + std::to_string(longestAnswer) + " bytes");
    if (!finished) {
        reply->abort();
        throw TimeoutException();
    }
    if (reply->error() == QNetworkReply::SslHandshakeFailedError)
        throw SecureConnectionException("SecureConnectionException: the address lookup's certificate was refused, "
                                        "nothing was sent (" + reply->errorString().toStdString() + ")");
    if (reply->error() != QNetworkReply::NoError)
        throw NetworkException("public IP address lookup failed: " + reply->errorString().toStdString());
    const QString address = QString::fromUtf8(reply->readAll()).trimmed();
    if (QHostAddress(address).isNull())
        throw NetworkException("public IP address lookup gave no IP address");
    co_return address;
}
