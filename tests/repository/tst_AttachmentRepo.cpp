#include "repository/AttachmentRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/TulvoFileService.h"
#include "servicelayer/datafolder/AppPaths.h"

#include "repository/RepositoryTestServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bytes that would trip a careless multipart reader: a NUL, line breaks and
// something that looks like a boundary.
// The length comes from the literal: it holds a NUL, so strlen would stop early.
constexpr char fileText[] = "%PDF-1.4\r\n--boundary\r\n\0\x01\xff end";
// The 1 taken off is the literal's closing NUL; the NUL inside the text stays part of the bytes.
const QByteArray fileBytes(fileText, sizeof fileText - 1);

// A file that cannot be opened reads as empty text, so a log that was never written counts as one
// without entries.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Kept as raw bytes: fileBytes holds 0xff, which is not valid UTF-8 and would be replaced on the
// way through a QString.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The labels of the error log's entries, in order.
QStringList loggedEvents()
{
    QStringList events;
    const QString log = readAll(Errorlog::filePath(QDateTime::currentDateTime()));
    // An entry contributes three labels, its event, method and file name. From "Method name ----->
    // getAttachment" the part after the first arrow is kept, "getAttachment".
    for (const QString &line : log.split('\n'))
        if (line.startsWith("Event name -----> ") || line.startsWith("Method name -----> ")
            || line.startsWith("File name -----> "))
            events << line.section("-----> ", 1).trimmed();
    return events;
}

FormFields titled(const QString &title)
{
    FormFields fields;
    fields.append(qMakePair(QStringLiteral("title"), title));
    return fields;
}

FilePart filePart(const QString &name, const QByteArray &bytes)
{
    FilePart part;
    part.fileName = name;
    part.contents = bytes;
    return part;
}

} // namespace

class TestAttachmentRepo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(_server.start()); }

    // Also runs before each data row. The folders are redirected before prepare(), whose login
    // might already write to them, and prepare() points the settings at the server again after a
    // test that changed them.
    void init()
    {
        _data = std::make_unique<QTemporaryDir>();
        AppPaths::setDataFolderOverride(_data->filePath("data"));
        TulvoFileService::setDownloadDirectoryOverride(_data->filePath("documents"));
        QDir().mkpath(_data->filePath("documents"));
        QVERIFY(_server.prepare());
    }

    void cleanup()
    {
        AppPaths::setDataFolderOverride({});
        TulvoFileService::setDownloadDirectoryOverride({});
    }

    // The form keeps its title and the file's bytes; the identifier the
    // server gives fetches them back.
    void uploadThenFetch()
    {
        // The server's record holds the contents as base64, so the NUL and the 0xff can be
        // compared inside JSON.
        const TulvoResponse added = awaitTask(AttachmentRepo().addAttachment(titled("report.pdf"),
                                                                             filePart("report.pdf", fileBytes), RequestKey::generate()));
        QVERIFY(added.data.is_number_integer());
        const Json request = _server.server.lastRequest();
        QCOMPARE(request["method"], "POST");
        QCOMPARE(request["path"], "api/v1/Attachment");
        // Compares the whole object, so any further form field would fail the test.
        QCOMPARE(request["body"]["fields"], Json({{"title", "report.pdf"}}));
        QCOMPARE(request["body"]["file"]["name"], "file");
        QCOMPARE(request["body"]["file"]["fileName"], "report.pdf");
        QCOMPARE(request["body"]["file"]["contentType"], "application/octet-stream");
        QCOMPARE(request["body"]["file"]["contents"], fileBytes.toBase64().toStdString());

        const QString id = QString::number(added.data.get<qint64>());
        const FileAttachment attachment = awaitTask(AttachmentRepo().getAttachment(id));
        // The identifier has to arrive as the last segment of the path, not as a query or in the
        // body.
        QCOMPARE(RepositoryTestServer::segments(_server.server.lastRequest()),
                 QStringList({"api", "v1", "Attachment", id}));
        QVERIFY(attachment.data);
        QCOMPARE(attachment.data->fileName, "report.pdf");
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(attachment.data->fileContents.get<std::string>())),
                 fileBytes);
        QVERIFY(loggedEvents().isEmpty());
    }

    void fetchAnswers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("answer");  // empty: the server's own answer
        // 0 means that nothing is scripted and the server answers by itself.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("logged");
        QTest::newRow("unknown identifier") << "812" << QByteArray() << 0
                                            << R"({"version":"1.0","responseCode":10010,"error":{"message":"No such attachment"}})"
                                            << false;
        // A body of JSON null decodes to an envelope whose fields are all null. That is a result,
        // not a failure, so nothing is logged.
        QTest::newRow("answer null") << "812" << QByteArray("null") << 200
                                     << R"({"version":null,"responseCode":null,"error":null})" << false;
        QTest::newRow("answer a list") << "812" << QByteArray("[]") << 200 << "JsonTypeError" << true;
        // The star makes the comparison a prefix, so the kind of failure is fixed and its message
        // is not.
        QTest::newRow("server failure") << "812" << QByteArray("oops") << 500 << "DataException*" << true;
        // The slash must travel percent-encoded. Sent bare, "8/12" would give five path segments,
        // ending in "8" and "12", where the check below expects four.
        QTest::newRow("slash in the identifier") << "8/12" << QByteArray() << 0
                                                 << R"({"version":"1.0","responseCode":10010,"error":{"message":"No such attachment"}})"
                                                 << false;
    }
    void fetchAnswers()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QFETCH(bool, logged);
        // The scripted path leaves out the identifier, yet the answer is meant for the request
        // that carries it at the end.
        if (status)
            QVERIFY(_server.script("api/v1/Attachment", answer, status));
        // The coroutine uses id through the lambda's captures. That holds because outcome() awaits
        // it to the end while the lambda still exists.
        const QString result =
            outcome([&]() -> QCoro::Task<Json> { co_return (co_await AttachmentRepo().getAttachment(id)).toJson(); });
        if (expected.endsWith('*'))
            QVERIFY2(result.startsWith(expected.chopped(1)), qPrintable(result));
        else
            QCOMPARE(result, expected);
        QCOMPARE(RepositoryTestServer::segments(_server.server.lastRequest()), QStringList({"api", "v1", "Attachment", id}));
        QCOMPARE(loggedEvents(), logged ? QStringList({"AttachmentRepo", "getAttachment", "attachmentrepo"}) : QStringList());
    }

    // The file manager uploads under the file's own name only and saves what
    // it fetches, attachments and the logbook's report alike.
    void fileManagerUsesTheRepositories()
    {
        const QString folder = _data->filePath("picked");
        QDir().mkpath(folder);
        // Where a backslash is an ordinary character, this whole text is the file's name. The
        // upload must still cut it down to "report.pdf".
        const QString path = QDir(folder).filePath("C:\\Users\\dana\\report.pdf");  // as a Windows path would name it
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
        file.close();

        // The upload keeps its request key in the local database until it is answered.
        awaitTask(DBHelper::initializeSchema(_data->filePath("keys.db")));
        TulvoFileService files;
        const std::optional<QString> id = awaitTask(files.uploadFile(path, "1"));
        // Closed before the test ends, so that the database file is not held open when its
        // temporary folder is removed.
        DBHelper::closeDatabase();
        QVERIFY(id);
        const Json form = _server.server.received("api/v1/Attachment").at(0);
        QCOMPARE(form["fields"]["title"], "report.pdf");
        QCOMPARE(form["file"]["fileName"], "report.pdf");

        const std::optional<QString> saved = awaitTask(files.downloadFile(*id));
        QVERIFY(saved);
        QCOMPARE(QFileInfo(*saved).fileName(), "report.pdf");
        QCOMPARE(readBytes(*saved), fileBytes);

        // A report needs a logbook on the server. After the reset the first one gets identifier 1,
        // which the download below asks for.
        QCOMPARE(awaitTask(LogBookRepo().createLogBook({{"companyName", "Acme Lab"}}, RequestKey::generate())).data["id"], 1);
        const std::optional<QString> report = awaitTask(files.downloadLogBookDocument("1", "LB-00001.pdf"));
        QVERIFY(report);
        QVERIFY(readBytes(*report).startsWith("%PDF-"));
        // The last segment is the language, "fr" being what prepare() stores when it is given
        // none.
        QCOMPARE(RepositoryTestServer::segments(_server.server.lastRequest()),
                 QStringList({"api", "v1", "Document", "1", "fr"}));
    }

    // A lost connection is logged by the REST client and by the repository,
    // and reaches the caller as "No Internet connection".
    void lostConnectionIsLoggedTwice()
    {
        // Listening for a moment yields a port that was free. Once it is closed nothing answers
        // there, so the connection is refused at once instead of running into the timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        AppSettings::instance().loadFromMap({{"baseurl", "127.0.0.1:" + std::to_string(port)},
                                             {"secureapi", "false"},
                                             {"apiTimeoutSeconds", "5"},
                                             {"buildnumber", "test-build"},
                                             {"ssourl", "http://127.0.0.1/register"},
                                             {"quorbitaneurl", "http://127.0.0.1/about"},
                                             {"uploadfilesize", "10"}});
        const QString result = outcome([]() -> QCoro::Task<Json> {
            co_return (co_await AttachmentRepo().addAttachment(titled("report.pdf"), filePart("report.pdf", fileBytes), RequestKey::generate()))
                .toJson();
        });
        QCOMPARE(result, "DataException: Error During Communication: No Internet connection1001");
        // The inner layer logs first: three labels from the REST client's postFile, then three
        // from the repository that passes the failure on.
        QCOMPARE(loggedEvents(), QStringList({"APIManager", "postFile", "apimanager", "AttachmentRepo", "addAttachment",
                                              "attachmentrepo"}));
        QVERIFY(readAll(Errorlog::filePath(QDateTime::currentDateTime())).contains("No Internet connection1001"));
    }

private:
    RepositoryTestServer _server;
    // Held by pointer so that init() can put a new folder in its place, which removes the one
    // before.
    std::unique_ptr<QTemporaryDir> _data;
};

TULVO_TEST_GUILESS_MAIN(TestAttachmentRepo)
#include "tst_AttachmentRepo.moc"
