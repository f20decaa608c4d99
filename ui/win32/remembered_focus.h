// The control that had the focus when the window last went inactive, given
// back when the window is active again, as the dialog manager does for its own
// windows: after a message box, and after the user has been in another
// program. Without it the system gives the focus to the window itself, where
// no control shows it and Tab starts again from the first button.
//
//   case WM_ACTIVATE: if (LOWORD(wparam) == WA_INACTIVE) focus.Remember(hwnd); ...
//   focus.GiveBack(hwnd);        // on activation, and when the window itself gets the focus
#pragma once

#include <windows.h>

namespace drawmate::win32 {

class RememberedFocus {
 public:
  // Keeps the control of `window` that has the focus, if one has.
  void Remember(HWND window);
  // Gives the focus to the remembered control while it can still take it,
  // else to the first control that Tab reaches; true when a control took it.
  bool GiveBack(HWND window);

 private:
  HWND control_ = nullptr;
};

}  // namespace drawmate::win32
