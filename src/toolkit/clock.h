// The one source of time: timers, sleeps, tick counts and message processing.
#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QEventLoop;

namespace tk {

class TTimer;

// Every timer, sleep, tick count and message pump of the program goes through the installed clock.
// The real clock drives the running program; tests install a VirtualClock.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps.
    virtual quint32 tickCount() = 0;
    // Blocks the calling thread: nothing is painted and no input is handled meanwhile.
    virtual void sleep(int ms) = 0;
    // Dispatches all pending input, timer ticks and repaints, then returns.
    virtual void processMessages() = 0;
    // Shows a dialog modally and returns its result once it is closed.
    virtual int runModal(QDialog *dialog) = 0;

    virtual void timerAdded(TTimer *timer) = 0;
    virtual void timerRemoved(TTimer *timer) = 0;
    // Called whenever a timer's Enabled or Interval changes.
    virtual void timerChanged(TTimer *timer) = 0;

    // How many times slower than real time the model runs: 1 normal, 2 half, 4 quarter speed. Every
    // timer interval, pause and the tick count are model time and run at this rate. A change applies at
    // once: the part of each running timer's interval that is still to come runs at the new speed, and so
    // does every pause that starts afterwards. A pause under way while the clock runs blocks, so no change
    // can come during it. The tick count stays continuous across a change.
    int slowdown() const { return slowdown_; }
    virtual void setSlowdown(int factor);
    // The time a model duration takes at the current speed.
    int scaled(int modelMs) const { return modelMs * slowdown_; }

    // Paused, model time stands still: no timer ticks and no pause of the model ends, while messages are
    // processed as usual (a pause that starts meanwhile waits in a message loop, not in a poll). Running
    // again, everything goes on as if there had been no pause; a speed chosen meanwhile applies from then.
    bool paused() const { return paused_; }
    virtual void setPaused(bool paused) = 0;
    // What one move of model time while paused did.
    enum class Moved {
        Nothing, // nothing is due ever again
        Ticked, // timers ticked
        WaitEnded, // the innermost pause under way ended: its handler goes on once the move has returned
    };
    // While paused: moves model time on to its next change (the next timer tick, or the end of the innermost
    // pause under way, whichever comes first) and runs what is due then.
    virtual Moved stepOnce() = 0;
    // While paused: moves model time on, one change after the other, until `reached` holds, a second of model
    // time has passed, or nothing will change any more. A pause that a move ends lets its handler go on to
    // its next pause, or out of its sequence, before the step looks again: the end of a pause is no step of
    // its own unless the handler changes something after it. Resuming, a reset or the close ends the step.
    virtual void step(std::function<bool()> reached);
    // A step has not yet reached what it looks for: it goes on when the program next waits for input.
    bool stepUnderWay() const { return static_cast<bool>(stepGoal_); }
    // Every pause under way ends now without the rest of its time and the clock runs: for the reset and the
    // close, after which the handlers that waited end.
    virtual void abandonWaits() = 0;
    // While paused, waits as a pause of no length does: until the next step or the resume. Nothing while the
    // clock runs.
    virtual void holdWhilePaused() = 0;

    // Told of every change between paused and running, whoever made it (the user, a reset, a test's clock).
    void setPauseObserver(std::function<void()> observer) { pauseObserver_ = std::move(observer); }

protected:
    void pauseChanged()
    {
        if (!paused_)
            stepGoal_ = nullptr;
        if (pauseObserver_)
            pauseObserver_();
    }
    // Takes a step under way on: where a pause begins, and where the program waits for input.
    void pursueStep();
    // A step is under way and none of its moves is running: the program waits for input with it.
    bool stepAwaitsIdle() const { return stepGoal_ && !pursuing_; }

    int slowdown_ = 1;
    bool paused_ = false;

private:
    std::function<void()> pauseObserver_;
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

class RealClock final : public Clock {
public:
    // Monotonic nanoseconds, and a blocking sleep of real milliseconds; tests give their own to drive the
    // clock.
    using TimeSource = std::function<qint64()>;
    using Sleeper = std::function<void(qint64 realMs)>;
    explicit RealClock(TimeSource monotonicNs = {}, Sleeper sleepReal = {});

    quint32 tickCount() override;
    void setSlowdown(int factor) override;
    void sleep(int ms) override;
    void processMessages() override;
    int runModal(QDialog *dialog) override;
    void timerAdded(TTimer *timer) override;
    void timerRemoved(TTimer *timer) override;
    void timerChanged(TTimer *timer) override;
    void setPaused(bool paused) override;
    Moved stepOnce() override;
    void abandonWaits() override;
    void holdWhilePaused() override;
    // The Qt timer of a running timer went off: the timer ticks if its interval is over, and the Qt
    // timer is set for the rest of the interval or for the next one.
    void timerExpired(TTimer *timer);

private:
    struct TimerSlot {
        TTimer *timer;
        qint64 dueModelNs; // the end of the current interval, in model time
        bool ticking; // its tick runs: the Qt timer is set again when the tick returns
    };
    struct Wait {
        qint64 dueModelNs;
        QEventLoop *loop;
        bool ended; // by a step that reached its end
        bool abandoned;
    };

    // Model time is the time of the last speed change plus the real time since, slowed down.
    qint64 modelNs(qint64 realNs) const;
    TimerSlot *slotOf(TTimer *timer);
    // Sets the Qt timer to go off when model time reaches the slot's due time at the current speed.
    void arm(const TimerSlot &slot, qint64 modelNowNs) const;
    // Ticks the timer if its interval is over.
    void fireIfDue(TTimer *timer);
    // Processes messages until a step reaches the due time, the clock runs or the wait is abandoned.
    void waitWhilePaused(qint64 dueModelNs);
    // A step under way goes on when the program next waits for input: its handler has left its sequence.
    void pursueStepWhenIdle();

    TimeSource monotonicNs_;
    Sleeper sleepReal_;
    qint64 realAtChangeNs_ = 0;
    qint64 modelAtChangeNs_ = 0;
    std::vector<TimerSlot> timers_;
    std::vector<Wait> waits_; // pauses that started while paused, innermost last
    // The receiver of the event dispatcher's signals and of the step's posted continuation: gone with the
    // clock, so that neither reaches a clock that no longer exists.
    std::unique_ptr<QObject> idleWatch_;
    QPointer<QAbstractEventDispatcher> watchedDispatcher_;
};

// Time moves only when a test advances it or the code sleeps. Timer ticks, scheduled user actions
// and Qt's posted events run only in advance() and processMessages(), so re-entrant sequences are
// reproducible and a three-second animation runs in milliseconds.
class VirtualClock final : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    quint32 tickCount() override;
    void setSlowdown(int factor) override;
    void sleep(int ms) override;
    void processMessages() override;
    int runModal(QDialog *dialog) override;
    void timerAdded(TTimer *timer) override;
    void timerRemoved(TTimer *timer) override;
    void timerChanged(TTimer *timer) override;
    void setPaused(bool paused) override;
    Moved stepOnce() override;
    void abandonWaits() override;
    void holdWhilePaused() override;

    // Virtual milliseconds since the clock was made: the time the test advances, the wall clock of a
    // virtual user.
    qint64 now() const { return now_; }
    // Model microseconds since the clock was made: now() slowed down by the speed of each stretch.
    qint64 modelNowUs() const;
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
    struct TimerSlot {
        TTimer *timer;
        qint64 dueUs; // the end of the current interval, in model time
    };
    struct Wait {
        qint64 dueUs;
        bool ended; // by a step that reached its end
        bool abandoned;
    };

    // Runs scheduled actions until a step reaches the due time, the clock runs or the wait is abandoned.
    void waitWhilePaused(qint64 dueUs);
    // Takes a step under way on where the message loop waits for the next event.
    void pursueStepWhenIdle();
    TimerSlot *slotOf(TTimer *timer);
    // The first virtual millisecond at which model time reaches modelUs at the current speed.
    qint64 virtualTimeOf(qint64 modelUs) const;
    // The earliest time at which a timer or an action is due, or -1.
    qint64 nextEventTime() const;
    // Fires what is due at the current time: actions first, then timers (each at most once).
    void dispatchDue();
    bool runDueAction();
    void fireDueTimers();
    void flushQtEvents();

    qint64 now_ = 0;
    qint64 nowAtChange_ = 0;
    qint64 modelAtChangeUs_ = 0;
    quint32 tickBase_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<TimerSlot> timers_;
    std::vector<ScheduledAction> actions_;
    std::vector<int> sleeps_;
    std::vector<Wait> waits_; // pauses that started while paused, innermost last
    int modalsClosedByDefault_ = 0;
    int pausesEndedByDefault_ = 0;
    bool stepping_ = false;
};

} // namespace tk
