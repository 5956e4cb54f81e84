// The pressure supply: engine start and stop, the pump tick, and the pressure displays.
#include "window/mainunit.h"

#include "model/pressures.h"
#include "toolkit/clock.h"
#include "window/itemgroups.h"
#include "window/pipesteps.h"

#include <QPushButton>
#include <QSlider>

using namespace tk;

namespace {

constexpr int FullPressure = 2500;
constexpr int PressureStep = 100;
// The lamps go out on a tick that raises the system pressure above this, and a bleed-down step that leaves
// it at or below this lights them (only an accumulator without its charge bleeds that far): on either
// way, lit at 500 psi and out at 600.
constexpr int BleedDownPauseMs = 100;

// From the reservoir down to each pump, and from each pump up into its accumulator valve.
constexpr PipeStep SupplyFlow[] = {
    { Pipe::PumpToFrontValve1, FlowDirection::Right },
    { Pipe::PumpToFrontValve2, FlowDirection::Up },
    { Pipe::ReservoirToFrontPump1, FlowDirection::Down },
    { Pipe::ReservoirToFrontPump2, FlowDirection::Right },
    { Pipe::PumpToRearValve1, FlowDirection::Right },
    { Pipe::PumpToRearValve2, FlowDirection::Up },
    { Pipe::ReservoirToRearPump1, FlowDirection::Down },
    { Pipe::ReservoirToRearPump2, FlowDirection::Right },
};

void StartEngine(TfrmMain &frm)
{
    const unsigned resets = frm.ResetCount;
    frm.EngineRunning = true; // before the levelling handlers, which ignore a stopped engine
    frm.ShowEngineState();
    frm.btnPushPedal->setEnabled(false);
    frm.BrakePedal->setEnabled(true);
    frm.BootLoad->setEnabled(true);
    frm.TimerPump->setEnabled(true);
    frm.rgrGearClick(frm.btnStartEngine);
    if (frm.Interrupted(resets))
        return;
    frm.DoorsClick(&frm);
    if (frm.Interrupted(resets))
        return;
    // The stop put the group on "Empty" and left the rams where they stood; a choice made while the engine
    // stood changed only the group. The rams follow the item now, at the pace of the levelling just set.
    frm.BringRamsToBootLoadItem();
}

void StopEngine(TfrmMain &frm)
{
    const unsigned resets = frm.ResetCount;
    // Cleared before the groups are reset, so that their handlers ignore the reset.
    frm.EngineRunning = false;
    frm.ShowEngineState();
    frm.btnPushPedal->setEnabled(true);
    frm.BootLoad->setEnabled(false);
    frm.TimerPump->setEnabled(false);
    frm.TimerBrake->setEnabled(false);
    frm.TimerBrakesOff->setEnabled(false);
    SelectItem(frm.rgrGear, GearItem::Park);
    SelectItem(frm.Doors, DoorsItem::Closed);
    SelectItem(frm.BootLoad, BootLoadItem::Empty);
    frm.HCTimer->setEnabled(false);
    if (!frm.Yield())
        return;
    // An engine start clicked meanwhile has applied the groups again and owns the light and the levelling.
    if (!frm.EngineRunning) {
        frm.InteriorLightsOn->hide();
        frm.InteriorLightsOff->show();
        if (frm.FastLevelling) {
            frm.EnterSlowLevelling();
            if (frm.Interrupted(resets))
                return;
        }
    }
    frm.BleedDown();
}

void RaiseAccPressure(TfrmMain &frm)
{
    if (frm.AccPressure >= FullPressure) {
        frm.AccumulatorsFull = true;
        return;
    }
    frm.AccumulatorsFull = false;
    frm.AccPressure += PressureStep;
    frm.ShowAccPressure();
}

void RaiseSystemPressure(TfrmMain &frm)
{
    if (frm.SystemPressure >= FullPressure)
        return;
    frm.SystemPressure += PressureStep;
    if (frm.SystemPressure > WarningLampsPsi && !frm.WarningLampsOff)
        frm.SwitchWarningLampsOff();
    frm.ShowSystemPressure();
}

// Both pump circles swing between two sizes.
void PulsePumps(TfrmMain &frm)
{
    frm.PumpSize = frm.PumpSize == PumpSizeLarge ? PumpSizeSmall : PumpSizeLarge;
    frm.ShowPumps();
}

} // namespace

void TfrmMain::btnStartEngineClick(QObject *)
{
    if (Closing)
        return;
    NoteEvent(EngineRunning ? model::Event::EngineStopped : model::Event::EngineStarted);
    if (!EngineRunning)
        StartEngine(*this);
    else
        StopEngine(*this);
}

// Lowers both pressures back to the accumulators' charge in visible steps. Messages are processed in
// every pass, so a click may start the engine, push the brakes or set a fault in between; the loop goes on
// from whatever pressure it then finds, down to the charge of that moment. A fault or a reset that starts a
// bleed-down during one runs it to its end there, and this one then finds nothing left to lower.
void TfrmMain::BleedDown()
{
    while (AccPressure > Faults.staticPressure()) {
        int pauseMs = 0; // the pause comes only with a step of the system pressure
        {
            const OneModelChange sample(*this);
            AccPressure -= PressureStep;
            ShowAccPressure();
            if (SystemPressure > Faults.staticPressure()) {
                SystemPressure -= PressureStep;
                if (SystemPressure <= WarningLampsPsi && WarningLampsOff)
                    SwitchWarningLampsOn();
                ShowSystemPressure();
                pauseMs = BleedDownPauseMs;
            }
        }
        if (!Yield(pauseMs))
            return;
    }
}

void TfrmMain::TimerPumpTimer(QObject *)
{
    if (!Faults.pumpsDriven())
        return; // the engine turns, the pumps stand: no pulse, no flow, no pressure
    {
        const OneModelChange sample(*this);
        RaiseAccPressure(*this);
        RaiseSystemPressure(*this);
    }
    PulsePumps(*this);
    StepPipes(*this, SupplyFlow);
    // Full accumulators, as this very tick found them, spill back to the reservoir.
    if (AccumulatorsFull)
        StepPipes(*this, AccumulatorReturnFlow);
}

void TfrmMain::ShowAccPressure()
{
    ShowAccPressureOf(AccPressure);
}

void TfrmMain::ShowAccPressureOf(std::int32_t psi)
{
    ShownAccPressure = psi;
    lblAccumulatorPressure->setCaption(QString::number(psi));
    barAccPressure->setValue(psi / 100); // the bar keeps the position within 0..30
    const int size = psi / 100;
    FrontAcc->setWidth(size);
    FrontAcc->setHeight(size);
    RearAcc->setWidth(size);
    RearAcc->setHeight(size);
    ModelChanged();
}

void TfrmMain::ShowSystemPressure()
{
    ShowSystemPressureOf(SystemPressure);
}

void TfrmMain::ShowSystemPressureOf(std::int32_t psi)
{
    ShownSystemPressure = psi;
    lblSystemPressure->setCaption(QString::number(psi));
    barSystemPressure->setValue(psi / 100);
    ModelChanged();
}

void TfrmMain::ShowPumps()
{
    for (TShape *pump : { RearPump, FrontPump }) {
        pump->setWidth(PumpSize);
        pump->setHeight(PumpSize);
    }
}

void TfrmMain::SwitchWarningLampsOff()
{
    FrontAccWarningLampOn->hide();
    FrontAccWarningLampOff->show();
    RearAccWarningLampOn->hide();
    RearAccWarningLampOff->show();
    WarningLampsOff = true;
    ModelChanged();
}

void TfrmMain::SwitchWarningLampsOn()
{
    FrontAccWarningLampOff->hide();
    RearAccWarningLampOff->hide();
    FrontAccWarningLampOn->show();
    RearAccWarningLampOn->show();
    WarningLampsOff = false;
    ModelChanged();
}
