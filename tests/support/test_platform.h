// The window's platform edge for tests: a screen of any size, and an "end the
// program" that only counts.
#pragma once

#include "ui/window_platform.h"

namespace drawmate::testing {

class TestPlatform final : public WindowPlatform {
 public:
  explicit TestPlatform(QSizeF screen_twips = {19200, 14400}) : screen_(screen_twips) {}
  QSizeF ScreenSizeInTwips() const override { return screen_; }
  void EndProgram() override { ++ended; }

  int ended = 0;

 private:
  QSizeF screen_;
};

}  // namespace drawmate::testing
