/*
 * Shows the qualifications of one log book in a grid, from which the user starts, opens or uploads
 * one. What is shown and which loads, routes and texts apply come from the description, so one
 * class serves several kinds. The first show and each change ProgressProvider announces lead
 * through reload to runLoad, which fills the rows and lets buildList draw the page from them.
 * Drawing always discards the whole previous page, so widget pointers hold only until the next
 * rebuild. Loads and clicks run as coroutines, which test after a wait whether the screen still
 * exists before they touch it.
 */
#include "presentation/screens/common/QualificationListScreen.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace qualificationlist {

constexpr int performIcon = 59650;
constexpr int performSize = 40;

TextStyle listTitleStyle(const QWidget *)
{
    return {tulvoFont(20, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

// The grid takes 80 % of the area the list stands in (beside the menu and
// the progress column), not of the window: a share of the window would reach
// past the area's right edge in a narrow window. Until the list is laid out,
// the window stands for the area.
double listGridWidth(const QWidget *list)
{
    const int area = list->isVisible() ? list->width() : (list->window() ? list->window()->width() : 1000);
    // A list 1200 pixels wide gets a grid of 960.
    return 0.8 * area;
}

} // namespace qualificationlist

QualificationListScreen::QualificationListScreen(const QualificationListDescription &description, QWidget *parent)
    : TulvoWidget(parent), _d(description)
{
    setObjectName(description.routeName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Nothing is loaded here; the id only has to be known before the first show starts the load.
    readLogBookID();
    if (ProgressProvider *progress = ProgressProvider::current()) {
        // The id is read before the reload, because runLoad hands _logBookID to the load.
        // switchMode relies on this connection as well: it starts no load itself.
        connect(progress, &ProgressProvider::changed, this, [this] {
            readLogBookID();
            reload();
        });
    }
    // The sample flag decides the toggle and the perform button.
    if (LayoutProvider *layout = LayoutProvider::current())
        connect(layout, &LayoutProvider::sampleLogbookChanged, this, [this](bool) {
            // Only a shown list is redrawn. While a load runs, its own buildList will read the new
            // flag, and a hidden or failed screen has no list to redraw. The rows stay as they
            // are, so no new load is needed.
            if (_state == State::Shown)
                buildList();
        });
}

QualificationListScreen::~QualificationListScreen() = default;

// Call it from inside a catch block, as every caller here does: the text comes from the error
// being handled at that moment.
void QualificationListScreen::logFailure(const QString &label, const QString &method)
{
    Errorlog::capture(label, method, _d.source, Errorlog::currentErrorText(), QString(), this);
}

// When the provider has no open log book, or reading fails, the previous id is kept rather than
// emptied.
void QualificationListScreen::readLogBookID()
{
    try {
        if (ProgressProvider *progress = ProgressProvider::current())
            if (const std::optional<QString> id = progress->openLogBookID())
                _logBookID = *id;
    } catch (...) {
        logFailure(_d.screenLabel, QStringLiteral("didChangeDependencies"));
    }
}

void QualificationListScreen::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    // Qt sends a show event each time the widget becomes visible again; only the first one loads.
    if (!_firstShow)
        return;
    _firstShow = false;
    // The router puts the page on its stack after building it.
    QTimer::singleShot(0, this, &QualificationListScreen::reload);
}

void QualificationListScreen::resizeEvent(QResizeEvent *event)
{
    TulvoWidget::resizeEvent(event);
    const double gridWidth = qualificationlist::listGridWidth(this);
    // The width is passed on only when it differs, so a change of height alone leaves the grid
    // untouched. While the screen loads or shows an error there is no grid.
    if (_grid && _grid->params().gridWidth != gridWidth)
        _grid->setGridWidth(gridWidth);
}

bool QualificationListScreen::isTopRoute() const
{
    const StackRouter *router = StackRouter::of(this);
    // Without a router around it the screen counts as the top one, so it still loads.
    return !router || router->topRouteName() == _d.routeName;
}

void QualificationListScreen::setState(State state)
{
    // The state is set before the signal, so a listener that asks the screen already sees the new
    // value.
    _state = state;
    emit stateChanged(state);
}

// Deleting _content takes the widgets inside it along, so the other pointers are only reset. The
// deletion is deferred because a rebuild can start from a handler of a widget on this very page.
// The null pointers tell resizeEvent and refreshPerform that there is nothing to update.
void QualificationListScreen::clearContent()
{
    if (_content)
        _content->deleteLater();
    _content = nullptr;
    _grid = nullptr;
    _perform = nullptr;
    _toggle = nullptr;
    _exit = nullptr;
}

void QualificationListScreen::reload()
{
    clearContent();
    if (!isTopRoute()) {
        setState(State::Hidden);
        return;
    }
    // Each load carries its own number, so that after a wait it can tell whether a newer one has
    // started.
    runLoad(++_generation);
}

QCoro::Task<> QualificationListScreen::runLoad(quint64 generation)
{
    // The coroutine can resume after the screen was destroyed. The pointer is then null, and no
    // member may be used any more.
    const QPointer<QualificationListScreen> self(this);
    setState(State::Loading);
    try {
        LoaderHook::show(this);
        const bool offline = co_await StepFlow::isOffline();
        // The loader was shown before the wait, so it has to be dismissed even when the screen is
        // gone, then without a widget to refer to.
        if (!self) {
            LoaderHook::dismiss(nullptr);
            co_return;
        }
        QualificationListLoad load = co_await _d.load(_logBookID, offline);
        if (!self) {
            LoaderHook::dismiss(nullptr);
            co_return;
        }
        // If load 3 starts while load 2 waits, load 2 finds 2 against 3 here and drops its result.
        // It leaves the loader alone, since load 3 still needs it and dismisses it itself.
        if (generation != _generation)
            co_return;
        LoaderHook::dismiss(this);
        // Missing rows mean the load failed. An empty vector is no failure: it goes on to
        // buildList and gives a list without entries.
        if (!load.rows) {
            _content = new TulvoErrorContainer(this);
            layout()->addWidget(_content);
            setState(State::Failed);
            co_return;
        }
        // The members change only from here on, after the last wait, so mode, rows and common
        // values always come from the same load.
        _isOffline = offline;
        _rows = std::move(*load.rows);
        _commonValues = std::move(load.commonValues);
        const QList<ListedQualificationRow> listed = listedRows();
        // One row with step status 1 is enough: statuses 2, 1, 2 set the flag, and perform stays
        // blocked for the whole list.
        _rowInProgress = std::any_of(listed.begin(), listed.end(),
                                     [](const ListedQualificationRow &row) { return row.stepStatus == 1; });
        buildList();
        setState(State::Shown);
    } catch (...) {
        // The same rule as above for a failed load: with the screen gone or the load still current
        // the loader is dismissed, while an outdated load leaves it to its successor.
        if (!self || generation == _generation)
            LoaderHook::dismiss(self.data());
        // An outdated failure is neither logged nor shown, as it would cover the state of the
        // newer load.
        if (!self || generation != _generation)
            co_return;
        logFailure(_d.screenLabel, _d.loadMethod);
        clearContent();
        _content = new TulvoErrorContainer(this);
        layout()->addWidget(_content);
        setState(State::Failed);
    }
}

QList<ListedQualificationRow> QualificationListScreen::listedRows() const
{
    QList<ListedQualificationRow> rows;
    for (const ListedQualification &entry : _rows)
        rows << entry.row;
    return rows;
}

// A new qualification can start only when no listed row is in progress and the log book is not the
// sample one. Without a LayoutProvider the log book counts as not being the sample.
bool QualificationListScreen::isPerformEnabled() const
{
    const LayoutProvider *layout = LayoutProvider::current();
    const bool sample = layout && layout->isSampleLogbook();
    return !_rowInProgress && !sample;
}

// Swaps the button for a new one built from the current state, instead of changing the existing
// one. It needs a button already standing in a layout, and does nothing without one.
void QualificationListScreen::refreshPerform()
{
    if (!_perform)
        return;
    const bool enabled = isPerformEnabled();
    TulvoButton::Params params;
    params.icon = qualificationlist::performIcon;
    params.width = qualificationlist::performSize;
    params.height = qualificationlist::performSize;
    // The glyph is the round button itself: blue while it starts a
    // qualification, grey while it cannot (an icon-only button paints no
    // background, so a white glyph was nearly invisible on the page).
    params.iconColor = enabled ? QColor::fromRgb(TulvoColors::blue) : borderColor();
    const QPointer<QualificationListScreen> self(this);
    // A blocked button gets no handler at all. The handler goes through the guarded pointer, so a
    // press cannot reach a destroyed screen.
    if (enabled)
        params.onPressed = [self] {
            if (self)
                self->perform();
        };
    auto *replacement = new TulvoButton(params, _perform->parentWidget());
    replacement->setObjectName(QStringLiteral("performButton"));
    setPlainToolTip(replacement, _d.performLabel.text());
    _perform->parentWidget()->layout()->replaceWidget(_perform, replacement);
    _perform->deleteLater();
    _perform = replacement;
}

// Draws the page from the members alone and loads nothing, so rows, mode and _rowInProgress must
// be up to date before the call.
void QualificationListScreen::buildList()
{
    clearContent();
    const LayoutProvider *layoutProvider = LayoutProvider::current();
    const bool sample = layoutProvider && layoutProvider->isSampleLogbook();
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("listView"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->addWidget(new TrLabel(_d.title, qualificationlist::listTitleStyle, page));
    header->addStretch(1);
    // The sample log book gets no toggle, so _toggle stays null there.
    if (!sample) {
        _toggle = new OnlineOfflineToggle(_isOffline ? OnlineOfflineToggle::offline : OnlineOfflineToggle::online,
                                          [this](int index) { switchMode(index); }, page);
        header->addWidget(_toggle);
    }
    header->addWidget(new ExpandFullScreenIcon(page));
    column->addLayout(header);

    auto *performRow = new QWidget(page);
    auto *performLine = new QHBoxLayout(performRow);
    performLine->setContentsMargins(0, 0, 0, 0);
    performLine->addWidget(new TrLabel(_d.performLabel, labelTextStyle, performRow));
    // Only a placeholder: refreshPerform below replaces it with the sized and coloured button, and
    // needs it in the row's layout to find the position.
    _perform = new TulvoButton(TulvoButton::Params{.icon = qualificationlist::performIcon}, performRow);
    performLine->addWidget(_perform);
    performLine->addStretch(1);
    column->addWidget(performRow);
    refreshPerform();

    _gridRows.clear();
    // The records are copied in the order of _rows, so the index the grid reports is also the
    // index into _rows for openRow and uploadRow. The grid receives a pointer to _gridRows, which
    // is why they are a member and not a local.
    for (const ListedQualification &entry : _rows)
        _gridRows.push_back(entry.record);
    const QPointer<QualificationListScreen> self(this);
    _grid = new DalmiDataGrid(_d.columns, _d.columnKeys, &_gridRows,
                              [self](GridRow &, int index) {
                                  if (self)
                                      self->openRow(index);
                              },
                              [](int, bool) {}, qualificationlist::listGridWidth(this),
                              {.isDashboardOffline = _isOffline,
                               .isListEmpty = true,
                               .listEmptyLabel = _d.emptyLabel,
                               .isDeleteIcon = false,
                               .rightDeleteIconEvent = _isOffline,
                               .rowSyncLogbookEvent =
                                   [self](GridRow &, int index) {
                                       if (self)
                                           self->uploadRow(index);
                                   }},
                              page);
    column->addWidget(_grid, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    _exit = new TulvoButton(TulvoButton::secondary("LBLExit", [self] {
                                if (self)
                                    self->exit();
                            }),
                            page);
    _exit->setObjectName(QStringLiteral("exitButton"));
    footer->addWidget(_exit);
    column->addLayout(footer);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    // The scroll area owns the page, so clearContent removes everything by deleting this one
    // widget.
    _content = scroll;
    layout()->addWidget(scroll);
}

QCoro::Task<> QualificationListScreen::perform()
{
    const QPointer<QualificationListScreen> self(this);
    try {
        // Tested again at the press, because the state may have changed since the button was
        // drawn.
        if (!isPerformEnabled())
            co_return;
        // Rows with the ids 4, 9 and 7 pass on a count of 3 and a largest id of 9; an empty list
        // passes 0 and 0.
        qint64 largest = 0;
        for (const ListedQualification &entry : _rows)
            largest = std::max(largest, entry.row.qualificationID);
        const qint64 id = co_await _d.newIdentifier(_logBookID, _isOffline, qint64(_rows.size()), largest);
        if (!self)
            co_return;
        if (StackRouter *router = StackRouter::of(this))
            co_await router->replace(_d.createRoute(id, _commonValues));
    } catch (...) {
        if (self)
            self->logFailure(_d.widgetLabel, QStringLiteral("_createMQ"));
    }
}

void QualificationListScreen::openRow(int index)
{
    try {
        if (index < 0 || index >= int(_rows.size()))
            return;
        const std::optional<ListOpening> opening = QualificationListRules::open(_rows[index].row, _d.numberMarker,
                                                                                _d.lastStep);
        // Thrown only to reach the catch below, so that a row without an opening is logged like
        // any other failure and the list stays open.
        if (!opening)
            throw std::runtime_error("the row cannot be opened");
        if (StackRouter *router = StackRouter::of(this))
            router->replace(stepRoute(_d.kind, opening->step, opening->values));
    } catch (...) {
        logFailure(_d.widgetLabel, QStringLiteral("_viewMaintainanceQualification"));
    }
}

// Fetches the rows again without the full load: mode and common values stay, and the state does
// not change. Returns true only once the new list is drawn; on failure it returns false and the
// old rows remain.
QCoro::Task<bool> QualificationListScreen::reloadRows()
{
    const QPointer<QualificationListScreen> self(this);
    try {
        LoaderScope loader(this);
        std::optional<std::vector<ListedQualification>> rows = co_await _d.reloadRows(_logBookID, _isOffline);
        if (!self)
            co_return false;
        // The loader goes before the list is redrawn, and also when no rows came back.
        loader.dismiss();
        if (!rows)
            co_return false;
        _rows = std::move(*rows);
    } catch (...) {
        // Its callers leave the task to run alone: the failure is told here.
        if (self)
            self->logFailure(_d.widgetLabel, QStringLiteral("reloadRows"));
        co_return false;
    }
    const QList<ListedQualificationRow> listed = listedRows();
    _rowInProgress = std::any_of(listed.begin(), listed.end(),
                                 [](const ListedQualificationRow &row) { return row.stepStatus == 1; });
    buildList();
    emit rowsReloaded();
    co_return true;
}

QCoro::Task<> QualificationListScreen::uploadRow(int index)
{
    const QPointer<QualificationListScreen> self(this);
    try {
        if (index < 0 || index >= int(_rows.size()))
            co_return;
        // A copy, because a reload during the wait may replace _rows and leave a reference
        // dangling.
        const ListedQualificationRow row = _rows[index].row;
        const bool reachable = co_await checkInternet();
        if (!self)
            co_return;
        if (!reachable) {
            noInternetToSyncPopup(this);
            co_return;
        }
        // The callback fetches the rows again, so the list shows the result of the upload. A row
        // without a log book id passes 0.
        auto *popup = new TulvoMQRQSyncingPopup(
            this, qualificationtype::id(_d.kind), row.logBookID.value_or(0),
            [self] {
                if (self)
                    self->reloadRows();
            },
            row.qualificationID, this);
        // The popup deletes itself when closed, so nothing here has to.
        popup->setAttribute(Qt::WA_DeleteOnClose);
        _upload = popup;
        popup->open();
    } catch (...) {
        if (self)
            self->logFailure(_d.widgetLabel, QStringLiteral("_rowSyncMQ"));
    }
}

QCoro::Task<> QualificationListScreen::switchMode(int index)
{
    const QPointer<QualificationListScreen> self(this);
    try {
        const bool reachable = co_await checkInternet();
        if (!self)
            co_return;
        const bool offline = index == OnlineOfflineToggle::offline;
        // Going offline needs no internet; coming back does.
        if (!offline && !reachable) {
            confirmationPopup(this, {}, tulvoText(QStringLiteral("LBLNointernet")), {.isAlertPopup = true});
            co_return;
        }
        // The flag belongs to the rows of the old mode; the load that follows works it out anew.
        _rowInProgress = false;
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setIndicatorMode(offline);
        _isOffline = offline;
        // The mode is written before the flag below is set, because that flag starts the reload,
        // and runLoad asks StepFlow for the mode again instead of using _isOffline.
        co_await TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"),
                                                 offline ? QStringLiteral("true") : QStringLiteral("false"));
        if (!self)
            co_return;
        // The MQ/RQ flag makes ProgressProvider announce a change: the list
        // loads again from the chosen source.
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setMQRQMode(offline);
    } catch (...) {
        if (self)
            self->logFailure(_d.widgetLabel, QStringLiteral("_onToggleSwitched"));
    }
}

void QualificationListScreen::exit()
{
    try {
        // The layout and the menu selection are set before the dashboard takes this screen's
        // place.
        if (LayoutProvider *layout = LayoutProvider::current()) {
            layout->setLayoutDimension(false);
            layout->selectVerticalMenuBar(1);
        }
        if (StackRouter *router = StackRouter::of(this))
            router->replace(DashboardRoute(DashboardRouteArgs{.showSampleLogBookWarning = false}));
    } catch (...) {
        logFailure(_d.widgetLabel, QStringLiteral("exit"));
    }
}
