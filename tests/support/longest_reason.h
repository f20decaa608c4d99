// The longest of the reasons a failed print can give the user: the text that
// makes a print warning its largest.
#pragma once

#include <string>

#include "print/print_outcome.h"

namespace drawmate::testing {

inline std::string LongestReasonText(const std::string& printer = "Office") {
  std::string longest;
  for (int i = 0; i <= static_cast<int>(PrintFailure::kNotAvailable); ++i) {
    const std::string reason = ReasonText(static_cast<PrintFailure>(i), printer);
    if (reason.size() > longest.size()) longest = reason;
  }
  return longest;
}

}  // namespace drawmate::testing
