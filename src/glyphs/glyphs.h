// The diagram's drawings, each on its paint box from the values it shows. Called outside the box's paint,
// a drawing repaints the box at once, so that it reaches the screen straight away.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/controls.h"

namespace glyphs {

// ---- Supply ----
void DrawReservoir(tk::TPaintBox &box);
void DrawAccValve(tk::TPaintBox &box);

// ---- Brakes ----
// The pedal and the operating rod as the brake item (0 "Hard", 1 "Soft", 2 "Off") puts them.
void DrawBrakePedal(tk::TPaintBox &box, int brakeItem);
void DrawBrakeOperatingRod(tk::TPaintBox &box, int brakeItem);
void DrawMasterCylinder(tk::TPaintBox &box);
void DrawDistributionValve(tk::TPaintBox &box);
void DrawGValve(tk::TPaintBox &box);
void DrawFrontCaliper(tk::TPaintBox &box);
void DrawRearCaliper(tk::TPaintBox &box);
void DrawRearWheelCaliper(tk::TPaintBox &box);

// ---- Height control ----
void DrawRam(tk::TPaintBox &box);
void DrawHCV(tk::TPaintBox &box);
// The valve filled in its colour: red while energised.
void DrawSolenoidValve(tk::TPaintBox &box, tk::TColor fill);
void DrawRestrictor(tk::TPaintBox &box);
// The wires in their colour: red while their source energises the solenoid.
void DrawSolenoidWire(tk::TPaintBox &box, tk::TColor wire);
void DrawGearShiftWire(tk::TPaintBox &box, tk::TColor wire);

} // namespace glyphs
