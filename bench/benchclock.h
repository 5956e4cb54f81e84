// A virtual clock that reports every message processing: the end of one animation step of a handler.
#pragma once

#include "toolkit/clock.h"
#include "toolkit/timer.h"

#include <functional>

namespace bench {

// Delegates everything to a VirtualClock; after each processMessages() it calls stepEnded, since
// every animation step of a handler ends by processing messages, which is when its repaint happens.
class StepClock final : public tk::Clock {
public:
    tk::VirtualClock inner;
    std::function<void()> stepEnded;

    quint32 tickCount() override { return inner.tickCount(); }
    void sleep(int ms) override { inner.sleep(ms); }
    void processMessages() override
    {
        inner.processMessages();
        if (stepEnded)
            stepEnded();
    }
    int runModal(QDialog *dialog) override { return inner.runModal(dialog); }
    void timerAdded(tk::TTimer *timer) override { inner.timerAdded(timer); }
    void timerRemoved(tk::TTimer *timer) override { inner.timerRemoved(timer); }
    void timerChanged(tk::TTimer *timer) override { inner.timerChanged(timer); }
    void setPaused(bool paused) override
    {
        inner.setPaused(paused);
        paused_ = inner.paused();
    }
    Moved stepOnce() override { return inner.stepOnce(); }
    void step(std::function<bool()> reached) override { inner.step(std::move(reached)); }
    void abandonWaits() override
    {
        inner.abandonWaits();
        paused_ = inner.paused();
    }
    void holdWhilePaused() override { inner.holdWhilePaused(); }
};

} // namespace bench
