#pragma once

#include "domain/model/common/CommonValues.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <optional>

class DashboardWidget;

// What the dashboard's rows offer besides opening the logbook: the report as
// PDF, the report by e-mail, the reset of an offline logbook and its re-sync.
// Owned by the dashboard body, which hands it the grid's row events; dialogs,
// the loader and messages show over the body, and each handler announces its
// end through the body's handled().
class DashboardRowActions : public QObject {
    Q_OBJECT
public:
    explicit DashboardRowActions(DashboardWidget *widget);

    const QString &emailAddress() const { return _emailAddress; }
    LogbookEmailDialog *emailDialog() const { return _emailDialog; }

    // ---- handlers (each catches and logs its failures) ----
    QCoro::Task<> _onPDFICONClick(QString logBookID, QString logBookNumber, QString logBookVersion);
    QCoro::Task<> _onClickEmailIcon(QString logBookID);
    QCoro::Task<> _sendEmail(QString logBookID, QString address);
    void _onDeleteICONClick(QString logBookID);
    QCoro::Task<> _resetLogbook(QString logBookID);
    QCoro::Task<> _onReSyncICONClick(QString logBookID);

private:
    void logFailure(const QString &method, bool withContext = true);
    QCoro::Task<bool> _getCommonValues(QString logBookID);
    void _emailDialogBox(QString logBookID);
    QCoro::Task<> _syncQualification(QString logBookID);

    DashboardWidget *_widget;  // the parent
    QString _emailAddress;
    std::optional<CommonValues> _commonValues;
    QPointer<LogbookEmailDialog> _emailDialog;
};
