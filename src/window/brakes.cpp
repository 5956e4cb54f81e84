// The brake selector: application, vibration of a held brake, and the release.
#include "window/itemgroups.h"
#include "window/mainunit.h"

#include "toolkit/clock.h"
#include "toolkit/timer.h"
#include "window/timedwindow.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace tk;

namespace {

using enum Pipe;
using enum FlowDirection;
using enum BrakeItem;

// The brake items for which a pipe takes part in a movement.
enum class Takes { Always, SoftOnly, Never };
using enum Takes;

inline constexpr std::optional<FlowDirection> NoRelease = std::nullopt;

struct BrakePipe {
    Pipe pipe;
    FlowDirection flow;
    Takes application; // MoveBrakeCircuitBubbles, in the flow direction
    Takes vibration; // VibrateBrakeBubbles, against and with the flow by turns
    std::optional<FlowDirection> release; // TimerBrakesOffTimer, whatever the brake item
};

// On "Hard" the G-valve holds back the rear-wheel upper calipers: its inlets only vibrate and the pipes
// beyond it stay still.
constexpr std::array<BrakePipe, 45> BrakePipes = { {
    // The front power circuit
    { FrontValveToRatTrap1, Down, Always, Always, NoRelease },
    { FrontValveToRatTrap2, Right, Always, Always, Left },
    { FrontValveToRatTrap3, Up, Always, Always, NoRelease },
    { RatTrapToFrontCalipers1, Down, Always, Always, Up },
    { RatTrapToFrontCalipers2, Left, Always, Always, Right },
    { RatTrapToFrontLeftCaliper1, Down, Always, Always, Up },
    { RatTrapToFrontLeftCaliper2, Right, Always, Always, Left },
    { RatTrapToFrontRightCaliper1, Up, Always, Always, Down },
    { RatTrapToFrontRightCaliper2, Right, Always, Always, Left },
    { RatTrapToGValve1, Right, SoftOnly, Always, Left },
    { RatTrapToGValve2, Up, SoftOnly, Always, Down },
    { GValveToRearWheels1, Down, SoftOnly, SoftOnly, Up },
    { GValveToRearWheels2, Right, SoftOnly, SoftOnly, Left },
    { GValveToRearUpperCalipers3, Up, SoftOnly, SoftOnly, Down },
    { RatTrapToRearUpperRightCaliper, Left, SoftOnly, SoftOnly, Right },
    { GValveToLeftCaliper1, Down, SoftOnly, SoftOnly, Up },
    { GValveToLeftCaliper2, Left, SoftOnly, SoftOnly, Right },
    // The rear power circuit
    { RearValveToRatTrap1, Down, Always, Always, Up },
    { RearValveToRatTrap2, Down, Always, Always, Up },
    { RatTrapToFrontWheelRearCalipers1, Up, Always, Always, Down },
    { RatTrapToFrontWheelRearCalipers2, Left, Always, Always, Right },
    { RatTrapToFrontWheelRearCalipers3, Down, Always, Always, Up },
    { RatTrapToFrontWheelRearCalipers4, Left, Always, Always, Right },
    { RatTrapToRightFrontWheelRearCalipers1, Up, Always, Always, Down },
    { RatTrapToRightFrontWheelRearCalipers2, Left, Always, Always, Right },
    { RatTrapToLeftFrontWheelRearCalipers1, Down, Always, Always, Up },
    { RatTrapToLeftFrontWheelRearCalipers2, Left, Always, Always, Right },
    // The unpowered master circuit
    { ReservoirToMaster1, Down, Always, Always, Up },
    { ReservoirToMaster2, Right, Always, Always, Left },
    { ReservoirToMaster3, Down, Always, Always, Up },
    { RatTrapToRearSystemCalipers1, Down, Always, Always, Up },
    { RatTrapToRearSystemCalipers2, Right, Always, Always, Left },
    { RatTrapToRightRearWheelLowerCaliper1, Up, Always, Always, Down },
    { RatTrapToRightRearWheelLowerCaliper2, Left, Always, Always, Right },
    { RatTrapToRearWheelLowerCalipers, Down, Always, Always, Up },
    { RatTrapToLeftRearWheelLowerCaliper, Left, Always, Always, Right },
    // The return to the reservoir
    { FrontRatTrapToReservoir1, Down, Never, Never, Down },
    { FrontRatTrapToReservoir2, Left, Never, Never, Left },
    { FrontRatTrapToReservoir3, Up, Never, Never, Up },
    { FrontRatTrapToReservoir4, Left, Never, Never, Left },
    { FrontRatTrapToReservoir5, Up, Never, Never, Up },
    { RearRatTrapToReservoir1, Up, Never, Never, Up },
    { RearRatTrapToReservoir2, Left, Never, Never, Left },
    { RearRatTrapToReservoir3, Up, Never, Never, Up },
    { RearRatTrapToReservoir4, Up, Never, Never, Up },
} };

constexpr bool TakesPart(Takes takes, bool softSelected)
{
    return takes == Always || (takes == SoftOnly && softSelected);
}

// Whether the pipes beyond the G-valve take part as on "Soft": on "Soft", and on "Hard" when the valve does
// not hold the rear wheels back.
bool RearWheelsFed(BrakeItem item, const TFaults &faults)
{
    return item == Soft || (item == Hard && !faults.gValveHolds());
}

constexpr int CountTaking(Takes BrakePipe::*movement, bool softSelected)
{
    return int(std::count_if(BrakePipes.begin(), BrakePipes.end(),
        [=](const BrakePipe &row) { return TakesPart(row.*movement, softSelected); }));
}

constexpr int CountReleasing()
{
    return int(std::count_if(
        BrakePipes.begin(), BrakePipes.end(), [](const BrakePipe &row) { return row.release; }));
}

static_assert(std::all_of(BrakePipes.begin(), BrakePipes.end(),
                  [](const BrakePipe &row) { return row.flow == rowOf(row.pipe).flow; }),
    "a brake pipe's flow must be the one its markers were laid out in");
// Pipes stepped on "Hard" and on "Soft": a wrong cell in the table shows here.
static_assert(
    CountTaking(&BrakePipe::application, false) == 28 && CountTaking(&BrakePipe::application, true) == 36);
static_assert(
    CountTaking(&BrakePipe::vibration, false) == 30 && CountTaking(&BrakePipe::vibration, true) == 36);
static_assert(CountReleasing() == 43);

struct ApplyingItem {
    int drop; // engine running: fall of both pressures, with no lower bound
    int steps; // engine running: application steps
    int pauseMs; // engine running: pause after each step, 0 for none
    int vibrationIntervalMs; // engine running: period of TimerBrake while held
    bool guardedAtCharge; // engine stopped: the accumulator is lowered only above its charge, else above 0
    int accumulatorStep; // engine stopped
    int systemStep; // engine stopped, while the system pressure is above 0
};

constexpr std::array<ApplyingItem, 2> ApplyingItems = { {
    /* Hard */ { 500, 6, 0, 50, false, 100, 100 },
    /* Soft */ { 300, 4, 40, 100, true, 50, 50 },
} };

// The chart's mark for a brake item; none while the group shows no item.
std::optional<model::Event> BrakeEvent(BrakeItem item)
{
    switch (item) {
    case Hard:
        return model::Event::BrakeHard;
    case Soft:
        return model::Event::BrakeSoft;
    case Off:
        return model::Event::BrakeOff;
    }
    return std::nullopt;
}

void ApplyWithEngineRunning(TfrmMain &frm, const ApplyingItem &item, unsigned choice)
{
    // No gauge shows the drop before the next pump tick, and the chart shows what the gauges do.
    frm.AccPressure -= item.drop;
    frm.SystemPressure -= item.drop;
    for (int step = 0; step < item.steps; ++step) {
        frm.MoveBrakeCircuitBubbles();
        if (!frm.Yield(item.pauseMs))
            return;
        // A newer choice or an engine stop during the step has taken the brake over.
        if (choice != frm.BrakeChoices || !frm.EngineRunning)
            return;
    }
    frm.VibrateHeldBrake();
}

void ApplyWithEngineStopped(TfrmMain &frm, const ApplyingItem &item)
{
    const TfrmMain::OneModelChange sample(frm);
    const std::int32_t charge = frm.Faults.staticPressure();
    if (frm.AccPressure > (item.guardedAtCharge ? charge : 0)) {
        // The accumulator does not fall below its static charge, and braking never adds stored pressure: an
        // accumulator already below the charge (after braking with the engine running) stays where it is.
        const std::int32_t floor = std::min(frm.AccPressure, charge);
        frm.AccPressure = std::max(frm.AccPressure - item.accumulatorStep, floor);
        frm.ShowAccPressure();
        if (frm.AccPressure == floor)
            frm.SwitchWarningLampsOn();
    }
    if (frm.SystemPressure > 0) {
        frm.SystemPressure -= item.systemStep; // may end below 0, where it stays
        frm.ShowSystemPressure();
    }
}

} // namespace

void TfrmMain::BrakePedalClick(QObject *)
{
    if (Closing)
        return;
    const unsigned choice = ++BrakeChoices;
    TimerBrake->setEnabled(false);
    TimerBrakesOff->setEnabled(false);
    DrawBrakePedal();
    DrawBrakeOperatingRod();

    const auto item = SelectedItem<BrakeItem>(BrakePedal);
    if (const auto event = BrakeEvent(item))
        NoteEvent(*event);
    if (item == Off) {
        BrakeReleaseTime = std::int32_t(GetTickCount());
        TimerBrake->setEnabled(false);
        TimerBrakesOff->setEnabled(true);
        return;
    }
    if (item != Hard && item != Soft)
        return;
    // What the choice sets going waits for time: a pause holds it here, and a step lets it begin. It is the
    // application of the moment it was chosen: an engine stop meanwhile ends it as it ends one under way.
    const bool engineRunning = EngineRunning;
    const unsigned resets = ResetCount;
    {
        const UnderWay held(*this);
        HoldWhilePaused();
    }
    if (Interrupted(resets) || Closing || choice != BrakeChoices)
        return;
    if (engineRunning)
        ApplyWithEngineRunning(*this, ApplyingItems[std::size_t(item)], choice);
    else
        ApplyWithEngineStopped(*this, ApplyingItems[std::size_t(item)]);
}

void TfrmMain::VibrateHeldBrake()
{
    const auto item = SelectedItem<BrakeItem>(BrakePedal);
    if (item != Hard && item != Soft)
        return;
    TimerBrake->setInterval(ApplyingItems[std::size_t(item)].vibrationIntervalMs);
    TimerBrake->setEnabled(true);
}

void TfrmMain::TimerBrakeTimer(QObject *)
{
    VibrateBrakeBubbles();
}

void TfrmMain::TimerBrakesOffTimer(QObject *)
{
    if (TimedWindowOver(BrakeReleaseTime)) {
        TimerBrakesOff->setEnabled(false);
        return;
    }
    for (const BrakePipe &row : BrakePipes) {
        if (row.release)
            MovePipe(row.pipe, *row.release);
    }
}

void TfrmMain::MoveBrakeCircuitBubbles()
{
    const bool softSelected = RearWheelsFed(SelectedItem<BrakeItem>(BrakePedal), Faults);
    for (const BrakePipe &row : BrakePipes) {
        if (TakesPart(row.application, softSelected))
            MovePipe(row.pipe, row.flow);
    }
}

void TfrmMain::VibrateBrakeBubbles()
{
    const bool softSelected = RearWheelsFed(SelectedItem<BrakeItem>(BrakePedal), Faults);
    const auto vibrate = [&](bool againstFlow) {
        for (const BrakePipe &row : BrakePipes) {
            if (TakesPart(row.vibration, softSelected))
                MovePipe(row.pipe, againstFlow ? Reversed(row.flow) : row.flow);
        }
    };
    if (BrakeVibratePhase == 0) {
        vibrate(true);
        BrakeVibratePhase = 1;
    } else if (BrakeVibratePhase == 1) {
        vibrate(false);
        BrakeVibratePhase = 0;
    }
    // Nothing follows: a close or reset meanwhile leaves nothing to skip, and a pause nothing to hold.
    ProcessMessages();
}
