// The "Faults" menu: a fault set openly or hidden, revealed on request, and brought into effect from the
// model's state at the moment it is set or cleared.
#include "window/mainunit.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "window/itemgroups.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

using namespace tk;

namespace {

struct FaultRow {
    const char *name; // the object name of its menu item
    const char *caption;
    const char *symptoms;
    const char *cause;
};

// Indexed by Fault.
constexpr FaultRow FaultRows[] = {
    { "NoFault1", QT_TRANSLATE_NOOP("TfrmMain", "&No fault"), nullptr, nullptr },
    { "NoNitrogenCharge1", QT_TRANSLATE_NOOP("TfrmMain", "&Accumulators without nitrogen charge"),
        QT_TRANSLATE_NOOP(
            "TfrmMain", "The warning lamps light soon after the engine stops; the brakes have no reserve."),
        QT_TRANSLATE_NOOP("TfrmMain",
            "The accumulators have lost their nitrogen charge: with the engine stopped they hold no "
            "pressure, and the pressure falls to 0 psi instead of 1000 psi.") },
    { "PumpDriveFailed1", QT_TRANSLATE_NOOP("TfrmMain", "&Pump drive failed"),
        QT_TRANSLATE_NOOP("TfrmMain", "The engine runs, but the pressure does not rise."),
        QT_TRANSLATE_NOOP("TfrmMain",
            "The pumps' drive from the engine has failed: the pumps stand still and deliver no fluid.") },
    { "SolenoidStuck1", QT_TRANSLATE_NOOP("TfrmMain", "&Solenoid valve stuck"),
        QT_TRANSLATE_NOOP("TfrmMain", "The car levels slowly even with a door open or the gear in P/N."),
        QT_TRANSLATE_NOOP("TfrmMain",
            "The solenoid valve is stuck released: the signal from the doors and the gear reaches it, "
            "but it does not move.") },
    { "RightHCVJammed1", QT_TRANSLATE_NOOP("TfrmMain", "&Right height control valve jammed"),
        QT_TRANSLATE_NOOP("TfrmMain", "The car leans: with a boot load only the left side levels."),
        QT_TRANSLATE_NOOP("TfrmMain",
            "The right height control valve is jammed: no fluid flows to or from the right ram.") },
    { "GValveStuckOpen1", QT_TRANSLATE_NOOP("TfrmMain", "&G-valve stuck open"),
        QT_TRANSLATE_NOOP("TfrmMain", "On a hard stop the rear brakes get full pressure."),
        QT_TRANSLATE_NOOP("TfrmMain",
            "The G-valve is stuck open: on a hard stop it no longer holds back the rear wheels.") },
};
static_assert(std::size(FaultRows) == FaultCount + 1);

// What "Reveal the fault" says: the fault's name, its symptoms and its cause, or that none is set.
QString FaultReport(Fault fault)
{
    if (fault == Fault::None)
        return TfrmMain::tr("No fault is set.");
    const FaultRow &row = FaultRows[std::size_t(fault)];
    return TfrmMain::tr("The fault: %1\n\nSymptoms: %2\n\nCause: %3")
        .arg(QString(TfrmMain::tr(row.caption)).remove(QLatin1Char('&')), TfrmMain::tr(row.symptoms),
            TfrmMain::tr(row.cause));
}

} // namespace

void TfrmMain::CreateFaultsMenu()
{
    // Between "View" and "Help"; Alt+A opens it. The items are exclusive: "No fault", the five faults, or a
    // hidden one, which the menu shows only as hidden.
    Faults1 = menuBar()->addMenu(tr("F&aults"));
    Faults1->setObjectName(QStringLiteral("Faults1"));
    FaultGroup = new QActionGroup(this);
    FaultGroup->setExclusive(true);
    for (std::size_t i = 0; i < FaultItems.size(); ++i) {
        QAction *item = Faults1->addAction(TfrmMain::tr(FaultRows[i].caption));
        item->setObjectName(QLatin1String(FaultRows[i].name));
        item->setCheckable(true);
        item->setChecked(Fault(i) == Faults.fault());
        FaultGroup->addAction(item);
        ConnectItem(item, model::Verb::Fault, &TfrmMain::FaultClick, int(i));
        FaultItems[i] = item;
        if (i == 0)
            Faults1->addSeparator();
    }
    HiddenFault1 = Faults1->addAction(tr("A &hidden fault"));
    HiddenFault1->setObjectName(QStringLiteral("HiddenFault1"));
    HiddenFault1->setCheckable(true);
    FaultGroup->addAction(HiddenFault1);
    Faults1->addSeparator();
    RevealFault1 = Faults1->addAction(tr("Re&veal the fault"));
    RevealFault1->setObjectName(QStringLiteral("RevealFault1"));
    ConnectItem(HiddenFault1, model::Verb::HiddenFault, &TfrmMain::HiddenFaultClick);
    ConnectItem(RevealFault1, model::Verb::RevealFault, &TfrmMain::RevealFaultClick);
}

void TfrmMain::FaultClick(QObject *Sender)
{
    const auto found = std::find(FaultItems.begin(), FaultItems.end(), Sender);
    if (found != FaultItems.end())
        SetFault(Fault(found - FaultItems.begin()));
}

void TfrmMain::HiddenFaultClick(QObject *)
{
    SetFault(Fault(1 + HiddenFaultChoice.bounded(FaultCount)), true);
}

void TfrmMain::RevealFaultClick(QObject *)
{
    if (Closing)
        return;
    // Once revealed, the menu names the fault.
    Faults.set(Faults.fault());
    FaultItems[std::size_t(Faults.fault())]->setChecked(true);
    ModelChanged();
    ShowMessage(FaultReport(Faults.fault()));
}

void TfrmMain::SetFault(Fault fault, bool hidden)
{
    if (Closing)
        return;
    const Fault before = Faults.fault();
    const bool hiddenBefore = Faults.hidden();
    Faults.set(fault, hidden);
    (Faults.hidden() ? HiddenFault1 : FaultItems[std::size_t(fault)])->setChecked(true);
    if (fault == before && Faults.hidden() == hiddenBefore)
        return;
    // The chart marks the change, never which fault: a hidden one stays hidden there too.
    NoteEvent(model::Event::FaultChanged);
    ModelChanged();
    // A pause holds the effect here, as it holds every choice's sequence; a step lets it begin.
    const unsigned choice = ++FaultChoices;
    const unsigned resets = ResetCount;
    {
        const UnderWay held(*this);
        HoldWhilePaused();
    }
    if (Interrupted(resets) || choice != FaultChoices)
        return; // a reset took the fault into effect, or a later choice does
    TakeFaultEffect();
}

void TfrmMain::TakeFaultEffect()
{
    const Fault before = Faults.takeEffect();
    // The right piston follows the left again, or stays where the jam found it; before the first activation
    // the pistons keep their laid-out size.
    if (LastBubble)
        ShowPistons();
    // A stuck solenoid releases at once; freed, it follows the doors and the gear again.
    if (!Faults.solenoidMoves() && FastLevelling) {
        EnterSlowLevelling();
    } else if (Faults.solenoidMoves() && before == Fault::SolenoidStuck && EngineRunning && !FastLevelling
        && (!DoorsClosed || GearInPark)) {
        EnterFastLevelling();
    }
    // Without its charge, an accumulator at rest bleeds down to 0.
    if (!EngineRunning && AccPressure > Faults.staticPressure())
        BleedDown();
}
