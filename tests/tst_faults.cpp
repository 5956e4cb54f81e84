// Faults to diagnose: each fault's symptoms, set before and during a sequence and cleared again, and the
// Faults menu that sets, hides and reveals them.
#include "support/model.h"
#include "support/pipesets.h"
#include "support/script.h"
#include "support/shownstate.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using enum Pipe;

namespace {

constexpr int PumpTickMs = 200;
constexpr int NoTime = -1; // a table's moment that never comes

bool lampsLit(const TfrmMain *f)
{
    return !f->WarningLampsOff && f->FrontAccWarningLampOn->isVisible()
        && f->RearAccWarningLampOn->isVisible();
}

void setPressures(TfrmMain *f, int acc, int system)
{
    f->AccPressure = acc;
    f->SystemPressure = system;
    f->ShowAccPressure();
    f->ShowSystemPressure();
}

const PipeSet RightHCVPipes = { RightHCVToRam, RightHCVReturn1, RightHCVReturn2 };

bool containsAny(const PipeSet &pipes, const PipeSet &some)
{
    return std::any_of(some.begin(), some.end(),
        [&](Pipe p) { return std::find(pipes.begin(), pipes.end(), p) != pipes.end(); });
}

int faultMarks(const TfrmMain *f)
{
    return int(std::count_if(f->PressureHistory.marks().begin(), f->PressureHistory.marks().end(),
        [](const TPressureHistory::Mark &mark) {
            return mark.event == TPressureHistory::Event::FaultChanged;
        }));
}

} // namespace

class tst_Faults : public QObject {
    Q_OBJECT
private slots:
    void noNitrogenChargeBleedsToZero_data();
    void noNitrogenChargeBleedsToZero();
    void noNitrogenChargeLightsTheLampsAt500();
    void noNitrogenChargeFloorsBraking_data();
    void noNitrogenChargeFloorsBraking();
    void pumpDriveFailed_data();
    void pumpDriveFailed();
    void solenoidStuck_data();
    void solenoidStuck();
    void rightHCVJammed_data();
    void rightHCVJammed();
    void gValveStuckOpen();
    void menuSetsHidesAndReveals();
    void hiddenFaultIsAnyOfTheFive();
    void resetKeepsTheFault_data();
    void resetKeepsTheFault();
    void menuDoesNothingOnceClosed_data();
    void menuDoesNothingOnceClosed();
    void revealOutlivesTheWindowItOpensOver();
    void faultChosenWhilePausedWaitsForTime_data();
    void faultChosenWhilePausedWaitsForTime();
};

void tst_Faults::noNitrogenChargeBleedsToZero_data()
{
    QTest::addColumn<bool>("engineFirst"); // run the engine to 2500 and stop it; else stand at rest
    QTest::addColumn<int>("setAtMs"); // after the stop (or at rest); 0: before it
    QTest::addColumn<int>("clearAtMs");
    QTest::addColumn<int>("endPressure");
    QTest::addColumn<bool>("lit");

    QTest::newRow("set at rest: 1000 bleeds to 0") << false << 0 << NoTime << 0 << true;
    QTest::newRow("set before the stop: 2500 bleeds to 0") << true << 0 << NoTime << 0 << true;
    QTest::newRow("set inside the bleed-down: runs on to 0") << true << 500 << NoTime << 0 << true;
    QTest::newRow("cleared at 800: stays there") << true << 0 << 1700 << 800 << false;
    QTest::newRow("cleared above 1000: ends at the charge") << true << 0 << 1000 << 1000 << false;
}

void tst_Faults::noNitrogenChargeBleedsToZero()
{
    QFETCH(bool, engineFirst);
    QFETCH(int, setAtMs);
    QFETCH(int, clearAtMs);
    QFETCH(int, endPressure);
    QFETCH(bool, lit);
    Model model;
    TfrmMain *f = model.frm;
    if (engineFirst) {
        model.click(f->btnStartEngine);
        setPressures(f, 2500, 2500);
    }
    model.clock.scheduleAfter(setAtMs, [f] { f->SetFault(Fault::NoNitrogenCharge); });
    if (clearAtMs != NoTime)
        model.clock.scheduleAfter(clearAtMs, [f] { f->SetFault(Fault::None); });
    if (engineFirst)
        model.click(f->btnStartEngine);
    else
        model.clock.advance(1);
    model.clock.advance(5000);

    QCOMPARE(f->AccPressure, endPressure);
    QCOMPARE(f->SystemPressure, endPressure);
    QCOMPARE(f->lblAccumulatorPressure->text(), QString::number(endPressure));
    // The circles shrink with the pressure and vanish at 0.
    QCOMPARE(f->FrontAcc->Width(), endPressure / 100);
    QCOMPARE(f->RearAcc->Height(), endPressure / 100);
    QCOMPARE(lampsLit(f), lit);
}

// Bleeding below the working charge, the lamps light at the pressure at which the pump tick puts them out
// when it rises: lit at 500 psi, out at 600.
void tst_Faults::noNitrogenChargeLightsTheLampsAt500()
{
    Model model;
    TfrmMain *f = model.frm;
    setPressures(f, 800, 800);
    f->SwitchWarningLampsOff();
    QList<QPair<int, bool>> seen; // the system pressure and the lamps in each pause of the bleed-down
    for (int pause = 0; pause < 8; ++pause)
        model.clock.scheduleAfter(50 + 100 * pause, [&] { seen.append({ f->SystemPressure, lampsLit(f) }); });
    f->SetFault(Fault::NoNitrogenCharge);
    const QList<QPair<int, bool>> due { { 700, false }, { 600, false }, { 500, true }, { 400, true },
        { 300, true }, { 200, true }, { 100, true }, { 0, true } };
    QCOMPARE(seen, due);
}

void tst_Faults::noNitrogenChargeFloorsBraking_data()
{
    QTest::addColumn<QString>("action"); // the brake item is chosen after "Off" each time
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("acc");
    QTest::addColumn<int>("endAcc");

    QTest::newRow("push: 300 a click, down to 0") << "brakes.push30" << 2 << 500 << 0;
    QTest::newRow("push: 900 to 0 in three") << "brakes.push30" << 3 << 900 << 0;
    QTest::newRow("hard, engine stopped: 100 a choice to 0") << "brake = Hard" << 3 << 200 << 0;
    QTest::newRow("soft, engine stopped: 50 a choice to 0") << "brake = Soft" << 3 << 100 << 0;
}

void tst_Faults::noNitrogenChargeFloorsBraking()
{
    QFETCH(QString, action);
    QFETCH(int, times);
    QFETCH(int, acc);
    QFETCH(int, endAcc);
    Model model;
    TfrmMain *f = model.frm;
    // The rule alone, without the bleed-down of setting it at rest.
    f->Faults.set(Fault::NoNitrogenCharge);
    f->Faults.takeEffect();
    setPressures(f, acc, 2500);
    for (int i = 0; i < times; ++i) {
        if (action.startsWith(QLatin1String("brake =")))
            perform(model, { "brake = Off" });
        perform(model, { action });
    }
    QCOMPARE(f->AccPressure, endAcc);
}

void tst_Faults::pumpDriveFailed_data()
{
    QTest::addColumn<int>("setAtTick"); // 0: before the engine starts
    QTest::addColumn<int>("clearAtTick"); // NoTime: never
    QTest::addColumn<int>("endPressure"); // after ten ticks

    QTest::newRow("set before the start: stays at 400") << 0 << NoTime << 400;
    QTest::newRow("set after five ticks: holds 900") << 5 << NoTime << 900;
    QTest::newRow("cleared after four ticks: rises from there") << 0 << 4 << 1000;
}

void tst_Faults::pumpDriveFailed()
{
    QFETCH(int, setAtTick);
    QFETCH(int, clearAtTick);
    QFETCH(int, endPressure);
    SilentModel model;
    TfrmMain *f = model.frm;
    model.choose(f->rgrGear, GearItem::Drive); // slow levelling: no trembling among the supply pipes
    setPressures(f, 400, 400);
    f->SwitchWarningLampsOn();
    if (setAtTick == 0)
        f->SetFault(Fault::PumpDriveFailed);
    model.click(f->btnStartEngine);
    for (int tick = 1; tick <= 10; ++tick) {
        const bool failed = f->Faults.fault() == Fault::PumpDriveFailed;
        const int pumpSize = f->PumpSize;
        const bool litBefore = lampsLit(f);
        const auto before = model.allMarkerPositions();
        model.clock.advance(PumpTickMs);
        const auto moved = Model::movedPipes(before, model.allMarkerPositions());
        const QByteArray where = "tick " + QByteArray::number(tick);
        // Failed: no pulse, no flow, no pressure; lit lamps stay lit.
        QVERIFY2(moved.empty() == failed, where);
        QVERIFY2((f->PumpSize == pumpSize) == failed, where);
        QVERIFY2(lampsLit(f) == litBefore || !failed, where);
        if (tick == setAtTick)
            f->SetFault(Fault::PumpDriveFailed);
        if (tick == clearAtTick)
            f->SetFault(Fault::None);
    }
    QCOMPARE(f->AccPressure, endPressure);
    QCOMPARE(f->SystemPressure, endPressure);
    // Braking draws pressure as usual.
    if (f->Faults.fault() == Fault::PumpDriveFailed) {
        model.choose(f->BrakePedal, BrakeItem::Hard);
        QCOMPARE(f->AccPressure, endPressure - 500);
    }
}

void tst_Faults::solenoidStuck_data()
{
    QTest::addColumn<QString>(
        "when"); // "before" the engine starts, "during" fast levelling, "passes": in its passes
    QTest::addColumn<bool>("clearAfter");

    QTest::newRow("set before the start") << "before" << false;
    QTest::newRow("set in fast levelling") << "during" << false;
    QTest::newRow("set inside the levelling passes") << "passes" << false;
    QTest::newRow("set, then cleared: fast again") << "during" << true;
}

void tst_Faults::solenoidStuck()
{
    QFETCH(QString, when);
    QFETCH(bool, clearAfter);
    SilentModel model;
    TfrmMain *f = model.frm;
    if (when == QLatin1String("before"))
        f->SetFault(Fault::SolenoidStuck);
    if (when == QLatin1String("passes"))
        model.clock.scheduleAfter(0, [f] { f->SetFault(Fault::SolenoidStuck); });
    model.click(f->btnStartEngine); // gear in P/N: the solenoid is signalled
    model.choose(f->Doors, DoorsItem::Open);
    if (when == QLatin1String("during"))
        f->SetFault(Fault::SolenoidStuck);
    model.clock.advance(100);

    // The signal reaches the valve, the valve does not move: the wires red, the solenoid silver, slow.
    QCOMPARE(f->GearShiftWireColor, tk::clRed);
    QCOMPARE(f->InteriorLightsWireColor, tk::clRed);
    QCOMPARE(f->SolenoidColor, tk::clSilver);
    QVERIFY(f->SlowLevelling && !f->FastLevelling);
    QCOMPARE(f->lblLevelling->text(), QStringLiteral("Slow"));
    QVERIFY(!f->HCTimer->Enabled());
    model.clock.clearSleeps();
    model.choose(f->BootLoad, BootLoadItem::Light);
    QCOMPARE(model.clock.sleeps(), std::vector<int>(6, 300));

    if (!clearAfter)
        return;
    f->SetFault(Fault::None);
    QCOMPARE(f->SolenoidColor, tk::clRed);
    QVERIFY(f->FastLevelling && !f->SlowLevelling);
    QCOMPARE(f->lblLevelling->text(), QStringLiteral("Fast"));
    QVERIFY(f->HCTimer->Enabled());
}

void tst_Faults::rightHCVJammed_data()
{
    QTest::addColumn<int>("setAtStep"); // 0: before the load
    QTest::addColumn<int>("rightHeight"); // where the right piston stays

    QTest::newRow("set before the load: the right piston stays down") << 0 << 0;
    QTest::newRow("set inside the load: it stays where it stood") << 3 << 6;
}

void tst_Faults::rightHCVJammed()
{
    QFETCH(int, setAtStep);
    QFETCH(int, rightHeight);
    SilentModel model;
    TfrmMain *f = model.frm;
    model.choose(f->rgrGear, GearItem::Drive);
    model.click(f->btnStartEngine);
    if (setAtStep == 0)
        f->SetFault(Fault::RightHCVJammed);
    else
        model.clock.scheduleAfter(300 * setAtStep - 1, [f] { f->SetFault(Fault::RightHCVJammed); });
    model.choose(f->BootLoad, BootLoadItem::High);
    // The left side levels as it does without a fault.
    QCOMPARE(f->LeftRamPiston->Height(), 22);
    QCOMPARE(f->PistonHeight, 22);
    QCOMPARE(f->RightRamPiston->Height(), rightHeight);
    // After the jam, the right valve's pipes stand still while the left's move on.
    const auto jammed = model.allMarkerPositions();
    model.choose(f->BootLoad, BootLoadItem::Light);
    const PipeSet moved = Model::movedPipes(jammed, model.allMarkerPositions());
    QVERIFY(!containsAny(moved, RightHCVPipes));
    QVERIFY(containsAny(moved, { LeftHCVToRam, LeftHCVReturn1 }));
    QCOMPARE(f->RightRamPiston->Height(), rightHeight);
    QCOMPARE(f->LeftRamPiston->Height(), 10);
    // Freed, the right piston follows the left again.
    f->SetFault(Fault::None);
    QCOMPARE(f->RightRamPiston->Height(), 10);
    const auto freed = model.allMarkerPositions();
    model.choose(f->BootLoad, BootLoadItem::Empty);
    QVERIFY(containsAny(Model::movedPipes(freed, model.allMarkerPositions()), RightHCVPipes));
    QCOMPARE(f->RightRamPiston->Height(), 0);
}

void tst_Faults::gValveStuckOpen()
{
    // The pipes a working "Soft" moves are what a stuck G-valve lets "Hard" move, in the application and in
    // the held brake's vibration; a working "Hard" moves fewer.
    const auto pipesMoved = [](Fault fault, BrakeItem item, bool vibration) {
        SilentModel model;
        TfrmMain *f = model.frm;
        model.choose(f->rgrGear, GearItem::Drive);
        model.click(f->btnStartEngine);
        f->TimerPump->setEnabled(false); // its tick would move the supply pipes among the brake's
        f->SetFault(fault);
        auto before = model.allMarkerPositions();
        model.choose(f->BrakePedal, item);
        if (vibration) {
            before = model.allMarkerPositions();
            model.clock.advance(item == BrakeItem::Hard ? 50 : 100);
        }
        return Model::movedPipes(before, model.allMarkerPositions());
    };
    for (bool vibration : { false, true }) {
        const PipeSet soft = pipesMoved(Fault::None, BrakeItem::Soft, vibration);
        QCOMPARE(pipeNames(pipesMoved(Fault::GValveStuckOpen, BrakeItem::Hard, vibration)), pipeNames(soft));
        QVERIFY(pipesMoved(Fault::None, BrakeItem::Hard, vibration).size() < soft.size());
    }
}

void tst_Faults::menuSetsHidesAndReveals()
{
    Model model;
    TfrmMain *f = model.frm;
    QCOMPARE(f->Faults1->title(), QStringLiteral("F&aults"));
    QVERIFY(f->FaultItems[0]->isChecked());
    QVERIFY(f->FaultGroup->isExclusive());

    f->FaultItems[std::size_t(Fault::GValveStuckOpen)]->trigger();
    QCOMPARE(f->Faults.fault(), Fault::GValveStuckOpen);
    QCOMPARE(faultMarks(f), 1);

    // A hidden fault: one of the five, the menu shows only that one is hidden.
    f->HiddenFault1->trigger();
    QVERIFY(f->Faults.fault() != Fault::None && f->Faults.hidden());
    QVERIFY(f->HiddenFault1->isChecked());
    for (QAction *item : f->FaultItems)
        QVERIFY(!item->isChecked());
    QCOMPARE(faultMarks(f), 2);

    // Revealed: the message names it, its symptoms and its cause, and the menu shows it.
    const Fault hidden = f->Faults.fault();
    QString shown;
    model.clock.scheduleAfter(0, [&] {
        if (QMessageBox *box = openMessageBox()) {
            shown = box->text();
            box->accept();
        }
    });
    f->RevealFault1->trigger();
    const QString name = f->FaultItems[std::size_t(hidden)]->text().remove(QLatin1Char('&'));
    QVERIFY2(shown.contains(name), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Symptoms:")) && shown.contains(QStringLiteral("Cause:")));
    QVERIFY(f->FaultItems[std::size_t(hidden)]->isChecked() && !f->Faults.hidden());

    f->FaultItems[0]->trigger();
    QCOMPARE(f->Faults.fault(), Fault::None);
    QCOMPARE(faultMarks(f), 3);
    // Choosing the fault set already is no change.
    f->FaultItems[0]->trigger();
    QCOMPARE(faultMarks(f), 3);
}

// The hidden fault is any of the five, never "No fault"; hiding the fault that is set openly hides it, which
// the chart marks as a change (it does not say which).
void tst_Faults::hiddenFaultIsAnyOfTheFive()
{
    Model model;
    TfrmMain *f = model.frm;
    QSet<Fault> picked;
    for (int pick = 0; pick < 200; ++pick) {
        f->HiddenFault1->trigger();
        QVERIFY(f->Faults.hidden());
        picked << f->Faults.fault();
        f->FaultItems[0]->trigger();
    }
    QCOMPARE(picked,
        (QSet<Fault> { Fault::NoNitrogenCharge, Fault::PumpDriveFailed, Fault::SolenoidStuck,
            Fault::RightHCVJammed, Fault::GValveStuckOpen }));

    QRandomGenerator ahead = f->HiddenFaultChoice;
    const Fault next = Fault(1 + ahead.bounded(FaultCount));
    f->FaultItems[std::size_t(next)]->trigger();
    const int marks = faultMarks(f);
    f->HiddenFault1->trigger();
    QCOMPARE(f->Faults.fault(), next);
    QVERIFY(f->Faults.hidden() && f->HiddenFault1->isChecked());
    QCOMPARE(faultMarks(f), marks + 1);
}

void tst_Faults::resetKeepsTheFault_data()
{
    QTest::addColumn<bool>("insideTheBleedDown"); // else with the engine running

    QTest::newRow("reset with the engine running") << false;
    QTest::newRow("reset inside the bleed-down") << true;
}

void tst_Faults::resetKeepsTheFault()
{
    QFETCH(bool, insideTheBleedDown);
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    f->SetFault(Fault::NoNitrogenCharge);
    model.clock.advance(2000);
    if (insideTheBleedDown) {
        model.clock.scheduleAfter(300, [f] { f->ResetModel(); });
        model.click(f->btnStartEngine); // the stop, whose bleed-down the reset ends
        model.clock.advance(5000);
    } else {
        f->ResetModel();
    }
    // The start state's 1000 psi, under the fault, bleeds to 0; the fault stays set.
    QCOMPARE(f->Faults.fault(), Fault::NoNitrogenCharge);
    QVERIFY(f->FaultItems[std::size_t(Fault::NoNitrogenCharge)]->isChecked());
    QCOMPARE(f->AccPressure, 0);
    QCOMPARE(f->SystemPressure, 0);
    QVERIFY(lampsLit(f));
}

void tst_Faults::menuDoesNothingOnceClosed_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("another fault") << "GValveStuckOpen1";
    QTest::newRow("no fault") << "NoFault1";
    QTest::newRow("a hidden fault") << "HiddenFault1";
    QTest::newRow("the reveal") << "RevealFault1";
}

void tst_Faults::menuDoesNothingOnceClosed()
{
    // A choice delivered while the window closes (from a handler's message processing) finds it closing.
    QFETCH(QString, item);
    Model model;
    TfrmMain *f = model.frm;
    f->SetFault(Fault::SolenoidStuck);
    model.closeWindow();
    QVERIFY(f->Closing);
    const int marks = faultMarks(f), messages = model.clock.modalsClosedByDefault();
    auto *action = f->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(f->Faults.fault(), Fault::SolenoidStuck);
    QVERIFY(!f->Faults.hidden());
    QCOMPARE(faultMarks(f), marks);
    QCOMPARE(model.clock.modalsClosedByDefault(), messages);
}

void tst_Faults::revealOutlivesTheWindowItOpensOver()
{
    // The message belongs to the active window, here the chart; the chart closed and freed while the message
    // is open (by its deferred deletion in a handler's message processing) frees the message with it.
    Model model;
    TfrmMain *f = model.frm;
    f->PressureChart1->trigger();
    QPointer<QWidget> chart = f->pressureChart();
    QVERIFY(chart);
    QApplication::setActiveWindow(chart);
    bool overTheChart = false;
    model.clock.scheduleAfter(0, [&] {
        const QMessageBox *box = openMessageBox();
        overTheChart = box && box->parentWidget() == chart;
        delete chart.data();
    });
    f->RevealFault1->trigger();
    QVERIFY(overTheChart);
    QVERIFY(!chart && !openMessageBox());
}

void tst_Faults::faultChosenWhilePausedWaitsForTime_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("fault"); // its item in the menu, 0 = "No fault"
    QTest::addColumn<bool>(
        "stepShows"); // the first step after the choice shows a change: its effect, or a tick

    QTest::newRow("no charge at rest: the bleed-down to 0") << QStringList {} << 1 << true;
    QTest::newRow("charge back at 0 psi")
        << QStringList { "fault = No nitrogen charge", "wait = 250" } << 0 << false;
    QTest::newRow("pump drive failed in the build-up")
        << QStringList { "engine.start", "wait = 1000" } << 2 << true;
    QTest::newRow("pump drive back") << QStringList { "fault = Pump drive failed", "engine.start",
        "wait = 1000" } << 0 << true;
    QTest::newRow("solenoid stuck in fast levelling: released")
        << QStringList { "engine.start", "wait = 3500" } << 3 << true;
    QTest::newRow("solenoid freed: fast levelling again")
        << QStringList { "fault = Solenoid stuck", "engine.start", "wait = 3500" } << 0 << true;
    QTest::newRow("right valve freed: the right piston joins the left") << QStringList { "engine.start",
        "wait = 3500", "fault = Right HCV jammed", "load = High", "wait = 2000" }
                                                                        << 0 << true;
    QTest::newRow("G-valve stuck under a held \"Hard\"")
        << QStringList { "engine.start", "wait = 3500", "brake = Hard", "wait = 500" } << 5 << true;
}

// A fault chosen while paused is taken at once in the menu and the chart's mark, and what it sets going waits
// for time: nothing moves over a long pause, a step lets it begin, and the resumed run ends where the same
// choice made without a pause leads.
void tst_Faults::faultChosenWhilePausedWaitsForTime()
{
    QFETCH(QStringList, setup);
    QFETCH(int, fault);
    QFETCH(bool, stepShows);
    constexpr qint64 LongMs = 600'000, SettleMs = 8'000;
    const auto run = [&](bool paused, QStringList &end) {
        SilentModel model;
        TfrmMain *f = model.frm;
        perform(model, setup);
        const qint64 endUs = model.clock.modelNowUs() + SettleMs * 1000;
        if (!paused) {
            f->FaultItems.at(fault)->trigger();
        } else {
            f->Pause1->trigger();
            const QStringList before = shownState(model);
            model.clock.scheduleAfter(0, [&, f] {
                f->FaultItems.at(fault)->trigger();
                QCOMPARE(f->Faults.fault(), Fault(fault)); // the effect went on after the resume
            });
            model.clock.scheduleAfter(1, [&, f] {
                QVERIFY(f->FaultItems.at(fault)->isChecked());
                QCOMPARE(faultMarks(f), 1 + int(setup.filter(QStringLiteral("fault =")).size()));
            });
            model.clock.scheduleAfter(LongMs, [&, f, before] {
                QCOMPARE(shownState(model), before);
                f->Step1->trigger();
            });
            model.clock.scheduleAfter(
                LongMs + 1, [&, before] { QCOMPARE(shownState(model) != before, stepShows); });
            model.clock.scheduleAfter(2 * LongMs, [f] { f->Pause1->trigger(); });
        }
        model.clock.advanceUntil(
            [&] { return model.clock.modelNowUs() >= endUs && !model.clock.hasScheduledActions(); },
            3 * LongMs);
        QVERIFY(!model.clock.paused());
        QCOMPARE(model.clock.pausesEndedByDefault(), 0);
        end = shownState(model);
    };
    QStringList unpaused, resumed;
    run(false, unpaused);
    run(true, resumed);
    QCOMPARE(resumed, unpaused);
}
QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
