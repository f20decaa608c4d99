/*
 * Builds one sentence per game in a single pass; no games give an empty string.
 */
#include "ui/core/spoken_games.h"

namespace drawmate {

std::string SpokenGames(std::span<const PickSet> games) {
  std::string spoken;
  int game_number = 0;
  for (const PickSet& set : games) {
    if (game_number > 0) spoken += ' ';
    spoken += "Game " + std::to_string(++game_number) + ": ";
    // Reset for each game, so no comma follows the colon.
    const char* separator = "";
    for (const std::int16_t n : set.numbers) {
      spoken += separator + std::to_string(n);
      separator = ", ";
    }
    spoken += '.';
  }
  return spoken;
}

}  // namespace drawmate
