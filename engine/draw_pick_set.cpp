#include "engine/draw_pick_set.h"

namespace drawmate {

// Any source: one virtual call per value, as the interface gives them.
PickSet RandomSource::DrawGame(GameKind kind) { return DrawPickSetFrom(kind, *this); }

}  // namespace drawmate
