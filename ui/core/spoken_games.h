// What a screen reader is told when a run ends: the games on show in their
// order, each with its number, the numbers as they are spoken. Every window's
// notice says this text.
//
//   SpokenGames(handlers.GamesOnShow());   // "Game 1: 7, 23, 41, 2, 49, 15. Game 2: ..."
#pragma once

#include <span>
#include <string>

#include "engine/pick_set.h"

namespace drawmate {

std::string SpokenGames(std::span<const PickSet> games);

}  // namespace drawmate
