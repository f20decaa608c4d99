// What the window needs of the desktop beyond its widgets: the screen's size,
// waiting on slow work without freezing, and ending the program. A seam, so
// tests can give any screen and keep running.
//
//   TwipSize screen = platform.ScreenSizeInTwips(15);   // {19200, 14400} on 1280 x 960
//   platform.WaitAnswering([&] { outcome = device.Print(document); });
//   platform.EndProgram();                            // never returns in the program
#pragma once

#include <functional>

namespace drawmate {

struct TwipSize {
  double width = 0;
  double height = 0;
  friend constexpr bool operator==(const TwipSize&, const TwipSize&) = default;
};

class WindowPlatform {
 public:
  virtual ~WindowPlatform() = default;
  // The screen's Width and Height, in twips at the window's ratio of twips to
  // pixels (15 on the reference screen).
  virtual TwipSize ScreenSizeInTwips(double twips_per_pixel) const = 0;
  // Runs `work` and returns once it has returned. The desktops run it on a
  // thread of its own and meanwhile keep the program's windows drawing
  // themselves and answering the desktop and assistive tools, while the user's
  // input to them is dropped. This plain form runs it on the calling thread.
  virtual void WaitAnswering(const std::function<void()>& work) { work(); }
  // Ends the program at once with status 0: no further notification runs.
  virtual void EndProgram() = 0;
};

}  // namespace drawmate
