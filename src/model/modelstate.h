// The model's state with its start values: what the handlers read and write, and what the widgets show.
#pragma once

#include "model/pressures.h"
#include "toolkit/colors.h"

#include <QtGlobal>
#include <cstdint>

// The pump circles swing between these two sizes; they start large.
inline constexpr int PumpSizeLarge = 17;
inline constexpr int PumpSizeSmall = 15;

// A marker's leading edge at the first activation and after a reset: the k-th marker of a pipe.
constexpr int MarkerStart(qsizetype k)
{
    return 10 + 50 * int(k);
}

// Every field starts at the value written here: the window's creation and a reset both start from a
// default-constructed state, so a new field is one line.
struct TModelState {
    tk::TColor SolenoidColor = tk::clSilver;
    std::int32_t PushStartTime = 0;
    std::int32_t BrakeReleaseTime = 0;
    bool WarningLampsOff = true;
    bool DoorsClosed = true;
    bool GearInPark = true;
    bool SlowLevelling = true;
    bool FastLevelling = false;
    bool AccumulatorsFull = false;
    bool EngineRunning = false;
    std::int32_t BootLoadLevel = 0; // 0 Empty, 1 Light, 2 High
    std::int32_t AccPressure = StaticPressure;
    std::int32_t SystemPressure = StaticPressure;
    // The pressures as the gauges show them: a brake applied with the engine running lowers the pressures
    // at once, and the gauges show it with the next pump tick. The chart records what the gauges show.
    std::int32_t ShownAccPressure = StaticPressure;
    std::int32_t ShownSystemPressure = StaticPressure;
    // The height of both ram pistons, in pixels, from 0 (empty boot) to 22 (high load).
    int PistonHeight = 0;
    // The right piston's height: PistonHeight, unless its height control valve jammed it where it stood.
    int RightPistonHeight = 0;
    // The size of both pump circles, which pulse between the large and the small size while the engine runs.
    int PumpSize = PumpSizeLarge;
    // The wires from the interior lights and from the gear shift to the solenoid: red while their source
    // energises it.
    tk::TColor InteriorLightsWireColor = tk::clBlack;
    tk::TColor GearShiftWireColor = tk::clBlack;
    // Which way the next vibration step of a held brake moves the markers (0: against the flow).
    int BrakeVibratePhase = 0;
    // Which way the next trembling step of the signal-pressure markers goes (0: forward).
    int HCVibratePhase = 0;

    friend bool operator==(const TModelState &, const TModelState &) = default;
};
