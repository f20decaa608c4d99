// What one game costs, against the floor it stands on: one clock reading and
// the generator steps that a Lotto game needs, each depending on the one before.
#include <benchmark/benchmark.h>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "engine/xoshiro256.h"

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

// The floor a Lotto game stands on, with the draw's dependencies: one clock
// reading folded into the state by one SplitMix64 step, then seven values
// (six numbers and the average redraw), each a step that waits for the one
// before, mapped to 1..49. Nothing of it can start before the clock is read.
void BM_LottoFloor_ClockThenSevenDependentValues(benchmark::State& state) {
  SystemClock clock;
  std::uint64_t s = 0x9e3779b97f4a7c15u;
  for (auto _ : state) {
    s = Xoshiro256StarStar::Mix64(s ^ clock.Nanoseconds());
    for (int i = 0; i < 7; ++i) {
      s = Xoshiro256StarStar::Mix64(s + 0x9e3779b97f4a7c15u);
      // Not const: Benchmark 1.8 and later deprecate DoNotOptimize of a const value.
      auto number = static_cast<std::int16_t>(1 + ((49 * (s >> 40)) >> 24));
      benchmark::DoNotOptimize(number);
    }
  }
}
BENCHMARK(BM_LottoFloor_ClockThenSevenDependentValues);

}  // namespace
}  // namespace drawmate

BENCHMARK_MAIN();
