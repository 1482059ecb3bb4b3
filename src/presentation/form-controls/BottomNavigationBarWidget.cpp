/*
 * Builds the row of step buttons from the flags in Params and handles leaving the step. The
 * constructor picks one of three button sets, and add() records the buttons in the order they are
 * laid out. The callbacks for saving and moving come from the caller, while Exit opens a
 * confirmation whose Okay resets shared provider state and then replaces the route.
 */
#include "presentation/form-controls/BottomNavigationBarWidget.h"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"

#include <QHBoxLayout>
#include <QPointer>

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

} // namespace

BottomNavigationBarWidget::BottomNavigationBarWidget(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("BottomNavigationBarWidget"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The stretch comes before the buttons and takes the spare width, which pushes them to the
    // right edge.
    row->addStretch(1);
    const auto exit = [this] { openExitConfirmation(); };
    // isExitOnly counts only together with isReadOnly. A read-only bar without it has no Exit:
    // with showBack and showNext set it holds just Back and Next. An editable bar has Exit and the
    // save button whatever the flags say.
    if (!_params.isReadOnly) {
        add(Button::Exit, new TulvoButton(outlined("LBLExit", exit), this));
        if (_params.showBack)
            add(Button::Back, new TulvoButton(outlined("LBLBack", _params.onBack), this));
        if (_params.showSaveForLater)
            add(Button::SaveForLater, new TulvoButton(outlined("LBLSaveforlater", _params.onSaveForLater), this));
        // isSubmit changes the text alone; the button keeps the kind SaveAndNext and calls
        // onSaveAndNext.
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
    // Indexed by the value of Button, so the names must stay in the order of the enum.
    static const char *names[] = {"exitButton", "backButton", "saveForLaterButton", "saveAndNextButton",
                                  "nextButton"};
    button->setObjectName(QString::fromLatin1(names[int(kind)]));
    // Both lists grow together, as button() uses an index found in _kinds to read _buttons.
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
    // The bar may be destroyed while the confirmation is open, so the callback holds a guarded
    // pointer and its own copy of the route, and does not touch this.
    QPointer<QWidget> screen(this);
    const PageRouteInfo exitRoute = _params.exitRoute.value_or(PageRouteInfo(DashboardRoute()));
    auto *dialog = new ExitConfirmationDialog(window(), [screen, exitRoute] {
        // The provider state is reset before the route changes, and also when the bar is gone and
        // no router can be found.
        if (ProgressProvider *progress = ProgressProvider::current())
            progress->setFromQualificationReport(false, QString());
        if (LayoutProvider *layout = LayoutProvider::current()) {
            layout->setLayoutDimension(false);
            layout->selectVerticalMenuBar(1);
        }
        StackRouter *router = screen ? StackRouter::of(screen) : nullptr;
        if (!router)
            return;
        router->replace(exitRoute);
    });
    dialog->open();
}

ExitConfirmationDialog::ExitConfirmationDialog(QWidget *parent, std::function<void()> onOkay)
    : OkayCancelDialog(parent,
                       {.name = QStringLiteral("exitConfirmation"),
                        .lines = {"LBLExitconfirmation1", "LBLExitconfirmation2"},
                        .height = 150},
                       std::move(onOkay))
{
}
