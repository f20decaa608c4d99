#include "ui/win32/fitted_message_box.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ui/core/window_fit.h"

namespace drawmate::win32 {

namespace {

constexpr int kMessageTextId = 0xFFFF;  // the box's static text
constexpr double kSmallerBy = 0.9;
constexpr int kSmallerSteps = 10;  // down to a third of the size

struct Fitting {
  HHOOK hook = nullptr;
  HFONT smaller = nullptr;  // the text's font once made smaller; freed after the box
};
thread_local Fitting* t_fitting = nullptr;

RECT ChildPlace(HWND box, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// The height `text` needs at `width` in `font`, wrapped as the static wraps it.
int TextHeight(HWND text, HFONT font, int width) {
  const int length = GetWindowTextLengthW(text);
  std::wstring words(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(text, words.data(), length + 1);
  HDC dc = GetDC(text);
  const HGDIOBJ before = SelectObject(dc, font);
  RECT needed{0, 0, width, 0};
  DrawTextW(dc, words.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, before);
  ReleaseDC(text, dc);
  return Height(needed);
}

HWND FirstButton(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (_wcsicmp(name, L"Button") == 0) return child;
  }
  return nullptr;
}

// Lays the box's text out at most as wide as the room, as high as it then needs,
// smaller where that is higher than the room, with the button beneath it.
void WrapToTheRoom(HWND box, const SIZE& frame, const PixelExtent& room, Fitting& fitting) {
  HWND text = GetDlgItem(box, kMessageTextId);
  HWND button = FirstButton(box);
  if (!text || !button) return;
  RECT client{};
  GetClientRect(box, &client);
  const RECT text_at = ChildPlace(box, text);
  const RECT button_at = ChildPlace(box, button);
  const int right_margin = client.right - text_at.right;
  const int gap = std::max(0, static_cast<int>(button_at.top - text_at.bottom));
  const int below = client.bottom - button_at.bottom;

  // Too high: as wide as the room, which wraps the text into fewer lines.
  const int width = client.bottom > room.height
                        ? room.width
                        : std::min(static_cast<int>(client.right), room.width);
  const int text_width = std::max(1, width - static_cast<int>(text_at.left) - right_margin);
  auto box_height = [&](int text_height) {
    return static_cast<int>(text_at.top) + text_height + gap + Height(button_at) + below;
  };
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
  int text_height = TextHeight(text, font, text_width);
  LOGFONTW shape{};
  GetObjectW(font, sizeof shape, &shape);
  for (int step = 0; box_height(text_height) > room.height && step < kSmallerSteps; ++step) {
    shape.lfHeight = static_cast<LONG>(shape.lfHeight * kSmallerBy);
    shape.lfWidth = 0;
    HFONT smaller = CreateFontIndirectW(&shape);
    if (!smaller) break;
    if (fitting.smaller) DeleteObject(fitting.smaller);
    fitting.smaller = font = smaller;
    text_height = TextHeight(text, font, text_width);
  }
  if (font == fitting.smaller) SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const int height = std::min(box_height(text_height), room.height);
  MoveWindow(text, text_at.left, text_at.top, text_width, text_height, TRUE);
  MoveWindow(button, (width - Width(button_at)) / 2, text_at.top + text_height + gap,
             Width(button_at), Height(button_at), TRUE);
  SetWindowPos(box, nullptr, 0, 0, width + frame.cx, height + frame.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The work area the window itself is laid out in: the screen less the taskbar.
RECT WorkArea() {
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
    work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return work;
}

// The nearest place to `at` where a box of `size` stands inside `work`.
POINT Inside(const RECT& work, POINT at, SIZE size) {
  const PixelBox inside =
      MovedInside({work.left, work.top, Width(work), Height(work)}, {at.x, at.y, size.cx, size.cy});
  return {inside.left, inside.top};
}

// Every move of the box, the system's own as it shows it included, ends inside
// the work area.
LRESULT CALLBACK KeepInside(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                            DWORD_PTR) {
  if (message == WM_WINDOWPOSCHANGING) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
    RECT outer{};
    if (!(pos->flags & SWP_NOMOVE) && GetWindowRect(box, &outer)) {
      const SIZE size =
          (pos->flags & SWP_NOSIZE) ? SIZE{Width(outer), Height(outer)} : SIZE{pos->cx, pos->cy};
      const POINT at = Inside(WorkArea(), {pos->x, pos->y}, size);
      pos->x = at.x;
      pos->y = at.y;
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(box, KeepInside, id);
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

// Where the box is larger than the work area allows, or stands outside it.
void FitInsideTheWorkArea(HWND box, Fitting& fitting) {
  const RECT work = WorkArea();
  SetWindowSubclass(box, KeepInside, 1, 0);
  RECT outer{}, client{};
  GetWindowRect(box, &outer);
  GetClientRect(box, &client);
  const SIZE frame{Width(outer) - client.right, Height(outer) - client.bottom};
  const PixelExtent room =
      RoomForABox({work.left, work.top, Width(work), Height(work)}, {frame.cx, frame.cy});
  if (client.right > room.width || client.bottom > room.height) {
    WrapToTheRoom(box, frame, room, fitting);
    GetWindowRect(box, &outer);
  }
  // Where the system centred it, moved as little as keeps it inside.
  const POINT at = Inside(work, {outer.left, outer.top}, {Width(outer), Height(outer)});
  if (at.x != outer.left || at.y != outer.top) {
    SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT CALLBACK WatchForTheBox(int code, WPARAM wparam, LPARAM lparam) {
  Fitting* fitting = t_fitting;
  if (!fitting) return 0;
  if (code == HCBT_ACTIVATE) {
    auto* box = reinterpret_cast<HWND>(wparam);
    wchar_t name[16] = {};
    GetClassNameW(box, name, 16);
    if (wcscmp(name, L"#32770") == 0) {
      UnhookWindowsHookEx(fitting->hook);
      fitting->hook = nullptr;
      FitInsideTheWorkArea(box, *fitting);
      return 0;
    }
  }
  return CallNextHookEx(fitting->hook, code, wparam, lparam);
}

}  // namespace

int FittedMessageBox(HWND owner, const wchar_t* text, const wchar_t* title, UINT type) {
  Fitting fitting;
  Fitting* const outer = t_fitting;  // a box opened while another is up
  t_fitting = &fitting;
  fitting.hook = SetWindowsHookExW(WH_CBT, WatchForTheBox, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, text, title, type);
  if (fitting.hook) UnhookWindowsHookEx(fitting.hook);
  if (fitting.smaller) DeleteObject(fitting.smaller);
  t_fitting = outer;
  return answer;
}

}  // namespace drawmate::win32
