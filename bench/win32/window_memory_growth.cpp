// What the real Win32 window keeps from one run to the next: 2,000 presses of
// Do Quick Picks for twenty games, each followed by Clear, shown and drawn as
// the user sees them, and the memory's growth per 100 runs after the first 100.
// `make bench` runs it under Wine beside static_font_growth.exe.
//
//   wine64 window_memory_growth.exe [JSON-FILE]
//   window, 20 games + Clear   +0.0 KiB per 100 runs after the first 100 (working set ...)
#include <windows.h>

#include "bench/win32/memory_growth.h"
#include "bench/win32/window_seams.h"

namespace {

constexpr int kRuns = 2000;

}  // namespace

int main(int argc, char** argv) {
  using drawmate::bench::Pump;
  drawmate::bench::WindowOnTheBench bench;
  Pump();
  drawmate::bench::MemoryGrowth growth("window, 20 games + Clear", kRuns);
  for (int run = 1; run <= kRuns; ++run) {
    bench.RunAndClear();
    Pump();
    growth.After(run);
  }
  return growth.Report(argc > 1 ? argv[1] : nullptr) ? 0 : 1;
}
