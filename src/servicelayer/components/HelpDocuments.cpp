/*
 * Copies a help PDF from the program's built-in resources to the user's documents folder and has
 * the desktop open it. The stored language and the requested topic together select the asset and
 * the name of the copy. Everything up to the finished copy runs under one try, whose handler logs
 * and ends the task, so the opening is reached only with a complete file.
 */
#include "HelpDocuments.h"

#include "DesktopOpener.h"
#include "Errorlog.h"
#include "InterfaceLanguage.h"
#include "servicelayer/data/LocalRecordCodec.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <stdexcept>

namespace {

QString &documentsOverride()
{
    static QString folder;
    return folder;
}

const QStringList languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                            QStringLiteral("it")};

} // namespace

// The topic is taken by value because a coroutine outlives its first suspension, when a reference
// to the caller's string could dangle.
QCoro::Task<> HelpDocuments::openHelpInfo(QString topic, QObject *context)
{
    const QPointer<QObject> screen(context);
    QString path;
    try {
        const QString language = co_await InterfaceLanguage::getCurrentLanguage();
        const auto [asset, fileName] = helpDocument(topic, language);
        const QByteArray bytes = co_await readFileDataFromAsset(asset);
        path = QDir(documentsFolder()).filePath(fileName);
        QFile file(path);
        // Truncate replaces an earlier copy. QFile buffers its writes, so the flush is needed to
        // bring out an error such as a full disk before the copy counts as complete.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush()) {
            const QString message = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            if (file.error() == QFileDevice::ResourceError)  // no room on the disk (ENOSPC)
                throw LocalDiskFullError(message);
            throw std::runtime_error(message.toStdString());
        }
        file.close();
    } catch (...) {
        // No context is passed, so capture() only writes the log entry.
        Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("openHelpInfo"),
                          QStringLiteral("commonhelper"), Errorlog::currentErrorText(), QString());
        co_return;
    }
    co_await DesktopOpener::openSavedFile(path, screen.data());
}

QCoro::Task<QByteArray> HelpDocuments::readFileDataFromAsset(QString path)
{
    // The ":" prefix addresses Qt resources compiled into the program, not a folder on disk.
    QFile file(QStringLiteral(":/assets/helpinfo/") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no help document asset " + path.toStdString());
    co_return file.readAll();
}

std::pair<QString, QString> HelpDocuments::helpDocument(const QString &topic, const QString &language)
{
    // The language comes from the store: only the five known codes may form a file name.
    if (!languages.contains(language))
        throw std::invalid_argument("no help documents for the language \"" + language.toStdString() + "\"");
    // Topic "iqstep7" with language "de" gives the asset "iq/iqstep7_de.pdf", saved as
    // "IQStep7_de.pdf".
    if (topic == QLatin1String("logbook"))
        return {"logbook/logbook_" + language + ".pdf", "Logbook_" + language + ".pdf"};
    if (topic == QLatin1String("iq"))
        return {"iq/iq_" + language + ".pdf", "IQ_" + language + ".pdf"};
    if (topic == QLatin1String("iqstep7"))
        return {"iq/iqstep7_" + language + ".pdf", "IQStep7_" + language + ".pdf"};
    if (topic == QLatin1String("oq"))
        return {"oq/oq_" + language + ".pdf", "OQ_" + language + ".pdf"};
    throw std::invalid_argument("no help document for the topic \"" + topic.toStdString() + "\"");
}

QString HelpDocuments::documentsFolder()
{
    // An empty override means the system's documents folder, so setting an empty text undoes an
    // earlier one.
    const QString folder = documentsOverride().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : documentsOverride();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the documents folder " + folder.toStdString());
    return folder;
}

void HelpDocuments::setDocumentsFolderOverride(const QString &folder)
{
    documentsOverride() = folder;
}
