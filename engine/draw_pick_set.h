// Draws the numbers of one game.
//
//   LotteryRandomSource source;
//   PickSet set = DrawPickSet(GameKind::Fantasy5, source);  // 5 different numbers, 1..26
#pragma once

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
std::int16_t CandidateFor(const GameRule& rule, float r);

}  // namespace drawmate
