// The second of model time that a timer animates after an event: the brakes' release and the return flow
// after a push of the brakes.
#pragma once

#include "toolkit/clock.h"

#include <cstdint>

inline constexpr quint32 TimedWindowMs = 1000;

// Whether the second that began at startTick, a tick count as GetTickCount gave it, has passed. The unsigned
// difference holds right across the wrap of the tick count.
inline bool TimedWindowOver(std::int32_t startTick)
{
    return tk::GetTickCount() - quint32(startTick) >= TimedWindowMs;
}
