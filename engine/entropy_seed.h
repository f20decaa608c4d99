// Seed material from the operating system's entropy source.
//
//   Xoshiro256StarStar::State seed = EntropySeed();
#pragma once

#include <array>
#include <cstdint>

namespace drawmate {

// 256 bits from the system's cryptographic generator (getrandom(2) on Linux,
// RtlGenRandom on Windows); falls back to std::random_device only if that
// call is unavailable. Never derived from the clock.
[[nodiscard]] std::array<std::uint64_t, 4> EntropySeed();

}  // namespace drawmate
