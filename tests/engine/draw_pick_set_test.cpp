/*
 * Drives the draw with values written out beforehand, so every expected number can be worked out
 * by hand. The lower layer checks how one float r becomes a number, floor(span * r + lowest), at
 * the ends of each range, inside it and at its last step. The upper layer plays whole games from a
 * script and checks the numbers placed, the count of values used and the order of calls on the
 * source. Whole games rest on the mapping, so when both layers fail, start with the mapping.
 */
#include "engine/draw_pick_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "tests/support/scripted_source.h"

namespace drawmate {
namespace {

using testing::ScriptedSource;

struct CandidateCase {
  GameKind kind;
  float r;
  std::int16_t expected;
};

// Enough digits to tell neighbouring floats apart: 0.979591846 and 0.979591787.
std::string Digits(float r) {
  // A sign, nine digits, a point and a four-character exponent need 16 characters with the
  // terminator, so no finite float is cut short.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(r));
  return text;
}

// GoogleTest finds this by argument-dependent lookup and describes the parameter with it;
// otherwise a failure would show the struct as raw bytes.
void PrintTo(const CandidateCase& c, std::ostream* os) {
  *os << GameKindName(c.kind) << ", r = " << Digits(c.r) << " gives " << c.expected;
}

// "lotto_r0_979591846_is49"
std::string CaseName(const CandidateCase& c) {
  // Names within one suite must be unique. With six digits both Lotto steps would read 0.979592
  // and clash.
  std::string name =
      std::string(GameKindName(c.kind)) + "_r" + Digits(c.r) + "_is" + std::to_string(c.expected);
  // GoogleTest takes letters, digits and underscores in a parameter name. The point comes from
  // Digits, and so would the minus of an exponent such as 1e-05.
  for (char& ch : name) {
    if (ch == '.' || ch == '-') ch = '_';
  }
  return name;
}

class CandidateTest : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateTest, FirstPositionTakesFloorOfSpanTimesRPlusLowest) {
  const CandidateCase& c = GetParam();
  EXPECT_EQ(CandidateFor(RuleOf(c.kind), c.r), c.expected);
}

// The ends of every game's range: 0 and the largest float below 1.
INSTANTIATE_TEST_SUITE_P(RangeEnds, CandidateTest,
                         ::testing::Values(CandidateCase{GameKind::Lotto, 0.0f, 1},
                                           CandidateCase{GameKind::Fantasy5, 0.0f, 1},
                                           CandidateCase{GameKind::Pick4, 0.0f, 0},
                                           CandidateCase{GameKind::Pick3, 0.0f, 0},
                                           CandidateCase{GameKind::Lotto, 0.99999994f, 49},
                                           CandidateCase{GameKind::Fantasy5, 0.99999994f, 26},
                                           CandidateCase{GameKind::Pick4, 0.99999994f, 9},
                                           CandidateCase{GameKind::Pick3, 0.99999994f, 9}),
                         [](const auto& instance) { return CaseName(instance.param); });

// Values inside the range, exact in single precision.
INSTANTIATE_TEST_SUITE_P(Quarters, CandidateTest,
                         ::testing::Values(CandidateCase{GameKind::Lotto, 0.25f, 13},
                                           CandidateCase{GameKind::Lotto, 0.5f, 25},
                                           CandidateCase{GameKind::Lotto, 0.75f, 37},
                                           CandidateCase{GameKind::Fantasy5, 0.25f, 7},
                                           CandidateCase{GameKind::Fantasy5, 0.5f, 14},
                                           CandidateCase{GameKind::Fantasy5, 0.75f, 20},
                                           CandidateCase{GameKind::Pick4, 0.25f, 2},
                                           CandidateCase{GameKind::Pick4, 0.5f, 5},
                                           CandidateCase{GameKind::Pick3, 0.75f, 7}),
                         [](const auto& instance) { return CaseName(instance.param); });

// Single precision decides at the top of each range: the float nearest a
// decimal literal, not the decimal itself, is what the draw multiplies. Each
// pair is two neighbouring floats on either side of the step to the highest number.
INSTANTIATE_TEST_SUITE_P(SinglePrecisionSteps, CandidateTest,
                         ::testing::Values(CandidateCase{GameKind::Lotto, 0.97959185f, 49},
                                           CandidateCase{GameKind::Lotto, 0.9795918f, 48},
                                           CandidateCase{GameKind::Fantasy5, 0.9615385f, 26},
                                           CandidateCase{GameKind::Fantasy5, 0.96153843f, 25},
                                           CandidateCase{GameKind::Pick4, 0.90000004f, 9},
                                           CandidateCase{GameKind::Pick4, 0.9f, 8},
                                           CandidateCase{GameKind::Pick3, 0.90000004f, 9},
                                           CandidateCase{GameKind::Pick3, 0.9f, 8}),
                         [](const auto& instance) { return CaseName(instance.param); });

// Shows that the literals above name the floats they are meant to. The step to 49 lies at r =
// 48/49, between 0.9795918f and 0.97959185f; no third float fits between those two, so the pair
// pins the step exactly.
TEST(CandidateTest, BoundaryLiteralsAreNeighbouringFloats) {
  EXPECT_EQ(std::nextafter(0.97959185f, 0.0f), 0.9795918f);
  EXPECT_EQ(std::nextafter(0.9615385f, 0.0f), 0.96153843f);
  EXPECT_EQ(std::nextafter(0.9f, 1.0f), 0.90000004f);
  // 0.9f is about 0.899999976, so 10 * r is about 8.99999976 and its floor is 8. Rounded to single
  // precision that product would become 9, so the mapping has to keep the extra digits.
  EXPECT_LT(static_cast<double>(0.9f), 0.9);
  EXPECT_EQ(std::nextafter(1.0f, 0.0f), 0.99999994f);
}

struct DrawCase {
  std::string name;
  GameKind kind;
  std::vector<float> values;
  // In draw order, not sorted.
  PickNumbers expected;
  // Counts dropped repeats too: six Lotto numbers and one repeat make 7.
  std::size_t consumed;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTest : public ::testing::TestWithParam<DrawCase> {};

// Each script holds exactly the values its game uses up. For Lotto 0.5 becomes 25, 0.25 becomes
// 13, 0.75 becomes 37, and 0.1 becomes 5, since 49 * 0.1 + 1 = 5.9.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DrawTest,
    ::testing::Values(
        // The second 25 is dropped and only position 2 is drawn again.
        DrawCase{"LottoDropsRepeatAtPosition2",
                 GameKind::Lotto,
                 {0.5f, 0.5f, 0.25f, 0.75f, 0.0f, 0.99999994f, 0.1f},
                 {25, 13, 37, 1, 49, 5},
                 7},
        // A repeat of each of positions 3, 2 and 1 at position 4: every redraw is
        // compared with all three placed numbers, which never move.
        DrawCase{"LottoRedrawsPosition4UntilNew",
                 GameKind::Lotto,
                 {0.5f, 0.25f, 0.75f, 0.75f, 0.25f, 0.5f, 0.0f, 0.99999994f, 0.1f},
                 {25, 13, 37, 1, 49, 5},
                 9},
        DrawCase{"Fantasy5KeepsDrawOrder",
                 GameKind::Fantasy5,
                 {0.75f, 0.25f, 0.5f, 0.0f, 0.99999994f},
                 {20, 7, 14, 1, 26},
                 5},
        DrawCase{"Fantasy5DropsRepeatAtLastPosition",
                 GameKind::Fantasy5,
                 {0.75f, 0.25f, 0.5f, 0.0f, 0.0f, 0.75f, 0.99999994f},
                 {20, 7, 14, 1, 26},
                 7},
        DrawCase{"Pick4AcceptsRepeats", GameKind::Pick4, {0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0}, 4},
        DrawCase{"Pick3AcceptsRepeats", GameKind::Pick3, {0.5f, 0.5f, 0.5f}, {5, 5, 5}, 3}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(DrawTest, PlacesCandidatesInDrawOrder) {
  const DrawCase& c = GetParam();
  ScriptedSource source(c.values);
  const PickSet set = DrawPickSet(c.kind, source);
  EXPECT_EQ(set.numbers, c.expected);
  EXPECT_EQ(source.consumed(), c.consumed);
  // One R, then a V for each value: 7 values give RVVVVVVV. A second reseed within the game, or a
  // value read before the first, changes this string even where the numbers still agree.
  EXPECT_EQ(source.calls(), "R" + std::string(c.consumed, 'V'));
}

TEST(DrawPickSetTest, ReseedsOnceBeforeEveryGame) {
  for (GameKind kind : kAllGameKinds) {
    const int count = RuleOf(kind).count;
    std::vector<float> script;
    std::string expected_calls;
    for (int game = 0; game < 20; ++game) {
      expected_calls += 'R';
      for (int k = 0; k < count; ++k) {
        // The values k / count are spread too widely to give a repeat: Lotto gets 1, 9, 17, 25,
        // 33, 41. So nothing is redrawn, and each game takes exactly `count` values.
        script.push_back(static_cast<float>(k) / static_cast<float>(count));
        expected_calls += 'V';
      }
    }
    // One source serves all 20 games, so its record shows whether later games reseed as well as
    // the first.
    ScriptedSource source(script);
    for (int game = 0; game < 20; ++game) DrawPickSet(kind, source);
    EXPECT_EQ(source.calls(), expected_calls) << GameKindName(kind);
  }
}

}  // namespace
}  // namespace drawmate
