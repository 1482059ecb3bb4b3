// The stand-in qualification server: speaks the server's REST paths on
// loopback from an in-memory store, for the tests and the demo.
//
//   tulvo-standin-server [--port N] [--config standin.json] [--demo]
//
// Port 0 (the default) picks a free port. The first line on standard output
// is "listening 127.0.0.1:PORT" once requests are accepted.

#include "StandinDemo.h"
#include "StandinRoutes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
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

    auto *tcpServer = new NoDelayTcpServer(&server);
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
