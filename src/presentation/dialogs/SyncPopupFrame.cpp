/*
 * Shows the rows of a synchronisation dialog and carries an upload from start to success, failure
 * or retry. A derived constructor calls buildFrame(), sets the rows' flags and then calls
 * redraw(), since setting a flag alone changes nothing on screen. The first show queues
 * startUpload(), which the derived class implements. A failure goes through uploadFailed(), and a
 * tap on a failed row's icon leads through retry() back to startUpload(). The rows share one
 * rotation, which pauses on failure and resumes on retry. _closeEnabled holds the dialog open
 * during an upload, and _closing lets it close only once.
 */
#include "presentation/dialogs/SyncPopupFrame.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoAnimatedSyncICON.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/networking/ServerFailure.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// The animation runs from 0 to this angle once, without looping: 380 / 6.283 is about 60 full
// turns over the whole duration.
constexpr double rotationEnd = 380.0;  // radians
constexpr int contentWidth = 350;
constexpr QRgb checkGreen = 0xFF68BF7D;

TextStyle syncTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 16, 20), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle rowTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 13, 14)), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle rowReasonStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 11, 12)), QColor::fromRgb(TulvoColors::red)};
}

} // namespace

// ---- row -------------------------------------------------------------------

SyncRow::SyncRow(TrText title, QVariantAnimation *rotation, std::function<void()> onRetry, QWidget *parent)
    : TulvoWidget(parent), _onRetry(std::move(onRetry))
{
    setObjectName(QStringLiteral("syncRow"));
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 8, 0, 8);
    line->setSpacing(6);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    _title = new TrLabel(std::move(title), rowTitleStyle, this);
    _title->setObjectName(QStringLiteral("syncRowTitle"));
    _title->setWordWrap(true);
    texts->addWidget(_title);
    _reason = new TrLabel({}, rowReasonStyle, this);
    _reason->setObjectName(QStringLiteral("syncRowReason"));
    _reason->setWordWrap(true);
    _reason->setVisible(false);
    texts->addWidget(_reason);
    line->addLayout(texts, 1);
    _statusIcon = new TulvoLabel(this);
    _statusIcon->setObjectName(QStringLiteral("syncRowStatus"));
    line->addWidget(_statusIcon);
    // Only a failed row's icon reacts: it retries.
    _syncIcon = new TulvoAnimatedSyncICON(rotation, [this] {
        if (state() == State::Failed && _onRetry)
            _onRetry();
    }, TulvoAnimatedSyncICON::defaultSize, this);
    line->addWidget(_syncIcon);
    setMinimumHeight(44);
    // All flags are still false here, so a new row starts as Pending, with the sync icon hidden.
    render();
}

// Done wins over failed, and failed wins over uploading. A row with uploading and failed both set
// is Failed; once retry() clears failed, the same row is Uploading again without anyone setting
// that flag anew.
SyncRow::State SyncRow::state() const
{
    if (failed && !done)
        return State::Failed;
    if (done)
        return State::Done;
    if (uploading)
        return State::Uploading;
    return State::Pending;
}

void SyncRow::render()
{
    const State s = state();
    switch (s) {
    case State::Failed:
        _statusIcon->setPixmap(TulvoIcon::pixmap(TulvoIcon::error, 28, QColor::fromRgb(TulvoColors::red), devicePixelRatioF()));
        break;
    case State::Done:
        _statusIcon->setPixmap(TulvoIcon::pixmap(TulvoIcon::done, 28, QColor::fromRgb(checkGreen), devicePixelRatioF()));
        break;
    case State::Pending:
        _statusIcon->setPixmap(TulvoIcon::pixmap(TulvoIcon::pending, 24, palette().color(QPalette::WindowText), devicePixelRatioF()));
        break;
    case State::Uploading:
        _statusIcon->clear();
        break;
    }
    _statusIcon->setVisible(s != State::Uploading);
    // After a retry the old reason stays stored but hidden, because the row is no longer Failed.
    _reason->setVisible(s == State::Failed && !_failureReason.isEmpty());
    _syncIcon->setVisible(s == State::Failed || s == State::Uploading);
    _syncIcon->setCursor(s == State::Failed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setPlainToolTip(_syncIcon, s == State::Failed ? tulvoText(QStringLiteral("LBLSynclogbook")) : QString());
}

// Set the failed flag before calling this: the render() at the end shows the reason only for a row
// that is already Failed.
void SyncRow::setFailureReason(TrText reason)
{
    _failureReason = std::move(reason);
    _reason->setTrText(_failureReason);
    render();
}

// ---- frame -----------------------------------------------------------------

SyncPopupFrame::SyncPopupFrame(QWidget *context, std::function<void()> onClose, Labels labels, int rotationSeconds,
                               QWidget *parent)
    : Retranslating<TulvoDialog>(parent ? parent : context), _context(context), _labels(std::move(labels)), _onClose(std::move(onClose))
{
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    makePopupWindow(this);
    _rotation = new QVariantAnimation(this);
    try {
        _rotation->setStartValue(0.0);
        _rotation->setEndValue(rotationEnd);
        _rotation->setDuration(rotationSeconds * 1000);
    } catch (...) {
        Errorlog::capture(_labels.screen, QStringLiteral("initState"), _labels.sourceFile, Errorlog::currentErrorText(),
                          QString(), this);
    }
}

// Meant to be called once, from the derived constructor, as it installs the layout and appends to
// _rows. Until then there is no content or close button, which layoutContent() and
// setCloseEnabled() allow for.
void SyncPopupFrame::buildFrame(TrText title, const QList<TrText> &rowTitles, int height, int desktopHeight)
{
    _height = height;
    _desktopHeight = desktopHeight;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 20);
    _content = new QWidget(this);
    _content->setObjectName(QStringLiteral("syncContent"));
    outer->addWidget(_content);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _titleLabel = new TrLabel(std::move(title), syncTitleStyle, _content);
    _titleLabel->setObjectName(QStringLiteral("syncTitle"));
    // Most languages' titles are longer than the dialog is wide: they break
    // between words rather than being cut at its edge.
    _titleLabel->setWordWrap(true);
    column->addWidget(_titleLabel);
    column->addSpacing(15);
    for (int i = 0; i < rowTitles.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame(_content);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
            column->addWidget(divider);
        }
        // The retry gets no row index: a tap on one failed row clears the failure of all rows.
        auto *row = new SyncRow(rowTitles[i], _rotation, [this] { retry(); }, _content);
        _rows << row;
        column->addWidget(row);
    }
    column->addStretch(1);
    column->addSpacing(20);
    _closeButton = new TulvoButton(TulvoButton::primary("dashboard.LBLClose", {}), _content);
    _closeButton->setObjectName(QStringLiteral("syncCloseButton"));
    column->addWidget(_closeButton, 0, Qt::AlignRight);
    setCancelButton(_closeButton);
    layoutContent();
    redraw();
}

void SyncPopupFrame::layoutContent()
{
    if (!_content)
        return;
    // The caller's widget may be destroyed while the dialog lives; the size class is then read
    // from the dialog itself.
    const QWidget *reference = _context ? _context.data() : static_cast<const QWidget *>(this);
    _content->setFixedSize(contentWidth, Responsive::isDesktop(reference) ? _desktopHeight : _height);
}

// Takes effect at once, without a redraw(). A disabled button gets an empty callback, and
// closePopup() checks the flag as well, so a call from code is held back too.
void SyncPopupFrame::setCloseEnabled(bool enabled)
{
    _closeEnabled = enabled;
    if (_closeButton)
        _closeButton->setOnPressed(enabled ? std::function<void()>([this] { closePopup(); }) : std::function<void()>());
}

void SyncPopupFrame::redraw()
{
    for (SyncRow *row : std::as_const(_rows))
        row->render();
    // Hands the stored flag to the button again, so code may set _closeEnabled directly and let
    // redraw() apply it, as retry() does. The signal comes last, when rows and button already
    // agree.
    setCloseEnabled(_closeEnabled);
    emit stateChanged();
}

// Calling this while the rotation runs changes nothing. After a pause it goes on from the same
// angle, so an upload and its retries share one duration: paused at 12 seconds, it resumes at 12
// seconds.
void SyncPopupFrame::runRotation()
{
    if (_rotation->state() == QAbstractAnimation::Paused)
        _rotation->resume();
    else if (_rotation->state() == QAbstractAnimation::Stopped && _rotation->currentTime() == 0)
        _rotation->start();
    // A rotation that has run to its end stands still there.
}

void SyncPopupFrame::stopRotation()
{
    // Paused, not stopped: stop() would keep the current time, and runRotation() starts a stopped
    // rotation only at time 0, so the icon would stand still on a retry.
    if (_rotation->state() == QAbstractAnimation::Running)
        _rotation->pause();
}

void SyncPopupFrame::closePopup()
{
    if (!_closeEnabled || _closing)
        return;
    _closing = true;
    _rotation->stop();
    _rotation->setCurrentTime(0);
    // The caller's reload runs once the dialog is gone.
    if (auto onClose = _onClose)
        QTimer::singleShot(0, [onClose] { onClose(); });
    // Calls done() directly because reject() is overridden to do nothing. The queued callback is a
    // copy that holds nothing of the dialog, so deleting the dialog does not affect it.
    done(QDialog::Accepted);
    deleteLater();
}

QCoro::Task<> SyncPopupFrame::retry()
{
    QPointer<SyncPopupFrame> self(this);
    // Logged also when the dialog was closed meanwhile.
    const QString logScreen = _labels.screen;
    const QString logSource = _labels.sourceFile;
    // Stays false when the check throws, so that case is logged and then treated like a missing
    // connection.
    bool reachable = false;
    try {
        reachable = co_await checkInternet();
    } catch (...) {
        Errorlog::capture(logScreen, QStringLiteral("errorIconChange"), logSource, Errorlog::currentErrorText(),
                          QString());
    }
    if (!self)
        co_return;
    if (!reachable) {
        noInternetToSyncPopup(this);
        co_return;
    }
    // The flags are read only after the wait. If two quick taps both wait for the check, the first
    // to continue clears the flags, and the second finds no failed row and returns without
    // starting another upload.
    bool anyFailed = false;
    for (SyncRow *row : std::as_const(_rows)) {
        anyFailed = anyFailed || row->failed;
        row->failed = false;
    }
    if (!anyFailed)
        co_return;
    runRotation();
    // Must come before startUpload(): an upload that ends at once enables closing itself, and
    // setting the flag afterwards would lock the dialog again.
    _closeEnabled = false;
    redraw();
    startUpload();
}

QString SyncPopupFrame::failureText(const std::exception_ptr &error)
{
    return Errorlog::errorText(error);
}

bool SyncPopupFrame::isSessionExpiry(const std::exception_ptr &failure)
{
    return ServerFailure::kindOf(failure) == ServerFailure::Kind::SessionEnded;
}

// The order decides the text. No exception means the server answered without accepting; a message
// from the server is shown word for word, even for a failure that also counts as a communication
// error; what remains is an internal error.
TrText SyncPopupFrame::failureReason(const std::exception_ptr &failure)
{
    if (!failure)
        return "LBLSyncNotAccepted";
    if (const std::optional<QString> message = ServerFailure::serverMessage(failure))
        return TrText::plain(*message);
    if (ServerFailure::isCommunication(failure))
        return "LBLErrorduringcommunication";
    return "LBLSystemInternalError";
}

void SyncPopupFrame::uploadFailed(int index, const QString &method, const QString &cause,
                                  const std::exception_ptr &failure)
{
    // The button works as soon as the dialog says it can be closed, not only
    // after the deferred redraw.
    setCloseEnabled(true);
    // Set before the reason, whose render() then shows the row as Failed. The uploading flag is
    // left alone so that a retry can pick the row up again.
    _rows[index]->failed = true;
    _rows[index]->setFailureReason(failureReason(failure));
    stopRotation();
    if (isSessionExpiry(failure)) {
        // The dialog goes first; the error log then shows the session-expired
        // dialog in the caller's screen. The callback is not called.
        QPointer<QWidget> context = _context;
        // The labels are copied and the context is held by a QPointer because the queued call
        // below runs without the dialog, which may be deleted by then.
        const Labels labels = _labels;
        // From here closePopup() returns at once, so a late press of the close button cannot run
        // the caller's callback.
        _closing = true;
        _rotation->stop();
        done(QDialog::Rejected);
        deleteLater();
        QTimer::singleShot(0, [context, labels, method, failure] {
            Errorlog::captureFailure(labels.screen, method, labels.sourceFile, failure, context.data(), true);
        });
        return;
    }
    // The row says why; the whole cause is kept for support.
    Errorlog::capture(_labels.screen, method, _labels.sourceFile, cause, QString());
    // Bound to this dialog, so the queued redraw is dropped if the dialog is deleted first.
    QTimer::singleShot(0, this, [this] { redraw(); });
}

void SyncPopupFrame::showEvent(QShowEvent *event)
{
    TulvoDialog::showEvent(event);
    layoutContent();
    // A dialog that is hidden and shown again gets another show event; the upload must not be
    // started by it a second time.
    if (_shownOnce)
        return;
    _shownOnce = true;
    // The first drawing starts the upload of the row that is uploading.
    QTimer::singleShot(0, this, [this] { startUpload(); });
}

// The content's height follows the size class of the caller's window.
void SyncPopupFrame::restyle()
{
    layoutContent();
}
