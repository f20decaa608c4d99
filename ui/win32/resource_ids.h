// Identifiers shared by the resource script and the code: the program's icons,
// the flag picture, and the IDs of the window's controls, rows and menu items.
#pragma once

#define DRAWMATE_IDI_PROGRAM 1  // the file's icon, which the desktop shows
#define DRAWMATE_IDI_WINDOW 2   // the window's
#define DRAWMATE_IDB_FLAG 100

#ifndef RC_INVOKED
#include "ui/core/window_design.h"

namespace drawmate::win32 {
// A design control's ID is this plus its tab index; result row k is kFirstRowId + k.
inline constexpr int kFirstControlId = 1000;
inline constexpr int kFirstRowId = 1100;
inline constexpr int kFirstMenuId = 1200;
// The commands of the window's own keys (window_keys.h).
inline constexpr int kFirstKeyCommandId = 1300;

// The command a menu item sends in WM_COMMAND; scripts may send it too.
constexpr unsigned MenuCommandOf(MenuId id) { return kFirstMenuId + static_cast<unsigned>(id); }

// The child-window ID of a design control.
constexpr int ControlIdOf(ControlId id) { return kFirstControlId + DesignOf(id).tab_index; }
}  // namespace drawmate::win32
#endif
