#include "presentation/DalmiTulvo.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/EditDialogPrompts.h"
#include "presentation/dialogs/SessionExpiredPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/layouts/WindowControls.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoWidget.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/networking/APIManager.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The widget a core caller's context stands for; the program's window when
// the context is no widget.
QWidget *contextWidget(QObject *context)
{
    for (QObject *o = context; o; o = o->parent()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            return w;
    }
    return DalmiTulvo::find();
}

} // namespace

DalmiTulvo::DalmiTulvo(QWidget *parent)
    : QWidget(parent), _layout(new LayoutProvider(this)), _progress(new ProgressProvider(this)),
      _router(new AppRouter(this)), _resizeFrame(new WindowResizeFrame(window()))
{
    setObjectName(QStringLiteral("DalmiTulvo"));
    setWindowTitle(QStringLiteral("Tulvo"));
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_router->rootOutlet());
    connect(_layout, &LayoutProvider::showLoaderChanged, this, &DalmiTulvo::updateLoader);
    // Goes with the root object, whichever window it resizes.
    _resizeFrame->setParent(this);
    window()->installEventFilter(this);
    installUserInterfaceHooks();
}

DalmiTulvo::~DalmiTulvo() = default;

DalmiTulvo *DalmiTulvo::buildIn(QWidget *window)
{
    auto *root = new DalmiTulvo(window);
    QLayout *layout = window->layout();
    if (!layout) {
        layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(root);
    return root;
}

DalmiTulvo *DalmiTulvo::find()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *root = qobject_cast<DalmiTulvo *>(w))
            return root;
        if (auto *root = w->findChild<DalmiTulvo *>(QString(), Qt::FindDirectChildrenOnly))
            return root;
    }
    return nullptr;
}

void DalmiTulvo::start()
{
    _router->start();
}

void DalmiTulvo::installUserInterfaceHooks()
{
    // showLoader takes effect after the current frame, dismissLoader at once. A
    // dismiss also cancels a show still waiting for its frame, so that an
    // operation which ends within one frame leaves no loader behind.
    static quint64 loaderRequests = 0;
    LoaderHook::install(
        [](QObject *) {
            const quint64 request = ++loaderRequests;
            QTimer::singleShot(0, [request] {
                if (request != loaderRequests)
                    return;
                if (LayoutProvider *layout = LayoutProvider::current())
                    layout->setShowLoader(true);
            });
        },
        [](QObject *) {
            ++loaderRequests;
            if (LayoutProvider *layout = LayoutProvider::current())
                layout->setShowLoader(false);
        });
    Errorlog::UserInterface ui;
    ui.showSessionExpired = [](QObject *context) { sessionExpiredPopup(contextWidget(context)); };
    ui.showErrorMessage = [](QObject *context, bool communicationError) {
        if (QWidget *w = contextWidget(context))
            errorlogSnackBar(w, communicationError);
    };
    ui.showFailure = [](QObject *context, Errorlog::FailureKind kind) {
        if (QWidget *w = contextWidget(context))
            failureSnackBar(w, kind);
    };
    Errorlog::installUserInterface(std::move(ui));
    // A request refused with 401 is sent again once the token refresh has
    // renewed the session; a refusal it cannot mend ends the session.
    APIManager::setSessionCure([](QByteArray refusedToken) { return UserTokenTimer::cureRefusedToken(refusedToken); });
    // A saved file that no program opened would otherwise leave no trace.
    DesktopOpener::setSavedFileNotice([](QObject *context, const QString &absolutePath) {
        if (QWidget *w = contextWidget(context))
            savedFileNotice(w, absolutePath);
    });
    // The field-edit flow of every screen asks through the real dialogs.
    EditDataManager::setPrompts(std::make_shared<EditDialogPrompts>(contextWidget));
}

void DalmiTulvo::updateLoader(bool show)
{
    // Built once and then shown and hidden: nearly every screen's load shows
    // it, and building it (its animation, text and styles) each time held back
    // the load's first request. Shown, it covers the window as it stands then.
    if (show) {
        if (!_loader)
            _loader = new TulvoLoader(this);
        if (_loader->isHidden())
            _loader->show();
    } else if (_loader) {
        _loader->hide();
    }
}

void DalmiTulvo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centreDialogs();
    const bool desktop = Responsive::isDesktopWidth(event->size().width());
    if (desktop != _wasDesktop) {
        _wasDesktop = desktop;
        // The window's dialogs and overlays too, which are not this widget's
        // children when it is built in a window of its own.
        broadcastSizeClassChange(window());
    }
}

bool DalmiTulvo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window()) {
        if (event->type() == QEvent::Close)
            keepTypedWork();
        else if (event->type() == QEvent::Move)
            centreDialogs();
    }
    return QWidget::eventFilter(watched, event);
}

// A dialog opens over the middle of the window; it stays there when the
// window is resized or moved, so that a narrowed window never leaves it
// hanging over its edge.
void DalmiTulvo::centreDialogs()
{
    QWidget *frame = window();
    const QPoint centre = frame->mapToGlobal(frame->rect().center());
    for (QDialog *dialog : frame->findChildren<QDialog *>())
        if (dialog->isWindow() && dialog->isVisible())
            dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void DalmiTulvo::keepTypedWork()
{
    for (StepView *step : findChildren<StepView *>())
        step->keepTypedWork();
}
