// The window's platform edge for tests: a screen of any size, and an "end the
// program" that only counts. The size is given in twips at the designed 15 to
// the pixel; a window with another ratio sees the same pixels in its twips.
#pragma once

#include "ui/twips.h"
#include "ui/window_platform.h"

namespace drawmate::testing {

class TestPlatform final : public WindowPlatform {
 public:
  explicit TestPlatform(QSizeF screen_twips = {19200, 14400})
      : screen_pixels_(screen_twips / kTwipsPerPixel) {}
  QSizeF ScreenSizeInTwips(double twips_per_pixel) const override {
    return screen_pixels_ * twips_per_pixel;
  }
  void EndProgram() override { ++ended; }

  int ended = 0;

 private:
  QSizeF screen_pixels_;
};

}  // namespace drawmate::testing
