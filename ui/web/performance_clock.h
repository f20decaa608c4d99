// The finest clock a page has: the page's time origin plus the time since it,
// in nanoseconds since 1970. Browsers round it (Chromium to 100 µs on a page
// that is not cross-origin isolated, 5 µs on one that is); the runtime's own
// real-time clock has whole milliseconds only.
//
//   PerformanceClock clock;
//   LotteryRandomSource source(clock, EntropySeed());
#pragma once

#include <cstdint>

#include "engine/clock.h"

namespace drawmate::web {

class PerformanceClock final : public Clock {
 public:
  std::uint64_t Nanoseconds() override;
};

// Milliseconds since 1970, with their fraction, as nanoseconds: the whole
// milliseconds and the fraction apart, so that none of the fraction is lost.
std::uint64_t NanosecondsOf(double milliseconds);

}  // namespace drawmate::web
