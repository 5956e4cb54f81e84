// The program built exactly as its main() builds it, plus a first-paint probe and one measured scenario:
//   startup   prints the time of the first painted frame and exits;
//   busy N [shared-memory] [chart] [paused] [zoom=PERCENT] [fit=WxH] [magnifier]
//             holds the busiest steady state (engine at full pressure, "Hard" held, fast levelling with
//             the signal trembling) for N windows of 10 s, printing the CPU time of each and the resident
//             memory after start and at the end; with "shared-memory" the program keeps Qt's default of
//             sending its repaints to the X server through X shared memory; with "chart" the pressure
//             chart is open throughout; with "paused" the model is paused (View > Pause) once it has
//             reached that state; "zoom=200" draws it at 200 %, "fit=1920x1080" fits it to a window of
//             that size on the screen, "magnifier" opens the lens over the rear brakes, and "lesson" holds a
//             lesson open whose current step watches the model throughout (its panel beside the diagram);
//   fidelity  times the build-up, a vibration period on "Hard", a slow Empty-to-High load and the
//             bleed-down on the real clock.
#include "act.h"
#include "app/application.h"
#include "probe.h"
#include "window/mainunit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using bench::act;

namespace {

constexpr int FullPressure = 2500;

// Runs an action once a condition holds, polling every few milliseconds.
void when(std::function<bool()> condition, std::function<void()> action)
{
    auto *poll = new QTimer(qApp);
    poll->setTimerType(Qt::PreciseTimer);
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (!condition())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(5);
}

// The classroom's views of the busiest state: a zoom, a window fitted to a size on the screen, the lens.
void applyView(TfrmMain &frm, const QByteArray &argument)
{
    if (argument.startsWith("zoom=")) {
        const int percent = argument.mid(5).toInt();
        for (QAction *item : frm.ZoomGroup->actions()) {
            if (item->data().toInt() == percent)
                item->trigger();
        }
    } else if (argument.startsWith("fit=")) {
        const QList<QByteArray> size = argument.mid(4).split('x');
        frm.ZoomFit1->trigger();
        const qreal zoom = frm.devicePixelRatioF();
        frm.resize(qRound(size.value(0).toInt() / zoom), qRound(size.value(1).toInt() / zoom));
    } else if (argument == "magnifier") {
        QCursor::setPos(frm.GValve->mapToGlobal(frm.GValve->rect().center()));
        frm.Magnifier1->trigger();
    } else if (argument == "lesson") {
        // The first step is done at the start; the second watches a span and a comparison at every change
        // and never completes while "Hard" is held.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bench.corvane-lesson"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(R"({ "format": "corvane-hydraulics-lesson", "version": 1, "languages": ["en"],
            "title": "Bench", "steps": [
              { "text": "Start", "done when": "happened engine.started" },
              { "text": "Hold", "done when": "brake = Off for 1 s and levelling.fast = no" } ] })");
        file.close();
        frm.AskStudentName = [] { return QStringLiteral("Bench"); };
        frm.OpenLessonFile(path);
    }
}

void after(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, qApp, std::move(action));
}

bool atFullPressure(const TfrmMain &frm)
{
    return frm.AccPressure >= FullPressure && frm.SystemPressure >= FullPressure && frm.AccumulatorsFull;
}

// Passes every tick of a timer to a probe, after the window's handler.
void observeTicks(tk::TTimer *timer, std::function<void()> probe)
{
    QObject::connect(timer, &tk::TTimer::OnTimer, timer, std::move(probe));
}

// When the brake and levelling timers tick relative to the pump timer, in milliseconds within their
// own intervals: the timers were started by separate clicks, so their ticks mostly fall apart, and each
// tick repaints on its own. The baseline program starts its timers with the same offsets.
void reportTimerPhases(TfrmMain &frm)
{
    struct Phases {
        QElapsedTimer clock;
        std::array<qint64, 3> firstTick { -1, -1, -1 }; // pump, brake, levelling
        bool reported = false;
    };
    auto phases = std::make_shared<Phases>();
    phases->clock.start();
    const std::array<tk::TTimer *, 3> timers { frm.TimerPump, frm.TimerBrake, frm.HCTimer };
    for (std::size_t i = 0; i < timers.size(); ++i) {
        observeTicks(timers[i], [phases, timers, i] {
            qint64 &tick = phases->firstTick[i];
            if (tick < 0)
                tick = phases->clock.elapsed();
            if (phases->reported || std::count(phases->firstTick.begin(), phases->firstTick.end(), -1) > 0)
                return;
            phases->reported = true;
            const auto phaseOf = [&](std::size_t timer) {
                const int interval = timers[timer]->Interval();
                return double(
                    ((phases->firstTick[timer] - phases->firstTick[0]) % interval + interval) % interval);
            };
            bench::report("phase_brake_ms", phaseOf(1));
            bench::report("phase_levelling_ms", phaseOf(2));
        });
    }
}

// Reports the CPU time of each of the next windows of 10 s, then the resident memory, and ends the program.
void sampleCpu(int windows)
{
    bench::sampleCpuWindows(windows, [] {
        bench::report("rss_busy_kb", double(bench::residentKb()));
        std::_Exit(0);
    });
}

void runBusy(TfrmMain &frm, int windows, bool paused)
{
    bench::report("rss_start_kb", double(bench::residentKb()));
    act(frm, u"engine.start");
    when([&frm] { return atFullPressure(frm); },
        [&frm, windows, paused] {
            act(frm, u"brake = Hard");
            // The application drops the pressure; the steady state starts once the pumps have refilled.
            when([&frm] { return atFullPressure(frm); },
                [&frm, windows, paused] {
                    bench::report("busy_state_ok",
                        frm.EngineRunning && frm.TimerBrake->Enabled() && frm.HCTimer->Enabled()
                            && frm.FastLevelling);
                    reportTimerPhases(frm);
                    if (!paused) {
                        sampleCpu(windows);
                        return;
                    }
                    // Sampled once the pause has been drawn, as the bare window is once it has settled.
                    act(frm, u"view.pause");
                    after(1000, [windows] { sampleCpu(windows); });
                });
        });
}

struct Fidelity {
    TfrmMain &frm;
    QElapsedTimer clock;
    qint64 buildUpStart = -1;
    int buildUpTicks = 0;
    bool timingVibration = false;
    std::vector<qint64> vibrationTicks;

    double ms() const { return double(clock.nsecsElapsed()) / 1e6; }

    void start()
    {
        clock.start();
        observeTicks(frm.TimerPump, [this] { pumpTicked(); });
        observeTicks(frm.TimerBrake, [this] {
            if (timingVibration)
                vibrationTicks.push_back(clock.nsecsElapsed());
        });
        buildUpStart = clock.nsecsElapsed();
        act(frm, u"engine.start");
    }

    void pumpTicked()
    {
        if (buildUpStart < 0)
            return;
        ++buildUpTicks;
        if (frm.AccPressure < FullPressure)
            return;
        bench::report("buildup_ms", double(clock.nsecsElapsed() - buildUpStart) / 1e6);
        bench::report("buildup_ticks", buildUpTicks);
        buildUpStart = -1;
        after(300, [this] { vibrate(); });
    }

    void vibrate()
    {
        act(frm, u"brake = Hard");
        timingVibration = true;
        after(2050, [this] {
            timingVibration = false;
            act(frm, u"brake = Off");
            // A back-and-forth is two ticks.
            const auto n = vibrationTicks.size();
            if (n >= 3)
                bench::report("vibration_period_ms",
                    2.0 * double(vibrationTicks.back() - vibrationTicks.front()) / double(n - 1) / 1e6);
            act(frm, u"gear = D/R"); // with the doors closed: slow levelling
            when([this] { return atFullPressure(frm) && frm.SlowLevelling; }, [this] { load(); });
        });
    }

    void load()
    {
        const double start = ms();
        act(frm, u"load = High"); // from "Empty"
        bench::report("slow_load_ms", ms() - start);
        when([this] { return atFullPressure(frm); }, [this] { bleedDown(); });
    }

    void bleedDown()
    {
        const double start = ms();
        act(frm, u"engine.stop");
        bench::report("bleeddown_ms", ms() - start);
        bench::report("bleeddown_end_psi", frm.AccPressure);
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("startup");
    const bool sharedMemory = mode == "busy" && argc > 3 && qstrcmp(argv[3], "shared-memory") == 0;
    const std::jthread fontConfiguration = ReadFontConfigurationAhead();
    if (!sharedMemory)
        PrepareDisplayConnection();
    QApplication app(argc, argv);
    InitializeApplication();
    const Forms forms = CreateForms();
    std::unique_ptr<TfrmMain> frmMain(forms.frmMain);
    TfrmMain &frm = *frmMain;
    Fidelity fidelity { frm, {} };
    bench::FirstPaintProbe probe(&frm, [&] {
        bench::report("first_paint_ns", double(bench::monotonicNs()));
        if (mode == "startup")
            std::_Exit(0);
        if (mode == "busy")
            after(1000, [&frm, argc, argv] {
                bool paused = false;
                for (int i = 3; i < argc; ++i) {
                    if (qstrcmp(argv[i], "chart") == 0)
                        act(frm, u"chart.open");
                    applyView(frm, argv[i]);
                    paused = paused || qstrcmp(argv[i], "paused") == 0;
                }
                runBusy(frm, argc > 2 ? std::atoi(argv[2]) : 1, paused);
            });
        else if (mode == "fidelity")
            after(500, [&fidelity] { fidelity.start(); });
    });
    frm.show();
    return app.exec();
}
