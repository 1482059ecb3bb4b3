/*
 * Lays out a question with its two buttons and joins each button to the dialog's result. Okay
 * accepts and then runs the caller's function; Cancel rejects, and is also registered as the
 * button for every other way of closing. The dialog frees itself on closing, so its button
 * pointers must not be used after that.
 */
#include "presentation/dialogs/OkayCancelDialog.h"

#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The unnamed parameter gives the function the shape TrLabel is handed here; the size is fixed and
// does not follow the window.
TextStyle questionTitleStyle(const QWidget *)
{
    return {tulvoFont(20, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle questionTextStyle(const QWidget *)
{
    return {tulvoFont(15), QColor::fromRgb(TulvoColors::darkGrey)};
}

TulvoButton::Params semiBold(TulvoButton::Params params)
{
    params.fontWeight = 600;
    return params;
}

} // namespace

OkayCancelDialog::OkayCancelDialog(QWidget *parent, const Question &question, std::function<void()> onOkay)
    : TulvoDialog(parent)
{
    setObjectName(question.name);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FFFFFF; }"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto *content = new QWidget(this);
    content->setFixedWidth(350);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new TrLabel("LBLConfirmation", questionTitleStyle, content);
    title->setObjectName(QStringLiteral("confirmationTitle"));
    contentLayout->addWidget(title);
    for (const TrText &text : question.lines) {
        auto *line = new TrLabel(text, questionTextStyle, content);
        line->setWordWrap(true);
        contentLayout->addWidget(line);
    }
    // With a height of 200 the content is exactly that high and the stretch pushes the buttons to
    // its foot; with 0 a gap of 16 separates them from the question.
    if (question.height > 0) {
        content->setFixedHeight(question.height);
        contentLayout->addStretch(1);
    } else {
        contentLayout->addSpacing(16);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    // Okay closes first and then goes on.
    _okay = new TulvoButton(semiBold(TulvoButton::primary("LBLOkay",
                                                          [this, onOkay] {
                                                              // Qt defers the deletion on closing to the event
                                                              // loop, so this function and its copy of onOkay
                                                              // outlive accept(). An empty onOkay is skipped, as
                                                              // calling it would throw.
                                                              accept();
                                                              if (onOkay)
                                                                  onOkay();
                                                          })),
                            content);
    _okay->setObjectName(QStringLiteral("okayButton"));
    _cancel = new TulvoButton(semiBold(TulvoButton::secondary("LBLCancel", [this] { reject(); })), content);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(_okay);
    buttons->addWidget(_cancel);
    buttons->addStretch(1);
    contentLayout->addLayout(buttons);
    column->addWidget(content);
    // Escape, or a close through the window system, does what its Cancel does.
    setCancelButton(_cancel);
    // Must follow setStyleSheet above, since it extends the sheet it finds.
    makePopupWindow(this);
}
