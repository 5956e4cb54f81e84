// Pressures that several handlers share.
#pragma once

#include <cstdint>

// The accumulators' static nitrogen charge, in psi: the bleed-down ends there, and braking with the
// engine stopped lowers the accumulator pressure no further.
inline constexpr std::int32_t StaticPressure = 1000;

// The system pressure at which the warning lamps change: a build-up above it puts them out; a bleed-down to
// it, and a push of the brakes below it, light them.
inline constexpr std::int32_t WarningLampsPsi = 500;
