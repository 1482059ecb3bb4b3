/*
 * Loads what the logbook form needs and then shows either the form or an error container. The
 * constructor starts a coroutine that reads the stored first and last name and asks for the
 * manufacturers. Whichever way it ends, the loaded signal follows, unless the screen was destroyed
 * during the wait.
 */
#include "presentation/screens/logbook/LogbookScreen.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/screens/logbook/LogbookWidget.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/logbook/LogbookRequest.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

LogbookScreen::LogbookScreen(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("LogbookRoute"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    LayoutProvider::showQualificationProgress = true;
    // The static flag is set at once, but the current layout is told from the event loop, after
    // construction; the call is dropped if this screen is gone by then.
    QTimer::singleShot(0, this, [] {
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setQualificationProgress(true);
    });
    _getManufacturers();
}

QCoro::Task<> LogbookScreen::_getManufacturers()
{
    QPointer<LogbookScreen> self(this);
    // Declared outside the try so that both outlive the loader, which ends with that block, before
    // the form is built.
    std::optional<Json> manufacturers;
    QString officer;
    try {
        const LoaderScope loader(this);
        const std::optional<QString> first = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appFirstName"));
        const std::optional<QString> last = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appLastName"));
        officer = LogbookRequest::officerName(first, last);
        const TulvoResponse answer = co_await LogBookRepo().getManufacturers();
        // An answer that is not an object leaves the optional empty and leads to the error
        // container, just as an exception does.
        if (answer.data.is_object())
            manufacturers = answer.data;
    } catch (...) {
        Errorlog::capture(QStringLiteral("LogbookScreen"), QStringLiteral("_getManufacturers"), QStringLiteral("logbook"),
                          Errorlog::currentErrorText(), QString(), self.data());
    }
    // Nothing below may run on a destroyed screen, because it touches members.
    if (!self)
        co_return;
    if (manufacturers) {
        try {
            _form = new LogbookWidget(std::move(*manufacturers), officer, this);
            layout()->addWidget(_form);
            _form->show();
        } catch (...) {
            Errorlog::capture(QStringLiteral("LogbookScreen"), QStringLiteral("build"), QStringLiteral("logbook"),
                              Errorlog::currentErrorText(), QString());
            // Removes a form that failed after it was created; if its constructor threw, the
            // pointer is still null and the delete does nothing.
            delete _form;
            _form = nullptr;
        }
    }
    if (!_form) {
        _failed = true;
        auto *error = new TulvoErrorContainer(this);
        layout()->addWidget(error);
        error->show();
    }
    emit loaded();
}
