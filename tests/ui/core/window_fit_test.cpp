// The ratio at which the window fits a screen: centred as Form_Load centres
// it, the window with its frame stays inside the work area, and it is no
// smaller than that needs.
#include "ui/core/window_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/twips.h"

namespace drawmate {
namespace {

struct FitCase {
  const char* name;
  PixelBox screen;
  PixelBox work_area;
  PixelExtent frame;
};

// The window's outer box at `ratio`, centred on the screen in twips and
// rounded to pixels as the window places itself.
PixelBox CentredWindow(const FitCase& c, double ratio) {
  const int width = TwipsToPixels(kWindowDesign.client_width, ratio) + c.frame.width;
  const int height = TwipsToPixels(kWindowDesign.client_height, ratio) + c.frame.height;
  const double left = c.screen.width * ratio / 2 - width * ratio / 2;
  const double top = c.screen.height * ratio / 2 - height * ratio / 2;
  return {c.screen.left + TwipsToPixels(left, ratio), c.screen.top + TwipsToPixels(top, ratio),
          width, height};
}

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

class WindowFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, TheCentredWindowStaysInsideTheWorkAreaAndUsesIt) {
  const FitCase& c = GetParam();
  const double fits = TwipsPerPixelThatFits(c.screen, c.work_area, c.frame);
  EXPECT_TRUE(Inside(CentredWindow(c, fits), c.work_area));
  // A window a few per cent larger would not fit: the room is used.
  const PixelBox larger = CentredWindow(c, fits * 0.97);
  EXPECT_FALSE(Inside(larger, c.work_area));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFitTest,
    testing::Values(FitCase{"small_screen_no_panel", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {8, 60}},
                    FitCase{"bottom_panel", {0, 0, 1024, 600}, {0, 0, 1024, 570}, {8, 60}},
                    FitCase{"top_and_side_panels", {0, 0, 800, 600}, {48, 28, 752, 572}, {8, 60}},
                    FitCase{"tiny", {0, 0, 320, 240}, {0, 0, 320, 240}, {8, 60}},
                    FitCase{"wide_short", {0, 0, 1920, 400}, {0, 0, 1920, 400}, {12, 80}}),
    [](const testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST(WindowFitTest, AWorkAreaBesideTheScreensCentreBoundsTheSizeAlone) {
  const double fits = TwipsPerPixelThatFits({0, 0, 800, 600}, {500, 0, 300, 600}, {8, 60});
  EXPECT_LE(TwipsToPixels(kWindowDesign.client_width, fits) + 8, 300);
  EXPECT_GE(TwipsToPixels(kWindowDesign.client_width, fits) + 8, 298);
}

TEST(WindowFitTest, TheDesignedWindowIsUnchangedOnAScreenOf1024By768) {
  const double fits = TwipsPerPixelThatFits({0, 0, 1024, 768}, {0, 0, 1024, 738}, {8, 60});
  EXPECT_LT(fits, kTwipsPerPixel);
  EXPECT_EQ(LayoutTwipsPerPixel(kTwipsPerPixel, fits), kTwipsPerPixel);
  EXPECT_EQ(FontScaleAt(kTwipsPerPixel, LayoutTwipsPerPixel(kTwipsPerPixel, fits)), 1.0);
}

TEST(WindowFitTest, ABoxMovesAsLittleAsKeepsItInsideTheWorkArea) {
  // A work area below a 30-pixel panel, 800 wide and 570 high.
  const PixelBox area{0, 30, 800, 570};
  const struct {
    const char* where;
    PixelBox box;
    int left, top;
  } cases[] = {
      {"inside already", {100, 100, 300, 200}, 100, 100},
      {"its title bar above the area", {-1, -20, 300, 200}, 0, 30},
      {"past the right and bottom edges", {600, 500, 300, 200}, 500, 400},
      {"wider than the area", {50, 100, 900, 200}, 0, 100},
      {"exactly the area", {10, 40, 800, 570}, 0, 30},
  };
  for (const auto& c : cases) {
    const PixelBox moved = MovedInside(area, c.box);
    EXPECT_EQ(moved.left, c.left) << c.where;
    EXPECT_EQ(moved.top, c.top) << c.where;
    EXPECT_EQ(moved.width, c.box.width) << c.where;
    EXPECT_EQ(moved.height, c.box.height) << c.where;
  }
}

TEST(WindowFitTest, TheSmallerOfWhatTheFontAsksAndWhatFitsShrinksTheText) {
  // A 16 pt font asks for about 1.5 times the design; 600 pixels hold less.
  const double font_asks = kTwipsPerPixel / 1.5;
  const double fits = TwipsPerPixelThatFits({0, 0, 1024, 600}, {0, 0, 1024, 600}, {8, 60});
  const double layout = LayoutTwipsPerPixel(font_asks, fits);
  EXPECT_EQ(layout, fits);
  EXPECT_NEAR(FontScaleAt(font_asks, layout), font_asks / fits, 1e-12);
  EXPECT_LT(FontScaleAt(font_asks, layout), 1.0);
}

}  // namespace
}  // namespace drawmate
