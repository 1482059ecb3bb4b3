#pragma once

#include "domain/model/edit/EditedFieldTransaction.h"
#include "domain/model/mq/MaintenanceInterval.h"
#include "presentation/dialogs/OkayCancelDialog.h"
#include "presentation/screens/common/StepForm.h"

#include <QPointer>

class TulvoFormTextBox;
class TulvoRadioButton;

// "Would you like to alter the maintenance scheduling?": Okay goes on with
// the save, Cancel saves nothing and the schedule stays as it was.
class ScheduleConfirmationDialog : public OkayCancelDialog {
    Q_OBJECT
public:
    ScheduleConfirmationDialog(QWidget *parent, std::function<void()> onOkay);
};

// MQ step 2: how often the instrument is maintained (monthly, yearly, custom
// or not required; a custom interval in days). A new step starts with the
// logbook's maintenance schedule; its save asks for confirmation first.
class MQMaintenanceFrequencyStep2Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's maintenance schedule: online from the server, offline
    // from the stored common values (none stored: no schedule).
    using Prepared = MaintenanceInterval;
    static QCoro::Task<MaintenanceInterval> prepare(QString logBookID);

    MQMaintenanceFrequencyStep2Widget(StepView *view, const MaintenanceInterval &schedule);

    Json body(const StepBodyValues &values) override;
    QWidget *missingAnswer() override;
    // The checks, then the confirmation; its Okay runs the frame's save and next.
    QCoro::Task<> submit() override;

    void chooseInterval(const QString &text);
    const QString &interval() const { return _interval; }
    bool isCustom() const;
    TulvoRadioButton *intervalField() const { return _intervalField; }
    TulvoFormTextBox *daysField() const { return _days; }
    ScheduleConfirmationDialog *confirmation() const { return _confirmation; }

    // The days check of a custom interval: the message, or nothing.
    static std::optional<TrText> daysError(const QString &days);
    // The interval and days a step opens with. A new step: the schedule's. A
    // saved one (a draft, a completed step, a backup): its own interval, even
    // none, and its own days, or the schedule's when it holds none.
    static QPair<QString, QString> startValues(const Json &record, const MaintenanceInterval &schedule,
                                               bool isSavedRecord);
    // The step shows a saved step record (loaded or restored), not a new one.
    static bool hasSavedRecord(const StepView *view);
    // Edit mode: the interval's change and, when it crosses the custom
    // interval, the days' change with it (the days as dependent).
    std::vector<EditedFieldTransaction> intervalChanges() const;

private:
    void setIntervalEditing(bool isEditing);

    QString _interval;
    bool _intervalEditing = false;
    TulvoRadioButton *_intervalField = nullptr;
    TulvoFormTextBox *_days = nullptr;
    QPointer<ScheduleConfirmationDialog> _confirmation;
};
