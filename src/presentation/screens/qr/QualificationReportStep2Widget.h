#pragma once

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/screens/qr/QualificationReportLoad.h"

#include <QPointer>

class DalmiDataGrid;

class QVBoxLayout;
class TulvoCheckBox;
class TulvoFormTextBox;
class TulvoRadioButton;

// QR step 2: the qualification report. The status overview of the logbook's
// qualifications (each opens from its view icon; once complete, online, the
// report's PDF and its e-mail); while the report is open the qualification
// officer, the reviewer's signature (the acceptance pieces) and, once signed,
// the maintenance schedule; Submit sends the review and then the schedule
// (offline: completes the local report). Once complete, the schedule read-only.
class QualificationReportStep2Widget : public StepForm {
    Q_OBJECT
public:
    QualificationReportStep2Widget(StepView *view, QualificationReportLoad load);

    // The step sends no step record.
    Json body(const StepBodyValues &) override { return Json::object(); }
    // Submit: checks, then the review and the schedule.
    QCoro::Task<> submit() override;

    // The checks in their order; the first failing control, or nothing.
    QWidget *firstFailing();
    // Chooses an interval option by its index (0 monthly ... 3 not required).
    void chooseInterval(int index);
    void setNotification(bool on);

    // The PDF of the logbook: downloaded under its version (else its number) and opened.
    QCoro::Task<> _getLogBookDocument(QString logBookID);
    // The e-mail: the common values' company address prefilled in the dialog.
    QCoro::Task<> _onClickEmailIcon(QString logBookID);

    bool isComplete() const { return _load.isComplete(); }
    const QualificationReportLoad &load() const { return _load; }
    DalmiDataGrid *overview() const { return _grid; }
    AcceptanceStepForm *acceptance() const { return _acceptance; }
    QWidget *scheduleSection() const { return _schedule; }
    TulvoRadioButton *intervalField() const { return _interval; }
    TulvoFormTextBox *customDaysField() const { return _customDays; }
    TulvoCheckBox *notificationField() const { return _notification; }
    TulvoFormTextBox *reminderField() const { return _reminder; }
    LogbookEmailDialog *emailDialog() const { return _emailDialog; }
    const QString &emailAddress() const { return _emailAddress; }
    // The review was taken in this visit: a new Submit sends only the schedule.
    bool isReviewTaken() const { return _reviewTaken; }

    // The report's acceptance: the officer and the reviewer of a QR.
    static const AcceptanceStep &acceptanceStep();

signals:
    // A Submit, a PDF or an e-mail ended (whatever the outcome).
    void handled(const QString &method);

private:
    void buildSchedule();
    void rebuildScheduleFields();
    void openQualification(const OverallStatus &row);
    QCoro::Task<> _reviewLogBook();
    QCoro::Task<std::optional<TulvoResponse>> _updateQROffline(Json review, Json maintenance);
    QCoro::Task<> _sendEmail(QString logBookID, QString address);
    void _proceedPopup();
    void logFailure(const QString &method);

    QualificationReportLoad _load;
    QString _interval_text;
    int _intervalIndex = -1;
    bool _isNotified = false;
    bool _reviewTaken = false;
    QString _emailAddress;

    QVBoxLayout *_column = nullptr;
    DalmiDataGrid *_grid = nullptr;
    AcceptanceStepForm *_acceptance = nullptr;
    QWidget *_schedule = nullptr;
    QVBoxLayout *_scheduleFields = nullptr;
    TulvoRadioButton *_interval = nullptr;
    TulvoFormTextBox *_customDays = nullptr;
    TulvoCheckBox *_notification = nullptr;
    TulvoFormTextBox *_reminder = nullptr;
    QPointer<LogbookEmailDialog> _emailDialog;
};
