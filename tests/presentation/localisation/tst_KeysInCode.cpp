#include "presentation/startup/Localisation.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

// Every interface key the program's code names has an English text: a key
// typed with a wrong spelling or group shows itself on the screen instead.
namespace {

QString sourceRoot() { return qEnvironmentVariable("TULVO_SOURCE_DIR") + QStringLiteral("/src"); }

// Each key literal, with the first file that names it.
QMap<QString, QString> keysNamedInCode()
{
    static const QRegularExpression key(
        QStringLiteral(R"re("((?:(?:LogBook|Login|dashboard|dq|iq|oq|pq|rc|qr|mq|rq)\.)?(?:LBL|ERR)[A-Za-z0-9_]+)")re"));
    static const QRegularExpression lineComment(QStringLiteral("^\\s*//[^\\n]*"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression literalBreak(QStringLiteral("\"\\s*\\n\\s*\""));
    QMap<QString, QString> keys;
    QDirIterator files(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        // Keys in comments (examples) are not shown; a key split over two
        // adjacent literals is one key.
        text.remove(lineComment);
        text.remove(literalBreak);
        for (const QRegularExpressionMatch &m : key.globalMatch(text))
            keys.insert(m.captured(1), QDir(sourceRoot()).relativeFilePath(path));
    }
    return keys;
}

} // namespace

class tst_KeysInCode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-keys-in-code"));
        QVERIFY2(QFileInfo(sourceRoot()).isDir(), qPrintable(sourceRoot()));
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    void everyKeyHasAnEnglishText()
    {
        const QMap<QString, QString> keys = keysNamedInCode();
        QVERIFY(keys.size() > 100);
        QStringList missing;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (tulvoText(it.key()) == it.key() || tulvoText(it.key()).isEmpty())
                missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_KeysInCode)
#include "tst_KeysInCode.moc"
