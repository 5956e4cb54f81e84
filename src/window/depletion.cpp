// Pressure depletion by braking with the engine stopped, and the return flow that follows a push.
#include "window/mainunit.h"

#include "toolkit/clock.h"
#include "window/pipesteps.h"
#include "window/timedwindow.h"

#include <algorithm>

using namespace tk;

namespace {

constexpr int PushDrop = 300;
constexpr int SystemFloor = 0;

bool AccumulatorsAboveCharge(const TfrmMain &frm)
{
    return frm.AccPressure > frm.Faults.staticPressure();
}

bool SystemAboveFloor(const TfrmMain &frm)
{
    return frm.SystemPressure > SystemFloor;
}

void DepleteAccumulators(TfrmMain &frm)
{
    if (!AccumulatorsAboveCharge(frm))
        return; // left alone, displays included
    frm.AccPressure = std::max(frm.AccPressure - PushDrop, frm.Faults.staticPressure());
    frm.ShowAccPressure();
}

void DepleteSystem(TfrmMain &frm)
{
    if (!SystemAboveFloor(frm))
        return; // left alone, lamps and displays included
    frm.SystemPressure = std::max(frm.SystemPressure - PushDrop, SystemFloor);
    // Lit again on every such push, whatever the lamps show.
    if (frm.SystemPressure < WarningLampsPsi)
        frm.SwitchWarningLampsOn();
    frm.ShowSystemPressure();
}

} // namespace

void TfrmMain::btnPushPedalClick(QObject *)
{
    if (EngineRunning || Closing)
        return;
    if (AccumulatorsAboveCharge(*this) || SystemAboveFloor(*this))
        NoteEvent(model::Event::BrakesPushed);
    {
        const OneModelChange sample(*this);
        DepleteAccumulators(*this);
        DepleteSystem(*this);
    }
    // The used fluid runs back to the reservoir for the next second.
    PushStartTime = std::int32_t(GetTickCount());
    PushBrakesTimer->setEnabled(true);
}

void TfrmMain::PushBrakesTimerTimer(QObject *)
{
    if (TimedWindowOver(PushStartTime)) {
        PushBrakesTimer->setEnabled(false);
        return;
    }
    StepPipes(*this, AccumulatorReturnFlow);
}
