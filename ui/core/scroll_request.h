// The count a request of the how-many scroll bar gives: a step or a page
// either way, or straight to either end, never past the bar's range. A drag
// of the thumb sets the count the thumb shows, which is the toolkit's own.
//
//   const int to = NextCount(ScrollRequest::kLineRight, value);
//   if (to != value) { /* set the bar to `to` */ form.hsbHowMany_Change(); }
#pragma once

#include "ui/core/window_design.h"

namespace drawmate {

enum class ScrollRequest {
  kLineLeft,   // the left arrow: a small change down
  kLineRight,  // the right arrow: a small change up
  kPageLeft,   // the track left of the thumb: a large change down
  kPageRight,  // the track right of the thumb: a large change up
  kToMin,      // to the fewest
  kToMax,      // to the most
};

// Where `request` takes a bar of `bar`'s range and steps that stands at `position`.
int NextCount(ScrollRequest request, int position, const ScrollDesign& bar = kHowManyScroll);

}  // namespace drawmate
