/*
 * Shows a placeholder, loads the first list and then puts either the list body or an error box in
 * its place. The constructor starts load(), which waits for _getLogbooks(); that reads the stored
 * mode and fetches from the local store or the server. showContent() is the one place where the
 * visible child is swapped. If the screen still exists when the load ends, firstLoadFinished tells
 * how it went.
 */
#include "presentation/screens/dashboard/DashboardScreen.h"

#include "domain/model/dashboard/DashboardListRequest.h"
#include "domain/providers/LayoutProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoTableShimmer.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/startup/Localisation.h"
#include "repository/DashboardListPreload.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/logbook/OfflineDashboardList.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString dashboardScreenLabel = QStringLiteral("dashboard screen");
const QString dashboardFileLabel = QStringLiteral("dashboardlistscreen");
} // namespace

DashboardScreen::DashboardScreen(bool showSampleLogBookWarning, QWidget *parent)
    : TulvoWidget(parent), _showSampleLogBookWarning(showSampleLogBookWarning)
{
    setObjectName(QStringLiteral("DashboardRoute"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The dashboard has no qualification-progress column.
    LayoutProvider::showQualificationProgress = false;
    // The static flag above changes at once, but the call on the live layout waits for the next
    // turn of the event loop, when this constructor has finished.
    QTimer::singleShot(0, this, [] {
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setQualificationProgress(false);
    });
    showContent(new TulvoTableShimmer(this));
    // A QCoro task starts running at once, up to its first real wait, so the placeholder has to be
    // in place before this call.
    load();
}

// The old content may still be in use further up the call stack, hence deleteLater(). It is hidden
// first so that it does not share the column with the new content until then.
void DashboardScreen::showContent(QWidget *content)
{
    if (_content) {
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    layout()->addWidget(_content);
    _content->show();
}

QCoro::Task<> DashboardScreen::load()
{
    QPointer<DashboardScreen> self(this);
    const std::optional<DashboardView> view = co_await _getLogbooks();
    if (!self)
        co_return;
    // Marks the load as ended, not as successful: it is also set when the error box follows.
    _loaded = true;
    if (!view) {
        showContent(new TulvoErrorContainer(this));
        emit firstLoadFinished(false);
        co_return;
    }
    try {
        // This only schedules the popup. Nothing below waits, so the body, or the error box, is in
        // place before the popup opens.
        _dashboardAlertPopup();
        _body = new DashboardWidget(*view, _modeText, this);
        showContent(_body);
    } catch (...) {
        Errorlog::capture(dashboardScreenLabel, QStringLiteral("build"), dashboardFileLabel,
                          Errorlog::currentErrorText(), QString());
        // If showContent() threw, _body already points at a widget; clearing it keeps listBody()
        // null whenever the first load is reported as failed.
        _body = nullptr;
        showContent(new TulvoErrorContainer(this));
        emit firstLoadFinished(false);
        co_return;
    }
    emit firstLoadFinished(true);
}

// No value means a failed load or a screen closed meanwhile; load() tells the two apart by its own
// QPointer. The inner calls are awaited inside the try block, so that their exceptions are caught
// here and not in load().
QCoro::Task<std::optional<DashboardView>> DashboardScreen::_getLogbooks()
{
    QPointer<DashboardScreen> self(this);
    try {
        const std::optional<QString> mode = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
        const QString modeText = mode.value_or(QString());
        if (!self)
            co_return std::nullopt;
        _modeText = modeText;
        // The status bar shows the mode the list is loaded in; the stored mode may
        // come from an earlier run of the program.
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setIndicatorMode(modeText == QLatin1String("true"));
        // Only the exact text "true" means offline. A mode never stored reads as empty text and so
        // loads from the server.
        if (modeText == QLatin1String("true"))
            co_return co_await _getOfflineLogbooks();
        const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
        if (!self)
            co_return std::nullopt;
        _firstLoadRequest = DashboardListRequest::firstLoad(userID.value_or(QString()));
        // The login may have sent this very request already.
        std::optional<QCoro::Task<std::optional<DashboardView>>> sentAhead = DashboardListPreload::take(_firstLoadRequest);
        if (sentAhead) {
            std::optional<DashboardView> page = co_await *sentAhead;
            // A request sent ahead that brought no page is not taken as a failure: the same
            // request is sent again below, unless the screen has gone.
            if (page || !self)
                co_return page;
        }
        co_return co_await LogBookRepo().getQualificationsList(_firstLoadRequest);
    } catch (...) {
        Errorlog::capture(dashboardScreenLabel, QStringLiteral("_getLogbooks"), dashboardFileLabel,
                          Errorlog::currentErrorText(), QString(), self.data());
    }
    co_return std::nullopt;
}

QCoro::Task<DashboardView> DashboardScreen::_getOfflineLogbooks()
{
    const QPointer<DashboardScreen> self(this);
    const DashboardView view = co_await OfflineDashboardList::load();
    if (self)
        _view = view;
    co_return view;
}

// Once per dashboard opened after a login that asked for it.
void DashboardScreen::_dashboardAlertPopup()
{
    if (!_showSampleLogBookWarning)
        return;
    // Cleared before the popup is scheduled, so a second call finds nothing to show.
    _showSampleLogBookWarning = false;
    QPointer<DashboardScreen> self(this);
    // The timer is bound to this screen and is dropped if the screen is deleted before it fires.
    // The try block sits inside the lambda because it runs from the event loop, long after this
    // method has returned.
    QTimer::singleShot(0, this, [self] {
        try {
            confirmationPopup(self.data(), {}, tulvoText(QStringLiteral("dashboard.LBLSampleLogbookAlert1")),
                              {.isAlertPopup = true,
                               .textcontent2 = tulvoText(QStringLiteral("dashboard.LBLSampleLogbookAlert2"))});
        } catch (...) {
            Errorlog::capture(dashboardScreenLabel, QStringLiteral("_dashboardAlertPopup"), dashboardFileLabel,
                              Errorlog::currentErrorText(), QString(), self.data());
        }
    });
}
