#include "presentation/form-controls/TulvoDatePicker.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QVBoxLayout>

TulvoDatePicker::TulvoDatePicker(const QDate &initialDate, const QDate &firstDate, const QDate &lastDate,
                                 QWidget *parent)
    : TulvoDialog(parent)
{
    setObjectName(QStringLiteral("TulvoDatePicker"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "QDialog { background: #E9E9E9; }"
        "QCalendarWidget QWidget#qt_calendar_navigationbar { background: #2A58AD; }"
        "QCalendarWidget QToolButton { color: #E9E9E9; background: transparent; font-weight: 600; }"
        "QCalendarWidget QAbstractItemView { background: #E9E9E9;"
        " selection-background-color: #2A58AD; selection-color: #E9E9E9; }"));
    auto *column = new QVBoxLayout(this);
    _calendar = new QCalendarWidget(this);
    _calendar->setFont(tulvoFont(13));
    _calendar->setGridVisible(false);
    _calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The days of other months are drawn in the disabled grey (a colour in
    // the style sheet would draw them black, as if they could be chosen).
    const QColor disabledGrey = QColor::fromRgb(0xFF9E9E9E);
    QPalette days = _calendar->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        days.setColor(group, QPalette::Text, Qt::black);
    days.setColor(QPalette::Disabled, QPalette::Text, disabledGrey);
    _calendar->setPalette(days);
    _calendar->setDateRange(firstDate, lastDate);
    // Days of the first and the last month outside the range ignore clicks,
    // but the calendar draws them as the days that can be chosen: they get
    // the same grey. The pages before and after those months cannot be
    // shown, and the days of a neighbouring month are grey already.
    QTextCharFormat outside;
    outside.setForeground(disabledGrey);
    if (lastDate.isValid())
        for (QDate day = lastDate.addDays(1); day.month() == lastDate.month(); day = day.addDays(1))
            _calendar->setDateTextFormat(day, outside);
    if (firstDate.isValid())
        for (QDate day = firstDate.addDays(1 - firstDate.day()); day < firstDate; day = day.addDays(1))
            _calendar->setDateTextFormat(day, outside);
    _calendar->setSelectedDate(initialDate);
    column->addWidget(_calendar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto cancel = TulvoButton::secondary("LBLCancel", [this] { reject(); });
    auto ok = TulvoButton::primary("LBLOkay", [this] { accept(); });
    auto *cancelButton = new TulvoButton(cancel, this);
    buttons->addWidget(cancelButton);
    buttons->addWidget(new TulvoButton(ok, this));
    setCancelButton(cancelButton);
    column->addLayout(buttons);
    connect(_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
}

QDate TulvoDatePicker::selectedDate() const
{
    return _calendar->selectedDate();
}

std::optional<QDate> TulvoDatePicker::pick(QWidget *parent, const QDate &initialDate, const QDate &firstDate,
                                           const QDate &lastDate)
{
    TulvoDatePicker picker(initialDate, firstDate, lastDate, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}
