/*
 * Checks the two ways a game becomes text: one caption string, and a list of items that each carry
 * a print column. Both build on NumberText, whose leading space is part of the spacing. The items
 * are compared as data and also laid out as a line of characters, which shows overlaps and gaps
 * that column numbers hide.
 */
#include "engine/pick_text.h"

#include <gtest/gtest.h>

namespace drawmate {
namespace {

// Lays the items out where one column is one character wide.
std::string AtOneCharacterPerColumn(const std::vector<PrintItem>& items) {
  std::string line;
  for (const PrintItem& item : items) {
    // A game's items always have a column.
    if (!item.column) {
      // Not an ASSERT, which cannot be used in a function that returns a value; the item is
      // skipped and the rest still laid out.
      ADD_FAILURE() << "no column for \"" << item.text << '"';
      continue;
    }
    // Columns count from 1, so column 11 means ten characters stand before the text.
    const auto start = static_cast<std::size_t>(*item.column - 1);
    // Pads but never cuts: an item whose column is already passed is appended directly, and the
    // overlap shows as shifted text.
    if (line.size() < start) line.resize(start, ' ');
    line += item.text;
  }
  return line;
}

TEST(NumberTextTest, IsASpaceThenTheDigits) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {0, " 0"}, {7, " 7"}, {9, " 9"}, {10, " 10"}, {49, " 49"}, {20, " 20"}, {32767, " 32767"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(NumberText(n), text) << n;
}

TEST(RowCaptionTest, JoinsNumberTextsInDrawOrder) {
  const std::pair<PickNumbers, const char*> cases[] = {
      {{7, 23, 41, 2, 49, 15}, " 7  -  23  -  41  -  2  -  49  -  15"},
      {{26, 1, 13, 9, 14}, " 26  -  1  -  13  -  9  -  14"},
      {{0, 9, 9, 3}, " 0  -  9  -  9  -  3"},
      {{5, 0, 5}, " 5  -  0  -  5"},
      {{49, 1, 2, 3, 4, 5}, " 49  -  1  -  2  -  3  -  4  -  5"},
  };
  for (const auto& [numbers, caption] : cases) EXPECT_EQ(RowCaption({numbers}), caption);
  // The number texts take 16 characters and the five separators of four take 20.
  EXPECT_EQ(RowCaption({{7, 23, 41, 2, 49, 15}}).size(), 36u);
}

TEST(PrintLineItemsTest, LottoGameOne) {
  const std::vector<PrintItem> expected = {
      {11, "[Game 1"}, {19, "]"},  {22, " 7"}, {26, "-"},   {27, " 23"}, {31, "-"},  {32, " 41"},
      {36, "-"},       {37, " 2"}, {41, "-"},  {42, " 49"}, {46, "-"},   {47, " 15"}};
  const auto items = PrintLineItems(1, {{7, 23, 41, 2, 49, 15}});
  EXPECT_EQ(items, expected);
  EXPECT_EQ(AtOneCharacterPerColumn(items), "          [Game 1 ]   7  - 23 - 41 - 2  - 49 - 15");
}

// Numbers start at column 22 and stand 5 apart, so Lotto's sixth is at 22 + 5 * 5 = 47. Two
// bracket items, n numbers and n - 1 dashes make 2n + 1 items.
TEST(PrintLineItemsTest, EveryGameEndsAfterItsLastNumber) {
  struct Case {
    GameKind kind;
    PickNumbers numbers;
    std::size_t items;
    std::int16_t last_column;
  };
  const Case cases[] = {{GameKind::Lotto, {1, 2, 3, 4, 5, 6}, 13, 47},
                        {GameKind::Fantasy5, {1, 2, 3, 4, 5}, 11, 42},
                        {GameKind::Pick4, {0, 1, 2, 3}, 9, 37},
                        {GameKind::Pick3, {5, 0, 5}, 7, 32}};
  for (const Case& c : cases) {
    const auto items = PrintLineItems(3, {c.numbers});
    ASSERT_EQ(items.size(), c.items) << GameKindName(c.kind);
    EXPECT_EQ(items.back().column, c.last_column);
    EXPECT_EQ(items.back().text, NumberText(c.numbers[c.numbers.size() - 1]));
  }
}

// "[Game 12" fills columns 11 to 18, so the bracket at 19 follows without the blank a one-digit
// game leaves.
TEST(PrintLineItemsTest, TwoDigitGameNumberKeepsBracketColumn) {
  const auto items = PrintLineItems(12, {{5, 0, 5}});
  EXPECT_EQ(items[0], (PrintItem{11, "[Game 12"}));
  EXPECT_EQ(items[1], (PrintItem{19, "]"}));
  EXPECT_EQ(AtOneCharacterPerColumn(items), "          [Game 12]   5  - 0  - 5");
}

}  // namespace
}  // namespace drawmate
