#include "engine/draw_pick_set.h"

#include <cmath>

namespace drawmate {

std::int16_t CandidateFor(const GameRule& rule, float r) {
  const double span = rule.span();
  return static_cast<std::int16_t>(std::floor(span * static_cast<double>(r) + rule.lowest));
}

namespace {

bool AlreadyPlaced(const PickNumbers& placed, std::int16_t candidate) {
  for (std::size_t i = placed.size(); i-- > 0;) {
    if (placed[i] == candidate) return true;
  }
  return false;
}

}  // namespace

PickSet DrawPickSet(GameKind kind, RandomSource& source) {
  const GameRule& rule = RuleOf(kind);
  source.ReseedFromClock();
  PickSet set;
  while (set.numbers.size() < static_cast<std::size_t>(rule.count)) {
    const std::int16_t candidate = CandidateFor(rule, source.NextValue());
    if (rule.distinct && AlreadyPlaced(set.numbers, candidate)) continue;
    set.numbers.push_back(candidate);
  }
  return set;
}

}  // namespace drawmate
