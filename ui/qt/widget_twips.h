// Places and sizes in twips (base/twips.h), 15 to the device-independent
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

#include <QWidget>

#include "base/twips.h"
#include "ui/core/window_design.h"

namespace drawmate::qt {

// The widget's overload below would hide the rule for a ratio.
using drawmate::TwipsToPixels;

// The ratio of the window that `w` belongs to: the designed 15 unless the
// window was given another.
double TwipsPerPixelOf(const QWidget* w);
void SetTwipsPerPixel(QWidget* window, double twips_per_pixel);

inline int TwipsToPixels(const QWidget* w, double twips) {
  return TwipsToPixels(twips, TwipsPerPixelOf(w));
}

double LeftInTwips(const QWidget* w);
double TopInTwips(const QWidget* w);
double WidthInTwips(const QWidget* w);
double HeightInTwips(const QWidget* w);
bool IsPlacedInTwips(const QWidget* w);

void SetLeftInTwips(QWidget* w, double twips);
void SetTopInTwips(QWidget* w, double twips);
void PlaceInTwips(QWidget* w, double left, double top, double width, double height);

// After the window's ratio changed: the same twips, the pixels they now make.
inline void PlaceAgainInTwips(QWidget* w) {
  PlaceInTwips(w, LeftInTwips(w), TopInTwips(w), WidthInTwips(w), HeightInTwips(w));
}

}  // namespace drawmate::qt
