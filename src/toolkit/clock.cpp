// The rules of model time, and the real clock over Qt's event loop and the virtual clock that tests drive.
#include "toolkit/clock.h"

#include "toolkit/timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

namespace tk {

namespace {
    RealClock realClock;
    Clock *installedClock = nullptr;

    // A step that finds nothing it looks for stops after this much model time, where it has moved the model.
    constexpr quint32 StepReachMs = 1000;
} // namespace

Clock &clock()
{
    return installedClock ? *installedClock : realClock;
}

void setClock(Clock *clock)
{
    installedClock = clock;
}

// ---- Clock: model time ----

qint64 Clock::modelNs() const
{
    return modelNsAt(sourceNs());
}

qint64 Clock::modelNsAt(qint64 sourceNs) const
{
    if (paused_)
        return modelAtChangeNs_;
    return modelAtChangeNs_ + (sourceNs - sourceAtChangeNs_) / slowdown_;
}

quint32 Clock::tickCount() const
{
    // The count wraps at 2^32 ms.
    return tickBase_ + quint32(modelNs() / NsPerMs);
}

void Clock::markChange()
{
    const qint64 now = sourceNs();
    modelAtChangeNs_ = modelNsAt(now);
    sourceAtChangeNs_ = now;
}

void Clock::setSlowdown(int factor)
{
    factor = std::max(1, factor);
    markChange();
    const bool changed = factor != slowdown_;
    slowdown_ = factor;
    for (const TimerSlot &slot : timers_)
        wakeWhenDue(slot);
    if (changed)
        emit slowdownChanged(slowdown_);
}

// ---- Clock: timers ----

void Clock::timerAdded(TTimer *timer)
{
    timers_.push_back({ timer, 0, false });
    timerRegistered(timer);
}

void Clock::timerRemoved(TTimer *timer)
{
    std::erase_if(timers_, [timer](const TimerSlot &slot) { return slot.timer == timer; });
}

void Clock::timerChanged(TTimer *timer)
{
    TimerSlot *slot = slotOf(timer);
    if (!slot)
        return;
    if (!timer->Enabled()) {
        stopWakingTimer(timer);
        return;
    }
    slot->dueNs = modelNs() + qint64(timer->Interval()) * NsPerMs;
    wakeWhenDue(*slot);
}

Clock::TimerSlot *Clock::slotOf(TTimer *timer)
{
    auto it = std::find_if(
        timers_.begin(), timers_.end(), [timer](const TimerSlot &slot) { return slot.timer == timer; });
    return it == timers_.end() ? nullptr : &*it;
}

void Clock::wakeWhenDue(const TimerSlot &slot)
{
    if (!slot.timer->Enabled() || slot.ticking || paused_)
        return; // woken when the tick returns, or when the clock runs again
    wakeTimerAfter(slot.timer, std::max<qint64>(0, slot.dueNs - modelNs()) * slowdown_);
}

void Clock::tickDueTimers()
{
    // Each timer that is due ticks once, however late it is, like a desktop timer message.
    const qint64 now = modelNs();
    struct Due {
        qint64 dueNs;
        QPointer<TTimer> timer;
    };
    std::vector<Due> due;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.dueNs <= now)
            due.push_back({ slot.dueNs, slot.timer });
    }
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.dueNs < b.dueNs; });
    for (const Due &next : due) {
        if (next.timer) // a tick before may have destroyed, stopped or restarted it
            tickIfDue(next.timer, now);
    }
}

bool Clock::tickIfDue(TTimer *timer, qint64 modelNowNs)
{
    TimerSlot *slot = slotOf(timer);
    if (!slot || slot->ticking || !timer->Enabled() || slot->dueNs > modelNowNs)
        return false;
    // The next interval keeps the pace, also after a late tick (a wake-up that the system scheduled late, a
    // timer that a handler's pause held back); a tick later than a whole interval ticks once and starts
    // afresh.
    const qint64 intervalNs = qint64(std::max(1, timer->Interval())) * NsPerMs;
    slot->dueNs += intervalNs;
    if (slot->dueNs <= modelNowNs)
        slot->dueNs = modelNowNs + intervalNs;
    // Like a desktop timer, it does not go off again inside its own tick's message processing: it is set for
    // the rest of its interval once the tick has returned, at the speed and interval the tick left.
    const QPointer<TTimer> alive(timer);
    slot->ticking = true;
    stopWakingTimer(timer);
    timer->tick();
    if (!alive)
        return true;
    slot = slotOf(timer); // the tick may have added timers and moved the slots
    slot->ticking = false;
    wakeWhenDue(*slot);
    return true;
}

// ---- Clock: pause, step and the waits ----

void Clock::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    markChange();
    paused_ = paused;
    for (const TimerSlot &slot : timers_) {
        if (paused)
            stopWakingTimer(slot.timer); // nothing wakes the program while paused
        else
            wakeWhenDue(slot);
    }
    if (!paused) {
        stepGoal_ = nullptr;
        wakeWaits();
    }
    emit pausedChanged(paused_);
}

Clock::Moved Clock::stepOnce()
{
    if (!paused_)
        return Moved::Nothing;
    qint64 next = waits_.empty() ? -1 : waits_.back().dueNs;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.timer->PacesModel() && !slot.ticking
            && (next < 0 || slot.dueNs < next))
            next = slot.dueNs;
    }
    if (next < 0)
        return Moved::Nothing; // nothing will ever change
    modelAtChangeNs_ = std::max(modelAtChangeNs_, next);
    sourceAtChangeNs_ = sourceNs();
    Moved moved = Moved::Ticked;
    if (!waits_.empty() && waits_.back().dueNs <= modelAtChangeNs_) {
        waits_.back().ended = true;
        wakeWaits();
        watchForIdle();
        moved = Moved::WaitEnded;
    }
    tickDueTimers();
    return moved;
}

void Clock::step(std::function<bool()> reached)
{
    if (!paused_)
        return;
    stepGoal_ = std::move(reached);
    stepStartTick_ = tickCount();
    pursueStep();
}

void Clock::pursueStep()
{
    // A move's timer tick or handler may come back here: the move under way goes on after it.
    if (!stepGoal_ || pursuing_)
        return;
    pursuing_ = true;
    while (stepGoal_) {
        if (!paused_ || stepGoal_() || quint32(tickCount() - stepStartTick_) >= StepReachMs) {
            stepGoal_ = nullptr;
            break;
        }
        const Moved moved = stepOnce();
        if (moved == Moved::Nothing)
            stepGoal_ = nullptr;
        else if (moved == Moved::WaitEnded)
            break; // taken on when the handler pauses again or has left its sequence
    }
    pursuing_ = false;
}

void Clock::abandonWaits()
{
    for (Wait &wait : waits_)
        wait.abandoned = true;
    wakeWaits();
    setPaused(false);
}

void Clock::holdWhilePaused()
{
    if (paused_)
        waitWhilePaused(modelAtChangeNs_);
}

void Clock::sleep(int ms)
{
    if (ms <= 0)
        return;
    if (paused_)
        waitWhilePaused(modelNs() + qint64(ms) * NsPerMs);
    else
        passSourceTime(scaled(ms));
}

void Clock::waitWhilePaused(qint64 dueNs)
{
    waits_.push_back({ dueNs, false, false });
    const std::size_t depth = waits_.size() - 1;
    pursueStep();
    while (paused_ && !waits_[depth].ended && !waits_[depth].abandoned)
        awaitMessages();
    const bool abandoned = waits_[depth].abandoned;
    waits_.pop_back();
    // Resumed: the rest of the pause passes as a pause does while the clock runs, rounded up to the
    // millisecond at which model time reaches its end.
    const qint64 leftNs = dueNs - modelNs();
    if (!abandoned && leftNs > 0)
        passSourceTime((leftNs * slowdown_ + NsPerMs - 1) / NsPerMs);
}

// ---- RealClock ----

namespace {
    // Monotonic nanoseconds since the system started.
    qint64 steadyNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
} // namespace

RealClock::RealClock(TimeSource monotonicNs, Sleeper sleepReal)
    : monotonicNs_(monotonicNs ? std::move(monotonicNs) : TimeSource(steadyNs))
    , sleepReal_(sleepReal ? std::move(sleepReal) : Sleeper([](qint64 ms) { QThread::msleep(ulong(ms)); }))
{
}

void RealClock::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int RealClock::runModal(QDialog *dialog)
{
    return dialog->exec();
}

void RealClock::awaitMessages()
{
    // A nested event loop, so that the window answers everything while the handler waits.
    QEventLoop loop;
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
}

void RealClock::wakeWaits()
{
    for (QEventLoop *loop : loops_)
        loop->quit();
}

void RealClock::watchForIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watchedDispatcher_)
        return;
    watchedDispatcher_ = dispatcher;
    // Posted rather than run at once: the dispatcher is about to block inside its own event processing. A
    // loop that a move's own timer tick or handler runs waits for input as usual. The clock is the receiver,
    // so that neither reaches a clock that no longer exists.
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (stepAwaitsIdle())
            QMetaObject::invokeMethod(
                this, [this] { pursueStep(); }, Qt::QueuedConnection);
    });
}

void RealClock::timerRegistered(TTimer *timer)
{
    connect(timer->qtTimer(), &QTimer::timeout, timer, [this, timer] { timerExpired(timer); });
}

void RealClock::wakeTimerAfter(TTimer *timer, qint64 sourceDelayNs)
{
    // Rounded up, so that the timer never goes off before its due time.
    timer->qtTimer()->start(int((sourceDelayNs + NsPerMs - 1) / NsPerMs));
}

void RealClock::stopWakingTimer(TTimer *timer)
{
    timer->qtTimer()->stop();
}

void RealClock::timerExpired(TTimer *timer)
{
    if (paused() || tickIfDue(timer, modelNs()))
        return;
    if (const TimerSlot *slot = slotOf(timer))
        wakeWhenDue(*slot); // woke early by the rounding to milliseconds
}

// ---- VirtualClock ----

VirtualClock::VirtualClock() = default;

VirtualClock::~VirtualClock() = default;

void VirtualClock::sleep(int ms)
{
    sleeps_.push_back(ms);
    Clock::sleep(ms);
}

void VirtualClock::awaitMessages()
{
    if (actions_.empty()) {
        // Nothing scheduled could end the pause: the clock runs on as if resumed.
        ++pausesEndedByDefault_;
        setPaused(false);
        return;
    }
    now_ = std::max(now_, nextEventTime());
    dispatchDue();
    flushQtEvents();
    pursueStepWhenIdle();
}

void VirtualClock::pursueStepWhenIdle()
{
    if (!innermostWaitEnded())
        pursueStep();
}

void VirtualClock::processMessages()
{
    dispatchDue();
    flushQtEvents();
}

int VirtualClock::runModal(QDialog *dialogShown)
{
    // A dialog freed while it is open (with the window that owns it) ends the loop, as exec() does.
    QPointer<QDialog> dialog = dialogShown;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    while (dialog && dialog->isVisible()) {
        if (actions_.empty()) {
            // Nobody is scheduled to answer the dialog: it is closed as if OK was pressed.
            ++modalsClosedByDefault_;
            dialog->accept();
            break;
        }
        const qint64 nextAction
            = std::min_element(actions_.begin(), actions_.end(), [](const auto &a, const auto &b) {
                  return a.at < b.at;
              })->at;
        advance(std::max<qint64>(0, nextAction - now_));
    }
    flushQtEvents();
    return dialog ? dialog->result() : int(QDialog::Rejected);
}

qint64 VirtualClock::virtualTimeOf(qint64 modelNs) const
{
    const qint64 virtualNs = (modelNs - modelAtChangeNs()) * slowdown();
    // Rounded up: at that millisecond model time has reached modelNs.
    return sourceAtChangeNs() / NsPerMs
        + (virtualNs > 0 ? (virtualNs + NsPerMs - 1) / NsPerMs : virtualNs / NsPerMs);
}

void VirtualClock::scheduleAt(qint64 atMs, std::function<void()> action)
{
    actions_.push_back({ atMs, nextOrder_++, std::move(action) });
}

qint64 VirtualClock::nextTickTime() const
{
    qint64 next = -1;
    for (const TimerSlot &slot : timerSlots()) {
        if (!slot.timer->Enabled() || paused())
            continue;
        const qint64 due = virtualTimeOf(slot.dueNs);
        if (next < 0 || due < next)
            next = due;
    }
    return next;
}

qint64 VirtualClock::nextEventTime() const
{
    qint64 next = nextTickTime();
    for (const ScheduledAction &action : actions_) {
        if (next < 0 || action.at < next)
            next = action.at;
    }
    return next;
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = now_ + std::max<qint64>(0, ms);
    for (;;) {
        pursueStepWhenIdle();
        const qint64 next = nextEventTime();
        if (next < 0 || next > target)
            break;
        now_ = std::max(now_, next);
        dispatchDue();
    }
    now_ = std::max(now_, target);
    flushQtEvents();
}

bool VirtualClock::advanceUntil(const std::function<bool()> &done, qint64 maxMs)
{
    const qint64 limit = now_ + maxMs;
    while (!done()) {
        pursueStepWhenIdle();
        const qint64 next = nextEventTime();
        if (next < 0 || next > limit) {
            now_ = std::max(now_, limit);
            return done();
        }
        now_ = std::max(now_, next);
        dispatchDue();
    }
    flushQtEvents();
    return true;
}

void VirtualClock::dispatchDue()
{
    while (runDueAction()) { }
    if (!paused()) // paused, only a step ticks the timers
        tickDueTimers();
}

bool VirtualClock::runDueAction()
{
    auto due = actions_.end();
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->at <= now_
            && (due == actions_.end() || it->at < due->at || (it->at == due->at && it->order < due->order)))
            due = it;
    }
    if (due == actions_.end())
        return false;
    // Take the action out first: it may schedule more, or run nested message processing.
    std::function<void()> action = std::move(due->action);
    actions_.erase(due);
    action();
    return true;
}

void VirtualClock::flushQtEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
}

} // namespace tk
