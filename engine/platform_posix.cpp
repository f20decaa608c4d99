// The engine's two readings of the operating system on Linux and other POSIX
// systems: the real-time clock and the kernel's cryptographic generator.
#include <sys/random.h>

#include <cerrno>
#include <ctime>

#include "engine/clock.h"
#include "engine/system_entropy.h"

namespace drawmate {

std::uint64_t SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}

bool FillFromSystemEntropy(unsigned char* bytes, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = getrandom(bytes + filled, size - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace drawmate
