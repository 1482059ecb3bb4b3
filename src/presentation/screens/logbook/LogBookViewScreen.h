#pragma once

#include "domain/model/dashboard/LogBookDetails.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <optional>

class LogBookViewWidget;

// The read-only start data of one logbook: loaded from the local database
// while the program works offline, otherwise from the server; the error box
// when there is none.
class LogBookViewScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit LogBookViewScreen(QString logId, QWidget *parent = nullptr);

    LogBookViewWidget *view() const { return _view; }
    const QString &logId() const { return _logId; }
    bool hasFailed() const { return _failed; }

signals:
    void loaded();

private:
    QCoro::Task<> load();
    QCoro::Task<std::optional<LogBookDetails>> _getLogBookDetails(QString logId);

    QString _logId;
    LogBookViewWidget *_view = nullptr;
    bool _failed = false;
};
