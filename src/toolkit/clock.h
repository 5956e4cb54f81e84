// The one source of time: timers, sleeps, tick counts and message processing.
#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <vector>

class QDialog;
class QEventLoop;

namespace tk {

class TTimer;

// Every timer, sleep, tick count and message pump of the program goes through the installed clock. The rules
// of model time are written here once: the speed, the pause, the step, the waits that begin while paused and
// the pace of the timers. A clock of its own kind says only where time comes from, how time passes while the
// model runs, how the program waits for messages, and how a timer is woken: the real clock drives the running
// program, tests install a VirtualClock.
class Clock : public QObject {
    Q_OBJECT
public:
    // Milliseconds of model time since an arbitrary start, as an unsigned 32-bit count that wraps.
    quint32 tickCount() const;
    // A pause of the model. While the clock runs it blocks the calling thread: nothing is painted and no
    // input is handled meanwhile. While paused it waits for the model's time in a message loop.
    virtual void sleep(int ms);
    // Dispatches all pending input, timer ticks and repaints, then returns.
    virtual void processMessages() = 0;
    // Shows a dialog modally and returns its result once it is closed.
    virtual int runModal(QDialog *dialog) = 0;

    void timerAdded(TTimer *timer);
    void timerRemoved(TTimer *timer);
    // Called whenever a timer's Enabled or Interval changes: an enabled timer starts a fresh interval.
    void timerChanged(TTimer *timer);

    // How many times slower than real time the model runs: 1 normal, 2 half, 4 quarter speed. Every
    // timer interval, pause and the tick count are model time and run at this rate. A change applies at
    // once: the part of each running timer's interval that is still to come runs at the new speed, and so
    // does every pause that starts afterwards. A pause under way while the clock runs blocks, so no change
    // can come during it. The tick count stays continuous across a change.
    int slowdown() const { return slowdown_; }
    void setSlowdown(int factor);
    // The time a model duration takes at the current speed.
    int scaled(int modelMs) const { return modelMs * slowdown_; }

    // Paused, model time stands still: no timer ticks and no pause of the model ends, while messages are
    // processed as usual (a pause that starts meanwhile waits in a message loop, not in a poll). Running
    // again, everything goes on as if there had been no pause; a speed chosen meanwhile applies from then.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // What one move of model time while paused did.
    enum class Moved {
        Nothing, // nothing is due ever again
        Ticked, // timers ticked
        WaitEnded, // the innermost pause under way ended: its handler goes on once the move has returned
    };
    // While paused: moves model time on to its next change (the next tick of a timer that paces the model, or
    // the end of the innermost pause under way, whichever comes first) and runs what is due then.
    Moved stepOnce();
    // While paused: moves model time on, one change after the other, until `reached` holds, a second of model
    // time has passed, or nothing will change any more. A pause that a move ends lets its handler go on to
    // its next pause, or out of its sequence, before the step looks again: the end of a pause is no step of
    // its own unless the handler changes something after it. Resuming, a reset or the close ends the step.
    void step(std::function<bool()> reached);
    // A step has not yet reached what it looks for: it goes on when the program next waits for input.
    bool stepUnderWay() const { return static_cast<bool>(stepGoal_); }
    // Every pause under way ends now without the rest of its time and the clock runs: for the reset and the
    // close, after which the handlers that waited end.
    void abandonWaits();
    // While paused, waits as a pause of no length does: until the next step or the resume. Nothing while the
    // clock runs.
    void holdWhilePaused();

signals:
    // Every change between paused and running, whoever made it (the user, a reset, a test's clock).
    void pausedChanged(bool paused);
    // Every change of the speed.
    void slowdownChanged(int slowdown);

protected:
    static constexpr qint64 NsPerMs = 1'000'000;

    struct TimerSlot {
        TTimer *timer;
        qint64 dueNs; // the end of the current interval, in model time
        bool ticking; // its tick runs: it does not tick again inside it, and is woken again when it returns
    };

    // Nanoseconds of the clock's own time (a monotonic source, or the virtual now).
    virtual qint64 sourceNs() const = 0;
    // Lets ms of the clock's own time pass while the model runs: a blocking sleep, or virtual time moved on.
    virtual void passSourceTime(qint64 ms) = 0;
    // Processes messages while a pause waits paused; returns when wakeWaits() is called or after one round of
    // messages, whereupon the wait looks at its state again.
    virtual void awaitMessages() = 0;
    // Ends what awaitMessages() waits in: a wait was ended, abandoned or resumed.
    virtual void wakeWaits() { }
    // A step ended a pause: the step goes on where the program next waits for input, which the clock watches
    // for from now on.
    virtual void watchForIdle() { }
    // How a timer is woken: once when it registers, then set to wake after sourceDelayNs of the clock's own
    // time, or stopped. The virtual clock needs none of them: it reads the due times when it moves time.
    virtual void timerRegistered(TTimer *) { }
    virtual void wakeTimerAfter(TTimer *, qint64 /*sourceDelayNs*/) { }
    virtual void stopWakingTimer(TTimer *) { }

    // Model time: the model time at the last change plus the clock's own time since, slowed down.
    qint64 modelNs() const;
    const std::vector<TimerSlot> &timerSlots() const { return timers_; }
    TimerSlot *slotOf(TTimer *timer);
    // Every timer that is due at the current model time ticks once, in the order of their due times.
    void tickDueTimers();
    // Ticks the timer if its interval is over at modelNowNs; returns whether it ticked.
    bool tickIfDue(TTimer *timer, qint64 modelNowNs);
    // Sets the timer's wake-up for the end of its interval, unless it is stopped, ticking or the clock
    // paused.
    void wakeWhenDue(const TimerSlot &slot);
    // Takes a step under way on: where a pause begins, and where the program waits for input.
    void pursueStep();
    // A step is under way and none of its moves is running: the program waits for input with it.
    bool stepAwaitsIdle() const { return stepGoal_ && !pursuing_; }
    // Whether the innermost pause under way was ended by a step.
    bool innermostWaitEnded() const { return !waits_.empty() && waits_.back().ended; }

    // The model time at the last change of speed, pause or step, and the clock's own time then.
    qint64 modelAtChangeNs() const { return modelAtChangeNs_; }
    qint64 sourceAtChangeNs() const { return sourceAtChangeNs_; }

    quint32 tickBase_ = 0; // added to the tick count

private:
    struct Wait {
        qint64 dueNs; // in model time
        bool ended; // by a step that reached its end
        bool abandoned;
    };

    qint64 modelNsAt(qint64 sourceNs) const;
    // Notes the model time and the clock's own time at a change of speed or pause.
    void markChange();
    // Processes messages until a step reaches the due time, the clock runs or the wait is abandoned; resumed,
    // the rest of its time passes as a pause does while the clock runs.
    void waitWhilePaused(qint64 dueNs);

    int slowdown_ = 1;
    bool paused_ = false;
    qint64 modelAtChangeNs_ = 0;
    qint64 sourceAtChangeNs_ = 0;
    std::vector<TimerSlot> timers_;
    std::vector<Wait> waits_; // pauses that started while paused, innermost last
    std::function<bool()> stepGoal_; // set while a step is under way
    quint32 stepStartTick_ = 0;
    bool pursuing_ = false;
};

Clock &clock();
// Installs a clock (null restores the real one); the caller keeps ownership.
void setClock(Clock *clock);

// The calls the window's handlers make: a tick count in milliseconds that wraps at 2^32, a blocking
// pause, and one round of message processing.
inline quint32 GetTickCount()
{
    return clock().tickCount();
}
inline void Sleep(int ms)
{
    clock().sleep(ms);
}
inline void HoldWhilePaused()
{
    clock().holdWhilePaused();
}
inline void ProcessMessages()
{
    clock().processMessages();
}

// Time from a monotonic source, a real sleep, Qt's event loop and precise Qt timers.
class RealClock final : public Clock {
    Q_OBJECT
public:
    // Monotonic nanoseconds, and a blocking sleep of real milliseconds; tests give their own to drive the
    // clock.
    using TimeSource = std::function<qint64()>;
    using Sleeper = std::function<void(qint64 realMs)>;
    explicit RealClock(TimeSource monotonicNs = {}, Sleeper sleepReal = {});

    void processMessages() override;
    int runModal(QDialog *dialog) override;
    // The Qt timer of a running timer went off: the timer ticks if its interval is over, and the Qt
    // timer is set for the rest of the interval or for the next one.
    void timerExpired(TTimer *timer);

private:
    qint64 sourceNs() const override { return monotonicNs_(); }
    void passSourceTime(qint64 ms) override { sleepReal_(ms); }
    void awaitMessages() override;
    void wakeWaits() override;
    void watchForIdle() override;
    void timerRegistered(TTimer *timer) override;
    void wakeTimerAfter(TTimer *timer, qint64 sourceDelayNs) override;
    void stopWakingTimer(TTimer *timer) override;

    TimeSource monotonicNs_;
    Sleeper sleepReal_;
    std::vector<QEventLoop *> loops_; // the message loops of the waits under way, innermost last
    QPointer<QAbstractEventDispatcher> watchedDispatcher_;
};

// Time moves only when a test advances it or the code sleeps. Timer ticks, scheduled user actions
// and Qt's posted events run only in advance() and processMessages(), so re-entrant sequences are
// reproducible and a three-second animation runs in milliseconds.
class VirtualClock : public Clock {
    Q_OBJECT
public:
    VirtualClock();
    ~VirtualClock() override;

    // Notes the pause as the model asked for it (sleeps()), then pauses.
    void sleep(int ms) override;
    void processMessages() override;
    int runModal(QDialog *dialog) override;

    // Virtual milliseconds since the clock was made: the time the test advances, the wall clock of a
    // virtual user.
    qint64 now() const { return now_; }
    // Model microseconds since the clock was made: now() slowed down by the speed of each stretch.
    qint64 modelNowUs() const { return modelNs() / 1000; }
    // GetTickCount() returns base + the model milliseconds, wrapping at 2^32; at normal speed
    // throughout that is base + now().
    void setTickBase(quint32 base) { tickBase_ = base; }

    // Runs the message loop for ms virtual milliseconds: timer ticks and scheduled actions fire at
    // their times, in time order.
    void advance(qint64 ms);
    // Runs the message loop until the predicate holds or maxMs pass; returns the predicate.
    bool advanceUntil(const std::function<bool()> &done, qint64 maxMs);

    // A user action (a click, a key) delivered by the message processing at or after virtual time
    // atMs: from the main loop, from a handler's processMessages() or from a modal dialog's loop.
    void scheduleAt(qint64 atMs, std::function<void()> action);
    void scheduleAfter(qint64 ms, std::function<void()> action) { scheduleAt(now_ + ms, std::move(action)); }
    bool hasScheduledActions() const { return !actions_.empty(); }
    // The earliest time at which a timer is due, or -1.
    qint64 nextTickTime() const;

    // Every sleep since the clock was made, in order, as the model asked for it (model milliseconds);
    // tests read the pauses of a sequence here.
    const std::vector<int> &sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }
    // Modal dialogs that nothing scheduled closed: the clock closed them as if OK was pressed.
    int modalsClosedByDefault() const { return modalsClosedByDefault_; }
    // Pauses of the model that began while paused, with nothing scheduled that could end them: the clock
    // ran on as if resumed.
    int pausesEndedByDefault() const { return pausesEndedByDefault_; }

private:
    struct ScheduledAction {
        qint64 at;
        quint64 order;
        std::function<void()> action;
    };

    qint64 sourceNs() const override { return now_ * NsPerMs; }
    void passSourceTime(qint64 ms) override { now_ += ms; }
    // Runs the next scheduled actions and the events they post; with nothing scheduled, runs on as if
    // resumed.
    void awaitMessages() override;
    // Takes a step under way on where the message loop waits for the next event, unless a pause that the step
    // ended lets its handler go on first.
    void pursueStepWhenIdle();

    // The first virtual millisecond at which model time reaches modelNs at the current speed.
    qint64 virtualTimeOf(qint64 modelNs) const;
    // The earliest time at which a timer or an action is due, or -1.
    qint64 nextEventTime() const;
    // Fires what is due at the current time: actions first, then timers (each at most once).
    void dispatchDue();
    bool runDueAction();
    void flushQtEvents();

    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<ScheduledAction> actions_;
    std::vector<int> sleeps_;
    int modalsClosedByDefault_ = 0;
    int pausesEndedByDefault_ = 0;
};

} // namespace tk
