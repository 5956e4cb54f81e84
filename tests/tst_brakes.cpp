// The brake selector: application with and without the engine, vibration of a held brake, the release.
#include "support/model.h"
#include "support/pipesets.h"

#include <QPointer>
#include <QSlider>
#include <QTest>

using enum Pipe;
using enum BrakeItem;

namespace {

// The brake pipes by the part of the circuit they belong to.
const PipeSet FrontSupply = { FrontValveToRatTrap1, FrontValveToRatTrap2, FrontValveToRatTrap3 };
const PipeSet FrontCalipers = { RatTrapToFrontCalipers1, RatTrapToFrontCalipers2, RatTrapToFrontLeftCaliper1,
    RatTrapToFrontLeftCaliper2, RatTrapToFrontRightCaliper1, RatTrapToFrontRightCaliper2 };
// These inlets stay still while Hard is applied, yet swing in the vibration on Hard. On Soft they
// move in both.
const PipeSet GValveInlets = { RatTrapToGValve1, RatTrapToGValve2 };
// On Hard these pipes move neither in the application nor in the vibration, so a marker moving
// here tells Soft from Hard. The release moves them whichever item was held.
const PipeSet BeyondGValve = { GValveToRearWheels1, GValveToRearWheels2, GValveToRearUpperCalipers3,
    RatTrapToRearUpperRightCaliper, GValveToLeftCaliper1, GValveToLeftCaliper2 };
const PipeSet RearPower = { RearValveToRatTrap1, RearValveToRatTrap2, RatTrapToFrontWheelRearCalipers1,
    RatTrapToFrontWheelRearCalipers2, RatTrapToFrontWheelRearCalipers3, RatTrapToFrontWheelRearCalipers4,
    RatTrapToRightFrontWheelRearCalipers1, RatTrapToRightFrontWheelRearCalipers2,
    RatTrapToLeftFrontWheelRearCalipers1, RatTrapToLeftFrontWheelRearCalipers2 };
const PipeSet Master = { ReservoirToMaster1, ReservoirToMaster2, ReservoirToMaster3,
    RatTrapToRearSystemCalipers1, RatTrapToRearSystemCalipers2, RatTrapToRightRearWheelLowerCaliper1,
    RatTrapToRightRearWheelLowerCaliper2, RatTrapToRearWheelLowerCalipers,
    RatTrapToLeftRearWheelLowerCaliper };
// No application and no vibration moves these pipes, so a moved marker here is proof that a
// release step ran.
const PipeSet Returns = { FrontRatTrapToReservoir1, FrontRatTrapToReservoir2, FrontRatTrapToReservoir3,
    FrontRatTrapToReservoir4, FrontRatTrapToReservoir5, RearRatTrapToReservoir1, RearRatTrapToReservoir2,
    RearRatTrapToReservoir3, RearRatTrapToReservoir4 };

// The expected sets are built from the circuit parts, so a pipe put into another part changes the
// application, vibration and release expectations together.
const PipeSet AppliedOnHard = joined({ FrontSupply, FrontCalipers, RearPower, Master });
const PipeSet AppliedOnSoft = joined({ AppliedOnHard, GValveInlets, BeyondGValve });
const PipeSet VibratedOnHard = joined({ AppliedOnHard, GValveInlets });
const PipeSet VibratedOnSoft = AppliedOnSoft;
// The release leaves the front supply's first and last pipe still.
const PipeSet Released = joined(
    { { FrontValveToRatTrap2 }, FrontCalipers, GValveInlets, BeyondGValve, RearPower, Master, Returns });

// In a release the return pipes run with their flow while the others are pushed back against
// theirs. singleSteps asks here which of the two to expect.
bool isReturnPipe(Pipe pipe)
{
    return std::find(Returns.begin(), Returns.end(), pipe) != Returns.end();
}

// A pipe long enough that its first marker does not wrap in a whole application.
constexpr Pipe StepCounter = FrontValveToRatTrap1;
// Release steps show on a return pipe, which nothing else moves.
constexpr Pipe ReleaseCounter = FrontRatTrapToReservoir5;

// Puts both pressures at the same value without starting a pump, so later changes of pressure in a
// test come from the brake alone. The labels are not redrawn, which is why engineRunning still
// reads 1000 on them after a start at 2500.
void runEngineAt(Model &model, int pressure)
{
    // The engine handlers are not part of this suite: the running engine is the state they leave.
    model.frm->EngineRunning = true;
    model.frm->AccPressure = pressure;
    model.frm->SystemPressure = pressure;
}

} // namespace

// Qt Test runs the private slots in turn and feeds each one the rows of the slot with the same
// name and the ending _data. Each run builds its own Model, so no test depends on what an earlier
// one left behind.
class tst_Brakes : public QObject {
    Q_OBJECT
private slots:
    void singleSteps_data();
    void singleSteps();
    void engineStopped_data();
    void engineStopped();
    void engineRunning_data();
    void engineRunning();
    void hardToSoftWhileHeld();
    void release_data();
    void release();
    void choosingTheSelectedItemDoesNothing();
    void choiceDuringApplication_data();
    void choiceDuringApplication();
};

enum class Movement { Application, Vibration, Release };
// Release is a way of its own because it is mixed: the direction depends on whether the pipe is a
// return pipe.
enum class Way { WithFlow, AgainstFlow, Release };
// Test columns carry their values by meta type, so the enums are declared to Qt at namespace
// scope, after their definitions and before the first addColumn that uses them.
Q_DECLARE_METATYPE(Movement)
Q_DECLARE_METATYPE(Way)

void tst_Brakes::singleSteps_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<Movement>("movement");
    // Matters to the vibration rows: phase 0 swings against the flow and phase 1 with it. The
    // other rows just pass 0.
    QTest::addColumn<int>("phase");
    QTest::addColumn<PipeSet>("moved");
    QTest::addColumn<Way>("way");

    QTest::newRow("application on Hard")
        << int(Hard) << Movement::Application << 0 << AppliedOnHard << Way::WithFlow;
    QTest::newRow("application on Soft")
        << int(Soft) << Movement::Application << 0 << AppliedOnSoft << Way::WithFlow;
    QTest::newRow("vibration on Hard, phase 0")
        << int(Hard) << Movement::Vibration << 0 << VibratedOnHard << Way::AgainstFlow;
    QTest::newRow("vibration on Hard, phase 1")
        << int(Hard) << Movement::Vibration << 1 << VibratedOnHard << Way::WithFlow;
    QTest::newRow("vibration on Soft, phase 0")
        << int(Soft) << Movement::Vibration << 0 << VibratedOnSoft << Way::AgainstFlow;
    QTest::newRow("vibration on Soft, phase 1")
        << int(Soft) << Movement::Vibration << 1 << VibratedOnSoft << Way::WithFlow;
    QTest::newRow("release on Off") << int(Off) << Movement::Release << 0 << Released << Way::Release;
    // The same pipes as with Off selected: a release step does not depend on the item the selector
    // shows.
    QTest::newRow("release on Hard") << int(Hard) << Movement::Release << 0 << Released << Way::Release;
}

// One step of each movement from the markers' starting places: which pipes move, and which way.
void tst_Brakes::singleSteps()
{
    QFETCH(int, item);
    QFETCH(Movement, movement);
    QFETCH(int, phase);
    QFETCH(PipeSet, moved);
    QFETCH(Way, way);

    Model model;
    TfrmMain *f = model.frm;
    model.choose(f->BrakePedal, item); // engine stopped: no marker moves
    QCOMPARE(f->BrakePedal->ItemIndex(), item);
    f->BrakeVibratePhase = phase;
    // Starts the release window now, so that the direct call of the timer handler below falls
    // inside it. A tick past the window would end the release without moving a marker. The cast is
    // needed because the tick count is unsigned and the field is signed.
    f->BrakeReleaseTime = std::int32_t(tk::GetTickCount());

    const auto before = model.allMarkerPositions();
    switch (movement) {
    case Movement::Application:
        f->MoveBrakeCircuitBubbles();
        break;
    case Movement::Vibration:
        f->VibrateBrakeBubbles();
        // Each vibration step flips the phase between 0 and 1, which makes the next step go the
        // other way.
        QCOMPARE(f->BrakeVibratePhase, 1 - phase);
        break;
    case Movement::Release:
        f->TimerBrakesOffTimer(f->TimerBrakesOff);
        break;
    }
    const auto after = model.allMarkerPositions();

    QCOMPARE(pipeNames(Model::movedPipes(before, after)), pipeNames(moved));
    for (Pipe pipe : moved) {
        const FlowDirection flow = rowOf(pipe).flow;
        // Example: in a release FrontRatTrapToReservoir5 is a return pipe and must move along its
        // own flow, while FrontValveToRatTrap2 is none and must move by one step of the reversed
        // flow.
        const bool withFlow = way == Way::WithFlow || (way == Way::Release && isReturnPipe(pipe));
        QVERIFY2(firstMarkerShift(before, after, pipe) == oneStep(withFlow ? flow : Reversed(flow)),
            rowOf(pipe).name);
    }
}

// With the engine stopped Hard takes 100 and Soft 50 from each pressure, but braking does not take
// the accumulator below 1000. Hard from 1050 would leave 950, so the accumulator stops at 1000
// while the system does go to 950.
void tst_Brakes::engineStopped_data()
{
    QTest::addColumn<int>("acc");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("accAfter");
    QTest::addColumn<int>("systemAfter");
    // In these rows Hard lights the lamps whenever the accumulator ends at 1000 or less. Soft
    // lights them just where it brings the accumulator down to 1000 from above. Starting at 1000
    // or lower, it leaves them off.
    QTest::addColumn<bool>("lampsOn");

    QTest::newRow("Hard from 1000") << 1000 << 1000 << int(Hard) << 1000 << 900 << true;
    QTest::newRow("Soft from 1000") << 1000 << 1000 << int(Soft) << 1000 << 950 << false;
    QTest::newRow("Hard from 1050, raised to 1000") << 1050 << 1050 << int(Hard) << 1000 << 950 << true;
    QTest::newRow("Soft from 1050") << 1050 << 1050 << int(Soft) << 1000 << 1000 << true;
    QTest::newRow("Hard from 2500") << 2500 << 2500 << int(Hard) << 2400 << 2400 << false;
    QTest::newRow("Soft from 2500") << 2500 << 2500 << int(Soft) << 2450 << 2450 << false;
    // Hard takes its full 100 from the system pressure without a lower bound, whereas Soft leaves
    // a system pressure of 0 alone.
    QTest::newRow("Hard at system 50 goes below 0") << 1000 << 50 << int(Hard) << 1000 << -50 << true;
    QTest::newRow("Soft at system 0 stays") << 1000 << 0 << int(Soft) << 1000 << 0 << false;
    // Braking never adds stored pressure: below the static charge the accumulator stays where it is.
    QTest::newRow("Hard below the static charge keeps it") << 500 << 500 << int(Hard) << 500 << 400 << true;
    QTest::newRow("Hard just below the static charge keeps it")
        << 950 << 2000 << int(Hard) << 950 << 1900 << true;
    QTest::newRow("Soft below the static charge leaves it") << 500 << 500 << int(Soft) << 500 << 450 << false;
}

void tst_Brakes::engineStopped()
{
    QFETCH(int, acc);
    QFETCH(int, system);
    QFETCH(int, item);
    QFETCH(int, accAfter);
    QFETCH(int, systemAfter);
    QFETCH(bool, lampsOn);

    Model model;
    TfrmMain *f = model.frm;
    f->AccPressure = acc;
    f->SystemPressure = system;
    // Setting the fields redraws nothing, so the display is first brought to the row's pressures.
    // The checks below then start from a display that agrees with the fields.
    f->ShowAccPressure();
    f->ShowSystemPressure();
    const auto before = model.allMarkerPositions();

    model.choose(f->BrakePedal, item);

    QCOMPARE(f->AccPressure, accAfter);
    QCOMPARE(f->SystemPressure, systemAfter);
    QCOMPARE(f->lblAccumulatorPressure->text(), QString::number(accAfter));
    QCOMPARE(f->lblSystemPressure->text(), QString::number(systemAfter));
    QCOMPARE(f->barAccPressure->value(), accAfter / 100);
    // Integer division drops the remainder: 2450 shows as 24. A system pressure of -50 already
    // divides to 0, and the lower bound keeps the expected bar at 0 for larger negative values
    // too.
    QCOMPARE(f->barSystemPressure->value(), std::max(0, systemAfter / 100));
    for (tk::TShape *circle : { f->FrontAcc, f->RearAcc }) {
        QCOMPARE(circle->Width(), accAfter / 100);
        QCOMPARE(circle->Height(), accAfter / 100);
    }
    QCOMPARE(f->WarningLampsOff, !lampsOn);
    // Lit and unlit lamps are separate widgets, so one of each pair must be hidden. isHidden tells
    // the widget's own state even when its window is not on screen, which isVisible would not.
    QCOMPARE(f->FrontAccWarningLampOn->isHidden(), !lampsOn);
    QCOMPARE(f->RearAccWarningLampOn->isHidden(), !lampsOn);
    QCOMPARE(f->FrontAccWarningLampOff->isHidden(), lampsOn);
    QCOMPARE(f->RearAccWarningLampOff->isHidden(), lampsOn);

    QVERIFY(Model::movedPipes(before, model.allMarkerPositions()).empty());
    QVERIFY(model.clock.sleeps().empty());
    QVERIFY(!f->TimerBrake->Enabled());
    // One second is longer than either vibration interval, 50 or 100 ms, so a vibration started by
    // mistake would have moved markers by now.
    model.clock.advance(1000);
    QVERIFY(Model::movedPipes(before, model.allMarkerPositions()).empty());
}

void tst_Brakes::engineRunning_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("drop");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("sleeps");
    QTest::addColumn<int>("interval");
    QTest::addColumn<PipeSet>("applied");
    QTest::addColumn<PipeSet>("vibrated");
    // Hard starts from phase 0 and Soft from phase 1, so both first directions of the vibration
    // are covered.
    QTest::addColumn<int>("startPhase");

    QTest::newRow("Hard") << int(Hard) << 500 << 6 << QList<int> {} << 50 << AppliedOnHard << VibratedOnHard
                          << 0;
    QTest::newRow("Soft") << int(Soft) << 300 << 4 << QList<int> { 40, 40, 40, 40 } << 100 << AppliedOnSoft
                          << VibratedOnSoft << 1;
}

void tst_Brakes::engineRunning()
{
    QFETCH(int, item);
    QFETCH(int, drop);
    QFETCH(int, steps);
    QFETCH(QList<int>, sleeps);
    QFETCH(int, interval);
    QFETCH(PipeSet, applied);
    QFETCH(PipeSet, vibrated);
    QFETCH(int, startPhase);

    Model model;
    TfrmMain *f = model.frm;
    runEngineAt(model, 2500);
    // Set before the application to show that applying the brake does not reset the phase: the
    // first swing below still depends on it.
    f->BrakeVibratePhase = startPhase;
    const auto start = model.allMarkerPositions();

    model.choose(f->BrakePedal, item);

    QCOMPARE(f->AccPressure, 2500 - drop);
    QCOMPARE(f->SystemPressure, 2500 - drop);
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1000")); // shown by the next pump tick
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("1000"));
    const auto afterApplication = model.allMarkerPositions();
    QCOMPARE(pipeNames(Model::movedPipes(start, afterApplication)), pipeNames(applied));
    // The shift of this one marker counts the steps: 2 pixels each, so 12 for the six steps of
    // Hard and 8 for the four of Soft.
    QCOMPARE(firstMarkerShift(start, afterApplication, StepCounter), steps * oneStep(FlowDirection::Down));
    QCOMPARE(QList<int>(model.clock.sleeps().begin(), model.clock.sleeps().end()), sleeps);
    QVERIFY(f->TimerBrake->Enabled());
    QCOMPARE(f->TimerBrake->Interval(), interval);
    QVERIFY(!f->TimerBrakesOff->Enabled());

    // The vibration: one step per interval, continuing the alternation from the stored phase.
    model.clock.advance(interval - 1);
    // The interval counts from the end of the application. For Soft that is after its four pauses
    // of 40 ms, not from the click.
    QVERIFY(Model::movedPipes(afterApplication, model.allMarkerPositions()).empty());
    model.clock.advance(1);
    const auto firstSwing = model.allMarkerPositions();
    QCOMPARE(pipeNames(Model::movedPipes(afterApplication, firstSwing)), pipeNames(vibrated));
    // Phase 0 swings against the flow, so this downward pipe shifts by -2 first and by +2 at the
    // next tick. Two swings cancel out and bring the phase back to where it started.
    const int firstWay = startPhase == 0 ? -1 : 1;
    QCOMPARE(firstMarkerShift(afterApplication, firstSwing, StepCounter), firstWay * 2);
    model.clock.advance(interval);
    QCOMPARE(firstMarkerShift(firstSwing, model.allMarkerPositions(), StepCounter), -firstWay * 2);
    QCOMPARE(f->BrakeVibratePhase, startPhase);

    // Held for a while: only the vibrating pipes ever move.
    model.clock.advance(20 * interval);
    // Compared with the start rather than with the last swing, so pipes moved by the application
    // are allowed as well as those that vibrate.
    for (Pipe pipe : Model::movedPipes(start, model.allMarkerPositions()))
        QVERIFY2(std::find(applied.begin(), applied.end(), pipe) != applied.end()
                || std::find(vibrated.begin(), vibrated.end(), pipe) != vibrated.end(),
            rowOf(pipe).name);
}

// A second application with no release in between, then the faster-period vibration becomes the slower one.
void tst_Brakes::hardToSoftWhileHeld()
{
    Model model;
    TfrmMain *f = model.frm;
    runEngineAt(model, 2500);
    model.choose(f->BrakePedal, Hard);
    // Two swings of the Hard vibration, at 50 and 100 ms, so the markers are back where the
    // application left them when Soft is chosen.
    model.clock.advance(120);
    model.clock.clearSleeps();
    const auto held = model.allMarkerPositions();

    model.choose(f->BrakePedal, Soft);

    // Each application takes its own drop, 500 and then 300, so 1700 is left. Going from one item
    // to the other gives nothing back.
    QCOMPARE(f->AccPressure, 2500 - 500 - 300);
    QCOMPARE(f->SystemPressure, 2500 - 500 - 300);
    QCOMPARE(pipeNames(Model::movedPipes(held, model.allMarkerPositions())), pipeNames(AppliedOnSoft));
    QCOMPARE(model.clock.sleeps(), (std::vector<int> { 40, 40, 40, 40 }));
    QVERIFY(!f->TimerBrakesOff->Enabled());
    QVERIFY(f->TimerBrake->Enabled());
    QCOMPARE(f->TimerBrake->Interval(), 100);
    model.clock.advance(1000);
    // Return pipes that stay still for a whole second show that moving from Hard to Soft opened no
    // release window.
    for (Pipe pipe : Returns)
        QCOMPARE(model.markerPositions(pipe), held[std::size_t(pipe)]);
}

void tst_Brakes::release_data()
{
    QTest::addColumn<bool>("engineRunning");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("tickCounterWraps");

    QTest::newRow("Hard held, engine running") << true << int(Hard) << false;
    QTest::newRow("Soft held, engine running") << true << int(Soft) << false;
    QTest::newRow("engine stopped") << false << int(Soft) << false;
    QTest::newRow("tick counter wraps inside the window") << true << int(Hard) << true;
}

void tst_Brakes::release()
{
    QFETCH(bool, engineRunning);
    QFETCH(int, item);
    QFETCH(bool, tickCounterWraps);

    Model model;
    TfrmMain *f = model.frm;
    if (engineRunning)
        runEngineAt(model, 2500);
    model.choose(f->BrakePedal, item);
    // Leaves the vibration between two ticks: the next would come 20 ms later on Hard and 70 ms
    // later on Soft. Both fall inside the release window, where a vibration left running would
    // show.
    model.clock.advance(230);
    // At the release the count stands 300 below its maximum, and 999 ms later it reads 698. The
    // elapsed time comes out as 999 only if the subtraction wraps at 32 bits. Comparing the two
    // counts directly would end the window wrongly.
    if (tickCounterWraps) // the counter wraps 301 ms after the release
        model.clock.setTickBase(quint32(0xFFFFFFFFu - 300u - quint32(model.clock.now())));
    const auto held = model.allMarkerPositions();

    model.choose(f->BrakePedal, Off);

    QCOMPARE(quint32(f->BrakeReleaseTime), tk::GetTickCount());
    QVERIFY(!f->TimerBrake->Enabled());
    QVERIFY(f->TimerBrakesOff->Enabled());
    // Choosing Off moves no marker by itself: the first release step waits for the timer.
    QVERIFY(Model::movedPipes(held, model.allMarkerPositions()).empty());

    model.clock.advance(999);
    const auto released = model.allMarkerPositions();
    // The vibration stopped at once: the front supply's still pipes stay where they were held.
    QCOMPARE(pipeNames(Model::movedPipes(held, released)), pipeNames(Released));
    // Four steps, at 200, 400, 600 and 800 ms. The fifth tick falls on 1000 ms, which is already
    // outside the window.
    QCOMPARE(firstMarkerShift(held, released, ReleaseCounter), 4 * oneStep(FlowDirection::Up));
    QVERIFY(f->TimerBrakesOff->Enabled());

    model.clock.advance(1); // the first tick past the window ends it without a step
    QVERIFY(!f->TimerBrakesOff->Enabled());
    model.clock.advance(2000);
    QVERIFY(Model::movedPipes(released, model.allMarkerPositions()).empty());
    // Makes sure the row tested what it is meant to: the count now really is smaller than the one
    // stored at the release.
    if (tickCounterWraps)
        QVERIFY(tk::GetTickCount() < quint32(f->BrakeReleaseTime));
}

void tst_Brakes::choosingTheSelectedItemDoesNothing()
{
    Model model;
    TfrmMain *f = model.frm;
    // At start "Off" is selected: choosing it opens no release window.
    model.choose(f->BrakePedal, Off);
    QVERIFY(!f->TimerBrakesOff->Enabled());
    QCOMPARE(f->BrakeReleaseTime, 0);

    runEngineAt(model, 2500);
    model.choose(f->BrakePedal, Hard);
    model.clock.advance(20);
    const auto held = model.allMarkerPositions();
    model.clock.clearSleeps();

    model.choose(f->BrakePedal, Hard);

    // One drop of 500 from 2500. A second application would have left 1500.
    QCOMPARE(f->AccPressure, 2000);
    QVERIFY(Model::movedPipes(held, model.allMarkerPositions()).empty());
    // The vibration keeps its rhythm: the next step still comes 50 ms after the application.
    model.clock.advance(29);
    QVERIFY(Model::movedPipes(held, model.allMarkerPositions()).empty());
    // 20 + 29 + 1 = 50 ms after the first choice. Had the second click restarted the timer, this
    // step would come at 70 ms instead.
    model.clock.advance(1);
    QCOMPARE(pipeNames(Model::movedPipes(held, model.allMarkerPositions())), pipeNames(VibratedOnHard));
}

enum class Interruption { ChooseOff, ChooseHard, EngineStops };
Q_DECLARE_METATYPE(Interruption)

void tst_Brakes::choiceDuringApplication_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("vibrationInterval"); // 0: no vibration
    QTest::addColumn<bool>("releasing");

    // Inside the second "Soft" step: the newer choice runs at once and the "Soft" application ends there.
    QTest::newRow("Off") << Interruption::ChooseOff << 2500 - 300 << 2 << 0 << true;
    // The 300 of Soft is gone in full although just two of its four steps ran, because the
    // pressure does not fall step by step. Hard then takes its own 500, leaving 1700, and adds six
    // steps to the two.
    QTest::newRow("Hard") << Interruption::ChooseHard << 2500 - 300 - 500 << 2 + 6 << 50 << false;
    QTest::newRow("engine stop") << Interruption::EngineStops << 2500 - 300 << 2 << 0 << false;
}

void tst_Brakes::choiceDuringApplication()
{
    QFETCH(Interruption, interruption);
    QFETCH(int, pressure);
    QFETCH(int, steps);
    QFETCH(int, vibrationInterval);
    QFETCH(bool, releasing);

    Model model;
    TfrmMain *f = model.frm;
    runEngineAt(model, 2500);
    const auto start = model.allMarkerPositions();
    // The second "Soft" step ends at 80 ms; its message processing delivers this.
    model.clock.scheduleAt(50, [&] {
        switch (interruption) {
        case Interruption::ChooseOff:
            model.choose(f->BrakePedal, Off);
            break;
        case Interruption::ChooseHard:
            model.choose(f->BrakePedal, Hard);
            break;
        case Interruption::EngineStops:
            // What the engine stop does to the brake, without the engine handlers of this suite.
            f->EngineRunning = false;
            f->TimerBrake->setEnabled(false);
            f->TimerBrakesOff->setEnabled(false);
            break;
        }
    });

    model.choose(f->BrakePedal, Soft);

    // Confirms that the interruption was delivered before the outer choice returned. Otherwise the
    // checks below would judge an undisturbed application.
    QVERIFY(!model.clock.hasScheduledActions());
    // The third and fourth pauses of Soft must be missing. Hard adds none, so the list is the same
    // for all three interruptions.
    QCOMPARE(model.clock.sleeps(), (std::vector<int> { 40, 40 }));
    QCOMPARE(f->AccPressure, pressure);
    QCOMPARE(firstMarkerShift(start, model.allMarkerPositions(), StepCounter),
        steps * oneStep(FlowDirection::Down));
    QCOMPARE(f->TimerBrake->Enabled(), vibrationInterval > 0);
    if (vibrationInterval > 0)
        QCOMPARE(f->TimerBrake->Interval(), vibrationInterval);
    QCOMPARE(f->TimerBrakesOff->Enabled(), releasing);

    // Nothing of the stale "Soft" resumes later.
    const auto after = model.allMarkerPositions();
    // At 50 ms an interval this makes 29 swings, so the markers end one swing away from their
    // place. After an even number they would be back and look as if they had not moved.
    model.clock.advance(1470); // an odd number of vibration steps, and past any release window
    const PipeSet laterMoves = Model::movedPipes(after, model.allMarkerPositions());
    // After the engine stop nothing may move at all. After Hard the pipes beyond the G valve must
    // stay still, since movement there would come from a Soft vibration.
    const PipeSet expectedLater = releasing ? Released : vibrationInterval > 0 ? VibratedOnHard : PipeSet {};
    QCOMPARE(pipeNames(laterMoves), pipeNames(expectedLater));
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Brakes)
#include "tst_brakes.moc"
