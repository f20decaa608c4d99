// The Win32 window while Print waits on a print system that answers late: it
// goes on answering messages, takes none of the user's input, keeps the busy
// pointer and the focus, and Print returns only once the printer has answered.
#include "ui/win32/answering_wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "tests/support/held_printer.h"
#include "tests/support/window_world.h"
#include "tests/ui/win32/win32_window_test_support.h"
#include "ui/win32/frm_lotto.h"

namespace drawmate::win32 {
namespace {

using drawmate::testing::CloseMessageBoxOpenedBy;
using drawmate::testing::HeldPrinter;
using drawmate::testing::Pump;

// What another thread of the desktop sees of the window while Print waits.
struct SeenMeanwhile {
  bool waited = false;    // the printer was reached at all
  bool answered = false;  // a question to the window came back within half a second
  bool busy_pointer = false;
  HWND focus = nullptr;
};

TEST(Win32AnsweringWaitTest, PrintWaitsAnsweringAndTakesNoInput) {
  drawmate::testing::WindowWorld world{{19200, 14400}, {7, 8, 9, 10}};
  HeldPrinter printer;
  printer.refusal = "The printer is stopped.";
  world.platform.desktop_wait = win32::WaitAnswering;  // the desktop's own wait
  frmLotto window{GetModuleHandleW(nullptr), world.source, printer, world.platform};
  window.Show(SW_SHOWNORMAL);
  SetForegroundWindow(window.hwnd());
  Pump(window.hwnd());
  SendMessageW(window.hwnd(), WM_COMMAND, frmLotto::MenuCommand(MenuId::mnuPrintOn), 0);
  SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
  Pump(window.hwnd());
  HWND print = window.control(ControlId::cmdPrint);
  ASSERT_EQ(GetFocus(), print);

  const DWORD window_thread = GetCurrentThreadId();
  SeenMeanwhile seen;
  std::thread desktop([&] {
    for (int i = 0; i < 500 && !printer.Waiting(); ++i) Sleep(10);
    seen.waited = printer.Waiting();
    // Sharing the window's input state, this thread reads its pointer and focus.
    AttachThreadInput(GetCurrentThreadId(), window_thread, TRUE);
    HWND exit = window.control(ControlId::cmdExit);
    // Each would end the program, were it let through, now or later.
    PostMessageW(print, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(print, WM_KEYUP, VK_ESCAPE, (LPARAM(3) << 30) | 1);
    PostMessageW(exit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(exit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PostMessageW(print, WM_SYSKEYDOWN, VK_F4, (LPARAM(1) << 29) | 1);
    DWORD_PTR length = 0;
    seen.answered =
        SendMessageTimeoutW(window.hwnd(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 500, &length) != 0;
    SendMessageTimeoutW(window.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window.hwnd()),
                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), SMTO_NORMAL, 500, nullptr);
    seen.busy_pointer = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
    seen.focus = GetFocus();
    Sleep(300);  // the window has taken the input from its queue by now
    AttachThreadInput(GetCurrentThreadId(), window_thread, FALSE);
    printer.Release();
  });
  const auto box = CloseMessageBoxOpenedBy([&] { SendMessageW(print, BM_CLICK, 0, 0); });
  desktop.join();
  Pump(window.hwnd());  // input kept for later would act now

  EXPECT_TRUE(seen.waited);
  EXPECT_TRUE(seen.answered);
  EXPECT_TRUE(seen.busy_pointer);
  EXPECT_EQ(seen.focus, print);
  EXPECT_EQ(world.platform.ended, 0);
  EXPECT_TRUE(IsWindow(window.hwnd()));
  EXPECT_EQ(printer.calls(), 1);
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.text, "The games could not be printed.\n\nThe printer is stopped.");
  EXPECT_TRUE(IsWindowEnabled(window.control(ControlId::cmdClear)));
}

}  // namespace
}  // namespace drawmate::win32
