/*
 * Shows a short message as a bar near the bottom of the outermost window, until its close button
 * is clicked, five seconds pass or a newer bar replaces it. The free functions pick text, colour
 * kind and width, find the window from the caller's widget and construct the bar, which places and
 * shows itself. The window owns the bar and must exist, as the constructor uses it directly. A
 * caller may then use keepClearOf to move the bar off a field.
 */
#include "presentation/dialogs/SnackBar.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QDir>
#include <QEvent>
#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

// Climbs past dialogs, which QWidget::window() would stop at, so a message asked for inside a
// dialog with a parent lands in the window beneath it. Null gives null.
QWidget *outerWindow(const QWidget *context)
{
    const QWidget *w = context;
    while (w && w->parentWidget())
        w = w->parentWidget();
    return const_cast<QWidget *>(w);
}

} // namespace

SnackBar::SnackBar(Kind kind, const QString &text, bool isBiggerContent, QWidget *window)
    : QFrame(window), _kind(kind), _isBiggerContent(isBiggerContent), _timer(new QTimer(this))
{
    setObjectName(QStringLiteral("SnackBar"));
    // Deletion waits for the event loop, so the old bar is hidden first: it vanishes at once and
    // current() no longer finds it.
    if (SnackBar *shown = current(window); shown && shown != this) {
        shown->hide();
        shown->deleteLater();
    }
    const QColor colour = messageColor();
    setStyleSheet(QStringLiteral("#SnackBar { background: #FEFEFE; border: 1px solid %1; border-radius: 6px; }")
                      .arg(colour.name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 10, 10);
    _text = new TulvoLabel(text, this);
    _text->setObjectName(QStringLiteral("snackText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    const bool desktop = Responsive::isDesktop(window);
    applyTextStyle(_text, {tulvoFont(desktop ? 14 : 11, QFont::Medium), colour});
    row->addWidget(_text, 1);
    auto *close = new TulvoIconButton(TulvoIcon::remove, desktop ? 20 : 18, colour, {}, this);
    close->setObjectName(QStringLiteral("snackClose"));
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    _timer->setSingleShot(true);
    _timer->start(5000);
    connect(_timer, &QTimer::timeout, this, [this] {
        hide();
        deleteLater();
    });
    // Lets the bar follow the window's size; Qt drops the filter when the bar is destroyed.
    window->installEventFilter(this);
    place();
    show();
    raise();
}

QString SnackBar::text() const { return _text->text(); }

QColor SnackBar::messageColor() const
{
    return QColor::fromRgb(_kind == Kind::Success ? TulvoColors::green : TulvoColors::lightRed);
}

SnackBar *SnackBar::current(const QWidget *context)
{
    QWidget *window = outerWindow(context);
    if (!window)
        return nullptr;
    const auto bars = window->findChildren<SnackBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (SnackBar *bar : bars) {
        // A bar counts even while its window is not on screen, because isHidden() looks only at
        // the bar's own state.
        if (!bar->isHidden())
            return bar;
    }
    return nullptr;
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // The event is only observed, so the window still handles its own resize.
    return QFrame::eventFilter(watched, event);
}

// Side margins: 30 % of the width each on a desktop-wide window, else 400
// (17 % and 210 for bigger content); the message keeps a usable width on
// narrow windows.
void SnackBar::place()
{
    QWidget *window = parentWidget();
    const int width = window->width();
    const bool desktop = Responsive::isDesktopWidth(width);
    // At a width of 1000, a desktop window gives a bar of 400, or 660 for bigger content; a
    // narrower class gives 580 for bigger content, and otherwise 200, which is raised to 240.
    const double side = _isBiggerContent ? (desktop ? 0.17 * width : 210) : (desktop ? 0.30 * width : 400);
    const int barWidth = std::max(240, int(width - 2 * side));
    adjustSize();
    const int barHeight = std::max(48, heightForWidth(barWidth));
    QRect at((width - barWidth) / 2, window->height() - 99 - barHeight, barWidth, barHeight);
    // Never over the field it speaks of: above it when the field lies behind
    // the usual place near the bottom.
    if (_field && _field->isVisible()) {
        // Both rectangles are in window coordinates, so the field must lie inside this window.
        // With a field top at 660 the bar's bottom moves to 652; near the window's top the lower
        // limit keeps the bar from leaving it.
        const QRect field(_field->mapTo(window, QPoint()), _field->size());
        if (field.intersects(at))
            at.moveBottom(std::max(barHeight, field.top() - 8));
    }
    setGeometry(at);
}

void SnackBar::keepClearOf(QWidget *field)
{
    _field = field;
    // The field moves while its page scrolls to it.
    for (QWidget *w = field ? field->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &SnackBar::place);
    // Moves the bar at once, since the field may already be in view and no scrolling follows. Null
    // returns it to the usual place.
    place();
}

SnackBar *successSnackBar(QWidget *context, const QString &successtext)
{
    const QString text = successtext.isEmpty() ? qtTrId("LBLDatahasbeensavedsuccessfully") : successtext;
    return new SnackBar(SnackBar::Kind::Success, text, false, outerWindow(context));
}

SnackBar *errorSnackBar(QWidget *context, const QString &errorText, bool isBiggerContent)
{
    const QString text = errorText.isEmpty() ? qtTrId("LBLPleaseprovideinputfortherequiredfields") : errorText;
    return new SnackBar(SnackBar::Kind::Error, text, isBiggerContent, outerWindow(context));
}

SnackBar *errorlogSnackBar(QWidget *context, bool isCommunicationError)
{
    if (isCommunicationError)
        return errorSnackBar(context, qtTrId("LBLErrorduringcommunication"));
    return errorSnackBar(context, qtTrId("LBLSystemInternalError"), true);
}

// Failures with a cause the user can be told get their own text; Other falls through to the
// general internal error.
SnackBar *failureSnackBar(QWidget *context, Errorlog::FailureKind kind)
{
    switch (kind) {
    case Errorlog::FailureKind::DiskFull:
        return errorSnackBar(context, qtTrId("LBLDiskFull"), true);
    case Errorlog::FailureKind::UntrustedServer:
        return errorSnackBar(context, qtTrId("LBLServerCertificateNotTrusted"), true);
    case Errorlog::FailureKind::NotAPdfDocument:
        return errorSnackBar(context, qtTrId("LBLPdfCannotBeShown"), true);
    case Errorlog::FailureKind::Other:
        break;
    }
    return errorlogSnackBar(context, false);
}

// Uses the error colour although the file was saved, and shows the path with the platform's own
// separators.
SnackBar *savedFileNotice(QWidget *context, const QString &absolutePath)
{
    // A path is long: the wider form.
    return errorSnackBar(context, qtTrId("LBLFileSavedNoProgramToOpen").arg(QDir::toNativeSeparators(absolutePath)),
                         true);
}
