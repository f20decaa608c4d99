/*
 * Reads windows, feeds them input and answers message boxes for tests that run on the window's own
 * thread. Keys reach a window either as messages posted to the focused control or as system input,
 * and in both cases Pump must then run for them to take effect. A modal box blocks the code that
 * opened it, so a thread timer does the closing: its callback finds the box, records it through a
 * shared pointer and posts OK.
 */
#include "tests/ui/win32/win32_window_test_support.h"

#include <cctype>
#include <utility>
#include <vector>

#include "base/wide_text_windows.h"

namespace drawmate::testing {

std::string TextOf(HWND hwnd) {
  // The extra element holds the terminating null. The reported length may exceed the real one, so
  // the string is then cut to the count actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), int(text.size()))));
  return Narrowed(text);
}

std::string ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return Narrowed(name);
}

RECT PlaceOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Pump(HWND dialog, HACCEL keys) {
  MSG message;
  // Input and posted work can arrive just after the queue runs empty, so it is drained three times
  // with a 10 ms wait after each.
  for (int rounds = 0; rounds < 3; ++rounds) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // Accelerators go first, because the dialog handling below may consume the same key message.
      if (keys && TranslateAcceleratorW(dialog, keys, &message)) continue;
      if (IsDialogMessageW(dialog, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

void Key(HWND dialog, WPARAM key, bool alt) {
  HWND target = GetFocus() ? GetFocus() : dialog;
  // Bit 29 marks Alt as held and the low 1 is the repeat count; the key-up message also sets bits
  // 30 and 31, for a key that was down and is now released.
  const LPARAM context = alt ? (LPARAM(1) << 29) : 0;
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, context | 1);
  if (alt) PostMessageW(target, WM_SYSCHAR, WPARAM(std::tolower(int(key))), context | 1);
  PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, context | (LPARAM(3) << 30) | 1);
  Pump(dialog);
}

namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  // The arrows and the keys above them stand apart from the number pad's.
  const bool extended = (key >= VK_PRIOR && key <= VK_DOWN);
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

}  // namespace

void SendKeys(WORD key, WORD modifier) {
  // The modifier goes down first and up last, and one SendInput call keeps other input from
  // falling between the events.
  std::vector<INPUT> inputs;
  if (modifier) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  if (modifier) inputs.push_back(KeyInput(modifier, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Type(HWND dialog, HACCEL keys, WORD key, WORD modifier) {
  SendKeys(key, modifier);
  Pump(dialog, keys);
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return {};
  std::wstring wide;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The clipboard owns the handle, so the text is copied out before it closes and the handle
      // is never freed here.
      wide = text;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return Narrowed(wide);
}

namespace {

// A timer callback takes no argument of the caller's, so this points it at the result to fill;
// null when no call is waiting.
BoxSeen* g_box = nullptr;

// Whether the static `text` shows all its lines, wrapped at its width, in its
// font, and stands inside the box's client area.
bool TextIsWhole(HWND box, HWND text) {
  if (!text) return false;
  RECT shown{}, client{};
  GetClientRect(text, &shown);
  GetClientRect(box, &client);
  const std::wstring wide = Widened(TextOf(text));
  HDC dc = GetDC(text);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  // The width is fixed and the height measured; a single word wider than the static pushes the
  // right edge out, which the test below catches.
  RECT needed{0, 0, shown.right, 0};
  DrawTextW(dc, wide.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  POINT corner{shown.right, shown.bottom};
  MapWindowPoints(text, box, &corner, 1);
  return needed.bottom <= shown.bottom && needed.right <= shown.right && corner.x <= client.right &&
         corner.y <= client.bottom;
}

void CALLBACK CloseTheBox(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_box) return;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM) -> BOOL {
        if (ClassOf(hwnd) != "#32770" || !IsWindowVisible(hwnd)) return TRUE;
        g_box->shown = true;
        g_box->title = TextOf(hwnd);
        g_box->text = TextOf(GetDlgItem(hwnd, 0xFFFF));  // the message text
        // The icon beside the text: the warning's differs from the information's.
        const HICON icon =
            reinterpret_cast<HICON>(SendDlgItemMessageW(hwnd, 0x0440, STM_GETICON, 0, 0));
        g_box->warning = icon == LoadIconW(nullptr, IDI_WARNING);
        GetWindowRect(hwnd, &g_box->outer);
        g_box->text_whole = TextIsWhole(hwnd, GetDlgItem(hwnd, 0xFFFF));
        // Posted, not sent, so the callback finishes before the box handles OK.
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return FALSE;
      },
      0);
}

}  // namespace

BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act) {
  BoxSeen seen;
  // `act` may itself act so while it runs: the box is then the inner act's
  // until it returns.
  BoxSeen* const outer = std::exchange(g_box, &seen);
  // With no window the system picks a new timer id, so nested calls each have their own to kill.
  // The box's own message loop dispatches the ticks, and one that finds no box leaves the work to
  // the next, 50 ms later.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseTheBox);
  act();
  KillTimer(nullptr, timer);
  g_box = outer;
  return seen;
}

}  // namespace drawmate::testing
