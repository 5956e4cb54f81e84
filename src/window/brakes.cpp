// The brake selector: application, vibration of a held brake, and the release.
#include "window/mainunit.h"

void TfrmMain::BrakePedalClick(QObject *) { }

void TfrmMain::TimerBrakeTimer(QObject *) { }

void TfrmMain::TimerBrakesOffTimer(QObject *) { }

void TfrmMain::MoveBrakeCircuitBubbles() { }

void TfrmMain::VibrateBrakeBubbles() { }
