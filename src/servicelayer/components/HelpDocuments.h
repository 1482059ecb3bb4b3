#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <utility>

class HelpDocuments {
public:
    // Copies the topic's help document ("logbook", "iq", "iqstep7", "oq") in the
    // current language into the documents folder and opens it (openSavedFile:
    // when no program takes it, the screen of context tells where it was
    // saved). Failures to copy are logged, never shown or raised.
    static QCoro::Task<> openHelpInfo(QString topic, QObject *context = nullptr);

    // The bytes of an asset below "assets/helpinfo/". Throws when it is missing.
    static QCoro::Task<QByteArray> readFileDataFromAsset(QString path);

    // The asset path and the saved file name of a topic's help document.
    // Throws std::invalid_argument for an unknown topic or language.
    static std::pair<QString, QString> helpDocument(const QString &topic, const QString &language);

    // The folder help documents are copied to (the user's documents folder);
    // tests point it elsewhere.
    static QString documentsFolder();
    static void setDocumentsFolderOverride(const QString &folder);
};
