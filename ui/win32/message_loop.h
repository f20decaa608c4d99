// The program's message loop, run until the window is closed: Tab, access
// keys, Enter and Esc as in a dialog, and before them the window's own keys.
//
//   frmLotto window(instance, source, printer, platform);
//   window.Show(SW_SHOWNORMAL);
//   return RunMessageLoop(window);
#pragma once

#include "ui/win32/frm_lotto.h"

namespace drawmate::win32 {

int RunMessageLoop(const frmLotto& window);

}  // namespace drawmate::win32
