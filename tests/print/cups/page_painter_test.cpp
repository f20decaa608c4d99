// The page as drawn: positions read back from a real PDF.
#include "print/cups/page_painter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "print/print_job.h"
#include "tests/support/pdf_words.h"
#include "tests/support/recording_printer.h"
#include "tests/support/run_process.h"

namespace drawmate {
namespace {

using testing::PdfWord;

// Paints documents into a temporary PDF, reads the words back with their positions in points, and
// checks where they landed. RunOf gets its document by letting a PrintJob print to a recording
// printer; PaintAndRead paints it and also measures the font on the same writer. Most expected
// positions are counted in those measured columns and lines, so they follow the font instead of
// fixed numbers.
constexpr double kMarginPoints = 36;  // half an inch all round

struct Page {
  std::vector<PdfWord> words;
  double column_points;  // one average character width of the default font
  double line_points;
};

// Paints `document` onto an A4 PDF with half-inch margins and reads it back.
Page PaintAndRead(const HeldDocument& document) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  double column = 0, line = 0;
  {
    // The writer lives in a block of its own so that the PDF is closed and complete before
    // PdfWords reads it.
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point));
    EXPECT_TRUE(PaintDocument(document, writer));
    // Measured against the writer, not the screen, so the widths are in its units of 1/1200 inch.
    // Multiplying by 72 / 1200 turns them into points: 100 units are 6 points. The 1200 must match
    // setResolution.
    const QFontMetricsF metrics(PrinterDefaultFont(), &writer);
    column = metrics.averageCharWidth() * 72.0 / 1200;
    line = metrics.lineSpacing() * 72.0 / 1200;
  }
  return {testing::PdfWords(path.toStdString()), column, line};
}

// Returns the match after skipping `nth` earlier ones; nth falls only on a match, since && stops
// at a different text. The reference points into `page`, which must outlive it.
const PdfWord& Find(const Page& page, const std::string& text, int nth = 0) {
  for (const PdfWord& w : page.words) {
    if (w.text == text && nth-- == 0) return w;
  }
  // Static, so that the returned reference stays valid; the test goes on and its position checks
  // fail on the -1 values.
  static const PdfWord missing{0, -1, -1, -1, -1, "(missing)"};
  ADD_FAILURE() << "no word '" << text << "'";
  return missing;
}

HeldDocument RunOf(int games, const PickSet& set) {
  testing::RecordingPrinter printer;
  PrintJob job(printer);
  job.PrintHeader();
  for (int g = 1; g <= games; ++g) job.PrintGame(static_cast<std::int16_t>(g), set);
  EXPECT_TRUE(job.FinishJob().handed_over);
  return printer.printed.at(0);
}

TEST(PagePainterTest, HeaderStandsOneInchInFromTheLeftAndTopOfThePrintableArea) {
  const Page page = PaintAndRead(RunOf(1, {{7, 23, 41, 2, 49, 15}}));
  const PdfWord& title = Find(page, "Drawmate");
  // 36 points of margin and 72 points for the inch put the title at 108 points from the paper's
  // edge.
  EXPECT_NEAR(title.x_min, kMarginPoints + 72, 1.0);
  EXPECT_NEAR(title.y_min, kMarginPoints + 72, page.line_points * 0.3);
  const PdfWord& wish = Find(page, "Good");
  EXPECT_NEAR(wish.x_min, kMarginPoints + 72, 1.0);
  EXPECT_NEAR(wish.y_min - title.y_min, page.line_points, 0.5);
}

TEST(PagePainterTest, GameColumnsCountFromTheLeftEdgeAndLineUpFromGameToGame) {
  // Twelve games include two-digit game numbers, so a wider \"[Game 10 ]\" that pushed the numbers
  // to the right would be noticed.
  const Page page = PaintAndRead(RunOf(12, {{7, 23, 41, 2, 49, 15}}));
  const auto lines = testing::PdfLines(page.words);
  ASSERT_EQ(lines.size(), 2u + 12u);
  const testing::PrintedGame first = testing::ReadGameLine(lines[2]);
  ASSERT_TRUE(first.valid);
  EXPECT_NEAR(lines[2][0].x_min, kMarginPoints + 10 * page.column_points, 0.5);
  // " 7" starts at column 22: its leading space fills that column, so the digit
  // starts on the edge of column 23. A column too far either way is a full
  // column out; a hundredth of one allows for rounding in the PDF alone.
  EXPECT_NEAR(first.number_x[0], kMarginPoints + 22 * page.column_points, page.column_points / 100);
  for (std::size_t g = 0; g < 12; ++g) {
    const testing::PrintedGame game = testing::ReadGameLine(lines[2 + g]);
    ASSERT_TRUE(game.valid);
    EXPECT_EQ(game.game, static_cast<int>(g) + 1);
    EXPECT_EQ(game.numbers, (std::vector<int>{7, 23, 41, 2, 49, 15}));
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(game.number_x[k], first.number_x[k], 0.01);
    // A game line comes two lines below the one before it; game 1 three below the title.
    EXPECT_NEAR(lines[2 + g][0].y_min - lines[0][0].y_min,
                static_cast<double>(3 + 2 * g) * page.line_points, 0.5);
  }
}

TEST(PagePainterTest, LinePastTheBottomStartsANewPageAtItsTop) {
  // The last game stands 3 + 2 * 59 = 121 lines below the title, far more than an A4 page holds.
  const Page page = PaintAndRead(RunOf(60, {{5, 0, 5}}));
  std::vector<const PdfWord*> games;
  for (const PdfWord& w : page.words) {
    if (w.text == "[Game") games.push_back(&w);
  }
  ASSERT_EQ(games.size(), 60u);
  const double page_bottom = 841.89 - kMarginPoints;
  std::size_t last_on_first_page = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_LT(games[i]->y_max, page_bottom + 0.5);
    if (games[i]->page == 1) last_on_first_page = i;
  }
  // Index 59 is the last game, so this also keeps the lookup of the following game within the
  // vector.
  ASSERT_LT(last_on_first_page, 59u) << "60 games cannot fit on one A4 page";
  const PdfWord& first_of_next = *games[last_on_first_page + 1];
  EXPECT_EQ(first_of_next.page, 2);
  // The new page begins at the margin itself, without the extra inch that stands above the title.
  EXPECT_NEAR(first_of_next.y_min, kMarginPoints, page.line_points * 0.3);
}

TEST(PagePainterTest, TabToAColumnAlreadyPassedLeavesOneSpaceOnTheSameLine) {
  HeldDocument document;
  // The first text runs well past column 5, so \"next\" cannot stand where it asks to. The second
  // line asks for the same column with nothing in the way and lands there, 4 columns from the
  // margin, as columns count from 1.
  document.steps.push_back(
      PrintedLine{{{1, "Wide text that runs past column seven"}, {5, "next"}}});
  document.steps.push_back(PrintedLine{{{5, "below"}}});
  const Page page = PaintAndRead(document);
  const PdfWord& seven = Find(page, "seven");
  const PdfWord& next = Find(page, "next");
  EXPECT_NEAR(next.y_min, seven.y_min, 0.01);
  EXPECT_GT(next.x_min, seven.x_max);
  EXPECT_LT(next.x_min - seven.x_max, 2 * page.column_points);
  EXPECT_NEAR(Find(page, "below").x_min, kMarginPoints + 4 * page.column_points, 0.5);
}

TEST(PagePainterTest, TextIsRealTextThatCanBeSearched) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  {
    QPdfWriter writer(path);
    ASSERT_TRUE(PaintDocument(RunOf(2, {{26, 1, 13, 9, 14}}), writer));
  }
  // pdftotext finds only real text, so letters drawn as outlines would leave these searches empty.
  // The final \"-\" sends its result to standard output.
  const std::string text =
      testing::RunProcess({"/usr/bin/pdftotext", "-layout", path.toStdString(), "-"}).out;
  EXPECT_NE(text.find("Drawmate Zuvivad for Windows 95"), std::string::npos) << text;
  EXPECT_NE(text.find("Good Luck !!!"), std::string::npos);
  EXPECT_NE(text.find("[Game 2"), std::string::npos);
}

}  // namespace
}  // namespace drawmate
