// Pressure depletion by braking with the engine stopped.
#include "window/mainunit.h"

void TfrmMain::btnPushPedalClick(QObject *) { }

void TfrmMain::PushBrakesTimerTimer(QObject *) { }
