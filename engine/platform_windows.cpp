// The engine's two readings of the operating system on Windows: the precise
// system time and the system's preferred cryptographic generator.
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <limits>

#include "engine/clock.h"
#include "engine/system_entropy.h"

namespace drawmate {

namespace {
// FILETIME counts 100-ns ticks from 1601; the clock counts nanoseconds from
// 1970, as on the other systems.
constexpr std::uint64_t kTicksFrom1601To1970 = 116'444'736'000'000'000u;
}  // namespace

std::uint64_t SystemClock::Nanoseconds() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return (ticks - kTicksFrom1601To1970) * 100u;
}

namespace {

using GenRandomFunction = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);

// The generator's library is taken from the system folder alone, at run time:
// linked by name, it would be looked for first beside the program, where
// anyone who can put a file in a downloads folder could put one called
// bcrypt.dll.
GenRandomFunction SystemGenRandom() {
  static const GenRandomFunction function = [] {
    const HMODULE library = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC found = library ? GetProcAddress(library, "BCryptGenRandom") : nullptr;
    return reinterpret_cast<GenRandomFunction>(reinterpret_cast<void (*)()>(found));
  }();
  return function;
}

}  // namespace

bool FillFromSystemEntropy(unsigned char* bytes, std::size_t size) {
  const GenRandomFunction gen_random = SystemGenRandom();
  if (!gen_random) return false;
  while (size > 0) {
    const ULONG chunk = static_cast<ULONG>(
        size < std::numeric_limits<ULONG>::max() ? size : std::numeric_limits<ULONG>::max());
    if (!BCRYPT_SUCCESS(gen_random(nullptr, bytes, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
      return false;
    }
    bytes += chunk;
    size -= chunk;
  }
  return true;
}

}  // namespace drawmate
