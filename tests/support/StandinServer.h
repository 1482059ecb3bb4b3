#pragma once

#include "domain/model/common/Json.h"

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <memory>

// The stand-in qualification server (tools/standin-server) as a child process
// of a test: started on a free loopback port, stopped with the helper.
//
//     StandinServer server;
//     QVERIFY(server.start());
//     server.pointAppSettingsAtIt();            // the REST client now talks to it
//     server.control({{"fault", {{"status", 500}}}});  // script the next answer
class StandinServer {
public:
    StandinServer() = default;
    ~StandinServer();
    StandinServer(const StandinServer &) = delete;
    StandinServer &operator=(const StandinServer &) = delete;

    // Starts the binary and waits for its "listening" line. extraArgs go to the
    // server (e.g. "--config", path).
    bool start(const QStringList &extraArgs = {});
    // Starts it serving HTTPS only, with the certificate chain and key (PEM
    // files). The helper's own control requests trust the given authorities
    // alone; what the program trusts is the test's to set.
    bool startTls(const QString &certificateFile, const QString &keyFile, const QList<QSslCertificate> &authorities);
    void stop();

    quint16 port() const { return _port; }
    // "127.0.0.1:PORT", the form of the "baseurl" setting.
    QString baseUrl() const;
    bool isTls() const { return !_authorities.isEmpty(); }
    // "https" when serving TLS, else "http".
    QString scheme() const { return isTls() ? QStringLiteral("https") : QStringLiteral("http"); }

    // Loads a complete configuration into AppSettings that addresses this
    // server (over HTTPS when it serves TLS, else plain HTTP).
    void pointAppSettingsAtIt(const QString &apiTimeoutSeconds = QStringLiteral("10")) const;

    // POST /__control (faults, expired sessions, reset); true when accepted.
    bool control(const Json &command) const;

    // The bodies the server received on the path since the last reset, oldest
    // first (path without leading "/", segments as sent).
    Json received(const QString &path) const;
    // Every request since the last reset: {"method", "path", "body"} each.
    Json requests() const;
    // The request keys the requests to the path carried, oldest first; an
    // empty text for a request sent without one.
    QStringList keysSentTo(const QString &path) const;
    // The last request, or null when there was none.
    Json lastRequest() const;
    // POST to another control path of the server (e.g. "__control/logBookStatus");
    // its JSON answer, or null when it failed.
    Json controlAt(const QString &path, const Json &command) const;

private:
    // The answer of a control command, or null when it failed.
    Json controlAnswer(const Json &command) const;

    std::unique_ptr<QProcess> _process;
    quint16 _port = 0;
    QList<QSslCertificate> _authorities;  // set while serving TLS
};
