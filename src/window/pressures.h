// Pressures that several handlers share.
#pragma once

#include <cstdint>

// The accumulators' static nitrogen charge, in psi: the bleed-down ends there, and braking with the
// engine stopped lowers the accumulator pressure no further.
inline constexpr std::int32_t StaticPressure = 1000;
