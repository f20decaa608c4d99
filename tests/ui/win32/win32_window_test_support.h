// What the Win32 window's suites and the program's driver share: reading a
// window's text, class and place, running the queue through the dialog loop
// as the program's own loop does, keys, the clipboard, and closing the message
// box an action opens.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace drawmate::testing {

std::string TextOf(HWND hwnd);
std::string ClassOf(HWND hwnd);
inline LONG_PTR StyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }
// A control's place in its parent's client area, in pixels.
RECT PlaceOf(HWND control);

// Runs what is queued, through the window's own keys (when it has any) and the
// dialog loop, as the program's own loop does.
void Pump(HWND dialog, HACCEL keys = nullptr);
// A key pressed and let go on the control that has the focus.
void Key(HWND dialog, WPARAM key, bool alt = false);
// A key pressed and let go on the keyboard, with `modifier` (VK_CONTROL,
// VK_MENU) held down if one is given: input through the system's queue, so
// that the modifier's state is what the window sees. It goes to the active
// window, whichever process owns it.
void SendKeys(WORD key, WORD modifier = 0);
// The same to this thread's active window, then its queue run as Pump does.
void Type(HWND dialog, HACCEL keys, WORD key, WORD modifier = 0);

// The clipboard's Unicode text as UTF-8, line ends as they stand; empty when it
// holds none.
std::string ClipboardText();

struct BoxSeen {
  bool shown = false;
  std::string title, text;
  bool warning = false;
  RECT outer{};            // the box with its frame, on the screen
  bool text_whole = true;  // its text stands whole inside the box
};
// Runs `act`, closing with OK the message box it opens.
BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act);

}  // namespace drawmate::testing
