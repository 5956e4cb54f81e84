// The real clock over Qt's event loop, and the virtual clock that tests drive.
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
} // namespace

Clock &clock()
{
    return installedClock ? *installedClock : realClock;
}

void setClock(Clock *clock)
{
    installedClock = clock;
}

void Clock::setSlowdown(int factor)
{
    slowdown_ = std::max(1, factor);
}

namespace {
    // A step that finds nothing it looks for stops after this much model time, where it has moved the model.
    constexpr quint32 StepReachMs = 1000;
} // namespace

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

// ---- RealClock ----

namespace {
    // Monotonic nanoseconds since the system started.
    qint64 steadyNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    constexpr qint64 NsPerMs = 1'000'000;

    qint64 intervalNs(const TTimer *timer)
    {
        return qint64(timer->Interval()) * NsPerMs;
    }
} // namespace

RealClock::RealClock(TimeSource monotonicNs, Sleeper sleepReal)
    : monotonicNs_(monotonicNs ? std::move(monotonicNs) : TimeSource(steadyNs))
    , sleepReal_(sleepReal ? std::move(sleepReal) : Sleeper([](qint64 ms) { QThread::msleep(ulong(ms)); }))
{
}

qint64 RealClock::modelNs(qint64 now) const
{
    if (paused_)
        return modelAtChangeNs_;
    return modelAtChangeNs_ + (now - realAtChangeNs_) / slowdown_;
}

quint32 RealClock::tickCount()
{
    // Milliseconds of model time; at normal speed throughout, milliseconds since the system started.
    // The count wraps at 2^32 ms.
    return quint32(modelNs(monotonicNs_()) / NsPerMs);
}

void RealClock::setSlowdown(int factor)
{
    const qint64 now = monotonicNs_();
    modelAtChangeNs_ = modelNs(now);
    realAtChangeNs_ = now;
    Clock::setSlowdown(factor);
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled())
            arm(slot, modelAtChangeNs_);
    }
}

void RealClock::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    const qint64 now = monotonicNs_();
    modelAtChangeNs_ = modelNs(now);
    realAtChangeNs_ = now;
    paused_ = paused;
    for (const TimerSlot &slot : timers_) {
        if (paused)
            slot.timer->qtTimer()->stop();
        else if (slot.timer->Enabled())
            arm(slot, modelAtChangeNs_);
    }
    if (!paused) {
        for (const Wait &wait : waits_)
            wait.loop->quit();
    }
    pauseChanged();
}

Clock::Moved RealClock::stepOnce()
{
    if (!paused_)
        return Moved::Nothing;
    qint64 next = waits_.empty() ? -1 : waits_.back().dueModelNs;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.timer->PacesModel() && !slot.ticking
            && (next < 0 || slot.dueModelNs < next))
            next = slot.dueModelNs;
    }
    if (next < 0)
        return Moved::Nothing; // nothing will ever change
    modelAtChangeNs_ = std::max(modelAtChangeNs_, next);
    Moved moved = Moved::Ticked;
    if (!waits_.empty() && waits_.back().dueModelNs <= modelAtChangeNs_) {
        waits_.back().ended = true;
        waits_.back().loop->quit();
        moved = Moved::WaitEnded;
        pursueStepWhenIdle();
    }
    std::vector<TTimer *> due;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.dueModelNs <= modelAtChangeNs_)
            due.push_back(slot.timer);
    }
    for (TTimer *timer : due) {
        const QPointer<TTimer> alive(timer);
        if (alive)
            fireIfDue(timer);
    }
    return moved;
}

void RealClock::pursueStepWhenIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watchedDispatcher_)
        return;
    watchedDispatcher_ = dispatcher;
    if (!idleWatch_)
        idleWatch_ = std::make_unique<QObject>();
    // Posted rather than run at once: the dispatcher is about to block inside its own event processing. A
    // loop that a move's own timer tick or handler runs waits for input as usual.
    QObject *watch = idleWatch_.get();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, watch, [this, watch] {
        if (stepAwaitsIdle())
            QMetaObject::invokeMethod(
                watch, [this] { pursueStep(); }, Qt::QueuedConnection);
    });
}

void RealClock::abandonWaits()
{
    for (Wait &wait : waits_) {
        wait.abandoned = true;
        wait.loop->quit();
    }
    setPaused(false);
}

void RealClock::holdWhilePaused()
{
    if (paused_)
        waitWhilePaused(modelAtChangeNs_);
}

void RealClock::sleep(int ms)
{
    if (ms <= 0)
        return;
    if (!paused_) {
        sleepReal_(scaled(ms));
        return;
    }
    const qint64 due = modelNs(monotonicNs_()) + qint64(ms) * NsPerMs;
    waitWhilePaused(due);
}

void RealClock::waitWhilePaused(qint64 dueModelNs)
{
    QEventLoop loop;
    waits_.push_back({ dueModelNs, &loop, false, false });
    const std::size_t depth = waits_.size() - 1;
    pursueStep();
    while (paused_ && !waits_[depth].ended && !waits_[depth].abandoned)
        loop.exec();
    const bool abandoned = waits_[depth].abandoned;
    waits_.pop_back();
    // Resumed: the rest of the pause blocks, as a pause does while the clock runs.
    const qint64 leftNs = dueModelNs - modelNs(monotonicNs_());
    if (!abandoned && leftNs > 0)
        sleepReal_((leftNs * slowdown_ + NsPerMs - 1) / NsPerMs);
}

void RealClock::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int RealClock::runModal(QDialog *dialog)
{
    return dialog->exec();
}

void RealClock::timerAdded(TTimer *timer)
{
    timers_.push_back({ timer, 0, false });
    QObject::connect(timer->qtTimer(), &QTimer::timeout, timer, [this, timer] { timerExpired(timer); });
}

void RealClock::timerRemoved(TTimer *timer)
{
    std::erase_if(timers_, [timer](const TimerSlot &slot) { return slot.timer == timer; });
}

void RealClock::timerChanged(TTimer *timer)
{
    TimerSlot *slot = slotOf(timer);
    if (!slot)
        return;
    if (!timer->Enabled()) {
        timer->qtTimer()->stop();
        return;
    }
    const qint64 now = modelNs(monotonicNs_());
    slot->dueModelNs = now + intervalNs(timer);
    arm(*slot, now);
}

void RealClock::timerExpired(TTimer *timer)
{
    if (!paused_)
        fireIfDue(timer);
}

void RealClock::fireIfDue(TTimer *timer)
{
    TimerSlot *slot = slotOf(timer);
    if (!slot || slot->ticking || !timer->Enabled())
        return;
    const qint64 now = modelNs(monotonicNs_());
    if (now < slot->dueModelNs) {
        arm(*slot, now); // woke early by the rounding to milliseconds
        return;
    }
    // The next interval keeps the pace; a tick later than a whole interval ticks once and starts afresh.
    slot->dueModelNs += intervalNs(timer);
    if (slot->dueModelNs <= now)
        slot->dueModelNs = now + intervalNs(timer);
    // Like a desktop timer, it does not go off again inside its own tick's message processing: it is set for
    // the rest of its interval once the tick has returned, at the speed and interval the tick left.
    const QPointer<TTimer> alive(timer);
    slot->ticking = true;
    timer->qtTimer()->stop();
    timer->tick();
    if (!alive)
        return;
    slot = slotOf(timer); // the tick may have added timers and moved the slots
    slot->ticking = false;
    if (timer->Enabled())
        arm(*slot, modelNs(monotonicNs_()));
}

RealClock::TimerSlot *RealClock::slotOf(TTimer *timer)
{
    auto it = std::find_if(
        timers_.begin(), timers_.end(), [timer](const TimerSlot &slot) { return slot.timer == timer; });
    return it == timers_.end() ? nullptr : &*it;
}

void RealClock::arm(const TimerSlot &slot, qint64 modelNowNs) const
{
    if (slot.ticking || paused_)
        return; // set when the tick returns, or when the clock runs again
    // Rounded up, so that the timer never goes off before its due time.
    const qint64 realNs = std::max<qint64>(0, slot.dueModelNs - modelNowNs) * slowdown_;
    slot.timer->qtTimer()->start(int((realNs + NsPerMs - 1) / NsPerMs));
}

// ---- VirtualClock ----

VirtualClock::VirtualClock() = default;

VirtualClock::~VirtualClock() = default;

qint64 VirtualClock::modelNowUs() const
{
    if (paused_)
        return modelAtChangeUs_;
    return modelAtChangeUs_ + (now_ - nowAtChange_) * 1000 / slowdown_;
}

quint32 VirtualClock::tickCount()
{
    return tickBase_ + quint32(modelNowUs() / 1000);
}

void VirtualClock::setSlowdown(int factor)
{
    modelAtChangeUs_ = modelNowUs();
    nowAtChange_ = now_;
    Clock::setSlowdown(factor);
}

void VirtualClock::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    modelAtChangeUs_ = modelNowUs();
    nowAtChange_ = now_;
    paused_ = paused;
    pauseChanged();
}

Clock::Moved VirtualClock::stepOnce()
{
    if (!paused_)
        return Moved::Nothing;
    qint64 next = waits_.empty() ? -1 : waits_.back().dueUs;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.timer->PacesModel() && (next < 0 || slot.dueUs < next))
            next = slot.dueUs;
    }
    if (next < 0)
        return Moved::Nothing; // nothing will ever change
    modelAtChangeUs_ = std::max(modelAtChangeUs_, next);
    nowAtChange_ = now_;
    Moved moved = Moved::Ticked;
    if (!waits_.empty() && waits_.back().dueUs <= modelAtChangeUs_) {
        waits_.back().ended = true;
        moved = Moved::WaitEnded;
    }
    stepping_ = true;
    fireDueTimers();
    stepping_ = false;
    return moved;
}

void VirtualClock::abandonWaits()
{
    for (Wait &wait : waits_)
        wait.abandoned = true;
    setPaused(false);
}

void VirtualClock::holdWhilePaused()
{
    if (paused_)
        waitWhilePaused(modelAtChangeUs_);
}

void VirtualClock::sleep(int ms)
{
    sleeps_.push_back(ms);
    if (ms <= 0)
        return;
    if (paused_)
        waitWhilePaused(modelNowUs() + qint64(ms) * 1000);
    else
        now_ += scaled(ms);
}

void VirtualClock::waitWhilePaused(qint64 dueUs)
{
    waits_.push_back({ dueUs, false, false });
    const std::size_t depth = waits_.size() - 1;
    pursueStep();
    while (paused_ && !waits_[depth].ended && !waits_[depth].abandoned) {
        if (actions_.empty()) {
            // Nothing scheduled could end the pause: the clock runs on as if resumed.
            ++pausesEndedByDefault_;
            setPaused(false);
            break;
        }
        now_ = std::max(now_, nextEventTime());
        dispatchDue();
        flushQtEvents();
        pursueStepWhenIdle();
    }
    const bool abandoned = waits_[depth].abandoned;
    waits_.pop_back();
    // Resumed: the rest of the pause passes as it does while the clock runs.
    if (!abandoned && modelNowUs() < dueUs)
        now_ = std::max(now_, virtualTimeOf(dueUs));
}

void VirtualClock::pursueStepWhenIdle()
{
    // A pause that the step ended lets its handler go on first.
    if (waits_.empty() || !waits_.back().ended)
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

void VirtualClock::timerAdded(TTimer *timer)
{
    timers_.push_back({ timer, 0 });
}

void VirtualClock::timerRemoved(TTimer *timer)
{
    std::erase_if(timers_, [timer](const TimerSlot &slot) { return slot.timer == timer; });
}

void VirtualClock::timerChanged(TTimer *timer)
{
    if (TimerSlot *slot = slotOf(timer))
        slot->dueUs = modelNowUs() + qint64(timer->Interval()) * 1000;
}

VirtualClock::TimerSlot *VirtualClock::slotOf(TTimer *timer)
{
    auto it = std::find_if(
        timers_.begin(), timers_.end(), [timer](const TimerSlot &slot) { return slot.timer == timer; });
    return it == timers_.end() ? nullptr : &*it;
}

qint64 VirtualClock::virtualTimeOf(qint64 modelUs) const
{
    const qint64 virtualUs = (modelUs - modelAtChangeUs_) * slowdown_;
    // Rounded up: at that millisecond model time has reached modelUs.
    return nowAtChange_ + (virtualUs > 0 ? (virtualUs + 999) / 1000 : virtualUs / 1000);
}

void VirtualClock::scheduleAt(qint64 atMs, std::function<void()> action)
{
    actions_.push_back({ atMs, nextOrder_++, std::move(action) });
}

qint64 VirtualClock::nextEventTime() const
{
    qint64 next = -1;
    for (const TimerSlot &slot : timers_) {
        if (!slot.timer->Enabled() || paused_)
            continue;
        const qint64 due = virtualTimeOf(slot.dueUs);
        if (next < 0 || due < next)
            next = due;
    }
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
    fireDueTimers();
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

void VirtualClock::fireDueTimers()
{
    if (paused_ && !stepping_)
        return;
    // Each timer that is due ticks once, however late it is, like a desktop timer message.
    const qint64 modelNow = modelNowUs();
    std::vector<TTimer *> due;
    for (const TimerSlot &slot : timers_) {
        if (slot.timer->Enabled() && slot.dueUs <= modelNow)
            due.push_back(slot.timer);
    }
    std::stable_sort(
        due.begin(), due.end(), [this](TTimer *a, TTimer *b) { return slotOf(a)->dueUs < slotOf(b)->dueUs; });
    for (TTimer *timer : due) {
        TimerSlot *slot = slotOf(timer); // a tick before may have destroyed or stopped it
        if (!slot || !timer->Enabled() || slot->dueUs > modelNow)
            continue;
        // A tick in the first millisecond its due time allows keeps the pace; one that a sleep or a busy
        // handler made late starts its next interval now.
        const qint64 intervalUs = qint64(std::max(1, timer->Interval())) * 1000;
        const bool onTime = virtualTimeOf(slot->dueUs) == now_;
        slot->dueUs = (onTime ? slot->dueUs : modelNow) + intervalUs;
        timer->tick();
    }
}

void VirtualClock::flushQtEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
}

} // namespace tk
