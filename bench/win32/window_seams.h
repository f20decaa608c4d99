// The real Win32 window's edges for the Windows bench programs: a printer that
// takes every job and prints nothing, and a screen of a fixed size on which
// the window stays, whatever the display's; and the window on them, ready for
// runs of twenty games.
//
//   WindowOnTheBench bench;
//   bench.RunAndClear();   // Do Quick Picks, then Clear, each drawn
//   Pump();
#pragma once

#include <windows.h>

#include "engine/lottery_random_source.h"
#include "print/printer_device.h"
#include "ui/core/window_platform.h"
#include "ui/win32/frm_lotto.h"

namespace drawmate::bench {

class NullPrinter final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument&) override { return PrintOutcome::Done(); }
};

class StayingPlatform final : public WindowPlatform {
 public:
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override {
    return {1280 * twips_per_pixel, 960 * twips_per_pixel};
  }
  void EndProgram() override {}
};

// The real window on these edges, shown, its count set to twenty as a user
// who drags the scroll bar there sets it.
struct WindowOnTheBench {
  WindowOnTheBench() {
    window.Show(SW_SHOWNORMAL);
    HWND bar = window.control(ControlId::hsbHowMany);
    SendMessageW(bar, SBM_SETPOS, 20, TRUE);
    SendMessageW(window.hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20),
                 reinterpret_cast<LPARAM>(bar));
  }

  // One press of Do Quick Picks and then of Clear, each drawn as the user sees it.
  void RunAndClear() {
    SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
    UpdateWindow(window.hwnd());
    SendMessageW(window.control(ControlId::cmdClear), BM_CLICK, 0, 0);
    UpdateWindow(window.hwnd());
  }

  LotteryRandomSource source;
  NullPrinter printer;
  StayingPlatform platform;
  win32::frmLotto window{GetModuleHandleW(nullptr), source, printer, platform};
};

// What the window has been sent meanwhile, handled.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace drawmate::bench
