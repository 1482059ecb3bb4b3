/*
 * Shows a single notice that the session has expired and ends the session once it is closed.
 * sessionExpiredPopup registers the dialog in openDialog, which keeps further expiries from
 * stacking up more of them. Okay, Escape and a close by the window system come together in done(),
 * which frees the registration, closes the dialog and leaves clearSession to the event loop.
 */
#include "presentation/dialogs/SessionExpiredPopup.h"

#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TintedSvg.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/session/SessionEnd.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The pointer turns null by itself when the dialog is destroyed, for instance along with its
// parent, so a vanished dialog cannot block the next one.
QPointer<SessionExpiredDialog> &openDialog()
{
    static QPointer<SessionExpiredDialog> dialog;
    return dialog;
}

TextStyle titleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 16, 20), QFont::DemiBold), QColor::fromRgb(TulvoColors::lightRed)};
}

} // namespace

SessionExpiredDialog::SessionExpiredDialog(QWidget *parent, QWidget *context)
    : TulvoDialog(parent), _context(context)
{
    setObjectName(QStringLiteral("sessionExpiredPopup"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    const bool desktop = Responsive::isDesktop(parent);
    setFixedSize(desktop ? QSize(450, 220) : QSize(380, 180));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 14, 20, 14);
    column->setSpacing(6);
    auto *picture = new TulvoLabel(this);
    picture->setObjectName(QStringLiteral("sessionExpiredPicture"));
    const int side = desktop ? 56 : 44;
    picture->setPixmap(tintedSvg(QStringLiteral(":/assets/images/factory/sessionexpired.svg"), QSize(side, side),
                                 QColor::fromRgb(TulvoColors::lightRed)));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto *title = new TrLabel("LBLSessionExpired", titleStyle, this);
    title->setObjectName(QStringLiteral("sessionExpiredTitle"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto *text = new TrLabel("LBLSessionExpiredLoginAgain", subtitleStyle, this);
    text->setObjectName(QStringLiteral("sessionExpiredText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch();
    _okay = new TulvoButton(TulvoButton::primary("LBLOkay", [this] { accept(); }), this);
    column->addWidget(_okay, 0, Qt::AlignHCenter);
    // Escape and a close through the window system are its Okay: the
    // session ends, the login follows.
    setCancelButton(_okay);
    makePopupWindow(this);
}

// Null when no popup is open, and already null once done() has begun, though the object may still
// exist.
SessionExpiredDialog *SessionExpiredDialog::current()
{
    return openDialog().data();
}

// Closes first; the session ends once the dialog is gone. Closing can come
// back here from inside QDialog::done (its close event rejects), so only the
// first call ends the session.
void SessionExpiredDialog::done(int result)
{
    // A later expiry asks again, even before this dialog is deleted.
    if (openDialog() == this)
        openDialog() = nullptr;
    // Both lines must come before the base call: a nested done() then finds _closed set and
    // returns without ending the session a second time.
    const bool first = !_closed;
    _closed = true;
    TulvoDialog::done(result);
    if (!first)
        return;
    // The timer's function holds this copy and not the dialog, which may be deleted by the time it
    // runs.
    QPointer<QWidget> context = _context;
    QTimer::singleShot(0, [context] {
        // The context is a parameter, not a capture: parameters are copied into the coroutine,
        // while captures would be gone with this temporary lambda as soon as clearSession
        // suspends.
        [](QPointer<QWidget> context) -> QCoro::Task<> {
            // Nobody awaits this task, so an exception not caught here would go unnoticed.
            try {
                co_await clearSession(context.data());
            } catch (...) {
                Errorlog::capture(QStringLiteral("sessionExpiredPopup"), QStringLiteral("clearSession"),
                                  QStringLiteral("sessionexpiredpopup"), Errorlog::currentErrorText(), QString());
            }
        }(context);
    });
}

void sessionExpiredPopup(QWidget *context)
{
    // Several requests can fail on the same expired session; while one popup is open the later
    // calls do nothing.
    if (openDialog())
        return;
    try {
        // The popup belongs to the context's window, or else to the program's root window; if
        // neither is found it opens without a parent.
        QWidget *parent = context ? context->window() : nullptr;
        if (!parent) {
            if (DalmiTulvo *root = DalmiTulvo::find())
                parent = root->window();
        }
        auto *dialog = new SessionExpiredDialog(parent, context);
        // Registered only after the constructor has succeeded and before the dialog opens, so a
        // failed construction leaves the way free for the next call.
        openDialog() = dialog;
        dialog->open();
    } catch (...) {
        Errorlog::capture(QStringLiteral("sessionExpiredPopup"), QStringLiteral("sessionExpiredPopup"),
                          QStringLiteral("sessionexpiredpopup"), Errorlog::currentErrorText(), QString(), context);
    }
}
