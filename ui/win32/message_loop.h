// The program's message loop, run until the window is closed: Tab, access
// keys, Enter and Esc as in a dialog, and before them the window's own keys.
//
//   Win32FrmLotto window(instance, source, printer, platform);
//   window.Show(SW_SHOWNORMAL);
//   return RunMessageLoop(window);
#pragma once

#include "ui/win32/win32_frm_lotto.h"

namespace drawmate::win32 {

int RunMessageLoop(const Win32FrmLotto& window);

}  // namespace drawmate::win32
