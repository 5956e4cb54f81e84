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
    ApplyStartState();
    // Pedal, linkage, solenoid and wires are drawn anew from the state.
    clientArea()->update();
    // The fault stays set: the start state comes under its rules.
    TakeFaultEffect();
    ModelChanged();
}

void TfrmMain::ApplyStartState()
{
    static_cast<TModelState &>(*this) = TModelState {};
    ResetTimers();
    SelectStartItems();

    ShowEngineState();
    ShowLevellingMode(FastLevelling);
    {
        const OneModelChange sample(*this);
        ShowAccPressure();
        ShowSystemPressure();
    }
    if (WarningLampsOff)
        SwitchWarningLampsOff();
    else
        SwitchWarningLampsOn();
    InteriorLightsOn->setVisible(!DoorsClosed);
    InteriorLightsOff->setVisible(DoorsClosed);
    ShowPumps();
    // Before the first activation there are no markers, and the pistons keep their laid-out size.
    if (LastBubble)
        PlaceMarkersAndPistons();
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
