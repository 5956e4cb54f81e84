// Boot load: the flow to and from the rams, and the trembling of the signal pressure.
#include "window/mainunit.h"

void TfrmMain::BootLoadClick(QObject *) { }

void TfrmMain::HCTimerTimer(QObject *) { }

void TfrmMain::MoveHighPressureHCBubbles() { }

void TfrmMain::ReverseHCBubbles() { }

void TfrmMain::VibrateHighPressureHCBubbles() { }
