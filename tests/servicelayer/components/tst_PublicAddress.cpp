/*
 * Checks how PublicAddress::getIPAddress turns a web service's answer into an address or a
 * failure. For ordinary and bad answers, and for a silent service, the requests go to a
 * StandinServer that is told through control() how to answer the path "ip". The endless answer
 * comes from a socket server inside the test instead. Settings and faults live outside the test
 * functions, so init() puts both back before each function and each data row.
 */
#include "servicelayer/components/PublicAddress.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"
#include "support/StandinServer.h"
#include "support/TestMain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class TestPublicAddress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The process id in the name keeps two runs at the same time from using the same store
        // entries.
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-publicaddress-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(_server.start());
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    void init()
    {
        // Needed every time, since two functions below load an address or a time-out of their own
        // into the shared settings.
        _server.pointAppSettingsAtIt("2");
        _server.control({{"reset", true}});
    }
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void publicAddressMustBeAnIpAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");  // address or "failure"
        // Status 0 sets no fault, so the server gives its own answer, and a request from this
        // machine comes from 127.0.0.1.
        QTest::newRow("real answer") << 0 << QByteArray() << "127.0.0.1";
        QTest::newRow("IPv6 with line break") << 200 << QByteArray("2001:db8::7\n") << "2001:db8::7";
        // A valid address inside other text is still a failure: the answer as a whole has to be
        // the address, apart from the line break in the row above.
        QTest::newRow("HTML page") << 200 << QByteArray("<html>203.0.113.7</html>") << "failure";
        QTest::newRow("empty") << 200 << QByteArray() << "failure";
        QTest::newRow("server error") << 500 << QByteArray("203.0.113.7") << "failure";
    }
    void publicAddressMustBeAnIpAddress()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        if (status)
            QVERIFY(_server.control(
                {{"fault", {{"path", "ip"}, {"status", status}, {"body", body.toStdString()}, {"contentType", "text/plain"}}}}));
        QString result;
        try {
            result = awaitTask(PublicAddress::getIPAddress());
        } catch (const std::exception &) {
            // The rows only tell an address from a failure; which exception stands for which bad
            // answer is left open here.
            result = "failure";
        }
        QCOMPARE(result, expected);
    }

    // A lookup service that never stops answering is cut off at once: an
    // address is a few dozen characters.
    void anEndlessLookupAnswerIsStopped()
    {
        QTcpServer endless;
        QVERIFY(endless.listen(QHostAddress::LocalHost, 0));
        qint64 sent = 0;
        connect(&endless, &QTcpServer::newConnection, &endless, [&] {
            QTcpSocket *socket = endless.nextPendingConnection();
            const auto more = [socket, &sent] {
                // At most about 64 KiB wait in the socket: four chunks of 16 KiB fill an empty
                // queue, and bytesWritten calls this again once some have gone. Without the limit
                // the loop would never return to the event loop.
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
                    socket->write(QByteArray(16 * 1024, '7'));
                    sent += 16 * 1024;
                }
            };
            connect(socket, &QTcpSocket::readyRead, socket, [socket, more] {
                socket->readAll();
                // No Content-Length is given, so the client cannot refuse the answer by its
                // announced size and has to count what arrives.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
                more();
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
        });
        AppSettings::instance().loadFromMap(
            {{"ipaddressurl", QStringLiteral("http://127.0.0.1:%1/ip").arg(endless.serverPort()).toStdString()},
             {"apiTimeoutSeconds", "30"}});
        QVERIFY_THROWS_EXCEPTION(NetworkException, awaitTask(PublicAddress::getIPAddress()));
        // The sender runs in this thread too, so it keeps writing for a few
        // turns of the event loop before the abort lands (several MB on a
        // loaded machine); an answer read to its end would run to the time-out
        // and hundreds of MB.
        QVERIFY2(sent < 64 * 1024 * 1024, qPrintable(QString::number(sent)));
    }

    // The server takes the request and stays silent, so only the time-out of one second can end
    // the wait, and it has its own exception type.
    void publicAddressLookupTimesOut()
    {
        QVERIFY(_server.control({{"fault", {{"path", "ip"}, {"silent", true}}}}));
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "1"}});
        QVERIFY_THROWS_EXCEPTION(TimeoutException, awaitTask(PublicAddress::getIPAddress()));
    }

private:
    StandinServer _server;
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestPublicAddress)
#include "tst_PublicAddress.moc"
