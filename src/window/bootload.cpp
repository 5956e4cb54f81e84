// Boot load: the flow to and from the rams.
#include "window/mainunit.h"

#include "toolkit/clock.h"

#include <algorithm>
#include <array>

using namespace tk;

namespace {

using enum Pipe;
using enum FlowDirection;

struct PipeStep {
    Pipe pipe;
    FlowDirection direction;
};

// From the rear accumulator supply through both height control valves into both rams.
constexpr std::array<PipeStep, 8> LoadingFlow = { {
    { RearValveToRatTrap1, Down },
    { RearAccToHCV, Right },
    { RearAccToRightHCV1, Up },
    { RearAccToRightHCV2, Left },
    { RightHCVToRam, Right },
    { RearAccToLeftHCV1, Down },
    { RearAccToLeftHCV2, Left },
    { LeftHCVToRam, Right },
} };

// From the rams back through the valves' return ports and the return line into the reservoir.
constexpr std::array<PipeStep, 8> UnloadingFlow = { {
    { RightHCVToRam, Left },
    { LeftHCVToRam, Left },
    { RightHCVReturn1, Left },
    { RightHCVReturn2, Down },
    { LeftHCVReturn1, Left },
    { LeftHCVReturn2, Up },
    { HCVToReservoir, Left },
    { RearRatTrapToReservoir4, Up },
} };

// The items of BootLoad, and the values of BootLoadLevel.
enum BootLoadItem { Empty = 0, Light = 1, High = 2 };

// Steps of the "Empty" and "High" branches, fixed at their start by the level they start from: 11 for a
// change of two levels, 6 for one. Choosing the level already reached (a selection made while the engine
// was stopped, or a click inside another load) runs 6 steps, as long as the shortest change: for "Empty"
// the pistons end at 0 whatever the count, and at "High" they stand at their cap already unless a load
// interrupted by this click had lowered them.
constexpr std::array<int, 3> StepsToEmpty = { /* from Empty */ 6, /* from Light */ 6, /* from High */ 11 };
constexpr std::array<int, 3> StepsToHigh = { /* from Empty */ 11, /* from Light */ 6, /* from High */ 6 };
constexpr int StepsToLight = 6;

constexpr int PistonStep = 2;
// A piston rises while below these heights, so it stops at 12 (light) or 22 (high) ...
constexpr int LightRaiseBelow = 11;
constexpr int HighRaiseBelow = 21;
// ... and sinks from high to light while above this, stopping at 10.
constexpr int LightLowerAbove = 10;

constexpr int SlowLevellingPauseMs = 300;
constexpr int FastLevellingPauseMs = 20;

int PistonHeight(const TfrmMain &frm)
{
    return frm.RightRamPiston->Height();
}

void MovePistons(TfrmMain &frm, int by)
{
    frm.RightRamPiston->setHeight(frm.RightRamPiston->Height() + by);
    frm.LeftRamPiston->setHeight(frm.LeftRamPiston->Height() + by);
}

// Ends a step: the pause follows the levelling mode of this moment, which a click handled in the
// previous step may have changed. Returns false once the window has closed or the model was reset.
bool PauseAndProcessMessages(const TfrmMain &frm)
{
    Sleep(frm.SlowLevelling ? SlowLevellingPauseMs : FastLevellingPauseMs);
    const unsigned resets = frm.ResetCount;
    ProcessMessages();
    return !frm.Interrupted(resets);
}

int LevelIndex(std::int32_t level)
{
    return std::clamp(int(level), int(Empty), int(High));
}

void UnloadToEmpty(TfrmMain &frm)
{
    const int steps = StepsToEmpty[std::size_t(LevelIndex(frm.BootLoadLevel))];
    for (int step = 0; step < steps; ++step) {
        frm.ReverseHCBubbles();
        if (PistonHeight(frm) > 0)
            MovePistons(frm, -PistonStep);
        if (!PauseAndProcessMessages(frm))
            return;
    }
    frm.RightRamPiston->setHeight(0);
    frm.LeftRamPiston->setHeight(0);
    frm.BootLoadLevel = Empty;
}

void LevelToLight(TfrmMain &frm)
{
    for (int step = 0; step < StepsToLight; ++step) {
        // Read afresh every step: a click handled during the last pause may have written a new level.
        const std::int32_t level = frm.BootLoadLevel;
        if (level == Empty)
            frm.MoveHighPressureHCBubbles();
        else if (level == High)
            frm.ReverseHCBubbles();
        if (level == Empty && PistonHeight(frm) < LightRaiseBelow)
            MovePistons(frm, PistonStep);
        else if (level == High && PistonHeight(frm) > LightLowerAbove)
            MovePistons(frm, -PistonStep);
        if (!PauseAndProcessMessages(frm))
            return;
    }
    frm.BootLoadLevel = Light;
}

void LoadToHigh(TfrmMain &frm)
{
    const int steps = StepsToHigh[std::size_t(LevelIndex(frm.BootLoadLevel))];
    for (int step = 0; step < steps; ++step) {
        frm.MoveHighPressureHCBubbles();
        if (PistonHeight(frm) < HighRaiseBelow)
            MovePistons(frm, PistonStep);
        if (!PauseAndProcessMessages(frm))
            return;
    }
    frm.BootLoadLevel = High;
}

} // namespace

void TfrmMain::BootLoadClick(QObject *)
{
    if (!EngineRunning)
        return;
    // Each branch writes BootLoadLevel only after its last step, so a click handled during the steps is
    // judged against the level this one started from.
    switch (BootLoad->ItemIndex()) {
    case Empty:
        UnloadToEmpty(*this);
        break;
    case Light:
        LevelToLight(*this);
        break;
    case High:
        LoadToHigh(*this);
        break;
    }
}

void TfrmMain::MoveHighPressureHCBubbles()
{
    for (const PipeStep &step : LoadingFlow)
        MovePipe(step.pipe, step.direction);
}

void TfrmMain::ReverseHCBubbles()
{
    for (const PipeStep &step : UnloadingFlow)
        MovePipe(step.pipe, step.direction);
}
