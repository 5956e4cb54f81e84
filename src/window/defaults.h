// The simulation state's values at start, set by the window's creation and again by a reset.
#pragma once

#include "window/mainunit.h"
#include "window/pressures.h"

inline void SetStateDefaults(TfrmMain &frm)
{
    frm.WarningLampsOff = true;
    frm.DoorsClosed = true;
    frm.GearInPark = true;
    frm.SlowLevelling = true;
    frm.FastLevelling = false;
    frm.SolenoidColor = tk::clSilver;
    frm.BootLoadLevel = 0;
    frm.EngineRunning = false;
    frm.AccumulatorsFull = false;
    frm.AccPressure = StaticPressure;
    frm.SystemPressure = StaticPressure;
}
