// The reset: the model as it is right after the program started, at any moment.
#include "window/mainunit.h"

#include "toolkit/clock.h"
#include "window/defaults.h"
#include "window/pressures.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <utility>

using namespace tk;

namespace {

constexpr int PumpSize = 17;
constexpr int TimerBrakeInterval = 200;

// Puts a group on an item without running its handler: the reset sets the state itself.
void SetItemQuietly(TRadioGroup *group, int index)
{
    std::function<void()> onClick = std::exchange(group->OnClick, nullptr);
    group->setItemIndex(index);
    group->OnClick = std::move(onClick);
}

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
    if (FormClosed)
        return;
    // Every loop that is processing messages now ends at its next check, as it does on a close.
    ++ResetCount;
    // A reset with the engine running is its stop, marked where it found the pressure, as the button's is.
    if (EngineRunning)
        MarkPressureEvent(TPressureHistory::Event::EngineStopped);
    for (TTimer *timer : { TimerBrake, TimerBrakesOff, TimerPump, PushBrakesTimer, HCTimer })
        timer->setEnabled(false);
    TimerBrake->setInterval(TimerBrakeInterval);
    CloseModalDialogs();

    SetStateDefaults(*this);
    BrakeReleaseTime = 0;
    PushStartTime = 0;
    BrakeVibratePhase = 0;
    HCVibratePhase = 0;

    btnStartEngine->setText(tr("Start engine"));
    lblEngineRuns->setCaption(tr("Engine stopped"));
    ShowLevellingMode(false);
    for (QWidget *control : std::initializer_list<QWidget *> {
             btnStartEngine, btnPushPedal, BrakePedal, BootLoad, Doors, rgrGear })
        control->setEnabled(true);
    SetItemQuietly(BrakePedal, 2); // "Off"
    SetItemQuietly(rgrGear, 0); // "P/N"
    SetItemQuietly(Doors, 0); // "Closed"
    SetItemQuietly(BootLoad, 0); // "Empty"

    ShowAccPressure();
    ShowSystemPressure();
    SwitchWarningLampsOff();
    InteriorLightsOn->hide();
    InteriorLightsOff->show();
    for (TShape *pump : { RearPump, FrontPump }) {
        pump->setWidth(PumpSize);
        pump->setHeight(PumpSize);
    }
    RightRamPiston->setHeight(0);
    LeftRamPiston->setHeight(0);
    // The wires keep their colour in their canvas; a fresh canvas draws them black.
    InteriorLightsToSolenoidWire->canvasState() = CanvasState {};
    GearShiftToSolenoidWire->canvasState() = CanvasState {};

    for (TList *list : BubbleLists) {
        if (!list)
            continue;
        for (qsizetype k = 0; k < list->size(); ++k) {
            TBubble *bubble = list->at(k);
            const int start = 10 + 50 * int(k);
            if (IsVertical(bubble->Direction))
                bubble->setTop(start);
            else
                bubble->setLeft(start);
        }
    }
    // Pedal, linkage, solenoid and wires are drawn anew from the state.
    clientArea()->update();
}
