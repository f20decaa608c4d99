// Draws the numbers of one game.
//
//   LotteryRandomSource source;
//   PickSet set = DrawPickSet(GameKind::Fantasy5, source);  // 5 different numbers, 1..26
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/game_rules.h"
#include "engine/pick_set.h"
#include "engine/random_source.h"

namespace drawmate {

// Reseeds `source` from the clock once, then takes one value per attempt:
// position 1, position 2 and its redraws, and so on. In a game whose numbers
// must differ, a candidate equal to one already placed is dropped and only its
// own position is drawn again.
PickSet DrawPickSet(GameKind kind, RandomSource& source);

// The number that the value r gives in a game of `rule`: floor(span * r + lowest),
// computed in double precision from the single-precision r.
inline std::int16_t CandidateFor(const GameRule& rule, float r) {
  const double x = static_cast<double>(rule.span()) * static_cast<double>(r) + rule.lowest;
  // The floor without a call into the maths library: conversion truncates
  // toward zero, which is one too high only for a negative x with a fraction.
  auto whole = static_cast<std::int32_t>(x);
  if (whole > x) --whole;
  // From lowest to highest, since 0 <= r < 1: it fits, and this path is too
  // hot for a checked Narrow.
  return static_cast<std::int16_t>(whole);
}

// CandidateFor of r = k * 2^-24, for the 24-bit k that a source's value is
// made of, in whole numbers: span * k < 2^30 and lowest are exact in double
// precision, so the floor there is exactly this shift. The same number for
// every k (the tests go through all of them).
constexpr std::int16_t CandidateForBits(const GameRule& rule, std::uint32_t k) {
  static_assert(kMaxSpan <= 64, "span * k must stay below 2^30");
  const auto offset =
      static_cast<std::int32_t>((static_cast<std::uint32_t>(rule.span()) * k) >> 24);
  return static_cast<std::int16_t>(rule.lowest + offset);
}

// A source that can hand out its 24-bit k itself, without the detour through float.
template <typename Source>
concept GivesBits24 = requires(Source& source) {
  { source.NextBits24() } -> std::same_as<std::uint32_t>;
};

// The steps of DrawPickSet for a source of a known type: with a final class
// the calls are direct and inlined. The program's source reaches it through
// RandomSource::DrawGame.
template <typename Source>
PickSet DrawPickSetFrom(GameKind kind, Source& source) {
  const GameRule& rule = RuleOf(kind);
  source.ReseedFromClock();
  PickSet set;
  // One bit per number of the range stands for "already placed": the same
  // outcome as comparing with every placed number, without a loop.
  std::uint64_t placed = 0;
  static_assert(kMaxSpan <= 64, "a game's range no longer fits the placed-numbers mask");
  while (set.numbers.size() < static_cast<std::size_t>(rule.count)) {
    std::int16_t candidate;
    if constexpr (GivesBits24<Source>) {
      candidate = CandidateForBits(rule, source.NextBits24());
    } else {
      candidate = CandidateFor(rule, source.NextValue());
    }
    const std::uint64_t bit = std::uint64_t{1} << (candidate - rule.lowest);
    if (rule.distinct && (placed & bit) != 0) continue;  // dropped: draw this position again
    placed |= bit;
    set.numbers.push_back(candidate);
  }
  return set;
}

}  // namespace drawmate
