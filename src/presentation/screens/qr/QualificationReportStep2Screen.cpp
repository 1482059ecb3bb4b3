/*
 * Reads the report behind a loader, gives the frame the user record and the read-only flag, and
 * keeps the report in _report; createForm() copies from there, so loadStep() must have finished
 * first.
 */
#include "presentation/screens/qr/QualificationReportStep2Screen.h"

#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/qr/QualificationReportStep2Widget.h"
#include "servicelayer/components/LoaderHook.h"

#include <QPointer>

QualificationReportStep2Screen::QualificationReportStep2Screen(StepRouteValues route, QWidget *parent)
    : StepScreen(qrQualificationReportStep2(), std::move(route), parent)
{
}

StepForm *QualificationReportStep2Screen::createForm(StepView *view)
{
    return new QualificationReportStep2Widget(view, _report);
}

QCoro::Task<std::optional<StepLoad>> QualificationReportStep2Screen::loadStep()
{
    const QPointer<QualificationReportStep2Screen> self(this);
    LoaderHook::show(this);
    QualificationReportLoad report = co_await QualificationReportLoad::read(logBookID(), route().isRCSkipped);
    if (!self)
        co_return std::nullopt;
    LoaderHook::dismiss(this);
    StepLoad load;
    // Both values are taken from report before the move below empties it.
    load.stepRecord = report.user.toJson();
    load.isReadOnly = report.isComplete();
    _report = std::move(report);
    co_return load;
}
