#pragma once

#include "domain/model/common/Json.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <optional>

class LogbookWidget;

// The page of the logbook creation: loads the manufacturer list, then shows
// the form; the error box when the list cannot be had.
class LogbookScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit LogbookScreen(QWidget *parent = nullptr);

    LogbookWidget *form() const { return _form; }
    bool hasFailed() const { return _failed; }

signals:
    // The manufacturer list was loaded (or could not be).
    void loaded();

private:
    QCoro::Task<> _getManufacturers();

    LogbookWidget *_form = nullptr;
    bool _failed = false;
};
