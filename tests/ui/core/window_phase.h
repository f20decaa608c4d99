// The two phases of the window, as a user sees them in what is enabled. In
// Ready (at start and after Clear) the lock list (the game options, the
// scroll bar, both Printing items and Do Quick Picks) is enabled and Clear and
// Print are not; in Showing (after a run) the lock list is disabled, Clear is
// enabled, and Print too when printing is on. Exit and About are always
// enabled. One check, whatever reads the window: the fake toolkit, a real
// window's widgets, a driver.
//
//   const std::string broken =
//       PhaseBreaks(Phase::kReady, {.control = ..., .menu = ..., .checked = ...});
//   EXPECT_EQ(broken, "");
#pragma once

#include <functional>
#include <string>

#include "ui/core/window_design.h"

namespace drawmate::testing {

enum class Phase { kReady, kShowing };

// Whether a control or a menu item is enabled, and whether a menu item is checked.
struct EnabledSight {
  std::function<bool(ControlId)> control;
  std::function<bool(MenuId)> menu;
  std::function<bool(MenuId)> checked;
};

// Empty when the window is in `phase`; else what breaks it, a line for each
// thing, each line starting "\n  ".
inline std::string PhaseBreaks(Phase phase, const EnabledSight& sight) {
  std::string broken;
  auto expect = [&broken](bool holds, const std::string& what) {
    if (!holds) broken += "\n  " + what;
  };
  const bool ready = phase == Phase::kReady;
  for (ControlId id : {ControlId::opt6, ControlId::opt5, ControlId::opt4, ControlId::opt3,
                       ControlId::hsbHowMany, ControlId::cmdDoQuickPick}) {
    expect(sight.control(id) == ready, std::string(DesignOf(id).name) + " breaks the lock list");
  }
  expect(sight.menu(MenuId::mnuPrintOn) == ready && sight.menu(MenuId::mnuPrintOff) == ready,
         "a Printing item breaks the lock list");
  expect(sight.control(ControlId::cmdClear) == !ready, "Clear is enabled only with rows on show");
  expect(sight.control(ControlId::cmdPrint) == (!ready && sight.checked(MenuId::mnuPrintOn)),
         "Print is enabled only with rows on show and printing on");
  expect(sight.control(ControlId::cmdExit) && sight.menu(MenuId::mnuExit) &&
             sight.menu(MenuId::mnuAbout),
         "Exit or About is disabled");
  return broken;
}

}  // namespace drawmate::testing
