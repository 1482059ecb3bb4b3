#include "main/ProgramLauncher.h"
#include "main/ProgramModule.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/startup/CodegenLoader.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/SplashScreen.h"

#include "support/OffscreenScreen.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"
#include "support/TestVariant.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QLibraryInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <dlfcn.h>

namespace {

// Named by CTest.
const QString programModule = qEnvironmentVariable("TULVO_PROGRAM_MODULE");
const QString stubProgramModule = qEnvironmentVariable("TULVO_STUB_PROGRAM_MODULE");

// Whether the process has mapped the program's module.
bool programModuleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFileInfo(programModule).fileName().toUtf8());
}

// The splash's texts as they are drawn: text, size, weight and colour of each.
QStringList splashTexts(const QWidget *splash)
{
    QStringList texts;
    for (const QLabel *label : splash ? splash->findChildren<QLabel *>() : QList<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << QStringLiteral("%1 %2px %3 %4")
                         .arg(label->text())
                         .arg(label->font().pixelSize())
                         .arg(label->font().weight())
                         .arg(label->palette().color(QPalette::WindowText).name());
    }
    return texts;
}

bool showsText(const QWidget *window, const QString &text)
{
    const auto labels = window->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) { return label->text() == text; });
}

} // namespace

// The screens the start is tried on: a 1366x768 laptop, a 1920x1080 screen
// at 150 % (1280x720 of the program's pixels) and a 1920x1200 one at 200 %
// (960x600), each in a process of its own.
TULVO_TEST_VARIANTS(1366x768 1920x1080@1.5 1920x1200@2)

// The program's start as the user sees it: the window with the splash first,
// in the saved language, centred on the screen's free area and never larger,
// and the program's module (the screens and the libraries below them, loaded
// on a worker meanwhile) opened only once the splash has been drawn; the
// program takes the splash's place in the same window, and a module that
// cannot open it is reported instead.
class tst_ProgramLauncher : public QObject {
    Q_OBJECT

public:
    static void initMain() { offscreen::useScreen(offscreen::parseScreen(TestMain::variant(QString()))); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFile::exists(programModule), qPrintable(programModule));
    }

    // First: the module is not yet in the process.
    void splashFirstThenTheProgram()
    {
        ProgramUnderTest program; // data folder, secure store and server of its own
        QVERIFY(program.start());
        program.stopProgram();
        QVERIFY(!programModuleMapped());

        ProgramLauncher launcher(programModule);
        QSignalSpy failed(&launcher, &ProgramLauncher::failed);
        // The launcher's splash as it stood when the module was opened, and the
        // program's splash as it is first shown, to compare.
        QStringList launcherSplash;
        QStringList programSplash;
        connect(&launcher, &ProgramLauncher::programOpened, this, [&] {
            launcherSplash = splashTexts(launcher.splash());
            programSplash = splashTexts(launcher.program()->findChild<SplashScreen *>());
        });
        launcher.start();
        QWidget *window = launcher.window();
        QVERIFY(window && launcher.splash());
        QVERIFY(window->isWindow() && window->isVisible() && launcher.splash()->isVisible());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // 1280x800, or less on a smaller screen: the whole window on the
        // screen's free area, centred.
        QVERIFY(window->screen());
        const QRect free = window->screen()->availableGeometry();
        QCOMPARE(window->size(), QSize(1280, 800).boundedTo(free.size()));
        QVERIFY2(free.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y()).arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height()).arg(free.width()).arg(free.height())));
        QVERIFY(std::abs(window->frameGeometry().center().x() - free.center().x()) <= 1);
        QVERIFY(std::abs(window->frameGeometry().center().y() - free.center().y()) <= 1);
        // The module may be loading on its worker meanwhile; the program
        // comes only once the splash has been drawn with its texts.
        QVERIFY(!launcher.program());
        const QRect windowGeometry = window->geometry();
        // Its first frame needs no font: the logos only, the texts in the next frame.
        QVERIFY(splashTexts(launcher.splash()).isEmpty());

        QTRY_VERIFY(launcher.program());
        QCOMPARE(launcherSplash.size(), 2); // the product's name and the maker's credit
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
        QVERIFY(programModuleMapped());
        auto *root = qobject_cast<DalmiTulvo *>(launcher.program());
        QVERIFY(root);
        QCOMPARE(DalmiTulvo::find(), root);
        // One window from the first frame on: the program fills the splash's,
        // which stays where it was, and no other window opens.
        QCOMPARE(root->window(), window);
        QVERIFY(root->isVisible());
        QCOMPARE(window->geometry(), windowGeometry);
        QTRY_COMPARE(root->geometry(), window->rect());
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); }), 1);
        // Nothing moves when the program takes over: its splash looks the same.
        QCOMPARE(programSplash, launcherSplash);
        // The launcher's splash, hidden, goes once the program has been drawn.
        QVERIFY(!launcher.splash() || launcher.splash()->isHidden());
        QTRY_VERIFY(!launcher.splash());

        // The program's login route runs its start-up task behind its own splash.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                auto *login = qobject_cast<AuthenticationScreen *>(root->router()->root()->topPage());
                return login && login->isStartupFinished();
            }(),
            20000);
    }

    // A module's preparation runs once, on the worker that loads the module,
    // before the main thread opens the program.
    void preparesAsideBeforeTheMainWindow()
    {
        ProgramLauncher launcher(stubProgramModule);
        QSignalSpy opened(&launcher, &ProgramLauncher::programOpened);
        QSignalSpy failed(&launcher, &ProgramLauncher::failed);
        launcher.start();
        QVERIFY(opened.wait(5000));
        QVERIFY(failed.isEmpty());
        void *module = dlopen(QFile::encodeName(stubProgramModule).constData(), RTLD_LAZY | RTLD_NOLOAD);
        QVERIFY(module);
        using Preparation = void (*)(int *, bool *, bool *);
        const auto preparation = reinterpret_cast<Preparation>(dlsym(module, "stubModulePreparation"));
        QVERIFY(preparation);
        int count = 0;
        bool offTheMainThread = false;
        bool beforeOpening = false;
        preparation(&count, &offTheMainThread, &beforeOpening);
        dlclose(module);
        QCOMPARE(count, 1);
        QVERIFY(offTheMainThread);
        QVERIFY(beforeOpening);
    }

    // The splash's texts follow the language chosen last, before the
    // program's localisation layer is loaded; the launcher leaves none of
    // them installed once it is gone.
    void splashInTheSavedLanguage()
    {
        const QString key = QStringLiteral("Login.LBLPoweredby");
        QSettings().setValue(QStringLiteral("localisation/locale"), QStringLiteral("de"));
        QTranslator german;
        QVERIFY(CodegenLoader::load(german, QStringLiteral("de")));
        const QString germanText = german.translate(nullptr, key.toUtf8().constData());
        QVERIFY(!germanText.isEmpty());
        {
            ProgramLauncher launcher(QStringLiteral("/nonexistent/libtulvo-app.so"));
            launcher.start();
            QTRY_VERIFY(showsText(launcher.window(), germanText));
        }
        QVERIFY(tulvoText(key) != germanText);
        QSettings().remove(QStringLiteral("localisation/locale"));
    }

    // A program closed while its workers still load the fonts and the
    // module (the program quit during the splash): the launcher
    // waits for them and goes without opening the program or a word.
    void closedWhileTheModuleLoads()
    {
        {
            ProgramLauncher launcher(programModule);
            QSignalSpy failed(&launcher, &ProgramLauncher::failed);
            QSignalSpy opened(&launcher, &ProgramLauncher::programOpened);
            launcher.start();
            QVERIFY(launcher.splash());
            QVERIFY(!launcher.program());
            QVERIFY(failed.isEmpty() && opened.isEmpty());
        }
    }

    void moduleThatCannotOpenTheProgram_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reasonNames");
        QTest::newRow("missing") << "absent.so" << "absent.so";
        QTest::newRow("not a library") << "notes.so" << "notes.so";
        QTest::newRow("library without the entry") << "plugin" << programModuleEntryName;
    }

    // The launcher tells why (the program shows it and ends); the splash
    // stays until then and no program appears.
    void moduleThatCannotOpenTheProgram()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, reasonNames);
        QTemporaryDir folder;
        QString path = folder.filePath(fileName);
        if (fileName == QLatin1String("notes.so")) {
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("not a program module\n");
        } else if (fileName == QLatin1String("plugin")) {
            // A real shared library: the platform plugin the tests run on.
            path = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
            QVERIFY(QFile::exists(path));
        }

        ProgramLauncher launcher(path);
        QSignalSpy failed(&launcher, &ProgramLauncher::failed);
        launcher.start();
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.size(), 1);
        const QString reason = failed.first().first().toString();
        QVERIFY2(reason.contains(reasonNames), qPrintable(reason));
        QVERIFY(!launcher.program());
        QVERIFY(launcher.splash() && launcher.splash()->isVisible());
    }
};

TULVO_TEST_MAIN(tst_ProgramLauncher)
#include "tst_ProgramLauncher.moc"
