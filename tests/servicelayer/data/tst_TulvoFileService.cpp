/*
 * Checks how TulvoFileService names, decodes, saves, uploads and downloads files. Transfers take
 * one of two routes, chosen by the stored isOffline value unless the caller forces the local one:
 * the attachment table of a real database, or RecordingServer, which notes what it is sent and
 * gives fixed answers. init() sets the offline route and empties the documents folder before each
 * test, so a test that needs the server switches afterwards. The download folder override and the
 * AppSettings values outlive a single test, so cleanupTestCase() resets both.
 */
#include "OfflineStoreFixture.h"

#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/TulvoFileService.h"
#include "support/TestMain.h"

#include <QDir>

using namespace storetest;

namespace {

// The server side as the repositories would answer, recorded for the test.
class RecordingServer : public FileServer {
public:
    QString uploadedName;
    QByteArray uploadedBytes;
    // The id an upload is answered with; a test sets it to null to play a server that answers
    // without one.
    Json answerData = 812;

    // Only 812 has a file. Any other id gets an answer without data, not an exception. The
    // contents carry a data prefix, so a download also has to strip it.
    QCoro::Task<FileAttachment> getAttachment(QString attachmentID) override
    {
        FileAttachment answer;
        if (attachmentID == QLatin1String("812")) {
            AttachmentDetails details;
            details.fileName = QStringLiteral("server report.pdf");
            details.fileContents = "data:application/pdf;base64," + QByteArray("%PDF server").toBase64().toStdString();
            answer.data = details;
        }
        co_return answer;
    }
    QCoro::Task<TulvoResponse> addAttachment(QString fileName, QByteArray contents, RequestKey) override
    {
        uploadedName = fileName;
        uploadedBytes = contents;
        TulvoResponse answer;
        answer.data = answerData;
        co_return answer;
    }
    // Logbook 12 has a PDF, 14 an HTML error page encoded just like a report, and any other gives
    // no answer at all.
    QCoro::Task<std::optional<TulvoResponse>> getLogBookDocument(QString logBookID) override
    {
        TulvoResponse answer;
        if (logBookID == QLatin1String("12"))
            answer.data = QByteArray("%PDF-1.7 report").toBase64().toStdString();
        else if (logBookID == QLatin1String("14"))
            answer.data = QByteArray("<html><body>Internal error</body></html>").toBase64().toStdString();
        else
            co_return std::nullopt;
        co_return answer;
    }
};

// Ends the program on failure, since QVERIFY cannot be used in a function that returns a value.
// The file is closed on return, so its bytes are written out before the service reads them.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

// A file that cannot be opened reads as empty, so compare the result only with contents that are
// not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTulvoFileService : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    // Downloads land in m_documents and files to upload lie in m_picked. Kept apart, the picked
    // files neither take a name a download expects nor appear in the folder listings.
    QTemporaryDir m_documents;
    QTemporaryDir m_picked;

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        TulvoFileService::setDownloadDirectoryOverride(m_documents.path());
    }
    void init()
    {
        m_fixture.freshDatabase();
        awaitTask(TulvoLocalStorage::writeToStore("isOffline", "true"));
        // A file left by an earlier test would shift the numbering, and 'report.pdf' would be
        // saved as 'report (1).pdf'.
        for (const QString &name : QDir(m_documents.path()).entryList(QDir::Files))
            QFile::remove(m_documents.filePath(name));
    }
    void cleanupTestCase()
    {
        TulvoFileService::setDownloadDirectoryOverride({});
        AppSettings::instance().clear();
        m_fixture.tearDown();
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << 0LL << true;
        // The limit itself is still accepted: 5 MiB are 5242880 bytes, and 5242881 are refused.
        QTest::newRow("exactly 5 MiB") << 5 * 1048576LL << true;
        QTest::newRow("one byte more") << 5 * 1048576LL + 1 << false;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QCOMPARE(TulvoFileService::isWithinUploadLimit(size, 5), accepted);
    }

    void theLimitComesFromTheConfiguration()
    {
        AppSettings::instance().clear();
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, TulvoFileService::uploadLimitInMiB());
        // A value with a unit is refused as a whole, not read as 5.
        AppSettings::instance().loadFromMap(Json{{"uploadfilesize", "5 MB"}});
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, TulvoFileService::uploadLimitInMiB());
        AppSettings::instance().loadFromMap(Json{{"uploadfilesize", "5"}});
        QCOMPARE(TulvoFileService::uploadLimitInMiB(), 5);
        // Without a filter the picker offers PDF alone; a given list is kept in its order.
        QCOMPARE(TulvoFileService::pickerExtensions({}), QStringList{"pdf"});
        QCOMPARE(TulvoFileService::pickerExtensions({"xlsx", "pdf", "docx"}), QStringList({"xlsx", "pdf", "docx"}));
    }

    void namesFromOutsideStayPlainBaseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        // The backslash counts as a separator on every platform, so a Windows path is cut to its
        // last part on Linux too.
        QTest::newRow("windows path") << R"(C:\Users\a\Docs\report.pdf)" << "report.pdf";
        QTest::newRow("climbing out") << "../../.config/autostart/run.desktop" << "run.desktop";
        QTest::newRow("mixed separators") << R"(..\../x\evil.sh)" << "evil.sh";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        // Names that leave nothing usable after the last separator fall back to 'download'.
        QTest::newRow("dot dot") << ".." << "download";
        QTest::newRow("dot") << "." << "download";
        QTest::newRow("trailing separator") << "reports/" << "download";
        QTest::newRow("empty") << "" << "download";
        QTest::newRow("control characters") << QString("a\nb\tc.pdf") << "abc.pdf";
        QTest::newRow("umlauts kept") << "Prüfprotokoll Waage 2.pdf" << "Prüfprotokoll Waage 2.pdf";
    }

    void namesFromOutsideStayPlainBaseNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(TulvoFileService::safeFileName(name), safe);
    }

    void savingNeverReplacesAFile()
    {
        TulvoFileService files;
        const QString first = files.saveFile("one", "report.pdf");
        // The number goes before the extension, or at the end of a name that has none, as with
        // 'LICENSE (1)' below.
        const QString second = files.saveFile("two", "report.pdf");
        const QString third = files.saveFile("three", "report.pdf");
        QCOMPARE(first, m_documents.filePath("report.pdf"));
        QCOMPARE(second, m_documents.filePath("report (1).pdf"));
        QCOMPARE(third, m_documents.filePath("report (2).pdf"));
        QCOMPARE(readFile(first), QByteArray("one"));
        QCOMPARE(readFile(second), QByteArray("two"));
        QCOMPARE(files.lastSavedPath(), third);
        // Help texts share the folder with other saves, so this file takes the name and the next
        // LICENSE gets a number.
        QCOMPARE(files.saveHelpInfo("help", "LICENSE"), m_documents.filePath("LICENSE"));
        QCOMPARE(files.saveFile("x", "LICENSE"), m_documents.filePath("LICENSE (1)"));

        // Written only inside the folder, whatever the name says.
        const QString outside = files.saveFile("bad", "../escape.pdf");
        QCOMPARE(outside, m_documents.filePath("escape.pdf"));
        QVERIFY(!QFile::exists(QFileInfo(m_documents.path()).dir().filePath("escape.pdf")));
    }

    void onlyPickerTypesAreOpenable()
    {
        QVERIFY(TulvoFileService::isOpenable("/d/report.pdf"));
        QVERIFY(TulvoFileService::isOpenable("/d/Sheet.XLSX"));
        QVERIFY(TulvoFileService::isOpenable("/d/a.docx"));
        QVERIFY(!TulvoFileService::isOpenable("/d/run.desktop"));
        QVERIFY(!TulvoFileService::isOpenable("/d/evil.sh"));
        // Only the last extension counts, here exe; upper or lower case makes no difference.
        QVERIFY(!TulvoFileService::isOpenable("/d/report.pdf.exe"));
        QVERIFY(!TulvoFileService::isOpenable("/d/noextension"));
    }

    void contentsWithADataPrefixDecodeAlike()
    {
        // The length is given because the zero byte would otherwise end the text: nine characters
        // and two bytes make 11.
        const QByteArray bytes("%PDF-1.7 \x00\xff", 11);
        const QString bare = QString::fromLatin1(bytes.toBase64());
        QCOMPARE(TulvoFileService::decodeContents(bare), bytes);
        QCOMPARE(TulvoFileService::decodeContents("data:application/pdf;base64," + bare), bytes);
        // Everything up to the last comma is dropped, which cannot cut the contents, as Base64 has
        // no comma.
        QCOMPARE(TulvoFileService::decodeContents("a,b," + bare), bytes);
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, TulvoFileService::decodeContents("not base64!"));
    }

    void offlineUploadAndDownloadGoThroughTheLocalTable()
    {
        // A path as the Windows picker gives it: only the last part names the upload.
        const QString picked = writeFile(m_picked.filePath(R"(C:\Users\a\Docs\report.pdf)"), "%PDF-1.7 offline");
        auto server = std::make_shared<RecordingServer>();
        TulvoFileService files(server);

        const std::optional<QString> id = awaitTask(files.uploadFile(picked, ""));
        QVERIFY(id);
        // The server object is there but was not asked: the name it would have noted is still
        // empty.
        QVERIFY(server->uploadedName.isEmpty());
        const FileAttachment stored = awaitTask(LogBookData().getAttachment(id->toLongLong()));
        QCOMPARE(*stored.data->fileName, QStringLiteral("report.pdf"));

        const std::optional<QString> path = awaitTask(files.downloadFile(*id));
        QCOMPARE(*path, m_documents.filePath("report.pdf"));
        QCOMPARE(readFile(*path), QByteArray("%PDF-1.7 offline"));
        // Downloading the same attachment again writes a second file beside the first.
        QCOMPARE(*awaitTask(files.downloadFile(*id)), m_documents.filePath("report (1).pdf"));

        // Offline, an id without a row and an id that is no number both throw, whereas online an
        // unknown id gives an empty result.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(files.downloadFile("999")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(files.downloadFile("three")));

        // A stored name that tries to leave the documents folder stays inside it.
        const QString evil = QString::number(
            awaitTask(LogBookData().addAttachment(QString::fromLatin1(QByteArray("#!/bin/sh").toBase64()),
                                                  "../../bin/evil.sh", "12"))
                .data.get<qint64>());
        // The row was added without uploadFile(), so its name still held the path; the download
        // has to reduce it to 'evil.sh' itself.
        QCOMPARE(*awaitTask(files.downloadFile(evil)), m_documents.filePath("evil.sh"));
    }

    void onlineUploadAndDownloadGoToTheServer()
    {
        // Must come after init(), which has just written "true".
        awaitTask(TulvoLocalStorage::writeToStore("isOffline", "false"));
        const QString picked = writeFile(m_picked.filePath("contract.pdf"), "%PDF contract");
        auto server = std::make_shared<RecordingServer>();
        TulvoFileService files(server);

        // The server's numeric id comes back as text, and the check below shows that no local row
        // was written beside it.
        QCOMPARE(*awaitTask(files.uploadFile(picked, "12")), QStringLiteral("812"));
        QCOMPARE(server->uploadedName, QStringLiteral("contract.pdf"));
        QCOMPARE(server->uploadedBytes, QByteArray("%PDF contract"));
        QCOMPARE(countRows("TulvoLogBookAttachment"), 0);
        server->answerData = nullptr;
        // An answer without an id gives no value, so the caller can tell that nothing was
        // attached.
        QVERIFY(!awaitTask(files.uploadFile(picked, "12")));

        // Forced offline (the new logbook's local copy) even while online.
        QVERIFY(awaitTask(files.uploadFile(picked, "", true)));
        // An empty logbook id is stored as 0. The count also shows that the forced upload went to
        // the local table.
        QCOMPARE(countRows("TulvoLogBookAttachment", "logBookID = 0"), 1);

        QCOMPARE(*awaitTask(files.downloadFile("812")), m_documents.filePath("server report.pdf"));
        QVERIFY(!awaitTask(files.downloadFile("813")));

        const std::optional<QString> report = awaitTask(files.downloadLogBookDocument("12", "V1.pdf"));
        QCOMPARE(readFile(*report), QByteArray("%PDF-1.7 report"));
        QVERIFY(!awaitTask(files.downloadLogBookDocument("13", "V1.pdf")));
        // A report that is not a PDF is refused before anything is written.
        const QStringList before = QDir(m_documents.path()).entryList(QDir::Files);
        QVERIFY_THROWS_EXCEPTION(NotAPdfDocumentError, awaitTask(files.downloadLogBookDocument("14", "V2.pdf")));
        // The same listing before and after shows that the refused report left no file, not even a
        // partial one under another name.
        QCOMPARE(QDir(m_documents.path()).entryList(QDir::Files), before);
    }
};

TULVO_TEST_GUILESS_MAIN(TestTulvoFileService)
#include "tst_TulvoFileService.moc"
