// Draws the numbers of one game.
//
//   LotteryRandomSource source;
//   PickSet set = DrawPickSet(GameKind::Fantasy5, source);  // 5 different numbers, 1..26
#pragma once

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

}  // namespace drawmate
