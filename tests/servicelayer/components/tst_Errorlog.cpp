/*
 * Checks an error log that appends entries to one text file per month and, when a screen is
 * passed, also tells the user. init() gives each row a new data folder and installs hooks that
 * write event names into _events, so the tests read the file for what was logged and the list for
 * what was shown, in order. Most failures are thrown and captured inside a catch block, where the
 * log can still examine the exception itself. cleanup() takes out the clock, the hooks and the
 * folder override, which are shared by the whole process.
 */
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The failures the error log meets, by name.
[[noreturn]] void throwFailure(const QString &name)
{
    // Code 10014 with status 401 counts as an ended session, and so does 10008 with 401. The same
    // 10008 with status 403 does not.
    if (name == "expired")
        throw UnauthorisedException(R"({"responseCode":10014,"error":{"message":"Session expired"}})", 401);
    if (name == "unknown session")
        throw UnauthorisedException(R"({"responseCode":10008,"error":{"message":"Unauthorized"}})", 401);
    if (name == "forbidden")
        throw UnauthorisedException(R"({"responseCode":10008})", 403);
    if (name == "no internet")
        throw DataException("No Internet connection");
    if (name == "server error")
        throw DataException("Error occured while Communication with Server with StatusCode : 500");
    if (name == "time-out")
        throw TimeoutException();
    // The code of this answer is 10500 and 10014 appears only in its message, so a search through
    // the text would wrongly report an expired session. The two local failures below carry such
    // digits for the same reason.
    if (name == "refused naming 10014")
        throw BadRequestException(R"({"responseCode":10500,"error":{"message":"attachment 10014 is unknown"}})");
    if (name == "local 10014")
        throw std::runtime_error("the local attachment 10014 cannot be read");
    if (name == "local 1001")
        throw std::runtime_error("row 1001 failed: Unauthorised: {\"responseCode\":10014}1003");
    // An unknown name throws as well, since a function marked noreturn must not return.
    throw std::logic_error("no such failure");
}

QString readAll(const QString &path)
{
    // A file that cannot be opened gives empty text, so a missing log shows up as a failed check
    // in the test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
const QString rule(120, '=');
} // namespace

class TestErrorlog : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row. The loader's dismissal is recorded along with the messages, which lets
    // the expected lists check that it comes first.
    void init()
    {
        _temp = std::make_unique<QTemporaryDir>();
        AppPaths::setDataFolderOverride(_temp->path());
        _events.clear();
        LoaderHook::install({}, [this](QObject *) { _events << "dismiss"; });
        Errorlog::installUserInterface(
            {[this](QObject *) { _events << "expired"; },
             [this](QObject *, bool communication) { _events << (communication ? "communication" : "internal"); }});
    }
    void cleanup()
    {
        // The hooks hold this object and the clock holds a test's time, so neither may stay
        // installed for the next row.
        Errorlog::setClock({});
        Errorlog::installUserInterface({});
        LoaderHook::install({}, {});
        AppPaths::setDataFolderOverride({});
    }

    void entriesAppendToTheMonthsFile()
    {
        // 00:15:09 is written with the hour 24.
        const QDateTime t(QDate(2024, 3, 1), QTime(0, 15, 9));
        Errorlog::setClock([t] { return t; });
        Errorlog::capture("dashboard widget", "_load", "dashboard", "Unauthorised: {\"x\":1}1003", "#0 main");
        Errorlog::capture("APIManager", "get", "apimanager", "Fehler ä", "");

        // The month in the file name is the system locale's short name in lower case, so it is
        // computed and not written out. With an English locale the file is
        // TulvoErrorLogmar_2024.txt.
        const QString month = QLocale::system().toString(QDate(2024, 3, 1), "MMM").toLower();
        const QString path = _temp->filePath("TulvoErrorLog/TulvoErrorLog" + month + "_2024.txt");
        QCOMPARE(Errorlog::filePath(t), path);
        // An entry has no line break after its closing rule. The next one begins with a space and
        // a line break of its own, which is why first and second can be joined directly.
        const QString first = " \n01-03-2024 24-15-09 \n" + rule
            + " \nEvent name -----> dashboard widget \nMethod name -----> _load \nFile name -----> dashboard"
              " \nException -----> Unauthorised: {\"x\":1}1003 \n#0 main \n"
            + rule;
        const QString second = " \n01-03-2024 24-15-09 \n" + rule
            + " \nEvent name -----> APIManager \nMethod name -----> get \nFile name -----> apimanager"
              " \nException -----> Fehler ä \n";
        const QString text = readAll(path);
        QVERIFY(text.startsWith(first + second));
        QVERIFY(text.endsWith(" \n" + rule));
        // Without a given trace the entry gets the caller's stack.
        QVERIFY(text.mid((first + second).size()).startsWith(" 0# "));
    }

    // The trace is taken where the failure was caught, not passed by every caller.
    void anEntryRecordsTheStackWhereTheFailureWasCaught()
    {
        failAndCapture();
        const QString text = readAll(Errorlog::filePath(QDateTime::currentDateTime()));
        const qsizetype start = text.indexOf("Exception -----> stack test \n");
        QVERIFY(start >= 0);
        // Dropping the first line removes the rest of the exception line, so frames[0] is the top
        // of the trace. It must be the function that caught the failure, which means the log
        // leaves its own frames out.
        const QStringList frames = text.mid(start).split('\n').mid(1);
        QVERIFY2(frames.size() > 3, qPrintable(text));
        QVERIFY2(frames[0].contains("failAndCapture"), qPrintable(frames[0]));
        QVERIFY2(!text.contains("Errorlog::capture"), qPrintable(text));
    }

    void hoursAndMonths_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("stamp");
        // Hour 0 is written as 24 while the date stays the same, so the first second of 31
        // December reads 31-12-2024 24-00-00. The other hours keep their two digits.
        QTest::newRow("midnight hour") << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)) << "31-12-2024 24-00-00";
        QTest::newRow("morning") << QDateTime(QDate(2024, 12, 31), QTime(1, 2, 3)) << "31-12-2024 01-02-03";
        QTest::newRow("noon") << QDateTime(QDate(2025, 1, 1), QTime(12, 0, 0)) << "01-01-2025 12-00-00";
        QTest::newRow("evening") << QDateTime(QDate(2025, 1, 1), QTime(23, 59, 59)) << "01-01-2025 23-59-59";
    }
    void hoursAndMonths()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, stamp);
        Errorlog::setClock([time] { return time; });
        Errorlog::capture("s", "m", "f", "e", "t");
        const QString text = readAll(Errorlog::filePath(time));
        QVERIFY2(text.startsWith(" \n" + stamp + " \n"), qPrintable(text.left(40)));
        // The year in the file name comes from the given time, so the rows of 2024 and 2025 go to
        // different files.
        QVERIFY(Errorlog::filePath(time).endsWith(time.toString("_yyyy") + ".txt"));
    }

    // What the user is told follows the failure's kind and the server's
    // answer code, never digits in a text.
    void userIsToldOnlyWithAContext_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<bool>("isPopup");
        QTest::addColumn<QStringList>("events");
        // Without a screen nothing is told, and the loader is not dismissed either. With one, the
        // loader goes first and a single message follows. In a popup an ended session is still
        // told, but a communication error is not.
        QTest::newRow("no context") << "no internet" << false << false << QStringList();
        QTest::newRow("session expired") << "expired" << true << false << QStringList{"dismiss", "expired"};
        QTest::newRow("expired in a popup") << "expired" << true << true << QStringList{"dismiss", "expired"};
        QTest::newRow("unknown session") << "unknown session" << true << false << QStringList{"dismiss", "expired"};
        QTest::newRow("forbidden") << "forbidden" << true << false << QStringList{"dismiss", "internal"};
        QTest::newRow("communication") << "no internet" << true << false << QStringList{"dismiss", "communication"};
        QTest::newRow("server error") << "server error" << true << false << QStringList{"dismiss", "communication"};
        // A time-out is told as an internal error, unlike the two DataException rows above it.
        QTest::newRow("time-out") << "time-out" << true << false << QStringList{"dismiss", "internal"};
        QTest::newRow("a refusal naming 10014") << "refused naming 10014" << true << false
                                                << QStringList{"dismiss", "internal"};
        QTest::newRow("a local 10014") << "local 10014" << true << false << QStringList{"dismiss", "internal"};
        QTest::newRow("a local text with codes") << "local 1001" << true << false << QStringList{"dismiss", "internal"};
        QTest::newRow("popup hides loader only") << "no internet" << true << true << QStringList{"dismiss"};
    }
    void userIsToldOnlyWithAContext()
    {
        QFETCH(QString, failure);
        QFETCH(bool, withContext);
        QFETCH(bool, isPopup);
        QFETCH(QStringList, events);
        QObject screen;
        try {
            throwFailure(failure);
        } catch (...) {
            // The text says nothing reliable about the kind of failure, so that has to come from
            // the exception being handled. The call therefore belongs inside the catch block.
            Errorlog::capture("s", "m", "f", Errorlog::currentErrorText(), "", withContext ? &screen : nullptr,
                              isPopup);
        }
        QCOMPARE(_events, events);
        // A failure caught earlier tells the same.
        _events.clear();
        // An exception_ptr keeps the exception alive after its catch block has ended, and
        // captureFailure() takes the failure from it. Clearing _events first keeps the two results
        // apart.
        std::exception_ptr caught;
        try {
            throwFailure(failure);
        } catch (...) {
            caught = std::current_exception();
        }
        Errorlog::captureFailure("s", "m", "f", caught, withContext ? &screen : nullptr, isPopup);
        QCOMPARE(_events, events);
    }

    // A text alone, outside a catch block, is never read for codes.
    void aTextAloneIsNeverReadForCodes()
    {
        QObject screen;
        // No exception is being handled here, so the codes in the text count for nothing and the
        // internal message is shown.
        Errorlog::capture("s", "m", "f", "Unauthorised: {\"responseCode\":10014}1003 1001", "", &screen);
        QCOMPARE(_events, (QStringList{"dismiss", "internal"}));
    }

    void failuresNeverReachTheCaller()
    {
        // The data folder cannot be created below a plain file.
        QFile blocker(_temp->filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The log cannot write its entry below a plain file, and the session hook installed next
        // throws as well. An exception that escaped capture() would make this test fail.
        AppPaths::setDataFolderOverride(blocker.fileName() + "/data");
        Errorlog::installUserInterface({[](QObject *) { throw std::runtime_error("dialog failed"); }, {}});
        QObject screen;
        try {
            throwFailure("expired");
        } catch (...) {
            Errorlog::capture("s", "m", "f", Errorlog::currentErrorText(), "", &screen);
        }
        // The throwing hook replaced the one that records "expired", so the loader's dismissal is
        // the only event left.
        QCOMPARE(_events, QStringList{"dismiss"});
    }

    // A full disk and a refused server certificate are told by their kind,
    // whatever digits their texts hold; in a popup nothing is told; without
    // the hook the error message stands in.
    void failuresOfTheirOwnKindAreToldAsSuch_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("isPopup");
        QTest::addColumn<bool>("hooked");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("database full") << "database" << false << true << QStringList{"dismiss", "disk full"};
        QTest::newRow("file full") << "file" << false << true << QStringList{"dismiss", "disk full"};
        QTest::newRow("certificate") << "certificate" << false << true << QStringList{"dismiss", "untrusted"};
        QTest::newRow("in a popup") << "database" << true << true << QStringList{"dismiss"};
        QTest::newRow("no hook") << "database, plain text" << false << false << QStringList{"dismiss", "internal"};
        QTest::newRow("other failure") << "other" << false << true << QStringList{"dismiss", "internal"};
    }
    void failuresOfTheirOwnKindAreToldAsSuch()
    {
        QFETCH(QString, failure);
        QFETCH(bool, isPopup);
        QFETCH(bool, hooked);
        QFETCH(QStringList, events);
        // The nullptr for showFailure becomes an empty std::function, which is how the "no hook"
        // row is made.
        Errorlog::installUserInterface(
            {.showSessionExpired = [this](QObject *) { _events << "expired"; },
             .showErrorMessage = [this](QObject *, bool communication) {
                 _events << (communication ? "communication" : "internal");
             },
             .showFailure = hooked ? std::function<void(QObject *, Errorlog::FailureKind)>(
                                         [this](QObject *, Errorlog::FailureKind kind) {
                                             // A kind other than DiskFull is recorded as
                                             // "untrusted", so a further kind would need a name of
                                             // its own here.
                                             _events << (kind == Errorlog::FailureKind::DiskFull ? "disk full" : "untrusted");
                                         })
                                   : nullptr});
        QObject screen;
        try {
            // The digits 10014 and 1001 are put into the text to show that the exception's type
            // decides and not its wording.
            if (failure == "database")
                throw SqliteDiskFullError(13, "database or disk is full 10014 1001");
            if (failure == "database, plain text")
                throw SqliteDiskFullError(13, "database or disk is full");
            if (failure == "file")
                throw LocalDiskFullError("cannot write /data/10014.pdf");
            if (failure == "certificate")
                throw SecureConnectionException("SecureConnectionException: refused");
            // A database error that is not about a full disk gets the general message, even with
            // the showFailure hook installed.
            throw SqliteError(1, "no such table");
        } catch (...) {
            Errorlog::capture("s", "m", "f", Errorlog::currentErrorText(), QString(), &screen, isPopup);
        }
        QCOMPARE(_events, events);
    }

    void errorTextOfCaughtExceptions()
    {
        try {
            throw std::runtime_error("broken 1001");
        } catch (...) {
            QCOMPARE(Errorlog::currentErrorText(), QString("broken 1001"));
        }
        try {
            // An int is not a std::exception and has no what(), so a fixed text takes its place.
            throw 5;
        } catch (...) {
            QCOMPARE(Errorlog::currentErrorText(), QString("unknown error"));
        }
    }

private:
    // Kept out of line so that it has a stack frame of its own; if it were inlined, its name could
    // be missing from the top of the trace. The empty trace argument makes capture() take the
    // stack itself.
    Q_NEVER_INLINE void failAndCapture()
    {
        try {
            throw std::runtime_error("stack test");
        } catch (...) {
            Errorlog::capture("s", "m", "f", Errorlog::currentErrorText(), QString());
        }
    }

    // Held by pointer so that init() can replace the folder for each row; the old folder is
    // removed when its object is destroyed.
    std::unique_ptr<QTemporaryDir> _temp;
    QStringList _events;
};

TULVO_TEST_GUILESS_MAIN(TestErrorlog)
#include "tst_Errorlog.moc"
