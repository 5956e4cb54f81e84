// The rams, height control valves, solenoid valve, restrictors and the two wires.
#include "window/mainunit.h"

void TfrmMain::DrawRam(tk::TPaintBox *) { }
void TfrmMain::DrawHCV(tk::TPaintBox *) { }
void TfrmMain::DrawSolenoidValve() { }
void TfrmMain::DrawRestrictor(tk::TPaintBox *) { }
void TfrmMain::DrawSolenoidWire() { }
void TfrmMain::DrawGearShiftWire() { }
