// The benchmark driver: measures the program beside its baselines and prints one table.
//   corvane-bench             everything, as one table (about 7 minutes)
//   corvane-bench economy     the repaint economy only (seconds)
//   corvane-bench busy-second one virtual second of the busiest state, run by the driver under callgrind
//   corvane-bench classroom [APP...]  start-up (beside the bare window and, if given, other builds'
//                             corvane-bench-app) and the busiest state with the pressure chart closed and
//                             open
//   corvane-bench startup [APP...]    the start-up table of "classroom" alone (about a minute)
//   corvane-bench paused      the paused row alone: the busiest state paused beside the bare window idle
//                             (about two minutes)
//   corvane-bench setups      opening a set-up at full pressure beside a reset (seconds)
//   corvane-bench lessons     Lessons > Class results over a folder of 30 results files (seconds)
//   corvane-bench views       the zoom's rows alone: the busiest state at 200 %, fitted to 1920 x 1080,
//                             with the magnifier open and with a lesson open, beside it at 100 % (about five
//                             minutes)
#include "economy.h"
#include "probe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMultiMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace bench;

namespace {

constexpr int StartupRuns = 10;
constexpr int BusyWindows = 6; // 60 s of the busiest state in the first round, CPU time read every 10 s
constexpr int RoundWindows = 2; // 20 s of each program in every later round
constexpr int CpuRounds = 3; // the program and its baselines run in turn, so that load from other jobs
                             // falls on all of them alike
constexpr int FidelityRuns = 3;

using Results = QMultiMap<QString, double>;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> all(const Results &results, const QString &name)
{
    const QList<double> values = results.values(name);
    return { values.rbegin(), values.rend() }; // QMultiMap keeps the latest first
}

QString binary(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// A platform for the programs: offscreen, or the X server the driver started.
struct Platform {
    QString name;
    QProcessEnvironment environment;
};

// An Xvfb server on the first free display number from 91 on, stopped when this goes.
class Xvfb {
public:
    Xvfb()
    {
        for (int n = 91; n < 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            server_.start(QStringLiteral("Xvfb"),
                { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            if (!server_.waitForStarted(5000))
                return;
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            for (int wait = 0; wait < 100 && !QFile::exists(socket); ++wait)
                QThread::msleep(50);
            if (QFile::exists(socket)) {
                display_ = QStringLiteral(":%1").arg(n);
                QThread::msleep(200);
            }
            return;
        }
    }
    ~Xvfb()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(5000);
        }
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

Platform offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return { QStringLiteral("offscreen"), env };
}

// The program sends its repaints to the X server without X shared memory, and so does every baseline on
// this platform; with sharedMemory, programs keep Qt's default of using it.
Platform xvfb(const QString &display, bool sharedMemory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_XCB_NO_MITSHM"));
    if (!sharedMemory)
        env.insert(QStringLiteral("QT_XCB_NO_MITSHM"), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), display);
    return { QStringLiteral("Xvfb"), env };
}

// Runs a program to its end and collects its RESULT lines; spawn_ns is when it was started.
Results run(const Platform &display, const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(display.environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    Results results;
    const qint64 spawn = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(
            stderr, "bench: %s %s did not finish\n", qPrintable(program), qPrintable(arguments.join(' ')));
    }
    results.insert(QStringLiteral("spawn_ns"), double(spawn));
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 3 && words[0] == "RESULT")
            results.insert(QString::fromLatin1(words[1]), words[2].toDouble());
    }
    return results;
}

// From the process start to a reported moment ("first_paint_ns" or "mapped_ns").
double startupMs(const Results &results, const char *moment = "first_paint_ns")
{
    if (!results.contains(QLatin1String(moment)))
        return -1;
    return (results.value(QLatin1String(moment)) - results.value(QStringLiteral("spawn_ns"))) / 1e6;
}

struct Startup {
    double program = 0, bare = 0;
    double programMapped = 0, bareMapped = 0;
};

// Alternates the two programs so that a busy moment of the machine falls on both alike.
Startup measureStartup(const Platform &display)
{
    std::vector<double> program, bare, programMapped, bareMapped;
    for (int i = 0; i < StartupRuns; ++i) {
        const Results app = run(
            display, binary(QStringLiteral("corvane-bench-app")), { QStringLiteral("startup") }, 30'000);
        const Results window = run(display, binary(QStringLiteral("bench-bare-window")), {}, 30'000);
        program.push_back(startupMs(app));
        bare.push_back(startupMs(window));
        programMapped.push_back(startupMs(app, "mapped_ns"));
        bareMapped.push_back(startupMs(window, "mapped_ns"));
    }
    return { median(program), median(bare), median(programMapped), median(bareMapped) };
}

std::optional<double> callgrindInstructions()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    QProcess valgrind;
    valgrind.setProcessEnvironment(offscreen().environment);
    valgrind.start(QStringLiteral("valgrind"),
        { QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
            QStringLiteral("--callgrind-out-file=") + out, binary(QStringLiteral("corvane-bench")),
            QStringLiteral("busy-second") });
    if (!valgrind.waitForFinished(600'000))
        return std::nullopt;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (line.startsWith("totals:")) // the counts while instrumentation was on
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    return std::nullopt;
}

// The instruction count's cell: the count, or why there is none.
QString instructionCount(const std::optional<double> &instructions)
{
    if (instructions)
        return QStringLiteral("%1 M").arg(*instructions / 1e6, 0, 'f', 1);
    if (!CanCountInstructions)
        return QStringLiteral("not measured: install valgrind (Debian package valgrind) and build again");
    return QStringLiteral("not measured");
}

const char *verdict(bool met)
{
    return met ? "yes" : "**no**";
}

QString figure(double value, const char *unit, int decimals = 1)
{
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(unit));
}

QString ratio(double program, double baseline, int decimals = 2)
{
    return baseline > 0 ? QString::number(program / baseline, 'f', decimals) : QStringLiteral("-");
}

// One row of the table; what does not apply prints as "-".
void printRow(const QString &measure, const QString &program, const QString &baseline, const QString &ratio,
    const QString &goal, std::optional<bool> met)
{
    std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(measure), qPrintable(program),
        qPrintable(baseline), qPrintable(ratio), qPrintable(goal), met ? verdict(*met) : "-");
}

void printEconomy(const Economy &economy)
{
    std::printf("\n### Repaint economy (worst step of each kind; window %lld px)\n\n", economy.windowPixels);
    std::printf(
        "| Step | Steps | Markers | Repainted px | Minimum px | Ratio | Whole window | Target <= 1.25 |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (const StepKind &kind : economy.kinds) {
        std::printf("| %s | %d | %d | %lld | %lld | %.2f | %s | %s |\n", qPrintable(kind.label), kind.steps,
            kind.markersMoved, kind.repainted, kind.minimum, kind.ratio(),
            kind.wholeWindow ? "**yes**" : "no",
            verdict(kind.ratio() <= 1.25 && !kind.wholeWindow && kind.covered));
        if (!kind.covered)
            std::printf("|   (a changed pixel lay outside the repainted region) | | | | | | | |\n");
    }
}

// What the lens repaints over two seconds of the busiest state beside the window's repaints in its part.
void printLensEconomy(const LensEconomy &open, const LensEconomy &closed)
{
    std::printf(
        "\n### Magnifier open over the rear brakes, two seconds of the busiest state\n\n"
        "| Lens repainted px | Window's repaints in its part, enlarged, px | Ratio | Window repainted px, "
        "lens open / closed | Lens repainted px, a second paused |\n|---|---|---|---|---|\n");
    std::printf("| %lld | %lld | %.2f | %lld / %lld | %lld |\n", open.lensRepainted, open.lensLeast,
        open.ratio(), open.windowRepainted, closed.windowRepainted, open.lensRepaintedPaused);
}

// The row of the repaint economy: the worst ratio of any step kind, and whether every kind met the goal.
void printEconomyRow(const Economy &economy)
{
    double worst = 0;
    bool met = !economy.kinds.empty();
    for (const StepKind &kind : economy.kinds) {
        worst = std::max(worst, kind.ratio());
        met = met && kind.ratio() <= 1.25 && !kind.wholeWindow && kind.covered;
    }
    printRow(QStringLiteral("Repaint economy: repainted / least pixels, worst step kind"),
        QString::number(worst, 'f', 2), QStringLiteral("-"), QStringLiteral("-"),
        QStringLiteral("<= 1.25, no whole-window repaint"), met);
}

double cpuMs(const Results &results)
{
    return median(all(results, QStringLiteral("cpu_window_us"))) / 1000;
}
// Start-up to the window mapped beside the bare window and beside other builds of the program (to compare
// before and after), all run in turn so that load from other jobs falls on each alike.
void printStartupTable(const Platform &x, const QStringList &otherApps)
{
    constexpr int Runs = 15;
    std::vector<double> program, bare, programPaint, barePaint;
    std::vector<std::vector<double>> other(std::size_t(otherApps.size())), otherPaint(other.size());
    for (int i = 0; i < Runs; ++i) {
        const Results app
            = run(x, binary(QStringLiteral("corvane-bench-app")), { QStringLiteral("startup") }, 30'000);
        const Results window = run(x, binary(QStringLiteral("bench-bare-window")), {}, 30'000);
        program.push_back(startupMs(app, "mapped_ns"));
        programPaint.push_back(startupMs(app));
        bare.push_back(startupMs(window, "mapped_ns"));
        barePaint.push_back(startupMs(window));
        for (std::size_t k = 0; k < other.size(); ++k) {
            const Results before = run(x, otherApps[qsizetype(k)], { QStringLiteral("startup") }, 30'000);
            other[k].push_back(startupMs(before, "mapped_ns"));
            otherPaint[k].push_back(startupMs(before));
        }
    }
    std::printf(
        "\n### Start-up under Xvfb (process start to the window mapped / first painted frame, median of "
        "%d)\n\n",
        Runs);
    std::printf("| Program | Mapped | First frame | Mapped, ratio to the bare window |\n|---|---|---|---|\n");
    const auto row
        = [&](const char *name, const std::vector<double> &mapped, const std::vector<double> &paint) {
              std::printf("| %s | %.1f ms | %.1f ms | %.2f |\n", name, median(mapped), median(paint),
                  median(mapped) / median(bare));
          };
    row("this build", program, programPaint);
    for (std::size_t k = 0; k < other.size(); ++k)
        row(qPrintable(otherApps[qsizetype(k)]), other[k], otherPaint[k]);
    row("bare Qt window", bare, barePaint);
}

// One round of the paused row: the program paused in its busiest state, then the bare window idle.
void measurePausedRound(const Platform &x, Results &paused, Results &idle)
{
    paused += run(x, binary(QStringLiteral("corvane-bench-app")),
        { QStringLiteral("busy"), QString::number(RoundWindows), QStringLiteral("paused") },
        (RoundWindows * 10 + 60) * 1000);
    idle += run(x, binary(QStringLiteral("bench-bare-window")),
        { QStringLiteral("idle"), QString::number(RoundWindows) }, (RoundWindows * 10 + 30) * 1000);
}

// Goal: opening a set-up at full pressure takes at most 1.2 times a reset's time.
void printSetupRow(const SetupOpening &opening)
{
    printRow(QStringLiteral("Opening a set-up at full pressure beside a reset, median of %1, offscreen")
                 .arg(opening.runs),
        figure(opening.openUs / 1000, "ms", 2), figure(opening.resetUs / 1000, "ms", 2),
        ratio(opening.openUs, opening.resetUs), QStringLiteral("<= 1.2"),
        opening.openUs <= 1.2 * opening.resetUs);
}

void printClassTableRow(const ClassTableOpening &opening)
{
    printRow(QStringLiteral("Lessons > Class results over %1 results files until painted, median of %2 "
                            "(slowest %3 ms), offscreen")
                 .arg(opening.files)
                 .arg(opening.runs)
                 .arg(opening.slowestMs, 0, 'f', 1),
        figure(opening.medianMs, "ms", 1), QStringLiteral("-"), QStringLiteral("-"),
        QStringLiteral("< 1000 ms"), opening.slowestMs < 1000);
}

void printPausedRow(const Results &paused, const Results &idle)
{
    const double pausedMs = cpuMs(paused), idleMs = cpuMs(idle);
    printRow(QStringLiteral("Busiest state paused, CPU per 10 s, beside the bare Qt window idle"),
        figure(pausedMs, "ms", 2), figure(idleMs, "ms", 2), ratio(pausedMs, idleMs), QStringLiteral("<= 1.1"),
        pausedMs <= 1.1 * idleMs);
}

int runPausedBench()
{
    Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    const Platform x = xvfb(server.display(), false);
    Results paused, idle;
    for (int round = 0; round < CpuRounds; ++round)
        measurePausedRound(x, paused, idle);
    std::printf("| Measure | Program | Baseline | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
    printPausedRow(paused, idle);
    return 0;
}

// The figures of the classroom additions: the start-up table, and the busiest state with the pressure
// chart closed and open, in turn.
int runClassroomBench(const QStringList &otherApps, bool startupOnly)
{
    constexpr int Rounds = 3;
    Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    const Platform x = xvfb(server.display(), false);
    printStartupTable(x, otherApps);
    if (startupOnly)
        return 0;

    Results closed, open;
    for (int round = 0; round < Rounds; ++round) {
        const QStringList busy = { QStringLiteral("busy"), QString::number(RoundWindows) };
        const int timeoutMs = (RoundWindows * 10 + 60) * 1000;
        closed += run(x, binary(QStringLiteral("corvane-bench-app")), busy, timeoutMs);
        open += run(x, binary(QStringLiteral("corvane-bench-app")),
            busy + QStringList { QStringLiteral("chart") }, timeoutMs);
    }
    std::printf("\n### Busiest state under Xvfb, CPU time per 10 s (median of %zu windows each)\n\n",
        all(closed, QStringLiteral("cpu_window_us")).size());
    std::printf("| Pressure chart | CPU per 10 s | Share of one core |\n|---|---|---|\n");
    for (const auto &[name, results] : { std::pair { "closed", &closed }, std::pair { "open", &open } }) {
        const double ms = median(all(*results, QStringLiteral("cpu_window_us"))) / 1000;
        std::printf("| %s | %.0f ms | %.2f %% |\n", name, ms, ms / 100);
    }
    return 0;
}

// The classroom's views of the busiest state, each beside the state at 100 % without the lens, with the ratio
// of CPU time each may cost: a view draws more, a lesson only watches.
struct View {
    const char *label;
    const char *argument;
    double mostRatio;
};
constexpr View Views[] = {
    { "Busiest state at 200 %", "zoom=200", 2.0 },
    { "Busiest state fitted to 1920 x 1080 (193.5 %)", "fit=1920x1080", 2.0 },
    { "Busiest state, magnifier open over the rear brakes", "magnifier", 2.0 },
    { "Busiest state, a lesson open watching the model", "lesson", 1.1 },
};

// One round: the program at 100 %, then in each view, in turn.
void measureViewsRound(const Platform &x, Results &normal, std::vector<Results> &views)
{
    const QString app = binary(QStringLiteral("corvane-bench-app"));
    const QStringList busy = { QStringLiteral("busy"), QString::number(RoundWindows) };
    const int timeoutMs = (RoundWindows * 10 + 60) * 1000;
    normal += run(x, app, busy, timeoutMs);
    views.resize(std::size(Views));
    for (std::size_t i = 0; i < std::size(Views); ++i)
        views[i] += run(x, app, busy + QStringList { QLatin1String(Views[i].argument) }, timeoutMs);
}

// Goal: at most the view's ratio of the CPU time of 100 %, and under 2 % of one core.
void printViewRows(const Results &normal, const std::vector<Results> &views)
{
    const double normalMs = cpuMs(normal);
    for (std::size_t i = 0; i < views.size(); ++i) {
        const double ms = cpuMs(views[i]);
        const double most = Views[i].mostRatio;
        printRow(QStringLiteral("%1, CPU per 10 s, beside 100 % (share of one core)")
                     .arg(QLatin1String(Views[i].label)),
            QStringLiteral("%1 (%2)").arg(figure(ms, "ms"), figure(ms / 100, "%", 2)), figure(normalMs, "ms"),
            ratio(ms, normalMs), QStringLiteral("<= %1, < 2 %").arg(most),
            ms <= most * normalMs && ms / 100 < 2.0);
    }
}

int runViewsBench()
{
    Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    const Platform x = xvfb(server.display(), false);
    Results normal;
    std::vector<Results> views;
    for (int round = 0; round < CpuRounds; ++round)
        measureViewsRound(x, normal, views);
    std::printf("| Measure | Program | Baseline | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
    printViewRows(normal, views);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "busy-second") == 0) {
        runBusySecond();
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "economy") == 0) {
        printEconomy(measureRepaintEconomy());
        printLensEconomy(measureLensEconomy(), measureLensEconomy(false));
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "paused") == 0)
        return runPausedBench();
    if (argc > 1 && qstrcmp(argv[1], "setups") == 0) {
        std::printf("| Measure | Program | Baseline | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
        printSetupRow(measureSetupOpening());
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "lessons") == 0) {
        std::printf("| Measure | Program | Baseline | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
        printClassTableRow(measureClassTableOpening());
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "views") == 0)
        return runViewsBench();
    const bool startupOnly = argc > 1 && qstrcmp(argv[1], "startup") == 0;
    if (startupOnly || (argc > 1 && qstrcmp(argv[1], "classroom") == 0)) {
        QStringList otherApps;
        for (int i = 2; i < argc; ++i)
            otherApps << QString::fromLocal8Bit(argv[i]);
        return runClassroomBench(otherApps, startupOnly);
    }

    std::fprintf(stderr, "bench: repaint economy...\n");
    const Economy economy = measureRepaintEconomy();
    const SetupOpening setupOpening = measureSetupOpening();
    const auto kindOf = [&](const char *label) {
        for (const StepKind &kind : economy.kinds) {
            if (kind.label == QLatin1String(label))
                return kind;
        }
        return StepKind {};
    };

    Xvfb server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    const Platform x = xvfb(server.display(), false);
    const Platform xShared = xvfb(server.display(), true);

    std::fprintf(stderr, "bench: startup...\n");
    const Startup startOffscreen = measureStartup(offscreen());
    const Startup startXvfb = measureStartup(x);

    const QStringList moverCounts = {
        QString::number(kindOf("Pump tick with return flow").markersMoved),
        QString::number(kindOf("Vibration step, Hard").markersMoved),
        QString::number(kindOf("Signal trembling").markersMoved),
    };
    std::fprintf(stderr,
        "bench: the busiest state beside the minimal mover (%s markers) under Xvfb, %d rounds...\n",
        qPrintable(moverCounts.join('/')), CpuRounds);
    // Each program runs with its repaints sent in the request stream, as the program does, and again
    // through X shared memory; the mover beside it alike, its timers at the phases the program's had.
    const QString appPath = binary(QStringLiteral("corvane-bench-app")),
                  moverPath = binary(QStringLiteral("bench-mover"));
    const auto moverBeside = [&](const Platform &display, const Results &program) {
        const QStringList phases
            = { QStringLiteral("0"), QString::number(program.value(QStringLiteral("phase_brake_ms"))),
                  QString::number(program.value(QStringLiteral("phase_levelling_ms"))) };
        return run(display, moverPath, moverCounts + QStringList { QString::number(RoundWindows) } + phases,
            (RoundWindows * 10 + 30) * 1000);
    };
    Results firstBusy, busy, busyChart, busyPaused, bareIdle, mover, busyShared, moverShared, viewsNormal;
    std::vector<Results> views;
    for (int round = 0; round < CpuRounds; ++round) {
        const int windows = round == 0 ? BusyWindows : RoundWindows;
        const Results program = run(
            x, appPath, { QStringLiteral("busy"), QString::number(windows) }, (windows * 10 + 60) * 1000);
        if (round == 0)
            firstBusy = program;
        busy += program;
        busyChart += run(x, appPath,
            { QStringLiteral("busy"), QString::number(RoundWindows), QStringLiteral("chart") },
            (RoundWindows * 10 + 60) * 1000);
        measurePausedRound(x, busyPaused, bareIdle);
        measureViewsRound(x, viewsNormal, views);
        mover += moverBeside(x, program);
        const Results programShared = run(xShared, appPath,
            { QStringLiteral("busy"), QString::number(RoundWindows), QStringLiteral("shared-memory") },
            (RoundWindows * 10 + 60) * 1000);
        busyShared += programShared;
        moverShared += moverBeside(xShared, programShared);
    }
    const Results bareMemory
        = run(x, binary(QStringLiteral("bench-bare-window")), { QStringLiteral("memory") }, 30'000);

    std::fprintf(stderr, "bench: timing fidelity...\n");
    Results fidelity;
    for (int i = 0; i < FidelityRuns; ++i)
        fidelity += run(x, appPath, { QStringLiteral("fidelity") }, 60'000);

    std::fprintf(stderr, "bench: instruction count under callgrind...\n");
    const std::optional<double> instructions
        = CanCountInstructions ? callgrindInstructions() : std::optional<double>();

    // ---- the table ----
    const QString none = QStringLiteral("-");
    std::printf("| Measure | Program | Baseline | Ratio | Goal | Met |\n|---|---|---|---|---|---|\n");
    printRow(QStringLiteral("Startup to the first frame, offscreen"), figure(startOffscreen.program, "ms"),
        figure(startOffscreen.bare, "ms"), ratio(startOffscreen.program, startOffscreen.bare), none, {});
    printRow(QStringLiteral("Startup to the first frame, Xvfb"), figure(startXvfb.program, "ms"),
        figure(startXvfb.bare, "ms"), ratio(startXvfb.program, startXvfb.bare), none, {});
    printEconomyRow(economy);
    printRow(QStringLiteral("Startup to the window mapped, Xvfb"), figure(startXvfb.programMapped, "ms"),
        figure(startXvfb.bareMapped, "ms"), ratio(startXvfb.programMapped, startXvfb.bareMapped),
        QStringLiteral("<= 1.2"), startXvfb.programMapped <= 1.2 * startXvfb.bareMapped);

    const double busyMs = cpuMs(busy), moverMs = cpuMs(mover), busySharedMs = cpuMs(busyShared),
                 moverSharedMs = cpuMs(moverShared);
    printRow(
        QStringLiteral("Busiest state, CPU per 10 s, both without X shared memory (as the program runs)"),
        figure(busyMs, "ms"), figure(moverMs, "ms"), ratio(busyMs, moverMs), QStringLiteral("<= 1.2"),
        busyMs <= 1.2 * moverMs);
    printRow(QStringLiteral("Busiest state, CPU per 10 s, both with X shared memory"),
        figure(busySharedMs, "ms"), figure(moverSharedMs, "ms"), ratio(busySharedMs, moverSharedMs),
        QStringLiteral("<= 1.2"), busySharedMs <= 1.2 * moverSharedMs);
    printRow(QStringLiteral("Busiest state, share of one core (as the program runs)"),
        figure(busyMs / 100, "%", 2), figure(moverMs / 100, "%", 2), none, QStringLiteral("< 2 %"),
        busyMs / 100 < 2.0);
    std::vector<double> reached = all(busy, QStringLiteral("busy_state_ok"));
    for (double ok : all(busyShared, QStringLiteral("busy_state_ok")))
        reached.push_back(ok);
    if (int(reached.size()) != 2 * CpuRounds
        || std::count(reached.begin(), reached.end(), 1.0) != 2 * CpuRounds)
        printRow(QStringLiteral("(a run did not reach the busiest state)"), none, none, none, none, false);
    printRow(QStringLiteral("Busiest state, instructions per virtual second (callgrind)"),
        instructionCount(instructions), none, none, none, {});

    const double busyChartMs = cpuMs(busyChart);
    printRow(QStringLiteral("Busiest state, CPU per 10 s, pressure chart open (as the program runs)"),
        figure(busyChartMs, "ms"), figure(moverMs, "ms"), ratio(busyChartMs, moverMs), none, {});
    printPausedRow(busyPaused, bareIdle);
    printViewRows(viewsNormal, views);
    printSetupRow(setupOpening);
    printClassTableRow(measureClassTableOpening());
    const double bareMiB = bareMemory.value(QStringLiteral("rss_start_kb")) / 1024;
    const double startMiB = firstBusy.value(QStringLiteral("rss_start_kb")) / 1024;
    const double busyMiB = firstBusy.value(QStringLiteral("rss_busy_kb")) / 1024;
    printRow(QStringLiteral("Resident memory after start"), figure(startMiB, "MiB"), figure(bareMiB, "MiB"),
        ratio(startMiB, bareMiB), none, {});
    printRow(QStringLiteral("Resident memory after %1 s of the busiest state").arg(BusyWindows * 10),
        figure(busyMiB, "MiB"), figure(bareMiB, "MiB"), ratio(busyMiB, bareMiB), none, {});

    struct Timed {
        const char *label;
        const char *result;
        double nominalMs;
    };
    for (const Timed &timed : { Timed { "Build-up 1000 to 2500 psi (15 ticks)", "buildup_ms", 3000 },
             Timed { "Bleed-down from 2500 psi", "bleeddown_ms", 1500 },
             Timed { "Slow Empty-to-High load (11 x 300 ms)", "slow_load_ms", 3300 },
             Timed { "Vibration period on \"Hard\"", "vibration_period_ms", 100 } }) {
        const double measured = median(all(fidelity, QString::fromLatin1(timed.result)));
        printRow(QStringLiteral("%1, nominal %2 ms").arg(QLatin1String(timed.label)).arg(timed.nominalMs),
            figure(measured, "ms"), none, ratio(measured, timed.nominalMs, 3), QStringLiteral("within 3 %"),
            std::abs(measured / timed.nominalMs - 1) <= 0.03);
    }
    return 0;
}
