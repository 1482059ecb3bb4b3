#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QtTest>

// The core library (domain, repository, service layer and the presentation
// helpers) builds and runs without widgets: none of its files includes a
// header of Qt Widgets or Qt GUI, nor a presentation header other than the
// helpers and the route records (which the opening rules hand to the screens).
// The route records are held to the same rule, since the core includes them.
namespace {

const QStringList coreFolders{QStringLiteral("src/domain"), QStringLiteral("src/repository"),
                              QStringLiteral("src/servicelayer"), QStringLiteral("src/presentation/helpers")};
const QStringList routeRecords{QStringLiteral("presentation/routes/AppRoutes.h"),
                               QStringLiteral("presentation/routes/PageRouteInfo.h")};

// The checkout, as CTest names it.
QString sourceRoot()
{
    return qEnvironmentVariable("TULVO_SOURCE_DIR");
}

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

// Why the core may not include this header; empty when it may.
QString layeringFault(const QString &header)
{
    if (isGuiModuleHeader(header))
        return QStringLiteral("a widget or GUI header");
    if (header.startsWith(QLatin1String("presentation/")) && !header.startsWith(QLatin1String("presentation/helpers/"))
        && !routeRecords.contains(header))
        return QStringLiteral("a presentation header outside the helpers and the route records");
    return QString();
}

QStringList includesOf(const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^\\s*\\x23\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList headers;
    for (auto it = include.globalMatch(text); it.hasNext();)
        headers << it.next().captured(1);
    return headers;
}

} // namespace

class tst_CoreLayering : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("core type") << "QString" << true;
        QTest::newRow("network") << "QNetworkReply" << true;
        QTest::newRow("widget") << "QWidget" << false;
        QTest::newRow("widget by module") << "QtWidgets/QDialog" << false;
        QTest::newRow("gui type") << "QColor" << false;
        QTest::newRow("gui module") << "QtGui" << false;
        QTest::newRow("helper") << "presentation/helpers/StepRules.h" << true;
        QTest::newRow("route records") << "presentation/routes/AppRoutes.h" << true;
        QTest::newRow("router") << "presentation/routes/AppRouter.h" << false;
        QTest::newRow("screen") << "presentation/screens/common/StepView.h" << false;
        QTest::newRow("control") << "presentation/common/SnackBar.h" << false;
        QTest::newRow("domain") << "domain/model/common/Json.h" << true;
    }

    void rule()
    {
        QFETCH(QString, header);
        QFETCH(bool, allowed);
        QVERIFY(QDir(QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtWidgets").exists());
        QCOMPARE(layeringFault(header).isEmpty(), allowed);
    }

    void coreIncludesNoWidgetsNorScreens()
    {
        const QDir root(sourceRoot());
        QVERIFY2(root.exists(QStringLiteral("src/domain")), qPrintable(root.path()));
        QStringList files;
        for (const QString &folder : coreFolders) {
            QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        for (const QString &record : routeRecords)
            files << root.filePath(QStringLiteral("src/") + record);
        QVERIFY(files.size() > 50);

        QStringList faults;
        for (const QString &file : std::as_const(files))
            for (const QString &header : includesOf(file)) {
                const QString fault = layeringFault(header);
                if (!fault.isEmpty())
                    faults << QStringLiteral("%1 includes %2 (%3)").arg(root.relativeFilePath(file), header, fault);
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The route records declare only records and routes: a function they
    // declared would be defined by the screens' library, out of the core's reach.
    void routeRecordsDeclareNoFunctionOfTheScreens()
    {
        const QDir root(sourceRoot());
        QFile file(root.filePath(QStringLiteral("src/presentation/routes/AppRoutes.h")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // A declaration at namespace level: a type, a name, parameters, a semicolon.
        static const QRegularExpression declaration(QStringLiteral("^[A-Za-z_][\\w:<>]*\\s+[A-Za-z_]\\w*\\s*\\([^;{]*\\)\\s*;"),
                                                    QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = declaration.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(match.captured(0)));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_CoreLayering)
#include "tst_CoreLayering.moc"
