// Levelling mode: doors, gear, the solenoid valve and the trembling of the signal pressure.
#include "window/mainunit.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "window/itemgroups.h"
#include "window/pipesteps.h"

#include <QPushButton>

using namespace tk;

namespace {

constexpr int LevellingPasses = 4; // marker steps when the solenoid switches
constexpr int GearClicks = 3;
constexpr int GearClickPauseMs = 180;

// The signal-pressure path: from the rear accumulator supply through the high-pressure restrictor
// and the solenoid valve along the signal line to both height control valves.
constexpr PipeStep SignalPressurePath[] = {
    { Pipe::RearValveToRatTrap1, FlowDirection::Down },
    { Pipe::AccToHPRestrictor, FlowDirection::Up },
    { Pipe::HPRestrictorToSolenoid, FlowDirection::Right },
    { Pipe::SolenoidSignal1, FlowDirection::Down },
    { Pipe::SolenoidSignal2, FlowDirection::Right },
    { Pipe::SolenoidSignal3, FlowDirection::Up },
    { Pipe::SolenoidSignal4, FlowDirection::Right },
};

// The released signal line empties back through the solenoid and the low-pressure restrictor into
// the return line to the reservoir.
constexpr PipeStep SignalLineDrain[] = {
    { Pipe::RearRatTrapToReservoir4, FlowDirection::Up },
    { Pipe::HCVToReservoir, FlowDirection::Left },
    { Pipe::HCVToLPRestrictor, FlowDirection::Up },
    { Pipe::SolenoidToLPRestrictor, FlowDirection::Right },
    { Pipe::SolenoidSignal1, FlowDirection::Up },
    { Pipe::SolenoidSignal2, FlowDirection::Left },
    { Pipe::SolenoidSignal3, FlowDirection::Down },
    { Pipe::SolenoidSignal4, FlowDirection::Left },
};

// Three clicks; without an open sound the first play fails and the rest, pauses included, is skipped.
void PlayGearClicks(TMediaPlayer &player)
{
    HoldWhilePaused(); // no click starts while the model stands still
    for (int click = 0; click < GearClicks; ++click) {
        if (!player.Play())
            return;
        if (click + 1 < GearClicks)
            Sleep(GearClickPauseMs);
    }
}

// Runs the passes of a mode switch; false when the window closed or the model was reset during them.
bool RunLevellingPasses(TfrmMain &frm, std::span<const PipeStep> pipes)
{
    for (int pass = 0; pass < LevellingPasses; ++pass) {
        StepPipes(frm, pipes);
        if (!frm.Yield())
            return false;
    }
    return true;
}

// Before the solenoid may be released: the signal stops trembling, then queued clicks run. False when the
// window closed or the model was reset meanwhile.
bool StopTremblingAndProcessMessages(TfrmMain &frm)
{
    frm.HCTimer->setEnabled(false);
    return frm.Yield();
}

// A release that a later choice called off: the solenoid stays energised and its signal trembles again.
void ResumeTrembling(TfrmMain &frm)
{
    if (frm.EngineRunning && frm.FastLevelling)
        frm.HCTimer->setEnabled(true);
}

} // namespace

void TfrmMain::DoorsClick(QObject *)
{
    if (!LevellingTakesChoices())
        return;
    const unsigned choice = ++DoorsChoices;
    if (SelectedItem<DoorsItem>(Doors) == DoorsItem::Open) {
        DoorsClosed = false;
        InteriorLightsOn->show();
        InteriorLightsOff->hide();
        InteriorLightsWireColor = clRed;
        DrawSolenoidWire();
        if (!FastLevelling)
            EnterFastLevelling();
        return;
    }
    DoorsClosed = true;
    InteriorLightsOn->hide();
    InteriorLightsOff->show();
    InteriorLightsWireColor = clBlack;
    DrawSolenoidWire();
    if (GearInPark)
        return; // the gear keeps the solenoid energised
    if (!StopTremblingAndProcessMessages(*this) || !EngineRunning)
        return; // closed, reset, or the engine stop released the solenoid
    // A later door choice, or a shift to P/N, handled meanwhile keeps the solenoid energised.
    if (choice != DoorsChoices || GearInPark) {
        ResumeTrembling(*this);
        return;
    }
    // Also when the mode is slow already.
    EnterSlowLevelling();
}

void TfrmMain::rgrGearClick(QObject *Sender)
{
    if (!LevellingTakesChoices())
        return;
    const unsigned choice = ++GearChoices;
    const unsigned resets = ResetCount;
    // The engine start applies the gear silently.
    if (Sender != btnStartEngine) {
        const UnderWay clicking(*this);
        PlayGearClicks(MediaPlayer1);
    }
    // The clicks wait while paused: a reset, the close, an engine stop or a later shift chosen meanwhile
    // owns the outcome.
    if (Interrupted(resets) || !EngineRunning || choice != GearChoices)
        return;
    if (SelectedItem<GearItem>(rgrGear) == GearItem::Park) {
        GearInPark = true;
        GearShiftWireColor = clRed;
        DrawGearShiftWire();
        if (!FastLevelling)
            EnterFastLevelling();
        return;
    }
    // The signal markers keep trembling while the message is up; a reset may come then too.
    if (!DoorsClosed && !YieldTo([] { ShowMessage(tr("Driving with open doors....?")); }))
        return;
    if (choice != GearChoices || !EngineRunning)
        return; // a later shift or an engine stop while the message was up owns the outcome
    if (!StopTremblingAndProcessMessages(*this) || !EngineRunning)
        return;
    if (choice != GearChoices) {
        ResumeTrembling(*this); // the later shift back to P/N left the solenoid energised
        return;
    }
    GearInPark = false;
    GearShiftWireColor = clBlack;
    DrawGearShiftWire();
    // Open doors keep the solenoid energised, and the trembling stopped until slow levelling again.
    if (DoorsClosed)
        EnterSlowLevelling();
}

void TfrmMain::EnterFastLevelling()
{
    if (!Faults.solenoidMoves())
        return; // stuck released: the signal reaches the valve, the valve does not move
    SlowLevelling = false;
    ShowLevellingMode(true);
    FastLevelling = true;
    SolenoidColor = clRed;
    DrawSolenoidValve();
    ModelChanged();
    if (!EngineRunning)
        return;
    if (!RunLevellingPasses(*this, SignalPressurePath))
        return;
    // A click during the passes may have stopped the engine or released the solenoid; the signal
    // then must not tremble.
    if (EngineRunning && FastLevelling)
        HCTimer->setEnabled(true);
}

void TfrmMain::EnterSlowLevelling()
{
    FastLevelling = false;
    SlowLevelling = true;
    ShowLevellingMode(false);
    SolenoidColor = clSilver;
    DrawSolenoidValve();
    ModelChanged();
    // The callers disable the trembling before they process messages; a click handled there may have
    // entered fast levelling and started it again, and a released solenoid sends no signal.
    HCTimer->setEnabled(false);
    // Whether or not the engine runs.
    RunLevellingPasses(*this, SignalLineDrain);
}

void TfrmMain::ShowLevellingMode(bool fast)
{
    // The mode's word and "leveling" are translated together, as two lines, so that a language may put them
    // in its own order.
    const QString lines = fast ? tr("Fast\nleveling") : tr("Slow\nleveling");
    lblLevelling->setCaption(lines.section(QLatin1Char('\n'), 0, 0));
    Label3->setCaption(lines.section(QLatin1Char('\n'), 1, 1));
}

void TfrmMain::HCTimerTimer(QObject *)
{
    VibrateHighPressureHCBubbles();
}

void TfrmMain::VibrateHighPressureHCBubbles()
{
    // One step out, the next tick one step back, so the markers tremble in place.
    if (HCVibratePhase == 0) {
        StepPipes(*this, SignalPressurePath);
        HCVibratePhase = 1;
    } else {
        StepPipesBack(*this, SignalPressurePath);
        HCVibratePhase = 0;
    }
    // Nothing follows: a close or reset meanwhile leaves nothing to skip, and a pause nothing to hold.
    ProcessMessages();
}
