// The text each control must have room for: the widest the count and a row
// can show by the toolkit's measure, and for every other control its caption.
#include "ui/core/widest_text.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace drawmate {
namespace {

// A face in which "4" is the widest digit, and one in which every character
// is as wide as every other.
int WideFour(const std::string& text) {
  int width = 0;
  for (char ch : text) width += ch == '4' ? 9 : ch == ' ' ? 3 : 6;
  return width;
}
int Monospace(const std::string& text) { return static_cast<int>(text.size()); }

struct ShownCase {
  const char* name;
  TextWidth width;
  std::map<ControlId, std::string> wider;  // the controls that show more than their caption
};

class WidestShownTextTest : public testing::TestWithParam<ShownCase> {};

TEST_P(WidestShownTextTest, TheCountAndTheRowsShowTheirWidestAndTheRestTheirCaption) {
  const ShownCase& c = GetParam();
  for (const ControlDesign& design : kControlDesigns) {
    SCOPED_TRACE(design.name);
    const auto wider = c.wider.find(design.id);
    const std::optional<std::string> expected =
        wider == c.wider.end() ? std::nullopt : std::optional(wider->second);
    EXPECT_EQ(WidestShownText(design.id, c.width), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, WidestShownTextTest,
    testing::Values(ShownCase{"WideFour",
                              WideFour,
                              {{ControlId::txtHowMany, " 14"},
                               {ControlId::lblSet, " 44  -  44  -  44  -  44  -  44  -  44"}}},
                    // Of texts as wide as each other, the first: the first two-digit
                    // count, and Lotto's six numbers.
                    ShownCase{"Monospace",
                              Monospace,
                              {{ControlId::txtHowMany, " 10"},
                               {ControlId::lblSet, " 10  -  10  -  10  -  10  -  10  -  10"}}}),
    [](const testing::TestParamInfo<ShownCase>& face) { return std::string(face.param.name); });

TEST(ShowsText, EveryControlButTheScrollBar) {
  for (const ControlDesign& design : kControlDesigns) {
    EXPECT_EQ(ShowsText(design), design.id != ControlId::hsbHowMany) << design.name;
  }
}

}  // namespace
}  // namespace drawmate
