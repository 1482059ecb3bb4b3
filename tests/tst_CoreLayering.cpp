/*
 * Reads the sources of each library as text and checks their include lines against what the
 * library's folder may use. One function decides on a single header and answers with a reason or
 * an empty text. A table of examples tests that function by itself, then a scan of the whole
 * source tree applies it to each include found. Nothing is compiled or preprocessed, so an include
 * inside an inactive #if counts as well.
 */
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QtTest>

// A source's folder says which library it belongs to and what it may include.
// The record library (src/domain/model) includes no other header of ours;
// the core library (the rest of src/domain, src/repository and
// src/servicelayer) builds and runs without widgets: none of its files
// includes a header of Qt Widgets or Qt GUI, nor a presentation header (what
// it needs of the screens it reaches through a hook); the start-up library
// (src/presentation/startup) includes no other header of ours; the data
// folder's sources (src/servicelayer/datafolder), which the launcher compiles
// without the core, include no header of ours outside their folder.
namespace {

enum class Library { Records, Core, Startup, DataFolder };

struct LibraryFolders {
    Library library;
    QStringList folders;
};

// The data folder lies inside src/servicelayer, so its files are scanned twice and must satisfy
// both rules. A repository header there passes as Core but fails as DataFolder.
const QList<LibraryFolders> libraries{
    {Library::Records, {QStringLiteral("src/domain/model")}},
    {Library::Core,
     {QStringLiteral("src/domain/providers"), QStringLiteral("src/repository"), QStringLiteral("src/servicelayer")}},
    {Library::Startup, {QStringLiteral("src/presentation/startup")}},
    {Library::DataFolder, {QStringLiteral("src/servicelayer/datafolder")}},
};

// The checkout, as CTest names it.
QString sourceRoot()
{
    // Empty when the variable is not set; QDir then means the current folder, and the scan's first
    // check decides whether that is a source tree.
    return qEnvironmentVariable("TULVO_SOURCE_DIR");
}

// Recognizes both ways to name such a header. "QtWidgets/QDialog" is known by its module prefix,
// while a bare "QColor" is looked up as a file in the module's folder of the installed Qt.
// "QString" is found in neither folder and so is no GUI header.
bool isGuiModuleHeader(const QString &header)
{
    static const QString qtHeaders = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const QString module : {QStringLiteral("QtWidgets"), QStringLiteral("QtGui")}) {
        if (header == module || header.startsWith(module + QLatin1Char('/')))
            return true;
        if (!header.contains(QLatin1Char('/')) && QFileInfo::exists(qtHeaders + '/' + module + '/' + header))
            return true;
    }
    return false;
}

// A header of ours in another folder: one named by its path from src/.
bool isProjectHeader(const QString &header)
{
    // A header named without one of these prefixes, such as a neighbour in the same folder, is not
    // seen as ours and passes the folder rules. A new top-level folder under src/ has to be added
    // here to be covered.
    for (const char *folder : {"domain/", "repository/", "servicelayer/", "presentation/", "main/"})
        if (header.startsWith(QLatin1String(folder)))
            return true;
    return false;
}

// Why a file of the library may not include this header; empty when it may.
QString layeringFault(Library library, const QString &header)
{
    if (isGuiModuleHeader(header) && library != Library::Startup)
        return QStringLiteral("a widget or GUI header");
    // A library without a case of its own would reach the empty return below, which means allowed,
    // so a new enum value needs its rule here.
    switch (library) {
    case Library::Records:
        if (isProjectHeader(header) && !header.startsWith(QLatin1String("domain/model/")))
            return QStringLiteral("a header outside the records");
        break;
    case Library::Core:
        if (header.startsWith(QLatin1String("presentation/")))
            return QStringLiteral("a presentation header");
        break;
    case Library::Startup:
        if (isProjectHeader(header) && !header.startsWith(QLatin1String("presentation/startup/")))
            return QStringLiteral("a header outside the start-up folder");
        break;
    case Library::DataFolder:
        if (isProjectHeader(header) && !header.startsWith(QLatin1String("servicelayer/datafolder/")))
            return QStringLiteral("a header outside the data folder's sources");
        break;
    }
    return QString();
}

QStringList includesOf(const QString &path)
{
    // \x23 is the "#" sign. The multiline option lets ^ match at the start of each line, so "  #
    // include <QtGui/QColor>" yields "QtGui/QColor", while an include behind "//" does not match.
    static const QRegularExpression include(QStringLiteral("^\\s*\\x23\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    // A file that cannot be opened yields no headers and therefore no fault.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList headers;
    for (auto it = include.globalMatch(text); it.hasNext();)
        headers << it.next().captured(1);
    return headers;
}

} // namespace

// Lets the enum travel through the test table's QVariant cells; it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Library)

class tst_CoreLayering : public QObject {
    Q_OBJECT

private slots:
    // Each row gives library, header and verdict in the order of the columns. The refused rows
    // matter as much as the allowed ones: they show that the check can fail at all.
    void rule_data()
    {
        QTest::addColumn<Library>("library");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("core type") << Library::Core << "QString" << true;
        QTest::newRow("network") << Library::Core << "QNetworkReply" << true;
        QTest::newRow("widget") << Library::Core << "QWidget" << false;
        QTest::newRow("widget by module") << Library::Core << "QtWidgets/QDialog" << false;
        QTest::newRow("gui type") << Library::Core << "QColor" << false;
        QTest::newRow("gui module") << Library::Core << "QtGui" << false;
        QTest::newRow("step rules") << Library::Core << "servicelayer/steps/StepRules.h" << true;
        QTest::newRow("records in core") << Library::Core << "domain/model/common/Json.h" << true;
        QTest::newRow("route records") << Library::Core << "presentation/routes/AppRoutes.h" << false;
        QTest::newRow("screen") << Library::Core << "presentation/screens/common/StepView.h" << false;
        QTest::newRow("dialog") << Library::Core << "presentation/dialogs/SnackBar.h" << false;
        QTest::newRow("start-up in core") << Library::Core << "presentation/startup/TrText.h" << false;
        QTest::newRow("records") << Library::Records << "domain/model/common/Json.h" << true;
        QTest::newRow("core in records") << Library::Records << "servicelayer/components/Errorlog.h" << false;
        QTest::newRow("json in records") << Library::Records << "nlohmann/json.hpp" << true;
        QTest::newRow("widget in records") << Library::Records << "QWidget" << false;
        QTest::newRow("start-up") << Library::Startup << "presentation/startup/TulvoTheme.h" << true;
        QTest::newRow("widget in start-up") << Library::Startup << "QWidget" << true;
        QTest::newRow("control in start-up") << Library::Startup << "presentation/form-controls/TulvoButton.h"
                                             << false;
        QTest::newRow("core in start-up") << Library::Startup << "servicelayer/components/Errorlog.h" << false;
        QTest::newRow("data folder") << Library::DataFolder << "servicelayer/datafolder/AppPaths.h" << true;
        QTest::newRow("core in data folder") << Library::DataFolder << "servicelayer/components/Errorlog.h"
                                             << false;
        QTest::newRow("widget in data folder") << Library::DataFolder << "QWidget" << false;
    }

    void rule()
    {
        QFETCH(Library, library);
        QFETCH(QString, header);
        QFETCH(bool, allowed);
        // Bare names are recognized only through the installed headers. Without this folder
        // "QWidget" would count as harmless, and the scan below would miss it.
        QVERIFY(QDir(QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtWidgets").exists());
        // Only whether there is a reason is compared, so the wording of the reasons can change
        // freely.
        QCOMPARE(layeringFault(library, header).isEmpty(), allowed);
    }

    void librariesIncludeOnlyWhatTheirFolderAllows()
    {
        const QDir root(sourceRoot());
        QVERIFY2(root.exists(QStringLiteral("src/domain")), qPrintable(root.path()));
        // Faults are collected over the whole scan instead of stopping at the first, so one run
        // lists each offending include.
        QStringList faults;
        int files = 0;
        for (const LibraryFolders &library : libraries)
            for (const QString &folder : library.folders) {
                QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString file = it.next();
                    ++files;
                    for (const QString &header : includesOf(file)) {
                        const QString fault = layeringFault(library.library, header);
                        if (!fault.isEmpty())
                            faults << QStringLiteral("%1 includes %2 (%3)")
                                          .arg(root.relativeFilePath(file), header, fault);
                    }
                }
            }
        // Guards against a scan that passes because it found next to nothing, for example after a
        // folder was renamed: a missing folder simply yields no files. Files of the data folder
        // count twice here.
        QVERIFY(files > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_CoreLayering)
#include "tst_CoreLayering.moc"
