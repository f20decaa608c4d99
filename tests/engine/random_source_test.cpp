#include "engine/lottery_random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/draw_pick_set.h"
#include "engine/entropy_seed.h"
#include "tests/support/scripted_source.h"

namespace drawmate {
namespace {

using testing::FrozenClock;

constexpr Xoshiro256StarStar::State kSeed = {1, 2, 3, 4};

TEST(LotteryRandomSourceTest, ValuesAreWholeMultiplesOfTwoToTheMinus24BelowOne) {
  FrozenClock clock(0);
  LotteryRandomSource source(clock, EntropySeed());
  float smallest = 1, largest = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const float r = source.NextValue();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    const float scaled = r * 0x1.0p24f;
    // Scaling by a power of two is exact here, so a fraction left over can only come from r
    // itself.
    ASSERT_EQ(scaled, std::floor(scaled)) << r;
    smallest = std::min(smallest, r);
    largest = std::max(largest, r);
  }
  // With 10^6 values of 2^24 possible, both ends are within about 2^-4 of the limits.
  EXPECT_LT(smallest, 1e-4f);
  // About 100 of the 10^6 values should fall beyond each limit; chance alone misses them all about
  // once in e^100 runs.
  EXPECT_GT(largest, 1 - 1e-4f);
}

TEST(LotteryRandomSourceTest, GamesInOneClockTickDiffer) {
  FrozenClock clock(1'700'000'000'123'456'789u);
  LotteryRandomSource source(clock, kSeed);
  std::set<std::vector<std::int16_t>> seen;
  for (int game = 0; game < 1000; ++game) {
    const PickSet set = DrawPickSet(GameKind::Lotto, source);
    // Kept in draw order, so the same six numbers in another order count as a different game.
    seen.insert({set.numbers.begin(), set.numbers.end()});
  }
  // 1000 games out of about 10^10 orderings: any repeat means a reseed brought a sequence back.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(LotteryRandomSourceTest, ReseedsInOneTickWithNothingDrawnBetweenStillMoveTheState) {
  FrozenClock clock(42);
  Xoshiro256StarStar generator(kSeed);
  // Holds the starting state too, so a reseed that leads back to it is caught.
  std::set<Xoshiro256StarStar::State> states{generator.state()};
  for (int i = 0; i < 100; ++i) {
    generator.Absorb(clock.Nanoseconds());
    EXPECT_TRUE(states.insert(generator.state()).second) << "reseed " << i;
  }
}

TEST(LotteryRandomSourceTest, ClockReadingTakesPartInTheReseed) {
  FrozenClock early(1000), late(1001);
  LotteryRandomSource a(early, kSeed), b(late, kSeed), c(early, kSeed);
  a.ReseedFromClock();
  b.ReseedFromClock();
  c.ReseedFromClock();
  // Stored because each NextValue call moves the source on, and the value is compared twice.
  const float first_a = a.NextValue();
  EXPECT_NE(first_a, b.NextValue());
  EXPECT_EQ(first_a, c.NextValue()) << "the same seed and clock must give the same sequence";
}

// A reseed moves the state by little, so every bit that a clock reading
// changes in four years (the lowest 57) must still reach the first value after it,
// at the 24 bits that numbers are made from, and the game after that.
TEST(LotteryRandomSourceTest, EveryBitOfTheReadingChangesTheNextValueAndTheGameAfter) {
  constexpr std::uint64_t kReading = 1'766'000'000'123'456'789u;
  for (const Xoshiro256StarStar::State& seed : {kSeed, EntropySeed()}) {
    FrozenClock base_clock(kReading);
    LotteryRandomSource base(base_clock, seed);
    base.ReseedFromClock();
    const std::uint32_t base_value = base.NextBits24();
    const PickSet base_later = DrawPickSet(GameKind::Lotto, base);
    for (int bit = 0; bit < 57; ++bit) {
      FrozenClock clock(kReading ^ (std::uint64_t{1} << bit));
      LotteryRandomSource source(clock, seed);
      source.ReseedFromClock();
      EXPECT_NE(source.NextBits24(), base_value) << "bit " << bit;
      // The next game reseeds from the same reading as the base; it still differs.
      EXPECT_NE(DrawPickSet(GameKind::Lotto, source), base_later) << "bit " << bit;
    }
  }
}

TEST(Xoshiro256StarStarTest, AnAbsorbNeverLeavesTheZeroState) {
  // The one state that the absorb of 5 would turn into all zero: its counter
  // step takes the first word to 0 and the reading cancels the second.
  constexpr std::uint64_t kCounterStep = 0x9e3779b97f4a7c15u;
  Xoshiro256StarStar generator(Xoshiro256StarStar::State{0 - kCounterStep, 5, 0, 0});
  generator.Absorb(5);
  EXPECT_NE(generator.state(), (Xoshiro256StarStar::State{}));
  EXPECT_NE(generator.Next() | generator.Next() | generator.Next(), 0u);
}

TEST(LotteryRandomSourceTest, StartingStateComesFromTheOperatingSystem) {
  const auto first = EntropySeed(), second = EntropySeed();
  EXPECT_NE(first, second);
  EXPECT_NE(first, (Xoshiro256StarStar::State{}));

  // Two program starts in the same clock tick still draw different games.
  FrozenClock clock(7);
  LotteryRandomSource a(clock, EntropySeed()), b(clock, EntropySeed());
  EXPECT_NE(DrawPickSet(GameKind::Lotto, a), DrawPickSet(GameKind::Lotto, b));
}

TEST(Xoshiro256StarStarTest, MatchesPublishedReferenceOutput) {
  // The reference implementation started from the state {1, 2, 3, 4}.
  Xoshiro256StarStar generator(kSeed);
  // The first is rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520. The 0 is a proper output: the first step
  // leaves the second state word at 0.
  const std::uint64_t expected[] = {11520u, 0u, 1509978240u, 1215971899390074240u};
  for (std::uint64_t want : expected) EXPECT_EQ(generator.Next(), want);
}

TEST(Xoshiro256StarStarTest, NeverStaysInTheZeroState) {
  Xoshiro256StarStar generator(Xoshiro256StarStar::State{});
  EXPECT_NE(generator.state(), (Xoshiro256StarStar::State{}));
  // A single output may rightly be 0, so three are joined; from an all-zero state every one would
  // be 0.
  EXPECT_NE(generator.Next() | generator.Next() | generator.Next(), 0u);
}

}  // namespace
}  // namespace drawmate
