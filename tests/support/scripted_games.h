// A long, repeatable run of games of every kind from the program's own random
// source: a fixed seed and a clock that reads out a script (two readings per
// tick, so that reseeds within one tick are in it too). Its digest pins the
// draw down, so that a faster draw is known to give the very same games.
//
//   const std::uint64_t digest = ScriptedGamesDigest(1'000'000);
#pragma once

#include <cstdint>

#include "engine/clock.h"
#include "engine/draw_pick_set.h"
#include "engine/game_rules.h"
#include "engine/lottery_random_source.h"

namespace drawmate::testing {

// Reading n is kScriptedClockStart + (n / 2) * 977 ns.
class ScriptedClock final : public Clock {
 public:
  std::uint64_t Nanoseconds() override { return kStart + (readings_++ / 2) * 977u; }

 private:
  static constexpr std::uint64_t kStart = 1'766'000'000'000'000'000u;
  std::uint64_t readings_ = 0;
};

inline constexpr Xoshiro256StarStar::State kScriptedSeed = {
    0x0123456789abcdefu, 0xfedcba9876543210u, 0x0f1e2d3c4b5a6978u, 0x8796a5b4c3d2e1f0u};

// The kind of game n: Lotto, Fantasy 5, Pick 4, Pick 3, Lotto, ...
inline GameKind ScriptedKind(std::uint64_t n) { return kAllGameKinds[n % kAllGameKinds.size()]; }

// FNV-1a over every number of every game, with the game's length between games.
class GamesDigest {
 public:
  void Add(const PickSet& set) {
    Byte(static_cast<std::uint8_t>(set.numbers.size()));
    for (std::int16_t n : set.numbers) {
      Byte(static_cast<std::uint8_t>(n & 0xff));
      Byte(static_cast<std::uint8_t>((n >> 8) & 0xff));
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Byte(std::uint8_t b) { hash_ = (hash_ ^ b) * 0x100000001b3u; }
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

inline std::uint64_t ScriptedGamesDigest(std::uint64_t games) {
  ScriptedClock clock;
  LotteryRandomSource source(clock, kScriptedSeed);
  RandomSource& as_interface = source;  // the program's own path: the window holds the interface
  GamesDigest digest;
  for (std::uint64_t n = 0; n < games; ++n) digest.Add(DrawPickSet(ScriptedKind(n), as_interface));
  return digest.value();
}

}  // namespace drawmate::testing
