// The font size a window is lettered at when it is laid out smaller than its
// fonts ask. A font scaled with the window may still be a pixel too wide (text
// measures in whole pixels), so the fit steps down from the scaled size until
// every caption is whole, whatever the toolkit measures them with.
//
//   const unsigned dpi = WholeCaptionSize(96, 1, [](double d) { return d - 1; }, whole_at_dpi);
//   const double scale = WholeFontScale(0.8, [&](double s) { ShowAt(s); return AllWhole(); });
#pragma once

#include <functional>

namespace drawmate {

using SmallerSize = std::function<double(double)>;
using AllCaptionsWhole = std::function<bool(double)>;

// The first of `start` and the sizes after it, each the `smaller` of the one
// before, at which `whole` holds. Only sizes above `smallest` are measured:
// the first that is not is returned as it is. `whole` is asked of the sizes in
// that order, so a toolkit may show each size in it as it measures.
double WholeCaptionSize(double start, double smallest, const SmallerSize& smaller,
                        const AllCaptionsWhole& whole);

// A font scale stepped down a twentieth at a time: fonts at a fifth of their
// size are as small as a window is lettered.
inline constexpr double kSmallestFontScale = 0.2;
inline double NextSmallerFontScale(double scale) { return scale * 0.95; }

// The scale from `start` at which every caption is whole; a `start` of 1 or
// more (the window as large as its fonts ask) is kept, unmeasured.
inline double WholeFontScale(double start, const AllCaptionsWhole& whole) {
  return start < 1 ? WholeCaptionSize(start, kSmallestFontScale, NextSmallerFontScale, whole)
                   : start;
}

}  // namespace drawmate
