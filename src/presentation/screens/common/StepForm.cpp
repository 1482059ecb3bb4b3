#include "presentation/screens/common/StepForm.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The failing field that stands higher in the form (the first a user meets).
QWidget *stepFormFirstOf(QWidget *form, QWidget *a, QWidget *b)
{
    if (!a || !b)
        return a ? a : b;
    return b->mapTo(form, QPoint(0, 0)).y() < a->mapTo(form, QPoint(0, 0)).y() ? b : a;
}

} // namespace

// Made where the view shows it (StepView::formParent): the form and its
// controls are styled and laid out once, for the place they stay in.
StepForm::StepForm(StepView *view) : TulvoWidget(view->formParent()), _view(view)
{
    setObjectName(QStringLiteral("stepForm"));
}

bool StepForm::checkBeforeSave()
{
    // Both run, so every failing field shows its message.
    QWidget *missing = missingAnswer();
    QWidget *invalid = TulvoForm::validate(this);
    if (!missing && !invalid)
        return true;
    switch (_view->step().options.checkStyle) {
    case StepCheckStyle::Fields:
        break;
    case StepCheckStyle::Flags:
        errorSnackBar(this);
        break;
    case StepCheckStyle::Pointer:
        _view->pointAtError(stepFormFirstOf(this, missing, invalid));
        break;
    }
    return false;
}

void StepForm::saveForm()
{
    TulvoForm::save(this);
}

void StepForm::next()
{
    _view->next();
}

void StepForm::back()
{
    _view->back();
}

QCoro::Task<> StepForm::submit()
{
    co_await _view->saveAndNext();
}

void StepForm::afterSaveAndNext(const TulvoResponse &)
{
    const int next = _view->step().number + 1;
    _view->openStep(next, StepRules::afterSave(_view->route(), next));
}

QString StepForm::recordedValue(const QString &key) const
{
    return StepRules::fieldText(_view->record(), key);
}
