// The real desktop under Qt: the primary screen's size, waiting that keeps the
// program answering (answering_wait.h), and an immediate exit.
//
//   QtPlatform platform;
//   frmLotto window(source, printer, platform);
#pragma once

#include "ui/core/window_platform.h"

namespace drawmate::qt {

class QtPlatform final : public WindowPlatform {
 public:
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override;
  void WaitAnswering(const std::function<void()>& work) override;
  [[noreturn]] void EndProgram() override;
};

}  // namespace drawmate::qt
