// Start-up to the first window: the program started as a new process until
// its splash window is painted, next to a bare Qt Widgets program until its
// empty window is painted; until the main window, which the program's
// module opens behind the splash, is painted; and until the login form is
// painted in it, next to the same bare window (each announces its paint on
// its output; its exit is not timed). All run offscreen, with their own
// empty data and settings folders, inside the secure-store session
// scripts/bench provides.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

// Runs the probe once and returns the time from its start until it announced
// its first paint (its exit is not timed); nothing when it did not paint.
std::optional<double> runProbe(const QString &program, const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, {});
    std::optional<double> painted;
    while (!painted && probe.waitForReadyRead(30000)) {
        if (probe.readAll().contains("painted\n"))
            painted = double(clock.nsecsElapsed()) / 1e9;
    }
    probe.waitForFinished(30000);
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    return painted;
}

void runStartups(benchmark::State &state, const char *program)
{
    QTemporaryDir home;
    const QString path = QString::fromUtf8(program);
    if (!home.isValid() || !runProbe(path, home)) {  // warms the file cache; not counted
        state.SkipWithError("the probe did not paint its window");
        return;
    }
    for (auto _ : state) {
        const std::optional<double> painted = runProbe(path, home);
        if (!painted) {
            state.SkipWithError("the probe did not paint its window");
            break;
        }
        state.SetIterationTime(*painted);
    }
}

void BM_StartupToFirstWindow(benchmark::State &state)
{
    runStartups(state, TULVO_STARTUP_PROBE);
}

void BM_StartupToFirstWindow_Raw(benchmark::State &state)
{
    runStartups(state, TULVO_BARE_WINDOW_PROBE);
}

void BM_StartupToMainWindow(benchmark::State &state)
{
    runStartups(state, TULVO_MAIN_WINDOW_PROBE);
}

// Until the login form is painted in the main window: from then on the user
// can type. Its floor is the bare window's first paint.
void BM_StartupToLoginForm(benchmark::State &state)
{
    runStartups(state, TULVO_LOGIN_FORM_PROBE);
}

void BM_StartupToLoginForm_Raw(benchmark::State &state)
{
    runStartups(state, TULVO_BARE_WINDOW_PROBE);
}

} // namespace

BENCHMARK(BM_StartupToFirstWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupToFirstWindow_Raw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupToLoginForm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupToLoginForm_Raw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
