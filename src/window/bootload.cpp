// Boot load: the flow to and from the rams.
#include "window/mainunit.h"

#include "toolkit/clock.h"
#include "window/itemgroups.h"
#include "window/pipesteps.h"

#include <array>

using namespace tk;

namespace {

// The pipes of the right height control valve: still while it is jammed.
constexpr bool ThroughRightHCV(Pipe pipe)
{
    return pipe == Pipe::RightHCVToRam || pipe == Pipe::RightHCVReturn1 || pipe == Pipe::RightHCVReturn2;
}

using enum Pipe;
using enum FlowDirection;
using enum BootLoadItem;

// From the rear accumulator supply through both height control valves into both rams.
constexpr PipeStep LoadingFlow[] = {
    { RearValveToRatTrap1, Down },
    { RearAccToHCV, Right },
    { RearAccToRightHCV1, Up },
    { RearAccToRightHCV2, Left },
    { RightHCVToRam, Right },
    { RearAccToLeftHCV1, Down },
    { RearAccToLeftHCV2, Left },
    { LeftHCVToRam, Right },
};

// From the rams back through the valves' return ports and the return line into the reservoir.
constexpr PipeStep UnloadingFlow[] = {
    { RightHCVToRam, Left },
    { LeftHCVToRam, Left },
    { RightHCVReturn1, Left },
    { RightHCVReturn2, Down },
    { LeftHCVReturn1, Left },
    { LeftHCVReturn2, Up },
    { HCVToReservoir, Left },
    { RearRatTrapToReservoir4, Up },
};

// Steps of the "Empty" and "High" branches, fixed at their start by the level they start from: 11 for a
// change of two levels, 6 for one. Choosing the level already reached (a selection made while the engine
// was stopped) runs 6 steps, as long as the shortest change: for "Empty" the pistons end at 0 whatever the
// count, and at "High" they stand at their cap already.
constexpr std::array<int, 3> StepsToEmpty = { /* from Empty */ 6, /* from Light */ 6, /* from High */ 11 };
constexpr std::array<int, 3> StepsToHigh = { /* from Empty */ 11, /* from Light */ 6, /* from High */ 6 };
constexpr int StepsToLight = 6;

constexpr int PistonStep = 2;
// A piston rises while below these heights, so it stops at 12 (light) or 22 (high) ...
constexpr int LightRaiseBelow = 11;
constexpr int HighRaiseBelow = 21;
// ... and sinks from high to light while above this, stopping at 10.
constexpr int LightLowerAbove = 10;
// The heights of Light: reached from below and from above.
constexpr int LightFromEmptyHeight = 12;
constexpr int LightFromHighHeight = 10;
constexpr int HighHeight = 22;

constexpr int SlowLevellingPauseMs = 300;
constexpr int FastLevellingPauseMs = 20;

void MovePistons(TfrmMain &frm, int by)
{
    frm.PistonHeight += by;
    frm.ShowPistons();
}

bool PistonsStandAt(BootLoadItem level, int height)
{
    switch (level) {
    case Empty:
        return height == 0;
    case Light:
        return height == LightFromHighHeight || height == LightFromEmptyHeight;
    case High:
        return height == HighHeight;
    default:
        return false;
    }
}

// The level the rams stand at: BootLoadLevel, unless a load called off by a later choice left the pistons
// between two levels; then the side of Light they stand on, so that every branch ends at its own heights.
BootLoadItem LevelReached(const TfrmMain &frm)
{
    const int height = frm.PistonHeight;
    const auto level = BootLoadItem(frm.BootLoadLevel);
    if (PistonsStandAt(level, height))
        return level;
    if (height < LightFromHighHeight)
        return Empty;
    if (height > LightFromEmptyHeight)
        return High;
    return Light;
}

// Ends a step: the pause follows the levelling mode of this moment, which a click handled in the
// previous step may have changed. False once the window has closed, the model was reset or a later load
// choice has taken over: the sequence then ends without its remaining steps and without writing its level.
bool PauseAndProcessMessages(TfrmMain &frm, unsigned choice)
{
    return frm.Yield(frm.SlowLevelling ? SlowLevellingPauseMs : FastLevellingPauseMs)
        && choice == frm.BootLoadChoices;
}

void UnloadToEmpty(TfrmMain &frm, BootLoadItem from, unsigned choice)
{
    const int steps = StepsToEmpty[std::size_t(from)];
    for (int step = 0; step < steps; ++step) {
        frm.ReverseHCBubbles();
        if (frm.PistonHeight > 0)
            MovePistons(frm, -PistonStep);
        if (!PauseAndProcessMessages(frm, choice))
            return;
    }
    frm.PistonHeight = 0;
    frm.ShowPistons();
    frm.BootLoadLevel = std::int32_t(Empty);
}

void LevelToLight(TfrmMain &frm, BootLoadItem from, unsigned choice)
{
    for (int step = 0; step < StepsToLight; ++step) {
        if (from == Empty)
            frm.MoveHighPressureHCBubbles();
        else if (from == High)
            frm.ReverseHCBubbles();
        if (from == Empty && frm.PistonHeight < LightRaiseBelow)
            MovePistons(frm, PistonStep);
        else if (from == High && frm.PistonHeight > LightLowerAbove)
            MovePistons(frm, -PistonStep);
        if (!PauseAndProcessMessages(frm, choice))
            return;
    }
    frm.BootLoadLevel = std::int32_t(Light);
}

void LoadToHigh(TfrmMain &frm, BootLoadItem from, unsigned choice)
{
    const int steps = StepsToHigh[std::size_t(from)];
    for (int step = 0; step < steps; ++step) {
        frm.MoveHighPressureHCBubbles();
        if (frm.PistonHeight < HighRaiseBelow)
            MovePistons(frm, PistonStep);
        if (!PauseAndProcessMessages(frm, choice))
            return;
    }
    frm.BootLoadLevel = std::int32_t(High);
}

} // namespace

void TfrmMain::BootLoadClick(QObject *)
{
    if (!LevellingTakesChoices())
        return;
    // A later choice, handled in one of this sequence's pauses, ends it: the group shows the later item, and
    // that sequence runs from the heights this one reached.
    const unsigned choice = ++BootLoadChoices;
    const BootLoadItem from = LevelReached(*this);
    switch (SelectedItem<BootLoadItem>(BootLoad)) {
    case Empty:
        UnloadToEmpty(*this, from, choice);
        break;
    case Light:
        LevelToLight(*this, from, choice);
        break;
    case High:
        LoadToHigh(*this, from, choice);
        break;
    }
}

void TfrmMain::BringRamsToBootLoadItem()
{
    // Rams at rest at the item stay; a load still under way (chosen before a stop reset the group) gives way.
    const auto item = SelectedItem<BootLoadItem>(BootLoad);
    if (BootLoadLevel != std::int32_t(item) || !PistonsStandAt(item, PistonHeight))
        BootLoadClick(BootLoad);
}

void TfrmMain::ShowPistons()
{
    if (Faults.rightHCVMoves())
        RightPistonHeight = PistonHeight;
    RightRamPiston->setHeight(RightPistonHeight);
    LeftRamPiston->setHeight(PistonHeight);
    ModelChanged();
}

namespace {

// A jammed right height control valve passes nothing: the markers of its pipes stand still.
void StepThroughHCVs(TfrmMain &frm, std::span<const PipeStep> steps)
{
    for (const PipeStep &step : steps) {
        if (frm.Faults.rightHCVMoves() || !ThroughRightHCV(step.pipe))
            frm.MovePipe(step.pipe, step.direction);
    }
}

} // namespace

void TfrmMain::MoveHighPressureHCBubbles()
{
    StepThroughHCVs(*this, LoadingFlow);
}

void TfrmMain::ReverseHCBubbles()
{
    StepThroughHCVs(*this, UnloadingFlow);
}
