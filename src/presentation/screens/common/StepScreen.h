#pragma once

// The route page of every step: it takes the open logbook from
// ProgressProvider, loads what the step opens with (StepFlow::load: the load
// rule, the step backup or the empty record), offers a restored backup with
// its notice, and then shows the step's edit view, or the error box. It
// renders only while its route is the router's top route, and every
// notification of ProgressProvider starts a new load (the newest one wins).
//
// A step screen is this page with its description and its form; most steps
// need no class of their own (StepScreenOf<Form>, StepScreenOf.h).

#include "presentation/screens/common/StepDescription.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>

class StepForm;
class StepView;

class StepScreen : public TulvoWidget {
    Q_OBJECT
public:
    enum class State { Hidden, Loading, Failed, Shown };
    Q_ENUM(State)

    StepScreen(const StepDescription &step, StepRouteValues route, QWidget *parent = nullptr);
    ~StepScreen() override;

    const StepDescription &step() const { return _step; }
    const StepRouteValues &route() const { return _route; }
    const QString &logBookID() const { return _logBookID; }
    const QString &userID() const { return _userID; }
    // The open logbook's number as its status record holds it (empty until
    // the record is loaded).
    const QString &logBookNumber() const { return _logBookNumber; }
    bool isReadOnly() const { return _isReadOnly; }
    State state() const { return _state; }
    StepView *view() const { return _view; }
    QWidget *content() const { return _content; }

    // Starts a new load when the screen's route is on top.
    void reload();

signals:
    void stateChanged(StepScreen::State state);

protected:
    // The step's form on the loaded record.
    virtual StepForm *createForm(StepView *view) = 0;
    // What the step reads before its load (common values, the user ...);
    // a failure fails the load.
    virtual QCoro::Task<> prepare();
    // The load; by default the step's load style (StepFlow::load). Nothing shows the error box.
    virtual QCoro::Task<std::optional<StepLoad>> loadStep();
    // The method under which a failed load is logged.
    virtual QString loadMethod() const;

    void showEvent(QShowEvent *event) override;

    // The common values the route brought, handed to the view (an offline create reads them).
    void setRouteCommonValues(std::optional<CommonValues> values) { _routeCommonValues = std::move(values); }

private:
    QCoro::Task<> runLoad(quint64 generation);
    bool isTopRoute() const;
    void readLogBookID();
    void setContent(QWidget *content, State state);
    void showView(StepLoad load);

    const StepDescription &_step;
    StepRouteValues _route;
    QString _logBookID;
    QString _userID;
    QString _logBookNumber;
    std::optional<CommonValues> _routeCommonValues;
    bool _isReadOnly;
    State _state = State::Hidden;
    quint64 _generation = 0;
    bool _firstShow = true;
    QWidget *_content = nullptr;
    StepView *_view = nullptr;
};
