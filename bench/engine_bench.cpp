// What one game costs, against the floor it stands on: one clock reading plus
// the generator calls that a Lotto game needs.
#include <benchmark/benchmark.h>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"

namespace drawmate {
namespace {

void BM_DrawPickSet(benchmark::State& state) {
  const auto kind = static_cast<GameKind>(state.range(0));
  LotteryRandomSource source;
  RandomSource& as_interface = source;
  for (auto _ : state) benchmark::DoNotOptimize(DrawPickSet(kind, as_interface));
  state.SetLabel(GameKindName(kind));
}
BENCHMARK(BM_DrawPickSet)->DenseRange(0, 3);

void BM_NextValue(benchmark::State& state) {
  LotteryRandomSource source;
  for (auto _ : state) benchmark::DoNotOptimize(source.NextValue());
}
BENCHMARK(BM_NextValue);

void BM_ReseedFromClock(benchmark::State& state) {
  LotteryRandomSource source;
  for (auto _ : state) {
    source.ReseedFromClock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReseedFromClock);

void BM_LottoFloor_ClockPlusSevenValues(benchmark::State& state) {
  SystemClock clock;
  LotteryRandomSource source;
  for (auto _ : state) {
    benchmark::DoNotOptimize(clock.Nanoseconds());
    for (int i = 0; i < 7; ++i) benchmark::DoNotOptimize(source.NextValue());
  }
}
BENCHMARK(BM_LottoFloor_ClockPlusSevenValues);

}  // namespace
}  // namespace drawmate

BENCHMARK_MAIN();
