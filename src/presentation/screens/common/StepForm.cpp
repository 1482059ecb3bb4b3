#include "presentation/screens/common/StepForm.h"

#include "presentation/form-controls/TulvoForm.h"
#include "presentation/screens/common/StepView.h"

StepForm::StepForm(StepView *view) : TulvoWidget(view), _view(view)
{
    setObjectName(QStringLiteral("stepForm"));
}

bool StepForm::checkBeforeSave()
{
    return TulvoForm::validate(this) == nullptr;
}

void StepForm::saveForm()
{
    TulvoForm::save(this);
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
