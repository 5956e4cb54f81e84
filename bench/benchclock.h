// A virtual clock that reports every message processing: the end of one animation step of a handler.
#pragma once

#include "toolkit/clock.h"

#include <functional>

namespace bench {

// After each processMessages() it calls stepEnded, since every animation step of a handler ends by
// processing messages, which is when its repaint happens.
class StepClock final : public tk::VirtualClock {
public:
    std::function<void()> stepEnded;

    void processMessages() override
    {
        tk::VirtualClock::processMessages();
        if (stepEnded)
            stepEnded();
    }
};

} // namespace bench
