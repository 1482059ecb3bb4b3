#include "servicelayer/edit/EditTestSupport.h"

#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/startup/Localisation.h"
#include "repository/DQRepo.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/networking/APIProvider.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/sync/DQSync.h"
#include "support/ProgramUnderTest.h"
#include "support/TestCertificates.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QSslConfiguration>

// The program against the stand-in serving HTTPS ("secureapi" true) with a
// certificate of a throw-away authority: refused, with its own message and
// nothing sent, while the program does not trust that authority; login, a
// step save and an upload once it does.
class tst_Https : public QObject {
    Q_OBJECT

    TestCertificates _certificates;
    std::unique_ptr<ProgramUnderTest> _program;
    QSslConfiguration _platformTrust = QSslConfiguration::defaultConfiguration();

    StandinServer &server() { return _program->server(); }

    // Every request that reached the stand-in since its last reset.
    qsizetype requestsReceived() { return qsizetype(server().requests().size()); }

    void trustTheTestAuthority()
    {
        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        trust.addCaCertificates(_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(trust);
        // Connections are set up anew with the new trust.
        APIProvider::network().clearConnectionCache();
    }

private slots:
    void initTestCase()
    {
        if (!_certificates.make())
            QSKIP(qPrintable(_certificates.error()));
        QCOMPARE(_certificates.authority().size(), 1);
        _program = std::make_unique<ProgramUnderTest>();
        QVERIFY(server().startTls(_certificates.serverCertificateFile(), _certificates.serverKeyFile(),
                                  _certificates.authority()));
        QVERIFY(_program->start());
        QCOMPARE(AppSettings::instance().useHttps(), true);
    }

    void cleanupTestCase()
    {
        _program.reset();
        QSslConfiguration::setDefaultConfiguration(_platformTrust);
    }

    // Whoever signed the certificate, the program trusts only what the
    // platform trusts: the login is refused before anything is sent, the
    // user reads why and the error log names the refusal.
    void anUntrustedServerIsRefused()
    {
        QVERIFY(server().control({{"reset", true}}));
        QVERIFY(_program->submitLogin(QStringLiteral("demo"), QStringLiteral("demo1234")));
        SnackBar *shown = nullptr;
        QTRY_VERIFY((shown = SnackBar::current(_program->root())));
        QCOMPARE(shown->text(), qtTrId("LBLServerCertificateNotTrusted"));
        QVERIFY(_program->loginScreen());
        QVERIFY(edittest::errorLogText().contains(QStringLiteral("SecureConnectionException")));

        // The repositories the same: the answer never comes, the exchange fails as refused.
        QVERIFY_THROWS_EXCEPTION(SecureConnectionException,
                                 awaitTask(DQRepo().createDQ({{"logBookID", "1"}, {"language", "en"}}, RequestKey::generate())));
        QCOMPARE(requestsReceived(), 0);
        QVERIFY(ProgramUnderTest::stored(QStringLiteral("authenticated")) != std::optional<QString>("true"));
    }

    // With the authority in the program's trust store: the login, a step
    // saved and an offline DQ uploaded, each over HTTPS.
    void aTrustedServerServesLoginStepSaveAndUpload()
    {
        trustTheTestAuthority();
        QVERIFY(server().control({{"reset", true}}));
        QVERIFY(_program->logIn());
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        QCOMPARE(server().received(QStringLiteral("api/v1/Authentication/Login")).size(), 1u);

        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        const qint64 logBook = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();
        const qint64 dq = awaitTask(DQRepo().createDQ({{"logBookID", std::to_string(logBook)},
                                                       {"designQualificationStatus", 1},
                                                       {"language", "en"}}, RequestKey::generate()))
                              .data.get<qint64>();
        const TulvoResponse saved =
            awaitTask(DQRepo().updateDQStep1({{"description", "Over TLS"}, {"language", "en"}, {"logBookID", logBook},
                                              {"designQualificationID", dq}, {"isSavedForLater", true},
                                              {"serviceDocumentName", ""}, {"serviceDocumentID", 0}}, RequestKey::generate()));
        QVERIFY(!saved.data.is_null());
        const Json step1 = server().received(QStringLiteral("api/v1/DQ/Step1"));
        QCOMPARE(step1.size(), 1u);
        QCOMPARE(step1[0]["description"], "Over TLS");

        // The second logbook is worked on offline and uploaded.
        const qint64 offline = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();
        awaitTask(storetest::storeSampleLogBook(offline));
        Json record = Json::parse(R"({"designQualificationStatus":3,"language":"en",
                                      "designQualificationStep1":{"description":"Offline"}})");
        record["logBookID"] = offline;
        edittest::storeChainRecord(QString::number(offline), QualificationType::DQ, record);
        DQSync sync;
        QVERIFY(awaitTask(sync.callDQAPI(QString::number(offline), RequestKey::generate())));
        const Json uploads = server().received(QStringLiteral("api/v1/DQ/Sync"));
        QCOMPARE(uploads.size(), 1u);
        QCOMPARE(uploads[0]["designQualificationStep1"]["description"], "Offline");
    }

    // Certificate checks stay on everywhere: no source turns them off.
    void noCodeTurnsCertificateChecksOff()
    {
        const QString root = qEnvironmentVariable("TULVO_SOURCE_DIR");
        if (root.isEmpty())
            QSKIP("TULVO_SOURCE_DIR is not set");
        QStringList offenders;
        for (const char *folder : {"src", "tools"}) {
            QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray text = file.readAll();
                if (text.contains("ignoreSslErrors") || text.contains("VerifyNone"))
                    offenders << file.fileName();
            }
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join('\n')));
    }
};

TULVO_TEST_MAIN(tst_Https)
#include "tst_Https.moc"
