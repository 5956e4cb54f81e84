// The reservoir and the accumulator valves.
#include "window/mainunit.h"

void TfrmMain::DrawReservoir() { }

void TfrmMain::DrawAccValve(tk::TPaintBox *) { }
