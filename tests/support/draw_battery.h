// The statistical battery that lottery test labs run on a quick-pick
// generator, applied to games drawn by DrawPickSet:
//   - frequency of every number, over all positions and at each position (chi-square);
//   - joint frequency of every pair of positions within a game (chi-square);
//   - runs above and below the middle of the range, per position, across games (Wald-Wolfowitz);
//   - serial correlation of the same position in consecutive games (Pearson).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_rules.h"
#include "engine/random_source.h"

namespace drawmate::testing {

struct BatteryResult {
  std::string name;
  double p_value;
};

struct BatteryReport {
  std::vector<BatteryResult> results;
  // Games with a number out of range, or a repeat in a game whose numbers must differ.
  std::uint64_t invalid_games = 0;

  // The smallest p-value, and the test that gave it.
  const BatteryResult& Weakest() const;
};

BatteryReport RunDrawBattery(GameKind kind, RandomSource& source, std::uint64_t games);

// The alarm threshold: a sound generator trips it about once in a million runs.
inline constexpr double kBatteryAlpha = 1e-6;

}  // namespace drawmate::testing
