// The brake pedal, linkage, master cylinder, distribution valves, G-valve and calipers.
#include "window/mainunit.h"

void TfrmMain::DrawBrakePedal() { }
void TfrmMain::DrawBrakeOperatingRod() { }
void TfrmMain::DrawMasterCylinder() { }
void TfrmMain::DrawDistributionValve(tk::TPaintBox *) { }
void TfrmMain::DrawGValve() { }
void TfrmMain::DrawFrontCaliper(tk::TPaintBox *) { }
void TfrmMain::DrawRearCaliper(tk::TPaintBox *) { }
void TfrmMain::DrawRearWheelCaliper(tk::TPaintBox *) { }
