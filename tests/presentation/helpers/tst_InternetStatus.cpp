/*
 * Drives InternetStatus in its Probe mode against a StandinServer and listens to
 * availabilityChanged. Starting the server must yield true, stopping it false and starting it
 * again true, while an unchanged state stays silent. The server has to run, and the settings have
 * to point at it, before the status object is created.
 */
#include "presentation/helpers/InternetStatus.h"

#include "support/StandinServer.h"

#include <QSignalSpy>
#include <QtTest>

class TestInternetStatus : public QObject {
    Q_OBJECT
private slots:
    void probeReportsFirstStatusAndChanges()
    {
        StandinServer server;
        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        InternetStatus status(nullptr, InternetStatus::Source::Probe, std::chrono::milliseconds(200));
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
    }

    void destroyedWhileProbingIsSafe()
    {
        StandinServer server;
        QVERIFY(server.start());
        server.pointAppSettingsAtIt("1");
        auto *status = new InternetStatus(nullptr, InternetStatus::Source::Probe, std::chrono::milliseconds(50));
        // Waits just past one 50 ms interval, so the object is deleted close to a probe. The later
        // 300 ms let leftover events run.
        QTest::qWait(60);
        delete status;
        QTest::qWait(300);
    }
};

QTEST_GUILESS_MAIN(TestInternetStatus)
#include "tst_InternetStatus.moc"
