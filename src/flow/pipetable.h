// The pipe network: every pipe panel's place, size, colour and flow direction.
#pragma once

#include "flow/un_pipe.h"

#include <array>
#include <cstddef>

// The orange of the solenoid signal pipes, a colour of the diagram's own.
inline constexpr tk::TColor clSignalOrange = tk::rgb(255, 128, 64);

// The pipes, in the order in which their markers are created.
enum class Pipe {
    // The values run from 0 without gaps and index PipeTable, so adding, removing or moving a pipe
    // here needs the same change among the rows there, and a new PipeCount if the number changes.
    ReservoirToFrontPump1,
    ReservoirToFrontPump2,
    PumpToFrontValve1,
    PumpToFrontValve2,
    FrontValveToReservoir1,
    FrontValveToReservoir2,
    FrontValveToReservoir3,
    // The three panels form one path: down the column at x 352 to y 366, right along y 359 to x
    // 378, then up from y 366 to y 347. Changing the place or size of one panel breaks its joint
    // with the next.
    FrontValveToRatTrap1,
    FrontValveToRatTrap2,
    FrontValveToRatTrap3,
    RatTrapToFrontCalipers1,
    RatTrapToFrontCalipers2,
    // The flow divides at the left end of RatTrapToFrontCalipers2: this panel runs down from y
    // 420, while RatTrapToFrontRightCaliper1 covers y 348 to 420 in the same column and runs up.
    RatTrapToFrontLeftCaliper1,
    RatTrapToFrontLeftCaliper2,
    RatTrapToFrontRightCaliper1,
    RatTrapToFrontRightCaliper2,
    // Branches off the foot of RatTrapToFrontCalipers1, which covers x 408 to 415 and y 347 to
    // 423; this panel starts at x 414, y 416.
    RatTrapToGValve1,
    RatTrapToGValve2,
    GValveToRearWheels1,
    GValveToRearWheels2,
    // Continues GValveToRearWheels2, which ends at x 526 + 130 = 656. From there this panel runs
    // up from y 410 and GValveToLeftCaliper1 runs down from it.
    GValveToRearUpperCalipers3,
    RatTrapToRearUpperRightCaliper,
    GValveToLeftCaliper1,
    GValveToLeftCaliper2,
    PumpToRearValve1,
    PumpToRearValve2,
    RearValveToReservoir1,
    RearValveToReservoir2,
    RearValveToReservoir3,
    ReservoirToRearPump1,
    ReservoirToRearPump2,
    // The two panels share the column at x 408 and the direction: the first covers y 88 to 238 and
    // the second starts at exactly 238, so the height of the first fixes the top of the second.
    RearValveToRatTrap1,
    RearValveToRatTrap2,
    ReservoirToMaster1,
    ReservoirToMaster2,
    ReservoirToMaster3,
    RatTrapToRearSystemCalipers1,
    RatTrapToRearSystemCalipers2,
    RatTrapToFrontWheelRearCalipers1,
    RatTrapToFrontWheelRearCalipers2,
    RatTrapToFrontWheelRearCalipers3,
    RatTrapToFrontWheelRearCalipers4,
    // RatTrapToRearSystemCalipers2 ends at x 488 + 184 = 672, where the flow divides at y 396:
    // down through this panel, up through RatTrapToRightRearWheelLowerCaliper1.
    RatTrapToRearWheelLowerCalipers,
    RatTrapToRightFrontWheelRearCalipers1,
    RatTrapToRightFrontWheelRearCalipers2,
    RatTrapToLeftFrontWheelRearCalipers1,
    RatTrapToLeftFrontWheelRearCalipers2,
    RatTrapToRightRearWheelLowerCaliper1,
    RatTrapToRightRearWheelLowerCaliper2,
    RatTrapToLeftRearWheelLowerCaliper,
    FrontRatTrapToReservoir1,
    // The one pipe that is 6 pixels across; the others are 7. Code that places something across a
    // pipe therefore has to ask crossSize() and not assume 7.
    FrontRatTrapToReservoir2,
    FrontRatTrapToReservoir3,
    FrontRatTrapToReservoir4,
    FrontRatTrapToReservoir5,
    RearRatTrapToReservoir1,
    RearRatTrapToReservoir2,
    RearRatTrapToReservoir3,
    RearRatTrapToReservoir4,
    // Starts at x 415, the right edge of RearValveToRatTrap1 (408 + 7), and ends at 641 over the
    // column where RearAccToRightHCV1 goes up and RearAccToLeftHCV1 goes down from y 234.
    RearAccToHCV,
    RearAccToRightHCV1,
    RearAccToRightHCV2,
    RightHCVToRam,
    RearAccToLeftHCV1,
    RearAccToLeftHCV2,
    AccToHPRestrictor,
    LeftHCVToRam,
    // The two return paths meet at y 188 in the column at x 536, the right one coming down and the
    // left one coming up, and HCVToReservoir carries both on to the left.
    RightHCVReturn1,
    RightHCVReturn2,
    LeftHCVReturn1,
    LeftHCVReturn2,
    HCVToReservoir,
    HCVToLPRestrictor,
    HPRestrictorToSolenoid,
    SolenoidToLPRestrictor,
    SolenoidSignal1,
    SolenoidSignal2,
    // Rises from the top edge of SolenoidSignal2 at y 248 (112 + 136), part of the way along it:
    // SolenoidSignal2 itself goes on to x 584.
    SolenoidSignal3,
    SolenoidSignal4
};

// Has to equal the number of enumerators. With too few rows the array would still compile, its
// last rows zeroed and their name null; one row too many is a compile error.
constexpr std::size_t PipeCount = 79;

// The rows of PipeTable fill this aggregate by position, so reordering the fields would silently
// put numbers into the wrong ones: left, top, width, height and tabOrder are all plain int.
struct PipeRow {
    // Points at a string literal, which lives as long as the program; in the table it spells the
    // enumerator of the same index.
    const char *name;
    int left, top, width, height;
    // Unique, but with gaps (25 and 26 are not used, for example), so it can be sorted by but not
    // used as an index. It matters where panels overlap: ReservoirToFrontPump2 (79) covers the
    // corner it shares with ReservoirToFrontPump1 (2).
    int tabOrder; // creation order of the panels: a later panel lies above an earlier one
    tk::TColor color;
    FlowDirection flow;

    // The axis comes from the flow and not from the shape. A row turned from Down to Right must
    // also have its width and height swapped, or length() would return the 7 pixels across.
    constexpr bool vertical() const { return IsVertical(flow); }
    // The size along the flow: 71 for ReservoirToFrontPump1 (7 by 71, Down) and 78 for
    // ReservoirToFrontPump2 (78 by 7, Right).
    constexpr int length() const { return vertical() ? height : width; }
    constexpr int crossSize() const { return vertical() ? width : height; }
    // The markers' colour is fixed by the circuit's colour.
    constexpr tk::TColor markerColor() const
    {
        // The white pipes need a marker of another colour, since the white used for the remaining
        // circuits would not show on them; the yellow ones share the gray.
        if (color == tk::clYellow || color == tk::clWhite)
            return tk::clGray;
        if (color == clSignalOrange)
            return tk::clBlack;
        // In the table this is reached by the blue and green pipes. A new circuit colour also ends
        // here unless it gets a test of its own above.
        return tk::clWhite;
    }
};

// The rows stand in the order of the Pipe enumerators, and nothing checks this at compile time:
// two swapped rows would give each pipe the other's place, colour and flow. Being inline, the
// table is one object shared by every source file that includes it.
inline constexpr std::array<PipeRow, PipeCount> PipeTable = { {
    { "ReservoirToFrontPump1", 200, 64, 7, 71, 2, tk::clYellow, FlowDirection::Down },
    { "ReservoirToFrontPump2", 206, 128, 78, 7, 79, tk::clYellow, FlowDirection::Right },
    { "PumpToFrontValve1", 302, 128, 34, 7, 29, tk::clYellow, FlowDirection::Right },
    { "PumpToFrontValve2", 336, 88, 7, 47, 84, tk::clYellow, FlowDirection::Up },
    { "FrontValveToReservoir1", 344, 88, 7, 68, 85, tk::clWhite, FlowDirection::Down },
    { "FrontValveToReservoir2", 192, 149, 153, 7, 3, tk::clWhite, FlowDirection::Left },
    { "FrontValveToReservoir3", 187, 64, 7, 92, 4, tk::clWhite, FlowDirection::Up },
    { "FrontValveToRatTrap1", 352, 88, 7, 278, 82, tk::clYellow, FlowDirection::Down },
    { "FrontValveToRatTrap2", 358, 359, 20, 7, 1, tk::clYellow, FlowDirection::Right },
    { "FrontValveToRatTrap3", 378, 347, 7, 19, 63, tk::clYellow, FlowDirection::Up },
    { "RatTrapToFrontCalipers1", 408, 347, 7, 76, 7, tk::clYellow, FlowDirection::Down },
    { "RatTrapToFrontCalipers2", 182, 416, 226, 7, 30, tk::clYellow, FlowDirection::Left },
    { "RatTrapToFrontLeftCaliper1", 176, 420, 7, 40, 31, tk::clYellow, FlowDirection::Down },
    { "RatTrapToFrontLeftCaliper2", 183, 453, 18, 7, 9, tk::clYellow, FlowDirection::Right },
    { "RatTrapToFrontRightCaliper1", 176, 348, 7, 72, 32, tk::clYellow, FlowDirection::Up },
    { "RatTrapToFrontRightCaliper2", 183, 348, 18, 7, 8, tk::clYellow, FlowDirection::Right },
    { "RatTrapToGValve1", 414, 416, 130, 7, 10, tk::clYellow, FlowDirection::Right },
    { "RatTrapToGValve2", 544, 352, 7, 71, 60, tk::clYellow, FlowDirection::Up },
    { "GValveToRearWheels1", 520, 340, 7, 74, 61, tk::clYellow, FlowDirection::Down },
    { "GValveToRearWheels2", 526, 407, 130, 7, 33, tk::clYellow, FlowDirection::Right },
    { "GValveToRearUpperCalipers3", 656, 344, 7, 66, 11, tk::clYellow, FlowDirection::Up },
    { "RatTrapToRearUpperRightCaliper", 638, 344, 18, 7, 13, tk::clYellow, FlowDirection::Left },
    { "GValveToLeftCaliper1", 656, 410, 7, 45, 34, tk::clYellow, FlowDirection::Down },
    { "GValveToLeftCaliper2", 638, 448, 18, 7, 12, tk::clYellow, FlowDirection::Left },
    { "PumpToRearValve1", 302, 104, 90, 7, 78, tk::clBlue, FlowDirection::Right },
    { "PumpToRearValve2", 392, 88, 7, 23, 27, tk::clBlue, FlowDirection::Up },
    { "RearValveToReservoir1", 232, 168, 168, 7, 80, tk::clWhite, FlowDirection::Left },
    { "RearValveToReservoir2", 400, 88, 7, 87, 6, tk::clWhite, FlowDirection::Down },
    { "RearValveToReservoir3", 226, 64, 7, 111, 28, tk::clWhite, FlowDirection::Up },
    { "ReservoirToRearPump1", 248, 64, 7, 47, 72, tk::clBlue, FlowDirection::Down },
    { "ReservoirToRearPump2", 254, 104, 30, 7, 5, tk::clBlue, FlowDirection::Right },
    { "RearValveToRatTrap1", 408, 88, 7, 150, 83, tk::clBlue, FlowDirection::Down },
    { "RearValveToRatTrap2", 408, 238, 7, 78, 58, tk::clBlue, FlowDirection::Down },
    { "ReservoirToMaster1", 238, 64, 7, 211, 81, tk::clGreen, FlowDirection::Down },
    { "ReservoirToMaster2", 244, 268, 228, 7, 36, tk::clGreen, FlowDirection::Right },
    { "ReservoirToMaster3", 472, 268, 7, 53, 37, tk::clGreen, FlowDirection::Down },
    { "RatTrapToRearSystemCalipers1", 488, 346, 7, 47, 38, tk::clGreen, FlowDirection::Down },
    { "RatTrapToRearSystemCalipers2", 488, 392, 184, 7, 16, tk::clGreen, FlowDirection::Right },
    { "RatTrapToFrontWheelRearCalipers1", 376, 292, 7, 24, 65, tk::clBlue, FlowDirection::Up },
    { "RatTrapToFrontWheelRearCalipers2", 342, 292, 34, 7, 59, tk::clBlue, FlowDirection::Left },
    { "RatTrapToFrontWheelRearCalipers3", 336, 292, 7, 115, 18, tk::clBlue, FlowDirection::Down },
    { "RatTrapToFrontWheelRearCalipers4", 286, 400, 50, 7, 39, tk::clBlue, FlowDirection::Left },
    { "RatTrapToRearWheelLowerCalipers", 672, 396, 7, 70, 17, tk::clGreen, FlowDirection::Down },
    { "RatTrapToRightFrontWheelRearCalipers1", 280, 348, 7, 56, 40, tk::clBlue, FlowDirection::Up },
    { "RatTrapToRightFrontWheelRearCalipers2", 256, 348, 25, 7, 19, tk::clBlue, FlowDirection::Left },
    { "RatTrapToLeftFrontWheelRearCalipers1", 280, 403, 7, 57, 41, tk::clBlue, FlowDirection::Down },
    { "RatTrapToLeftFrontWheelRearCalipers2", 256, 453, 25, 7, 20, tk::clBlue, FlowDirection::Left },
    { "RatTrapToRightRearWheelLowerCaliper1", 672, 354, 7, 42, 35, tk::clGreen, FlowDirection::Up },
    { "RatTrapToRightRearWheelLowerCaliper2", 638, 354, 34, 7, 21, tk::clGreen, FlowDirection::Left },
    { "RatTrapToLeftRearWheelLowerCaliper", 638, 459, 34, 7, 22, tk::clGreen, FlowDirection::Left },
    { "FrontRatTrapToReservoir1", 392, 347, 7, 35, 62, tk::clWhite, FlowDirection::Down },
    { "FrontRatTrapToReservoir2", 310, 376, 83, 6, 14, tk::clWhite, FlowDirection::Left },
    { "FrontRatTrapToReservoir3", 304, 296, 7, 86, 66, tk::clWhite, FlowDirection::Up },
    { "FrontRatTrapToReservoir4", 182, 296, 122, 7, 67, tk::clWhite, FlowDirection::Left },
    { "FrontRatTrapToReservoir5", 176, 64, 7, 239, 15, tk::clWhite, FlowDirection::Up },
    { "RearRatTrapToReservoir1", 392, 280, 7, 36, 64, tk::clWhite, FlowDirection::Up },
    { "RearRatTrapToReservoir2", 222, 280, 169, 7, 23, tk::clWhite, FlowDirection::Left },
    { "RearRatTrapToReservoir3", 216, 191, 7, 96, 24, tk::clWhite, FlowDirection::Up },
    { "RearRatTrapToReservoir4", 216, 64, 7, 127, 76, tk::clWhite, FlowDirection::Up },
    { "RearAccToHCV", 415, 232, 226, 7, 42, tk::clBlue, FlowDirection::Right },
    { "RearAccToRightHCV1", 640, 128, 7, 106, 44, tk::clBlue, FlowDirection::Up },
    { "RearAccToRightHCV2", 624, 128, 16, 7, 45, tk::clBlue, FlowDirection::Left },
    { "RightHCVToRam", 624, 112, 41, 7, 53, tk::clBlue, FlowDirection::Right },
    { "RearAccToLeftHCV1", 640, 234, 7, 37, 43, tk::clBlue, FlowDirection::Down },
    { "RearAccToLeftHCV2", 624, 264, 16, 7, 46, tk::clBlue, FlowDirection::Left },
    { "AccToHPRestrictor", 426, 217, 7, 15, 69, tk::clBlue, FlowDirection::Up },
    { "LeftHCVToRam", 624, 248, 41, 7, 52, tk::clBlue, FlowDirection::Right },
    { "RightHCVReturn1", 542, 128, 42, 7, 55, tk::clWhite, FlowDirection::Left },
    { "RightHCVReturn2", 536, 128, 7, 60, 50, tk::clWhite, FlowDirection::Down },
    { "LeftHCVReturn1", 542, 264, 42, 7, 47, tk::clWhite, FlowDirection::Left },
    { "LeftHCVReturn2", 536, 188, 7, 83, 49, tk::clWhite, FlowDirection::Up },
    { "HCVToReservoir", 222, 184, 313, 7, 51, tk::clWhite, FlowDirection::Left },
    { "HCVToLPRestrictor", 522, 190, 7, 10, 68, tk::clWhite, FlowDirection::Up },
    { "HPRestrictorToSolenoid", 444, 208, 12, 7, 71, clSignalOrange, FlowDirection::Right },
    { "SolenoidToLPRestrictor", 492, 208, 20, 7, 70, clSignalOrange, FlowDirection::Right },
    { "SolenoidSignal1", 456, 220, 7, 35, 57, clSignalOrange, FlowDirection::Down },
    { "SolenoidSignal2", 462, 248, 122, 7, 54, clSignalOrange, FlowDirection::Right },
    { "SolenoidSignal3", 560, 112, 7, 136, 56, clSignalOrange, FlowDirection::Up },
    { "SolenoidSignal4", 566, 112, 18, 7, 48, clSignalOrange, FlowDirection::Right },
} };

// Returns a reference into the constant table, so it stays valid for the whole run and two calls
// for one pipe give the same row.
constexpr const PipeRow &rowOf(Pipe pipe)
{
    // The enumerator's value is the index: RearAccToHCV is 59 and gets the sixtieth row. The index
    // is not checked at run time, so a Pipe cast from an integer must lie within 0 to 78.
    return PipeTable[std::size_t(pipe)];
}
