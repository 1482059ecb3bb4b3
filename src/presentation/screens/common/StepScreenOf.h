#pragma once

// A step screen without a screen class of its own: the frame's StepScreen with
// the step's description and its form. A step's description names its form
// with
//
//     .page = stepPage<DQDocumentationStep3Widget>()
//
// A form that needs data before it is built (the logbook's common values ...)
// declares the data's type and how it is read, and takes it in its
// constructor:
//
//     using Prepared = CommonValues;
//     static QCoro::Task<CommonValues> prepare(QString logBookID);  // a failure fails the load
//     DQDecisionForBalanceStep5Widget(StepView *view, const CommonValues &prepared);
//
// A form that reads another step of its qualification takes the route too:
//
//     static QCoro::Task<Prepared> prepare(QString logBookID, StepRouteValues route);

#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/StepScreen.h"

#include <QPointer>
#include <optional>
#include <type_traits>

template <class Form>
class StepScreenOf final : public StepScreen {
public:
    StepScreenOf(const StepDescription &step, StepRouteValues route, QWidget *parent = nullptr)
        : StepScreen(step, std::move(route), parent)
    {
    }

protected:
    StepForm *createForm(StepView *view) override
    {
        if constexpr (preparesData)
            return new Form(view, _prepared.value());
        else
            return new Form(view);
    }

    QCoro::Task<> prepare() override
    {
        if constexpr (preparesData) {
            const QPointer<StepScreenOf> self(this);
            auto prepared = co_await prepareFor();
            if (self)
                self->_prepared = std::move(prepared);
        }
        co_return;
    }

private:
    static constexpr bool preparesData = requires { typename Form::Prepared; };
    static constexpr bool preparesWithRoute =
        requires(QString logBookID, StepRouteValues route) { Form::prepare(logBookID, route); };

    auto prepareFor()
    {
        if constexpr (preparesWithRoute)
            return Form::prepare(logBookID(), route());
        else
            return Form::prepare(logBookID());
    }

    struct NoPreparation {
        using Prepared = bool;
    };
    using Prepared = typename std::conditional_t<preparesData, Form, NoPreparation>::Prepared;
    std::optional<Prepared> _prepared;
};

// The step values a step route carries; their defaults for a route that
// arrived without a record.
inline StepRouteValues stepRouteValues(const PageRouteInfo &route)
{
    const std::optional<StepRouteTarget> target = stepRouteTarget(route);
    return target ? target->values : StepRouteValues{};
}

// The page factory of a form on the frame: StepScreenOf<Form> with the
// route's step values.
template <class Form>
StepPageFactory stepPage()
{
    return [](const StepDescription &step, const PageRouteInfo &route) -> QWidget * {
        return new StepScreenOf<Form>(step, stepRouteValues(route));
    };
}
