// Checks on what the program shows and prints, shared by the suites that read
// games back from the window, the printed page or the audit tools.
//
//   NumbersOfCaption(" 7  -  23  -  41");        // {7, 23, 41}
//   IsValidGame(GameKind::Lotto, {7, 23, 41});   // false: three numbers, not six
#pragma once

#include <string_view>
#include <vector>

#include "engine/game_rules.h"

namespace drawmate::testing {

// The numbers of a row caption: " 7  -  23  -  41" gives 7, 23, 41. Empty when
// the caption is not in that exact format.
std::vector<int> NumbersOfCaption(std::string_view caption);

// Whether `numbers` is a valid game of `kind`: its count, range and, for the
// distinct games, no repeats.
bool IsValidGame(GameKind kind, const std::vector<int>& numbers);

}  // namespace drawmate::testing
