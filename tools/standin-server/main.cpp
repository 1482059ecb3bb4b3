// The stand-in qualification server: speaks the server's REST paths on
// loopback from an in-memory store, for the tests and the demo.
//
//   tulvo-standin-server [--port N] [--config standin.json] [--demo]
//                        [--tls-certificate server.pem --tls-key server.key]
//
// Port 0 (the default) picks a free port. The first line on standard output
// is "listening 127.0.0.1:PORT" once requests are accepted. Given a
// certificate (PEM, the server's first, then any intermediate ones) and its
// private key, the server speaks HTTPS only.

#include "StandinDemo.h"
#include "StandinRoutes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>
#include <unistd.h>

namespace {

// The HTTP server writes an answer's head and body one after the other. With
// Nagle's algorithm on, the body then waits for the acknowledgement of the
// head, which a client on a kept-alive connection delays by up to 40 ms: every
// request would seem to take that long. Connections are taken without it.
class NoDelayTcpServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(int(descriptor));  // the socket did not take it over
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

// HTTPS: each connection is encrypted before the HTTP server sees it, and
// taken without Nagle's algorithm as above.
QTcpServer *tlsServer(const QString &certificateFile, const QString &keyFile, QObject *parent)
{
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    QFile keyIn(keyFile);
    if (chain.isEmpty() || !keyIn.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the TLS certificate or key");
    const QByteArray keyBytes = keyIn.readAll();
    QSslKey key(keyBytes, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        throw std::runtime_error("the TLS key is neither an EC nor an RSA key in PEM form");
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);  // clients bring no certificate
    auto *server = new QSslServer(parent);
    server->setSslConfiguration(configuration);
    QObject::connect(server, &QSslServer::startedEncryptionHandshake, server,
                     [](QSslSocket *socket) { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    return server;
}

Json loadConfig(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return json::parse(file.readAll());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tulvo-standin-server"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption portOption("port", "Port on 127.0.0.1 (0 picks a free one).", "N", "0");
    QCommandLineOption configOption("config", "Configuration file with the users.", "file", ":/standin/standin.json");
    parser.addOption(portOption);
    parser.addOption(configOption);
    QCommandLineOption demoOption("demo", "Start with the demo logbooks.");
    parser.addOption(demoOption);
    QCommandLineOption certificateOption("tls-certificate", "Serve HTTPS with this certificate chain (PEM).", "file");
    QCommandLineOption keyOption("tls-key", "The private key of the TLS certificate (PEM).", "file");
    parser.addOption(certificateOption);
    parser.addOption(keyOption);
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    Json config;
    try {
        config = loadConfig(parser.value(configOption));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "configuration: %s\n", e.what());
        return 2;
    }

    StandinStore store(std::move(config));
    QHttpServer server;
    registerAllStandinRoutes(server, store);
    if (parser.isSet(demoOption))
        seedDemoLogbooks(store);
    server.setMissingHandler([&store](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        if (dispatchStandinRoute(store, request, std::move(responder)))
            return;
        standinAnswer(store, request, std::move(responder), Access::Public, [](StandinCall &) {
            return StandinReply::envelope(nullptr, 10008, Json{{"message", "Not found"}}, 404);
        });
    });

    if (parser.isSet(certificateOption) != parser.isSet(keyOption)) {
        std::fprintf(stderr, "--tls-certificate and --tls-key go together\n");
        return 2;
    }
    QTcpServer *tcpServer = nullptr;
    try {
        tcpServer = parser.isSet(certificateOption)
            ? tlsServer(parser.value(certificateOption), parser.value(keyOption), &server)
            : new NoDelayTcpServer(&server);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "TLS: %s\n", e.what());
        return 2;
    }
    const quint16 listening = tcpServer->listen(QHostAddress::LocalHost, quint16(port)) ? tcpServer->serverPort() : 0;
    if (listening == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    server.bind(tcpServer);
    std::printf("listening 127.0.0.1:%u\n", listening);
    std::fflush(stdout);
    return app.exec();
}
