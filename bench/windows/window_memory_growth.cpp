// What the real Win32 window keeps from one run to the next: 2,000 presses of
// Do Quick Picks for twenty games, each followed by Clear, shown and drawn as
// the user sees them, and the memory's growth per 100 runs after the first 100.
// `make bench` runs it under Wine beside static_font_growth.exe.
//
//   wine64 window_memory_growth.exe [JSON-FILE]
//   window, 20 games + Clear   +0.0 KiB per 100 runs after the first 100 (working set ...)
#include <windows.h>

#include "bench/windows/memory_growth.h"
#include "bench/windows/window_seams.h"
#include "engine/lottery_random_source.h"
#include "ui/win32/lotto_window.h"

namespace {

constexpr int kRuns = 2000;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int main(int argc, char** argv) {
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
  Pump();
  drawmate::bench::MemoryGrowth growth("window, 20 games + Clear", kRuns);
  for (int run = 1; run <= kRuns; ++run) {
    SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
    UpdateWindow(window.hwnd());
    SendMessageW(window.control(ControlId::cmdClear), BM_CLICK, 0, 0);
    UpdateWindow(window.hwnd());
    Pump();
    growth.After(run);
  }
  return growth.Report(argc > 1 ? argv[1] : nullptr) ? 0 : 1;
}
