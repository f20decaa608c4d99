#include "engine/draw_pick_set.h"

namespace drawmate {

PickSet DrawPickSet(GameKind kind, RandomSource& source) {
  const GameRule& rule = RuleOf(kind);
  source.ReseedFromClock();
  PickSet set;
  // One bit per number of the range stands for "already placed": the same
  // outcome as comparing with every placed number, without a loop.
  std::uint64_t placed = 0;
  static_assert(kMaxSpan <= 64, "a game's range no longer fits the placed-numbers mask");
  while (set.numbers.size() < static_cast<std::size_t>(rule.count)) {
    const std::int16_t candidate = CandidateFor(rule, source.NextValue());
    const std::uint64_t bit = std::uint64_t{1} << (candidate - rule.lowest);
    if (rule.distinct && (placed & bit) != 0) continue;  // dropped: draw this position again
    placed |= bit;
    set.numbers.push_back(candidate);
  }
  return set;
}

}  // namespace drawmate
