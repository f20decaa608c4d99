// What one game costs, against the floor it stands on: one clock reading and
// one generator step for each number of a Lotto game, each depending on the one before.
#include <benchmark/benchmark.h>

#include "engine/draw_pick_set.h"
#include "engine/entropy_seed.h"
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

// The floor a Lotto game stands on: the work that no way of drawing one can
// leave out. The draw reads the real-time clock once (SystemClock,
// CLOCK_REALTIME) and takes one value of xoshiro256** per number, six at the
// least and 6.33 on average, since a number already placed is drawn again.
// This is the same clock read and six steps of the same generator, each value
// kept with DoNotOptimize. The reading goes by one exclusive or into the word
// that the first value comes from, so that no step can start before the clock
// is read, as in the draw; the new generator's check for the all-zero state
// costs next to nothing. Left out, because they belong to how the draw makes
// its numbers rather than to having six values at all: the reseed's spreading
// of the reading's bits and its counter step, the redraws, turning each value
// into a number of 1..49 and the check against the numbers already placed. A
// game pays for those on top of this, and every game takes at least six values.
void BM_LottoFloor_OneClockReadSixGeneratorSteps(benchmark::State& state) {
  SystemClock clock;
  Xoshiro256StarStar::State words = EntropySeed();
  for (auto _ : state) {
    words[1] ^= clock.Nanoseconds();
    Xoshiro256StarStar generator(words);
    for (int i = 0; i < 6; ++i) {
      // Not const: Benchmark 1.8 and later deprecate DoNotOptimize of a const value.
      auto value = generator.Next();
      benchmark::DoNotOptimize(value);
    }
    words = generator.state();
  }
}
BENCHMARK(BM_LottoFloor_OneClockReadSixGeneratorSteps);

}  // namespace
}  // namespace drawmate

BENCHMARK_MAIN();
