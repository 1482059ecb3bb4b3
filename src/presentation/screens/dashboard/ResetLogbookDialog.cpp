/*
 * Builds a modal confirmation and runs an asynchronous action when the user agrees. The flag
 * _running ties the parts together: okay() sets it before awaiting the action, and from then on
 * neither the Cancel button nor reject() closes the dialog. When the action has finished, okay()
 * closes the dialog as accepted.
 */
#include "presentation/screens/dashboard/ResetLogbookDialog.h"

#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Derives the heading from the subtitle style, so both texts share size and colour and differ in
// weight.
TextStyle headingStyle(const QWidget *context)
{
    TextStyle style = subtitleStyle(context);
    style.font.setWeight(QFont::Bold);
    return style;
}
} // namespace

ResetLogbookDialog::ResetLogbookDialog(std::function<QCoro::Task<>()> onOkay, QWidget *parent)
    : TulvoDialog(parent), _onOkay(std::move(onOkay))
{
    setObjectName(QStringLiteral("resetLogbookDialog"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto *box = new QWidget(this);
    // The fixed width gives the question a line length to wrap at; the stretch below the texts
    // keeps them at the top of the box.
    box->setFixedSize(400, 100);
    auto *texts = new QVBoxLayout(box);
    texts->setContentsMargins(0, 0, 0, 0);
    auto *heading = new TrLabel("LBLConfirmation", headingStyle, box);
    heading->setObjectName(QStringLiteral("resetHeading"));
    texts->addWidget(heading);
    auto *question = new TrLabel("dashboard.LBLAreYouSureThatYouWantToDelete", subtitleStyle, box);
    question->setObjectName(QStringLiteral("resetQuestion"));
    question->setWordWrap(true);
    texts->addWidget(question);
    texts->addStretch(1);
    column->addWidget(box);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancel = new TulvoButton(TulvoButton::secondary("LBLCancel", [this] {
        if (!_running)
            reject();
    }), this);
    _cancel->setObjectName(QStringLiteral("resetCancel"));
    _okay = new TulvoButton(TulvoButton::primary("LBLOkay", [this] { okay(); }), this);
    _okay->setObjectName(QStringLiteral("resetOkay"));
    buttons->addWidget(_cancel);
    buttons->addWidget(_okay);
    column->addLayout(buttons);
    setCancelButton(_cancel);
    makePopupWindow(this);
}

// Closed in any other way than its buttons it answers as Cancel does, and
// not while the reset runs.
void ResetLogbookDialog::reject()
{
    if (!_running)
        TulvoDialog::reject();
}

QCoro::Task<> ResetLogbookDialog::okay()
{
    if (_running)
        co_return;
    // Set before the await, since control returns to the event loop there: a second press of Okay
    // then ends at the check above instead of starting the action twice.
    _running = true;
    _cancel->setEnabled(false);
    // The dialog may be destroyed while the action is suspended, so the pointer is tested before
    // accept() touches it.
    QPointer<ResetLogbookDialog> self(this);
    if (_onOkay)
        co_await _onOkay();
    // accept() does not pass through reject(), so the running flag does not hold it back.
    if (self)
        accept();
}
