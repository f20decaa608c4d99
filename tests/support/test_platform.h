// The window's platform edge for tests: a screen of any size, and an "end the
// program" that only counts.
#pragma once

#include "ui/core/window_platform.h"

namespace drawmate::testing {

class TestPlatform final : public WindowPlatform {
 public:
  explicit TestPlatform(TwipSize screen_twips = {19200, 14400}) : screen_(screen_twips) {}
  TwipSize ScreenSizeInTwips() const override { return screen_; }
  void EndProgram() override { ++ended; }

  int ended = 0;

 private:
  TwipSize screen_;
};

}  // namespace drawmate::testing
