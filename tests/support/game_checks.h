// Readers for what the window shows: the numbers of a result row and whether
// they make a valid game.
//
//   NumbersOfCaption(" 7  -  23  -  41");          // {7, 23, 41}
//   IsValidGame(GameKind::Pick3, {9, 9, 0});       // true
#pragma once

#include <string>
#include <vector>

#include "engine/game_rules.h"

namespace drawmate::testing {

// Empty when the caption is not in the row format exactly.
std::vector<int> NumbersOfCaption(const std::string& caption);

// The count, the range and, for the distinct games, no repeats.
bool IsValidGame(GameKind kind, const std::vector<int>& numbers);

}  // namespace drawmate::testing
