// Seed material from the operating system's entropy source.
//
//   Xoshiro256StarStar::State seed = EntropySeed();
#pragma once

#include <array>
#include <cstdint>

namespace drawmate {

// 256 bits from the system's cryptographic generator (getentropy(3) on Linux and in the browser,
// RtlGenRandom on Windows); falls back to std::random_device only if that
// call is unavailable. Never derived from the clock.
[[nodiscard]] std::array<std::uint64_t, 4> EntropySeed();

}  // namespace drawmate
