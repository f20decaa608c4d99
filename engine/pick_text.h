// The texts of a game: its result row on screen and the items of its printed line.
//
//   NumberText(7);                  // " 7"
//   RowCaption(set);                // " 7  -  23  -  41  -  2  -  49  -  15"
//   PrintLineItems(1, set);         // {11, "[Game 1"}, {19, "]"}, {22, " 7"}, {26, "-"}, ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pick_set.h"
#include "engine/print_item.h"

namespace drawmate {

// A space, then the decimal digits. Precondition: n >= 0.
std::string NumberText(std::int16_t n);

// The number texts in draw order, separated by "  - ".
std::string RowCaption(const PickSet& set);

// Every item has a column: "[Game n" at 11, "]" at 19, the first number at 22, then for the k-th
// number a "-" at 21 + 5(k - 1) and the number at 22 + 5(k - 1).
std::vector<PrintItem> PrintLineItems(std::int16_t game_number, const PickSet& set);

}  // namespace drawmate
