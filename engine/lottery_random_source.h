// The program's random source: xoshiro256** seeded with 256 bits from the
// operating system, reseeded from the nanosecond clock at the start of every game.
//
//   LotteryRandomSource source;         // entropy seed, system clock
//   PickSet set = DrawPickSet(GameKind::Lotto, source);
//
// Drawing from it runs the draw compiled for this class (DrawGame), whose
// values come straight from the generator's 24-bit k.
// Tests may pass their own clock and seed; the arithmetic is the same.
#pragma once

#include <cstdint>

#include "engine/clock.h"
#include "engine/random_source.h"
#include "engine/xoshiro256.h"

namespace drawmate {

class LotteryRandomSource final : public RandomSource {
 public:
  // Seeded from the operating system's entropy source, reseeded from the system clock.
  LotteryRandomSource();
  LotteryRandomSource(Clock& clock, const Xoshiro256StarStar::State& seed);

  void ReseedFromClock() override { generator_.Absorb(ReadClock()); }

  // 24 random bits as k * 2^-24: every value of [0, 1) that a float can hold at
  // that spacing is equally likely, and 1 itself is out of reach.
  float NextValue() override { return static_cast<float>(NextBits24()) * 0x1.0p-24f; }

  // The k of the next value: its top 24 bits of the generator's word.
  std::uint32_t NextBits24() { return static_cast<std::uint32_t>(generator_.Next() >> 40); }

  // The same games as the interface's steps give, without a virtual call per value.
  PickSet DrawGame(GameKind kind) override;

  // The generator's raw 64-bit output, for external statistical test suites.
  std::uint64_t NextWord() { return generator_.Next(); }

 private:
  // The system clock is read by a direct call, not through the interface.
  std::uint64_t ReadClock() {
    if (clock_ == nullptr) return SystemClock::Now();
    return clock_->Nanoseconds();
  }

  Clock* clock_;  // null for the system clock
  Xoshiro256StarStar generator_;
};

}  // namespace drawmate
