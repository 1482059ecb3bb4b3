#pragma once

// What the repository tests share: the stand-in server with the demo user
// logged in and the interface language stored, and readers of what the server
// received.

#include "repository/AuthLoginRepo.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "domain/model/common/RecordErrors.h"
#include "support/AwaitTask.h"
#include "support/StandinServer.h"

#include <QCoreApplication>
#include <QUrl>
#include <functional>

class RepositoryTestServer {
public:
    bool start() { return server.start(); }

    // A clean server and secure store, the demo user logged in (token stored)
    // and the language stored.
    bool prepare(const QString &language = QStringLiteral("fr"))
    {
        TulvoLocalStorage::setServiceName(
            QStringLiteral("TulvoTest-repo-%1-%2").arg(QCoreApplication::applicationPid()).arg(++_round));
        server.pointAppSettingsAtIt(QStringLiteral("5"));
        if (!server.control({{"reset", true}}))
            return false;
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("language"), language));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false")));
        const AuthLoginResponse login = awaitTask(AuthLoginRepo().validateUserLogin("demo", "demo1234"));
        return login.token.has_value();
    }

    // Scripts the next answer on the path (status and raw body).
    bool script(const QString &path, const QByteArray &body, int status = 200)
    {
        return server.control(
            {{"fault", {{"path", path.toStdString()}, {"status", status}, {"body", body.toStdString()}}}});
    }

    qint64 requestCount() const
    {
        const Json all = server.requests();
        return all.is_array() ? qint64(all.size()) : -1;
    }

    // The path of a received request split into its percent-decoded segments.
    static QStringList segments(const Json &request)
    {
        QStringList list;
        const QString path = QString::fromStdString(request.value("path", std::string()));
        for (const QString &segment : path.split(QLatin1Char('/')))
            list << QUrl::fromPercentEncoding(segment.toUtf8());
        return list;
    }

    StandinServer server;

private:
    int _round = 0;
};

// The JSON of a call's result, or the kind of its failure.
inline QString outcome(const std::function<QCoro::Task<Json>()> &call)
{
    try {
        return QString::fromStdString(awaitTask(call()).dump());
    } catch (const DataException &e) {
        return QStringLiteral("DataException: ") + QString::fromUtf8(e.what());
    } catch (const BadRequestException &) {
        return QStringLiteral("BadRequestException");
    } catch (const UnauthorisedException &) {
        return QStringLiteral("UnauthorisedException");
    } catch (const JsonTypeError &) {
        return QStringLiteral("JsonTypeError");
    } catch (const ArgumentError &) {
        return QStringLiteral("ArgumentError");
    } catch (const FormatException &) {
        return QStringLiteral("FormatException");
    } catch (const std::exception &e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
}

// A result given as JSON, nothing as the text "<nothing>".
template <class R>
Json resultJson(const std::optional<R> &result)
{
    return result ? result->toJson() : Json("<nothing>");
}

template <class R>
Json resultJson(const R &result)
{
    return result.toJson();
}

// Compares the value at the JSON pointer with the expected JSON text; an
// expected text ending in "*" compares as a prefix of the value's JSON text.
inline bool valueMatches(const Json &result, const QString &pointer, const QString &expected)
{
    const Json::json_pointer at(pointer.toStdString());
    if (!result.contains(at))
        return expected == QLatin1String("<absent>");
    const QString actual = QString::fromStdString(result.at(at).dump());
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}
