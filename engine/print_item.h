// One item of a printed line: a text, after a Tab to its print column when it
// has one. A game's line gives every item a column (PrintLineItems); a line of
// the print header has none and starts where the print position stands.
//
//   PrintItem{11, "[Game 1"};           // Tab(11), then the text
//   PrintItem{std::nullopt, "Good Luck !!!"};
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace drawmate {

struct PrintItem {
  std::optional<std::int16_t> column;  // 1-based print column where the text starts
  std::string text;

  friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

}  // namespace drawmate
