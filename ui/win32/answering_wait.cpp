/*
 * Runs the work on a second thread while the calling thread pumps its messages, until an event the
 * worker sets ends the loop.
 */
#include "ui/win32/answering_wait.h"

#include <windows.h>

#include <thread>

namespace drawmate::win32 {

namespace {

bool IsUserInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
         message == WM_NCMOUSEHOVER || message == WM_NCMOUSELEAVE || message == WM_MOUSEHOVER ||
         message == WM_MOUSELEAVE || message == WM_INPUT;
}

}  // namespace

void WaitAnswering(const std::function<void()>& work) {
  const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Without an event there is nothing to wait on, so the work runs here and blocks.
  if (!done) {
    work();
    return;
  }
  std::thread worker([&] {
    work();
    SetEvent(done);
  });
  bool quit = false;
  WPARAM quit_status = 0;
  for (;;) {
    MSG message;
    // The queue is emptied before each wait, because the wait wakes only for messages that have
    // arrived since the last look.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // The program is ending: it ends once the wait is over.
      if (message.message == WM_QUIT) {
        quit = true;
        quit_status = message.wParam;
      } else if (!IsUserInput(message.message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    if (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0) break;
  }
  worker.join();
  CloseHandle(done);
  // Posted again because the loop took it off the queue; the caller's own message loop still has
  // to see it.
  if (quit) PostQuitMessage(static_cast<int>(quit_status));
}

}  // namespace drawmate::win32
