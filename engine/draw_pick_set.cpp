#include "engine/draw_pick_set.h"

namespace drawmate {

PickSet DrawPickSet(GameKind kind, RandomSource& source) { return source.DrawGame(kind); }

// Any source: one virtual call per value, as the interface gives them.
PickSet RandomSource::DrawGame(GameKind kind) { return DrawPickSetFrom(kind, *this); }

}  // namespace drawmate
