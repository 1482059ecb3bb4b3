/*
 * Relays HTTP requests from a program on this machine to a local upstream server, and can drop the
 * Idempotency-Key header on the way. Each accepted client socket gets its own upstream socket and
 * a shared buffer; requests are parsed out of that buffer and rewritten, while answers go back as
 * raw bytes. start must succeed before the settings are pointed here, since they take the port it
 * obtained.
 */
#include "support/KeyStrippingProxy.h"

#include "servicelayer/configuration/AppSettings.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

KeyStrippingProxy::KeyStrippingProxy(QObject *parent) : QObject(parent), m_server(new QTcpServer(this)) {}

KeyStrippingProxy::~KeyStrippingProxy() = default;

bool KeyStrippingProxy::start(quint16 upstreamPort)
{
    m_upstream = upstreamPort;
    connect(m_server, &QTcpServer::newConnection, this, &KeyStrippingProxy::accept);
    // Port 0 lets the system pick a free port, so the number can be read only once listening has
    // begun.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = m_server->serverPort();
    return true;
}

quint16 KeyStrippingProxy::port() const
{
    return m_port;
}

void KeyStrippingProxy::cut()
{
    // As a stopping server does: its connections close, new ones are refused.
    m_server->close();
    // The search is recursive, so it reaches the upstream sockets too, which are children of their
    // clients.
    for (QTcpSocket *connection : findChildren<QTcpSocket *>())
        connection->disconnectFromHost();
}

bool KeyStrippingProxy::resume()
{
    // Listens on the port start obtained, so addresses already handed out stay valid after a cut.
    return m_server->listen(QHostAddress::LocalHost, m_port);
}

void KeyStrippingProxy::pointAppSettingsAtIt(const QString &apiTimeoutSeconds) const
{
    const std::string base = "127.0.0.1:" + std::to_string(port());
    AppSettings::instance().loadFromMap({{"baseurl", base},
                                         {"secureapi", "false"},
                                         {"apiTimeoutSeconds", apiTimeoutSeconds.toStdString()},
                                         {"buildnumber", "test-build"},
                                         {"ssourl", "http://" + base + "/register"},
                                         {"quorbitaneurl", "http://" + base + "/about"},
                                         {"uploadfilesize", "10"},
                                         {"ipaddressurl", "http://" + base + "/ip"}});
}

void KeyStrippingProxy::accept()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        auto *upstream = new QTcpSocket(client);
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QTcpSocket> program(client);
        upstream->connectToHost(QHostAddress::LocalHost, m_upstream);
        // Bytes that arrive before the upstream is connected wait in the buffer; the connected
        // handler below sends them.
        connect(client, &QTcpSocket::readyRead, this, [this, client, upstream, buffer] {
            *buffer += client->readAll();
            if (upstream->state() == QAbstractSocket::ConnectedState)
                forwardRequests(client, upstream, *buffer);
        });
        connect(upstream, &QTcpSocket::connected, this, [this, client, upstream, buffer] {
            forwardRequests(client, upstream, *buffer);
        });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        // The server closed: the program sees its connection close too.
        connect(upstream, &QTcpSocket::disconnected, client, [program] {
            if (program) {
                program->flush();
                program->disconnectFromHost();
            }
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

// Sends each complete request in the buffer and leaves a partial one for the next call, so split
// and back-to-back requests both work.
void KeyStrippingProxy::forwardRequests(QTcpSocket *, QTcpSocket *to, QByteArray &buffer)
{
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        QByteArray head = buffer.left(headEnd + 2);
        qint64 bodyLength = 0;
        QByteArray kept;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            const QByteArray name = trimmed.left(trimmed.indexOf(':')).trimmed().toLower();
            if (name == "idempotency-key" && m_stripsKeys) {
                ++m_keysRemoved;
                continue;
            }
            if (name == "content-length")
                bodyLength = trimmed.mid(trimmed.indexOf(':') + 1).trimmed().toLongLong();
            kept += trimmed + "\r\n";
        }
        // With the blank line's mark at 35 and a Content-Length of 5, the request is whole at 35 +
        // 4 + 5 = 44 bytes; with fewer, nothing is written and the head is parsed again later.
        if (buffer.size() < headEnd + 4 + bodyLength)
            return;
        ++m_requests;
        to->write(kept + "\r\n" + buffer.mid(headEnd + 4, bodyLength));
        buffer.remove(0, headEnd + 4 + bodyLength);
    }
}
