// Places and sizes in twips (print/twips.h), 15 to the device-independent
// pixel at the desktop's 96 pixels to the inch. Each control keeps its own Left and Top in twips,
// so that a row's Top can be taken from the row before it exactly, whatever pixel it lands on.
//
//   PlaceInTwips(button, 360, 5520, 1695, 495);
//   SetTopInTwips(row, TopInTwips(previous) + 480);
#pragma once

#include <QWidget>
#include <cmath>

#include "print/twips.h"

namespace drawmate {

inline constexpr double kTwipsPerPixel = kTwipsPerInch / 96.0;

inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double LeftInTwips(const QWidget* w) { return w->property("twipsLeft").toDouble(); }
inline double TopInTwips(const QWidget* w) { return w->property("twipsTop").toDouble(); }

inline void SetLeftInTwips(QWidget* w, double twips) {
  w->setProperty("twipsLeft", twips);
  w->move(TwipsToPixels(twips), w->y());
}

inline void SetTopInTwips(QWidget* w, double twips) {
  w->setProperty("twipsTop", twips);
  w->move(w->x(), TwipsToPixels(twips));
}

inline void PlaceInTwips(QWidget* w, double left, double top, double width, double height) {
  w->setProperty("twipsLeft", left);
  w->setProperty("twipsTop", top);
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

}  // namespace drawmate
