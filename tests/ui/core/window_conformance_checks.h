// The behaviour table's checks: what the user sees after a step, held against
// what the step expects (window_conformance.h), as one finding a line.
//
//   const Before before{SightOf(driver), std::nullopt};
//   Do(step.action, ...);
//   const std::string findings = FindingsAfter(step, before, driver, world, false);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/ui/core/window_conformance.h"

namespace drawmate::testing {

// Everything the user can see, to tell whether a step changed any of it.
struct Sight {
  std::vector<ControlSeen> controls, rows;
  std::vector<bool> menus;  // enabled, then checked, item by item
  friend bool operator==(const Sight&, const Sight&) = default;
};

Sight SightOf(WindowDriver& d);

// What the window holds before a step, for the checks that compare with it.
struct Before {
  Sight sight;
  std::optional<HeldDocument> held;
};

// Empty when all that `step` expects holds, else what does not, a line each.
std::string FindingsAfter(const Step& step, const Before& before, WindowDriver& d,
                          const WindowWorld& world, bool window_gone);

// The count as the window writes it: " 7".
std::string CountText(int count);

}  // namespace drawmate::testing
