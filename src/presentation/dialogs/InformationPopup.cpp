/*
 * Builds the notice with its single button and opens it without blocking. Both informationPopup
 * overloads lead to openInformation, one passing a text and no widget, the other a widget and an
 * empty text, and the constructor shows the widget whenever there is one. A failure ends in the
 * error log, not at the caller.
 */
#include "presentation/dialogs/InformationPopup.h"

#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QLabel>
#include <QVBoxLayout>

InformationDialog::InformationDialog(QWidget *parent, const QString &title, const QString &content,
                                     QWidget *richContent)
    : TulvoDialog(parent)
{
    setObjectName(QStringLiteral("informationPopup"));
    setModal(true);
    // However it closes, the dialog is released.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);
    auto *heading = new TulvoLabel(title, this);
    heading->setObjectName(QStringLiteral("popupHeading"));
    heading->setAlignment(Qt::AlignCenter);
    applyTextStyle(heading, headerlabel1(parent));
    column->addWidget(heading);
    if (richContent) {
        // The dialog takes ownership: the widget is deleted with it on closing, so the caller must
        // not delete or reuse it afterwards.
        richContent->setParent(this);
        richContent->setFixedWidth(380);
        column->addWidget(richContent, 0, Qt::AlignHCenter);
    } else {
        auto *text = new TulvoLabel(content, this);
        text->setObjectName(QStringLiteral("popupText"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setFixedWidth(380);
        applyTextStyle(text, subtitleStyle(parent));
        column->addWidget(text, 0, Qt::AlignHCenter);
    }
    auto *okay = new TulvoButton(TulvoButton::primary("LBLOkay", [this] { accept(); }), this);
    column->addWidget(okay, 0, Qt::AlignHCenter);
    // The popup only informs: Escape, or a close through the window system,
    // is its Okay.
    setCancelButton(okay);
    // Stays last, because it adds its border to the style sheet set above; setting the sheet again
    // later would drop that border.
    makePopupWindow(this);
}

namespace {

QCoro::Task<> openInformation(QWidget *context, QString content, QWidget *rich, QString title)
{
    // An exception leaving a coroutine is stored in its task and surfaces only where that is
    // awaited, so it is caught and logged here.
    try {
        auto *dialog = new InformationDialog(context, title, content, rich);
        // open() does not wait for the user, so the task is already finished while the notice is
        // still on screen.
        dialog->open();
    } catch (...) {
        Errorlog::capture(QStringLiteral("informationPopup"), QStringLiteral("informationPopup"),
                          QStringLiteral("informationpopup"), Errorlog::currentErrorText(), QString(), context);
    }
    co_return;
}

} // namespace

QCoro::Task<> informationPopup(QWidget *context, QString content, QString title)
{
    return openInformation(context, std::move(content), nullptr, std::move(title));
}

QCoro::Task<> informationPopup(QWidget *context, QWidget *richContent, QString title)
{
    return openInformation(context, QString(), richContent, std::move(title));
}
