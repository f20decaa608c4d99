// The real Win32 window's edges for the Windows bench programs: a printer that
// takes every job and prints nothing, and a screen of a fixed size on which
// the window stays, whatever the display's.
//
//   NullPrinter printer;
//   StayingPlatform platform;
//   LottoWindow window(GetModuleHandleW(nullptr), source, printer, platform);
#pragma once

#include "print/printer_device.h"
#include "ui/core/window_platform.h"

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

}  // namespace drawmate::bench
