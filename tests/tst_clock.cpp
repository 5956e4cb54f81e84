// The clocks: timers, sleeps, scheduled actions, message processing and modal dialogs on the virtual clock;
// pause, step and the waits on the virtual clock and on the real one with a time source the test moves.
#include "toolkit/clock.h"
#include "toolkit/timer.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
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

// A timer of the clock under test that notes the model time of each tick.
struct NotedTimer {
    explicit NotedTimer(int interval)
        : timer(nullptr, interval)
    {
        QObject::connect(&timer, &tk::TTimer::OnTimer, [this] { ticks << tk::GetTickCount(); });
    }
    tk::TTimer timer;
    QList<quint32> ticks;
};

// The clock of a case that runs on both clocks, installed as the program's clock while it lives: the virtual
// clock, or the real clock on a time source and sleeper the test moves.
class DrivenClock {
public:
    virtual ~DrivenClock() { tk::setClock(nullptr); }
    virtual tk::Clock &clock() = 0;
    // The clock's own time in milliseconds (virtual time, or the real clock's source).
    virtual qint64 sourceMs() const = 0;
    // Lets ms of the clock's own time pass while the program waits for input: timers tick as they fall due.
    virtual void advance(qint64 ms) = 0;
    // The action runs as a message of its own, after those posted before it, when the program next waits for
    // input: in a pause under way, or in settle().
    virtual void post(std::function<void()> action) = 0;
    // The program waits for input until every posted action has run and no step is under way.
    virtual void settle() = 0;
    // The clock's own time when the last posted action began.
    qint64 lastActionMs() const { return lastActionMs_; }
    NotedTimer &addTimer(int interval)
    {
        return *timers_.emplace_back(std::make_unique<NotedTimer>(interval));
    }

protected:
    // Timers go before the clock they registered with.
    void freeTimers() { timers_.clear(); }
    void actionBegins() { lastActionMs_ = sourceMs(); }
    std::vector<std::unique_ptr<NotedTimer>> timers_;

private:
    qint64 lastActionMs_ = -1;
};

// Posted actions are scheduled a second of virtual time apart, each a round of its own of the message loop;
// while paused, that time moves no model time.
class DrivenVirtualClock final : public DrivenClock {
public:
    DrivenVirtualClock() { tk::setClock(&virtual_); }
    ~DrivenVirtualClock() override { freeTimers(); }
    tk::Clock &clock() override { return virtual_; }
    qint64 sourceMs() const override { return virtual_.now(); }
    void advance(qint64 ms) override { virtual_.advance(ms); }
    void post(std::function<void()> action) override
    {
        nextActionMs_ = std::max(nextActionMs_, virtual_.now()) + 1000;
        virtual_.scheduleAt(nextActionMs_, [this, action = std::move(action)] {
            actionBegins();
            action();
        });
    }
    void settle() override
    {
        virtual_.advanceUntil(
            [this] { return !virtual_.hasScheduledActions() && !virtual_.stepUnderWay(); }, 1'000'000);
    }

private:
    tk::VirtualClock virtual_;
    qint64 nextActionMs_ = 0;
};

// Posted actions are Qt's posted events, each posted once the one before has run. A set Qt timer goes off at
// every millisecond of advance() (one that wakes early is set again by the clock, as after the rounding to
// milliseconds): whether and when a timer ticks is the clock's decision.
class DrivenReal final : public DrivenClock {
public:
    DrivenReal()
    {
        tk::setClock(&real_);
        // Ends a wait that nothing wakes, so that the case fails rather than hangs.
        guard_.setSingleShot(true);
        guard_.callOnTimeout([this] {
            QTest::qFail("a wait of the real clock was never woken", __FILE__, __LINE__);
            actions_.clear();
            real_.abandonWaits();
        });
        guard_.start(10'000);
    }
    ~DrivenReal() override { freeTimers(); }
    tk::Clock &clock() override { return real_; }
    qint64 sourceMs() const override { return nowMs_; }
    void advance(qint64 ms) override
    {
        for (qint64 passed = 0; passed <= ms; ++passed) {
            if (passed > 0)
                ++nowMs_;
            for (const auto &noted : timers_) {
                if (noted->timer.qtTimer()->isActive())
                    real_.timerExpired(&noted->timer);
            }
        }
    }
    void post(std::function<void()> action) override
    {
        actions_.push_back(std::move(action));
        if (actions_.size() == 1)
            postNext();
    }
    void settle() override
    {
        while (!actions_.empty() || real_.stepUnderWay())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    void postNext()
    {
        QMetaObject::invokeMethod(
            &real_,
            [this] {
                if (actions_.empty())
                    return;
                std::function<void()> action = std::move(actions_.front());
                actions_.pop_front();
                if (!actions_.empty())
                    postNext();
                actionBegins();
                action();
            },
            Qt::QueuedConnection);
    }

    qint64 nowMs_ = 0;
    tk::RealClock real_ { [this] { return nowMs_ * 1'000'000; }, [this](qint64 ms) { nowMs_ += ms; } };
    std::deque<std::function<void()>> actions_;
    QTimer guard_;
};

// The rows of a case that runs on both clocks.
void addClockColumn()
{
    QTest::addColumn<bool>("realClock");
}

// A case that runs once on each clock.
void onBothClocks()
{
    addClockColumn();
    QTest::newRow("virtual clock") << false;
    QTest::newRow("real clock") << true;
}

std::unique_ptr<DrivenClock> drivenClock(bool real)
{
    if (real)
        return std::make_unique<DrivenReal>();
    return std::make_unique<DrivenVirtualClock>();
}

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
    void lateTickKeepsThePace_data();
    void lateTickKeepsThePace();
    void pauseHoldsTimersAndStepWalksThem_data();
    void pauseHoldsTimersAndStepWalksThem();
    void sleepStartedWhilePausedWaitsForTheModel_data();
    void sleepStartedWhilePausedWaitsForTheModel();
    void virtualClockRunsOnWhereNothingCanEndAWait();
    void clockSignalsEveryChangeOfPauseAndSpeed();
    void realClockPausesStepsAndResumes();
    void resumedSleepTakesTheRestAtTheNewSpeed_data();
    void resumedSleepTakesTheRestAtTheNewSpeed();
    void holdWhilePausedWaitsForAStep_data();
    void holdWhilePausedWaitsForAStep();
    void stepGoesToTheTimersThatPaceTheModel_data();
    void stepGoesToTheTimersThatPaceTheModel();
    void stepStopsAtATickThatHolds_data();
    void stepStopsAtATickThatHolds();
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

void tst_Clock::lateTickKeepsThePace_data()
{
    onBothClocks();
}

// A handler's pause holds a 200 ms timer back: late by less than its interval, it ticks once and its next
// interval keeps the pace; later than a whole interval, it ticks once and starts afresh.
void tst_Clock::lateTickKeepsThePace()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    NotedTimer &timer = driven->addTimer(200);
    timer.timer.setEnabled(true);
    driven->advance(150);
    tk::Sleep(100);
    driven->advance(150);
    QCOMPARE(timer.ticks, (QList<quint32> { 250, 400 }));
    tk::Sleep(450);
    driven->advance(200);
    QCOMPARE(timer.ticks, (QList<quint32> { 250, 400, 850, 1050 }));
    tk::Sleep(1); // the shortest pause passes too
    QCOMPARE(tk::GetTickCount(), 1051u);
}

void tst_Clock::pauseHoldsTimersAndStepWalksThem_data()
{
    addClockColumn();
    QTest::addColumn<int>("slowdownBefore");
    QTest::addColumn<int>("slowdownAfter"); // chosen while paused
    for (const bool real : { false, true }) {
        const char *clock = real ? "real" : "virtual";
        QTest::addRow("%s, normal", clock) << real << 1 << 1;
        QTest::addRow("%s, quarter", clock) << real << 4 << 4;
        QTest::addRow("%s, half, normal chosen while paused", clock) << real << 2 << 1;
        QTest::addRow("%s, normal, quarter chosen while paused", clock) << real << 1 << 4;
    }
}

void tst_Clock::pauseHoldsTimersAndStepWalksThem()
{
    QFETCH(bool, realClock);
    QFETCH(int, slowdownBefore);
    QFETCH(int, slowdownAfter);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &fast = driven->addTimer(200), &slow = driven->addTimer(500);
    clock.setSlowdown(slowdownBefore);
    fast.timer.setEnabled(true);
    slow.timer.setEnabled(true);
    driven->advance(150 * slowdownBefore);
    clock.setPaused(true);
    clock.setSlowdown(slowdownAfter);
    driven->advance(600'000); // ten minutes: the model stands still
    QVERIFY(fast.ticks.isEmpty());
    QCOMPARE(tk::GetTickCount(), 150u);
    QCOMPARE(clock.stepOnce(), tk::Clock::Moved::Ticked);
    QCOMPARE(fast.ticks, (QList<quint32> { 200 }));
    QCOMPARE(tk::GetTickCount(), 200u);
    clock.stepOnce();
    clock.stepOnce(); // two timers due at 400 and 500: one each
    QCOMPARE(fast.ticks, (QList<quint32> { 200, 400 }));
    QCOMPARE(slow.ticks, (QList<quint32> { 500 }));
    driven->advance(600'000);
    QCOMPARE(fast.ticks.size(), 2);
    QVERIFY(clock.paused());
    clock.setPaused(false);
    // The stepped model runs on at the pace of its intervals, at the speed chosen while paused.
    driven->advance(100 * slowdownAfter - 1);
    QCOMPARE(fast.ticks.size(), 2);
    driven->advance(1);
    QCOMPARE(fast.ticks, (QList<quint32> { 200, 400, 600 }));
    driven->advance(400 * slowdownAfter);
    QCOMPARE(fast.ticks, (QList<quint32> { 200, 400, 600, 800, 1000 }));
    QCOMPARE(slow.ticks, (QList<quint32> { 500, 1000 }));
    clock.setPaused(false); // running already: nothing changes
    QCOMPARE(tk::GetTickCount(), 1000u);
    // Nothing enabled and no pause under way: a step finds nothing to move to.
    clock.setPaused(true);
    fast.timer.setEnabled(false);
    slow.timer.setEnabled(false);
    QCOMPARE(clock.stepOnce(), tk::Clock::Moved::Nothing);
    QCOMPARE(tk::GetTickCount(), 1000u);
}

void tst_Clock::sleepStartedWhilePausedWaitsForTheModel_data()
{
    onBothClocks();
}

// A pause of the model that starts while paused waits in a message loop. A step ends the innermost pause or
// ticks a timer, whichever is due first; resuming lets the rest of the pause pass as a pause does while the
// clock runs; an abandoned pause ends at once without its time.
void tst_Clock::sleepStartedWhilePausedWaitsForTheModel()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &timer = driven->addTimer(100);
    timer.timer.setEnabled(true);
    clock.setPaused(true);
    QList<quint32> wakes;
    const auto step = [&] { QCOMPARE(clock.stepOnce(), tk::Clock::Moved::Ticked); };
    driven->post(step); // the timer at 100
    driven->post([&] { QCOMPARE(clock.stepOnce(), tk::Clock::Moved::WaitEnded); }); // the pause's end at 150
    driven->post([&] {
        tk::Sleep(300); // a nested pause: waits from model 150 to 450
        wakes << tk::GetTickCount();
    });
    driven->post(step); // the timer at 200 comes before the nested pause's end
    driven->post([&] { clock.setPaused(false); }); // the rest, 250 ms, passes as a sleep does
    tk::Sleep(150);
    wakes << tk::GetTickCount();
    QCOMPARE(timer.ticks, (QList<quint32> { 100 }));
    QCOMPARE(wakes, (QList<quint32> { 150 }));
    QVERIFY(clock.paused());
    QCOMPARE(driven->sourceMs(), driven->lastActionMs()); // ended by the step: no time of its own passed
    tk::Sleep(20); // still paused: its wait runs the posted actions, and ends after the nested one
    QCOMPARE(wakes, (QList<quint32> { 150, 150 + 300 }));
    QCOMPARE(driven->sourceMs() - driven->lastActionMs(), 250);
    QVERIFY(!clock.paused());
    // The tick due at 300 comes once, late, when the program next processes messages after the nested pause.
    driven->advance(0);
    QCOMPARE(timer.ticks, (QList<quint32> { 100, 200, 450 }));
    driven->advance(100);
    QCOMPARE(timer.ticks, (QList<quint32> { 100, 200, 450, 550 }));

    clock.setPaused(true);
    timer.timer.setEnabled(false);
    driven->post([&] { clock.abandonWaits(); });
    tk::Sleep(500);
    QCOMPARE(tk::GetTickCount(), 550u);
    QCOMPARE(driven->sourceMs(), driven->lastActionMs());
    QVERIFY(!clock.paused());
}

// A pause that starts while paused with nothing scheduled that could end it: the virtual clock runs on as if
// resumed, as it closes a modal box nobody answers.
void tst_Clock::virtualClockRunsOnWhereNothingCanEndAWait()
{
    clock_.setPaused(true);
    tk::Sleep(500);
    QCOMPARE(clock_.pausesEndedByDefault(), 1);
    QCOMPARE(tk::GetTickCount(), 500u);
    QVERIFY(!clock_.paused());
}

// Whoever pauses or resumes the clock (the user, a reset abandoning the waits, the virtual clock running on
// where nothing could end a wait), its signal tells each change once, and nothing else; so does the speed's.
void tst_Clock::clockSignalsEveryChangeOfPauseAndSpeed()
{
    using Heard = QList<QList<QVariant>>;
    QSignalSpy heard(&clock_, &tk::Clock::pausedChanged);
    clock_.setPaused(true);
    clock_.setPaused(true); // no change
    clock_.setPaused(false);
    clock_.setPaused(true);
    clock_.abandonWaits();
    clock_.abandonWaits(); // running already
    clock_.setPaused(true);
    tk::Sleep(100); // nothing scheduled: runs on as if resumed
    QCOMPARE(heard, (Heard { { true }, { false }, { true }, { false }, { true }, { false } }));
    QSignalSpy speeds(&clock_, &tk::Clock::slowdownChanged);
    clock_.setSlowdown(2);
    clock_.setSlowdown(2); // no change
    clock_.setPaused(true);
    clock_.setSlowdown(4); // also while paused
    clock_.setSlowdown(0); // normal speed, the slowest a clock runs
    QCOMPARE(speeds, (Heard { { 2 }, { 4 }, { 1 } }));
    QCOMPARE(clock_.slowdown(), 1);
    DrivenRealClock driven;
    QSignalSpy realHeard(&driven.real, &tk::Clock::pausedChanged);
    driven.real.setPaused(true);
    driven.real.setPaused(true);
    driven.real.abandonWaits();
    QCOMPARE(realHeard, (Heard { { true }, { false } }));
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

void tst_Clock::resumedSleepTakesTheRestAtTheNewSpeed_data()
{
    onBothClocks();
}

// A pause of the model that began while paused: a step moves it on to a timer's tick inside it, and the
// resume at another speed wakes it, which then lets the rest of its model time pass at that speed.
void tst_Clock::resumedSleepTakesTheRestAtTheNewSpeed()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &timer = driven->addTimer(200);
    timer.timer.setEnabled(true);
    clock.setPaused(true);
    driven->post([&] {
        clock.stepOnce(); // to the timer's tick at 200 ms, inside the pause
        clock.setSlowdown(2);
        clock.setPaused(false);
    });
    tk::Sleep(1000);
    QCOMPARE(timer.ticks, (QList<quint32> { 200 }));
    QCOMPARE(driven->sourceMs() - driven->lastActionMs(), 1600); // the 800 ms left, at half speed
    QCOMPARE(tk::GetTickCount(), 1000u);
}

void tst_Clock::holdWhilePausedWaitsForAStep_data()
{
    onBothClocks();
}

// A pause chosen in a handler's message processing holds the handler in a message loop until the next step,
// which moves no model time (the hold is a wait of no length) and ticks no timer that is not yet due; the
// resume ends a hold the same way.
void tst_Clock::holdWhilePausedWaitsForAStep()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &timer = driven->addTimer(200);
    timer.timer.setEnabled(true);
    driven->advance(150);
    tk::HoldWhilePaused(); // running: returns at once
    clock.setPaused(true);
    driven->post([&] { QCOMPARE(clock.stepOnce(), tk::Clock::Moved::WaitEnded); });
    tk::Sleep(0); // a pause of no length is no hold: it returns at once, before any message
    QCOMPARE(driven->lastActionMs(), -1);
    tk::HoldWhilePaused();
    QCOMPARE(driven->lastActionMs(), driven->sourceMs());
    QVERIFY(clock.paused());
    QCOMPARE(tk::GetTickCount(), 150u);
    QVERIFY(timer.ticks.isEmpty());
    driven->post([&] { clock.setPaused(false); });
    tk::HoldWhilePaused();
    QCOMPARE(driven->lastActionMs(), driven->sourceMs());
    QVERIFY(timer.ticks.isEmpty());
    QCOMPARE(tk::GetTickCount(), 150u);
}

void tst_Clock::stepGoesToTheTimersThatPaceTheModel_data()
{
    onBothClocks();
}

// A timer that does not pace the model (the chart's scrolling) is not a change a step moves on to: the step
// goes to the next tick of the model's own timer, and runs whatever is due by then.
void tst_Clock::stepGoesToTheTimersThatPaceTheModel()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &model = driven->addTimer(200), &scroll = driven->addTimer(50);
    scroll.timer.setPacesModel(false);
    model.timer.setEnabled(true);
    scroll.timer.setEnabled(true);
    clock.setPaused(true);
    clock.stepOnce();
    QCOMPARE(tk::GetTickCount(), 200u);
    QCOMPARE(model.ticks, (QList<quint32> { 200 }));
    QCOMPARE(scroll.ticks, (QList<quint32> { 200 }));
    // Late by more than its interval, the scrolling starts a fresh interval from the step.
    clock.setPaused(false);
    driven->advance(50);
    QCOMPARE(scroll.ticks, (QList<quint32> { 200, 250 }));
}

void tst_Clock::stepStopsAtATickThatHolds_data()
{
    onBothClocks();
}

// A timer's tick that holds while paused (as the brake's does when a pause came in its message processing)
// holds the step that ticked it too: the step takes no further move from inside the tick, and the hold waits
// for the next step or the resume.
void tst_Clock::stepStopsAtATickThatHolds()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &timer = driven->addTimer(200);
    QObject::connect(&timer.timer, &tk::TTimer::OnTimer, [] { tk::HoldWhilePaused(); });
    timer.timer.setEnabled(true);
    clock.setPaused(true);
    QList<quint32> seenWhileHeld;
    driven->post([&] {
        seenWhileHeld = timer.ticks;
        clock.setPaused(false);
    });
    clock.step([] { return false; });
    driven->settle();
    QCOMPARE(seenWhileHeld, (QList<quint32> { 200 }));
    QVERIFY(!clock.stepUnderWay());
    QCOMPARE(tk::GetTickCount(), 200u);
}

void tst_Clock::stepGoesOnToTheChangeItLooksFor_data()
{
    onBothClocks();
}

// A handler shows a change, pauses 100 ms and holds, three times over, beside a 250 ms timer; paused from the
// start, each step goes on until the count of changes moves: the end of a pause or a hold with nothing after
// it is no step of its own, also where the handler has left its sequence.
void tst_Clock::stepGoesOnToTheChangeItLooksFor()
{
    QFETCH(bool, realClock);
    const auto driven = drivenClock(realClock);
    tk::Clock &clock = driven->clock();
    NotedTimer &timer = driven->addTimer(250);
    timer.timer.setEnabled(true);
    clock.setPaused(true);

    int pass = 0;
    const auto ticks = [&] { return int(timer.ticks.size()); };
    QStringList seen; // "pass/ticks at model time" before each press and at the end
    const auto note
        = [&] { seen << QStringLiteral("%1/%2 at %3").arg(pass).arg(ticks()).arg(tk::GetTickCount()); };
    // Each press comes as a message while the program waits: in the handler's pause, or idle after it.
    for (int press = 1; press <= 4; ++press) {
        driven->post([&] {
            note();
            clock.step([before = pass + ticks(), &pass, ticks] { return pass + ticks() != before; });
        });
    }
    for (int i = 1; i <= 3; ++i) {
        pass = i;
        tk::Sleep(100);
        tk::HoldWhilePaused();
    }
    driven->settle();
    note();
    QCOMPARE(seen, (QStringList { "1/0 at 0", "2/0 at 100", "3/0 at 200", "3/1 at 250", "3/2 at 500" }));
    QVERIFY(clock.paused());
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
