/*
 * Turns one real-time clock reading into a single 64-bit count: 2 s and 5 ns become 2000000005.
 */
#include "engine/clock.h"

#include <ctime>

namespace drawmate {

std::uint64_t SystemClock::Nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace drawmate
