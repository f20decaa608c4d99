// A printed line as text: the page's Tab rule on a grid of characters.
#include "print/line_text.h"

#include <gtest/gtest.h>

#include "engine/pick_text.h"

namespace drawmate {
namespace {

struct LineCase {
  const char* name;
  PrintedLine line;
  std::string text;
};

PrintedLine GameLine(std::int16_t game, std::initializer_list<std::int16_t> numbers) {
  PickSet set;
  for (std::int16_t n : numbers) set.numbers.push_back(n);
  return {PrintLineItems(game, set)};
}

class LineTextTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTextTest, StandsAsOnThePage) { EXPECT_EQ(LineText(GetParam().line), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTextTest,
    ::testing::Values(
        // Each number at its column, one digit or two, from the game's number on.
        LineCase{"lotto", GameLine(1, {7, 23, 41, 2, 49, 15}),
                 "[Game 1 ]   7  - 23 - 41 - 2  - 49 - 15"},
        // A two-digit game number reaches the bracket's column.
        LineCase{"tenth_game", GameLine(10, {26, 1, 13, 5, 20}),
                 "[Game 10]   26 - 1  - 13 - 5  - 20"},
        LineCase{"pick_3", GameLine(20, {0, 0, 9}), "[Game 20]   0  - 0  - 9"},
        // An item past its column keeps one space before it, as on paper.
        LineCase{"past_its_column", {{{11, "[Game 1000000000"}, {19, "]"}}}, "[Game 1000000000 ]"},
        LineCase{"without_columns", {{{std::nullopt, "Good Luck !!!"}}}, "Good Luck !!!"},
        LineCase{"empty", {}, ""}),
    [](const ::testing::TestParamInfo<LineCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace drawmate
