// The four draw games and the constant rule of each, with the names a game
// goes by.
//
//   const GameRule& rule = RuleOf(GameKind::Lotto);
//   rule.count;     // 6 numbers a game
//   rule.distinct;  // all of them different
//   rule.title;     // "Lotto", as a print job's name says it
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/narrow.h"

namespace drawmate {

enum class GameKind { Lotto, Fantasy5, Pick4, Pick3 };

struct GameRule {
  std::int16_t count;    // how many numbers one game holds
  std::int16_t lowest;   // smallest number allowed
  std::int16_t highest;  // largest number allowed
  bool distinct;         // whether the numbers of one game must all differ
  const char* name;      // lower-case, as on command lines: "fantasy5"
  const char* title;     // as a person reads it: "Fantasy 5"

  constexpr std::int16_t span() const { return Narrow<std::int16_t>(highest - lowest + 1); }
};

inline constexpr std::array<GameKind, 4> kAllGameKinds = {GameKind::Lotto, GameKind::Fantasy5,
                                                          GameKind::Pick4, GameKind::Pick3};

// Indexed by GameKind.
inline constexpr std::array<GameRule, 4> kGameRules = {{
    {6, 1, 49, true, "lotto", "Lotto"},
    {5, 1, 26, true, "fantasy5", "Fantasy 5"},
    {4, 0, 9, false, "pick4", "Pick 4"},
    {3, 0, 9, false, "pick3", "Pick 3"},
}};

// One rule for each kind, at the kind's own index.
static_assert(kGameRules.size() == kAllGameKinds.size());
static_assert([] {
  for (std::size_t i = 0; i < kAllGameKinds.size(); ++i) {
    if (static_cast<std::size_t>(kAllGameKinds[i]) != i) return false;
  }
  return true;
}());

// The most numbers any game holds: what a PickSet has room for.
inline constexpr std::int16_t kMaxPickCount = [] {
  std::int16_t most = 0;
  for (const GameRule& rule : kGameRules) most = std::max(most, rule.count);
  return most;
}();

// The widest range of numbers any game draws from.
inline constexpr std::int16_t kMaxSpan = [] {
  std::int16_t widest = 0;
  for (const GameRule& rule : kGameRules) widest = std::max(widest, rule.span());
  return widest;
}();

constexpr const GameRule& RuleOf(GameKind kind) {
  return kGameRules[static_cast<std::size_t>(kind)];
}

// The name used on command lines: "lotto", "fantasy5", "pick4", "pick3".
constexpr const char* GameKindName(GameKind kind) { return RuleOf(kind).name; }

}  // namespace drawmate
