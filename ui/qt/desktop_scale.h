// The twips-to-pixels ratio at which the desktop's fonts fit a window's
// design: the designed 15 where every caption fits at that ratio, fewer (so a
// larger window, every control and the picture growing together) where some
// caption needs more room than the design gives it.
//
//   const double ratio = FittingTwipsPerPixel({{cmdExit, {}}, {lblSet[0], widest_row}});
//   SetTwipsPerPixel(window, ratio);   // then place the controls again
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace drawmate {

struct TextRoom {
  QWidget* control;     // placed in twips, with the font it shows its text in
  QString widest_text;  // the widest text it will ever show; empty for its own caption
};

// Never more than the designed 15: a smaller font leaves the window as designed.
double FittingTwipsPerPixel(const std::vector<TextRoom>& rooms);

// The size `room` needs to show its widest text uncut, in pixels.
QSize NeededSize(const TextRoom& room);

}  // namespace drawmate
