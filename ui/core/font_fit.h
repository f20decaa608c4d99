// The font size a window is lettered at when it is laid out smaller than its
// fonts ask. A font scaled with the window may still be a pixel too wide (text
// measures in whole pixels), so the fit steps down from the scaled size until
// every caption is whole, whatever the toolkit measures them with.
//
//   const double scale = WholeCaptionSize(0.8, 0.2, [](double s) { return s * 0.95; },
//                                         [&](double s) { return AllWholeAt(s); });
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

}  // namespace drawmate
