// Drawmate Zuvivad for Windows: quick picks for the draw games of the Zuvivad
// Lottery, in a window of native controls.
#include <windows.h>

#include "engine/lottery_random_source.h"
#include "print/gdi/gdi_printer_device.h"
#include "print/gdi/print_process.h"
#include "ui/win32/frm_lotto.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // Every library that is loaded from now on, by the program or by the system
  // on its behalf (the printer's driver, say), comes from the system folder,
  // never from the folder the program was started from.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Started again by itself to print one job, without a window.
  if (const std::optional<int> status = drawmate::ServePrintJobIfAsked()) return *status;
  drawmate::LotteryRandomSource source;
  // The print system is touched only when the user first prints.
  drawmate::GdiPrinterDevice printer;
  drawmate::win32::Win32Platform platform;
  drawmate::win32::frmLotto window(instance, source, printer, platform);
  window.Show(show);
  return drawmate::win32::RunMessageLoop(window);
}
