// Opening the heaviest step screens, as a tap on the stepper does, until the
// step is painted and the program idle: OQ step 3 (the metrological tests),
// MQ step 3 (the maintenance protocol), IQ step 9 with ten deviations to
// assess and QR step 2 (the report). Each is timed from the route's replace
// until the step's view has been painted and no event is left to handle.
//
// The whole program runs in this process on an offscreen window of 1280 x 800
// against the stand-in server on loopback (a child process, as in the tests),
// inside a secure-store session (scripts/bench runs it in a private keyring).
//
// Floor (`..._Raw`): the same requests, sent one after the other by the bare
// network manager with the same headers, then the same widget tree built
// with plain Qt widgets (same classes' bare counterparts, texts, fonts, sizes,
// size policies, layouts, margins and spacings; no style sheets, effects or
// translations) in the step's place, until it has been painted and the
// program is idle.
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/qr/QualificationReportStep2Widget.h"
#include "repository/IQRepo.h"
#include "repository/MQRepo.h"
#include "repository/OQRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/networking/APIProvider.h"

#include "presentation/screens/dq/DQScreenTestSupport.h"
#include "support/AwaitTask.h"
#include "support/DeviationFixtures.h"

#include "BareWidgetTree.h"
#include "RequestReplay.h"
#include "WidgetBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// Handles what is pending until nothing is left (the program idle).
void runUntilIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int rounds = 0; rounds < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++rounds) {
    }
}

// Notes a paint of the watched widget or of a widget inside it.
class PaintOf : public QObject {
public:
    QPointer<QWidget> watched;
    bool painted = false;

    PaintOf() { qApp->installEventFilter(this); }
    ~PaintOf() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (widget == watched || watched->isAncestorOf(widget))
                painted = true;
        }
        return false;
    }
};

// ---- the program and the screens -------------------------------------------------

class Session;
std::unique_ptr<Session> theSession;

class Session {
public:
    static Session &instance()
    {
        if (!theSession) {
            theSession.reset(new Session);
            theSession->_started = theSession->program.start();
        }
        return *theSession;
    }

    qualtest::QualificationProgram program;
    bool started() const { return _started; }

private:
    Session() = default;
    bool _started = false;
};

// A step of a logbook made on the server for it (online work).
struct HeavyStep {
    const char *name;
    std::function<PageRouteInfo(qualtest::QualificationProgram &)> prepare;  // the data, then the route
};

PageRouteInfo oqStep3(qualtest::QualificationProgram &program)
{
    const qint64 logBook = program.newLogbook(false);
    const qint64 oq = awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
                          .data["operationQualificationID"]
                          .get<qint64>();
    return oqMetrologicalTestStep3().route({.qualificationID = oq, .stepNo = 3});
}

PageRouteInfo mqStep3(qualtest::QualificationProgram &program)
{
    const qint64 logBook = program.newLogbook(false);
    const qint64 mq = awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
                          .data["maintenanceQualificationID"]
                          .get<qint64>();
    return mqMaintenanceProtocolStep3().route({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"});
}

PageRouteInfo iqStep9(qualtest::QualificationProgram &program)
{
    const qint64 logBook = program.newLogbook(false);
    const qint64 iq = awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
                          .data["installationQualificationID"]
                          .get<qint64>();
    awaitTask(IQRepo().updateIQStep8({{"logBookID", logBook},
                                      {"installationQualificationID", iq},
                                      {"deviations", recordedDeviations("IQ", 10, "3")},
                                      {"deviationRemarks", ""},
                                      {"language", "en"},
                                      {"isSavedForLater", false}}, RequestKey::generate()));
    return iqAssessmentOfDeviationStep9().route({.qualificationID = iq, .stepNo = 9});
}

PageRouteInfo qrStep2(qualtest::QualificationProgram &program)
{
    const qint64 logBook = program.newLogbook(false);
    const qint64 qr = awaitTask(QRRepo().updateQRStep1({{"logBookID", logBook},
                                                        {"qualificationReportID", 0},
                                                        {"qrRequirements", "Yes"},
                                                        {"qrBalanceOperation", "Yes"},
                                                        {"qrRemarks", "N/A"},
                                                        {"language", "en"},
                                                        {"isSavedForLater", false},
                                                        {"userId", "1"}}, RequestKey::generate()))
                          .data["qualificationReportID"]
                          .get<qint64>();
    return qrQualificationReportStep2().route({.qualificationID = qr, .stepNo = 2});
}

// A user taps on a screen at rest (not timed).
void settle()
{
    QTest::qWait(50);
    runUntilIdle();
}

double seconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e9;
}

// Opens the route as a tap does: the page replaced, its load, its view built
// and painted, the program idle. The screen, or nothing when it did not show.
StepScreen *openAndPaint(qualtest::QualificationProgram &program, const PageRouteInfo &route, qint64 *nanoseconds = nullptr)
{
    PaintOf paint;
    QElapsedTimer clock;
    clock.start();
    awaitTask(program.router()->replace(route));
    auto *screen = qobject_cast<StepScreen *>(program.router()->topPage());
    if (!screen)
        return nullptr;
    const bool shown = runUntil([&] {
        if (screen->state() == StepScreen::State::Failed)
            return true;
        if (screen->state() != StepScreen::State::Shown)
            return false;
        paint.watched = screen->view();
        return paint.painted;
    });
    runUntilIdle();
    if (nanoseconds)
        *nanoseconds = clock.nsecsElapsed();
    if (!shown || screen->state() != StepScreen::State::Shown)
        qWarning("step %s not shown: state %d, painted %d", qPrintable(route.routeName()), int(screen->state()),
                 int(paint.painted));
    return shown && screen->state() == StepScreen::State::Shown ? screen : nullptr;
}

void openStep(benchmark::State &state, const HeavyStep &step)
{
    Session &session = Session::instance();
    if (!session.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const PageRouteInfo route = step.prepare(session.program);
    if (!openAndPaint(session.program, route)) {  // the first open warms what any open needs
        state.SkipWithError("the step did not show");
        return;
    }
    session.program.waitForLoader();
    for (auto _ : state) {
        settle();
        qint64 took = 0;
        if (!openAndPaint(session.program, route, &took)) {
            state.SkipWithError("the step did not show");
            return;
        }
        state.SetIterationTime(seconds(took));
    }
    settle();
    if (auto *screen = qobject_cast<StepScreen *>(session.program.router()->topPage()))
        state.counters["widgets"] = double(screen->findChildren<QWidget *>().size());
}

void openStepFloor(benchmark::State &state, const HeavyStep &step)
{
    Session &session = Session::instance();
    if (!session.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const PageRouteInfo route = step.prepare(session.program);
    StepScreen *screen = nullptr;
    std::vector<SentRequest> requests;
    {
        openAndPaint(session.program, route);  // warms as the step's benchmark does
        session.program.waitForLoader();
        settle();
        RequestLog log;
        screen = openAndPaint(session.program, route);
        session.program.waitForLoader();
        requests = log.sent;
    }
    // A request with a body (a list asked for by one): the body the server received.
    for (SentRequest &sent : requests)
        if (sent.operation != QNetworkAccessManager::GetOperation
            && sent.operation != QNetworkAccessManager::HeadOperation) {
            const Json bodies = session.program.received(sent.request.url().path().mid(1));
            if (!bodies.empty())
                sent.body = QByteArray::fromStdString(bodies.back().dump());
        }
    if (!screen || !screen->view()) {
        state.SkipWithError("the step did not show");
        return;
    }
    settle();
    StepView *view = screen->view();
    QLayout *place = screen->layout();
    view->hide();
    std::unique_ptr<QWidget> copy;
    for (auto _ : state) {
        copy.reset();
        settle();
        PaintOf paint;
        QElapsedTimer clock;
        clock.start();
        if (!replay(requests)) {
            state.SkipWithError("a request was not answered");
            return;
        }
        copy.reset(bareCopy(view, screen));
        place->addWidget(copy.get());
        copy->show();
        paint.watched = copy.get();
        if (!runUntil([&] { return paint.painted; })) {
            state.SkipWithError("the bare tree was not painted");
            return;
        }
        runUntilIdle();
        state.SetIterationTime(seconds(clock.nsecsElapsed()));
    }
    state.counters["requests"] = double(requests.size());
    if (copy)
        state.counters["widgets"] = double(copy->findChildren<QWidget *>().size() + 1);
    copy.reset();
    view->show();
}

void registerStepBenchmarks()
{
    static const HeavyStep steps[] = {
        {"BM_OpenOQStep3", oqStep3},
        {"BM_OpenMQStep3", mqStep3},
        {"BM_OpenIQStep9Deviations10", iqStep9},
        {"BM_OpenQRStep2", qrStep2},
    };
    for (const HeavyStep &step : steps) {
        benchmark::RegisterBenchmark(step.name, [&step](benchmark::State &s) { openStep(s, step); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20);
        benchmark::RegisterBenchmark((std::string(step.name) + "_Raw").c_str(),
                                     [&step](benchmark::State &s) { openStepFloor(s, step); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, registerStepBenchmarks, [] {
        if (theSession)
            theSession->program.stop();
        theSession.reset();
    });
}
