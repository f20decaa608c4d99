// What the window needs of the desktop beyond its widgets: the screen's size
// and ending the program. A seam, so tests can give any screen and keep running.
#pragma once

#include <QSizeF>

namespace drawmate {

class WindowPlatform {
 public:
  virtual ~WindowPlatform() = default;
  // The screen's Width and Height, in twips at the window's ratio.
  virtual QSizeF ScreenSizeInTwips(double twips_per_pixel) const = 0;
  // Ends the program at once with status 0: no further notification runs.
  virtual void EndProgram() = 0;
};

// The real desktop: the primary screen, and an immediate process exit.
class DesktopPlatform final : public WindowPlatform {
 public:
  QSizeF ScreenSizeInTwips(double twips_per_pixel) const override;
  [[noreturn]] void EndProgram() override;
};

}  // namespace drawmate
