/*
 * Runs a server binary as a child process of the test and talks to it over HTTP or HTTPS. A start
 * first stops any earlier child, then learns the port from the first line the new one prints. The
 * port and the list of authorities then decide each address built here, both for the program's
 * settings and for the helper's own requests. The inspection calls all end in one blocking POST,
 * which turns a failure into a null Json.
 */
#include "StandinServer.h"

#include "TestPaths.h"

#include "servicelayer/configuration/AppSettings.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

StandinServer::~StandinServer()
{
    stop();
}

bool StandinServer::start(const QStringList &extraArgs)
{
    stop();
    _process = std::make_unique<QProcess>();
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes or is stopped by a sanitizer takes its server with it:
    // a server left running would hold the test's output open until CTest's time-out.
    _process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process->start(QStringLiteral(TULVO_STANDIN_SERVER), QStringList{"--port", "0"} + extraArgs);
    if (!_process->waitForStarted(10000))
        return false;
    const QRegularExpression listening(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)"));
    QDeadlineTimer deadline(10000);
    // canReadLine() stays false until a whole line has arrived, so the port is not read from half
    // a number. One deadline covers all the waiting, and a child that exits early ends it at once.
    while (!_process->canReadLine()) {
        if (deadline.hasExpired() || _process->state() != QProcess::Running)
            return false;
        _process->waitForReadyRead(int(deadline.remainingTime()));
    }
    const auto match = listening.match(QString::fromUtf8(_process->readLine()));
    // A line ending in ":43125" gives 43125. A number over 65535 makes toUShort() return 0, which
    // counts as a failed start.
    _port = match.hasMatch() ? match.captured(1).toUShort() : 0;
    return _port != 0;
}

bool StandinServer::startTls(const QString &certificateFile, const QString &keyFile,
                             const QList<QSslCertificate> &authorities)
{
    // The authorities are stored only after start(), because the stop() inside it clears them. The
    // list must not be empty: isTls(), and with it the scheme, is read from it.
    const bool started = start({QStringLiteral("--tls-certificate"), certificateFile, QStringLiteral("--tls-key"), keyFile});
    if (started)
        _authorities = authorities;
    return started;
}

void StandinServer::stop()
{
    _authorities.clear();
    if (!_process)
        return;
    _process->terminate();
    if (!_process->waitForFinished(5000)) {
        _process->kill();
        _process->waitForFinished(5000);
    }
    _process.reset();
    _port = 0;
}

QString StandinServer::baseUrl() const
{
    return QStringLiteral("127.0.0.1:%1").arg(_port);
}

void StandinServer::pointAppSettingsAtIt(const QString &apiTimeoutSeconds) const
{
    const std::string base = baseUrl().toStdString();
    // "baseurl" carries no scheme, so "secureapi" passes it on separately, while the web pages get
    // it as a prefix. Call this after a successful start, as the port is 0 before.
    const std::string web = scheme().toStdString() + "://" + base;
    AppSettings::instance().loadFromMap({{"baseurl", base},
                                         {"secureapi", isTls() ? "true" : "false"},
                                         {"apiTimeoutSeconds", apiTimeoutSeconds.toStdString()},
                                         {"buildnumber", "test-build"},
                                         {"ssourl", web + "/register"},
                                         {"quorbitaneurl", web + "/about"},
                                         {"uploadfilesize", "10"},
                                         {"ipaddressurl", web + "/ip"}});
}

bool StandinServer::control(const Json &command) const
{
    return !controlAnswer(command).is_null();
}

Json StandinServer::received(const QString &path) const
{
    return controlAnswer({{"received", path.toStdString()}});
}

Json StandinServer::requests() const
{
    return controlAnswer({{"requests", true}});
}

Json StandinServer::lastRequest() const
{
    const Json all = requests();
    return all.is_array() && !all.empty() ? all.back() : Json();
}

QStringList StandinServer::keysSentTo(const QString &path) const
{
    QStringList keys;
    const Json all = requests();
    // A request without a key still adds an entry, so the list is as long as the number of
    // requests to the path: k1, none, k1 give three entries.
    for (const Json &request : all.is_array() ? all : Json::array())
        if (request["path"] == path.toStdString())
            keys << (request["idempotencyKey"].is_string()
                         ? QString::fromStdString(request["idempotencyKey"].get<std::string>())
                         : QString());
    return keys;
}

Json StandinServer::controlAnswer(const Json &command) const
{
    return controlAt(QStringLiteral("__control"), command);
}

Json StandinServer::controlAt(const QString &path, const Json &command) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("%1://%2/%3").arg(scheme(), baseUrl(), path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (isTls()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(_authorities);
        request.setSslConfiguration(tls);
    }
    // Declared after the manager so that it is destroyed first: the manager is the reply's parent
    // and would otherwise delete it a second time.
    std::unique_ptr<QNetworkReply> reply(network.post(request, json::dumpBytes(command)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A limit, not a wait: the answer ends the loop. Seeding the demo data
    // under the sanitizers on a busy machine has taken more than 10 s.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // An HTTP error status sets error() too, so a refused command looks the same to the caller as
    // a time-out.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return nullptr;
    Json answer = Json::parse(reply->readAll().toStdString(), nullptr, false);
    return answer.is_discarded() ? Json() : answer;
}
