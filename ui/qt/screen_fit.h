// A window laid out at the twips-to-pixels ratio its desktop fonts ask, or
// smaller, with smaller fonts, where the screen's work area cannot hold it
// with its frame around it; every caption stays whole either way.
//
//   ScreenFit fit(window, [&](ControlId id) { return widget(id); });
//   fit.FitTo(EstimatedFrame(window));   // again with FrameAround(window) once framed
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "ui/core/window_design.h"
#include "ui/core/window_fit.h"
#include "ui/qt/window_scale.h"

namespace drawmate::qt {

class ScreenFit {
 public:
  using ControlWidget = std::function<QWidget*(ControlId)>;

  // `window`'s central widget is the client area the design's controls stand
  // in; `control` finds each of them.
  ScreenFit(QMainWindow* window, ControlWidget control)
      : window_(window), control_(std::move(control)) {}

  // Lays the client area out for `frame` around it (borders, title bar, menu
  // bar); nothing changes where the window already has the ratio it needs.
  void FitTo(PixelExtent frame);

 private:
  // Each kind of control in its own standard font, `scale` times its size.
  void ShowInDesktopFonts(double scale);
  std::vector<TextRoom> TextRooms() const;

  QMainWindow* window_;
  ControlWidget control_;
  double font_asks_ = 0;  // the ratio the desktop's fonts ask, once fitted
};

// Until a window manager has framed the window: a frame as the style draws
// one, and the menu bar the window holds.
PixelExtent EstimatedFrame(const QMainWindow* window);

// The frame a window manager put around the window's client area.
PixelExtent FrameAround(const QMainWindow* window);

}  // namespace drawmate::qt
