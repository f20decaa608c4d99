// The like-for-like floor for the window's start-up: the least a Win32 program
// does to show what the program's window shows when it starts. The window of
// the same size and style with the same menu bar and icon; the same twelve
// controls, of the same classes and styles, in the same places, in the
// desktop's control font, on white where the design puts them on white; the
// flag picture behind them; the focus on the first button; the dialog-style
// message loop. Built the same way (static, the same manifest and resources,
// common controls 6). What the window does when used is not in it.
//
// The picture is drawn straight from the resources, which are part of the
// program's image in memory: no copy of it is made. `make bench` times this
// floor and the program under Wine to the window drawn (bench/startup_bench).
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "ui/core/window_design.h"
#include "ui/win32/flag_picture.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_control.h"
#include "ui/win32/window_class.h"

namespace {

using drawmate::ControlDesign;
using drawmate::ControlKind;
using drawmate::kControlDesigns;
using drawmate::kMenuDesigns;
using drawmate::MenuDesign;
using drawmate::TwipsToPixelsAtDpi;
using drawmate::Widened;
using drawmate::win32::ControlIdOf;
using drawmate::win32::DrawFlagPicture;
using drawmate::win32::FindFlagPicture;
using drawmate::win32::FlagPicture;
using drawmate::win32::WindowClassOf;

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

struct Floor {
  unsigned dpi = 96;
  HBRUSH white = nullptr;
  FlagPicture picture;
};
Floor floor_window;

bool OwnerDrawn(const ControlDesign& d) {
  return d.kind == ControlKind::kLabel && d.readable_when_disabled;
}

DWORD StyleOf(const ControlDesign& d) {
  DWORD style = WS_CHILD | (d.visible ? WS_VISIBLE : 0) | (d.tab_stop ? WS_TABSTOP : 0) |
                (d.enabled ? 0 : WS_DISABLED) | (d.border ? WS_BORDER : 0);
  const bool centred = d.align == drawmate::TextAlign::kCentre;
  switch (d.kind) {
    case ControlKind::kCommandButton:
      return style | (d.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
             (d.tab_index == 0 ? WS_GROUP : 0);
    case ControlKind::kOptionButton:
      return style | BS_AUTORADIOBUTTON | (d.selected ? WS_GROUP : 0);
    case ControlKind::kLabel:
      return style | SS_NOPREFIX | WS_GROUP |
             (OwnerDrawn(d) ? SS_OWNERDRAW : (centred ? SS_CENTER : SS_LEFT) | SS_CENTERIMAGE);
    case ControlKind::kTextBox:
      return style | ES_READONLY | WS_BORDER | (d.multi_line ? ES_MULTILINE : 0) |
             (centred ? ES_CENTER : ES_LEFT);
    case ControlKind::kScrollBar:
      return style | SBS_HORZ;
  }
  return style;
}

HMENU CreateMenus() {
  HMENU bar = CreateMenu();
  std::array<HMENU, drawmate::kMenuCount> popups{};
  for (const MenuDesign& d : kMenuDesigns) {
    HMENU parent = d.parent ? popups[static_cast<std::size_t>(*d.parent)] : bar;
    const std::wstring caption = Widened(d.caption);
    const auto command = static_cast<UINT_PTR>(drawmate::win32::MenuCommandOf(d.id));
    if (d.opens_menu) {
      popups[static_cast<std::size_t>(d.id)] = CreatePopupMenu();
      AppendMenuW(parent, MF_POPUP | MF_STRING,
                  reinterpret_cast<UINT_PTR>(popups[static_cast<std::size_t>(d.id)]),
                  caption.c_str());
    } else if (d.separator) {
      AppendMenuW(parent, MF_SEPARATOR, command, nullptr);
    } else {
      AppendMenuW(parent, static_cast<UINT>(MF_STRING | (d.checked ? MF_CHECKED : MF_UNCHECKED)),
                  command, caption.c_str());
    }
  }
  return bar;
}

void CreateControls(HWND window, HINSTANCE instance, HFONT font, unsigned dpi) {
  for (const ControlDesign& d : kControlDesigns) {
    // A scroll bar is named by its label, as assistive tools read it.
    const std::wstring caption = Widened(d.named_by && d.kind == ControlKind::kScrollBar
                                             ? drawmate::DesignOf(*d.named_by).caption
                                             : d.caption);
    HWND control = CreateWindowExW(
        0, WindowClassOf(d.kind), caption.c_str(), StyleOf(d),
        TwipsToPixelsAtDpi(d.place.left, dpi), TwipsToPixelsAtDpi(d.place.top, dpi),
        TwipsToPixelsAtDpi(d.place.width, dpi), TwipsToPixelsAtDpi(d.place.height, dpi), window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdOf(d.id))), instance, nullptr);
    if (font && !OwnerDrawn(d)) {
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (d.selected) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    if (d.kind == ControlKind::kScrollBar) {
      const auto& s = drawmate::kHowManyScroll;
      SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, s.min, s.max, 0, s.value, 0};
      SetScrollInfo(control, SB_CTL, &info, FALSE);
    }
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (const FlagPicture& flag = floor_window.picture) {
    // The picture's pixels are the design's, at 15 twips to the pixel.
    DrawFlagPicture(dc, flag,
                    {TwipsToPixelsAtDpi(flag.width * 15, floor_window.dpi),
                     TwipsToPixelsAtDpi(flag.height * 15, floor_window.dpi)});
  }
  EndPaint(window, &paint);
}

const ControlDesign* DesignOfChild(HWND child) {
  const int id = GetDlgCtrlID(child);
  for (const ControlDesign& d : kControlDesigns) {
    if (ControlIdOf(d.id) == id) return &d;
  }
  return nullptr;
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (const ControlDesign* d = DesignOfChild(reinterpret_cast<HWND>(lparam)); d && d->back) {
        SetBkColor(reinterpret_cast<HDC>(wparam), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(floor_window.white);
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);
  drawmate::win32::RegisterProgramWindowClass(instance, &Procedure, L"MinimalControlsWindow");
  floor_window.white = CreateSolidBrush(RGB(255, 255, 255));
  floor_window.picture = FindFlagPicture(instance);

  const unsigned dpi = GetDpiForSystem() ? GetDpiForSystem() : 96;
  floor_window.dpi = dpi;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  HFONT font = SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)
                   ? CreateFontIndirectW(&metrics.lfMessageFont)
                   : nullptr;
  RECT outer{0, 0, TwipsToPixelsAtDpi(drawmate::kWindowDesign.client_width, dpi),
             TwipsToPixelsAtDpi(drawmate::kWindowDesign.client_height, dpi)};
  AdjustWindowRectExForDpi(&outer, kStyle, TRUE, kExStyle, dpi);
  const std::wstring caption = Widened(drawmate::kWindowDesign.caption);
  // Centred on the screen, as the program's window is.
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  HWND window = CreateWindowExW(kExStyle, L"MinimalControlsWindow", caption.c_str(), kStyle,
                                std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2),
                                std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2), width,
                                height, nullptr, CreateMenus(), instance, nullptr);
  CreateControls(window, instance, font, dpi);
  ShowWindow(window, show);
  UpdateWindow(window);
  SetFocus(GetDlgItem(window, ControlIdOf(drawmate::kFirstFocus)));
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
