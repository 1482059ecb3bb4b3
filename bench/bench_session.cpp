// The waits of a session as the user has them, next to their floors in the
// same binary: the login click until the dashboard's grid is painted (with the
// memory the process holds then), and a DQ step saved for later, in client
// time: online from the click until the request is handed to the network,
// offline from the click until the local store's last commit. The whole save
// as the user sees it end (the answer in, the snack bar and the stepper
// updated) is measured too.
//
// The whole program runs in this process on an offscreen window of 1280 x 800
// against the stand-in server on loopback (a child process, as in the tests,
// with its demo logbooks), inside a secure-store session (scripts/bench runs
// it in a private keyring).
//
// Floors: the dashboard's list request alone; the same step body posted by a
// bare button (a plain push button in the step's footer) through the REST
// client; the same records encrypted and written in one transaction by that
// bare button (and, for the whole save, without a button).
#include "domain/model/dashboard/DashboardListRequest.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "presentation/screens/dq/DQScreenTestSupport.h"
#include "support/AwaitTask.h"

#include <benchmark/benchmark.h>

#include "presentation/common/BottomNavigationBarWidget.h"
#include "presentation/common/SnackBar.h"
#include "servicelayer/networking/APIProvider.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <sqlite3.h>

namespace {

// Notes the first paint of the dashboard grid's rows.
class DashboardPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (painted || event->type() != QEvent::Paint)
            return false;
        auto *view = qobject_cast<QTableView *>(watched->parent());
        if (!view || view->viewport() != watched || !view->model() || view->model()->rowCount() == 0)
            return false;
        for (QObject *up = view->parent(); up; up = up->parent())
            if (up->objectName() == QLatin1String("dashboardGrid"))
                painted = true;
        return false;
    }
};

// Runs the event loop until done() holds; false when it took over 30 s.
template <class Done>
bool runUntil(Done done)
{
    QDeadlineTimer deadline(30000);
    QTimer wake;
    wake.start(50);  // the loop looks at the deadline now and then
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The moments a timed action reaches its end, on one clock.
QElapsedTimer &benchClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Notes when the program hands its next request to the network: the network
// manager makes the request's reply as its child.
class RequestSent : public QObject {
public:
    RequestSent() { APIProvider::network().installEventFilter(this); }
    ~RequestSent() override { APIProvider::network().removeEventFilter(this); }
    std::optional<qint64> at;  // nanoseconds on benchClock()

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!at && watched == &APIProvider::network() && event->type() == QEvent::ChildAdded)
            at = benchClock().nsecsElapsed();
        return false;
    }
};

// Notes the local store's commits while it lives.
class Commits {
public:
    Commits() { sqlite3_commit_hook(DBHelper::database().handle(), &Commits::committed, this); }
    ~Commits() { sqlite3_commit_hook(DBHelper::database().handle(), nullptr, nullptr); }
    std::optional<qint64> last;  // nanoseconds on benchClock()

private:
    static int committed(void *self)
    {
        static_cast<Commits *>(self)->last = benchClock().nsecsElapsed();
        return 0;  // the commit goes ahead
    }
};

// The memory the process holds now, in megabytes (Linux).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The program, once per process, gone before the application.
class Session;
std::unique_ptr<Session> theSession;

class Session {
public:
    static Session &instance()
    {
        if (!theSession) {
            theSession.reset(new Session);
            theSession->_started = theSession->dq.start()
                && theSession->dq.server().control({{"demo", true}});  // a dashboard page of rows
        }
        return *theSession;
    }

    dqtest::DQProgram dq;
    bool started() const { return _started; }

    // Logged in with the dashboard shown, whatever an earlier benchmark left.
    bool home()
    {
        if (dq.program().home())
            return true;
        return dq.program().start() && dq.program().logIn();
    }

private:
    Session() = default;
    bool _started = false;
};

// ---- login ----------------------------------------------------------------------

// A fresh login form with the demo user's name and password typed in (not
// timed); timed: the click on the button until the dashboard's rows are painted.
void BM_LoginToDashboard(benchmark::State &state)
{
    Session &session = Session::instance();
    ProgramUnderTest &program = session.dq.program();
    if (!session.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        UserTokenTimer::stopCurrent();
        AuthenticationScreen *screen = program.start() ? program.loginScreen() : nullptr;
        if (!screen) {
            state.SkipWithError("no login form");
            break;
        }
        // The form may offer the address of the last login: typed over.
        for (QLineEdit *field : {screen->userNameBox()->lineEdit(), screen->passwordBox()->lineEdit()}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        QTest::keyClicks(screen->userNameBox()->lineEdit(), QStringLiteral("demo"));
        QTest::keyClicks(screen->passwordBox()->lineEdit(), QStringLiteral("demo1234"));
        DashboardPaint paint;
        qApp->installEventFilter(&paint);
        state.ResumeTiming();
        QTest::mouseClick(screen->loginButton()->textButton(), Qt::LeftButton);
        const bool painted = runUntil([&] { return paint.painted; });
        state.PauseTiming();
        qApp->removeEventFilter(&paint);
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the dashboard was not painted");
            break;
        }
    }
    // What the process holds with the dashboard shown after the last login.
    state.counters["rss_MB"] = residentMegabytes();
}

// The dashboard's first list request, as the dashboard sends it after a login.
void BM_LoginToDashboard_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    if (!session.started() || !session.home()) {
        state.SkipWithError("no session");
        return;
    }
    const QString user = ProgramUnderTest::stored(QStringLiteral("appUserId")).value_or(QString());
    for (auto _ : state) {
        const DashboardView answer = awaitTask(LogBookRepo().getQualificationsList(DashboardListRequest::firstLoad(user)));
        benchmark::DoNotOptimize(answer.data.has_value());
    }
}

// ---- DQ step saves ------------------------------------------------------------------

DQDescriptionStep1Widget *descriptionForm(DQDescriptionStep1Screen *screen)
{
    return screen && screen->view() ? qobject_cast<DQDescriptionStep1Widget *>(screen->view()->form()) : nullptr;
}

bool describe(DQDescriptionStep1Screen *screen, const QString &text)
{
    DQDescriptionStep1Widget *form = descriptionForm(screen);
    if (!form)
        return false;
    form->descriptionField()->textEdit()->setFocus();
    QTest::keyClicks(form->descriptionField()->textEdit(), text);
    return true;
}

// Step 1 of a new DQ on the server, its description typed in.
DQDescriptionStep1Screen *onlineStep(Session &session, qint64 &logBook)
{
    if (!session.started() || !session.home())
        return nullptr;
    logBook = session.dq.newLogbook(false);
    const qint64 dq = session.dq.newDQ(logBook);
    auto *screen = session.dq.openStep<DQDescriptionStep1Screen>(DQDescriptionStep1Route({.qualificationID = dq, .stepNo = 1}));
    return screen && describe(screen, QStringLiteral("Analytical balance for the QC lab")) ? screen : nullptr;
}

// The footer's "save for later" button of a step.
QWidget *saveForLaterButton(DQDescriptionStep1Screen *screen)
{
    TulvoButton *button = screen->view()->footer()->button(BottomNavigationBarWidget::Button::SaveForLater);
    return button ? button->textButton() : nullptr;
}

// A user clicks on a screen at rest: what the last action left to lay out and
// paint is done before the click (not timed).
void settle()
{
    QTest::qWait(50);
}

// Clicks the button and runs the save it starts until the success message
// shows (the stepper is rebuilt right after it, in the same turn). Returns
// the click's moment on benchClock(), or nothing when the save did not end.
std::optional<qint64> clickAndWaitForSave(DQDescriptionStep1Screen *screen)
{
    QWidget *button = saveForLaterButton(screen);
    if (!button)
        return std::nullopt;
    const QPointer<SnackBar> before = SnackBar::current(screen);
    settle();
    const qint64 clicked = benchClock().nsecsElapsed();
    QTest::mouseClick(button, Qt::LeftButton);
    const bool saved = runUntil([&] {
        SnackBar *now = SnackBar::current(screen);
        return now && now != before.data() && now->kind() == SnackBar::Kind::Success;
    });
    if (!saved)
        return std::nullopt;
    return clicked;
}

// A plain button in the step's footer, beside the step's own buttons, so that
// its pressed look is painted over the same window as theirs.
struct BareButton {
    explicit BareButton(DQDescriptionStep1Screen *screen)
        : button(QStringLiteral("Save"), screen->view()->footer())
    {
        button.move(0, 0);
        button.show();
    }
    QPushButton button;
};

double seconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e9;
}

// Client time online: the click on "save for later" until the request is handed
// to the network.
void BM_DQStepSaveOnline(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = onlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no DQ step");
        return;
    }
    for (auto _ : state) {
        RequestSent sent;
        const std::optional<qint64> clicked = clickAndWaitForSave(screen);
        if (!clicked || !sent.at) {
            state.SkipWithError("the save did not end");
            break;
        }
        state.SetIterationTime(seconds(*sent.at - *clicked));
    }
    session.dq.waitForLoader();
}

// The same body posted through the REST client by a bare button's click.
void BM_DQStepSaveOnline_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = onlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no DQ step");
        return;
    }
    awaitTask(screen->view()->saveForLater());
    const Json sent = session.dq.received(QStringLiteral("api/v1/DQ/Step1"));
    if (sent.empty()) {
        state.SkipWithError("the step sent nothing");
        return;
    }
    const Json body = sent.back();
    BareButton bare(screen);
    QPushButton &button = bare.button;
    bool answered = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        [](const Json &posted, bool &done) -> QCoro::Task<> {
            co_await APIManager::put(QStringLiteral("api/v1/DQ/Step1"), posted);
            done = true;
        }(body, answered);
    });
    for (auto _ : state) {
        settle();
        RequestSent requestSent;
        answered = false;
        const qint64 clicked = benchClock().nsecsElapsed();
        QTest::mouseClick(&button, Qt::LeftButton);
        if (!runUntil([&] { return answered; }) || !requestSent.at) {
            state.SkipWithError("the request did not end");
            break;
        }
        state.SetIterationTime(seconds(*requestSent.at - clicked));
    }
    session.dq.waitForLoader();
}

// The whole save as the user sees it end: the click's handler until the
// answer is in, the success message shown and the stepper rebuilt.
void BM_DQStepSaveOnlineWhole(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = onlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no DQ step");
        return;
    }
    const size_t before = session.dq.received(QStringLiteral("api/v1/DQ/Step1")).size();
    for (auto _ : state)
        awaitTask(screen->view()->saveForLater());
    const size_t sent = session.dq.received(QStringLiteral("api/v1/DQ/Step1")).size() - before;
    if (sent != size_t(state.iterations()))
        state.SkipWithError("a save did not reach the server");
    session.dq.waitForLoader();
}

// The body the step sends, sent by the bare REST client until its answer is in.
void BM_DQStepSaveOnlineWhole_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = onlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no DQ step");
        return;
    }
    awaitTask(screen->view()->saveForLater());
    const Json sent = session.dq.received(QStringLiteral("api/v1/DQ/Step1"));
    if (sent.empty()) {
        state.SkipWithError("the step sent nothing");
        return;
    }
    const Json body = sent.back();
    for (auto _ : state) {
        const Json answer = awaitTask(APIManager::put(QStringLiteral("api/v1/DQ/Step1"), body));
        benchmark::DoNotOptimize(answer.is_object());
    }
    session.dq.waitForLoader();
}

// Step 1 of a DQ started offline on a logbook kept in the local database.
DQDescriptionStep1Screen *offlineStep(Session &session, qint64 &logBook)
{
    if (!session.started() || !session.home())
        return nullptr;
    logBook = session.dq.newLogbook(true);
    auto *page = qobject_cast<CreateDQScreen *>(session.dq.open(CreateDQRoute()));
    if (!page)
        return nullptr;
    QSignalSpy finished(page, &CreateDQScreen::createFinished);
    QTest::mouseClick(page->getStartedButton()->textButton(), Qt::LeftButton);
    if (!finished.count() && !finished.wait(10000))
        return nullptr;
    DQDescriptionStep1Screen *screen = nullptr;
    runUntil([&] {
        screen = dynamic_cast<DQDescriptionStep1Screen *>(session.dq.router()->topPage());
        return screen && screen->state() == StepScreen::State::Shown;
    });
    return screen && describe(screen, QStringLiteral("Offline description")) ? screen : nullptr;
}

void leaveOffline()
{
    ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
}


// The DQ record and the progress record of the logbook, encrypted and
// written in one transaction.
void writeRecords(qint64 logBook, const Json &dq, const Json &status)
{
    SqliteDatabase &db = DBHelper::database();
    SqliteTransaction transaction(db);
    db.execute(QStringLiteral("UPDATE TulvoLogBook SET dq = ?, qualificationStatus = ? WHERE logBookID = ?"),
               {localstore::encryptedJson(dq), localstore::encryptedJson(status), logBook});
    if (db.changes() != 1)
        throw std::runtime_error("the logbook's row was not written");
    transaction.commit();
}

// Client time offline: the click on "save for later" until the local store's
// last commit.
void BM_DQStepSaveOffline(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = offlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no offline DQ step");
        leaveOffline();
        return;
    }
    for (auto _ : state) {
        Commits commits;
        const std::optional<qint64> clicked = clickAndWaitForSave(screen);
        if (!clicked || !commits.last) {
            state.SkipWithError("the save did not end");
            break;
        }
        state.SetIterationTime(seconds(*commits.last - *clicked));
    }
    if (dqtest::DQProgram::localDQ(logBook)["designQualificationStep1"]["description"] != Json("Offline description"))
        state.SkipWithError("the step was not stored");
    session.dq.waitForLoader();
    leaveOffline();
}

// The records the offline save leaves (the DQ record and the progress record),
// encrypted and written in one transaction by a bare button's click.
void BM_DQStepSaveOffline_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = offlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no offline DQ step");
        leaveOffline();
        return;
    }
    awaitTask(screen->view()->saveForLater());
    const Json dq = dqtest::DQProgram::localDQ(logBook);
    const Json status = dqtest::DQProgram::localStatus(logBook);
    BareButton bare(screen);
    QPushButton &button = bare.button;
    QObject::connect(&button, &QPushButton::clicked, [&] { writeRecords(logBook, dq, status); });
    for (auto _ : state) {
        settle();
        Commits commits;
        const qint64 clicked = benchClock().nsecsElapsed();
        QTest::mouseClick(&button, Qt::LeftButton);
        if (!commits.last) {
            state.SkipWithError("nothing was committed");
            break;
        }
        state.SetIterationTime(seconds(*commits.last - clicked));
    }
    session.dq.waitForLoader();
    leaveOffline();
}

// The whole save offline: the click's handler until the success message is
// shown and the stepper rebuilt.
void BM_DQStepSaveOfflineWhole(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = offlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no offline DQ step");
        leaveOffline();
        return;
    }
    for (auto _ : state)
        awaitTask(screen->view()->saveForLater());
    if (dqtest::DQProgram::localDQ(logBook)["designQualificationStep1"]["description"] != Json("Offline description"))
        state.SkipWithError("the step was not stored");
    session.dq.waitForLoader();
    leaveOffline();
}

// The records the offline save leaves, encrypted and written in one transaction.
void BM_DQStepSaveOfflineWhole_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    qint64 logBook = 0;
    DQDescriptionStep1Screen *screen = offlineStep(session, logBook);
    if (!screen) {
        state.SkipWithError("no offline DQ step");
        leaveOffline();
        return;
    }
    awaitTask(screen->view()->saveForLater());
    const Json dq = dqtest::DQProgram::localDQ(logBook);
    const Json status = dqtest::DQProgram::localStatus(logBook);
    for (auto _ : state)
        writeRecords(logBook, dq, status);
    session.dq.waitForLoader();
    leaveOffline();
}

} // namespace

// Each benchmark and its floor run the same number of times, so that their
// names pair up in scripts/bench. A login starts a fresh program first (not
// timed), so it runs a fixed number of times.
BENCHMARK(BM_LoginToDashboard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LoginToDashboard_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_DQStepSaveOnline)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOnline_Raw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOnlineWhole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOnlineWhole_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOffline)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOffline_Raw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOfflineWhole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_DQStepSaveOfflineWhole_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

int main(int argc, char **argv)
{
    // Widgets without a display; a display given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tulvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tulvo"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (theSession)
        theSession->dq.stop();
    theSession.reset();
    return 0;
}
