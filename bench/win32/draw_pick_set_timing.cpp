// What one game costs in the Windows build, where no Google Benchmark library
// exists for the target: the same loop as BM_DrawPickSet (the program's source
// through the RandomSource interface), timed with the steady clock. Prints the
// median of 21 rounds per game kind, in nanoseconds per game, and of one reading
// of the system clock, which every game's reseed costs.
//
//   wine64 draw_pick_set_timing.exe
//   lotto         41.2 ns/game (median of 21 rounds of 1000000)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"

namespace {

constexpr int kRounds = 21;
constexpr int kGamesPerRound = 1'000'000;

// Keeps the optimiser from dropping a draw whose result nobody reads.
volatile std::int64_t sink = 0;

// The median over kRounds of the nanoseconds that one call of `step` takes.
template <typename Step>
double MedianNanoseconds(Step step) {
  std::vector<double> rounds;
  for (int r = 0; r < kRounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    for (int i = 0; i < kGamesPerRound; ++i) sum += step();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    sink = sink + sum;
    rounds.push_back(std::chrono::duration<double, std::nano>(elapsed).count() / kGamesPerRound);
  }
  std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
  return rounds[kRounds / 2];
}

}  // namespace

int main() {
  using namespace drawmate;
  LotteryRandomSource source;
  RandomSource& as_interface = source;
  for (GameKind kind : kAllGameKinds) {
    const double ns = MedianNanoseconds([&] { return DrawPickSet(kind, as_interface).numbers[0]; });
    std::printf("%-12s %6.1f ns/game (median of %d rounds of %d)\n", GameKindName(kind), ns,
                kRounds, kGamesPerRound);
  }
  SystemClock clock;
  const double ns =
      MedianNanoseconds([&] { return static_cast<std::int64_t>(clock.Nanoseconds()); });
  std::printf("%-12s %6.1f ns/reading (median of %d rounds of %d)\n", "clock", ns, kRounds,
              kGamesPerRound);
  return 0;
}
