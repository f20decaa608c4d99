/*
 * Checks the text SpokenGames makes of a list of picks: games numbered from 1, numbers kept in the
 * given order, and empty text for no games.
 */
#include "ui/core/spoken_games.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawmate {
namespace {

TEST(SpokenGamesTest, EachGameWithItsNumberAndItsNumbersAsDrawn) {
  const std::vector<PickSet> games = {{{7, 23, 41, 2, 49, 15}}, {{0, 0, 9}}, {{10, 1, 26, 5, 3}}};
  EXPECT_EQ(SpokenGames(games),
            "Game 1: 7, 23, 41, 2, 49, 15. Game 2: 0, 0, 9. Game 3: 10, 1, 26, 5, 3.");
}

TEST(SpokenGamesTest, NoGamesSayNothing) { EXPECT_EQ(SpokenGames({}), ""); }

}  // namespace
}  // namespace drawmate
