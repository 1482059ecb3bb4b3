/*
 * Lets the user choose how often an instrument is maintained and turns the choice into an interval
 * text and a days text. A static coroutine fetches the logbook's schedule, and the constructor
 * merges it with the step's record into the start values. From then on _interval holds the chosen
 * text, and whether it is the custom option decides if the days box shows, if its content is
 * checked and what is saved as days. Submitting goes through a confirmation dialog, whose Okay
 * hands the save to the step view.
 */
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/DateTimeHelper.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

namespace mqstep2 {

const QString intervalKey = QStringLiteral("mqStep2MaintenanceInterval");
const QString daysKey = QStringLiteral("mqStep2IntervalDays");
// Inclusive limit: 998 passes daysError, 999 does not.
constexpr int largestDays = 998;

// Gives an empty string for a record that is no object, a missing key and a value that is not a
// string, so startValues can treat all three as "not set".
QString recordText(const Json &record, const QString &key)
{
    const auto it = record.is_object() ? record.find(key.toStdString()) : record.end();
    return record.is_object() && it != record.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                                        : QString();
}

} // namespace mqstep2

ScheduleConfirmationDialog::ScheduleConfirmationDialog(QWidget *parent, std::function<void()> onOkay)
    : OkayCancelDialog(parent,
                       {.name = QStringLiteral("scheduleConfirmation"),
                        .lines = {"mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling"}},
                       std::move(onOkay))
{
}

QCoro::Task<MaintenanceInterval> MQMaintenanceFrequencyStep2Widget::prepare(QString logBookID)
{
    const bool offline = co_await StepFlow::isOffline();
    if (offline) {
        const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
        if (!stored.data.is_object())
            co_return MaintenanceInterval();
        // Stored values without an interval give the same empty schedule as no stored values at
        // all.
        co_return CommonValues::fromJson(stored.data).maintenanceInterval.value_or(MaintenanceInterval());
    }
    co_return co_await LogBookRepo().getMaintenanceFrequency(logBookID);
}

QPair<QString, QString> MQMaintenanceFrequencyStep2Widget::startValues(const Json &record,
                                                                      const MaintenanceInterval &schedule,
                                                                      bool isSavedRecord)
{
    const std::optional<MaintenanceIntervalData> &data = schedule.data;
    // Stays empty, not "0", when the schedule has no days, because the days box would show the
    // zero as an answer.
    const QString scheduleDays =
        data && data->maintenanceIntervalDays ? QString::number(*data->maintenanceIntervalDays) : QString();
    if (!isSavedRecord)
        return {data ? data->maintenanceInterval.value_or(QString()) : QString(), scheduleDays};
    // A saved step keeps its own interval, also when none was chosen; its
    // days, when it holds none, are the schedule's.
    const QString days = mqstep2::recordText(record, mqstep2::daysKey);
    // With schedule days of 90, a saved custom interval without days opens with "90", while saved
    // days of "30" stay "30". A saved monthly interval also gets the "90", but its box is hidden
    // and body() leaves the days out.
    return {mqstep2::recordText(record, mqstep2::intervalKey), days.isEmpty() ? scheduleDays : days};
}

bool MQMaintenanceFrequencyStep2Widget::hasSavedRecord(const StepView *view)
{
    // A restored backup counts as saved whatever the qualification record holds.
    if (view->isFromBackup())
        return true;
    const Json &saved = view->qualificationRecord();
    const std::string stepKey = view->step().stepKey().toStdString();
    // The key must hold an object, so a null entry under the step's key still means a new step.
    // The contains() test has to come before at(), which throws on a missing key.
    return saved.is_object() && saved.contains(stepKey) && saved.at(stepKey).is_object();
}

std::optional<TrText> MQMaintenanceFrequencyStep2Widget::daysError(const QString &days)
{
    if (days.isEmpty())
        return TrText("mq.LBLPleaseprovideinputforMaintenanceinterval");
    QString digits = days;
    // Leading zeros don't count towards the length: "0045" becomes "45". The last digit is kept,
    // so "000" ends as "0" and not as an empty text.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // The length is tested first because toInt() returns 0 for a number too large for an int,
    // which would then pass the limit.
    if (digits.size() > 3 || digits.toInt() > mqstep2::largestDays)
        return TrText("qr.LBLEntertheinterval");
    return std::nullopt;
}

MQMaintenanceFrequencyStep2Widget::MQMaintenanceFrequencyStep2Widget(StepView *view,
                                                                     const MaintenanceInterval &schedule)
    : StepForm(view)
{
    const auto [interval, days] = startValues(view->record(), schedule, hasSavedRecord(view));
    // Must be set before the fields are built, since the radio button's value and isCustom() read
    // it.
    _interval = interval;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    const bool readOnly = view->isReadOnly();
    _intervalField = new TulvoRadioButton({.optionSet = 4,
                                           .value = _interval,
                                           .onChanged = [this](int, const QString &text) { chooseInterval(text); },
                                           .labelText = "mq.LBLMaintenancefrequency",
                                           .isMandatory = true,
                                           .errorText = "mq.LBLPleaseprovideinputforMaintenanceinterval",
                                           .isReadOnly = readOnly},
                                          this);
    _intervalField->setObjectName(mqstep2::intervalKey);
    column->addWidget(_intervalField);

    _days = new TulvoFormTextBox({.isMandatory = true,
                                  .labelText = "mq.LBLMaintenanceintervalindays",
                                  .hintText = "mq.LBLPleaseprovideinputforMaintenanceinterval",
                                  .initialValue = days,
                                  .validator = [this](const QString &text) -> std::optional<TrText> {
                                      // Looks at the interval at the time of the check, so an
                                      // empty days box that is hidden doesn't block the save.
                                      return isCustom() ? daysError(text) : std::nullopt;
                                  },
                                  .inputFormatters = InputFormat::digitsOnly(),
                                  .maxLines = 1,
                                  .isReadOnly = readOnly},
                                 this);
    _days->setObjectName(mqstep2::daysKey);
    _days->setVisible(isCustom());
    column->addWidget(_days);
    column->addStretch(1);

    // A change of the interval can bring a change of the days with it, which intervalChanges()
    // supplies. The days are also bound on their own below, for edits that leave the interval
    // alone.
    view->bindEditField(_intervalField, {.key = mqstep2::intervalKey,
                                         .newValue = [this] { return _interval; },
                                         .dependentChanges = [this] { return intervalChanges(); },
                                         .onEditing = [this](bool isEditing) { setIntervalEditing(isEditing); }});
    view->bindEditField(_days, {.key = mqstep2::daysKey, .newValue = [this] { return _days->text(); }});
    // Switching the edit mode either way ends the interval's hold on the days box, which then
    // follows the view's read-only state again.
    connect(view, &StepView::editModeChanged, this, [this](bool) { setIntervalEditing(false); });
}

bool MQMaintenanceFrequencyStep2Widget::isCustom() const
{
    return ChoiceOption("mq.LBLCustom").matches(_interval);
}

void MQMaintenanceFrequencyStep2Widget::chooseInterval(const QString &text)
{
    // Stored first, because the isCustom() calls below judge the new choice. Leaving custom clears
    // the days, so coming back to it starts with an empty box.
    _interval = text;
    _intervalField->setValue(text);
    if (!isCustom())
        _days->setText(QString());
    _days->setVisible(isCustom());
}

void MQMaintenanceFrequencyStep2Widget::setIntervalEditing(bool isEditing)
{
    _intervalEditing = isEditing;
    // While the interval is in edit its days are writable without a pencil of their own.
    if (!_days->isEditing())
        _days->setReadOnly(view()->isReadOnly() && !isEditing);
}

QWidget *MQMaintenanceFrequencyStep2Widget::missingAnswer()
{
    const bool missing = _interval.isEmpty();
    // Called with false as well, so an earlier error goes away once an interval is chosen.
    _intervalField->setShowError(missing);
    return missing ? _intervalField : nullptr;
}

QCoro::Task<> MQMaintenanceFrequencyStep2Widget::submit()
{
    if (!checkBeforeSave())
        co_return;
    saveForm();
    // The dialog's callback can run after this coroutine has ended, so it holds a guarded pointer
    // and does nothing if the widget is gone by then.
    const QPointer<MQMaintenanceFrequencyStep2Widget> self(this);
    _confirmation = new ScheduleConfirmationDialog(this, [self] {
        if (self)
            self->view()->saveAndNext();
    });
    _confirmation->open();
}

std::vector<EditedFieldTransaction> MQMaintenanceFrequencyStep2Widget::intervalChanges() const
{
    // By option (monthly, yearly, custom, not required), in whichever language each was saved.
    constexpr int custom = 2;
    const QString oldInterval = StepRules::fieldText(view()->record(), mqstep2::intervalKey);
    const int before = RadioFieldWithLabel::optionIndex(4, oldInterval);
    const int after = RadioFieldWithLabel::optionIndex(4, _interval);
    // Both texts must be known options, and exactly one of them custom. Monthly (0) to custom (2)
    // crosses; monthly (0) to yearly (1) does not, and the list stays empty.
    const bool crosses = before >= 0 && after >= 0 && (before == custom) != (after == custom);
    if (!crosses)
        return {};
    EditedFieldTransaction interval = EditDataManager::fieldChange(mqstep2::intervalKey, _interval, oldInterval);
    // Copied so that the days' transaction shares everything with the interval's except the key
    // and the two values replaced below.
    EditedFieldTransaction days = interval;
    days.fieldKey = mqstep2::daysKey;
    days.oldValue = StepRules::fieldText(view()->record(), mqstep2::daysKey).toStdString();
    // Going from custom with "30" days to monthly records "30" as the old value and an empty text
    // as the new one.
    days.newValue = (isCustom() ? _days->text() : QString()).toStdString();
    return {interval, days};
}

Json MQMaintenanceFrequencyStep2Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    body[mqstep2::intervalKey.toStdString()] = _interval.toStdString();
    // The key is written for every interval, with an empty text unless it is custom, so days left
    // in the hidden box are not sent.
    body[mqstep2::daysKey.toStdString()] = (isCustom() ? _days->text() : QString()).toStdString();
    return body;
}
