// What the page's live region says after a run: each game with its number, in
// the order of the rows, the numbers as they are spoken.
//
//   SpokenGames({" 7  -  23  -  41"});   // "Game 1: 7, 23, 41."
#pragma once

#include <string>
#include <vector>

namespace drawmate::web {

std::string SpokenGames(const std::vector<std::string>& row_captions);

}  // namespace drawmate::web
