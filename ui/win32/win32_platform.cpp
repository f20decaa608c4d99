#include "ui/win32/win32_platform.h"

#include <windows.h>

#include "ui/win32/answering_wait.h"

namespace drawmate::win32 {

TwipSize Win32Platform::ScreenSizeInTwips(double twips_per_pixel) const {
  return {GetSystemMetrics(SM_CXSCREEN) * twips_per_pixel,
          GetSystemMetrics(SM_CYSCREEN) * twips_per_pixel};
}

void Win32Platform::WaitAnswering(const std::function<void()>& work) { win32::WaitAnswering(work); }

void Win32Platform::EndProgram() {
  // At once: no message loop, no window destroyed, so no Terminate notification.
  ExitProcess(0);
}

}  // namespace drawmate::win32
