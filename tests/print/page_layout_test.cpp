// The layout rules of a page, on a surface that records what it is told to draw.
#include "print/page_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/pick_text.h"
#include "print/print_job.h"
#include "tests/support/recording_printer.h"

namespace drawmate {
namespace {

// A fixed-pitch font: every character advances by the same width.
class RecordingSurface final : public PageSurface {
 public:
  struct Drawn {
    int page;
    double left, top;
    std::string text;
  };

  explicit RecordingSurface(double char_width, int pages_possible = 1000)
      : char_width_(char_width), pages_possible_(pages_possible) {}

  double DrawText(double left, double top, const std::string& text) override {
    drawn.push_back({pages, left, top, text});
    return char_width_ * static_cast<double>(text.size());
  }
  bool NewPage() override {
    if (pages == pages_possible_) return false;
    ++pages;
    return true;
  }

  std::vector<Drawn> drawn;
  int pages = 1;

 private:
  double char_width_;
  int pages_possible_;
};

// A 600 by 300 dpi printer (different on purpose, to catch a swapped axis),
// with a font 60 units to the character and 50 to the line.
constexpr PageMetrics kMetrics{.x_units_per_twip = 600.0 / 1440,
                               .y_units_per_twip = 300.0 / 1440,
                               .column_width = 60,
                               .line_height = 50,
                               .space_width = 60,
                               .page_height = 3000};

HeldDocument RunOf(int games) {
  testing::RecordingPrinter printer;
  PrintJob job(printer);
  job.PrintHeader();
  for (int g = 1; g <= games; ++g) {
    job.PrintGame(static_cast<std::int16_t>(g), {{7, 23, 41, 2, 49, 15}});
  }
  EXPECT_TRUE(job.FinishJob().handed_over);
  return printer.printed.at(0);
}

std::vector<RecordingSurface::Drawn> LayOut(const HeldDocument& document,
                                            const PageMetrics& metrics = kMetrics) {
  RecordingSurface surface(metrics.column_width);
  EXPECT_TRUE(LayOutDocument(document, metrics, surface));
  return surface.drawn;
}

TEST(PageLayoutTest, HeaderStandsOneInchInFromTheLeftAndTopOnEachAxis) {
  const auto drawn = LayOut(RunOf(1));
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, kPrintHeaderTitle);
  EXPECT_DOUBLE_EQ(drawn[0].left, 600);
  EXPECT_DOUBLE_EQ(drawn[0].top, 300);
  EXPECT_EQ(drawn[1].text, kPrintHeaderWish);
  EXPECT_DOUBLE_EQ(drawn[1].left, 600);
  EXPECT_DOUBLE_EQ(drawn[1].top, 350);
}

TEST(PageLayoutTest, GameItemsStandAtTheirColumnsFromTheLeftEdgeTwoLinesApart) {
  const auto drawn = LayOut(RunOf(3));
  const auto items = PrintLineItems(1, {{7, 23, 41, 2, 49, 15}});
  ASSERT_EQ(drawn.size(), 2 + 3 * items.size());
  for (std::size_t g = 0; g < 3; ++g) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& d = drawn[2 + g * items.size() + i];
      const std::optional<std::int16_t> column = items[i].column;
      if (!column) FAIL() << "no column for " << items[i].text;
      EXPECT_DOUBLE_EQ(d.left, (*column - 1) * kMetrics.column_width) << d.text;
      // Title, wish, empty line, then a game every other line.
      EXPECT_DOUBLE_EQ(d.top, 300 + static_cast<double>(3 + 2 * g) * kMetrics.line_height)
          << d.text;
    }
    EXPECT_EQ(drawn[2 + g * items.size()].text, "[Game " + std::to_string(g + 1));
  }
}

TEST(PageLayoutTest, TabToAColumnAlreadyPassedLeavesOneSpaceOnTheSameLine) {
  HeldDocument document;
  document.steps.push_back(PrintedLine{{{3, "twelve chars"}, {5, "next"}, {std::nullopt, "!"}}});
  document.steps.push_back(PrintedLine{{{5, "below"}}});
  const auto drawn = LayOut(document);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_DOUBLE_EQ(drawn[1].left, (2 + 12) * 60.0 + kMetrics.space_width);
  EXPECT_DOUBLE_EQ(drawn[1].top, drawn[0].top);
  EXPECT_DOUBLE_EQ(drawn[2].left, drawn[1].left + 4 * 60.0);  // no Tab: straight after
  EXPECT_DOUBLE_EQ(drawn[3].left, 4 * 60.0);
  EXPECT_DOUBLE_EQ(drawn[3].top, kMetrics.line_height);
}

TEST(PageLayoutTest, LinePastTheBottomStartsANewPageAtItsTopAndLeavesNoBlankPage) {
  // 60 games run past the 3000-unit page: one line of text fits the page
  // while its bottom stays inside it.
  RecordingSurface surface(kMetrics.column_width);
  ASSERT_TRUE(LayOutDocument(RunOf(60), kMetrics, surface));
  std::vector<const RecordingSurface::Drawn*> games;
  for (const auto& d : surface.drawn) {
    EXPECT_LE(d.top + kMetrics.line_height, kMetrics.page_height) << d.text;
    if (d.text.rfind("[Game", 0) == 0) games.push_back(&d);
  }
  ASSERT_EQ(games.size(), 60u);
  // The first page holds the games whose line ends by its bottom: 300 + (3 + 2k) * 50 + 50.
  const std::size_t on_first_page = (3000 - 300 - 4 * 50) / 100 + 1;
  EXPECT_EQ(games[on_first_page - 1]->page, 1);
  EXPECT_EQ(games[on_first_page]->page, 2);
  EXPECT_DOUBLE_EQ(games[on_first_page]->top, 0);
  EXPECT_DOUBLE_EQ(games[on_first_page + 1]->top, 2 * kMetrics.line_height);
  // The last page is the one the last game is on: the empty line after it starts none.
  EXPECT_EQ(surface.pages, games.back()->page);
}

TEST(PageLayoutTest, ALineTallerThanThePageIsDrawnOnceAtTheTopOfItsOwnPage) {
  PageMetrics tiny = kMetrics;
  tiny.page_height = 30;  // less than one line
  RecordingSurface surface(tiny.column_width);
  HeldDocument document;
  document.steps = {PrintedLine{{{std::nullopt, "one"}}}, PrintedLine{{{std::nullopt, "two"}}}};
  ASSERT_TRUE(LayOutDocument(document, tiny, surface));
  ASSERT_EQ(surface.drawn.size(), 2u);
  EXPECT_EQ(surface.drawn[0].page, 1);
  EXPECT_EQ(surface.drawn[1].page, 2);
  EXPECT_DOUBLE_EQ(surface.drawn[1].top, 0);
  EXPECT_EQ(surface.pages, 2);
}

TEST(PageLayoutTest, ASurfaceThatCannotStartAPageStopsTheLayout) {
  RecordingSurface surface(kMetrics.column_width, /*pages_possible=*/1);
  EXPECT_FALSE(LayOutDocument(RunOf(60), kMetrics, surface));
  ASSERT_FALSE(surface.drawn.empty());
  EXPECT_EQ(surface.drawn.back().page, 1);
}

}  // namespace
}  // namespace drawmate
