// The clock that reseeds the random source, as a seam so tests can freeze it.
//
//   SystemClock clock;
//   std::uint64_t ns = clock.Nanoseconds();
#pragma once

#include <cstdint>

namespace drawmate {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t Nanoseconds() = 0;
};

// The real-time system clock in nanoseconds since 1970, at the system's full
// resolution (1 ns on Linux, 100 ns on Windows, 100 us in Chromium's pages).
class SystemClock final : public Clock {
 public:
  std::uint64_t Nanoseconds() override { return Now(); }

  // The same reading, for a caller that knows it wants the system clock.
  static std::uint64_t Now();
};

}  // namespace drawmate
