// One press of Do Quick Picks for twenty games followed by Clear, in the real
// Win32 window (shown, drawn as the user sees it), printing off and on. Prints
// the median of 101 rounds in microseconds.
//
//   wine64 window_run_timing.exe
//   printing off   1234.5 us per 20 games + Clear (median of 101)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/win32/window_seams.h"
#include "engine/lottery_random_source.h"
#include "ui/win32/frm_lotto.h"

namespace {}  // namespace

int main() {
  using drawmate::bench::Pump;
  drawmate::bench::WindowOnTheBench bench;
  for (const bool printing : {false, true}) {
    if (printing) {
      SendMessageW(bench.window.hwnd(), WM_COMMAND,
                   drawmate::win32::frmLotto::MenuCommand(drawmate::MenuId::mnuPrintOn), 0);
    }
    std::vector<double> rounds;
    for (int r = 0; r < 101; ++r) {
      const auto start = std::chrono::steady_clock::now();
      bench.RunAndClear();
      rounds.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
      Pump();
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("printing %-4s %9.1f us per 20 games + Clear (median of 101)\n",
                printing ? "on" : "off", rounds[50]);
  }
  return 0;
}
