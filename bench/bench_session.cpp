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
// Floors: for the login, its requests sent again by the bare network
// manager, the session values written to the secure store in one job and the
// home frame with the dashboard built with plain Qt widgets; the same step
// body posted by a bare button (a plain push button in the step's footer) through the REST
// client; offline, that bare button's click reads the logbook's two records,
// puts the typed step and the progress the save leaves into them and writes
// them back encrypted in one transaction (and, for the whole save, the same
// without a button).
#include "domain/model/dashboard/DashboardListRequest.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "presentation/screens/dq/DQScreenTestSupport.h"
#include "support/AwaitTask.h"

#include "BareWidgetTree.h"
#include "RequestReplay.h"
#include "WidgetBenchmarks.h"

#include <benchmark/benchmark.h>

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "servicelayer/networking/APIProvider.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QUuid>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>
#include <sqlite3.h>
#include <time.h>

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

// The CPU time the calling thread has used, in nanoseconds: the main
// thread's own work in a timed span, apart from its waits on the disk.
qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Notes when the program hands its next request to the network: the network
// manager makes the request's reply as its child.
class RequestSent : public QObject {
public:
    RequestSent() { APIProvider::network().installEventFilter(this); }
    ~RequestSent() override { APIProvider::network().removeEventFilter(this); }
    std::optional<qint64> at;  // nanoseconds on benchClock()
    qint64 cpuAt = 0;          // the main thread's CPU time then

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!at && watched == &APIProvider::network() && event->type() == QEvent::ChildAdded) {
            at = benchClock().nsecsElapsed();
            cpuAt = threadCpuNanoseconds();
        }
        return false;
    }
};

// Notes the local store's commits while it lives.
class Commits {
public:
    Commits() { sqlite3_commit_hook(DBHelper::database().handle(), &Commits::committed, this); }
    ~Commits() { sqlite3_commit_hook(DBHelper::database().handle(), nullptr, nullptr); }
    std::optional<qint64> at;  // the last commit, in nanoseconds on benchClock()
    qint64 cpuAt = 0;          // the committing (main) thread's CPU time then

private:
    static int committed(void *self)
    {
        static_cast<Commits *>(self)->at = benchClock().nsecsElapsed();
        static_cast<Commits *>(self)->cpuAt = threadCpuNanoseconds();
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

    qualtest::QualificationProgram dq;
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

void settle();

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

// The floor of a login: what it must do at the least, with the bare
// libraries. The requests the program's login sent (the login, the
// dashboard's list and whatever else it asked for), sent again one after
// the other as the program sent them, each answer's JSON parsed; the session
// values written to the secure store in one job (QtKeychain alone); and the
// home frame with the dashboard as the program showed it, built with plain
// Qt widgets (the same tree, the grid's cells included) in a window of the
// same size, laid out and painted. Taken from one login of the program (not
// timed).
void BM_LoginToDashboard_Raw(benchmark::State &state)
{
    Session &session = Session::instance();
    ProgramUnderTest &program = session.dq.program();
    if (!session.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::vector<SentRequest> requests;
    {
        UserTokenTimer::stopCurrent();
        if (!program.start() || !program.loginScreen()) {
            state.SkipWithError("no login form");
            return;
        }
        RequestLog log;
        DashboardPaint paint;
        qApp->installEventFilter(&paint);
        AuthenticationScreen *screen = program.loginScreen();
        for (QLineEdit *field : {screen->userNameBox()->lineEdit(), screen->passwordBox()->lineEdit()}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        QTest::keyClicks(screen->userNameBox()->lineEdit(), QStringLiteral("demo"));
        QTest::keyClicks(screen->passwordBox()->lineEdit(), QStringLiteral("demo1234"));
        QTest::mouseClick(screen->loginButton()->textButton(), Qt::LeftButton);
        const bool painted = runUntil([&] { return paint.painted; });
        qApp->removeEventFilter(&paint);
        if (!painted) {
            state.SkipWithError("the dashboard was not painted");
            return;
        }
        settle();
        requests = log.sent;
    }
    for (SentRequest &sent : requests)
        if (sent.operation != QNetworkAccessManager::GetOperation
            && sent.operation != QNetworkAccessManager::HeadOperation) {
            const Json bodies = session.dq.received(sent.request.url().path().mid(1));
            if (!bodies.empty())
                sent.body = QByteArray::fromStdString(bodies.back().dump());
        }
    // The session values as one text, as the store keeps them.
    Json values = Json::object();
    for (const QString &key : TulvoLocalStorage::sessionKeys())
        values[key.toStdString()] = ProgramUnderTest::stored(key).value_or(QString()).toStdString();
    const QString sessionText = QString::fromStdString(values.dump());
    QWidget *home = program.root();
    if (!home) {
        state.SkipWithError("no program window");
        return;
    }
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    window.resize(home->size());
    window.show();
    settle();
    std::unique_ptr<QWidget> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.reset();
        settle();
        state.ResumeTiming();
        if (!replay(requests)) {
            state.SkipWithError("a request was not answered");
            break;
        }
        QKeychain::WritePasswordJob job(TulvoLocalStorage::serviceName());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(QStringLiteral("benchSession"));
        job.setTextData(sessionText);
        bool written = false;
        QObject::connect(&job, &QKeychain::Job::finished, [&written] { written = true; });
        job.start();
        if (!runUntil([&] { return written; }) || job.error() != QKeychain::NoError) {
            state.SkipWithError("the secure store did not take the session");
            break;
        }
        PaintOf paint;
        copy.reset(bareCopy(home, nullptr));
        paint.watched = copy.get();
        column->addWidget(copy.get());
        copy->show();
        if (!runUntil([&] { return paint.painted; })) {
            state.SkipWithError("the bare home frame was not painted");
            break;
        }
    }
    state.counters["requests"] = double(requests.size());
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
    auto *screen = session.dq.openStep<DQDescriptionStep1Screen>(dqDescriptionStep1().route({.qualificationID = dq, .stepNo = 1}));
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

// Both clicks, the step's and the floor's, start as a user's does after
// typing: the cursor in the step's first text field, so that each pays the
// same move of the focus to its button. (A save leaves the focus elsewhere
// and the floor's button keeps it, so without this the two would start
// from different states.)
void focusTheFirstField(DQDescriptionStep1Screen *screen)
{
    if (auto *field = screen->findChild<QPlainTextEdit *>())
        field->setFocus(Qt::MouseFocusReason);
    settle();
}

// Clicks the button and runs the save it starts until the success message
// shows (the stepper is rebuilt right after it, in the same turn). Returns
// the click's moment on benchClock(), or nothing when the save did not end.
std::optional<qint64> clickAndWaitForSave(DQDescriptionStep1Screen *screen, qint64 *cpuAtClick = nullptr)
{
    QWidget *button = saveForLaterButton(screen);
    if (!button)
        return std::nullopt;
    const QPointer<SnackBar> before = SnackBar::current(screen);
    focusTheFirstField(screen);
    const qint64 clicked = benchClock().nsecsElapsed();
    if (cpuAtClick)
        *cpuAtClick = threadCpuNanoseconds();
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


// A DQ step 1 with its description typed in: online on a new DQ on the
// server, or offline on a logbook kept in the local database (the program
// goes back online when the benchmark ends). Reports the error when there is
// none.
class DQStep {
public:
    DQStep(benchmark::State &state, bool offline) : _offline(offline)
    {
        Session &session = Session::instance();
        _screen = offline ? offlineStep(session, _logBook) : onlineStep(session, _logBook);
        if (!_screen)
            state.SkipWithError(offline ? "no offline DQ step" : "no DQ step");
    }
    ~DQStep()
    {
        Session::instance().dq.waitForLoader();
        if (_offline)
            ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }
    DQStep(const DQStep &) = delete;
    DQStep &operator=(const DQStep &) = delete;

    explicit operator bool() const { return _screen != nullptr; }
    DQDescriptionStep1Screen *screen() const { return _screen; }
    qint64 logBook() const { return _logBook; }

    // Whether the local DQ record holds the typed description.
    bool storedOffline() const
    {
        return qualtest::QualificationProgram::localDQ(_logBook)["designQualificationStep1"]["description"]
            == Json(QStringLiteral("Offline description"));
    }

private:
    bool _offline;
    qint64 _logBook = 0;
    DQDescriptionStep1Screen *_screen = nullptr;
};

// What a floor sends or writes, taken from one save of the step (not timed):
// the body the server received, or the two local records the save left.
struct SavedStep {
    Json body;
    Json dq;
    Json status;
};

std::optional<SavedStep> saveOnce(benchmark::State &state, const DQStep &step, bool offline)
{
    if (!step)
        return std::nullopt;  // already reported
    awaitTask(step.screen()->view()->saveForLater());
    SavedStep saved;
    if (offline) {
        saved.dq = qualtest::QualificationProgram::localDQ(step.logBook());
        saved.status = qualtest::QualificationProgram::localStatus(step.logBook());
        return saved;
    }
    const Json sent = Session::instance().dq.received(QStringLiteral("api/v1/DQ/Step1"));
    if (sent.empty()) {
        state.SkipWithError("the step sent nothing");
        return std::nullopt;
    }
    saved.body = sent.back();
    return saved;
}

// What an offline save of the step must do at the least with the bare
// libraries, in one transaction: the logbook's DQ and progress records read
// as stored, decrypted and decoded; the typed description and the rest of
// the step's section the save leaves put into the DQ record, the progress
// the save leaves into the progress record; both encrypted and written with
// the row's modification stamp.
void writeRecords(qint64 logBook, const QString &description, const Json &dq, const Json &status)
{
    SqliteDatabase &db = DBHelper::database();
    SqliteTransaction transaction(db);
    const QString row = QStringLiteral("the logbook's row");
    Json storedDQ = localstore::decryptedStoredObject(
        db.queryFirstText(QStringLiteral("SELECT dq FROM TulvoLogBook WHERE logBookID = ?"), {logBook}), row,
        QStringLiteral("dq"));
    Json storedStatus = localstore::decryptedStoredObject(
        db.queryFirstText(QStringLiteral("SELECT qualificationStatus FROM TulvoLogBook WHERE logBookID = ?"), {logBook}),
        row, QStringLiteral("qualificationStatus"));
    Json section = dq["designQualificationStep1"];
    section["description"] = description.toStdString();
    storedDQ["designQualificationStep1"] = std::move(section);
    for (const auto &[key, value] : status.items())
        storedStatus[key] = value;
    db.execute(QStringLiteral("UPDATE TulvoLogBook SET dq = ?, qualificationStatus = ?, modifiedOn = ? WHERE logBookID = ?"),
               {localstore::encryptedJson(storedDQ), localstore::encryptedJson(storedStatus),
                QDateTime::currentDateTime().toString(Qt::ISODate), logBook});
    if (db.changes() != 1)
        throw std::runtime_error("the logbook's row was not written");
    transaction.commit();
}

// The description as the user typed it in the step's form.
QString typedDescription(DQDescriptionStep1Screen *screen)
{
    DQDescriptionStep1Widget *form = descriptionForm(screen);
    return form ? form->descriptionField()->textEdit()->toPlainText() : QString();
}

// What an online save does before it sends, so that neither a retry nor a
// restart applies it twice: its body's digest, a look for a kept key of the
// same action, and a new key kept in one transaction.
void keepRequestKey(const Json &body)
{
    const QString action = QStringLiteral("bench:dq-step-1");
    const QByteArray digest = QCryptographicHash::hash(json::dumpBytes(body), QCryptographicHash::Sha256).toHex();
    SqliteDatabase &db = DBHelper::database();
    const SqlRows kept = db.query(QStringLiteral("SELECT requestKey, accepted, detail FROM TulvoRequestKey WHERE action = ?"),
                                  {action});
    benchmark::DoNotOptimize(kept);
    SqliteTransaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM TulvoRequestKey WHERE action = ?"), {action});
    db.execute(QStringLiteral("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail) VALUES (?, ?, 0, ?)"),
               {action, QUuid::createUuid().toString(QUuid::WithoutBraces),
                QString::fromLatin1("{\"body\":\"" + digest + "\"}")});
    transaction.commit();
}

// The end of a save in client time: online the request handed to the
// network, offline the local store's last commit.
template <class End>
void clientTimeOfStepSave(benchmark::State &state, bool offline)
{
    DQStep step(state, offline);
    if (!step)
        return;
    qint64 cpu = 0;
    for (auto _ : state) {
        End end;
        qint64 cpuAtClick = 0;
        const std::optional<qint64> clicked = clickAndWaitForSave(step.screen(), &cpuAtClick);
        if (!clicked || !end.at) {
            state.SkipWithError("the save did not end");
            return;
        }
        state.SetIterationTime(seconds(*end.at - *clicked));
        cpu += end.cpuAt - cpuAtClick;
    }
    state.counters["main_cpu_us"] = double(cpu) / 1e3 / double(std::max<int64_t>(state.iterations(), 1));
    if (offline && !step.storedOffline())
        state.SkipWithError("the step was not stored");
}

// The floor of a save in client time: a bare button whose click posts the
// step's body through the REST client (online) or reads the records, puts
// the step into them and writes them in one transaction (offline), until the
// same end.
template <class End>
void clientTimeOfBareSave(benchmark::State &state, bool offline)
{
    DQStep step(state, offline);
    const std::optional<SavedStep> saved = saveOnce(state, step, offline);
    if (!saved)
        return;
    BareButton bare(step.screen());
    bool done = false;
    QObject::connect(&bare.button, &QPushButton::clicked, [&] {
        if (offline) {
            writeRecords(step.logBook(), typedDescription(step.screen()), saved->dq, saved->status);
            done = true;
            return;
        }
        keepRequestKey(saved->body);
        [](const Json &body, bool &answered) -> QCoro::Task<> {
            co_await APIManager::put(QStringLiteral("api/v1/DQ/Step1"), body);
            answered = true;
        }(saved->body, done);
    });
    qint64 cpu = 0;
    for (auto _ : state) {
        focusTheFirstField(step.screen());
        End end;
        done = false;
        const qint64 clicked = benchClock().nsecsElapsed();
        const qint64 cpuAtClick = threadCpuNanoseconds();
        QTest::mouseClick(&bare.button, Qt::LeftButton);
        if (!runUntil([&] { return done; }) || !end.at) {
            state.SkipWithError("the bare save did not end");
            return;
        }
        state.SetIterationTime(seconds(*end.at - clicked));
        cpu += end.cpuAt - cpuAtClick;
    }
    state.counters["main_cpu_us"] = double(cpu) / 1e3 / double(std::max<int64_t>(state.iterations(), 1));
}

// The whole save as the user sees it end: the click's handler until the
// answer is in or the records are stored, the success message shown and the
// stepper rebuilt.
void wholeStepSave(benchmark::State &state, bool offline)
{
    DQStep step(state, offline);
    if (!step)
        return;
    const size_t before = Session::instance().dq.received(QStringLiteral("api/v1/DQ/Step1")).size();
    for (auto _ : state)
        awaitTask(step.screen()->view()->saveForLater());
    const size_t sent = Session::instance().dq.received(QStringLiteral("api/v1/DQ/Step1")).size() - before;
    if (offline ? !step.storedOffline() : sent != size_t(state.iterations()))
        state.SkipWithError("a save did not reach its store");
}

// Its floor: the same body sent by the bare REST client until its answer is
// in, or the records read, updated and written as the bare button does.
void wholeBareSave(benchmark::State &state, bool offline)
{
    DQStep step(state, offline);
    const std::optional<SavedStep> saved = saveOnce(state, step, offline);
    if (!saved)
        return;
    for (auto _ : state) {
        if (offline) {
            writeRecords(step.logBook(), typedDescription(step.screen()), saved->dq, saved->status);
        } else {
            const Json answer = awaitTask(APIManager::put(QStringLiteral("api/v1/DQ/Step1"), saved->body));
            benchmark::DoNotOptimize(answer.is_object());
        }
    }
}

// The save benchmarks in pairs (a benchmark and its floor "_Raw"): in
// client time (manual time: click until the end) and whole (real time).
void registerSaveBenchmarks()
{
    using Run = std::function<void(benchmark::State &)>;
    const struct {
        const char *name;
        Run run;
        bool clientTime;
    } saves[] = {
        {"BM_DQStepSaveOnline", [](benchmark::State &s) { clientTimeOfStepSave<RequestSent>(s, false); }, true},
        {"BM_DQStepSaveOnline_Raw", [](benchmark::State &s) { clientTimeOfBareSave<RequestSent>(s, false); }, true},
        {"BM_DQStepSaveOnlineWhole", [](benchmark::State &s) { wholeStepSave(s, false); }, false},
        {"BM_DQStepSaveOnlineWhole_Raw", [](benchmark::State &s) { wholeBareSave(s, false); }, false},
        {"BM_DQStepSaveOffline", [](benchmark::State &s) { clientTimeOfStepSave<Commits>(s, true); }, true},
        {"BM_DQStepSaveOffline_Raw", [](benchmark::State &s) { clientTimeOfBareSave<Commits>(s, true); }, true},
        {"BM_DQStepSaveOfflineWhole", [](benchmark::State &s) { wholeStepSave(s, true); }, false},
        {"BM_DQStepSaveOfflineWhole_Raw", [](benchmark::State &s) { wholeBareSave(s, true); }, false},
    };
    for (const auto &save : saves) {
        auto *registered = benchmark::RegisterBenchmark(save.name, save.run);
        registered->Unit(benchmark::kMillisecond)->Iterations(50);
        if (save.clientTime)
            registered->UseManualTime();
        else
            registered->UseRealTime();
    }
}

// ---- memory over many step screens ----------------------------------------------

// Opens the DQ steps 1 to 5 of one DQ in turn, each replacing the one before
// (which is left and deleted), until the step screens opened reach count.
bool openStepScreens(Session &session, qint64 dq, int from, int count)
{
    for (int i = from; i < count; ++i) {
        const StepRouteValues values{.qualificationID = dq, .stepNo = i % 5 + 1};
        QWidget *page = nullptr;
        switch (i % 5) {
        case 0: page = session.dq.openStep<DQDescriptionStep1Screen>(dqDescriptionStep1().route(values)); break;
        case 1: page = session.dq.openStep<DQBalanceWeighingSystemStep2Screen>(dqBalanceWeighingSystemStep2().route(values)); break;
        case 2: page = session.dq.openStep<DQDocumentationStep3Screen>(dqDocumentationStep3().route(values)); break;
        case 3: page = session.dq.openStep<DQServicePerformanceStep4Screen>(dqServicePerformanceStep4().route(values)); break;
        default: page = session.dq.openStep<DQDecisionForBalanceStep5Screen>(dqDecisionForBalanceStep5().route(values)); break;
        }
        if (!page)
            return false;
    }
    // The last screen left goes too; what it freed is handed back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return true;
}

// The memory the process holds after 100 step screens were opened and left,
// and after 1,000: what stays per screen (counters in MB; one pass).
void BM_StepScreensMemory(benchmark::State &state)
{
    Session &session = Session::instance();
    if (!session.started() || !session.home()) {
        state.SkipWithError("no session");
        return;
    }
    const qint64 logBook = session.dq.newLogbook(false);
    const qint64 dq = session.dq.newDQ(logBook);
    for (auto _ : state) {
        if (!openStepScreens(session, dq, 0, 100)) {
            state.SkipWithError("a step screen did not open");
            return;
        }
        const double after100 = residentMegabytes();
        if (!openStepScreens(session, dq, 100, 1000)) {
            state.SkipWithError("a step screen did not open");
            return;
        }
        const double after1000 = residentMegabytes();
        state.counters["rss100_MB"] = after100;
        state.counters["rss1000_MB"] = after1000;
        state.counters["growth_MB"] = after1000 - after100;
        state.counters["KB_per_screen"] = (after1000 - after100) * 1024.0 / 900.0;
    }
    session.dq.open(DashboardRoute());
}

} // namespace

// Each benchmark and its floor run the same number of times, so that their
// names pair up in scripts/bench. A login starts a fresh program first (not
// timed), so it runs a fixed number of times.
BENCHMARK(BM_LoginToDashboard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LoginToDashboard_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StepScreensMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, registerSaveBenchmarks, [] {
        if (theSession)
            theSession->dq.stop();
        theSession.reset();
    });
}
