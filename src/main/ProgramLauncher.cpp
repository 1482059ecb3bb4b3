#include "main/ProgramLauncher.h"

#include "main/ProgramModule.h"
#include "presentation/startup/CodegenLoader.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/SplashScreen.h"
#include "presentation/startup/WindowPlacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLibrary>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <dlfcn.h>

namespace {

// A splash that is shown but never drawn (covered, on a platform that skips
// such windows) must not keep the program waiting; nor a program that is
// never drawn keep the hidden splash.
constexpr int splashPaintWaitMs = 1000;
constexpr int programPaintWaitMs = 3000;

// Whether the paint is the widget's or one of its children's.
bool paintedIn(QObject *watched, const QWidget *widget)
{
    auto *painted = qobject_cast<QWidget *>(watched);
    return widget && painted && (painted == widget || widget->isAncestorOf(painted));
}

} // namespace

ProgramLauncher::ProgramLauncher(QString modulePath, QObject *parent)
    : QObject(parent), _modulePath(std::move(modulePath))
{
    // Until the program's own localisation layer takes over: the splash's
    // texts, and any message before it.
    const QString locale = Localisation::startLocale(Localisation::savedLocale(), QLocale::system().name());
    if (CodegenLoader::load(_splashTexts, locale))
        QCoreApplication::installTranslator(&_splashTexts);
}

ProgramLauncher::~ProgramLauncher()
{
    if (_fontLoad.joinable())
        _fontLoad.join();
    if (_moduleLoad.joinable())
        _moduleLoad.join();
    QCoreApplication::removeTranslator(&_splashTexts);
}

QString ProgramLauncher::defaultModulePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TULVO_PROGRAM_MODULE));
}

void ProgramLauncher::start()
{
    loadFontsAside();
    loadModuleAside();
    // The program draws its own title bar.
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Tulvo"));
    window->setWindowFlag(Qt::FramelessWindowHint);
    auto *column = new QVBoxLayout(window.get());
    column->setContentsMargins(0, 0, 0, 0);
    _splash = new SplashScreen(window.get(), SplashScreen::Texts::OnShowTexts);
    column->addWidget(_splash);
    // Centred on the screen's free area and never larger: on a small or
    // scaled screen the footer stays in sight.
    WindowPlacement::placeCentred(window.get(), WindowPlacement::loginWindowSize);
    _window = std::move(window);
    QCoreApplication::instance()->installEventFilter(this);
    _window->show();
    QTimer::singleShot(splashPaintWaitMs, this, &ProgramLauncher::openProgram);
}

QWidget *ProgramLauncher::splash() const
{
    return _splash;
}

void ProgramLauncher::loadFontsAside()
{
    // The splash's texts are the process's first text: Qt reads the font
    // configuration and every installed font's description into its font
    // database then, and for the interface's families the fonts that stand
    // in for missing characters (fontconfig's sorted match), which made up
    // most of the splash's second frame. Both are shared by all threads
    // behind the database's lock (QFontDatabase and QFont may be used on any
    // thread; only the font engines are made per thread): a worker fills
    // them while the main thread builds and draws the logos, and the texts
    // and the login form find them filled (or wait on the lock for the rest).
    _fontLoad = std::thread([] {
        QFontDatabase::families();
        // Measured against an image: this thread asks no screen for its resolution.
        const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        QFontMetricsF(tulvoFont(14), &device).leading();
    });
}

void ProgramLauncher::loadModuleAside()
{
    // Loading the module is mostly loading the libraries it needs (network,
    // cryptography, PDF, SQLite, the secure store ...): about as long as the
    // splash's two frames, which the main thread draws meanwhile. The loader
    // maps a library once per process, so QLibrary::load in openProgram
    // takes the module as loaded here, with the same flags as QLibrary's
    // (lazy binding, symbols kept local), and the handle is never closed, as
    // the module is never unloaded. Safe on another thread: the dynamic
    // loader serialises loads, and the module's and its libraries' static
    // initialisers make no QObject and touch no application state (they
    // build constants and register resources, which Qt guards with a lock).
    // A failure here is left to openProgram, whose own load reports it
    // with the system's text. Once loaded, the module prepares here what its
    // first screen would otherwise make on the main thread.
    _moduleLoad = std::thread([path = QFile::encodeName(_modulePath)] {
        void *module = dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!module)
            return;
        if (auto prepare = reinterpret_cast<ProgramModulePreparation>(dlsym(module, programModulePreparationName)))
            prepare();
    });
}

bool ProgramLauncher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        if (!_opening && paintedIn(watched, _splash)) {
            if (!_splash->textsShown()) {
                // The first frame, logos only: the texts right after it.
                QTimer::singleShot(0, _splash, &SplashScreen::showTexts);
            } else {
                // Opened once this paint, with the texts, has been handed to the screen.
                QTimer::singleShot(0, this, &ProgramLauncher::openProgram);
            }
        } else if (paintedIn(watched, _program)) {
            // After this paint: the hidden splash goes once the program is on screen.
            QTimer::singleShot(0, this, &ProgramLauncher::closeSplash);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ProgramLauncher::openProgram()
{
    if (_opening)
        return;
    _opening = true;
    // A splash that was never drawn still shows its texts while the module loads.
    if (_splash)
        _splash->showTexts();
    // Waits for the load begun with the splash.
    if (_moduleLoad.joinable())
        _moduleLoad.join();
    // Never unloaded: the program's code runs until the process ends.
    QLibrary module(_modulePath);
    const auto entry = module.load()
        ? reinterpret_cast<ProgramModuleEntry>(module.resolve(programModuleEntryName)) : nullptr;
    if (!entry) {
        QCoreApplication::instance()->removeEventFilter(this);
        emit failed(module.isLoaded() ? QStringLiteral("%1 has no entry %2").arg(_modulePath, programModuleEntryName)
                                      : module.errorString());
        return;
    }
    // The program takes the splash's place in the window; nothing is drawn
    // in between, and its first frame shows the same splash.
    if (_splash)
        _splash->hide();
    _program = entry(_window.get());
    // The program's localisation layer has installed the texts of the same language.
    QCoreApplication::removeTranslator(&_splashTexts);
    QTimer::singleShot(programPaintWaitMs, this, &ProgramLauncher::closeSplash);
    emit programOpened();
}

void ProgramLauncher::closeSplash()
{
    QCoreApplication::instance()->removeEventFilter(this);
    delete _splash;
}
