/*
 * Carries out what a grid row offers, mostly as coroutines that wait for the server, the local
 * store or a dialog. The e-mail path loads the common values, opens a dialog with the address
 * found, sends, and closes the dialog. The reset and re-sync paths open a dialog or popup whose
 * callback changes or reloads the offline list through the body. The dashboard may close during a
 * wait, so a QPointer to this object is tested before members are used again.
 */
#include "presentation/screens/dashboard/DashboardRowActions.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/dashboard/LogbookReportActions.h"
#include "presentation/screens/dashboard/ResetLogbookDialog.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/sync/ChainUpload.h"

#include <QDialog>

namespace {

// The log files these handlers under the dashboard body's labels. Named apart
// from the body's constants: a unity build compiles both files as one.
const QString rowActionsWidgetLabel = QStringLiteral("dashboard widget");
const QString rowActionsFileLabel = QStringLiteral("dashboardlistscreen");

} // namespace

// As a child of the widget this object is deleted along with it, so a live self in the handlers
// below also means that _widget can still be used.
DashboardRowActions::DashboardRowActions(DashboardWidget *widget) : QObject(widget), _widget(widget)
{
    setObjectName(QStringLiteral("dashboardRowActions"));
}

// Called from catch blocks, while the exception whose text is logged is still being handled.
// Without context the log call gets a null widget.
void DashboardRowActions::logFailure(const QString &method, bool withContext)
{
    Errorlog::capture(rowActionsWidgetLabel, method, rowActionsFileLabel, Errorlog::currentErrorText(), QString(),
                      withContext ? _widget : nullptr);
}

// The texts are taken by value: a coroutine keeps its parameters in its own frame, so they outlast
// the caller's strings across the waits.
QCoro::Task<> DashboardRowActions::_onPDFICONClick(QString logBookID, QString logBookNumber, QString logBookVersion)
{
    QPointer<DashboardRowActions> self(this);
    try {
        co_await LogbookReportActions::downloadAndOpen(
            _widget, logBookID, LogbookReportActions::documentFileName(logBookNumber, logBookVersion));
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_onPDFICONClick"));
    }
    if (self)
        emit self->_widget->handled(QStringLiteral("_onPDFICONClick"));
}

// True says that this object is still alive, not that values arrived: an empty answer, or one that
// is no JSON object, also gives true and leaves _emailAddress as it was. An object without an
// address empties it.
QCoro::Task<bool> DashboardRowActions::_getCommonValues(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    LoaderScope loader(_widget);
    const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
    if (!self)
        co_return false;
    if (answer && answer->data.is_object()) {
        _commonValues = CommonValues::fromJson(answer->data);
        _emailAddress = _commonValues->companyEmailId.value_or(QString());
    }
    loader.dismiss();
    co_return true;
}

QCoro::Task<> DashboardRowActions::_onClickEmailIcon(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    try {
        const bool loaded = co_await _getCommonValues(logBookID);
        if (self && loaded)
            _emailDialogBox(logBookID);
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_onClickEmailIcon"));
    }
    if (self)
        emit self->_widget->handled(QStringLiteral("_onClickEmailIcon"));
}

// The dialog edits _emailAddress as the user types, so the text is still there after the dialog
// has gone. Its callbacks hold a QPointer, not this, and do nothing once the dashboard is closed.
void DashboardRowActions::_emailDialogBox(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    auto *dialog = new LogbookEmailDialog(
        {.address = _emailAddress,
         .onChanged = [self](const QString &text) {
             if (self)
                 self->_emailAddress = text;
         },
         .onDone = [self, logBookID](const QString &address) {
             if (!self)
                 return;
             self->_emailAddress = address;
             // Sends, then closes the dialog whatever the outcome.
             [](QPointer<DashboardRowActions> actions, QString id, QString text) -> QCoro::Task<> {
                 // The pointer and texts are parameters of this lambda, not captures: parameters
                 // are copied into the coroutine's frame, while the closure is a temporary that
                 // ends with the statement, perhaps with the send still waiting. _sendEmail()
                 // catches its own failures, so the lines after it run either way.
                 co_await actions->_sendEmail(id, text);
                 if (actions && actions->_emailDialog) {
                     // accept() does not emit rejected, the signal that deletes a cancelled
                     // dialog, so this path has to delete it itself. If the user cancelled during
                     // the send and the dialog is already deleted, _emailDialog is null and this
                     // is skipped.
                     actions->_emailDialog->accept();
                     actions->_emailDialog->deleteLater();
                 }
                 if (actions)
                     emit actions->_widget->handled(QStringLiteral("_sendEmail"));
             }(self, logBookID, address);
         }},
        _widget);
    _emailDialog = dialog;
    connect(dialog, &QDialog::rejected, dialog, &QObject::deleteLater);
    dialog->open();
}

QCoro::Task<> DashboardRowActions::_sendEmail(QString logBookID, QString address)
{
    QPointer<DashboardRowActions> self(this);
    // A QPointer of its own for this send: it turns null if the dialog is deleted, and does not
    // follow _emailDialog to a later one.
    QPointer<LogbookEmailDialog> dialog = _emailDialog;
    try {
        co_await LogbookReportActions::sendByEmail(_widget, dialog, logBookID, address);
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_sendEmail"));
    }
}

void DashboardRowActions::_onDeleteICONClick(QString logBookID)
{
    try {
        QPointer<DashboardRowActions> self(this);
        auto *dialog = new ResetLogbookDialog(
            [self, logBookID]() -> QCoro::Task<> {
                if (self)
                    co_await self->_resetLogbook(logBookID);
            },
            _widget);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        _widget->redraw();
    } catch (...) {
        logFailure(QStringLiteral("_onDeleteICONClick"));
    }
}

// Ends in one of three ways: the reset is done and the list reloaded, the reset is refused because
// the chain counts as uploaded, or a failure is logged. The refusal is thrown here as well, so
// that it shares the catch block with one thrown by a call below.
QCoro::Task<> DashboardRowActions::_resetLogbook(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    try {
        LoaderScope loader(_widget);
        // An upload of the chain whose answer was lost may have reached the
        // server: what the server holds counts as uploaded and is not redone.
        const bool uploaded = co_await ChainUpload::settleBeforeReset(logBookID);
        if (uploaded)
            throw LogbookResetRefused(logBookID);
        // The reset puts the progress record back to the DQ itself, in its transaction.
        co_await LogBookData().resetLogbook(logBookID);
        // The reset goes ahead even if the dashboard was closed during the wait before it; only
        // the reload needs the body.
        if (self)
            co_await _widget->_getOfflineLogbooks();
    } catch (const LogbookResetRefused &) {
        // C++ does not allow co_await in a catch block, so this reload is started without waiting
        // for it, and handled() may be emitted before the list has been drawn again.
        if (self) {
            errorSnackBar(_widget, tulvoText(QLatin1String(LogbookResetRefused::userMessageKey)));
            // The list shows the progress as it now stands.
            _widget->_getOfflineLogbooks();
        }
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_resetLogbook"));
    }
    if (self)
        emit self->_widget->handled(QStringLiteral("_resetLogbook"));
}

QCoro::Task<> DashboardRowActions::_onReSyncICONClick(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    try {
        const bool reachable = co_await checkInternet();
        if (!self)
            co_return;
        // handled() announces that the popup has been opened or the check has failed, not that the
        // upload is over.
        if (!reachable)
            noInternetToSyncPopup(_widget);
        else
            co_await _syncQualification(logBookID);
    } catch (...) {
        if (self)
            logFailure(QStringLiteral("_onReSyncICONClick"), false);
    }
    if (self)
        emit self->_widget->handled(QStringLiteral("_onReSyncICONClick"));
}

QCoro::Task<> DashboardRowActions::_syncQualification(QString logBookID)
{
    QPointer<DashboardRowActions> self(this);
    const TulvoResponse status = co_await LogBookData().getLogbookSyncStatus(logBookID);
    // The popup needs a whole number as status; with any other answer the action ends here without
    // one.
    if (!self || !status.data.is_number_integer())
        co_return;
    auto *popup = new TulvoSyncingPopup(_widget, status.data.get<qint64>(), logBookID, [self] {
        if (!self)
            return;
        // The popup's callback is a plain function and nobody awaits this task, so it has to catch
        // and log its own failures.
        [](QPointer<DashboardRowActions> actions) -> QCoro::Task<> {
            try {
                co_await actions->_widget->_getOfflineLogbooks();
            } catch (...) {
                if (actions)
                    actions->logFailure(QStringLiteral("_syncQualification"));
            }
        }(self);
    });
    popup->open();
}
