#pragma once

// What the two synchronisation dialogs share: the frame (title, rows, close
// button), the turning sync icon's rotation, the rows with their states, the
// retry of a failed row, closing, and the handling of a failed upload.

#include "presentation/dialogs/TulvoDialog.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <exception>
#include <functional>

class QLabel;
class QVariantAnimation;
class QVBoxLayout;
class TrLabel;
class TulvoAnimatedSyncICON;
class TulvoButton;

// One qualification of a synchronisation dialog: its title on the left and,
// on the right, the display of its state.
class SyncRow : public TulvoWidget {
    Q_OBJECT
public:
    enum class State { Pending, Uploading, Done, Failed };

    SyncRow(TrText title, QVariantAnimation *rotation, std::function<void()> onRetry, QWidget *parent = nullptr);

    // The row's flags; the state follows from them (failed, then done, then
    // uploading, then pending). A failed row keeps its uploading flag.
    bool uploading = false;
    bool done = false;
    bool failed = false;

    State state() const;
    // Shows the state of the flags.
    void render();

    // Why the row failed, shown under its title while it is failed.
    void setFailureReason(TrText reason);
    const TrText &failureReason() const { return _failureReason; }

    TulvoAnimatedSyncICON *syncIcon() const { return _syncIcon; }
    QLabel *statusIcon() const { return _statusIcon; }
    TrLabel *title() const { return _title; }
    TrLabel *reasonLabel() const { return _reason; }

private:
    TrLabel *_title;
    TrLabel *_reason;
    TrText _failureReason;
    QLabel *_statusIcon;  // error, check or pending
    TulvoAnimatedSyncICON *_syncIcon;
    std::function<void()> _onRetry;
};

class SyncPopupFrame : public Retranslating<TulvoDialog> {
    Q_OBJECT
public:
    struct Labels {
        QString screen;      // error-log labels
        QString sourceFile;
    };

    int rowCount() const { return int(_rows.size()); }
    SyncRow *row(int index) const { return _rows.at(index); }
    SyncRow::State rowState(int index) const { return _rows.at(index)->state(); }
    bool isCloseEnabled() const { return _closeEnabled; }
    TulvoButton *closeButton() const { return _closeButton; }
    QVariantAnimation *rotation() const { return _rotation; }
    bool isUploadRunning() const { return _uploadRunning; }
    // How many uploads this dialog has started.
    int uploadsStarted() const { return _uploadsStarted; }

    // The close button's action: stops and resets the rotation, calls the
    // caller's callback without waiting for it and closes the dialog.
    void closePopup();

    // A tap on the sync icon of a failed row.
    QCoro::Task<> retry();

signals:
    // After every change of the rows or the close button.
    void stateChanged();

protected:
    SyncPopupFrame(QWidget *context, std::function<void()> onClose, Labels labels, int rotationSeconds,
                   QWidget *parent);

    // Builds the frame with the title and one row per title; the content is
    // 350 wide and as high as given for windows narrower than 1200 and wider.
    void buildFrame(TrText title, const QList<TrText> &rowTitles, int height, int desktopHeight);
    // Starts the upload of the row that is uploading, if any and none runs.
    virtual void startUpload() = 0;

    void setCloseEnabled(bool enabled);
    // Shows the flags of every row and the close button.
    void redraw();
    void runRotation();
    void stopRotation();

    // A failed upload of the row: the row fails and says why, the run stops,
    // the close button is enabled; the cause goes into the error log. failure:
    // the exception the upload ended with, none when the server answered
    // without taking the upload. A session the server no longer accepts
    // closes the dialog without the callback and shows the session-expired
    // dialog.
    void uploadFailed(int index, const QString &method, const QString &cause, const std::exception_ptr &failure);
    // The text of a failure for the error log.
    static QString failureText(const std::exception_ptr &error);
    // Whether the failure ends the session (by its kind and answer code).
    static bool isSessionExpiry(const std::exception_ptr &failure);
    // What a failed row tells the user: the server's message, the
    // communication error, or that the server did not take the upload.
    static TrText failureReason(const std::exception_ptr &failure);

    void showEvent(QShowEvent *event) override;
    void restyle() override;
    // Only the close button closes it (also on Escape and the window's
    // close), and not while it is disabled.
    void reject() override {}

    QPointer<QWidget> _context;
    Labels _labels;
    QList<SyncRow *> _rows;
    bool _uploadRunning = false;
    int _uploadsStarted = 0;
    bool _closeEnabled = false;

private:
    void layoutContent();

    std::function<void()> _onClose;
    QVariantAnimation *_rotation;
    bool _closing = false;
    bool _shownOnce = false;
    TrLabel *_titleLabel = nullptr;
    QWidget *_content = nullptr;
    TulvoButton *_closeButton = nullptr;
    int _height = 0;
    int _desktopHeight = 0;
};
