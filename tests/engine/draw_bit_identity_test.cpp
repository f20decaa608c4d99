// The draw gives the very games it gave before it was made faster: the whole
// integer mapping against the floating-point one, a long scripted run of games
// against the draw as it was written then, and a digest of that run.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "tests/support/scripted_games.h"

namespace drawmate {
namespace {

using testing::kScriptedSeed;
using testing::ScriptedClock;
using testing::ScriptedKind;

TEST(CandidateForBitsTest, EqualsTheFloatMappingForEvery24BitValue) {
  for (GameKind kind : kAllGameKinds) {
    const GameRule& rule = RuleOf(kind);
    std::uint32_t mismatches = 0, first = 0;
    for (std::uint32_t k = 0; k < (1u << 24); ++k) {
      const float r = static_cast<float>(k) * 0x1.0p-24f;
      if (CandidateForBits(rule, k) != CandidateFor(rule, r) && mismatches++ == 0) first = k;
    }
    EXPECT_EQ(mismatches, 0u) << GameKindName(kind) << ", first at k = " << first;
  }
}

// The draw as it was: the generic steps through the interface, one virtual
// call and one float per value, comparing with every placed number.
PickSet ReferenceDraw(GameKind kind, RandomSource& source) {
  const GameRule& rule = RuleOf(kind);
  source.ReseedFromClock();
  PickSet set;
  while (set.numbers.size() < static_cast<std::size_t>(rule.count)) {
    const float r = source.NextValue();
    const double x = static_cast<double>(rule.span()) * static_cast<double>(r) + rule.lowest;
    auto candidate = static_cast<std::int32_t>(x);
    if (candidate > x) --candidate;
    bool repeat = false;
    for (std::int16_t placed : set.numbers)
      repeat = repeat || (rule.distinct && placed == candidate);
    if (!repeat) set.numbers.push_back(static_cast<std::int16_t>(candidate));
  }
  return set;
}

constexpr std::uint64_t kScriptedGames = 1'000'000;

TEST(DrawBitIdentityTest, ProgramSourceGivesTheGamesOfTheReferenceDraw) {
  ScriptedClock clock, reference_clock;
  LotteryRandomSource source(clock, kScriptedSeed);
  LotteryRandomSource reference(reference_clock, kScriptedSeed);
  for (std::uint64_t n = 0; n < kScriptedGames; ++n) {
    const GameKind kind = ScriptedKind(n);
    const PickSet expected = ReferenceDraw(kind, reference);
    ASSERT_EQ(DrawPickSet(kind, source), expected) << "game " << n << ", " << GameKindName(kind);
  }
}

// Recorded when the reseed became one multiplied exclusive or of the clock
// reading and one added counter step, in place of mixing the reading into all
// four words.
// That change gives other games from the same seed and readings, and may:
// nothing keeps games from one run to the next, and no file or peer depends on
// them. Everything else this digest pins down (the integer mapping, the draw
// compiled for the program's source) gave the same games as the draw before
// it, under the reseed of its time; the reference draw above still checks
// them game by game. Record it afresh only for a deliberate change of the
// games, saying why here.
constexpr std::uint64_t kDigestOfScriptedGames = 0x7f1a70288fa64708u;

TEST(DrawBitIdentityTest, ScriptedGamesMatchTheRecordedDigest) {
  EXPECT_EQ(testing::ScriptedGamesDigest(kScriptedGames), kDigestOfScriptedGames);
}

}  // namespace
}  // namespace drawmate
