#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/components/InternetStatus.h"

#include "support/AwaitTask.h"
#include "support/StandinServer.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

// The internet state: whether the configured server can be reached, checked
// at an interval for subscribers and by every guard's check.
class TestInternetStatus : public QObject {
    Q_OBJECT

    // Stops the server and starts it again on the same address.
    static bool startOnPort(StandinServer &server, quint16 port)
    {
        server.stop();
        // The port may not be free again at once on a busy machine.
        QDeadlineTimer deadline(15000);
        do {
            if (server.start({QStringLiteral("--port"), QString::number(port)}) && server.port() == port)
                return true;
            server.stop();
            QTest::qWait(200);
        } while (!deadline.hasExpired());
        return false;
    }

private slots:
    void probeReportsFirstStatusAndChanges()
    {
        StandinServer server;
        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        InternetReachability::setProbeInterval(std::chrono::milliseconds(200));
        InternetStatus status;
        QSignalSpy changes(&status, &InternetStatus::availabilityChanged);
        QVERIFY(changes.wait(3000));
        QCOMPARE(changes.takeFirst().at(0).toBool(), true);

        server.stop();
        QVERIFY(changes.wait(3000));
        QCOMPARE(changes.takeFirst().at(0).toBool(), false);
        QCOMPARE(status.available(), false);

        // An unchanged status is not reported again.
        QVERIFY(!changes.wait(700));

        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        QVERIFY(changes.wait(3000));
        QCOMPARE(changes.takeFirst().at(0).toBool(), true);

        // A new subscription hears the known state at once.
        InternetStatus late;
        QSignalSpy first(&late, &InternetStatus::availabilityChanged);
        QVERIFY(first.wait(1000));
        QCOMPARE(first.takeFirst().at(0).toBool(), true);
    }

    // The guards' check and the indicator give one answer: a check that finds
    // the server gone (or back) is what every subscriber reports, without
    // waiting for the next interval.
    void aGuardsCheckIsTheIndicatorsState()
    {
        StandinServer server;
        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        InternetReachability::setProbeInterval(std::chrono::hours(1));
        InternetStatus status;
        QSignalSpy changes(&status, &InternetStatus::availabilityChanged);
        QVERIFY(awaitTask(InternetCheck::internetChecker()));
        QTRY_COMPARE(status.available(), std::optional<bool>(true));
        changes.clear();

        const quint16 port = server.port();
        server.stop();
        QVERIFY(!awaitTask(InternetCheck::internetChecker()));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.takeFirst().at(0).toBool(), false);
        QCOMPARE(status.available(), false);

        QVERIFY(startOnPort(server, port));
        QVERIFY(awaitTask(InternetCheck::internetChecker()));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.takeFirst().at(0).toBool(), true);
        InternetReachability::setProbeInterval(std::chrono::seconds(15));
    }

    // A subscription destroyed while its first check is under way: the check
    // ends and reports to the ones left, and nothing touches the subscription.
    void destroyedWhileProbingIsSafe()
    {
        StandinServer server;
        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        // The server gone first, so that the check under way ends with a change.
        const quint16 port = server.port();
        server.stop();
        QVERIFY(!awaitTask(InternetReachability::instance().check()));
        QVERIFY(startOnPort(server, port));
        server.pointAppSettingsAtIt("1");
        InternetReachability::setProbeInterval(std::chrono::milliseconds(50));
        QSignalSpy changes(&InternetReachability::instance(), &InternetReachability::availabilityChanged);
        auto *status = new InternetStatus;
        // Queued after the subscription's first check starts: it is destroyed
        // while that check waits for its connection.
        QTimer::singleShot(0, [status] { delete status; });
        QVERIFY(changes.wait(10000));
        QCOMPARE(changes.takeFirst().at(0).toBool(), true);
        InternetReachability::setProbeInterval(std::chrono::seconds(15));
    }
};

TULVO_TEST_GUILESS_MAIN(TestInternetStatus)
#include "tst_InternetStatus.moc"
