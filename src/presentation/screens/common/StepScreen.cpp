/*
 * Drives a step page through its states: a load runs as a coroutine, and its outcome replaces the
 * page's one content widget with the step's view or an error box. The first show and later
 * ProgressProvider changes both go through reload(), which numbers the loads so that a superseded
 * one knows it is stale when it resumes. Within a load the user id comes first, then prepare(),
 * then loadStep(), so the later steps can use what the earlier ones stored. setContent() changes
 * content, view pointer and state together, which keeps the three consistent.
 */
#include "presentation/screens/common/StepScreen.h"

#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

// The description is held by reference and must outlive the screen. Read-only starts as the
// route's flag and is replaced by what a load reports.
StepScreen::StepScreen(const StepDescription &step, StepRouteValues route, QWidget *parent)
    : TulvoWidget(parent), _step(step), _route(route), _isReadOnly(route.isReadOnly)
{
    setObjectName(step.routeName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    readLogBookID();
    if (ProgressProvider *progress = ProgressProvider::current()) {
        connect(progress, &ProgressProvider::changed, this, [this] {
            // The identifier is read again first, because the load started next uses _logBookID.
            readLogBookID();
            reload();
        });
    }
}

StepScreen::~StepScreen() = default;

void StepScreen::readLogBookID()
{
    try {
        ProgressProvider *progress = ProgressProvider::current();
        if (!progress)
            return;
        const std::optional<QString> id = _step.options.logBookIDSource == LogBookIDSource::StatusRecord
                                              ? progress->logBookStatusDetails.logBookID
                                              : progress->openLogBookID();
        // A missing identifier or number keeps the value read before; it does not clear it.
        if (id)
            _logBookID = *id;
        if (progress->logBookStatusDetails.logBookNumber)
            _logBookNumber = *progress->logBookStatusDetails.logBookNumber;
    } catch (...) {
        Errorlog::capture(_step.labels.screen, _step.labels.method(QStringLiteral("didChangeDependencies")),
                          _step.labels.screenSource(),
                          Errorlog::currentErrorText(), QString(), this);
    }
}

void StepScreen::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    if (!_firstShow)
        return;
    // Only the first show starts a load; showing the page again keeps its content. Run at once
    // instead of through the timer, reload() would find another route on top and hide the page.
    _firstShow = false;
    // The router puts the page on its stack after building it.
    QTimer::singleShot(0, this, &StepScreen::reload);
}

bool StepScreen::isTopRoute() const
{
    const StackRouter *router = StackRouter::of(this);
    // A screen outside any router counts as the top one, so it still loads.
    return !router || router->topRouteName() == _step.routeName;
}

void StepScreen::reload()
{
    if (!isTopRoute()) {
        setContent(nullptr, State::Hidden);
        return;
    }
    runLoad(++_generation);
}

void StepScreen::setContent(QWidget *content, State state)
{
    // Deletion waits for the event loop, so the old widget can still be in the layout further
    // down; the geometry is then not preset, as the count is not 0.
    if (_content)
        _content->deleteLater();
    _content = content;
    // Null for the error box and for no content, so view() gives a pointer only while a StepView
    // is the content.
    _view = qobject_cast<StepView *>(content);
    if (content) {
        // Laid out once at the place it takes: given its size before it is
        // shown, not first at a child's default size and then again.
        if (isVisible() && layout()->count() == 0 && layout()->geometry().isValid())
            content->setGeometry(layout()->contentsRect());
        layout()->addWidget(content);
        // Shown now rather than by the layout's queued call: a shown widget
        // asks for its paint through a posted event, and those posted in
        // this same pass are handled before the window's pending repaint,
        // so the content is painted once. Shown a pass later, they came
        // after that repaint and had the whole content painted again.
        if (isVisible())
            content->show();
    }
    // Set before the signal, so a slot that calls state() reads the new value.
    _state = state;
    emit stateChanged(state);
}

QCoro::Task<> StepScreen::prepare()
{
    co_return;
}

QCoro::Task<std::optional<StepLoad>> StepScreen::loadStep()
{
    // On a repeated load _isReadOnly is what the previous load reported, no longer the route's
    // flag.
    co_return co_await StepFlow::load(_step, _logBookID, _route, _isReadOnly, this, _userID);
}

// The screen can be deleted during any co_await, so self is tested after each one before a member
// is touched. Example: load 1 is waiting when a notification starts load 2; _generation is then 2,
// and load 1 resumes, sees 1 != 2 and ends without changing the content.
QCoro::Task<> StepScreen::runLoad(quint64 generation)
{
    const QPointer<StepScreen> self(this);
    setContent(nullptr, State::Loading);
    try {
        LoaderHook::show(this);
        const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
        // A screen left while it loads (Exit, the side menu) must take its loader with it.
        if (!self) {
            LoaderHook::dismiss(nullptr);
            co_return;
        }
        _userID = userID.value_or(QString());
        co_await prepare();
        if (!self) {
            LoaderHook::dismiss(nullptr);
            co_return;
        }
        std::optional<StepLoad> load = co_await loadStep();
        if (!self) {
            LoaderHook::dismiss(nullptr);
            co_return;
        }
        if (generation != _generation)
            co_return;
        if (!load) {
            LoaderHook::dismiss(this);
            setContent(new TulvoErrorContainer(this), State::Failed);
            co_return;
        }
        _isReadOnly = load->isReadOnly;
        if (load->isFromBackup && _step.options.announcesBackup)
            informationPopup(this, tulvoText(QStringLiteral("LBLDataBackupInfoMessage")),
                             tulvoText(QStringLiteral("LBLInformation")));
        showView(std::move(*load));
    } catch (...) {
        // A stale failure leaves the loader to the newer load and is neither logged nor shown.
        // With the screen gone, the loader is dismissed without a widget.
        if (!self || generation == _generation)
            LoaderHook::dismiss(self.data());
        if (!self || generation != _generation)
            co_return;
        Errorlog::capture(_step.labels.screen, loadMethod(), _step.labels.screenSource(),
                          Errorlog::currentErrorText(), QString(), this);
        setContent(new TulvoErrorContainer(this), State::Failed);
    }
}

// StepView builds its form in its constructor, so an exception from createForm() lands here and is
// logged under the view's label, not as a failed load.
void StepScreen::showView(StepLoad load)
{
    try {
        StepViewInput input{.logBookID = _logBookID,
                            .route = _route,
                            .userID = _userID,
                            .load = std::move(load),
                            .logBookNumber = _logBookNumber,
                            .routeCommonValues = _routeCommonValues};
        setContent(new StepView(_step, std::move(input), [this](StepView *view) { return createForm(view); }, this),
                   State::Shown);
    } catch (...) {
        Errorlog::capture(_step.labels.view, _step.labels.method(QStringLiteral("widgetbuild")),
                          _step.labels.formSource(),
                          Errorlog::currentErrorText(), QString(), this);
        setContent(new TulvoErrorContainer(this), State::Failed);
    }
}

QString StepScreen::loadMethod() const
{
    // After a failed load _isReadOnly still has its value from before that load, and that value
    // picks the name logged.
    if (_step.options.load == StepLoadStyle::Prefill && !_isReadOnly)
        return _step.labels.method(_step.prefillMethod);
    return _step.loadMethod();
}
