/*
 * Checks the translation layer from single lookups up to running widgets. Table-driven tests set a
 * locale and compare tulvoText with a fixed text, or with the key itself where a text is missing.
 * Others switch the language while widgets exist and check that the texts follow while typed
 * input, routes and provider state stay. The tests share one Localisation instance, so init
 * returns it to English before each run, and those that write to the local store name a storage
 * service of their own first.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/localisation/LocaleKeyWidget.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

// Key lookup, missing keys, the start locale and the live switch.
class tst_Localisation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-localisation"));
    }

    // Runs before each function and each data row, so a locale left behind by one case, such as de
    // after liveSwitchKeepsState, can't decide the next.
    void init() { Localisation::instance().setLocale(QStringLiteral("en")); }

    void lookup_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("top level") << "en" << "LBLCancel" << "Cancel";
        QTest::newRow("group through its dot") << "en" << "Login.LBLBuildversion" << "Version";
        QTest::newRow("group in German") << "de" << "Login.ERRInvaliduser"
                                         << "Ungültiger Benutzername oder ungültiges Passwort";
        QTest::newRow("same key, top level") << "de" << "LBLPoweredby" << "Unterstützt durch";
        // LBLPoweredby exists both at top level and under Login, with different German texts. The
        // blank at the end belongs to the expected text, so trimming would fail the row.
        QTest::newRow("same key, group, trailing blank") << "de" << "Login.LBLPoweredby" << "Angetrieben durch ";
        QTest::newRow("trailing blank kept") << "en" << "LBLNosamplelogbookavailable"
                                             << "Sample Logbook is not available ";
        QTest::newRow("leading blank kept") << "en" << "LBLCreatelogbooksucces2" << " has been activated";
        QTest::newRow("line break kept")
            << "en" << "LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures"
            << "By signing this document with an electronic signature, I agree that such\nsignature will be as valid as "
               "handwritten signatures";
        QTest::newRow("quotation marks") << "en" << "dashboard.LBLKindlyuse"
                                         << "Kindly use \";\" as separator for sending the qualification to multiple "
                                            "recipients.";
        QTest::newRow("title order in Spanish") << "es" << "LBLTulvotitle" << "Tulvo de Brivane";
        QTest::newRow("Italian") << "it" << "LBLLogout" << "Disconnetti";
        QTest::newRow("French") << "fr" << "dashboard.LBLOffline" << "Hors ligne";
        // A gap is not filled from English: the key comes back unchanged, with its group prefix.
        QTest::newRow("missing in French shows the key") << "fr" << "dashboard.LBLMaintenanceDue"
                                                         << "dashboard.LBLMaintenanceDue";
        // The same key has a text here, so the row above tests a gap in French and not a mistyped
        // key.
        QTest::newRow("present in Italian") << "it" << "dashboard.LBLMaintenanceDue" << "Manutenzione in scadenza";
        QTest::newRow("no English text") << "en" << "ERREnterusernamechange" << "ERREnterusernamechange";
        QTest::newRow("unknown key") << "de" << "iq.LBLNoSuchKey" << "iq.LBLNoSuchKey";
        QTest::newRow("no other language consulted") << "fr" << "LBLMaintenanceDue" << "LBLMaintenanceDue";
    }

    void lookup()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, text);
        Localisation::instance().setLocale(locale);
        QCOMPARE(tulvoText(key), text);
    }

    // With nothing saved, de_CH is cut down to de and accepted, while pt_BR and C both lead to en.
    // A saved locale wins even when the system names another supported one.
    void startLocale_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("saved wins") << "fr" << "de_DE" << "fr";
        QTest::newRow("system, country ignored") << "" << "de_CH" << "de";
        QTest::newRow("unsupported system") << "" << "pt_BR" << "en";
        QTest::newRow("C locale") << "" << "C" << "en";
    }

    void startLocale()
    {
        QFETCH(QString, saved);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QCOMPARE(Localisation::startLocale(saved, system), locale);
    }

    void switchingSavesAndIgnoresTheSameLocale()
    {
        // init has just set English, so the change to it is a real one and must give true and one
        // signal. The repeated call must give false and leave the count at 1.
        QSignalSpy changed(&Localisation::instance(), &Localisation::localeChanged);
        QVERIFY(Localisation::instance().setLocale(QStringLiteral("it")));
        QVERIFY(!Localisation::instance().setLocale(QStringLiteral("it"))); // nothing reloaded or notified
        QCOMPARE(changed.size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("localisation/locale")).toString(), QStringLiteral("it"));
    }

    // A visible screen switches its texts in place: typed text, navigation
    // and both state objects are untouched.
    void liveSwitchKeepsState()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-localisation-live"));
        // Waits for the write to finish, so the value is in the store before the router starts
        // below.
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("authenticated"), QStringLiteral("true")));
        DalmiTulvo root;
        auto *box = new TulvoFormTextBox({.isMandatory = true, .labelText = "LBLComments", .hintText = "Entercomments",
                                          .maxLines = 1});
        // The factory hands out this one box, which lets the test compare the top page with it by
        // pointer after the switch.
        root.router()->pages().add<LogbookRoute>([box] { return box; });
        root.resize(1300, 800);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QCoro::waitFor(root.router()->start());
        QVERIFY(QCoro::waitFor(root.router()->root()->replace(HomeRoute({LogbookRoute()}))));
        root.layoutProvider()->selectVerticalMenuBar(2);
        root.progressProvider()->setLogBookDetails(QStringLiteral("logBookID"), QStringLiteral("17"));
        QTest::keyClicks(box->lineEdit(), QStringLiteral("typed before"));
        QVERIFY(box->label()->textLabel()->text().startsWith(QStringLiteral("Comments")));

        QVERIFY(Localisation::instance().setLocale(QStringLiteral("de")));
        // Polls, because the label may be updated only once events are processed. Just the start
        // of the label is compared, so anything shown after the text doesn't matter.
        QTRY_VERIFY(box->label()->textLabel()->text().startsWith(QStringLiteral("Kommentare")));
        QCOMPARE(box->lineEdit()->placeholderText(), QStringLiteral("Kommentar eingeben"));
        QCOMPARE(box->text(), QStringLiteral("typed before"));
        QCOMPARE(root.router()->nested()->topPage(), box);
        QCOMPARE(root.router()->root()->stackRouteNames(), QStringList{QStringLiteral("HomeRoute")});
        QCOMPARE(root.layoutProvider()->selectedMenu(), 2);
        QCOMPARE(root.progressProvider()->logBookDetails().value(QStringLiteral("logBookID")), QStringLiteral("17"));
    }

    // Qt's own dialogs speak the program's language, and switch with it: the
    // file picker's labels and buttons, the calendar's month and day names.
    void qtDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lookIn");   // the file picker's "Look in:"
        QTest::addColumn<QString>("december"); // the calendar's month
        QTest::newRow("English") << "en" << "Look in:" << "December";
        QTest::newRow("German") << "de" << "Suchen in:" << "Dezember";
        QTest::newRow("French") << "fr" << "Voir dans :" << "décembre";
        QTest::newRow("Spanish") << "es" << "Ver en:" << "diciembre";
        QTest::newRow("Italian") << "it" << "Cerca in:" << "dicembre";
    }
    void qtDialogsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lookIn);
        QFETCH(QString, december);
        // Switched to from another language, as the user does.
        Localisation::instance().setLocale(locale == QLatin1String("de") ? QStringLiteral("fr") : QStringLiteral("de"));
        // The detour language differs from the wanted one, because setting the same locale twice
        // does nothing. The English row goes en, de, en and the German row en, fr, de.
        Localisation::instance().setLocale(locale);
        QFileDialog picker(nullptr, QString(), QDir::tempPath());
        // A native dialog would have no Qt child widgets to search, so the label lookup below
        // needs Qt's own dialog.
        picker.setOption(QFileDialog::DontUseNativeDialog);
        auto *lookInLabel = picker.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookInLabel);
        QCOMPARE(lookInLabel->text(), lookIn);
        QCalendarWidget calendar;
        calendar.setSelectedDate(QDate(2026, 12, 17));
        calendar.setCurrentPage(2026, 12);
        // The object name comes from Qt's own calendar widget, not from this program. The null
        // check ends the test before the pointer is used.
        auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), december);
    }

    // A language tile switches the texts and stores the code under "language".
    void localeTileSwitchesAndStores()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-localisation-tiles"));
        QCoro::waitFor(TulvoLocalStorage::writeToStore(QStringLiteral("language"), QStringLiteral("fr")));
        LocaleKeyWidget tiles;
        // Polls, because store access is asynchronous and the selection may arrive after the
        // constructor returns. The stored fr must win over the English set by init.
        QTRY_COMPARE(tiles.selectedIndex(), 4); // fr is the fifth tile
        QCOMPARE(tiles.tiles().size(), 5);
        QCOMPARE(tiles.tiles().at(3)->nameLabel()->text(), QStringLiteral("Italiano"));

        QTest::mouseClick(tiles.tiles().at(3), Qt::LeftButton);
        QCOMPARE(tiles.selectedIndex(), 3);
        QVERIFY(tiles.tiles().at(3)->isSelected());
        QVERIFY(!tiles.tiles().at(4)->isSelected());
        // The write may still be under way when the click returns, so the store is read again
        // until it holds it.
        QTRY_COMPARE(QCoro::waitFor(TulvoLocalStorage::readFromStore(QStringLiteral("language"))),
                     std::optional<QString>(QStringLiteral("it")));
        QCOMPARE(Localisation::instance().currentLocale(), QStringLiteral("it"));
        // Goes past tulvoText to Qt's own lookup, which shows that the switch also reached the
        // installed translators.
        QCOMPARE(qtTrId("LBLCancel"), QStringLiteral("Annulla"));
    }

    void localeModel()
    {
        const QList<LocalisationModel> models = Localisation::getLocaleModel();
        QStringList names;
        for (const LocalisationModel &m : models) {
            names << m.language;
            QVERIFY2(QFile::exists(m.image) && QFile::exists(m.shadedImage), qPrintable(m.image));
        }
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments. The order matters too, as the tiles are addressed by index.
        QCOMPARE(names, (QStringList{"English", "Deutsch", "Espanol", "Italiano", "Francais"}));
    }
};

TULVO_TEST_MAIN(tst_Localisation)
#include "tst_Localisation.moc"
