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

// A scale stepped down by a factor, as the windows step theirs: every size
// measured stays above the smallest, and the answer is the first below it.
TEST(WholeCaptionSize, AScaleSteppedByAFactorEndsJustBelowTheSmallest) {
  constexpr double kSmallest = 0.2;
  std::vector<double> measured;
  const double scale = WholeCaptionSize(
      0.9, kSmallest, [](double s) { return s * 0.95; },
      [&](double s) {
        measured.push_back(s);
        return false;
      });
  ASSERT_FALSE(measured.empty());
  EXPECT_EQ(measured.front(), 0.9);
  for (double s : measured) EXPECT_GT(s, kSmallest);
  EXPECT_LE(scale, kSmallest);
  EXPECT_EQ(scale, measured.back() * 0.95);
}

}  // namespace
}  // namespace drawmate
