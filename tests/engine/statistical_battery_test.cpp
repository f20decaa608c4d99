// The battery runs on the program's own random source, seeded from the
// operating system and reseeded from the real clock, so it tests what users
// get. It fails only at p < 1e-6, and it is shown to catch planted faults.
// The faults are planted in a source with a fixed seed and a scripted clock:
// the battery catches them far below the threshold as a rule, yet a chance
// swing of the fair part could now and then hide one from an unseeded run.
#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "tests/support/draw_battery.h"
#include "tests/support/scripted_games.h"
#include "tests/support/statistics.h"

namespace drawmate {

// GoogleTest finds it beside GameKind, in its namespace.
void PrintTo(GameKind kind, std::ostream* os);
void PrintTo(GameKind kind, std::ostream* os) { *os << GameKindName(kind); }

namespace {

using testing::BatteryReport;
using testing::kBatteryAlpha;
using testing::kScriptedSeed;
using testing::RunDrawBattery;
using testing::ScriptedClock;

constexpr std::uint64_t kGames = 10'000'000;

std::string Describe(const BatteryReport& report) {
  std::string text;
  for (const auto& r : report.results)
    text += "  " + r.name + ": p = " + std::to_string(r.p_value) + "\n";
  return text;
}

class BatteryTest : public ::testing::TestWithParam<GameKind> {};

INSTANTIATE_TEST_SUITE_P(AllGames, BatteryTest, ::testing::ValuesIn(kAllGameKinds),
                         [](const auto& instance) {
                           return std::string(GameKindName(instance.param));
                         });

TEST_P(BatteryTest, ProgramSourcePassesEveryTest) {
  LotteryRandomSource source;
  const BatteryReport report = RunDrawBattery(GetParam(), source, kGames);
  EXPECT_EQ(report.invalid_games, 0u);
  EXPECT_GE(report.Weakest().p_value, kBatteryAlpha) << report.Weakest().name << " failed\n"
                                                     << Describe(report);
}

// Favours the highest number by 1 %: now and then a value is replaced by one
// that maps to the top of the range.
class FavoursHighest final : public RandomSource {
 public:
  explicit FavoursHighest(double share) : replace_(share) {}
  void ReseedFromClock() override { inner_.ReseedFromClock(); }
  float NextValue() override {
    const float r = inner_.NextValue();
    return replace_(coin_) ? 0.99999994f : r;
  }

 private:
  ScriptedClock clock_;
  LotteryRandomSource inner_{clock_, kScriptedSeed};
  std::mt19937_64 coin_{12345};
  std::bernoulli_distribution replace_;
};

// The fault that a reseed which replaced the state by the clock reading would
// make: 1 % of the games repeat the game before.
class ReplaysPreviousGame final : public RandomSource {
 public:
  void ReseedFromClock() override {
    inner_.ReseedFromClock();
    replaying_ = !last_.empty() && replay_(coin_);
    if (!replaying_) last_.clear();
    position_ = 0;
  }
  float NextValue() override {
    if (replaying_ && position_ < last_.size()) return last_[position_++];
    const float r = inner_.NextValue();
    last_.push_back(r);
    return r;
  }

 private:
  ScriptedClock clock_;
  LotteryRandomSource inner_{clock_, kScriptedSeed};
  std::mt19937_64 coin_{54321};
  std::bernoulli_distribution replay_{0.01};
  std::vector<float> last_;
  std::size_t position_ = 0;
  bool replaying_ = false;
};

TEST(BatteryCatchesPlantedFaults, HighestLottoNumberFavouredByOnePercent) {
  // One value in 4900 replaced puts 1 % more weight on 49.
  FavoursHighest source(0.01 / 49);
  const BatteryReport report = RunDrawBattery(GameKind::Lotto, source, kGames);
  EXPECT_LT(report.Weakest().p_value, kBatteryAlpha) << Describe(report);
}

TEST(BatteryCatchesPlantedFaults, OneGameInAHundredRepeatsThePrevious) {
  for (GameKind kind : kAllGameKinds) {
    ReplaysPreviousGame source;
    const BatteryReport report = RunDrawBattery(kind, source, 1'000'000);
    EXPECT_LT(report.Weakest().p_value, kBatteryAlpha) << GameKindName(kind) << Describe(report);
  }
}

TEST(ChiSquareTailTest, MatchesKnownQuantiles) {
  // Upper 5 % and 0.1 % points from standard tables.
  EXPECT_NEAR(testing::ChiSquareUpperTail(3.841, 1), 0.05, 1e-4);
  EXPECT_NEAR(testing::ChiSquareUpperTail(16.919, 9), 0.05, 1e-4);
  EXPECT_NEAR(testing::ChiSquareUpperTail(27.877, 9), 0.001, 1e-5);
  EXPECT_NEAR(testing::ChiSquareUpperTail(65.171, 48), 0.05, 1e-3);
  EXPECT_NEAR(testing::NormalTwoSidedTail(1.959964), 0.05, 1e-6);
}

}  // namespace
}  // namespace drawmate
