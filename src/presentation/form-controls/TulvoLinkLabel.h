#pragma once

#include "presentation/startup/TrLabel.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class BusyAnimation;
class QLabel;

// The name of an attached document as a link: a tap downloads the attachment
// (online from the server, offline from the local database), saves it in the
// user's documents folder and opens it with the system's viewer.
class TulvoLinkLabel : public TulvoWidget {
    Q_OBJECT
public:
    // Fetches the attachment and saves it; resolves to the saved file's path,
    // or nothing when no attachment came back. Provided by the file manager.
    using Downloader = std::function<QCoro::Task<std::optional<QString>>(QString attachmentID, QString fileName)>;
    // Opens a saved file with the system's viewer.
    using Opener = std::function<void(const QString &path)>;

    struct Params {
        QString fileName;   // empty (or the text of "LBLNA") when there is no document
        QString attachmentID;
        bool isInDialog = false;
        std::function<void(bool failed)> onDownloadFinished;
    };

    explicit TulvoLinkLabel(Params params, QWidget *parent = nullptr);

    static void setDownloader(Downloader downloader);
    static void setOpener(Opener opener);

    bool hasDocument() const;
    bool isDownloading() const { return _isDownloading; }
    QLabel *textLabel() const { return _text; }
    QLabel *busyIcon() const { return _busyIcon; }

    // The shown name: the part of the file name before its first ".pdf".
    static QString displayName(const QString &fileName);

    QCoro::Task<> _getAttachment(QString attachmentID, QString fileName);

protected:
    void retranslate() override;
    void restyle() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDownloading(bool downloading);

    Params _params;
    bool _isDownloading = false;
    QLabel *_text = nullptr;
    QLabel *_busyIcon = nullptr;
    BusyAnimation *_busy = nullptr;
};
