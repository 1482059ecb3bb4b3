/*
 * Checks that each bundled help PDF can be read and that asking for help on a topic copies the
 * right one into the documents folder and opens it. The topic is passed in, while the language is
 * read from local storage, so the tests store it first. The opener, the notice and the documents
 * folder are replaced for the whole process and have to be put back after use.
 */
#include "servicelayer/components/HelpDocuments.h"

#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpDocuments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The process id in the name keeps the stored values of runs going on at the same time
        // apart.
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-help-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
    }
    void cleanupTestCase() { AppPaths::setDataFolderOverride({}); }

    void everyHelpDocumentIsAReadablePdf_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("language");
        // Five languages with four topics and one risk analysis each give 25 rows. The risk
        // analysis path is spelled out here instead of coming from helpDocument().
        for (const QString language : {"de", "en", "es", "fr", "it"}) {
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
        // The buffer reads from bytes and the document from the buffer, so they are declared in
        // this order and destroyed in reverse.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        // A page that is blank or holds only a picture has no text and would fail here.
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
        QTest::newRow("language that is a path") << "../../evil" << "oq" << "";
    }
    void openHelpInfoCopiesAndOpens()
    {
        QFETCH(QString, language);
        QFETCH(QString, topic);
        QFETCH(QString, fileName);
        QTemporaryDir documents;
        HelpDocuments::setDocumentsFolderOverride(documents.path());
        QStringList opened;
        // The opener refers to the local list opened, so it must be removed before this function
        // returns. No check that could return early stands between here and the reset.
        DesktopOpener::setOpener([&opened](const QString &target) {
            opened << target;
            return true;
        });
        awaitTask(TulvoLocalStorage::writeToStore("language", language));
        awaitTask(HelpDocuments::openHelpInfo(topic));
        awaitTask(HelpDocuments::openHelpInfo(topic));  // a second copy replaces the first
        DesktopOpener::setOpener({});
        HelpDocuments::setDocumentsFolderOverride({});
        // For an unknown topic or language, neither a call to the opener nor a file in the folder
        // is allowed.
        if (fileName.isEmpty()) {
            QVERIFY(opened.isEmpty());
            QCOMPARE(QDir(documents.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
            return;
        }
        const QString path = documents.filePath(fileName);
        // Both calls must open the same path, so the second may not save under a new name.
        QCOMPARE(opened, (QStringList{path, path}));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), awaitTask(HelpDocuments::readFileDataFromAsset(
                                     HelpDocuments::helpDocument(topic, language).first)));
        QCOMPARE(QDir(documents.path()).entryList(QDir::Files), QStringList{fileName});
    }

    // The help document's copy is named when no program opens it.
    void anUnopenedHelpDocumentIsNamed()
    {
        QTemporaryDir documents;
        HelpDocuments::setDocumentsFolderOverride(documents.path());
        // Reports that no program took the file, which is what leads to the notice.
        DesktopOpener::setOpener([](const QString &) { return false; });
        QStringList notices;
        DesktopOpener::setSavedFileNotice([&](QObject *, const QString &path) { notices << path; });
        awaitTask(TulvoLocalStorage::writeToStore("language", "de"));
        awaitTask(HelpDocuments::openHelpInfo(QStringLiteral("oq"), this));
        DesktopOpener::setOpener({});
        DesktopOpener::setSavedFileNotice({});
        HelpDocuments::setDocumentsFolderOverride({});
        QCOMPARE(notices, QStringList{documents.filePath(QStringLiteral("OQ_de.pdf"))});
        // The path in the notice must lead to a real file, so the copy has to outlast the failed
        // opening.
        QVERIFY(QFileInfo(notices.front()).isFile());
    }

private:
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestHelpDocuments)
#include "tst_HelpDocuments.moc"
