/*
 * Turns each row's caption into a sentence numbered from 1 in the vector's order; no rows give an
 * empty string.
 */
#include "ui/web/games_notice.h"

namespace drawmate::web {

namespace {

// " 7  -  23  -  41" as it is spoken: "7, 23, 41".
std::string SpokenNumbers(const std::string& caption) {
  std::string spoken;
  std::string number;
  auto end_number = [&] {
    // A leading or doubled dash leaves no empty entry.
    if (number.empty()) return;
    spoken += (spoken.empty() ? "" : ", ") + number;
    number.clear();
  };
  for (char c : caption) {
    if (c == '-') {
      end_number();
    } else if (c != ' ') {
      number += c;
    }
  }
  // No dash follows the last number, so without this call "7  -  23" would lose its 23.
  end_number();
  return spoken;
}

}  // namespace

std::string SpokenGames(const std::vector<std::string>& row_captions) {
  std::string spoken;
  int game = 0;
  for (const std::string& caption : row_captions) {
    spoken += (spoken.empty() ? "Game " : " Game ") + std::to_string(++game) + ": " +
              SpokenNumbers(caption) + ".";
  }
  return spoken;
}

}  // namespace drawmate::web
