#pragma once

// What configures the step-screen frame: one QualificationSteps per
// qualification (its type, keys, services and the list of its steps) and one
// StepDescription per step (its number, route, stepper title, form, log
// labels, save call and the few points where a step departs from the frame's
// defaults). The program registers every step's page, route and route name,
// and builds every stepper, from these descriptions (registeredQualifications).
// README.md lists the files a new step and a new qualification touch.
//
//     const StepDescription &step = describeStep<DesignQualificationStep3>(dqSteps(),
//         {3, "DQDocumentationStep3Route", "dq.LBLDocumentation", stepPage<DQDocumentationStep3Widget>()},
//         {...labels...},
//         [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
//             co_return co_await DQRepo().updateDQStep3(std::move(body), std::move(key));
//         },
//         {.logBookIDAsText = true});

#include "presentation/routes/PageRouteInfo.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/startup/TrText.h"
#include "servicelayer/steps/QualificationSpecs.h"
#include "servicelayer/steps/StepSpec.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QWidget;
struct StepDescription;

// What a stepper is built from: the step on screen and where the
// qualification stands (the draft of a save for later in place of the route's).
struct StepperValues {
    qint64 qualificationID = 0;
    int currentStep = 1;
    bool isCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    QString qualificationNo;  // MQ and RQ: carried on to the tapped step
    bool isRCSkipped = false;  // QR: carried on to the tapped step
};

// A qualification as the screens show it: the core's part (QualificationSpec)
// with its header, routes and steps. Its step routes in the step-route table
// are its kind's (type()).
struct QualificationSteps : QualificationSpec {
    TrText headerTitle;     // "LogBook.LBLDesignqualification"
    QString helpTopic;      // help document of the header's help icon; none when empty
    // A recurring kind's list in the logbook (MQ, RQ), where Exit and the
    // progress column's stage lead; the chain's kinds have none.
    PageRouteInfo (*listRoute)() = nullptr;
    // The record its step routes carry (a step may name another).
    const StepArgsLayout *routeArgs = nullptr;
    // Its steps in order: their routes, pages and the stepper are made from this list.
    const std::vector<const StepDescription *> &(*steps)() = nullptr;
    // The states its stepper shows (unset: StepRules::stepperStates).
    std::function<QList<StepperState>(int stepCount, qint64 stepNo, bool isCompleted)> stepperStates;

    QList<StepperState> statesOfStepper(int stepCount, qint64 stepNo, bool isCompleted) const
    {
        return stepperStates ? stepperStates(stepCount, stepNo, isCompleted)
                             : StepRules::stepperStates(stepCount, stepNo, isCompleted);
    }
    // The route of a step of this qualification.
    PageRouteInfo route(int step, const StepRouteValues &values) const { return stepRoute(type(), step, values); }
};

// The screens' description of a kind, made from the core's (qualificationSpec):
// its keys and services, its name as the header's title. The caller adds its
// routes' record, its steps and whatever else sets it apart.
inline QualificationSteps qualificationSteps(QualificationType type)
{
    QualificationSteps q;
    static_cast<QualificationSpec &>(q) = qualificationSpec(type);
    q.headerTitle = TrText::key(QString::fromLatin1(qualificationtype::entry(type).nameKey));
    return q;
}

// Where a step's failures are logged.
struct StepLogLabels {
    QString screen;  // the loading part: "description step1 screen"
    QString view;    // the form: "description step1 widget"
    QString source;  // "descriptionstep1"
    // The form's own source label where it differs from the loading part's
    // (unset: source).
    std::optional<QString> viewSource;
    // Method names a step logs under a name of its own: the frame's name
    // ("_nextIQ7", "_getOQDetails", "widgetbuild") to the logged one.
    std::map<QString, QString> methods;

    QString screenSource() const { return source; }
    QString formSource() const { return viewSource.value_or(source); }
    QString method(const QString &frameName) const
    {
        const auto it = methods.find(frameName);
        return it == methods.end() ? frameName : it->second;
    }
};

// Builds a step's page for its route: the frame's StepScreenOf<Form> for a
// form on the frame (stepPage<Form>(), StepScreenOf.h), or a screen of its own.
using StepPageFactory = std::function<QWidget *(const StepDescription &step, const PageRouteInfo &route)>;

// Where a step stands and what shows it.
struct StepPlace {
    int number = 0;
    QString routeName;     // "DQDocumentationStep3Route"
    TrText stepperTitle;   // "dq.LBLDocumentation": its title (and tooltip) in the stepper
    StepPageFactory page;  // its form
    // The record its route carries (unset: the qualification's).
    const StepArgsLayout *routeArgs = nullptr;
};

// A step as the screens show it: the step flow's part (StepSpec) with its
// route, stepper title, form and log labels.
struct StepDescription : StepSpec {
    QString routeName;
    TrText stepperTitle;
    StepPageFactory page;
    // The record its route carries (unset: the qualification's).
    const StepArgsLayout *routeArgs = nullptr;
    StepLogLabels labels;

    // Every description's qualification is a QualificationSteps (describeStep).
    const QualificationSteps &q() const { return static_cast<const QualificationSteps &>(StepSpec::q()); }
    const StepArgsLayout *routeArgsLayout() const { return routeArgs ? routeArgs : q().routeArgs; }
    // The step's route with the values its record carries.
    PageRouteInfo route(const StepRouteValues &values) const { return q().route(number, values); }
    bool showBack() const { return options.showBack.value_or(number > 1); }
    bool showSaveForLater() const { return options.showSaveForLater.value_or(!isLast()); }
    bool showNext() const { return options.showNext.value_or(!isLast()); }
    bool isSubmit() const { return options.isSubmit.value_or(isLast()); }
    TrText headerTitle() const
    {
        return options.headerTitle ? TrText::key(*options.headerTitle) : q().headerTitle;
    }
    QString helpTopic() const { return options.helpTopic.value_or(q().helpTopic); }
    // "_saveDQ3", "_getDQDetails" ...: the method labels of the error log.
    QString method(const char *role) const
    {
        return labels.method(QString::fromLatin1(role) + q().code + QString::number(number));
    }
    QString loadMethod() const { return labels.method(QStringLiteral("_get%1Details").arg(q().code)); }
};

// A step whose record type is Record: its body is read back through Record.
template <class Record>
StepDescription describeStep(const QualificationSteps &qualification, StepPlace place, StepLogLabels labels,
                             std::function<QCoro::Task<TulvoResponse>(Json body, RequestKey key)> saveOnline,
                             StepOptions options = {})
{
    StepDescription step;
    step.qualification = &qualification;
    step.number = place.number;
    step.routeName = std::move(place.routeName);
    step.stepperTitle = std::move(place.stepperTitle);
    step.page = std::move(place.page);
    step.routeArgs = place.routeArgs;
    step.labels = std::move(labels);
    step.options = std::move(options);
    step.saveOnline = std::move(saveOnline);
    step.stepRecordFromBody = [](const Json &body) { return Record::fromJson(body).toJson(); };
    step.emptyStepRecord = [] { return Record().toJson(); };
    return step;
}
