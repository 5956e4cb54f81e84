// Repaint economy of the animation steps, and one busy second for the instruction count; both run
// in-process on the virtual clock with the window shown offscreen.
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace bench {

// The worst step (largest repainted / minimum) of one kind of animation step.
struct StepKind {
    QString label;
    int steps = 0;
    qint64 repainted = 0; // pixels of the window repainted by the worst step
    qint64 repaintedInAll = 0; // pixels of the window repainted by all steps of the kind
    qint64 minimum = 0; // the moved markers' old and new boxes plus the changed glyphs, of that step
    bool wholeWindow = false; // some step of the kind repainted the whole window
    bool covered = true; // every changed pixel of every step lay in what was repainted
    int markersMoved = 0; // most markers moved by one step
    double ratio() const { return ratioOf(repainted, minimum); }
    static double ratioOf(qint64 repainted, qint64 minimum)
    {
        if (minimum > 0)
            return double(repainted) / double(minimum);
        return repainted > 0 ? 1e9 : 1.0;
    }
};

struct Economy {
    std::vector<StepKind> kinds; // in the order they were driven
    qint64 windowPixels = 0;
};

// At the zoom given: the pixels are counted at the window's 100 % size (the screen's pixels scaled back).
Economy measureRepaintEconomy(qreal zoom = 1);

// What the magnifier's lens repaints over two seconds of the busiest state, and what the window repaints
// meanwhile, with the lens open over the rear brakes or without it.
struct LensEconomy {
    qint64 lensRepainted = 0; // the lens's pixels repainted
    qint64 lensLeast = 0; // the window's repaints in the part the lens shows, enlarged to the lens's pixels
    qint64 windowRepainted = 0; // the window's own pixels repainted (the lens's drawing not counted)
    qint64 lensRepaintedPaused = 0; // the lens's pixels repainted over a second paused
    double ratio() const { return StepKind::ratioOf(lensRepainted, lensLeast); }
};
LensEconomy measureLensEconomy(bool lensOpen = true);
// Opening a set-up with the engine at full pressure beside a reset, each from the state the other puts in
// place, with the repaints they cause: the median wall-clock time of each, in microseconds.
struct SetupOpening {
    double resetUs = 0;
    double openUs = 0;
    int runs = 0;
};
SetupOpening measureSetupOpening(int runs = 1000);
// Lessons > Class results over a folder of `files` results files of a five-step lesson, from the choice until
// the table's window has painted: the median and the slowest wall-clock time, in milliseconds.
struct ClassTableOpening {
    double medianMs = 0;
    double slowestMs = 0;
    int files = 0;
    int runs = 0;
};
ClassTableOpening measureClassTableOpening(int files = 30, int runs = 20);
// Reaches the busiest steady state and runs one virtual second of it between callgrind's start and stop
// of instrumentation.
void runBusySecond();
// Whether the driver was built with valgrind's header, which marks the second that callgrind counts.
constexpr bool CanCountInstructions =
#ifdef CORVANE_CALLGRIND
    true;
#else
    false;
#endif

} // namespace bench
