// The engine's two readings of the operating system on Windows: the precise
// system time and the system's cryptographic generator.
#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

#include <limits>

#include "engine/clock.h"
#include "engine/system_entropy.h"

namespace drawmate {

namespace {
// FILETIME counts 100-ns ticks from 1601; the clock counts nanoseconds from
// 1970, as on the other systems.
constexpr std::uint64_t kTicksFrom1601To1970 = 116'444'736'000'000'000u;
}  // namespace

std::uint64_t SystemClock::Now() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return (ticks - kTicksFrom1601To1970) * 100u;
}

// RtlGenRandom, the system generator behind the C runtime's rand_s, rather
// than BCryptGenRandom: both read the system's generator, but under Wine
// bcrypt.dll brings a TLS library into the program's start for 32 bytes.
// RtlGenRandom lives in advapi32, one of the libraries Windows only ever takes
// from its own folder, so no file beside the program can stand in for it as
// one named bcrypt.dll could.
bool FillFromSystemEntropy(unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ULONG chunk = static_cast<ULONG>(
        size < std::numeric_limits<ULONG>::max() ? size : std::numeric_limits<ULONG>::max());
    if (!RtlGenRandom(bytes, chunk)) return false;
    bytes += chunk;
    size -= chunk;
  }
  return true;
}

}  // namespace drawmate
