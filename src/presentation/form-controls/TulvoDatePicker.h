#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QDate>
#include <optional>

class QCalendarWidget;

// The date-picker dialog in the application's look: blue header and chosen
// day with light grey on them, black texts, light grey background. Callers
// choose the first, last and initial dates and format the chosen date.
class TulvoDatePicker : public TulvoDialog {
    Q_OBJECT
public:
    TulvoDatePicker(const QDate &initialDate, const QDate &firstDate, const QDate &lastDate,
                    QWidget *parent = nullptr);

    QCalendarWidget *calendar() const { return _calendar; }
    QDate selectedDate() const;

    // Opens the picker modally; the chosen date, or nothing when cancelled.
    static std::optional<QDate> pick(QWidget *parent, const QDate &initialDate, const QDate &firstDate,
                                     const QDate &lastDate);

private:
    QCalendarWidget *_calendar;
};
