/*
 * Loads the start data of one logbook and shows it in a LogBookViewWidget, or an error box when
 * loading or building fails. The constructor starts load(), which waits for _getLogBookDetails()
 * and emits loaded() after either outcome.
 */
#include "presentation/screens/logbook/LogBookViewScreen.h"

#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/screens/logbook/LogBookViewWidget.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/logbook/LogbookProceed.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
const QString viewScreenLabel = QStringLiteral("logBookview screen");
const QString viewScreenFileLabel = QStringLiteral("logbookview");
} // namespace

LogBookViewScreen::LogBookViewScreen(QString logId, QWidget *parent) : TulvoWidget(parent), _logId(std::move(logId))
{
    setObjectName(QStringLiteral("LogBookViewRoute"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    load();
}

QCoro::Task<std::optional<LogBookDetails>> LogBookViewScreen::_getLogBookDetails(QString logId)
{
    // The screen can be deleted while the request runs; the log call below then gets null instead
    // of a dangling parent.
    QPointer<LogBookViewScreen> self(this);
    try {
        // Lives across the wait, so the loader scope ends when the data has come or the load has
        // thrown.
        const LoaderScope loader(this);
        co_return co_await LogbookProceed::loadStartData(logId);
    } catch (...) {
        Errorlog::capture(viewScreenLabel, QStringLiteral("getLogBookDetails"), viewScreenFileLabel, Errorlog::currentErrorText(),
                          QString(), self.data());
        co_return std::nullopt;
    }
}

QCoro::Task<> LogBookViewScreen::load()
{
    QPointer<LogBookViewScreen> self(this);
    std::optional<LogBookDetails> record = co_await _getLogBookDetails(_logId);
    // Must come before any use of a member, since the wait may have outlived the screen.
    if (!self)
        co_return;
    if (record) {
        try {
            _view = new LogBookViewWidget(std::move(*record), this);
            layout()->addWidget(_view);
            _view->show();
        } catch (...) {
            Errorlog::capture(QStringLiteral("logbookview screen"), QStringLiteral("build"), viewScreenFileLabel,
                              Errorlog::currentErrorText(), QString());
            // A view that was made but failed later is removed, so the check below treats a failed
            // build like a missing record. If the constructor threw, _view is still null and the
            // delete does nothing.
            delete _view;
            _view = nullptr;
        }
    }
    if (!_view) {
        _failed = true;
        auto *error = new TulvoErrorContainer(this);
        layout()->addWidget(error);
        error->show();
    }
    emit loaded();
}
