#include "presentation/dialogs/TulvoDialogbox.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room kept free above and below a dialog in the program's window, and what
// the frame takes around its content: title, buttons, margins and spacing.
constexpr int dialogWindowMargin = 20;
constexpr int frameAroundContent = 40 + 40 + 40 + 2 * 6;
constexpr int smallestContentHeight = 120;

// The content's height: as asked, but never so high that the dialog would
// overhang the program's window (the content scrolls instead).
int contentHeightIn(const QWidget *frame, int wanted)
{
    const QWidget *dialog = frame->window();
    const QWidget *owner = dialog && dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || owner->height() <= 0)
        return wanted;
    const int room = owner->height() - 2 * dialogWindowMargin - frameAroundContent;
    return std::clamp(room, std::min(smallestContentHeight, wanted), wanted);
}

} // namespace

TulvoDialogbox::TulvoDialogbox(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("TulvoDialogbox"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->addWidget(new TrLabel(_params.title, headerlabel1, this));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(_params.contentWidth, contentHeightIn(this, _params.contentHeight));
    if (_params.content) {
        // Fields without a width of their own fill the content's width.
        for (TulvoFormTextBox *field : _params.content->findChildren<TulvoFormTextBox *>())
            if (field->minimumWidth() != field->maximumWidth())
                field->setMaximumWidth(QWIDGETSIZE_MAX);
        scroll->setWidget(_params.content);
    }
    column->addWidget(scroll);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto guarded = [this](std::function<void()> TulvoDialogbox::Params::*callback) {
        return [this, callback] {
            if (!_params.isBusy && _params.*callback)
                (_params.*callback)();
        };
    };
    _cancel = new TulvoButton(TulvoButton::secondary("LBLCancel", guarded(&Params::onCancel)), this);
    _clear = new TulvoButton(TulvoButton::secondary("LBLClear", guarded(&Params::onClear)), this);
    _done = new TulvoButton(TulvoButton::primary("LBLDone", guarded(&Params::onDone)), this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _clear->setObjectName(QStringLiteral("clearButton"));
    _done->setObjectName(QStringLiteral("doneButton"));
    buttons->addWidget(_cancel);
    buttons->addWidget(_clear);
    buttons->addWidget(_done);
    column->addLayout(buttons);
    update();
}

void TulvoDialogbox::setBusy(bool isBusy)
{
    _params.isBusy = isBusy;
    update();
}

void TulvoDialogbox::setClearEnabled(bool enabled)
{
    _params.isClearEnabled = enabled;
    update();
}

void TulvoDialogbox::update()
{
    _clear->setVisible(_params.isClearEnabled && _params.hasClear);
    _done->setVisible(_params.showDone);
    // Busy: Cancel and Clear take the background colour and vanish; Done stays.
    _cancel->setVanished(_params.isBusy);
    _clear->setVanished(_params.isBusy);
    _cancel->setEnabled(!_params.isBusy);
    _clear->setEnabled(!_params.isBusy);
    _cancel->setCursor(_params.isBusy ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Every dialog built on this frame answers Enter alike: in a one-line field
// it is Done with the caller's checks (never the first button, Cancel, which
// would drop what was typed), and nothing while busy.
void TulvoDialogbox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit *>(focusWidget())) {
        if (!_params.isBusy && _params.showDone && _params.onDone)
            _params.onDone();
        return;
    }
    TulvoWidget::keyPressEvent(event);
}
