// The behaviour table's cases, in the order the suites run them
// (window_conformance.h).
#pragma once

#include <vector>

#include "tests/ui/core/window_conformance.h"

namespace drawmate::testing {

std::vector<ConformanceCase> AllConformanceCases();

}  // namespace drawmate::testing
