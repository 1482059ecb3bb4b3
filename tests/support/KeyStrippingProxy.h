#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A plain HTTP proxy on loopback in front of the stand-in server that removes
// every "Idempotency-Key" header on the way: the program then talks to a
// server that never sees its request keys, as the server of the
// specification would. Everything else passes unchanged, both ways; when the
// server closes a connection, so does the proxy towards the program.
class KeyStrippingProxy : public QObject {
    Q_OBJECT
public:
    explicit KeyStrippingProxy(QObject *parent = nullptr);
    ~KeyStrippingProxy() override;

    // Listens on a free loopback port and forwards to the upstream port.
    bool start(quint16 upstreamPort);
    quint16 port() const;
    // Points the REST client at the proxy (plain HTTP), with the time-out.
    void pointAppSettingsAtIt(const QString &apiTimeoutSeconds) const;
    // How many request heads passed, and how many of them had a key removed.
    int requests() const { return m_requests; }
    int keysRemoved() const { return m_keysRemoved; }
    // Whether keys are removed (by default they are); off, the proxy only
    // stands between, so that the server can be cut off and come back.
    void setStripsKeys(bool strips) { m_stripsKeys = strips; }
    // As if the server stopped: every open connection closes and new ones are
    // refused, until resume() listens again on the same port.
    void cut();
    bool resume();

private:
    void accept();
    // Forwards the complete requests buffered from the program, each head without the key.
    void forwardRequests(QTcpSocket *from, QTcpSocket *to, QByteArray &buffer);

    QTcpServer *m_server = nullptr;
    quint16 m_upstream = 0;
    quint16 m_port = 0;
    bool m_stripsKeys = true;
    int m_requests = 0;
    int m_keysRemoved = 0;
};
