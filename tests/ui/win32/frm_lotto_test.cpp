// The Win32 window's own side, created in this process and driven with window
// messages: its classes, styles, pixels and menu resources, the requests only
// its scroll bar makes, keys through the dialog loop, its painting and what it
// tells assistive tools. It runs under Wine in the test session's virtual
// display. What the window does for the user is in the behaviour table
// (win32_window_driver.cpp), which this window passes like every other.
#include "ui/win32/frm_lotto.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "engine/lottery_random_source.h"
#include "tests/support/fake_platform.h"
#include "tests/support/game_checks.h"
#include "tests/support/longest_reason.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_source.h"
#include "tests/support/window_world.h"
#include "tests/ui/win32/win32_window_test_support.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_platform.h"

namespace drawmate::win32 {
namespace {

using drawmate::testing::BoxSeen;
using drawmate::testing::ClassOf;
using drawmate::testing::CloseMessageBoxOpenedBy;
using drawmate::testing::FakePlatform;
using drawmate::testing::FrozenClock;
using drawmate::testing::IsValidGame;
using drawmate::testing::Key;
using drawmate::testing::NumbersOfCaption;
using drawmate::testing::PlaceOf;
using drawmate::testing::Pump;
using drawmate::testing::RecordingPrinter;
using drawmate::testing::StyleOf;
using drawmate::testing::TextOf;
using drawmate::testing::Type;
using drawmate::testing::WindowWorld;

class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window.hwnd());
    Pump(window.hwnd());
  }

  HWND c(ControlId id) const { return window.control(id); }
  void Click(ControlId id) {
    SendMessageW(c(id), BM_CLICK, 0, 0);
    Pump(window.hwnd());
  }
  void Scroll(int request, int thumb = 0) {
    SendMessageW(window.hwnd(), WM_HSCROLL, MAKEWPARAM(request, thumb),
                 reinterpret_cast<LPARAM>(c(ControlId::hsbHowMany)));
  }
  int ScrollPos() const { return GetScrollPos(c(ControlId::hsbHowMany), SB_CTL); }
  void SetCount(int n) {
    while (ScrollPos() < n) Scroll(SB_LINERIGHT);
    while (ScrollPos() > n) Scroll(SB_LINELEFT);
  }
  RECT Expected(TwipRect t) const {
    const unsigned dpi = window.window_dpi();
    return {TwipsToPixelsAtDpi(t.left, dpi), TwipsToPixelsAtDpi(t.top, dpi),
            TwipsToPixelsAtDpi(t.left, dpi) + TwipsToPixelsAtDpi(t.width, dpi),
            TwipsToPixelsAtDpi(t.top, dpi) + TwipsToPixelsAtDpi(t.height, dpi)};
  }

  WindowWorld world{{19200, 14400}, {7, 8, 9, 10}};
  RecordingPrinter& printer = world.printer;
  FakePlatform& platform = world.platform;
  frmLotto window{GetModuleHandleW(nullptr), world.source, printer, platform};
};

TEST_F(Win32WindowTest, StartsWithTheDesignsControlsWhereTheDesignPutsThem) {
  HWND w = window.hwnd();
  // Run at another scaling, the window takes the screen's DPI.
  if (const char* dpi = std::getenv("DRAWMATE_EXPECT_DPI")) {
    EXPECT_EQ(window.dpi(), unsigned(std::atoi(dpi)));
  }
  EXPECT_EQ(TextOf(w), "Drawmate Zuvivad for Windows 95");
  EXPECT_EQ(ClassOf(w), "frmLotto");
  const LONG_PTR style = StyleOf(w);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX));  // fixed single border
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_NE(GetClassLongPtrW(w, GCLP_HICON), 0);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, TwipsToPixelsAtDpi(9480, window.window_dpi()));
  EXPECT_EQ(client.bottom, TwipsToPixelsAtDpi(6180, window.window_dpi()));

  const std::map<ControlKind, std::string> classes = {{ControlKind::kCommandButton, "Button"},
                                                      {ControlKind::kOptionButton, "Button"},
                                                      {ControlKind::kLabel, "Static"},
                                                      {ControlKind::kTextBox, "Edit"},
                                                      {ControlKind::kScrollBar, "ScrollBar"}};
  for (const ControlDesign& d : kControlDesigns) {
    HWND h = c(d.id);
    SCOPED_TRACE(d.name);
    EXPECT_EQ(GetParent(h), w);
    EXPECT_STRCASEEQ(ClassOf(h).c_str(), classes.at(d.kind).c_str());
    const RECT place = PlaceOf(h), expected = Expected(d.place);
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.top, expected.top);
    EXPECT_EQ(place.right, expected.right);
    EXPECT_EQ(place.bottom, expected.bottom);
    EXPECT_EQ((StyleOf(h) & WS_TABSTOP) != 0, d.tab_stop);
    // The captions as Win32 shows them, each with its access key underlined:
    // the count's label shows Alt+M's; a row shows its "&" plainly.
    if (d.kind != ControlKind::kScrollBar) {
      EXPECT_EQ(TextOf(h), d.caption);
    }
    if (d.kind == ControlKind::kLabel) {
      EXPECT_EQ((StyleOf(h) & SS_NOPREFIX) != 0, AccessKeyOf(d.caption) == '\0');
    }
  }
  EXPECT_EQ(StyleOf(c(ControlId::cmdDoQuickPick)) & 0xF, BS_DEFPUSHBUTTON);
  const LONG_PTR edit = StyleOf(c(ControlId::txtHowMany));
  EXPECT_TRUE((edit & ES_MULTILINE) && (edit & ES_READONLY) && (edit & ES_CENTER));
  EXPECT_TRUE(StyleOf(c(ControlId::lblSet)) & WS_BORDER);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(c(ControlId::hsbHowMany), SB_CTL, &info);
  EXPECT_EQ(info.nMin, 1);
  EXPECT_EQ(info.nMax, 20);

  // The menu tree.
  HMENU bar = window.menu();
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  HMENU drawmate = GetSubMenu(bar, 0);
  HMENU options = GetSubMenu(drawmate, 0);
  wchar_t text[64];
  GetMenuStringW(bar, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(Narrowed(text), "Drawmate");
  GetMenuStringW(bar, 1, text, 64, MF_BYPOSITION);
  EXPECT_EQ(Narrowed(text), "Help");
  ASSERT_EQ(GetMenuItemCount(drawmate), 3);
  EXPECT_EQ(GetMenuState(drawmate, 1, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
  GetMenuStringW(drawmate, 2, text, 64, MF_BYPOSITION);
  EXPECT_EQ(Narrowed(text), "E&xit");
  ASSERT_EQ(GetMenuItemCount(options), 2);
  GetMenuStringW(options, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(Narrowed(text), "Printing Off");
}

// Each row is a static of the design's size; Clear destroys the loaded ones
// and keeps row 0. A notification from a disabled button, which no click can
// send, is ignored all the same.
TEST_F(Win32WindowTest, RowsAreStaticsThatClearDestroysAndADisabledButtonSendsNothing) {
  SetCount(20);
  Click(ControlId::cmdDoQuickPick);
  std::vector<HWND> rows;
  for (int k = 0; k < 20; ++k) {
    HWND row = window.row(k);
    rows.push_back(row);
    SCOPED_TRACE(k);
    EXPECT_STRCASEEQ(ClassOf(row).c_str(), "Static");
    const TwipPoint at = RowPlace(k);
    const TwipRect twips{int(at.left), int(at.top), 3255, 375};
    EXPECT_EQ(PlaceOf(row).right, Expected(twips).right);
    EXPECT_EQ(PlaceOf(row).bottom, Expected(twips).bottom);
  }
  SendMessageW(window.hwnd(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(c(ControlId::cmdDoQuickPick)), BN_CLICKED),
               reinterpret_cast<LPARAM>(c(ControlId::cmdDoQuickPick)));
  EXPECT_EQ(window.form().MaxID, 20);

  Click(ControlId::cmdClear);
  for (std::size_t k = 1; k < 20; ++k) EXPECT_FALSE(IsWindow(rows[k])) << k;
  EXPECT_TRUE(IsWindow(rows[0]));
}

// The width and height that a control's text takes in `font`.
SIZE TextExtentIn(HWND control, HFONT font, const std::string& text) {
  HDC dc = GetDC(control);
  HGDIOBJ before = SelectObject(dc, font);
  const std::wstring wide = Widened(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return size;
}

// Every caption inside its control, with twenty games on show: each row with
// as much room after its text as its indent before it.
void ExpectEveryCaptionWhole(frmLotto& window) {
  auto c = [&window](ControlId id) { return window.control(id); };
  struct Text {
    HWND control;
    HFONT font;  // the font the text is drawn in
    std::string text;
    int indent;  // the room before the text that is kept after it too
  };
  auto own_font = [](HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  };
  std::vector<Text> texts;
  for (const ControlDesign& d : kControlDesigns) {
    if (d.kind == ControlKind::kCommandButton || d.kind == ControlKind::kOptionButton ||
        d.id == ControlId::lblHowMany) {
      std::string caption = d.caption;
      std::erase(caption, '&');
      texts.push_back({c(d.id), own_font(c(d.id)), caption, 0});
    }
  }
  // The widest row of each game, two-digit numbers throughout, in the font the
  // window draws the rows in.
  const int row_indent = GetSystemMetricsForDpi(SM_CXEDGE, window.window_dpi());
  for (const char* row :
       {" 49  -  48  -  47  -  46  -  45  -  44", " 26  -  25  -  24  -  23  -  22"}) {
    texts.push_back({window.row(19), window.font(), row, row_indent});
  }
  texts.push_back({c(ControlId::txtHowMany), own_font(c(ControlId::txtHowMany)), " 20", 0});
  for (const auto& [hwnd, font, text, indent] : texts) {
    RECT client;
    GetClientRect(hwnd, &client);
    const SIZE needed = TextExtentIn(hwnd, font, text);
    // An option button's circle stands before its text.
    const bool option = (StyleOf(hwnd) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    const int room = client.right - 2 * indent -
                     (option ? GetSystemMetricsForDpi(SM_CXMENUCHECK, window.window_dpi()) : 0);
    EXPECT_LE(needed.cx, room) << text;
    EXPECT_LE(needed.cy, client.bottom) << text;
  }
}

TEST_F(Win32WindowTest, NoCaptionIsCutOff) {
  SetCount(20);
  Click(ControlId::cmdDoQuickPick);
  ExpectEveryCaptionWhole(window);
}

// On the real screen, placed by its own Form_Load: inside the work area, at
// the screen's DPI where the screen holds it, every caption whole. Run with
// DRAWMATE_TEST_TASKBAR (the pixels a taskbar takes off the bottom of the
// screen's work area), DRAWMATE_TEST_MESSAGE_POINTS (the desktop's message
// font) and a small screen, in a session of its own.
TEST(Win32WindowOnTheScreenTest, StaysInsideTheWorkAreaWithEveryCaptionWhole) {
  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source{clock, {7, 8, 9, 10}};
  RecordingPrinter printer;
  Win32Platform screen;
  frmLotto window{GetModuleHandleW(nullptr), source, printer, screen};
  window.Show(SW_SHOWNORMAL);
  Pump(window.hwnd());
  RECT work{}, outer{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_GE(outer.left, work.left);
  EXPECT_GE(outer.top, work.top);
  EXPECT_LE(outer.right, work.right);
  EXPECT_LE(outer.bottom, work.bottom);
  const bool small_screen = GetSystemMetrics(SM_CYSCREEN) < 768;
  if (!small_screen && !std::getenv("DRAWMATE_TEST_MESSAGE_POINTS")) {
    EXPECT_EQ(window.window_dpi(), window.dpi());
  }
  if (small_screen && window.dpi() > 96) {
    EXPECT_LT(window.window_dpi(), window.dpi());
  }
  for (int n = 1; n < 20; ++n) {
    SendMessageW(window.hwnd(), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                 reinterpret_cast<LPARAM>(window.control(ControlId::hsbHowMany)));
  }
  SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
  Pump(window.hwnd());
  ASSERT_EQ(window.row_count(), 20);
  // Where the screen holds the window as large as a larger font asks, the
  // window grows and keeps the desktop's font.
  const char* points = std::getenv("DRAWMATE_TEST_MESSAGE_POINTS");
  if (points && !small_screen && std::atoi(points) <= 16) {
    LOGFONTW shown{};
    GetObjectW(window.font(), sizeof shown, &shown);
    NONCLIENTMETRICSW desktop{};
    desktop.cbSize = sizeof desktop;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof desktop, &desktop, 0, window.dpi());
    EXPECT_EQ(shown.lfHeight, desktop.lfMessageFont.lfHeight);
    EXPECT_GT(window.window_dpi(), window.dpi());
  }
  ExpectEveryCaptionWhole(window);
}

// The About box and the longest print warning, on the same screens: each
// inside the work area with its frame, its text whole.
TEST(Win32WindowOnTheScreenTest, MessageBoxesStayInsideTheWorkAreaWithTheirTextWhole) {
  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source{clock, {7, 8, 9, 10}};
  RecordingPrinter printer;
  printer.refusal = drawmate::testing::LongestReasonText();
  Win32Platform screen;
  frmLotto window{GetModuleHandleW(nullptr), source, printer, screen};
  window.Show(SW_SHOWNORMAL);
  Pump(window.hwnd());
  SendMessageW(window.hwnd(), WM_COMMAND, frmLotto::MenuCommand(MenuId::mnuPrintOn), 0);
  SendMessageW(window.control(ControlId::cmdDoQuickPick), BM_CLICK, 0, 0);
  Pump(window.hwnd());
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"About",
       [&] {
         SendMessageW(window.hwnd(), WM_COMMAND, frmLotto::MenuCommand(MenuId::mnuAbout), 0);
       }},
      {"the print warning",
       [&] { SendMessageW(window.control(ControlId::cmdPrint), BM_CLICK, 0, 0); }},
  };
  for (const auto& [name, open] : boxes) {
    const BoxSeen box = CloseMessageBoxOpenedBy(open);
    ASSERT_TRUE(box.shown) << name;
    const RECT& r = box.outer;
    EXPECT_TRUE(r.left >= work.left && r.top >= work.top && r.right <= work.right &&
                r.bottom <= work.bottom)
        << name << " stands at " << r.left << "," << r.top << " to " << r.right << "," << r.bottom
        << " in the work area " << work.right << " x " << work.bottom;
    EXPECT_TRUE(box.text_whole) << name << ": " << box.text;
  }
  EXPECT_EQ(printer.calls, 1);
}

// The desktop a test run asks for, set up in its own session before any
// window is made: a smaller work area, a larger message font.
class DesktopFromTheEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* taskbar = std::getenv("DRAWMATE_TEST_TASKBAR")) {
      RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN),
                GetSystemMetrics(SM_CYSCREEN) - std::atoi(taskbar)};
      ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0));
      RECT now{};
      SystemParametersInfoW(SPI_GETWORKAREA, 0, &now, 0);
      ASSERT_EQ(now.bottom, work.bottom) << "the system kept its own work area";
    }
    if (const char* points = std::getenv("DRAWMATE_TEST_MESSAGE_POINTS")) {
      NONCLIENTMETRICSW metrics{};
      metrics.cbSize = sizeof metrics;
      ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
      HDC screen = GetDC(nullptr);
      metrics.lfMessageFont.lfHeight =
          -MulDiv(std::atoi(points), GetDeviceCaps(screen, LOGPIXELSY), 72);
      ReleaseDC(nullptr, screen);
      ASSERT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
      NONCLIENTMETRICSW now{};
      now.cbSize = sizeof now;
      SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof now, &now, 0);
      // Kept in points at 96 DPI, it may come back a pixel apart at another DPI.
      ASSERT_NEAR(now.lfMessageFont.lfHeight, metrics.lfMessageFont.lfHeight, 1)
          << "the system kept its own message font";
    }
  }
};
const ::testing::Environment* const kDesktop =
    ::testing::AddGlobalTestEnvironment(new DesktopFromTheEnvironment);

// The requests only Win32's scroll bar makes: a page, and the position an
// assistive tool sets before it tells the window.
TEST_F(Win32WindowTest, PageRequestsAndAnAssistiveToolsPositionSetTheCount) {
  Scroll(SB_PAGERIGHT);
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 2");
  SendMessageW(c(ControlId::hsbHowMany), SBM_SETPOS, 4, TRUE);
  Scroll(SB_THUMBPOSITION, 4);
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 4");
  Click(ControlId::cmdDoQuickPick);
  EXPECT_EQ(window.form().MaxID, 4);
}

TEST_F(Win32WindowTest, KeysThroughTheDialogLoop) {
  HWND w = window.hwnd();
  // Tab moves between the enabled buttons only.
  ASSERT_EQ(GetFocus(), c(ControlId::cmdDoQuickPick));
  Key(w, VK_TAB);
  EXPECT_EQ(GetFocus(), c(ControlId::cmdExit));
  Key(w, VK_TAB);
  EXPECT_EQ(GetFocus(), c(ControlId::cmdDoQuickPick));
  // Access keys choose a game; Enter presses Do Quick Picks.
  Key(w, '4', true);
  EXPECT_EQ(SendMessageW(c(ControlId::opt4), BM_GETCHECK, 0, 0), BST_CHECKED);
  SetFocus(c(ControlId::cmdDoQuickPick));
  Key(w, VK_RETURN);
  EXPECT_EQ(window.form().MaxID, 1);
  EXPECT_TRUE(IsValidGame(GameKind::Pick4, NumbersOfCaption(TextOf(window.row(0)))));
  Key(w, 'C', true);
  EXPECT_EQ(window.form().MaxID, 0);
  // Esc presses Exit.
  Key(w, VK_ESCAPE);
  EXPECT_EQ(platform.ended, 1);
}

// Alt+M from the keyboard gives the scroll bar the focus, which it shows as
// the system's scroll bars do: its thumb blinks (a caret over it).
TEST_F(Win32WindowTest, TheCountShowsThatItHasTheFocus) {
  Type(window.hwnd(), window.keys(), 'M', VK_MENU);
  ASSERT_EQ(GetFocus(), c(ControlId::hsbHowMany));
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndCaret, c(ControlId::hsbHowMany));
  EXPECT_TRUE(info.flags & GUI_CARETBLINKING);
}

TEST_F(Win32WindowTest, ClosingTheWindowEndsTheMessageLoop) {
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Form_Load's place, in twips, lands on the pixel it names.
TEST_F(Win32WindowTest, TheWindowStandsOnThePixelsOfItsPlace) {
  RECT outer;
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_EQ(outer.left, TwipsToPixelsAtDpi(window.Left(), window.window_dpi()));
  EXPECT_EQ(outer.top, TwipsToPixelsAtDpi(window.Top(), window.window_dpi()));
}

// The flag fills the client area from its top-left corner, at its size in
// twips, and is still there when the window paints again.
TEST_F(Win32WindowTest, ShowsTheFlagAtTheTopLeftCornerAndPaintsItAgain) {
  HWND w = window.hwnd();
  auto* flag = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                               MAKEINTRESOURCEW(DRAWMATE_IDB_FLAG), IMAGE_BITMAP, 0,
                                               0, LR_CREATEDIBSECTION));
  ASSERT_NE(flag, nullptr);
  BITMAP bitmap{};
  GetObjectW(flag, sizeof bitmap, &bitmap);
  HDC flag_dc = CreateCompatibleDC(nullptr);
  HGDIOBJ before = SelectObject(flag_dc, flag);
  const double scale = window.window_dpi() / 96.0;
  const auto sample = [&] {
    HDC dc = GetDC(w);
    int matching = 0, sampled = 0;
    // Points of the picture away from every control and from colour edges
    // that scaling blurs.
    for (int y = 4; y < bitmap.bmHeight; y += 23) {
      for (int x = 4; x < bitmap.bmWidth; x += 29) {
        const POINT at{int(x * scale + scale / 2), int(y * scale + scale / 2)};
        if (ChildWindowFromPointEx(w, at, CWP_SKIPINVISIBLE) != w) continue;
        const COLORREF want = GetPixel(flag_dc, x, y);
        bool same_around = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) same_around &= GetPixel(flag_dc, x + dx, y + dy) == want;
        }
        if (!same_around) continue;
        ++sampled;
        if (GetPixel(dc, at.x, at.y) == want) ++matching;
      }
    }
    ReleaseDC(w, dc);
    EXPECT_GT(sampled, 0);
    EXPECT_EQ(matching, sampled);
  };
  sample();
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  sample();
  SelectObject(flag_dc, before);
  DeleteDC(flag_dc);
  DeleteObject(flag);
}

TEST_F(Win32WindowTest, TheCountAndTheScrollBarAreNamedByTheirLabel) {
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  for (ControlId id : {ControlId::txtHowMany, ControlId::hsbHowMany}) {
    SCOPED_TRACE(DesignOf(id).name);
    IAccessible* accessible = nullptr;
    ASSERT_EQ(
        AccessibleObjectFromWindow(c(id), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible)),
        S_OK);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    EXPECT_EQ(Narrowed(name ? name : L""), "How Many Games?");
    SysFreeString(name);
    accessible->Release();
  }
  CoUninitialize();
}

}  // namespace
}  // namespace drawmate::win32
