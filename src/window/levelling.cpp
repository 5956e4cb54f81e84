// Levelling mode: doors, gear and the solenoid valve.
#include "window/mainunit.h"

void TfrmMain::DoorsClick(QObject *) { }

void TfrmMain::rgrGearClick(QObject *) { }

void TfrmMain::EnterFastLevelling() { }

void TfrmMain::EnterSlowLevelling() { }
