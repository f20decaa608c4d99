// The twips-to-pixels ratio at which the desktop's fonts fit a window's
// design: the designed 15 where every caption fits at that ratio, fewer (so a
// larger window, every control and the picture growing together) where some
// caption needs more room than the design gives it. And the ratio at which
// the window, framed and centred, fits the screen it is on, for a screen too
// small for what the fonts ask.
//
//   const double asks = FittingTwipsPerPixel({{cmdExit, {}}, {lblSet[0], widest_row}});
//   const double ratio = std::max(asks, TwipsPerPixelThatFitsTheScreen(window, frame));
//   SetTwipsPerPixel(window, ratio);   // then place the controls again
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/core/window_fit.h"

namespace drawmate::qt {

struct TextRoom {
  QWidget* control;     // placed in twips, with the font it shows its text in
  QString widest_text;  // the widest text it will ever show; empty for its own caption
};

// Never more than the designed 15: a smaller font leaves the window as designed.
double FittingTwipsPerPixel(const std::vector<TextRoom>& rooms);

// The largest ratio at which every room still shows its text whole, however
// large that makes it; below it some text is cut.
double TwipsPerPixelTextNeeds(const std::vector<TextRoom>& rooms);

// The ratio at which `window`, with `frame` around its client area (borders,
// title bar, menu bar), centred on its screen, stays inside the work area.
double TwipsPerPixelThatFitsTheScreen(const QWidget* window, PixelExtent frame);

// What a window manager's frame adds to a window's own area, as the style
// draws a frame: borders and title bar.
PixelExtent FrameAsTheStyleDrawsIt(const QWidget* window);

// The size `room` needs to show its widest text uncut, in pixels. A
// left-aligned label keeps as much room after the text as its indent before it.
QSize NeededSize(const TextRoom& room);

}  // namespace drawmate::qt
