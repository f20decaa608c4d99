// Draws the numbers of one game.
//
//   LotteryRandomSource source;
//   PickSet set = DrawPickSet(GameKind::Fantasy5, source);  // 5 different numbers, 1..26
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdlib>

#include "engine/game_rules.h"
#include "engine/pick_set.h"
#include "engine/random_source.h"

namespace drawmate {

// Reseeds `source` from the clock once, then takes one value per attempt:
// position 1, position 2 and its redraws, and so on. In a game whose numbers
// must differ, a candidate equal to one already placed is dropped and only its
// own position is drawn again. The source runs these steps itself
// (RandomSource::DrawGame), so that the program's source runs them compiled
// for its own type.
inline PickSet DrawPickSet(GameKind kind, RandomSource& source) { return source.DrawGame(kind); }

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

// Where CandidateForBits falls in the range, counted from the lowest number.
constexpr std::int32_t OffsetForBits(const GameRule& rule, std::uint32_t k) {
  static_assert(kMaxSpan <= 64, "span * k must stay below 2^30");
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(rule.span()) * k) >> 24);
}

// CandidateFor of r = k * 2^-24, for the 24-bit k that a source's value is
// made of, in whole numbers: span * k < 2^30 and lowest are exact in double
// precision, so the floor there is exactly this shift. The same number for
// every k (the tests go through all of them).
constexpr std::int16_t CandidateForBits(const GameRule& rule, std::uint32_t k) {
  return static_cast<std::int16_t>(rule.lowest + OffsetForBits(rule, k));
}

// A source that can hand out its 24-bit k itself, without the detour through float.
template <typename Source>
concept GivesBits24 = requires(Source& source) {
  { source.NextBits24() } -> std::same_as<std::uint32_t>;
};

// The next value of `source` as a place in the range of `rule`, counted from
// the lowest number: its candidate less `rule.lowest`.
template <typename Source>
std::int32_t NextOffset(const GameRule& rule, Source& source) {
  if constexpr (GivesBits24<Source>) {
    return OffsetForBits(rule, source.NextBits24());
  } else {
    return CandidateFor(rule, source.NextValue()) - rule.lowest;
  }
}

// The steps of DrawPickSet for a game known when compiling: its count, range
// and whether its numbers differ are constants in the code, and a game that
// allows repeats has no check at all.
template <GameKind kKind, typename Source>
PickSet DrawGameOf(Source& source) {
  constexpr GameRule rule = RuleOf(kKind);
  static_assert(rule.span() <= 64, "a game's range no longer fits the placed-numbers mask");
  source.ReseedFromClock();
  PickSet set;
  // One bit per number of the range stands for "already placed": the same
  // outcome as comparing with every placed number, without a loop.
  std::uint64_t placed = 0;
  for (std::size_t position = 0; position < static_cast<std::size_t>(rule.count); ++position) {
    std::int32_t offset = NextOffset(rule, source);
    if constexpr (rule.distinct) {
      // A repeat is dropped and only this position is drawn again.
      while ((placed >> offset) & 1) offset = NextOffset(rule, source);
      placed |= std::uint64_t{1} << offset;
    }
    set.numbers.PlaceAt(position, static_cast<std::int16_t>(rule.lowest + offset));
  }
  return set;
}

// The steps of DrawPickSet for a source of a known type: with a final class
// the calls are direct and inlined. The program's source reaches it through
// RandomSource::DrawGame.
template <typename Source>
PickSet DrawPickSetFrom(GameKind kind, Source& source) {
  switch (kind) {
    case GameKind::Lotto:
      return DrawGameOf<GameKind::Lotto>(source);
    case GameKind::Fantasy5:
      return DrawGameOf<GameKind::Fantasy5>(source);
    case GameKind::Pick4:
      return DrawGameOf<GameKind::Pick4>(source);
    case GameKind::Pick3:
      return DrawGameOf<GameKind::Pick3>(source);
  }
  std::abort();
}

}  // namespace drawmate
