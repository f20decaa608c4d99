#include "ui/win32/win32_platform.h"

#include <windows.h>

#include "ui/win32/win32_twips.h"

namespace drawmate::win32 {

TwipSize Win32Platform::ScreenSizeInTwips() const {
  const UINT dpi = GetDpiForSystem();
  return {PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi),
          PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

void Win32Platform::EndProgram() {
  // At once: no message loop, no window destroyed, so no Terminate notification.
  ExitProcess(0);
}

}  // namespace drawmate::win32
