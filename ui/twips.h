// Places and sizes in twips (print/twips.h), 15 to the device-independent
// pixel on a desktop with the standard font (96 pixels to the inch), fewer
// where a larger desktop font needs a larger window (the window holds its own
// ratio). Each control keeps its place and size in twips, so that a row's Top
// can be taken from the row before it exactly, whatever pixel it lands on, and
// the whole layout can be laid out again at another ratio.
//
//   PlaceInTwips(button, 360, 5520, 1695, 495);
//   SetTopInTwips(row, TopInTwips(previous) + 480);
//   SetTwipsPerPixel(window, 10.0);   // then PlaceAgainInTwips(button)
#pragma once

#include <QVariant>
#include <QWidget>
#include <cmath>

#include "print/twips.h"

namespace drawmate {

inline constexpr double kTwipsPerPixel = kTwipsPerInch / 96.0;

inline int TwipsToPixels(double twips, double twips_per_pixel = kTwipsPerPixel) {
  return static_cast<int>(std::lround(twips / twips_per_pixel));
}

// The ratio of the window that `w` belongs to: the designed 15 unless the
// window was given another.
inline double TwipsPerPixelOf(const QWidget* w) {
  const QVariant ratio = w->window()->property("twipsPerPixel");
  return ratio.isValid() ? ratio.toDouble() : kTwipsPerPixel;
}

inline void SetTwipsPerPixel(QWidget* window, double twips_per_pixel) {
  window->setProperty("twipsPerPixel", twips_per_pixel);
}

inline int TwipsToPixels(const QWidget* w, double twips) {
  return TwipsToPixels(twips, TwipsPerPixelOf(w));
}

inline double LeftInTwips(const QWidget* w) { return w->property("twipsLeft").toDouble(); }
inline double TopInTwips(const QWidget* w) { return w->property("twipsTop").toDouble(); }
inline double WidthInTwips(const QWidget* w) { return w->property("twipsWidth").toDouble(); }
inline double HeightInTwips(const QWidget* w) { return w->property("twipsHeight").toDouble(); }
inline bool IsPlacedInTwips(const QWidget* w) { return w->property("twipsWidth").isValid(); }

inline void SetLeftInTwips(QWidget* w, double twips) {
  w->setProperty("twipsLeft", twips);
  w->move(TwipsToPixels(w, twips), w->y());
}

inline void SetTopInTwips(QWidget* w, double twips) {
  w->setProperty("twipsTop", twips);
  w->move(w->x(), TwipsToPixels(w, twips));
}

inline void PlaceInTwips(QWidget* w, double left, double top, double width, double height) {
  w->setProperty("twipsLeft", left);
  w->setProperty("twipsTop", top);
  w->setProperty("twipsWidth", width);
  w->setProperty("twipsHeight", height);
  w->setGeometry(TwipsToPixels(w, left), TwipsToPixels(w, top), TwipsToPixels(w, width),
                 TwipsToPixels(w, height));
}

// After the window's ratio changed: the same twips, the pixels they now make.
inline void PlaceAgainInTwips(QWidget* w) {
  PlaceInTwips(w, LeftInTwips(w), TopInTwips(w), WidthInTwips(w), HeightInTwips(w));
}

}  // namespace drawmate
