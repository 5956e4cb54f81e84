// What a person sees of the model: the window's reading of the observable quantities, and when it is taken.
#include "window/mainunit.h"

#include "toolkit/clock.h"
#include "window/itemgroups.h"

// Reads the window's fields and controls into one whole observation and hands it to Observables,
// after a change or together with an event. ModelChanged gives no reading while the window is
// being made or a OneModelChange lives; held changes merge into one reading when the last hold
// ends. NoteEvent reads at once, even under a hold. User actions go through NoteAction, which
// carries no reading.
model::Observation TfrmMain::Observe() const
{
    using model::Quantity;
    model::Observation seen;
    seen[Quantity::AccPressure] = ShownAccPressure;
    seen[Quantity::SystemPressure] = ShownSystemPressure;
    seen[Quantity::EngineRunning] = EngineRunning;
    seen[Quantity::LampsLit] = !WarningLampsOff;
    seen[Quantity::SolenoidEnergised] = SolenoidColor == tk::clRed;
    seen[Quantity::LevellingFast] = FastLevelling;
    seen[Quantity::PistonLeft] = PistonHeight;
    seen[Quantity::PistonRight] = RightPistonHeight;
    seen[Quantity::Brake] = BrakePedal->ItemIndex();
    seen[Quantity::Gear] = rgrGear->ItemIndex();
    seen[Quantity::Doors] = Doors->ItemIndex();
    seen[Quantity::Load] = BootLoad->ItemIndex();
    // A hidden fault is reported as HiddenFaultShown, so the reading does not give away which
    // fault it is.
    seen[Quantity::Fault] = Faults.hidden() ? model::HiddenFaultShown : int(Faults.fault());
    seen[Quantity::Speed] = SpeedIndex();
    seen[Quantity::Paused] = tk::clock().paused();
    return seen;
}

void TfrmMain::ModelChanged()
{
    if (!observing_)
        return; // the window is still being made: its creation takes the first reading whole
    if (changeHolds_ > 0) {
        changeWaits_ = true;
        return;
    }
    Observables.observe(Observe());
}

void TfrmMain::NoteEvent(model::Event event)
{
    Observables.note(event, Observe());
}

void TfrmMain::NoteAction(model::Verb verb, int value)
{
    if (actionsQuiet_)
        return;
    Observables.noteAction({ verb, value });
}

void TfrmMain::ConnectItem(QAction *item, model::Verb verb, void (TfrmMain::*handler)(QObject *), int value)
{
    connect(item, &QAction::triggered, this, [this, item, verb, handler, value] {
        // Noted before the handler runs, so the action comes ahead of the changes it causes.
        NoteAction(verb, value);
        (this->*handler)(item);
    });
}

TfrmMain::OneModelChange::OneModelChange(TfrmMain &frm)
    : frm_(frm)
{
    ++frm_.changeHolds_;
}

TfrmMain::OneModelChange::~OneModelChange()
{
    // With two nested holds the inner end counts 2 to 1 and returns before touching changeWaits_;
    // the outer counts 1 to 0, clears the flag and takes one reading.
    if (--frm_.changeHolds_ > 0 || !std::exchange(frm_.changeWaits_, false))
        return;
    frm_.ModelChanged();
}
