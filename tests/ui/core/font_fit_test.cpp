// The step down to the largest font at which every caption is whole: where it
// stops, and which sizes it measures on the way (a toolkit shows each one).
#include "ui/core/font_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawmate {
namespace {

struct StepCase {
  const char* name;
  double start;
  double smallest;
  double whole_from;  // captions are whole at this size and below
  double expected;
  std::vector<double> measured;
};

class WholeCaptionSizeTest : public testing::TestWithParam<StepCase> {};

TEST_P(WholeCaptionSizeTest, StopsAtTheFirstWholeSizeOrTheSmallest) {
  const StepCase& c = GetParam();
  std::vector<double> measured;
  const double size = WholeCaptionSize(
      c.start, c.smallest, [](double s) { return s - 1; },
      [&](double s) {
        measured.push_back(s);
        return s <= c.whole_from;
      });
  EXPECT_EQ(size, c.expected);
  EXPECT_EQ(measured, c.measured);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WholeCaptionSizeTest,
    testing::Values(StepCase{"WholeAtTheStart", 96, 0, 96, 96, {96}},
                    StepCase{"TwoStepsDown", 96, 0, 94, 94, {96, 95, 94}},
                    StepCase{"WholeOnlyAtTheSmallestMeasured", 4, 0, 1, 1, {4, 3, 2, 1}},
                    // Below the smallest nothing is measured: the first size
                    // not above it is the answer.
                    StepCase{"NeverWhole", 4, 1, 0, 1, {4, 3, 2}},
                    StepCase{"StartsAtTheSmallest", 1, 1, 0, 1, {}},
                    StepCase{"StartsBelowTheSmallest", 0.5, 1, 0, 0.5, {}}),
    [](const testing::TestParamInfo<StepCase>& step) { return std::string(step.param.name); });

// A window's font scale: every size measured stays above the smallest, and
// the answer is the first below it; a scale of 1 is kept unmeasured.
TEST(WholeFontScale, StepsDownToJustBelowTheSmallest) {
  std::vector<double> measured;
  const double scale = WholeFontScale(0.9, [&](double s) {
    measured.push_back(s);
    return false;
  });
  ASSERT_FALSE(measured.empty());
  EXPECT_EQ(measured.front(), 0.9);
  for (double s : measured) EXPECT_GT(s, kSmallestFontScale);
  EXPECT_LE(scale, kSmallestFontScale);
  EXPECT_EQ(scale, NextSmallerFontScale(measured.back()));
}

TEST(WholeFontScale, StopsAtTheFirstWholeScale) {
  std::vector<double> measured;
  const double scale = WholeFontScale(0.9, [&](double s) {
    measured.push_back(s);
    return measured.size() == 3;
  });
  EXPECT_EQ(measured, (std::vector<double>{0.9, 0.9 * 0.95, 0.9 * 0.95 * 0.95}));
  EXPECT_EQ(scale, measured.back());
}

TEST(WholeFontScale, KeepsAFullSizeFontUnmeasured) {
  for (double start : {1.0, 1.5}) {
    bool asked = false;
    EXPECT_EQ(WholeFontScale(start,
                             [&](double) {
                               asked = true;
                               return false;
                             }),
              start);
    EXPECT_FALSE(asked) << start;
  }
}

}  // namespace
}  // namespace drawmate
