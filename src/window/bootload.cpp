// Boot load: the flow to and from the rams.
#include "window/mainunit.h"

void TfrmMain::BootLoadClick(QObject *) { }

void TfrmMain::MoveHighPressureHCBubbles() { }

void TfrmMain::ReverseHCBubbles() { }
