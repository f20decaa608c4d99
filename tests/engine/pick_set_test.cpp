/*
 * Pushes numbers into the list that holds a game's picks until it is full, checking that they come
 * back in order, and checks that one push more ends the process.
 */
#include "engine/pick_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawmate {
namespace {

TEST(PickNumbersTest, HoldsUpToTheLargestGameInOrder) {
  PickNumbers numbers;
  std::vector<std::int16_t> pushed;
  for (std::int16_t n = 1; n <= kMaxPickCount; ++n) {
    // The values fall from 49, so a list that sorted them would fail.
    numbers.push_back(static_cast<std::int16_t>(50 - n));
    pushed.push_back(static_cast<std::int16_t>(50 - n));
  }
  EXPECT_EQ(std::vector<std::int16_t>(numbers.begin(), numbers.end()), pushed);
}

// Under node, tests/web/stops_test.cpp checks the same stop.
#if GTEST_HAS_DEATH_TEST
TEST(PickNumbersDeathTest, OneNumberMoreStopsTheProgram) {
  PickNumbers numbers;
  for (std::int16_t n = 1; n <= kMaxPickCount; ++n) numbers.push_back(n);
  EXPECT_DEATH(numbers.push_back(7), "");
}
#endif

}  // namespace
}  // namespace drawmate
