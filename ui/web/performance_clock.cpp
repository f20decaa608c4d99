/*
 * Reads the page's clock as fractional milliseconds and turns it into whole nanoseconds.
 */
#include "ui/web/performance_clock.h"

#include <emscripten/emscripten.h>

#include <cmath>

// clang-format off
EM_JS(double, dm_performance_milliseconds, (), {
  return performance.timeOrigin + performance.now();
});
// clang-format on

namespace drawmate::web {

std::uint64_t NanosecondsOf(double milliseconds) {
  const double whole = std::floor(milliseconds);
  // Today's time in nanoseconds exceeds 2^53, where a double skips integers; 1234.5 becomes
  // 1234000000 + 500000.
  return static_cast<std::uint64_t>(whole) * 1'000'000u +
         static_cast<std::uint64_t>(std::llround((milliseconds - whole) * 1e6));
}

std::uint64_t PerformanceClock::Nanoseconds() {
  return NanosecondsOf(dm_performance_milliseconds());
}

}  // namespace drawmate::web
