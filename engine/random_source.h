// What drawing a game needs from a random source: a reseed from the clock at
// the start of every game, then uniform single-precision values in [0, 1).
//
//   LotteryRandomSource source;      // the program's own, seeded from the OS
//   source.ReseedFromClock();
//   float r = source.NextValue();    // 0 <= r < 1
//
// The interface is the seam where tests put scripted values of r.
#pragma once

#include "engine/game_rules.h"
#include "engine/pick_set.h"

namespace drawmate {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Folds a reading of the clock into the state; the state held so far stays in play.
  virtual void ReseedFromClock() = 0;

  // The next value of the sequence, 0 <= r < 1, uniformly distributed; never 1.
  virtual float NextValue() = 0;

  // One game drawn from this source by the steps of DrawPickSet, which calls
  // it. A source may override it only with those same steps compiled for its
  // own type (DrawPickSetFrom), which spares a virtual call per value; a test
  // source keeps this one and sees every call.
  virtual PickSet DrawGame(GameKind kind);
};

}  // namespace drawmate
