// What the page's window needs beyond its elements: the viewport as its
// screen, and ending the program, which leaves the page saying so and how to
// start again (an installed app closes its window).
//
//   WebPlatform platform;
//   platform.EndProgram();   // never returns
#pragma once

#include "ui/core/window_platform.h"

namespace drawmate::web {

class WebPlatform final : public WindowPlatform {
 public:
  TwipSize ScreenSizeInTwips(double twips_per_pixel) const override;
  [[noreturn]] void EndProgram() override;
};

}  // namespace drawmate::web
