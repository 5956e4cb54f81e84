// The brake selector: application, vibration of a held brake, and the release.
#include "window/items.h"
#include "window/mainunit.h"
#include "window/pressures.h"

#include "toolkit/clock.h"
#include "toolkit/timer.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace tk;

namespace {

using enum Pipe;
using enum FlowDirection;

// The brake items for which a pipe takes part in a movement.
enum class Takes { Always, SoftOnly, Never };
using enum Takes;

enum class Circuit { FrontPower, RearPower, UnpoweredMaster, Return };
using enum Circuit;

inline constexpr std::optional<FlowDirection> NoRelease = std::nullopt;

struct BrakePipe {
    Pipe pipe;
    Circuit circuit;
    FlowDirection flow;
    Takes application; // MoveBrakeCircuitBubbles, in the flow direction
    Takes vibration; // VibrateBrakeBubbles, against and with the flow by turns
    std::optional<FlowDirection> release; // TimerBrakesOffTimer, whatever the brake item
};

// On "Hard" the G-valve holds back the rear-wheel upper calipers: its inlets only vibrate and the pipes
// beyond it stay still.
constexpr std::array<BrakePipe, 45> BrakePipes = { {
    { FrontValveToRatTrap1, FrontPower, Down, Always, Always, NoRelease },
    { FrontValveToRatTrap2, FrontPower, Right, Always, Always, Left },
    { FrontValveToRatTrap3, FrontPower, Up, Always, Always, NoRelease },
    { RatTrapToFrontCalipers1, FrontPower, Down, Always, Always, Up },
    { RatTrapToFrontCalipers2, FrontPower, Left, Always, Always, Right },
    { RatTrapToFrontLeftCaliper1, FrontPower, Down, Always, Always, Up },
    { RatTrapToFrontLeftCaliper2, FrontPower, Right, Always, Always, Left },
    { RatTrapToFrontRightCaliper1, FrontPower, Up, Always, Always, Down },
    { RatTrapToFrontRightCaliper2, FrontPower, Right, Always, Always, Left },
    { RatTrapToGValve1, FrontPower, Right, SoftOnly, Always, Left },
    { RatTrapToGValve2, FrontPower, Up, SoftOnly, Always, Down },
    { GValveToRearWheels1, FrontPower, Down, SoftOnly, SoftOnly, Up },
    { GValveToRearWheels2, FrontPower, Right, SoftOnly, SoftOnly, Left },
    { GValveToRearUpperCalipers3, FrontPower, Up, SoftOnly, SoftOnly, Down },
    { RatTrapToRearUpperRightCaliper, FrontPower, Left, SoftOnly, SoftOnly, Right },
    { GValveToLeftCaliper1, FrontPower, Down, SoftOnly, SoftOnly, Up },
    { GValveToLeftCaliper2, FrontPower, Left, SoftOnly, SoftOnly, Right },
    { RearValveToRatTrap1, RearPower, Down, Always, Always, Up },
    { RearValveToRatTrap2, RearPower, Down, Always, Always, Up },
    { RatTrapToFrontWheelRearCalipers1, RearPower, Up, Always, Always, Down },
    { RatTrapToFrontWheelRearCalipers2, RearPower, Left, Always, Always, Right },
    { RatTrapToFrontWheelRearCalipers3, RearPower, Down, Always, Always, Up },
    { RatTrapToFrontWheelRearCalipers4, RearPower, Left, Always, Always, Right },
    { RatTrapToRightFrontWheelRearCalipers1, RearPower, Up, Always, Always, Down },
    { RatTrapToRightFrontWheelRearCalipers2, RearPower, Left, Always, Always, Right },
    { RatTrapToLeftFrontWheelRearCalipers1, RearPower, Down, Always, Always, Up },
    { RatTrapToLeftFrontWheelRearCalipers2, RearPower, Left, Always, Always, Right },
    { ReservoirToMaster1, UnpoweredMaster, Down, Always, Always, Up },
    { ReservoirToMaster2, UnpoweredMaster, Right, Always, Always, Left },
    { ReservoirToMaster3, UnpoweredMaster, Down, Always, Always, Up },
    { RatTrapToRearSystemCalipers1, UnpoweredMaster, Down, Always, Always, Up },
    { RatTrapToRearSystemCalipers2, UnpoweredMaster, Right, Always, Always, Left },
    { RatTrapToRightRearWheelLowerCaliper1, UnpoweredMaster, Up, Always, Always, Down },
    { RatTrapToRightRearWheelLowerCaliper2, UnpoweredMaster, Left, Always, Always, Right },
    { RatTrapToRearWheelLowerCalipers, UnpoweredMaster, Down, Always, Always, Up },
    { RatTrapToLeftRearWheelLowerCaliper, UnpoweredMaster, Left, Always, Always, Right },
    { FrontRatTrapToReservoir1, Return, Down, Never, Never, Down },
    { FrontRatTrapToReservoir2, Return, Left, Never, Never, Left },
    { FrontRatTrapToReservoir3, Return, Up, Never, Never, Up },
    { FrontRatTrapToReservoir4, Return, Left, Never, Never, Left },
    { FrontRatTrapToReservoir5, Return, Up, Never, Never, Up },
    { RearRatTrapToReservoir1, Return, Up, Never, Never, Up },
    { RearRatTrapToReservoir2, Return, Left, Never, Never, Left },
    { RearRatTrapToReservoir3, Return, Up, Never, Never, Up },
    { RearRatTrapToReservoir4, Return, Up, Never, Never, Up },
} };

constexpr bool TakesPart(Takes takes, bool softSelected)
{
    return takes == Always || (takes == SoftOnly && softSelected);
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
    int accumulatorGuard; // engine stopped: the accumulator is lowered only above this
    int accumulatorStep; // engine stopped
    int systemStep; // engine stopped, while the system pressure is above 0
};

constexpr std::array<ApplyingItem, 2> ApplyingItems = { {
    /* Hard */ { 500, 6, 0, 50, 0, 100, 100 },
    /* Soft */ { 300, 4, 40, 100, 1000, 50, 50 },
} };

constexpr quint32 ReleaseWindowMs = 1000;

void ApplyWithEngineRunning(TfrmMain &frm, const ApplyingItem &item, unsigned choice)
{
    frm.AccPressure -= item.drop;
    frm.SystemPressure -= item.drop;
    frm.RecordPressures(); // no display shows the drop before the next pump tick; the chart does
    const unsigned resets = frm.ResetCount;
    for (int step = 0; step < item.steps; ++step) {
        frm.MoveBrakeCircuitBubbles();
        if (item.pauseMs > 0)
            Sleep(item.pauseMs);
        ProcessMessages();
        if (frm.Interrupted(resets))
            return;
        // A newer choice or an engine stop during the step has taken the brake over.
        if (choice != frm.BrakeChoices || !frm.EngineRunning)
            return;
    }
    frm.TimerBrake->setInterval(item.vibrationIntervalMs);
    frm.TimerBrake->setEnabled(true);
}

void ApplyWithEngineStopped(TfrmMain &frm, const ApplyingItem &item)
{
    if (frm.AccPressure > item.accumulatorGuard) {
        // The accumulator does not fall below its static charge, and braking never adds stored pressure: an
        // accumulator already below the charge (after braking with the engine running) stays where it is.
        const std::int32_t floor = std::min(frm.AccPressure, StaticPressure);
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

    const int item = BrakePedal->ItemIndex();
    // The chart's brake marks come in the order of the items.
    if (item == Hard || item == Soft || item == Off)
        MarkPressureEvent(TPressureHistory::Event(int(TPressureHistory::Event::BrakeHard) + item));
    if (item == Off) {
        BrakeReleaseTime = std::int32_t(GetTickCount());
        TimerBrake->setEnabled(false);
        TimerBrakesOff->setEnabled(true);
        return;
    }
    if (item != Hard && item != Soft)
        return;
    if (EngineRunning)
        ApplyWithEngineRunning(*this, ApplyingItems[std::size_t(item)], choice);
    else
        ApplyWithEngineStopped(*this, ApplyingItems[std::size_t(item)]);
}

void TfrmMain::TimerBrakeTimer(QObject *)
{
    VibrateBrakeBubbles();
}

void TfrmMain::TimerBrakesOffTimer(QObject *)
{
    // Unsigned 32-bit difference: right across the wrap of the tick counter.
    const quint32 sinceRelease = GetTickCount() - quint32(BrakeReleaseTime);
    if (sinceRelease >= ReleaseWindowMs) {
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
    const bool softSelected = BrakePedal->ItemIndex() == Soft;
    for (const BrakePipe &row : BrakePipes) {
        if (TakesPart(row.application, softSelected))
            MovePipe(row.pipe, row.flow);
    }
}

void TfrmMain::VibrateBrakeBubbles()
{
    const bool softSelected = BrakePedal->ItemIndex() == Soft;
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
    ProcessMessages();
}
