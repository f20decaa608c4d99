// What one game costs in the Windows build, where no Google Benchmark library
// exists for the target: the same loop as BM_DrawPickSet (the program's source
// through the RandomSource interface), timed with the steady clock. Prints the
// median of 21 rounds per game kind, in nanoseconds per game.
//
//   wine64 draw_pick_set_timing.exe
//   lotto      41.2 ns/game (median of 21 rounds of 1000000 games)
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

double NanosecondsPerGame(drawmate::GameKind kind, drawmate::RandomSource& source) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t sum = 0;
  for (int g = 0; g < kGamesPerRound; ++g) sum += DrawPickSet(kind, source).numbers[0];
  const auto elapsed = std::chrono::steady_clock::now() - start;
  sink = sink + sum;
  return std::chrono::duration<double, std::nano>(elapsed).count() / kGamesPerRound;
}

}  // namespace

int main() {
  using namespace drawmate;
  LotteryRandomSource source;
  for (GameKind kind : kAllGameKinds) {
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) rounds.push_back(NanosecondsPerGame(kind, source));
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    std::printf("%-10s %6.1f ns/game (median of %d rounds of %d games)\n", GameKindName(kind),
                rounds[kRounds / 2], kRounds, kGamesPerRound);
  }
  return 0;
}
