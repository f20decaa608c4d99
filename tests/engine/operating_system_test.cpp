// What each system's file of the operating system reads: the real clock behind the reseed
// (nanoseconds since 1970 that move on between games) and the system's own
// cryptographic generator behind the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/clock.h"
#include "engine/system_entropy.h"

namespace drawmate {
namespace {

std::int64_t StandardLibraryNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(SystemClockTest, CountsNanosecondsSince1970) {
  SystemClock clock;
  const std::int64_t before = StandardLibraryNanoseconds();
  const auto reading = static_cast<std::int64_t>(clock.Nanoseconds());
  const std::int64_t after = StandardLibraryNanoseconds();
  // The two clocks may round differently; a wrong epoch or unit is off by years.
  constexpr std::int64_t kSlack = 1'000'000'000;
  EXPECT_GE(reading, before - kSlack);
  EXPECT_LE(reading, after + kSlack);
}

TEST(SystemClockTest, MovesOnAtFineResolution) {
  SystemClock clock;
  const std::uint64_t first = clock.Nanoseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const std::uint64_t second = clock.Nanoseconds();
  EXPECT_GT(second, first);
  // A clock that ticks in milliseconds or coarser would give a multiple of 10^6 each time.
  bool finer_than_a_millisecond = false;
  for (int i = 0; i < 1000 && !finer_than_a_millisecond; ++i) {
    finer_than_a_millisecond = clock.Nanoseconds() % 1'000'000 != 0;
  }
  EXPECT_TRUE(finer_than_a_millisecond);
}

// EntropySeed falls back to another source when this fails, which would hide a
// broken system read: it is checked on its own.
TEST(SystemEntropyTest, FillsEveryByteAndNeverRepeats) {
  std::array<unsigned char, 64> first{}, second{};
  ASSERT_TRUE(FillFromSystemEntropy(first.data(), first.size()));
  ASSERT_TRUE(FillFromSystemEntropy(second.data(), second.size()));
  EXPECT_NE(first, second);
  // An unfilled tail would stay zero; 16 random bytes are all zero once in 2^128.
  const auto tail = first.begin() + 48;
  EXPECT_TRUE(std::any_of(tail, first.end(), [](unsigned char b) { return b != 0; }));
}

}  // namespace
}  // namespace drawmate
