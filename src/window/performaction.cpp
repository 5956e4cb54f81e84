// Each verb of the action vocabulary, worked through the window's own controls.
#include "window/performaction.h"

#include "window/mainunit.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using model::Verb;

namespace {

void ChooseItem(tk::TRadioGroup *group, int item)
{
    // An item the group has no button for gives null and is passed over.
    if (QRadioButton *radio = group->button(item))
        radio->click(); // nothing while the group or the button is disabled
}

// The chart window's box of that name, as the user picks an item in it.
void ChooseInChart(TfrmMain &frm, const char *boxName, int index)
{
    QWidget *chart = frm.pressureChart();
    QComboBox *box = chart ? chart->findChild<QComboBox *>(QLatin1String(boxName)) : nullptr;
    if (!box || !box->isEnabled() || index >= box->count())
        return;
    // Setting the index from code does not emit activated, which Qt keeps for the user's own
    // choice, so a handler on that signal needs the explicit emit that follows.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

void PerformAction(TfrmMain &frm, const model::Action &action)
{
    switch (action.verb) {
    case Verb::EngineStart:
    case Verb::EngineStop:
        // With the engine stopped, EngineStart compares false with false and clicks; EngineStop
        // compares false with true and leaves the button alone. The one button serves both ways,
        // so an unchecked repeat of a start would stop the engine.
        if (frm.EngineRunning == (action.verb == Verb::EngineStop))
            frm.btnStartEngine->click();
        break;
    case Verb::PushBrakes:
        frm.btnPushPedal->click();
        break;
    case Verb::Brake:
        ChooseItem(frm.BrakePedal, action.value);
        break;
    case Verb::Gear:
        ChooseItem(frm.rgrGear, action.value);
        break;
    case Verb::Doors:
        ChooseItem(frm.Doors, action.value);
        break;
    case Verb::Load:
        ChooseItem(frm.BootLoad, action.value);
        break;
    case Verb::Speed:
        // The value is a position in the group's list of actions and must lie within it, since
        // at() accepts no other.
        frm.SpeedGroup->actions().at(action.value)->trigger();
        break;
    case Verb::Pause:
        // Triggering flips the item's check mark, so the same verb pauses and, given again,
        // resumes.
        frm.Pause1->trigger();
        break;
    case Verb::Step:
        frm.Step1->trigger();
        break;
    case Verb::StepGauge:
        frm.StepGauge1->trigger();
        break;
    case Verb::Reset:
        frm.Reset1->trigger();
        break;
    case Verb::ChartOpen:
        frm.PressureChart1->trigger();
        break;
    case Verb::ChartClose:
        // Closing also deletes the chart, which sets WA_DeleteOnClose, so the pointer is fetched
        // afresh for each action.
        if (QWidget *chart = frm.pressureChart())
            chart->close();
        break;
    case Verb::ChartUnit:
        ChooseInChart(frm, "ChartUnit", action.value);
        break;
    case Verb::ChartSpan:
        ChooseInChart(frm, "ChartSpan", action.value);
        break;
    case Verb::Fault:
        frm.FaultItems.at(std::size_t(action.value))->trigger();
        break;
    case Verb::HiddenFault:
        frm.HiddenFault1->trigger();
        break;
    case Verb::RevealFault:
        frm.RevealFault1->trigger();
        break;
    }
}

model::ParsedAction PerformAction(TfrmMain &frm, QStringView line)
{
    model::ParsedAction parsed = model::parseAction(line);
    // The parse result goes back to the caller either way; only a line that gave an action reaches
    // the window.
    if (parsed.action)
        PerformAction(frm, *parsed.action);
    return parsed;
}
