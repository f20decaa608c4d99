// The engine's two readings of the operating system on Linux and other POSIX
// systems: the real-time clock and the system's cryptographic generator (the
// kernel's on Linux, the browser's or node's crypto.getRandomValues under
// Emscripten).
#include <unistd.h>

#include <algorithm>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cmath>
#endif

#include "engine/clock.h"
#include "engine/system_entropy.h"

#ifdef __EMSCRIPTEN__
// Emscripten's CLOCK_REALTIME is Date.now(), in whole milliseconds: games drawn
// in one go would all absorb the same reading. The page's own clock is finer
// (to 100 us in Chromium, less under node); in milliseconds since 1970 it keeps
// a double's precision to well under a microsecond.
EM_JS(double, MillisecondsSince1970, (), { return performance.timeOrigin + performance.now(); });
#endif

namespace drawmate {

#ifdef __EMSCRIPTEN__
// The whole milliseconds and their fraction apart: the product in one double
// would round to 256 ns.
std::uint64_t SystemClock::Now() {
  const double milliseconds = MillisecondsSince1970();
  const double whole = std::floor(milliseconds);
  return static_cast<std::uint64_t>(whole) * 1'000'000u +
         static_cast<std::uint64_t>(std::llround((milliseconds - whole) * 1e6));
}
#else
std::uint64_t SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}
#endif

// getentropy(3) is the one call both glibc and Emscripten's libc provide; it
// fills at most 256 bytes a call, whole or not at all.
bool FillFromSystemEntropy(unsigned char* bytes, std::size_t size) {
  constexpr std::size_t kMostPerCall = 256;
  for (std::size_t filled = 0; filled < size;) {
    const std::size_t chunk = std::min(kMostPerCall, size - filled);
    if (getentropy(bytes + filled, chunk) != 0) return false;
    filled += chunk;
  }
  return true;
}

}  // namespace drawmate
