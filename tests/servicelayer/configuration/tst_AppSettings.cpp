/*
 * Checks the process-wide AppSettings, which takes a JSON object and hands out its values as text,
 * whole numbers or the choice of HTTPS, and the folders AppPaths creates. Tests load a small
 * configuration with loadFromMap and then read it by key, with a dot leading into a nested object.
 * The settings object is one shared instance, so init() empties it before each function and each
 * data row. The folder tests change process-wide state as well and put it back themselves.
 */
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"

#include "domain/model/common/RecordErrors.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAppSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { AppSettings::instance().clear(); }

    void readsTextAndDottedKeys()
    {
        auto &settings = AppSettings::instance();
        settings.loadFromMap(Json::parse(R"({"baseurl":"h:1","nested":{"inner":"x"}})"));
        QCOMPARE(settings.getValue("baseurl"), QString("h:1"));
        QCOMPARE(settings.getValue("nested.inner"), QString("x"));
        // Loading a key again replaces its value; the reference taken before the second load must
        // show the new one.
        settings.loadFromMap(Json::parse(R"({"baseurl":"h:2"})"));
        QCOMPARE(settings.getValue("baseurl"), QString("h:2"));
        QCOMPARE(&settings, &AppSettings::instance());
    }

    // Each row ends in a ConfigurationError, so a caller never gets an empty text in place of a
    // value that is absent or of the wrong kind.
    void rejectsMissingAndNonTextValues_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("key");
        QTest::newRow("never loaded") << "{}" << "baseurl";
        QTest::newRow("missing key") << R"({"baseurl":"h"})" << "apiTimeoutSeconds";
        // Numbers are kept as text in the configuration: "30" is accepted where a bare 30 is
        // refused.
        QTest::newRow("number instead of text") << R"({"apiTimeoutSeconds":30})" << "apiTimeoutSeconds";
        QTest::newRow("flag instead of text") << R"({"secureapi":true})" << "secureapi";
        QTest::newRow("null") << R"({"buildnumber":null})" << "buildnumber";
        // The value of "a" is text and has nothing below it, so the path must fail like an absent
        // key.
        QTest::newRow("dotted path through text") << R"({"a":"b"})" << "a.b";
    }
    void rejectsMissingAndNonTextValues()
    {
        QFETCH(QString, config);
        QFETCH(QString, key);
        AppSettings::instance().loadFromMap(Json::parse(config.toStdString()));
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, AppSettings::instance().getValue(key));
    }

    // The wrong shape of the whole configuration is reported at loading, with a type other than
    // that for a single bad value.
    void rejectsConfigurationThatIsNoObject()
    {
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, AppSettings::instance().loadFromMap(Json::array()));
    }

    void wholeNumbers()
    {
        auto &settings = AppSettings::instance();
        settings.loadFromMap(Json::parse(R"({"t":"30","bad":"3.5","word":"thirty"})"));
        QCOMPARE(settings.getWholeNumber("t"), 30);
        // A fraction is refused, not rounded or cut down to 3.
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, settings.getWholeNumber("bad"));
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, settings.getWholeNumber("word"));
    }

    // A key that older files lack reads as its default; one that is there
    // must be a whole number all the same.
    void wholeNumbersWithADefault()
    {
        auto &settings = AppSettings::instance();
        settings.loadFromMap(Json::parse(R"({"t":"30","bad":"3.5","none":null,"nested":{"n":"7"}})"));
        QCOMPARE(settings.getWholeNumber("absent", 128), 128);
        // The default also serves when the outer object exists and only the inner key is absent.
        QCOMPARE(settings.getWholeNumber("nested.absent", 5), 5);
        QCOMPARE(settings.getWholeNumber("t", 128), 30);
        QCOMPARE(settings.getWholeNumber("nested.n", 128), 7);
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, settings.getWholeNumber("bad", 128));
        // A null counts as a key that is there, so it fails and does not fall back to 128.
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, settings.getWholeNumber("none", 128));
    }

    // Only the word false, in whatever case, turns HTTPS off. Anything else, even an empty text or
    // a misspelling such as "flase", keeps the connection encrypted.
    void secureApiSelectsPlainHttpOnlyForFalse_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("https");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("typo") << "flase" << true;
    }
    void secureApiSelectsPlainHttpOnlyForFalse()
    {
        QFETCH(QString, value);
        QFETCH(bool, https);
        Json config = Json::object();
        // Stored as JSON text, because a JSON true or false is refused as a value.
        config["secureapi"] = value.toStdString();
        AppSettings::instance().loadFromMap(config);
        QCOMPARE(AppSettings::instance().useHttps(), https);
    }

    // Reads the configuration from the program's built-in resources. getValue throws for a key
    // that is absent or not text, so the loop finds those as well as empty values.
    void shippedConfigurationHasEveryKeyAsText()
    {
        QFile file(":/assets/config/appsettings.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        AppSettings::instance().loadFromMap(json::parse(file.readAll()));
        for (const char *key : {"baseurl", "secureapi", "apiTimeoutSeconds", "apiMaxAnswerMiB", "buildnumber", "ssourl",
                                "quorbitaneurl", "uploadfilesize", "ipaddressurl"})
            QVERIFY2(!AppSettings::instance().getValue(key).isEmpty(), key);
        // The results are not needed: a value that is no whole number throws, and that fails the
        // test.
        AppSettings::instance().getWholeNumber("apiTimeoutSeconds");
        AppSettings::instance().getWholeNumber("uploadfilesize");
        QVERIFY(AppSettings::instance().getWholeNumber("apiMaxAnswerMiB") > 0);
    }

    void dataFolderIsCreatedPrivate()
    {
        QTemporaryDir temp;
        // Neither "nested" nor "data" exists yet, so both levels have to be created.
        const QString folder = temp.filePath("nested/data");
        AppPaths::setDataFolderOverride(folder);
        QCOMPARE(AppPaths::dataFolder(), folder);
        // Has to come before the override is lifted, or "logs" would be made in the real data
        // folder. The two paths are kept as text for the checks below.
        const QString errors = AppPaths::dataSubFolder("logs");
        AppPaths::setDataFolderOverride({});
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        for (const QString &path : {folder, errors}) {
            // Masked before comparing, because Qt also reports flags for the current user, which
            // would make a plain comparison with the owner's flags fail.
            QCOMPARE(QFile::permissions(path) & ownerOnly, ownerOnly);
            QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        }
    }

    void dataFolderDefaultsToAppLocalData()
    {
        // Test mode moves the standard locations away from the user's own, and both sides of the
        // comparison follow it. No override may be in force here.
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(AppPaths::dataFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        QStandardPaths::setTestModeEnabled(false);
    }
};

TULVO_TEST_GUILESS_MAIN(TestAppSettings)
#include "tst_AppSettings.moc"
