// The actions of the vocabulary done to the window.
#pragma once

#include "model/actions.h"

class TfrmMain;

// Does what the user's click, key or menu choice does: the same control runs the same handler, and a
// control that is disabled, or a chart control while the chart is closed, does nothing. Start and stop
// click the engine button only when the engine is stopped or running.
void PerformAction(TfrmMain &frm, const model::Action &action);
// Reads one line of the vocabulary ("brake = Hard") and does it; a line that is no action does nothing and
// comes back with the reason.
model::ParsedAction PerformAction(TfrmMain &frm, QStringView line);
