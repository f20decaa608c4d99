/*
 * Builds the screen caption and the print items of one game from its numbers in draw order. Both
 * go through NumberText, so a number carries the same leading space in each.
 */
#include "engine/pick_text.h"

#include <charconv>

#include "base/narrow.h"

namespace drawmate {

std::string NumberText(std::int16_t n) {
  // A 16-bit value needs at most six characters, sign included, so to_chars cannot run out of
  // room.
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  std::string text(1, ' ');
  text.append(digits, end);
  return text;
}

std::string RowCaption(const PickSet& set) {
  std::string caption;
  for (std::size_t i = 0; i < set.numbers.size(); ++i) {
    if (i > 0) caption += "  - ";
    caption += NumberText(set.numbers[i]);
  }
  return caption;
}

std::vector<PrintItem> PrintLineItems(std::int16_t game_number, const PickSet& set) {
  constexpr std::int16_t kGameColumn = 11;
  constexpr std::int16_t kBracketColumn = 19;
  constexpr std::int16_t kFirstNumberColumn = 22;
  constexpr std::int16_t kNumberPitch = 5;

  std::vector<PrintItem> items;
  // Room for the two label items plus a dash and a number each; the first number has no dash, so
  // one place stays spare.
  items.reserve(2 + 2 * set.numbers.size());
  items.push_back({kGameColumn, "[Game" + NumberText(game_number)});
  items.push_back({kBracketColumn, "]"});
  for (std::size_t k = 0; k < set.numbers.size(); ++k) {
    const auto column = Narrow<std::int16_t>(kFirstNumberColumn + kNumberPitch * k);
    // The dash stands one column before its number: k = 1 puts the number at 27 and the dash at
    // 26.
    if (k > 0) items.push_back({Narrow<std::int16_t>(column - 1), "-"});
    items.push_back({column, NumberText(set.numbers[k])});
  }
  return items;
}

}  // namespace drawmate
