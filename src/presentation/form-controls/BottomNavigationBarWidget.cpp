#include "presentation/form-controls/BottomNavigationBarWidget.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/startup/TrLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

TulvoButton::Params filled(TrText text, std::function<void()> onPressed, int weight = 400)
{
    TulvoButton::Params p = TulvoButton::primary(std::move(text), std::move(onPressed));
    p.fontWeight = weight;
    return p;
}

TulvoButton::Params outlined(TrText text, std::function<void()> onPressed, int weight = 400)
{
    TulvoButton::Params p = TulvoButton::secondary(std::move(text), std::move(onPressed));
    p.fontWeight = weight;
    return p;
}

TextStyle confirmationTitleStyle(const QWidget *)
{
    return {tulvoFont(20, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle confirmationTextStyle(const QWidget *)
{
    return {tulvoFont(15), QColor::fromRgb(TulvoColors::darkGrey)};
}

} // namespace

BottomNavigationBarWidget::BottomNavigationBarWidget(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("BottomNavigationBarWidget"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch(1);
    const auto exit = [this] { openExitConfirmation(); };
    if (!_params.isReadOnly) {
        add(Button::Exit, new TulvoButton(outlined("LBLExit", exit), this));
        if (_params.showBack)
            add(Button::Back, new TulvoButton(outlined("LBLBack", _params.onBack), this));
        if (_params.showSaveForLater)
            add(Button::SaveForLater, new TulvoButton(outlined("LBLSaveforlater", _params.onSaveForLater), this));
        const TrText saveText = _params.isSubmit ? TrText("LBLSubmit") : TrText("LBLSaveandnext");
        add(Button::SaveAndNext, new TulvoButton(_params.outlineSaveButton ? outlined(saveText, _params.onSaveAndNext)
                                                                           : filled(saveText, _params.onSaveAndNext),
                                                 this));
    } else if (!_params.isExitOnly) {
        if (_params.showBack)
            add(Button::Back, new TulvoButton(outlined("LBLBack", _params.onBack), this));
        if (_params.showNext)
            add(Button::Next, new TulvoButton(filled("LBLNext", _params.onNext), this));
    } else {
        add(Button::Exit, new TulvoButton(filled("LBLExit", exit), this));
    }
    for (TulvoButton *b : std::as_const(_buttons))
        row->addWidget(b);
}

void BottomNavigationBarWidget::add(Button kind, TulvoButton *button)
{
    static const char *names[] = {"exitButton", "backButton", "saveForLaterButton", "saveAndNextButton",
                                  "nextButton"};
    button->setObjectName(QString::fromLatin1(names[int(kind)]));
    _buttons << button;
    _kinds << kind;
}

TulvoButton *BottomNavigationBarWidget::button(Button kind) const
{
    const qsizetype i = _kinds.indexOf(kind);
    return i < 0 ? nullptr : _buttons.at(i);
}

void BottomNavigationBarWidget::openExitConfirmation()
{
    QPointer<QWidget> screen(this);
    const bool isMQ = _params.isMQ;
    const bool isRQ = _params.isRQ;
    auto *dialog = new ExitConfirmationDialog(window(), [screen, isMQ, isRQ] {
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setFromQualificationReport(false, QString());
        if (LayoutProvider *layout = LayoutProvider::current()) {
            layout->setLayoutDimension(false);
            layout->selectVerticalMenuBar(1);
        }
        StackRouter *router = screen ? StackRouter::of(screen) : nullptr;
        if (!router)
            return;
        if (isMQ)
            router->replace(MaintenanceQualificationListRoute());
        else if (isRQ)
            router->replace(RepairQualificationListRoute());
        else
            router->replace(DashboardRoute());
    });
    dialog->open();
}

ExitConfirmationDialog::ExitConfirmationDialog(QWidget *parent, std::function<void()> onOkay) : QDialog(parent)
{
    setObjectName(QStringLiteral("exitConfirmation"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FFFFFF; }"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto *content = new QWidget(this);
    content->setFixedSize(350, 150);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new TrLabel("LBLConfirmation", confirmationTitleStyle, content);
    title->setObjectName(QStringLiteral("confirmationTitle"));
    contentLayout->addWidget(title);
    for (const char *key : {"LBLExitconfirmation1", "LBLExitconfirmation2"}) {
        auto *line = new TrLabel(key, confirmationTextStyle, content);
        line->setWordWrap(true);
        contentLayout->addWidget(line);
    }
    contentLayout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    // Okay closes first and then leaves.
    _okay = new TulvoButton(filled("LBLOkay",
                                   [this, onOkay] {
                                       accept();
                                       if (onOkay)
                                           onOkay();
                                   },
                                   600),
                            content);
    _okay->setObjectName(QStringLiteral("okayButton"));
    _cancel = new TulvoButton(outlined("LBLCancel", [this] { reject(); }, 600), content);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(_okay);
    buttons->addWidget(_cancel);
    buttons->addStretch(1);
    contentLayout->addLayout(buttons);
    column->addWidget(content);
    // Closed through the window system it stays, as its Cancel does.
    makePopupWindow(this);
}

void ExitConfirmationDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel: the user stays on the step.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
