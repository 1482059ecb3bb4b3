/*
 * Reads the values the fault detection form needs, builds the form with them and locks a step that
 * already has a record. prepare() has to finish before createForm(), because value() throws on an
 * empty _prepared.
 */
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"

#include "presentation/screens/rq/RQSteps.h"

#include <QPointer>

RQProtocolsoffailuresandrepairStep1Screen::RQProtocolsoffailuresandrepairStep1Screen(StepRouteValues route,
                                                                                     QWidget *parent)
    : StepScreen(rqProtocolsoffailuresandrepairStep1(), std::move(route), parent)
{
}

StepForm *RQProtocolsoffailuresandrepairStep1Screen::createForm(StepView *view)
{
    return new RQProtocolsoffailuresandrepairStep1Widget(view, _prepared.value());
}

QCoro::Task<> RQProtocolsoffailuresandrepairStep1Screen::prepare()
{
    // The screen may be closed while the read is suspended; the pointer is null then and the
    // result is dropped.
    const QPointer<RQProtocolsoffailuresandrepairStep1Screen> self(this);
    auto prepared = co_await RQProtocolsoffailuresandrepairStep1Widget::prepare(logBookID());
    if (self)
        self->_prepared = std::move(prepared);
}

QCoro::Task<std::optional<StepLoad>> RQProtocolsoffailuresandrepairStep1Screen::loadStep()
{
    std::optional<StepLoad> load = co_await StepScreen::loadStep();
    if (load && !load->qualificationRecord.is_null())
        load->isReadOnly = true;
    co_return load;
}
