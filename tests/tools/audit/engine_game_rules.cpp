// Writes the engine's rule of each game, one line each, as the audit's own
// rules are checked against it: NAME COUNT LOWEST HIGHEST DISTINCT (0 or 1).
#include <cstdio>

#include "engine/game_rules.h"

int main() {
  for (const drawmate::GameKind kind : drawmate::kAllGameKinds) {
    const drawmate::GameRule& rule = drawmate::RuleOf(kind);
    std::printf("%s %d %d %d %d\n", drawmate::GameKindName(kind), rule.count, rule.lowest,
                rule.highest, rule.distinct ? 1 : 0);
  }
  return 0;
}
