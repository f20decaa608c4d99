// The twip, the unit of the print document's positions and of the window's
// design: a twentieth of a printer's point, 1440 to the inch. A screen shows
// it at a ratio of twips to pixels (15 at 96 DPI, 10 at 144, 7.5 at 192); a
// device counts it in its own dots to the inch.
//
//   document.SetCurrentX(kTwipsPerInch);    // one inch in from the left
//   TwipsToPixels(9480, 15.0);              // 632
//   TwipsToPixelsAtDpi(9480, 144);          // 948
//   PixelsToTwipsAtDpi(632, 144);           // 6320
#pragma once

#include <cmath>

namespace drawmate {

inline constexpr int kTwipsPerInch = 1440;

inline int TwipsToPixels(double twips, double twips_per_pixel) {
  return static_cast<int>(std::lround(twips / twips_per_pixel));
}

inline int TwipsToPixelsAtDpi(double twips, unsigned dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

inline double PixelsToTwipsAtDpi(double pixels, unsigned dpi) {
  return pixels * kTwipsPerInch / dpi;
}

// A device's units in one twip, from its dots to the inch.
inline double UnitsPerTwip(int dots_per_inch) { return dots_per_inch / double(kTwipsPerInch); }

}  // namespace drawmate
