/*
 * Pumps messages until WM_QUIT or a GetMessageW error; a message consumed as a key goes no
 * further.
 */
#include "ui/win32/message_loop.h"

namespace drawmate::win32 {

int RunMessageLoop(const frmLotto& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The handle is null once WM_DESTROY has been handled.
    if (window.hwnd() && (TranslateAcceleratorW(window.hwnd(), window.keys(), &message) ||
                          IsDialogMessageW(window.hwnd(), &message))) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace drawmate::win32
