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

#include "bench/windows/window_seams.h"
#include "engine/lottery_random_source.h"
#include "ui/win32/lotto_window.h"

namespace {

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int main() {
  using drawmate::ControlId;
  drawmate::LotteryRandomSource source;
  drawmate::bench::NullPrinter printer;
  drawmate::bench::StayingPlatform platform;
  drawmate::win32::LottoWindow window(GetModuleHandleW(nullptr), source, printer, platform);
  window.Show(SW_SHOWNORMAL);
  HWND bar = window.control(ControlId::hsbHowMany);
  SendMessageW(bar, SBM_SETPOS, 20, TRUE);
  SendMessageW(window.hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20),
               reinterpret_cast<LPARAM>(bar));
  for (const bool printing : {false, true}) {
    if (printing) {
      SendMessageW(window.hwnd(), WM_COMMAND,
                   drawmate::win32::LottoWindow::MenuCommand(drawmate::MenuId::mnuPrintOn), 0);
    }
    std::vector<double> rounds;
    for (int r = 0; r < 101; ++r) {
      const auto start = std::chrono::steady_clock::now();
      SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
      UpdateWindow(window.hwnd());
      SendMessageW(window.control(ControlId::cmdClear), BM_CLICK, 0, 0);
      UpdateWindow(window.hwnd());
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
