/*
 * Tests the small service helpers with their surroundings replaced: a local HTTP server answers
 * the network calls, temporary folders take the files, and recording functions take the place of
 * the desktop's opener. The server and the data folder are set up once, while settings and server
 * state are renewed before each data row. Openers, notices and the documents folder are static
 * hooks outside the test object, so a test that sets one puts it back itself, before its
 * comparisons. Most calls return tasks, which awaitTask runs to their result or exception.
 */
#include "servicelayer/components/Base64Text.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/DeviationNumber.h"
#include "servicelayer/components/EntryDialogFocus.h"
#include "servicelayer/components/HelpDocuments.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/components/PublicAddress.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"
#include "support/StandinServer.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Holds just the field through which the numbering functions are checked; resetDeviationNumber
// rewrites it in place, so the test reads the results from its own rows.
struct Row {
    std::optional<QString> deviationNo;
};
QString year() { return QString::number(QDate::currentDate().year()); }

// The process identifiers of this program's children that have not been
// reaped yet (running or ended); empty where the system does not list them.
QSet<QString> childProcesses()
{
    QSet<QString> children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Linux lists children under the thread that started them, so the files of all threads are
    // merged; reading the main thread's alone could miss some.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        // A thread can end between the listing and this open, so a file that does not open is
        // skipped. The identifiers are separated by spaces, and SkipEmptyParts drops the empty
        // piece after a trailing one.
        if (list.open(QIODevice::ReadOnly))
            for (const QString &pid : QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts))
                children.insert(pid);
    }
    return children;
}
} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and once if
// there is none.
class TestCommonHelper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The process identifier gives two runs at the same time different service names, so that
        // they do not share stored values.
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-helper-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(_server.start());
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    // Runs before each data row, not just before each function. The tests below rely on it: they
    // overwrite settings and inject faults without undoing either.
    void init()
    {
        _server.pointAppSettingsAtIt("2");
        _server.control({{"reset", true}});
    }
    // Clears the override while the folder still exists; _logs deletes it when the test object is
    // destroyed.
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void publicAddressMustBeAnIpAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");  // address or "failure"
        // Status 0 is a marker for "inject no fault", so the server's normal answer is tested and
        // the body column is not used.
        QTest::newRow("real answer") << 0 << QByteArray() << "127.0.0.1";
        QTest::newRow("IPv6 with line break") << 200 << QByteArray("2001:db8::7\n") << "2001:db8::7";
        // The page contains a well-formed address, yet must fail: the answer as a whole has to be
        // an address, not merely include one.
        QTest::newRow("HTML page") << 200 << QByteArray("<html>203.0.113.7</html>") << "failure";
        QTest::newRow("empty") << 200 << QByteArray() << "failure";
        // The body alone would pass, so this row fails on the status only.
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
        // Turns an exception into the word "failure", so that one column can hold both outcomes.
        // The kind of exception is not checked here.
        try {
            result = awaitTask(PublicAddress::getIPAddress());
        } catch (const std::exception &) {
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
            // Tops up the socket's buffer in steps of 16 KiB until at least 64 KiB wait, so four
            // steps when it starts out nearly empty. Each bytesWritten signal calls it again,
            // which keeps the answer endless without letting the buffer grow without limit. The
            // counter holds bytes queued, not bytes the client has read.
            const auto more = [socket, &sent] {
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
                    socket->write(QByteArray(16 * 1024, '7'));
                    sent += 16 * 1024;
                }
            };
            connect(socket, &QTcpSocket::readyRead, socket, [socket, more] {
                socket->readAll();
                // No Content-Length is sent, so the client cannot refuse the answer by its
                // announced size; with "Connection: close" the body would end only when the
                // connection does.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
                more();
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
        });
        // The limit of 30 seconds is long enough for the cut-off by size to come well before the
        // time-out.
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

    void publicAddressLookupTimesOut()
    {
        QVERIFY(_server.control({{"fault", {{"path", "ip"}, {"silent", true}}}}));
        // One second keeps the test short, since the lookup is expected to use up the whole limit.
        AppSettings::instance().loadFromMap({{"apiTimeoutSeconds", "1"}});
        QVERIFY_THROWS_EXCEPTION(TimeoutException, awaitTask(PublicAddress::getIPAddress()));
    }

    void internetCheckReachesTheServer()
    {
        QVERIFY(awaitTask(InternetCheck::internetChecker()));
        // Port 0 lets the system pick a free port. Closing the listener again leaves a number at
        // which nothing accepts, so the connection is refused rather than left waiting.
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

    void base64Converters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");  // "!" marks a failure
        QTest::newRow("bare") << "aGVsbG8=" << QByteArray("hello");
        QTest::newRow("data address") << "data:image/png;base64,aGVsbG8=" << QByteArray("hello");
        // What stands before the last comma is dropped without having to look like a data address.
        QTest::newRow("two commas: after the last") << "a,b,aGk=" << QByteArray("hi");
        QTest::newRow("empty") << "" << QByteArray("");
        QTest::newRow("not Base64") << "@@@@" << QByteArray("!");
        // The same text with its "=" decodes to "hi", so the missing padding is the sole cause of
        // the failure.
        QTest::newRow("missing padding") << "aGk" << QByteArray("!");
    }
    void base64Converters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        if (bytes == "!") {
            QVERIFY_THROWS_EXCEPTION(FormatException, Base64Text::convertStringToBytes(text));
            return;
        }
        QCOMPARE(Base64Text::convertStringToBytes(text), std::optional<QByteArray>(bytes));
        // For the data address the last comma is at index 21, so the expected text starts at 22:
        // "aGVsbG8=".
        QCOMPARE(Base64Text::convertImageToBytes(bytes), std::optional<QString>(text.mid(text.lastIndexOf(',') + 1)));
    }

    void absentValuesStayAbsent()
    {
        // Absent is not the same as empty: the "empty" row above expects a present value of zero
        // length, this one no value at all.
        QCOMPARE(Base64Text::convertStringToBytes(std::nullopt), std::nullopt);
        QCOMPARE(Base64Text::convertImageToBytes(std::nullopt), std::nullopt);
        // Four bytes make one full group of three and one byte left over, hence the two padding
        // characters. The first byte is not ASCII, which shows that bytes are encoded as they are.
        QCOMPARE(Base64Text::convertImageToBytes(QByteArray("\x89PNG", 4)), std::optional<QString>("iVBORw=="));
    }

    void deviationNumbers()
    {
        std::vector<Row> none;
        QCOMPARE(DeviationNumber::getDeviationNumber(none, true), "IQ_DA_1_" + year());
        std::vector<Row> rows{{"OQ_DA_1_2023"}, {"OQ_DA_3_2023"}};
        // The rows carry 1 and 3, and 3 is expected again: one more than the number of rows, not
        // one more than the highest number (4), nor the first gap (2). The year is the current
        // one, not that of the rows.
        QCOMPARE(DeviationNumber::getDeviationNumber(rows, false), "OQ_DA_3_" + year());
        // Renumbers in list order and renews the year, so 1 and 3 become 1 and 2.
        DeviationNumber::resetDeviationNumber(rows, false);
        QCOMPARE(rows[0].deviationNo, "OQ_DA_1_" + year());
        QCOMPARE(rows[1].deviationNo, "OQ_DA_2_" + year());
        // An absent list is logged and gives empty text.
        QCOMPARE(DeviationNumber::getDeviationNumber(std::optional<std::vector<Row>>(), true), QString());
    }

    void openerGetsOneAbsoluteArgument()
    {
        QStringList opened;
        DesktopOpener::setOpener([&opened](const QString &target) {
            opened << target;
            return true;
        });
        DesktopOpener::navigateURL("http://127.0.0.1/about");
        // A relative name is made absolute, so it starts with the folder and its leading dash
        // cannot be taken for an option by the program that receives it. The web address before it
        // passes unchanged.
        DesktopOpener::navigateURL("-rf report.pdf");
        awaitTask(DesktopOpener::openFileFromWindows("/tmp/a b.pdf"));
        // The recorder refers to a local list, so it has to be removed before the function
        // returns. A failed QCOMPARE returns at once, hence the removal comes first.
        DesktopOpener::setOpener({});
        QCOMPARE(opened, (QStringList{"http://127.0.0.1/about", QDir::current().absoluteFilePath("-rf report.pdf"),
                                      "/tmp/a b.pdf"}));
    }

    void everyHelpDocumentIsAReadablePdf_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("language");
        for (const QString language : {"de", "en", "es", "fr", "it"}) {
            // Five languages with four topics and one risk analysis each make 25 rows. The topics'
            // paths come from helpDocument, so its mapping is tested along with the files; the
            // risk analysis path is spelled out.
            for (const QString topic : {"logbook", "iq", "iqstep7", "oq"})
                QTest::newRow(qPrintable(topic + "_" + language))
                    << HelpDocuments::helpDocument(topic, language).first << language;
            QTest::newRow(qPrintable("riskanalysis_" + language))
                << "genericriskanalysis/iqstep7_riskanalysis_" + language + ".pdf" << language;
        }
    }
    void everyHelpDocumentIsAReadablePdf()
    {
        QFETCH(QString, asset);
        QByteArray bytes = awaitTask(HelpDocuments::readFileDataFromAsset(asset));
        // The buffer reads the byte array in place and the document reads from the buffer.
        // Declared in this order they are destroyed in reverse, so neither source goes away too
        // early.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        // Extractable text shows that the page has real content; an empty page would pass the two
        // checks above.
        QVERIFY(pdf.getAllText(0).text().size() > 100);
    }

    void openHelpInfoCopiesAndOpens_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("fileName");  // empty: nothing opens
        QTest::newRow("oq in French") << "fr" << "oq" << "OQ_fr.pdf";
        QTest::newRow("logbook in German") << "de" << "logbook" << "Logbook_de.pdf";
        QTest::newRow("iq step 7 in Italian") << "it" << "iqstep7" << "IQStep7_it.pdf";
        QTest::newRow("iq in Spanish") << "es" << "iq" << "IQ_es.pdf";
        QTest::newRow("unknown topic") << "en" << "dq" << "";
        QTest::newRow("language never stored") << "0" << "oq" << "";
        // The language becomes part of the file name, as in "OQ_fr.pdf", so a value with path
        // parts must neither open anything nor leave a file behind.
        QTest::newRow("language that is a path") << "../../evil" << "oq" << "";
    }
    void openHelpInfoCopiesAndOpens()
    {
        QFETCH(QString, language);
        QFETCH(QString, topic);
        QFETCH(QString, fileName);
        // A new folder for each row, so the listings below show just what this row wrote.
        QTemporaryDir documents;
        HelpDocuments::setDocumentsFolderOverride(documents.path());
        QStringList opened;
        DesktopOpener::setOpener([&opened](const QString &target) {
            opened << target;
            return true;
        });
        // openHelpInfo is given only the topic and takes the language from the store, so the write
        // has to be finished first.
        awaitTask(TulvoLocalStorage::writeToStore("language", language));
        awaitTask(HelpDocuments::openHelpInfo(topic));
        awaitTask(HelpDocuments::openHelpInfo(topic));  // a second copy replaces the first
        DesktopOpener::setOpener({});
        HelpDocuments::setDocumentsFolderOverride({});
        if (fileName.isEmpty()) {
            QVERIFY(opened.isEmpty());
            QCOMPARE(QDir(documents.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
            return;
        }
        const QString path = documents.filePath(fileName);
        QCOMPARE(opened, (QStringList{path, path}));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), awaitTask(HelpDocuments::readFileDataFromAsset(
                                     HelpDocuments::helpDocument(topic, language).first)));
        // Exactly one file after two calls: the second made no numbered copy and left no temporary
        // file.
        QCOMPARE(QDir(documents.path()).entryList(QDir::Files), QStringList{fileName});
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
        // A relative name goes in, while the opener and the notice must both see the absolute one.
        // The test object serves as the context, to be recognised by its pointer below.
        const bool answer = awaitTask(DesktopOpener::openSavedFile(QStringLiteral("export.xlsx"), this));
        DesktopOpener::setOpener({});
        DesktopOpener::setSavedFileNotice({});
        const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("export.xlsx"));
        QCOMPARE(answer, programTakesIt);
        // Comparing the whole list also proves that the opener was asked just once, whatever it
        // answered.
        QCOMPARE(opened, QStringList{absolute});
        if (programTakesIt) {
            QVERIFY(notices.isEmpty());
            return;
        }
        // Has to stay ahead of front(), which needs a non-empty list; a failure here leaves the
        // function.
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.front().first == this);
        QCOMPARE(notices.front().second, absolute);
    }

    // The help document's copy is named when no program opens it.
    void anUnopenedHelpDocumentIsNamed()
    {
        QTemporaryDir documents;
        HelpDocuments::setDocumentsFolderOverride(documents.path());
        DesktopOpener::setOpener([](const QString &) { return false; });
        QStringList notices;
        DesktopOpener::setSavedFileNotice([&](QObject *, const QString &path) { notices << path; });
        awaitTask(TulvoLocalStorage::writeToStore("language", "de"));
        awaitTask(HelpDocuments::openHelpInfo(QStringLiteral("oq"), this));
        DesktopOpener::setOpener({});
        DesktopOpener::setSavedFileNotice({});
        HelpDocuments::setDocumentsFolderOverride({});
        QCOMPARE(notices, QStringList{documents.filePath(QStringLiteral("OQ_de.pdf"))});
        // The refused copy must still be on disk, or the notice would name a file the user cannot
        // find.
        QVERIFY(QFileInfo(notices.front()).isFile());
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
        // "$$" is the shell's own process identifier, so it ends by a signal and not by an exit
        // code.
        QTest::newRow("killed") << "sh" << QStringList{"-c", "kill -9 $$"} << false << 0;
        QTest::newRow("the opener is missing") << "tulvo-no-such-opener" << QStringList{"/tmp/a.pdf"} << false << 0;
        // Sleeps past the grace of 1000 ms, so the answer is already "taken" when the exit code 4
        // arrives.
        QTest::newRow("still running: the viewer") << "sh" << QStringList{"-c", "sleep 3; exit 4"} << true << 3000;
        // A million bytes are more than a pipe normally holds. Output left unread in one would
        // stall the program, and the wait for its end below would run out.
        QTest::newRow("much output") << "sh" << QStringList{"-c", "head -c 1000000 /dev/zero; exit 0"} << true << 0;
    }
    void theDesktopOpenerIsJudgedByItsExitCode()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, taken);
        QFETCH(int, runsMs);
        // Children that already exist are subtracted later, so only the program started here is
        // waited for. Where children are not listed, both sets are empty and that wait ends at
        // once.
        const QSet<QString> before = childProcesses();
        QElapsedTimer clock;
        clock.start();
        bool ticked = false;
        // Fires only if the event loop runs, so a blocking wait inside runOpener would leave the
        // flag false.
        QTimer::singleShot(0, [&ticked] { ticked = true; });
        QCOMPARE(awaitTask(DesktopOpener::runOpener(program, arguments, std::chrono::milliseconds(1000))), taken);
        // The bound lies between the grace of 1000 ms and the 3000 ms of the sleeping row, so
        // waiting for that program's end would fail here.
        QVERIFY(clock.elapsed() < 2500); // never waits for the viewer to close
        QVERIFY(ticked);                 // the event loop ran meanwhile
        // A program left running ends on its own (its late exit code no
        // longer counts): wait until it has ended and been reaped, which is
        // when its late exit is handled, and the handler's clean-up has run.
        QVERIFY(QTest::qWaitFor([&before] { return (childProcesses() - before).isEmpty(); }, runsMs + 10000));
        QCoreApplication::processEvents();  // the exit's handler
        // processEvents() does not carry out deleteLater() requests, so they are delivered
        // explicitly, after the handler that may have posted them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The accessory dialog: four default rows, the last at index 3.
    void autofocusOfTheTwoFieldEntryDialogs_data()
    {
        QTest::addColumn<std::optional<int>>("index");
        QTest::addColumn<bool>("isNewEntry");
        QTest::addColumn<bool>("firstField");
        QTest::addColumn<bool>("secondField");
        QTest::newRow("new entry") << std::optional<int>() << true << true << false;
        QTest::newRow("new entry, an index given") << std::optional<int>(2) << true << true << false;
        QTest::newRow("default row 2") << std::optional<int>(2) << false << false << true;
        QTest::newRow("last default row") << std::optional<int>(3) << false << false << true;
        QTest::newRow("row 4, the first own row") << std::optional<int>(4) << false << true << false;
        QTest::newRow("row 5") << std::optional<int>(5) << false << true << false;
        QTest::newRow("no index counts as 0") << std::optional<int>() << false << false << true;
    }
    void autofocusOfTheTwoFieldEntryDialogs()
    {
        QFETCH(std::optional<int>, index);
        QFETCH(bool, isNewEntry);
        QFETCH(bool, firstField);
        QFETCH(bool, secondField);
        // The 3 is the index of the last default row, and the final argument picks the field asked
        // about: 0 for the first, 1 for the second.
        QCOMPARE(getAutofocusStatus(index, 3, isNewEntry, 0), firstField);
        QCOMPARE(getAutofocusStatus(index, 3, isNewEntry, 1), secondField);
    }

private:
    StandinServer _server;
    // The data folder override points here from initTestCase() to cleanupTestCase(), so the folder
    // has to live as long as the test object.
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestCommonHelper)
#include "tst_CommonHelper.moc"
