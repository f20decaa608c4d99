/*
 * Applies a request's step unchecked, then limits the result in one place at the end.
 */
#include "ui/core/scroll_request.h"

#include <algorithm>

namespace drawmate {

int NextCount(ScrollRequest request, int position, const ScrollDesign& bar) {
  int to = position;
  switch (request) {
    case ScrollRequest::kLineLeft:
      to -= bar.small_change;
      break;
    case ScrollRequest::kLineRight:
      to += bar.small_change;
      break;
    case ScrollRequest::kPageLeft:
      to -= bar.large_change;
      break;
    case ScrollRequest::kPageRight:
      to += bar.large_change;
      break;
    case ScrollRequest::kToMin:
      to = bar.min;
      break;
    case ScrollRequest::kToMax:
      to = bar.max;
      break;
  }
  // A left step from 1 in a range of 1 to 20 gives 0, which becomes 1 again.
  return std::clamp(to, bar.min, bar.max);
}

}  // namespace drawmate
