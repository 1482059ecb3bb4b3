#include "presentation/form-controls/TulvoLoader.h"

#include "presentation/form-controls/LottieView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The widgets marked with leaveUncovered, so that a loader finds them among
// its parent's descendants without looking at every widget of the window (a
// dashboard holds hundreds) each time its mask follows a change.
QList<QPointer<QWidget>> &uncoveredWidgets()
{
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}

// The marked widgets below parent, in its window; the widgets gone are dropped.
QList<QWidget *> uncoveredBelow(QWidget *parent)
{
    QList<QWidget *> found;
    QList<QPointer<QWidget>> &widgets = uncoveredWidgets();
    widgets.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
    for (const QPointer<QWidget> &w : widgets)
        if (w != parent && parent->isAncestorOf(w))
            found.append(w);
    return found;
}

} // namespace

TulvoLoader::TulvoLoader(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("TulvoLoader"));
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(this);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("loaderBox"));
    box->setFixedSize(150, 150);
    box->setStyleSheet(QStringLiteral("#loaderBox { background: #FEFEFE; border-radius: 5px; }"));
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    _animation = new LottieView(QStringLiteral(":/assets/animations/loader.json"), box);
    _animation->setFixedSize(70, 70);
    column->addWidget(_animation, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    _text = new TrLabel("LBLLoading", nullptr, box);
    _text->setFont(tulvoFont(16));
    _text->setColor(QColor::fromRgb(TulvoColors::blue));
    applyTextStyle(_text, {tulvoFont(16), QColor::fromRgb(TulvoColors::blue)});
    column->addWidget(_text, 0, Qt::AlignHCenter);
    outer->addWidget(box, 0, Qt::AlignCenter);
    if (parent)
        parent->installEventFilter(this);
    coverParent();
}

void TulvoLoader::coverParent()
{
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
        raise();
        updateMask();
    }
}

namespace {

// Tells the window's loader when an uncovered widget appears, disappears or
// changes its geometry.
class UncoveredWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            TulvoLoader::uncoveredChanged(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void TulvoLoader::leaveUncovered(QWidget *widget)
{
    if (!uncoveredWidgets().contains(widget))
        uncoveredWidgets().append(widget);
    widget->installEventFilter(new UncoveredWatcher(widget));
}

void TulvoLoader::uncoveredChanged(QWidget *widget)
{
    QWidget *window = widget->window();
    const auto loaders = window->findChildren<TulvoLoader *>();
    for (TulvoLoader *loader : loaders) {
        // After the layout has settled, so that the geometry is final.
        QTimer::singleShot(0, loader, &TulvoLoader::updateMask);
    }
}

void TulvoLoader::paintVeil(QWidget *widget)
{
    for (TulvoLoader *loader : widget->window()->findChildren<TulvoLoader *>())
        if (loader->isVisible()) {
            QPainter(widget).fillRect(widget->rect(), loaderBackground());
            return;
        }
}

// The uncovered widgets draw the veil themselves while the loader shows.
static void repaintUncovered(QWidget *parent)
{
    if (!parent)
        return;
    for (QWidget *w : uncoveredBelow(parent))
        w->update();
}

QRegion TulvoLoader::coveredRegion() const
{
    QRegion covered(rect());
    QWidget *parent = parentWidget();
    if (!parent)
        return covered;
    for (QWidget *w : uncoveredBelow(parent)) {
        if (!w->isVisibleTo(parent) || w->window() != window())
            continue;
        covered -= QRect(mapFrom(parent, w->mapTo(parent, QPoint(0, 0))), w->size());
    }
    return covered;
}

void TulvoLoader::updateMask()
{
    const QRegion covered = coveredRegion();
    if (covered == QRegion(rect()))
        clearMask();
    else
        setMask(covered);
}

bool TulvoLoader::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden loader (kept for its next showing, which covers the window
    // anew) neither follows the window nor holds anything back.
    if (isHidden())
        return TulvoWidget::eventFilter(watched, event);
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        coverParent();
    // The keyboard cannot reach the controls beneath while the loader is shown.
    // The keyboard is not grabbed: that would also keep the window manager's
    // keys (Alt+F4) from the window.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (auto *w = qobject_cast<QWidget *>(watched); w && w != this && !isAncestorOf(w) && w->window() == window())
            return true;
        break;
    default:
        break;
    }
    return TulvoWidget::eventFilter(watched, event);
}

void TulvoLoader::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    coverParent();
    setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
    repaintUncovered(parentWidget());
}

void TulvoLoader::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    TulvoWidget::hideEvent(event);
    repaintUncovered(parentWidget());
}

void TulvoLoader::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), loaderBackground());
}

void TulvoLoader::mousePressEvent(QMouseEvent *event) { event->accept(); }
void TulvoLoader::keyPressEvent(QKeyEvent *event) { event->accept(); }

TulvoErrorContainer::TulvoErrorContainer(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("TulvoErrorContainer"));
    setFixedHeight(200);
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    _icon = new TulvoLabel(this);
    _icon->setObjectName(QStringLiteral("errorIcon"));
    column->addWidget(_icon, 0, Qt::AlignHCenter);
    column->addSpacing(15);
    _text = new TrLabel("LBLSomethingWentWrongPleaseContactTheAdministrator", nullptr, this);
    _text->setObjectName(QStringLiteral("errorText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    column->addWidget(_text);
    restyle();
}

void TulvoErrorContainer::restyle()
{
    const int size = responsiveWidgetSizer(this, 42, 52);
    _icon->setPixmap(TulvoIcon::pixmap(TulvoIcon::warning, size, QColor::fromRgb(TulvoColors::red)));
    applyTextStyle(_text, {tulvoFont(responsiveWidgetSizer(this, 12, 14)), Qt::black});
}
