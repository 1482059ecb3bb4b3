#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QCoro/QCoroTask>
#include <functional>

class QLabel;
class TulvoButton;

// Told after a logbook was created: its number, and the choice to go on
// online or offline. It has no cancel: it closes only when a road succeeds,
// never through the window system or Escape (a popup of the main window
// without the window manager's frame and without a cancel button), so the filled form it stands on cannot be sent
// again. A failed road shows the communication error under the buttons until
// an attempt succeeds; both buttons stay usable.
class LogbookProceedPopup : public TulvoDialog {
    Q_OBJECT
public:
    // Runs one road (true: offline); true when it succeeded. Never throws.
    using Road = std::function<QCoro::Task<bool>(bool isOffline)>;

    LogbookProceedPopup(const QString &logBookNumber, Road road, QWidget *parent = nullptr);

    TulvoButton *onlineButton() const { return _online; }
    TulvoButton *offlineButton() const { return _offline; }
    bool showsError() const;
    bool isRunning() const { return _running; }

    QCoro::Task<> proceed(bool isOffline);

    // Neither road is the safe one: closing through the window does nothing.
    void reject() override {}

signals:
    // A road succeeded; the popup has closed.
    void proceeded(bool isOffline);

private:
    Road _road;
    bool _running = false;
    TulvoButton *_online = nullptr;
    TulvoButton *_offline = nullptr;
    QLabel *_error = nullptr;
};
