// The start state and the reset: the model as it is right after the program started, at any moment.
#include "window/mainunit.h"

#include "toolkit/clock.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

using namespace tk;

namespace {

// A message box or the About box that is open now belongs to the session being reset.
void CloseModalDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal())
            dialog->done(QDialog::Rejected);
    }
}

} // namespace

void TfrmMain::ResetModel()
{
    if (Closing) // set by the close before anything else, and kept
        return;
    // Every loop that is processing messages now ends at its next check, as it does on a close.
    ++ResetCount;
    EndPause();
    // A reset with the engine running is its stop, marked where it found the pressure, as the button's is.
    if (EngineRunning)
        NoteEvent(model::Event::EngineStopped);
    CloseModalDialogs();
    // A set-up brings its fault, its speed and its chart unit; without one the reset keeps them.
    if (SetupInForce)
        ApplySetupChoices();
    ApplyStartState();
    // Pedal, linkage, solenoid and wires are drawn anew from the state.
    clientArea()->update();
    // The fault stays set: the start state comes under its rules.
    TakeFaultEffect();
    ModelChanged();
}

void TfrmMain::ApplyStartState()
{
    const model::SetupState start = StartState();
    static_cast<TModelState &>(*this) = model::modelStateOf(start);
    ResetTimers();
    SelectStartItems();
    SelectItemsOf(start);

    ShowEngineState();
    ShowLevellingMode(FastLevelling);
    {
        const OneModelChange sample(*this);
        ShowAccPressureOf(start.accGauge);
        ShowSystemPressureOf(start.systemGauge);
    }
    if (WarningLampsOff)
        SwitchWarningLampsOff();
    else
        SwitchWarningLampsOn();
    // The engine's stop puts the lights out, whatever the doors' wire keeps.
    const bool lightsOn = EngineRunning && !DoorsClosed;
    InteriorLightsOn->setVisible(lightsOn);
    InteriorLightsOff->setVisible(!lightsOn);
    ShowPumps();
    // Before the first activation there are no markers, and the pistons keep their laid-out size.
    if (LastBubble) {
        PlaceMarkersAndPistons();
        StartStateTimers();
    }
}

void TfrmMain::SelectItemsOf(const model::SetupState &state)
{
    // The start state sets the fields itself; the groups' handlers do not run.
    const std::pair<tk::TRadioGroup *, int> items[] = { { BrakePedal, int(state.brake) },
        { rgrGear, int(state.gear) }, { Doors, int(state.doors) }, { BootLoad, int(state.load) } };
    for (const auto &[group, item] : items) {
        const QSignalBlocker quiet(group);
        group->setItemIndex(item);
    }
    // The pedal is pushed by hand only while the engine stands; after a stop the boot load waits for the next
    // start.
    btnPushPedal->setEnabled(state.engine != model::EngineState::Running);
    BootLoad->setEnabled(state.engine != model::EngineState::Stopped);
}

void TfrmMain::StartStateTimers()
{
    if (!EngineRunning)
        return;
    TimerPump->setEnabled(true);
    VibrateHeldBrake();
    if (FastLevelling)
        HCTimer->setEnabled(true);
}

void TfrmMain::PlaceMarkersAndPistons()
{
    for (TList *list : BubbleLists) {
        for (qsizetype k = 0; list && k < list->size(); ++k) {
            TBubble *bubble = list->at(k);
            if (IsVertical(bubble->Direction))
                bubble->setTop(MarkerStart(k));
            else
                bubble->setLeft(MarkerStart(k));
        }
    }
    ShowPistons();
}

void TfrmMain::ShowEngineState()
{
    btnStartEngine->setText(EngineRunning ? tr("Stop engine") : tr("Start engine"));
    lblEngineRuns->setCaption(EngineRunning ? tr("Engine running") : tr("Engine stopped"));
    ModelChanged();
}
