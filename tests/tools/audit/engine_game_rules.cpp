// Writes the engine's rule of each game, in the engine's order, as a JSON list
// of objects whose keys are the fields of the audit's own rules:
//   [{"name": "lotto", "title": "Lotto", "count": 6, "lowest": 1, "highest": 49,
//     "distinct": true}, ...]
#include <cstdio>

#include "engine/game_rules.h"

int main() {
  const char* separator = "";
  std::printf("[");
  for (const drawmate::GameKind kind : drawmate::kAllGameKinds) {
    const drawmate::GameRule& rule = drawmate::RuleOf(kind);
    std::printf(
        "%s{\"name\": \"%s\", \"title\": \"%s\", \"count\": %d, \"lowest\": %d, "
        "\"highest\": %d, \"distinct\": %s}",
        separator, rule.name, rule.title, rule.count, rule.lowest, rule.highest,
        rule.distinct ? "true" : "false");
    separator = ",\n ";
  }
  std::printf("]\n");
  return 0;
}
