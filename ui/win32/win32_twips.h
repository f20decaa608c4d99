// Twips to the pixels of a screen of a given DPI: 1440 twips to the inch, so
// 15 twips to the pixel at 96 DPI, 10 at 144 DPI (150 %), 7.5 at 192 (200 %).
//
//   TwipsToPixels(9480, 96);    // 632
//   PixelsToTwips(632, 144);    // 6320
#pragma once

#include <cmath>

#include "print/twips.h"

namespace drawmate::win32 {

inline int TwipsToPixels(double twips, unsigned dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

inline double PixelsToTwips(double pixels, unsigned dpi) { return pixels * kTwipsPerInch / dpi; }

}  // namespace drawmate::win32
