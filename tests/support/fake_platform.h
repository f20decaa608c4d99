// The window's platform edge for tests: a screen of any size, a wait that runs
// the work at once (after what the test says happens meanwhile) or through the
// desktop's own wait that a test gives it, and an "end the program" that only
// counts, and says whether it came in the middle of a wait. The size is given in twips at the
// designed 15 to the pixel; a window with another ratio sees the same pixels in its twips.
#pragma once

#include <functional>

#include "ui/core/window_design.h"
#include "ui/core/window_platform.h"

namespace drawmate::testing {

class FakePlatform final : public WindowPlatform {
 public:
  explicit FakePlatform(TwipSize screen_twips = {19200, 14400})
      : screen_pixels_{screen_twips.width / kTwipsPerPixel, screen_twips.height / kTwipsPerPixel} {}
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override {
    return {screen_pixels_.width * twips_per_pixel, screen_pixels_.height * twips_per_pixel};
  }
  void WaitAnswering(const std::function<void()>& work) override {
    ++waits;
    waiting_ = true;
    if (while_waiting) while_waiting();
    if (desktop_wait) {
      desktop_wait(work);
    } else {
      work();
    }
    waiting_ = false;
  }
  void EndProgram() override {
    ++ended;
    if (waiting_) ++ended_while_waiting;
  }

  int ended = 0;
  // Ends that came before the work waited on had returned: a real program
  // would have left it unfinished.
  int ended_while_waiting = 0;
  int waits = 0;
  std::function<void()> while_waiting;  // what reaches the handlers during a wait
  std::function<void(const std::function<void()>&)> desktop_wait;  // the real one, if given

 private:
  TwipSize screen_pixels_;  // the screen's size in pixels
  bool waiting_ = false;
};

}  // namespace drawmate::testing
