/*
 * Chooses the clock and seed behind the source and draws games with calls bound to its own type.
 */
#include "engine/lottery_random_source.h"

#include "engine/draw_pick_set.h"
#include "engine/entropy_seed.h"

namespace drawmate {

LotteryRandomSource::LotteryRandomSource() : clock_(nullptr), generator_(EntropySeed()) {}

// Keeps only the clock's address, so the clock must outlive this source; the seed is copied.
LotteryRandomSource::LotteryRandomSource(Clock& clock, const Xoshiro256StarStar::State& seed)
    : clock_(&clock), generator_(seed) {}

PickSet LotteryRandomSource::DrawGame(GameKind kind) { return DrawPickSetFrom(kind, *this); }

}  // namespace drawmate
