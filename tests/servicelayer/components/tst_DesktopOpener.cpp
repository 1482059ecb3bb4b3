#include "servicelayer/components/DesktopOpener.h"

#include "servicelayer/datafolder/AppPaths.h"
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The process identifiers of this program's children that have not been
// reaped yet (running or ended); empty where the system does not list them.
QSet<QString> childProcesses()
{
    QSet<QString> children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly))
            for (const QString &pid : QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts))
                children.insert(pid);
    }
    return children;
}
} // namespace

class TestDesktopOpener : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void openerGetsOneAbsoluteArgument()
    {
        QStringList opened;
        DesktopOpener::setOpener([&opened](const QString &target) {
            opened << target;
            return true;
        });
        DesktopOpener::navigateURL("http://127.0.0.1/about");
        DesktopOpener::navigateURL("-rf report.pdf");
        awaitTask(DesktopOpener::openFileFromWindows("/tmp/a b.pdf"));
        DesktopOpener::setOpener({});
        QCOMPARE(opened, (QStringList{"http://127.0.0.1/about", QDir::current().absoluteFilePath("-rf report.pdf"),
                                      "/tmp/a b.pdf"}));
    }

    // A saved file that no program takes is named to the user, with its
    // absolute path and the screen that asked; one a program took is not.
    void aSavedFileNoProgramTookIsNamed_data()
    {
        QTest::addColumn<bool>("programTakesIt");
        QTest::newRow("a program takes it") << true;
        QTest::newRow("no program") << false;
    }
    void aSavedFileNoProgramTookIsNamed()
    {
        QFETCH(bool, programTakesIt);
        QStringList opened;
        DesktopOpener::setOpener([&](const QString &target) {
            opened << target;
            return programTakesIt;
        });
        QList<std::pair<QObject *, QString>> notices;
        DesktopOpener::setSavedFileNotice([&](QObject *context, const QString &path) { notices.append({context, path}); });
        const bool answer = awaitTask(DesktopOpener::openSavedFile(QStringLiteral("export.xlsx"), this));
        DesktopOpener::setOpener({});
        DesktopOpener::setSavedFileNotice({});
        const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("export.xlsx"));
        QCOMPARE(answer, programTakesIt);
        QCOMPARE(opened, QStringList{absolute});
        if (programTakesIt) {
            QVERIFY(notices.isEmpty());
            return;
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.front().first == this);
        QCOMPARE(notices.front().second, absolute);
    }

    // The desktop's opener is judged by its exit code, awaited without
    // blocking; one still running after the grace has handed the file on.
    void theDesktopOpenerIsJudgedByItsExitCode_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("runsMs"); // how long the program itself runs
        QTest::newRow("exit code 0") << "sh" << QStringList{"-c", "exit 0"} << true << 0;
        QTest::newRow("no program for the type (3)") << "sh" << QStringList{"-c", "exit 3"} << false << 0;
        QTest::newRow("the action failed (4)") << "sh" << QStringList{"-c", "exit 4"} << false << 0;
        QTest::newRow("killed") << "sh" << QStringList{"-c", "kill -9 $$"} << false << 0;
        QTest::newRow("the opener is missing") << "tulvo-no-such-opener" << QStringList{"/tmp/a.pdf"} << false << 0;
        QTest::newRow("still running: the viewer") << "sh" << QStringList{"-c", "sleep 3; exit 4"} << true << 3000;
        QTest::newRow("much output") << "sh" << QStringList{"-c", "head -c 1000000 /dev/zero; exit 0"} << true << 0;
    }
    void theDesktopOpenerIsJudgedByItsExitCode()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, taken);
        QFETCH(int, runsMs);
        const QSet<QString> before = childProcesses();
        QElapsedTimer clock;
        clock.start();
        bool ticked = false;
        QTimer::singleShot(0, [&ticked] { ticked = true; });
        QCOMPARE(awaitTask(DesktopOpener::runOpener(program, arguments, std::chrono::milliseconds(1000))), taken);
        QVERIFY(clock.elapsed() < 2500); // never waits for the viewer to close
        QVERIFY(ticked);                 // the event loop ran meanwhile
        // A program left running ends on its own (its late exit code no
        // longer counts): wait until it has ended and been reaped, which is
        // when its late exit is handled, and the handler's clean-up has run.
        QVERIFY(TestWait::waitFor([&before] { return (childProcesses() - before).isEmpty(); }, runsMs + 10000));
        QCoreApplication::processEvents();  // the exit's handler
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestDesktopOpener)
#include "tst_DesktopOpener.moc"
