// The real Windows desktop: the primary screen's size in twips at the
// system's DPI, waiting that keeps the program answering (answering_wait.h),
// and an immediate exit with status 0.
//
//   Win32Platform platform;
//   frmLotto window(instance, source, printer, platform);
#pragma once

#include "ui/core/window_platform.h"

namespace drawmate::win32 {

class Win32Platform final : public WindowPlatform {
 public:
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override;
  void WaitAnswering(const std::function<void()>& work) override;
  [[noreturn]] void EndProgram() override;
};

}  // namespace drawmate::win32
