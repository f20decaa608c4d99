/*
 * Steps a size down until the captions fit; `smaller` must keep lowering it, or the loop may never
 * end.
 */
#include "ui/core/font_fit.h"

namespace drawmate {

double WholeCaptionSize(double start, double smallest, const SmallerSize& smaller,
                        const AllCaptionsWhole& whole) {
  double size = start;
  while (size > smallest && !whole(size)) size = smaller(size);
  return size;
}

}  // namespace drawmate
