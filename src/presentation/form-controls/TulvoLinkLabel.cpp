/*
 * Shows an attachment's name as a link and, on a left click, downloads the file and opens it. The
 * event filter on the text starts the coroutine _getAttachment, which calls the shared downloader,
 * then the opener, and reports the outcome. Progress shows as an animation beside the text in a
 * dialog, and through a loader elsewhere. Text, cursor and style all follow hasDocument.
 */
#include "presentation/form-controls/TulvoLinkLabel.h"

#include "presentation/form-controls/BusyAnimation.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

namespace {

// The file manager's download: the attachment saved under its own base name
// in the documents folder, never over an existing file.
QCoro::Task<std::optional<QString>> downloadAttachment(QString attachmentID, QString fileName)
{
    TulvoFileManager files;
    co_return co_await files.downloadFile(std::move(attachmentID), std::move(fileName));
}

TulvoLinkLabel::Downloader &downloader()
{
    // Created on first use and shared by the link labels, so setDownloader also affects labels
    // that already exist.
    static TulvoLinkLabel::Downloader d = downloadAttachment;
    return d;
}

// Only a file of a type the upload pickers offer is handed to the system's viewer.
TulvoLinkLabel::Opener &opener()
{
    static TulvoLinkLabel::Opener o = [](const QString &path) {
        // The exception ends in the catch of _getAttachment, so a refused type is handled like a
        // failed download.
        if (!TulvoFileService::isOpenable(path))
            throw std::runtime_error("the downloaded file is not of a type that is opened");
        DesktopOpener::navigateURL(path);
    };
    return o;
}

} // namespace

void TulvoLinkLabel::setDownloader(Downloader d) { downloader() = std::move(d); }
void TulvoLinkLabel::setOpener(Opener o) { opener() = std::move(o); }

TulvoLinkLabel::TulvoLinkLabel(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    _text = new TulvoLabel(this);
    _text->setObjectName(QStringLiteral("linkText"));
    _text->installEventFilter(this);
    row->addWidget(_text);
    _busyIcon = new TulvoLabel(this);
    _busyIcon->setObjectName(QStringLiteral("busyIcon"));
    _busyIcon->setFixedSize(18, 18);
    _busyIcon->hide();
    row->addWidget(_busyIcon);
    row->addStretch();
    _busy = new BusyAnimation(this);
    connect(_busy, &BusyAnimation::angleChanged, this, [this] { _busyIcon->setPixmap(_busy->pixmap(18)); });
    retranslate();
}

QString TulvoLinkLabel::displayName(const QString &fileName)
{
    // "report.pdf" shows as "report"; a name without a lower-case ".pdf" stays whole.
    const int at = fileName.indexOf(QLatin1String(".pdf"));
    return at < 0 ? fileName : fileName.left(at);
}

bool TulvoLinkLabel::hasDocument() const
{
    // N/A in any language stands for no document.
    return !_params.fileName.isEmpty() && !YesNo::isNA(_params.fileName);
}

void TulvoLinkLabel::retranslate()
{
    // An empty name shows the translated N/A text, while a stored N/A shows as it was written.
    _text->setText(hasDocument() ? displayName(_params.fileName)
                   : _params.fileName.isEmpty() ? qtTrId("LBLNA")
                                                : _params.fileName);
    _text->setCursor(hasDocument() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    restyle();
}

void TulvoLinkLabel::restyle()
{
    if (hasDocument()) {
        QFont font = tulvoFont(responsiveWidgetSizer(this, 12, 14));
        font.setUnderline(true);
        applyTextStyle(_text, {font, QColor::fromRgb(TulvoColors::blue)});
    } else {
        applyTextStyle(_text, inputTextStyle(this));
    }
}

bool TulvoLinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _text && event->type() == QEvent::MouseButtonRelease && hasDocument()) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            _getAttachment(_params.attachmentID, _params.fileName);
        return true;
    }
    return TulvoWidget::eventFilter(watched, event);
}

void TulvoLinkLabel::setDownloading(bool downloading)
{
    _isDownloading = downloading;
    _busyIcon->setVisible(_params.isInDialog && downloading);
    // The animation starts only on a visible label but stops unconditionally, so one hidden
    // meanwhile is reset too.
    if (downloading && isVisible())
        _busy->start();
    if (!downloading)
        _busy->stopAndReset();
}

QCoro::Task<> TulvoLinkLabel::_getAttachment(QString attachmentID, QString fileName)
{
    // The label may be destroyed while the download is awaited. The mode and callback are copied
    // first, so that the end of the work matches its start.
    QPointer<TulvoLinkLabel> self(this);
    const bool inDialog = _params.isInDialog;
    const auto onFinished = _params.onDownloadFinished;
    std::optional<LoaderScope> loader;
    if (inDialog)
        setDownloading(true);
    else
        loader.emplace(this);
    std::exception_ptr failure;
    try {
        std::optional<QString> path;
        if (downloader())
            path = co_await downloader()(attachmentID, fileName);
        // No downloader, no path and an empty path all become the same failure.
        if (!path || path->isEmpty())
            throw std::runtime_error("The attachment could not be saved");
        opener()(*path);
    } catch (...) {
        // Kept for later, so that the busy state is cleared before the failure is reported.
        failure = std::current_exception();
    }
    // The code below uses members, so a destroyed label ends here, without callback or log entry.
    if (!self)
        co_return;
    if (inDialog)
        setDownloading(false);
    else
        loader->dismiss();
    if (!failure) {
        if (onFinished)
            onFinished(false);
        co_return;
    }
    // The callback's flag means failure: success passes false in both modes, while a failure
    // passes true in a dialog and makes no call elsewhere.
    if (onFinished && inDialog)
        onFinished(true);
    Errorlog::captureFailure(QStringLiteral("TulvoLinkLabel screen"), QStringLiteral("_getAttachment"),
                             QStringLiteral("linklabel"), failure, this, inDialog);
}
