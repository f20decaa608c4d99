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

// The real-time system clock at its full (nanosecond) resolution.
class SystemClock final : public Clock {
 public:
  std::uint64_t Nanoseconds() override;
};

}  // namespace drawmate
