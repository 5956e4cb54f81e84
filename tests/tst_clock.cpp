// The virtual clock: timers, sleeps, scheduled actions, message processing and modal dialogs.
#include "toolkit/clock.h"
#include "toolkit/timer.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A real clock on a time source the test moves, whose real sleeps pass that time and are noted, installed as
// the program's clock, with one 200 ms timer that counts its ticks.
struct DrivenRealClock {
    qint64 nowMs = 0;
    tk::RealClock real { [this] { return nowMs * 1'000'000; },
        [this](qint64 ms) {
            realSleeps.push_back(ms);
            nowMs += ms;
        } };
    bool installed = (tk::setClock(&real), true); // before the timer, which registers with the clock
    tk::TTimer timer { nullptr, 200 };
    int ticks = 0;
    std::vector<qint64> realSleeps;

    DrivenRealClock()
    {
        QObject::connect(&timer, &tk::TTimer::OnTimer, [this] { ++ticks; });
    }
};

} // namespace

class tst_Clock : public QObject {
    Q_OBJECT
private slots:
    void init() { tk::setClock(&clock_); }
    void cleanup()
    {
        tk::setClock(nullptr);
        clock_.~VirtualClock();
        new (&clock_) tk::VirtualClock;
    }
    void timerTicksAtItsInterval();
    void lateTimerTicksOnce();
    void enablingAgainRestartsTheInterval();
    void newIntervalRestartsARunningTimer();
    void scheduledActionRunsInsideMessageProcessing();
    void tickCountWraps();
    void modalDialogRunsTimersUntilClosed();
    void modalDialogAnsweredAtOnceTakesNoTime();
    void modalDialogNobodyAnswersIsAccepted();
    void slowdownStretchesTimersSleepsAndTicks_data();
    void slowdownStretchesTimersSleepsAndTicks();
    void speedChangeRescalesTheRestOfTheInterval_data();
    void speedChangeRescalesTheRestOfTheInterval();
    void realClockRescalesTheRestOfTheInterval();
    void tickCountStaysContinuousAcrossSpeedChanges();
    void realClockHonoursTheSpeed();
    void pauseHoldsTimersAndStepWalksThem_data();
    void pauseHoldsTimersAndStepWalksThem();
    void sleepStartedWhilePausedWaitsForTheModel();
    void pauseObserverHearsEveryChange();
    void realClockPausesStepsAndResumes();
    void realClockSleepWhilePausedProcessesMessages();
    void realClockResumedSleepTakesTheRestAtTheNewSpeed();
    void realClockHoldWhilePausedWaitsForAStep();
    void stepGoesToTheTimersThatPaceTheModel_data();
    void stepGoesToTheTimersThatPaceTheModel();
    void stepGoesOnToTheChangeItLooksFor_data();
    void stepGoesOnToTheChangeItLooksFor();

private:
    tk::VirtualClock clock_;
};

void tst_Clock::timerTicksAtItsInterval()
{
    tk::TTimer timer(nullptr, 200);
    QList<qint64> ticks;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ticks << clock_.now(); });
    timer.setEnabled(true);
    clock_.advance(199);
    QVERIFY(ticks.isEmpty());
    clock_.advance(601);
    QCOMPARE(ticks, (QList<qint64> { 200, 400, 600, 800 }));
    timer.setEnabled(false);
    clock_.advance(1000);
    QCOMPARE(ticks.size(), 4);
}

void tst_Clock::lateTimerTicksOnce()
{
    // A handler that blocks for 500 ms makes the 100 ms timer late: it ticks once, then keeps its pace.
    tk::TTimer fast(nullptr, 100), slow(nullptr, 1000);
    QList<qint64> fastTicks;
    QObject::connect(&fast, &tk::TTimer::OnTimer, [&] { fastTicks << clock_.now(); });
    QObject::connect(&slow, &tk::TTimer::OnTimer, [&] { tk::Sleep(500); });
    slow.setEnabled(true);
    clock_.advance(900);
    fast.setEnabled(true); // first due at 1000, together with the slow one
    clock_.advance(300);
    // Ticks due at 1100..1500 were missed while the slow handler slept: one late tick at 1500.
    QCOMPARE(fastTicks, (QList<qint64> { 1000, 1500 }));
    clock_.advance(100);
    QCOMPARE(fastTicks, (QList<qint64> { 1000, 1500, 1600 }));
}

void tst_Clock::enablingAgainRestartsTheInterval()
{
    tk::TTimer timer(nullptr, 200);
    int ticks = 0;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ++ticks; });
    timer.setEnabled(true);
    clock_.advance(150);
    timer.setEnabled(true); // already enabled: nothing changes
    clock_.advance(50);
    QCOMPARE(ticks, 1);
    clock_.advance(150);
    timer.setEnabled(false);
    timer.setEnabled(true); // a fresh interval from now (350)
    clock_.advance(199);
    QCOMPARE(ticks, 1);
    clock_.advance(1);
    QCOMPARE(ticks, 2);
}

void tst_Clock::newIntervalRestartsARunningTimer()
{
    tk::TTimer timer(nullptr, 200);
    QList<qint64> ticks;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ticks << clock_.now(); });
    timer.setEnabled(true);
    clock_.advance(150);
    timer.setInterval(50);
    clock_.advance(100);
    QCOMPARE(ticks, (QList<qint64> { 200, 250 }));
}

void tst_Clock::scheduledActionRunsInsideMessageProcessing()
{
    // A handler that sleeps and processes messages in a loop sees the action inside its loop.
    QList<QString> log;
    clock_.scheduleAt(250, [&] { log << QStringLiteral("click at %1").arg(clock_.now()); });
    for (int pass = 0; pass < 5; ++pass) {
        tk::Sleep(100);
        log << QStringLiteral("pass %1").arg(pass);
        tk::ProcessMessages();
    }
    QCOMPARE(log, (QList<QString> { "pass 0", "pass 1", "pass 2", "click at 300", "pass 3", "pass 4" }));
    QCOMPARE(clock_.sleeps(), (std::vector<int> { 100, 100, 100, 100, 100 }));
}

void tst_Clock::tickCountWraps()
{
    clock_.setTickBase(0xFFFFFF00u);
    const quint32 before = tk::GetTickCount();
    clock_.advance(0x200);
    const quint32 after = tk::GetTickCount();
    QCOMPARE(after, 0x100u);
    QCOMPARE(quint32(after - before), 0x200u);
}

void tst_Clock::modalDialogRunsTimersUntilClosed()
{
    tk::TTimer timer(nullptr, 100);
    int ticks = 0;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ++ticks; });
    timer.setEnabled(true);
    QDialog dialog;
    bool visibleWhileOpen = false;
    clock_.scheduleAt(450, [&] {
        visibleWhileOpen = dialog.isVisible();
        dialog.done(7);
    });
    QCOMPARE(clock_.runModal(&dialog), 7);
    QVERIFY(visibleWhileOpen);
    QCOMPARE(ticks, 4);
    QCOMPARE(clock_.modalsClosedByDefault(), 0);
}

void tst_Clock::modalDialogAnsweredAtOnceTakesNoTime()
{
    clock_.advance(300);
    QDialog dialog;
    clock_.scheduleAt(300, [&] { dialog.done(3); });
    QCOMPARE(clock_.runModal(&dialog), 3);
    QCOMPARE(clock_.now(), 300);
}

void tst_Clock::modalDialogNobodyAnswersIsAccepted()
{
    QDialog dialog;
    QCOMPARE(clock_.runModal(&dialog), int(QDialog::Accepted));
    QCOMPARE(clock_.modalsClosedByDefault(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_Clock::slowdownStretchesTimersSleepsAndTicks_data()
{
    QTest::addColumn<int>("slowdown");
    QTest::newRow("normal") << 1;
    QTest::newRow("half") << 2;
    QTest::newRow("quarter") << 4;
}

void tst_Clock::slowdownStretchesTimersSleepsAndTicks()
{
    QFETCH(int, slowdown);
    clock_.setSlowdown(slowdown);
    tk::TTimer timer(nullptr, 200);
    QList<qint64> ticks;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ticks << clock_.now(); });
    timer.setEnabled(true);
    clock_.advance(600 * slowdown);
    QCOMPARE(ticks, (QList<qint64> { 200 * slowdown, 400 * slowdown, 600 * slowdown }));
    timer.setEnabled(false);
    tk::Sleep(100);
    QCOMPARE(clock_.now(), 700 * slowdown);
    QCOMPARE(clock_.sleeps(), std::vector<int> { 100 }); // as the model asked for it
    QCOMPARE(tk::GetTickCount(), 700u); // model time
}

using SpeedChanges = QList<QPair<qint64, int>>; // (virtual ms, slowdown)

void tst_Clock::speedChangeRescalesTheRestOfTheInterval_data()
{
    QTest::addColumn<SpeedChanges>("changes");
    QTest::addColumn<qint64>("until");
    QTest::addColumn<QList<qint64>>("ticks");
    // A 200 ms timer enabled at 0 at normal speed. What is left of an interval at a change takes the new
    // speed: 100 model ms left at quarter speed are 400 virtual ms.
    QTest::newRow("lowered mid-interval")
        << SpeedChanges { { 100, 4 } } << qint64(2100) << QList<qint64> { 500, 1300, 2100 };
    QTest::newRow("raised mid-interval")
        << SpeedChanges { { 0, 4 }, { 400, 1 } } << qint64(900) << QList<qint64> { 500, 700, 900 };
    // 50 model ms at each of three speeds, then the last 50 at normal speed.
    QTest::newRow("three changes within one interval")
        << SpeedChanges { { 50, 2 }, { 150, 4 }, { 350, 1 } } << qint64(600) << QList<qint64> { 400, 600 };
    // A change at the moment of a tick: the tick is on time, and the next interval runs at the new speed.
    QTest::newRow("at a tick") << SpeedChanges { { 200, 4 } } << qint64(1800)
                               << QList<qint64> { 200, 1000, 1800 };
    QTest::newRow("back and forth, then raised") << SpeedChanges { { 30, 4 }, { 130, 1 }, { 170, 2 },
        { 230, 1 } } << qint64(505) << QList<qint64> { 305, 505 };
}

void tst_Clock::speedChangeRescalesTheRestOfTheInterval()
{
    QFETCH(SpeedChanges, changes);
    QFETCH(qint64, until);
    QFETCH(QList<qint64>, ticks);
    tk::TTimer timer(nullptr, 200);
    QList<qint64> actual, modelUs, expectedModelUs;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] {
        actual << clock_.now();
        modelUs << clock_.modelNowUs();
    });
    timer.setEnabled(true);
    for (const auto &[at, slowdown] : changes)
        clock_.scheduleAt(at, [this, slowdown] { clock_.setSlowdown(slowdown); });
    clock_.advance(until);
    QCOMPARE(actual, ticks);
    // Every tick comes at the end of an interval of model time, exactly.
    for (qsizetype i = 1; i <= ticks.size(); ++i)
        expectedModelUs << 200'000 * i;
    QCOMPARE(modelUs, expectedModelUs);
}

// The real clock, on a time source the test moves: the Qt timer is set for what is left of the interval at
// the speed of the moment, and a tick comes only once model time has reached the end of the interval.
void tst_Clock::realClockRescalesTheRestOfTheInterval()
{
    DrivenRealClock driven;
    auto &[nowMs, real, installed, timer, ticks, realSleeps] = driven;
    QTimer *qt = timer.qtTimer();
    timer.setEnabled(true);
    QVERIFY(qt->isActive());
    QCOMPARE(qt->interval(), 200);
    nowMs = 100;
    real.setSlowdown(4); // 100 model ms left
    QCOMPARE(qt->interval(), 400);
    nowMs = 499;
    real.timerExpired(&timer); // early by the rounding: no tick, the last millisecond is set again
    QCOMPARE(ticks, 0);
    QCOMPARE(qt->interval(), 1);
    nowMs = 500;
    real.timerExpired(&timer);
    QCOMPARE(ticks, 1);
    QCOMPARE(qt->interval(), 800);
    nowMs = 900;
    real.setSlowdown(1); // model time 300 ms: 100 left of the second interval
    QCOMPARE(tk::GetTickCount(), 300u);
    QCOMPARE(qt->interval(), 100);
    nowMs = 1003;
    real.timerExpired(&timer); // 3 ms late: the next interval keeps the pace
    QCOMPARE(ticks, 2);
    QCOMPARE(qt->interval(), 197);
    nowMs = 1400; // model time 800: a whole interval late, one tick, and the next interval keeps the pace
    real.timerExpired(&timer);
    QCOMPARE(ticks, 3);
    QCOMPARE(qt->interval(), 200);
    nowMs = 2000; // model time 1400: later than a whole interval, one tick, and a fresh interval
    real.timerExpired(&timer);
    QCOMPARE(ticks, 4);
    QCOMPARE(qt->interval(), 200);
    // A tick that processes messages is not interrupted by its own timer: a speed change during it sets the
    // Qt timer only once the tick has returned.
    bool activeDuringTick = true;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { // after the count of ticks
        real.setSlowdown(2);
        activeDuringTick = qt->isActive();
        real.timerExpired(&timer);
    });
    nowMs = 2200; // model time 1600
    real.timerExpired(&timer);
    QCOMPARE(ticks, 5);
    QVERIFY(!activeDuringTick);
    QCOMPARE(qt->interval(), 400);
    timer.setEnabled(false);
    QVERIFY(!qt->isActive());
    real.setSlowdown(1); // a stopped timer stays stopped
    QVERIFY(!qt->isActive());
    tk::setClock(&clock_);
}

void tst_Clock::tickCountStaysContinuousAcrossSpeedChanges()
{
    // Model time is the sum of each stretch slowed down by its speed; it never jumps back.
    clock_.setTickBase(0xFFFFFF00u);
    clock_.advance(100); // 100 model ms
    clock_.setSlowdown(4);
    QCOMPARE(quint32(tk::GetTickCount() - 0xFFFFFF00u), 100u);
    clock_.advance(400); // 100 more
    clock_.setSlowdown(2);
    clock_.advance(3); // 1.5 more
    QCOMPARE(quint32(tk::GetTickCount() - 0xFFFFFF00u), 201u);
    clock_.setSlowdown(2); // a change keeps the half millisecond under way
    clock_.advance(1);
    QCOMPARE(quint32(tk::GetTickCount() - 0xFFFFFF00u), 202u);
    clock_.setSlowdown(1);
    clock_.advance(98);
    QCOMPARE(quint32(tk::GetTickCount() - 0xFFFFFF00u), 300u); // across the wrap
    QCOMPARE(clock_.modelNowUs(), 300'000);
}

void tst_Clock::realClockHonoursTheSpeed()
{
    tk::setClock(nullptr);
    tk::Clock &real = tk::clock();
    real.setSlowdown(4);
    tk::TTimer timer(nullptr, 200);
    timer.setEnabled(true);
    QCOMPARE(timer.qtTimer()->interval(), 800);
    quint32 last = tk::GetTickCount();
    for (int factor : { 1, 2, 4, 1 }) {
        real.setSlowdown(factor);
        const quint32 now = tk::GetTickCount();
        QVERIFY(qint32(now - last) >= 0);
        last = now;
    }
    timer.setEnabled(false);
    real.setSlowdown(1);
}

void tst_Clock::pauseHoldsTimersAndStepWalksThem_data()
{
    QTest::addColumn<int>("slowdownBefore");
    QTest::addColumn<int>("slowdownAfter"); // chosen while paused
    QTest::newRow("normal") << 1 << 1;
    QTest::newRow("quarter") << 4 << 4;
    QTest::newRow("half, normal chosen while paused") << 2 << 1;
    QTest::newRow("normal, quarter chosen while paused") << 1 << 4;
}

void tst_Clock::pauseHoldsTimersAndStepWalksThem()
{
    QFETCH(int, slowdownBefore);
    QFETCH(int, slowdownAfter);
    tk::TTimer fast(nullptr, 200), slow(nullptr, 500);
    QList<quint32> fastTicks, slowTicks; // in model time
    QObject::connect(&fast, &tk::TTimer::OnTimer, [&] { fastTicks << tk::GetTickCount(); });
    QObject::connect(&slow, &tk::TTimer::OnTimer, [&] { slowTicks << tk::GetTickCount(); });
    clock_.setSlowdown(slowdownBefore);
    fast.setEnabled(true);
    slow.setEnabled(true);
    clock_.advance(150 * slowdownBefore);
    clock_.setPaused(true);
    clock_.setSlowdown(slowdownAfter);
    clock_.advance(600'000); // ten minutes: the model stands still
    QVERIFY(fastTicks.isEmpty());
    QCOMPARE(tk::GetTickCount(), 150u);
    clock_.stepOnce();
    QCOMPARE(fastTicks, (QList<quint32> { 200 }));
    QCOMPARE(tk::GetTickCount(), 200u);
    clock_.stepOnce();
    clock_.stepOnce(); // two timers due at 400 and 500: one each
    QCOMPARE(fastTicks, (QList<quint32> { 200, 400 }));
    QCOMPARE(slowTicks, (QList<quint32> { 500 }));
    clock_.advance(600'000);
    QCOMPARE(fastTicks.size(), 2);
    QVERIFY(clock_.paused());
    clock_.setPaused(false);
    // The stepped model runs on at the pace of its intervals, at the speed chosen while paused.
    clock_.advance(100 * slowdownAfter - 1);
    QCOMPARE(fastTicks.size(), 2);
    clock_.advance(1);
    QCOMPARE(fastTicks, (QList<quint32> { 200, 400, 600 }));
    clock_.advance(400 * slowdownAfter);
    QCOMPARE(fastTicks, (QList<quint32> { 200, 400, 600, 800, 1000 }));
    QCOMPARE(slowTicks, (QList<quint32> { 500, 1000 }));
    clock_.setPaused(false); // running already: nothing changes
    QCOMPARE(tk::GetTickCount(), 1000u);
}

void tst_Clock::sleepStartedWhilePausedWaitsForTheModel()
{
    tk::TTimer timer(nullptr, 100);
    QList<quint32> ticks, wakes;
    QObject::connect(&timer, &tk::TTimer::OnTimer, [&] { ticks << tk::GetTickCount(); });
    timer.setEnabled(true);
    clock_.setPaused(true);
    // A step ends the innermost pause or ticks a timer, whichever is due first; resuming lets the rest pass.
    clock_.scheduleAt(1000, [&] { clock_.stepOnce(); }); // the timer at 100
    clock_.scheduleAt(2000, [&] { clock_.stepOnce(); }); // the pause's end at 150
    clock_.scheduleAt(3000, [&] {
        tk::Sleep(300); // a nested pause: waits from model 150 to 450
        wakes << tk::GetTickCount();
    });
    clock_.scheduleAt(
        4000, [&] { clock_.stepOnce(); }); // the timer at 200 comes before the nested pause's end
    clock_.scheduleAt(5000, [&] { clock_.setPaused(false); }); // the rest, 250 ms, passes as a sleep does
    tk::Sleep(150);
    wakes << tk::GetTickCount();
    QCOMPARE(ticks, (QList<quint32> { 100 }));
    QCOMPARE(wakes, (QList<quint32> { 150 }));
    QCOMPARE(clock_.now(), 2000);
    tk::Sleep(20); // still paused: its wait runs the scheduled actions, and ends after the nested one
    QCOMPARE(wakes, (QList<quint32> { 150, 150 + 300 }));
    // The tick due at 300 comes once, late, when the outer wait processes messages after the nested pause.
    QCOMPARE(ticks, (QList<quint32> { 100, 200, 450 }));
    QCOMPARE(clock_.now(), 5000 + 250);
    QCOMPARE(clock_.pausesEndedByDefault(), 0);
    QVERIFY(!clock_.paused());
    // An abandoned pause ends at once without its time; one that nothing can end runs on as if resumed.
    clock_.setPaused(true);
    timer.setEnabled(false);
    clock_.scheduleAfter(10, [&] { clock_.abandonWaits(); });
    const quint32 before = tk::GetTickCount();
    tk::Sleep(500);
    QCOMPARE(tk::GetTickCount(), before);
    QVERIFY(!clock_.paused());
    clock_.setPaused(true);
    tk::Sleep(500);
    QCOMPARE(clock_.pausesEndedByDefault(), 1);
    QCOMPARE(tk::GetTickCount(), before + 500);
}

// Whoever pauses or resumes the clock (the user, a reset abandoning the waits, the virtual clock running on
// where nothing could end a wait), the observer hears each change once, and nothing else.
void tst_Clock::pauseObserverHearsEveryChange()
{
    QList<bool> heard;
    clock_.setPauseObserver([&] { heard << clock_.paused(); });
    clock_.setPaused(true);
    clock_.setPaused(true); // no change
    clock_.setPaused(false);
    clock_.setPaused(true);
    clock_.abandonWaits();
    clock_.abandonWaits(); // running already
    clock_.setPaused(true);
    tk::Sleep(100); // nothing scheduled: runs on as if resumed
    QCOMPARE(heard, (QList<bool> { true, false, true, false, true, false }));
    clock_.setPauseObserver({});
    DrivenRealClock driven;
    QList<bool> realHeard;
    driven.real.setPauseObserver([&] { realHeard << driven.real.paused(); });
    driven.real.setPaused(true);
    driven.real.setPaused(true);
    driven.real.abandonWaits();
    QCOMPARE(realHeard, (QList<bool> { true, false }));
    tk::setClock(&clock_);
}

void tst_Clock::realClockPausesStepsAndResumes()
{
    DrivenRealClock driven;
    auto &[nowMs, real, installed, timer, ticks, realSleeps] = driven;
    QTimer *qt = timer.qtTimer();
    timer.setEnabled(true);
    nowMs = 150;
    real.setPaused(true);
    QVERIFY(!qt->isActive()); // nothing wakes the process while paused
    nowMs = 60'000;
    real.timerExpired(&timer); // a late wake from before the pause
    QCOMPARE(ticks, 0);
    QCOMPARE(tk::GetTickCount(), 150u);
    real.setSlowdown(2); // applies from the resume
    QVERIFY(!qt->isActive());
    real.stepOnce();
    QCOMPARE(ticks, 1);
    QCOMPARE(tk::GetTickCount(), 200u);
    QVERIFY(!qt->isActive());
    nowMs = 70'000;
    real.setPaused(false);
    QCOMPARE(tk::GetTickCount(), 200u);
    QCOMPARE(qt->interval(), 400); // a whole interval of model time, at half speed
    nowMs = 70'400;
    real.timerExpired(&timer);
    QCOMPARE(ticks, 2);
    QCOMPARE(tk::GetTickCount(), 400u);
    timer.setEnabled(false);
    real.setSlowdown(1);
    tk::setClock(&clock_);
}

void tst_Clock::realClockSleepWhilePausedProcessesMessages()
{
    qint64 nowMs = 0;
    tk::RealClock real([&nowMs] { return nowMs * 1'000'000; });
    tk::setClock(&real);
    real.setPaused(true);
    // The pause waits in a message loop: a step ends it at its model end, without real time passing.
    bool messageRan = false;
    QTimer::singleShot(0, [&] {
        messageRan = true;
        real.stepOnce();
    });
    tk::Sleep(5000);
    QVERIFY(messageRan);
    QCOMPARE(tk::GetTickCount(), 5000u);
    QVERIFY(real.paused());
    // Abandoned by a reset or the close: it ends without its time, and the clock runs.
    QTimer::singleShot(0, [&] { real.abandonWaits(); });
    tk::Sleep(5000);
    QCOMPARE(tk::GetTickCount(), 5000u);
    QVERIFY(!real.paused());
    tk::setClock(&clock_);
}

// A pause of the model that began while paused: a step moves it on to a timer's tick inside it, and the
// resume at another speed wakes it, which then sleeps the rest of its model time at that speed.
void tst_Clock::realClockResumedSleepTakesTheRestAtTheNewSpeed()
{
    DrivenRealClock driven;
    auto &[nowMs, real, installed, timer, ticks, realSleeps] = driven;
    timer.setEnabled(true);
    real.setPaused(true);
    // Ends a wait that the resume failed to wake, so that the test fails rather than hangs.
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([&real] { real.abandonWaits(); });
    guard.start(10'000);
    QTimer::singleShot(0, [&] {
        nowMs += 5000; // real time passes; model time stands
        real.stepOnce(); // to the timer's tick at 200 ms, inside the pause
        real.setSlowdown(2);
        real.setPaused(false);
    });
    tk::Sleep(1000);
    QCOMPARE(ticks, 1);
    QCOMPARE(realSleeps, std::vector<qint64> { 1600 }); // the 800 ms left, at half speed
    QCOMPARE(tk::GetTickCount(), 1000u);
    timer.setEnabled(false);
    real.setSlowdown(1);
    tk::setClock(&clock_);
}

// A pause chosen in a handler's message processing holds the handler in a message loop until the next step,
// which moves no model time (the hold is a wait of no length) and ticks no timer that is not yet due.
void tst_Clock::realClockHoldWhilePausedWaitsForAStep()
{
    DrivenRealClock driven;
    auto &[nowMs, real, installed, timer, ticks, realSleeps] = driven;
    timer.setEnabled(true);
    nowMs = 150;
    real.setPaused(true);
    bool stepped = false;
    QTimer::singleShot(0, [&] {
        stepped = true;
        real.stepOnce();
    });
    tk::HoldWhilePaused();
    QVERIFY(stepped);
    QVERIFY(real.paused());
    QCOMPARE(tk::GetTickCount(), 150u);
    QCOMPARE(ticks, 0);
    QVERIFY(realSleeps.empty());
    timer.setEnabled(false);
    real.setPaused(false);
    tk::setClock(&clock_);
}

void tst_Clock::stepGoesToTheTimersThatPaceTheModel_data()
{
    QTest::addColumn<bool>("realClock");
    QTest::newRow("virtual clock") << false;
    QTest::newRow("real clock") << true;
}

// A timer that does not pace the model (the chart's scrolling) is not a change a step moves on to: the step
// goes to the next tick of the model's own timer, and runs whatever is due by then.
void tst_Clock::stepGoesToTheTimersThatPaceTheModel()
{
    QFETCH(bool, realClock);
    qint64 nowMs = 0;
    tk::RealClock real([&nowMs] { return nowMs * 1'000'000; }, [&nowMs](qint64 ms) { nowMs += ms; });
    tk::Clock &clock = realClock ? static_cast<tk::Clock &>(real) : clock_;
    tk::setClock(&clock);
    const quint32 start = tk::GetTickCount();
    int modelTicks = 0, scrollTicks = 0;
    {
        tk::TTimer model(nullptr, 200), scroll(nullptr, 50);
        scroll.setPacesModel(false);
        QObject::connect(&model, &tk::TTimer::OnTimer, [&] { ++modelTicks; });
        QObject::connect(&scroll, &tk::TTimer::OnTimer, [&] { ++scrollTicks; });
        model.setEnabled(true);
        scroll.setEnabled(true);
        clock.setPaused(true);
        clock.stepOnce();
        QCOMPARE(tk::GetTickCount() - start, 200u);
        QCOMPARE(modelTicks, 1);
        QCOMPARE(scrollTicks, 1);
        clock.setPaused(false);
    }
    tk::setClock(&clock_);
}

void tst_Clock::stepGoesOnToTheChangeItLooksFor_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("virtual clock") << false;
    QTest::newRow("real clock") << true;
}

// A handler shows a change, pauses 100 ms and holds, three times over, beside a 250 ms timer; paused from the
// start, each step goes on until the count of changes moves: the end of a pause or a hold with nothing after
// it is no step of its own, also where the handler has left its sequence.
void tst_Clock::stepGoesOnToTheChangeItLooksFor()
{
    QFETCH(bool, real);
    std::optional<DrivenRealClock> driven;
    std::optional<tk::TTimer> virtualTimer;
    int virtualTicks = 0;
    if (real) {
        driven.emplace();
        driven->timer.setInterval(250);
    } else {
        virtualTimer.emplace(nullptr, 250);
        QObject::connect(&*virtualTimer, &tk::TTimer::OnTimer, [&] { ++virtualTicks; });
    }
    tk::TTimer &timer = real ? driven->timer : *virtualTimer;
    int &ticks = real ? driven->ticks : virtualTicks;
    tk::Clock &clock = tk::clock();
    timer.setEnabled(true);
    clock.setPaused(true);

    int pass = 0;
    QStringList seen; // "pass/ticks at model time" before each press and at the end
    const auto note
        = [&] { seen << QStringLiteral("%1/%2 at %3").arg(pass).arg(ticks).arg(tk::GetTickCount()); };
    const auto press = [&] {
        note();
        clock.step([before = pass + ticks, &pass, &ticks] { return pass + ticks != before; });
    };
    const auto handler = [&] {
        for (int i = 1; i <= 3; ++i) {
            pass = i;
            tk::Sleep(100);
            tk::HoldWhilePaused();
        }
    };
    constexpr int Presses = 4;
    if (real) {
        // Each press comes as a message while the program waits: in the handler's pause, or idle after it.
        std::function<void(int)> pressLater = [&](int left) {
            QTimer::singleShot(0, [&, left] {
                press();
                if (left > 1)
                    pressLater(left - 1);
            });
        };
        pressLater(Presses);
        handler();
        QEventLoop idle;
        QTimer::singleShot(100, &idle, &QEventLoop::quit);
        idle.exec();
    } else {
        clock_.scheduleAt(0, handler);
        for (int i = 1; i <= Presses; ++i)
            clock_.scheduleAt(1000 * i, press);
        clock_.advance(10'000);
    }
    note();
    QCOMPARE(seen, (QStringList { "1/0 at 0", "2/0 at 100", "3/0 at 200", "3/1 at 250", "3/2 at 500" }));
    QVERIFY(clock.paused());
    timer.setEnabled(false);
    clock.setPaused(false);
    tk::setClock(&clock_);
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
