// The least program that grows as the window did under Wine: a window with the
// program's manifest (common controls 6) that makes nineteen static controls
// and destroys them again, 500 times, giving each a font or none. Under
// Wine 8 a static control of common controls 6 keeps the font it is given in a
// block of its own that it frees on its end only when it shows an icon: 24
// bytes for every control given a font, and about 90 KiB of working set per
// 100 runs. Given no font, the same controls keep nothing. Nothing of the
// program is in it.
//
//   wine64 static_font_growth.exe font|no-font [JSON-FILE]
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "bench/win32/memory_growth.h"

namespace {

constexpr int kControls = 19;  // the result rows that a run of twenty games makes and unloads
// Enough to show the rate per 100 runs, in a quarter of the window's time.
constexpr int kRuns = 500;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int main(int argc, char** argv) {
  const bool with_font = argc > 1 && std::strcmp(argv[1], "font") == 0;
  if (argc < 2 || (!with_font && std::strcmp(argv[1], "no-font") != 0)) {
    std::fputs("usage: static_font_growth font|no-font [JSON-FILE]\n", stderr);
    return 2;
  }
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = &DefWindowProcW;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = L"StaticFontGrowth";
  RegisterClassExW(&window_class);
  HWND window = CreateWindowExW(0, L"StaticFontGrowth", L"Static font growth",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 640,
                                480, nullptr, nullptr, instance, nullptr);
  HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  drawmate::bench::MemoryGrowth growth(
      with_font ? "19 statics given a font" : "19 statics given no font", kRuns);
  HWND controls[kControls];
  for (int run = 1; run <= kRuns; ++run) {
    for (int k = 0; k < kControls; ++k) {
      controls[k] = CreateWindowExW(0, L"STATIC", L" 1  -  2  -  3  -  4  -  5  -  6",
                                    WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10 + 20 * k, 300, 20,
                                    window, nullptr, instance, nullptr);
      if (with_font) SendMessageW(controls[k], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    UpdateWindow(window);
    for (HWND control : controls) DestroyWindow(control);
    Pump();
    growth.After(run);
  }
  DestroyWindow(window);
  return growth.Report(argc > 2 ? argv[2] : nullptr) ? 0 : 1;
}
