// Levelling mode: doors, gear, the solenoid valve and the trembling of the signal pressure.
#include "window/mainunit.h"

void TfrmMain::DoorsClick(QObject *) { }

void TfrmMain::rgrGearClick(QObject *) { }

void TfrmMain::EnterFastLevelling() { }

void TfrmMain::EnterSlowLevelling() { }

void TfrmMain::HCTimerTimer(QObject *) { }

void TfrmMain::VibrateHighPressureHCBubbles() { }
