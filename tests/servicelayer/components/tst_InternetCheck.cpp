/*
 * Checks that the connection test says yes while the configured server runs and quickly says no
 * when nothing listens at the address. The server's address goes into the shared application
 * settings before each test, since the test itself overwrites it.
 */
#include "servicelayer/components/InternetCheck.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"
#include "support/StandinServer.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TestInternetCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-internetcheck-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(_server.start());
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    void init()
    {
        _server.pointAppSettingsAtIt("2");
        _server.control({{"reset", true}});
    }
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void internetCheckReachesTheServer()
    {
        QVERIFY(awaitTask(InternetCheck::internetChecker()));
        // Listening on port 0 makes the system pick a free port. Once closed, that port has no
        // listener, so a connection to it is refused at once instead of running into a timeout.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        AppSettings::instance().loadFromMap({{"baseurl", QString("127.0.0.1:%1").arg(closed).toStdString()}});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!awaitTask(InternetCheck::internetChecker()));
        QVERIFY(clock.elapsed() < 1500);  // a refused connection answers at once
    }

private:
    StandinServer _server;
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestInternetCheck)
#include "tst_InternetCheck.moc"
