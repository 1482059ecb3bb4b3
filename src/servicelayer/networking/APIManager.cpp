#include "APIManager.h"

#include "RequestKey.h"
#include "presentation/helpers/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/security/TulvoLocalStorage.h"

namespace {

QString encodedPath(const QString &path)
{
    QStringList segments;
    for (const QString &segment : path.split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

// The key is read before the first suspension: it belongs to the write being started now.
Headers withRequestKey(const QString &key)
{
    Headers headers;
    if (!key.isEmpty())
        headers.append(qMakePair(QByteArray("Idempotency-Key"), key.toUtf8()));
    return headers;
}

} // namespace

QCoro::Task<Json> APIManager::get(QString path, PathParameter additionalparameter)
{
    Headers headers = co_await addHeaders();
    const QUrl url = uriforGetMethod(path, additionalparameter);
    co_return co_await APIProvider::get(url, std::move(headers));
}

QCoro::Task<Json> APIManager::post(QString path, Json body, PathParameter additionalparameter)
{
    Headers headers = withRequestKey(RequestKey::current());
    headers = co_await addHeaders(std::move(headers));
    const QUrl url = uriforGetMethod(path, additionalparameter);
    co_return co_await APIProvider::post(url, std::move(body), std::move(headers));
}

QCoro::Task<Json> APIManager::put(QString path, Json body)
{
    Headers headers = withRequestKey(RequestKey::current());
    headers = co_await addHeaders(std::move(headers));
    const QUrl url = uriforGetMethod(path, {});
    co_return co_await APIProvider::put(url, std::move(body), std::move(headers));
}

QCoro::Task<Json> APIManager::postFile(FormFields fields, FilePart file)
{
    Headers keyed = withRequestKey(RequestKey::current());
    try {
        Headers headers = co_await addHeaders(std::move(keyed));
        const QUrl url = uriforGetMethod(QStringLiteral("api/v1/Attachment"));
        co_return co_await APIProvider::postFile(url, std::move(fields), std::move(file), std::move(headers));
    } catch (...) {
        Errorlog::capture(QStringLiteral("APIManager"), QStringLiteral("postFile"), QStringLiteral("apimanager"),
                          Errorlog::currentErrorText(), QString());
        throw;
    }
}

QUrl APIManager::uriforGetMethod(const QString &path, const PathParameter &parameter)
{
    const AppSettings &settings = AppSettings::instance();
    const QString baseURL = settings.getValue(QStringLiteral("baseurl"));
    QUrl url;
    url.setScheme(settings.useHttps() ? QStringLiteral("https") : QStringLiteral("http"));
    url.setAuthority(baseURL, QUrl::StrictMode);
    QString fullPath = QLatin1Char('/') + encodedPath(path);
    if (!parameter.isEmpty())
        fullPath += QLatin1Char('/') + parameter.encoded();
    url.setPath(fullPath, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        throw ConfigurationError("configuration value \"baseurl\" is not a host with an optional port: \""
                                 + baseURL.toStdString() + "\"");
    return url;
}

QCoro::Task<Headers> APIManager::addHeaders(Headers headers)
{
    headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    const std::optional<QString> token = co_await TulvoLocalStorage::readFromStore(QStringLiteral("token"));
    headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.value_or(QStringLiteral("0")).toUtf8()));
    co_return headers;
}
