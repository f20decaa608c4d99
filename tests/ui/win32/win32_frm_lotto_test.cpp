// The Win32 window, created in this process and driven with window messages as
// a user's mouse and keyboard, or an assistive tool, would drive it: clicks on
// its buttons, scroll bar requests, menu commands and keys through the dialog
// loop. It runs under Wine in the test session's virtual display.
#include "ui/win32/win32_frm_lotto.h"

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
#include "tests/support/game_checks.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_source.h"
#include "tests/support/test_platform.h"
#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {
namespace {

using drawmate::testing::FrozenClock;
using drawmate::testing::IsValidGame;
using drawmate::testing::NumbersOfCaption;
using drawmate::testing::RecordingPrinter;
using drawmate::testing::TestPlatform;

// The buffer has one extra place for the terminator that GetWindowTextW writes. Its return value
// leaves the terminator out, so the second resize trims the string to the characters copied. An
// empty caption gives an empty string.
std::string TextOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), int(text.size()))));
  return Narrowed(text);
}

// The buffer starts zeroed, so a failed call reads as an empty name, and a name longer than 63
// characters is cut short.
std::string ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return Narrowed(name);
}

LONG_PTR StyleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }

// Runs what is queued, through the dialog loop as the program's own loop does.
void Pump(HWND dialog) {
  MSG message;
  // One pass is not enough, because handling a message can post others and some arrive a little
  // later. Three rounds with a short sleep let focus changes and painting settle before a test
  // looks at the result.
  for (int rounds = 0; rounds < 3; ++rounds) {
    // With no window and no filter this takes everything queued for the thread, WM_QUIT included,
    // so a test that wants to see WM_QUIT must look for it before pumping.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // IsDialogMessageW handles Tab, Enter, Esc and access keys. A message it has processed must
      // not be translated or dispatched a second time.
      if (IsDialogMessageW(dialog, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

// A key pressed and let go on the control that has the focus.
void Key(HWND dialog, WPARAM key, bool alt = false) {
  // Keys are posted rather than sent because only messages taken from the queue pass through
  // IsDialogMessageW in Pump. With no focus in this thread they go to the dialog itself.
  HWND target = GetFocus() ? GetFocus() : dialog;
  // Bit 29 is the context code, which says that Alt is held. The 1 in the low word, added below,
  // is the repeat count.
  const LPARAM context = alt ? (LPARAM(1) << 29) : 0;
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, context | 1);
  // Access keys are matched on the character message. The key is given as a virtual key code,
  // which for letters is the capital, so 'C' is posted as 'c', while '4' stays as it is.
  if (alt) PostMessageW(target, WM_SYSCHAR, WPARAM(std::tolower(int(key))), context | 1);
  // Bits 30 and 31 mark a key that was down and is now being released.
  PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, context | (LPARAM(3) << 30) | 1);
  Pump(dialog);
}

// What CloseTheBox saw of a message box. If none appeared, shown stays false and the texts stay
// empty.
struct BoxSeen {
  bool shown = false;
  std::string title, text;
  bool warning = false;
};

// A timer procedure gets no argument of the caller's, so the result travels through this pointer.
// It points at a local of CloseMessageBoxOpenedBy and is set only while that function runs its
// action.
BoxSeen* g_box = nullptr;

// Runs on each tick of the timer, called from whichever message loop is turning, including a
// message box's own modal loop. A tick that finds no box does nothing, and a later one tries
// again.
void CALLBACK CloseTheBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM) -> BOOL {
        // "#32770" is the system's window class for dialogs, message boxes included. Returning
        // TRUE goes on to the thread's next window, and the FALSE below stops at the first box
        // found.
        if (ClassOf(hwnd) != "#32770" || !IsWindowVisible(hwnd)) return TRUE;
        g_box->shown = true;
        g_box->title = TextOf(hwnd);
        g_box->text = TextOf(GetDlgItem(hwnd, 0xFFFF));  // the message text
        // The icon beside the text: the warning's differs from the information's.
        const HICON icon =
            reinterpret_cast<HICON>(SendDlgItemMessageW(hwnd, 0x0440, STM_GETICON, 0, 0));
        // LoadIconW with no instance gives the shared system icon, so comparing handles is enough.
        // A box with another icon, or with none, counts as no warning.
        g_box->warning = icon == LoadIconW(nullptr, IDI_WARNING);
        // The OK command is posted, so the box closes only after this callback and the enumeration
        // have returned.
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return FALSE;
      },
      0);
}

// Runs `act`, closing the message box it opens.
BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act) {
  BoxSeen seen;
  // Set before the timer starts, since CloseTheBox writes through the pointer without checking it.
  g_box = &seen;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseTheBox);
  // A message box blocks its caller, so this returns only once a timer tick has closed the box. If
  // no box opens, the action simply ends and shown is false.
  act();
  KillTimer(nullptr, timer);
  g_box = nullptr;
  return seen;
}

// Gives each test a fresh window with its own clock, random source, printer and platform, and the
// helpers that act on it and read it back.
class LottoWindowTest : public ::testing::Test {
 protected:
  // The tests count on the window being active and its first control having the focus, so it is
  // shown, brought to the front and pumped before each of them.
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
  void Menu(MenuId id) {
    // The command goes straight to the window, so greying the menu item does not hold it back. A
    // test that sends a disabled item's command therefore checks that the window itself ignores
    // it.
    SendMessageW(window.hwnd(), WM_COMMAND, Win32FrmLotto::MenuCommand(id), 0);
    Pump(window.hwnd());
  }
  void Scroll(int request, int thumb = 0) {
    // The low word carries the request and the high word the thumb position, which only the
    // SB_THUMB requests use. The message goes to the window and not to the bar, so a disabled bar
    // does not stop it from arriving.
    SendMessageW(window.hwnd(), WM_HSCROLL, MAKEWPARAM(request, thumb),
                 reinterpret_cast<LPARAM>(c(ControlId::hsbHowMany)));
  }
  int ScrollPos() const { return GetScrollPos(c(ControlId::hsbHowMany), SB_CTL); }
  // Steps one line at a time until the bar stands at n. n must lie from 1 to 20 and the bar must
  // be enabled, since otherwise the position stops moving and the loop does not end.
  void SetCount(int n) {
    while (ScrollPos() < n) Scroll(SB_LINERIGHT);
    while (ScrollPos() > n) Scroll(SB_LINELEFT);
  }
  // A control's place in the client area, in pixels.
  RECT PlaceOf(HWND hwnd) const {
    RECT r;
    GetWindowRect(hwnd, &r);
    // A RECT has the layout of two POINTs, so both corners are mapped from the screen to the
    // client area in one call.
    MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  RECT Expected(TwipRect t) const {
    const unsigned dpi = window.dpi();
    // The size is converted on its own and added to the converted corner. Converting the far edge
    // in one go could round to a neighbouring pixel. At 96 DPI a pixel is 15 twips, so a width of
    // 3255 gives 217 pixels.
    return {TwipsToPixelsAtDpi(t.left, dpi), TwipsToPixelsAtDpi(t.top, dpi),
            TwipsToPixelsAtDpi(t.left, dpi) + TwipsToPixelsAtDpi(t.width, dpi),
            TwipsToPixelsAtDpi(t.top, dpi) + TwipsToPixelsAtDpi(t.height, dpi)};
  }
  bool MenuChecked(MenuId id) const {
    // A lookup by command also searches the submenus, so the menu bar's handle is enough. An item
    // that does not exist gives a state with all bits set, which reads as checked here and as
    // disabled in MenuEnabled.
    return GetMenuState(window.menu(), UINT(Win32FrmLotto::MenuCommand(id)), MF_BYCOMMAND) &
           MF_CHECKED;
  }
  bool MenuEnabled(MenuId id) const {
    return !(GetMenuState(window.menu(), UINT(Win32FrmLotto::MenuCommand(id)), MF_BYCOMMAND) &
             (MF_GRAYED | MF_DISABLED));
  }

  // Checks the state between a draw and Clear: everything that would change the run is locked,
  // Clear is open, and Print is open only if printing was on.
  void ExpectShowing(int rows, bool printing) {
    for (ControlId id : {ControlId::opt6, ControlId::opt5, ControlId::opt4, ControlId::opt3,
                         ControlId::hsbHowMany, ControlId::cmdDoQuickPick}) {
      EXPECT_FALSE(IsWindowEnabled(c(id))) << DesignOf(id).name;
    }
    EXPECT_FALSE(MenuEnabled(MenuId::mnuPrintOn) || MenuEnabled(MenuId::mnuPrintOff));
    EXPECT_TRUE(IsWindowEnabled(c(ControlId::cmdClear)));
    EXPECT_EQ(IsWindowEnabled(c(ControlId::cmdPrint)) != FALSE, printing);
    // The first row is kept even when no results are showing, so the count does not fall below 1.
    EXPECT_EQ(window.row_count(), std::max(rows, 1));
  }

  // The order of these members matters: the source is built on the clock, and the window on the
  // source, printer and platform. The window is thus made last and destroyed first, while all it
  // refers to still exists.
  FrozenClock clock{1'700'000'000'000'000'000u};
  LotteryRandomSource source{clock, {7, 8, 9, 10}};
  RecordingPrinter printer;
  TestPlatform platform;
  Win32FrmLotto window{GetModuleHandleW(nullptr), source, printer, platform};
};

TEST_F(LottoWindowTest, StartsWithTheDesignsControlsWhereTheDesignPutsThem) {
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
  // The design's size is that of the client area, without frame, caption or menu. At 96 DPI, 9480
  // by 6180 twips is 632 by 412 pixels.
  EXPECT_EQ(client.right, TwipsToPixelsAtDpi(9480, window.dpi()));
  EXPECT_EQ(client.bottom, TwipsToPixelsAtDpi(6180, window.dpi()));

  const std::map<ControlKind, std::string> classes = {{ControlKind::kCommandButton, "Button"},
                                                      {ControlKind::kOptionButton, "Button"},
                                                      {ControlKind::kLabel, "Static"},
                                                      {ControlKind::kTextBox, "Edit"},
                                                      {ControlKind::kScrollBar, "ScrollBar"}};
  for (const ControlDesign& d : kControlDesigns) {
    HWND h = c(d.id);
    SCOPED_TRACE(d.name);
    EXPECT_EQ(GetParent(h), w);
    // Window class names do not depend on case, so the system may report them in other capitals.
    EXPECT_STRCASEEQ(ClassOf(h).c_str(), classes.at(d.kind).c_str());
    const RECT place = PlaceOf(h), expected = Expected(d.place);
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.top, expected.top);
    EXPECT_EQ(place.right, expected.right);
    EXPECT_EQ(place.bottom, expected.bottom);
    EXPECT_EQ(IsWindowEnabled(h) != FALSE, d.enabled);
    // The style bit is read because IsWindowVisible would also depend on the parent window.
    EXPECT_EQ((StyleOf(h) & WS_VISIBLE) != 0, d.visible);
    EXPECT_EQ((StyleOf(h) & WS_TABSTOP) != 0, d.tab_stop);
    // A static shows its caption plainly: it takes no access key.
    if (d.kind == ControlKind::kLabel) {
      EXPECT_EQ(TextOf(h), WithoutAccessKey(d.caption));
    } else if (d.kind != ControlKind::kScrollBar) {
      EXPECT_EQ(TextOf(h), d.caption);
    }
  }
  // The low four bits of a button's style hold its type, so they are compared as a whole and not
  // tested as flags.
  EXPECT_EQ(StyleOf(c(ControlId::cmdDoQuickPick)) & 0xF, BS_DEFPUSHBUTTON);
  EXPECT_EQ(SendMessageW(c(ControlId::opt6), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(c(ControlId::opt5), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  const LONG_PTR edit = StyleOf(c(ControlId::txtHowMany));
  EXPECT_TRUE((edit & ES_MULTILINE) && (edit & ES_READONLY) && (edit & ES_CENTER));
  EXPECT_TRUE(StyleOf(c(ControlId::lblSet)) & WS_BORDER);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(c(ControlId::hsbHowMany), SB_CTL, &info);
  // The bar's positions are the counts themselves, so no offset is needed between position and
  // number of games.
  EXPECT_EQ(info.nMin, 1);
  EXPECT_EQ(info.nMax, 20);
  EXPECT_EQ(info.nPos, 1);
  EXPECT_EQ(GetFocus(), c(ControlId::cmdDoQuickPick));

  // The menu tree, with Printing Off checked.
  HMENU bar = window.menu();
  // An assertion, because the lookups below mean nothing if the bar has another shape.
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
  EXPECT_TRUE(MenuChecked(MenuId::mnuPrintOff));
  EXPECT_FALSE(MenuChecked(MenuId::mnuPrintOn));
}

TEST_F(LottoWindowTest, ClicksMakeARunOfRowsInTwoColumnsAndClearTakesThemAway) {
  Click(ControlId::opt5);
  EXPECT_EQ(SendMessageW(c(ControlId::opt6), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SetCount(20);
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 20");
  Click(ControlId::cmdDoQuickPick);
  ExpectShowing(20, false);
  // The handles are kept so that, after Clear, the test can tell rows that were destroyed from the
  // one that was only hidden.
  std::vector<HWND> rows;
  for (int k = 0; k < 20; ++k) {
    HWND row = window.row(k);
    rows.push_back(row);
    SCOPED_TRACE(k);
    EXPECT_TRUE(IsWindowVisible(row));
    EXPECT_FALSE(IsWindowEnabled(row));
    // The numbers are drawn, so the test asks whether they form a valid game and does not expect
    // particular ones.
    EXPECT_TRUE(IsValidGame(GameKind::Fantasy5, NumbersOfCaption(TextOf(row)))) << TextOf(row);
    const TwipPoint at = RowPlace(k);
    const TwipRect twips{int(at.left), int(at.top), 3255, 375};
    EXPECT_EQ(PlaceOf(row).left, Expected(twips).left);
    EXPECT_EQ(PlaceOf(row).top, Expected(twips).top);
    EXPECT_EQ(PlaceOf(row).bottom, Expected(twips).bottom);
  }
  // With printing off the focus moves on to Clear. With printing on it goes to Print, as the menu
  // test checks.
  EXPECT_EQ(GetFocus(), c(ControlId::cmdClear));
  // A click on a disabled button does nothing.
  SendMessageW(window.hwnd(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(c(ControlId::cmdDoQuickPick)), BN_CLICKED),
               reinterpret_cast<LPARAM>(c(ControlId::cmdDoQuickPick)));
  // The notification above was sent directly, without the disabled button's own protection, so an
  // unchanged count shows that the window refused it.
  EXPECT_EQ(window.form().MaxID, 20);

  Click(ControlId::cmdClear);
  // Clear destroys the rows after the first. The first stays as a window, hidden and emptied, for
  // the next run.
  for (std::size_t k = 1; k < 20; ++k) EXPECT_FALSE(IsWindow(rows[k])) << k;
  EXPECT_TRUE(IsWindow(rows[0]));
  EXPECT_FALSE(IsWindowVisible(rows[0]));
  EXPECT_EQ(TextOf(rows[0]), "");
  EXPECT_TRUE(IsWindowEnabled(c(ControlId::opt6)) && IsWindowEnabled(c(ControlId::hsbHowMany)));
  EXPECT_TRUE(MenuEnabled(MenuId::mnuPrintOn));
  EXPECT_EQ(GetFocus(), c(ControlId::cmdDoQuickPick));
  // Clear takes away the results but keeps the chosen count.
  EXPECT_EQ(ScrollPos(), 20);
}

// The width and height that a control's text takes in `font`.
SIZE TextExtentIn(HWND control, HFONT font, const std::string& text) {
  HDC dc = GetDC(control);
  // Text is measured in the font selected into the device context, not in the control's own. The
  // former font is put back before the context is released.
  HGDIOBJ before = SelectObject(dc, font);
  const std::wstring wide = Widened(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return size;
}

TEST_F(LottoWindowTest, NoCaptionIsCutOff) {
  // Twenty rows are needed so that row(19), measured below, exists.
  SetCount(20);
  Click(ControlId::cmdDoQuickPick);
  struct Text {
    HWND control;
    HFONT font;  // the font the text is drawn in
    std::string text;
  };
  auto own_font = [](HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  };
  std::vector<Text> texts;
  for (const ControlDesign& d : kControlDesigns) {
    if (d.kind == ControlKind::kCommandButton || d.kind == ControlKind::kOptionButton ||
        d.id == ControlId::lblHowMany) {
      std::string caption = d.caption;
      // The ampersand marks the access key and is not drawn as a character, so measuring it would
      // make the caption seem too wide.
      std::erase(caption, '&');
      texts.push_back({c(d.id), own_font(c(d.id)), caption});
    }
  }
  // The widest row of each game, two-digit numbers throughout, in the font the
  // window draws the rows in.
  for (const char* row :
       {" 49  -  48  -  47  -  46  -  45  -  44", " 26  -  25  -  24  -  23  -  22"}) {
    // The last row stands for them all, since every row is expected at the same size.
    texts.push_back({window.row(19), window.font(), row});
  }
  texts.push_back({c(ControlId::txtHowMany), own_font(c(ControlId::txtHowMany)), " 20"});
  for (const auto& [hwnd, font, text] : texts) {
    RECT client;
    GetClientRect(hwnd, &client);
    const SIZE needed = TextExtentIn(hwnd, font, text);
    // An option button's circle stands before its text.
    const bool option = (StyleOf(hwnd) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    const int room =
        client.right - (option ? GetSystemMetricsForDpi(SM_CXMENUCHECK, window.dpi()) : 0);
    EXPECT_LE(needed.cx, room) << text;
    EXPECT_LE(needed.cy, client.bottom) << text;
  }
}

TEST_F(LottoWindowTest, ScrollBarRequestsAndDragsShowTheCount) {
  Scroll(SB_LINELEFT);  // at 1: nothing changes, the starting text stays
  // The starting text differs from what a change writes, which is a space and the number, so it
  // shows that a request without effect leaves the text alone.
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), "1\r\n");
  Scroll(SB_PAGERIGHT);
  // A page is a single game, so this moves from 1 to 2 just as a line would.
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 2");
  Scroll(SB_LINELEFT);
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 1");
  for (int p = 2; p <= 20; ++p) {
    Scroll(SB_THUMBTRACK, p);
    // The text has to follow the thumb during the drag, not only when it is let go.
    EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " " + std::to_string(p));
  }
  Scroll(SB_THUMBPOSITION, 20);
  EXPECT_EQ(ScrollPos(), 20);
  Scroll(SB_LINERIGHT);
  // The count stops at the end of the range and does not wrap round.
  EXPECT_EQ(ScrollPos(), 20);
  // As an assistive tool sets it: the position, then the notification.
  SendMessageW(c(ControlId::hsbHowMany), SBM_SETPOS, 4, TRUE);
  Scroll(SB_THUMBPOSITION, 4);
  // The bar already stood at 4 when the notification came, so the text must be brought up to date
  // even though the position does not change at that moment.
  EXPECT_EQ(TextOf(c(ControlId::txtHowMany)), " 4");
  Click(ControlId::cmdDoQuickPick);
  EXPECT_EQ(window.form().MaxID, 4);
  // While results are on show the scroll bar is disabled and ignores requests.
  Scroll(SB_LINERIGHT);
  EXPECT_EQ(ScrollPos(), 4);
}

TEST_F(LottoWindowTest, MenuCommandsSetPrintingAndPrintSendsTheRun) {
  Menu(MenuId::mnuPrintOn);
  EXPECT_TRUE(MenuChecked(MenuId::mnuPrintOn));
  EXPECT_FALSE(MenuChecked(MenuId::mnuPrintOff));
  SetCount(3);
  Click(ControlId::cmdDoQuickPick);
  ExpectShowing(3, true);
  EXPECT_EQ(GetFocus(), c(ControlId::cmdPrint));
  Menu(MenuId::mnuPrintOff);  // disabled: no notification
  EXPECT_TRUE(MenuChecked(MenuId::mnuPrintOn));
  // Drawing with printing on only prepares the job. Nothing reaches the printer until Print is
  // clicked.
  EXPECT_EQ(printer.calls, 0);
  Click(ControlId::cmdPrint);
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_TRUE(IsWindowEnabled(c(ControlId::cmdClear)));
  Click(ControlId::cmdClear);
  // The same command that was ignored above works again once Clear has unlocked the menu.
  Menu(MenuId::mnuPrintOff);
  EXPECT_TRUE(MenuChecked(MenuId::mnuPrintOff));
  EXPECT_FALSE(MenuChecked(MenuId::mnuPrintOn));
}

TEST_F(LottoWindowTest, AboutAndAFailedPrintShowTheirMessageBoxes) {
  // The box is modal, so the menu helper returns only after the timer has closed it, and the texts
  // are complete by then.
  const BoxSeen about = CloseMessageBoxOpenedBy([&] { Menu(MenuId::mnuAbout); });
  EXPECT_TRUE(about.shown);
  EXPECT_EQ(about.title, "About Drawmate Zuvivad for Windows 95");
  EXPECT_EQ(about.text, "Drawmate Zuvivad for Windows 95 Version 1.0");
  EXPECT_FALSE(about.warning);

  Menu(MenuId::mnuPrintOn);
  Click(ControlId::cmdDoQuickPick);
  // Set after the draw, so only the print itself is refused.
  printer.refusal = "The printer is stopped.";
  const BoxSeen failed = CloseMessageBoxOpenedBy([&] { Click(ControlId::cmdPrint); });
  EXPECT_TRUE(failed.shown);
  EXPECT_EQ(failed.title, "Drawmate Zuvivad");
  EXPECT_EQ(failed.text, "The games could not be printed.\n\nThe printer is stopped.");
  EXPECT_TRUE(failed.warning);
  EXPECT_TRUE(IsWindowEnabled(c(ControlId::cmdPrint)) && IsWindowEnabled(c(ControlId::cmdClear)));
  // A refused print keeps the job, so the user can try Print again or give it up with Clear.
  EXPECT_TRUE(window.form().printJob().document().holding());
}

TEST_F(LottoWindowTest, KeysThroughTheDialogLoop) {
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
  // The access key may have moved the focus to the option button, so it is put back and Enter
  // lands on the button under test.
  SetFocus(c(ControlId::cmdDoQuickPick));
  Key(w, VK_RETURN);
  // The scroll bar was not touched, so the run has the starting count of one game.
  EXPECT_EQ(window.form().MaxID, 1);
  EXPECT_TRUE(IsValidGame(GameKind::Pick4, NumbersOfCaption(TextOf(window.row(0)))));
  Key(w, 'C', true);
  EXPECT_EQ(window.form().MaxID, 0);
  // Esc presses Exit.
  Key(w, VK_ESCAPE);
  // The test platform counts the request to end, so the test process carries on.
  EXPECT_EQ(platform.ended, 1);
}

TEST_F(LottoWindowTest, ClosingTheWindowDropsTheJobAndDoesNotEndTheProgram) {
  Menu(MenuId::mnuPrintOn);
  Click(ControlId::cmdDoQuickPick);
  // An assertion, since the check after closing proves something only if a job was held before.
  ASSERT_TRUE(window.form().printJob().document().holding());
  // Sent without pumping afterwards, because Pump would take the WM_QUIT that the last check looks
  // for.
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);
  // The window object outlives the system window it owned, so its form can still be asked. The job
  // is dropped, not printed, as the call count shows.
  EXPECT_FALSE(window.form().printJob().document().holding());
  EXPECT_EQ(printer.calls, 0);
  EXPECT_EQ(platform.ended, 0);
  // The closed window ends the message loop.
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(LottoWindowTest, CentredFromTheScreenAndTheOuterSize) {
  RECT outer;
  GetWindowRect(window.hwnd(), &outer);
  const double dpi = window.dpi();
  const double height = PixelsToTwipsAtDpi(outer.bottom - outer.top, unsigned(dpi));
  const double width = PixelsToTwipsAtDpi(outer.right - outer.left, unsigned(dpi));
  // Half the screen less half the window, in twips. An outer height of 6750 twips, for example,
  // gives 7200 - 3375 = 3825, which is 255 pixels at 96 DPI. The cast matches the single precision
  // in which the position is compared.
  EXPECT_EQ(window.Top(), static_cast<float>(14400 / 2.0 - height / 2.0));
  EXPECT_EQ(window.Left(), static_cast<float>(19200 / 2.0 - width / 2.0));
  EXPECT_EQ(outer.left, TwipsToPixelsAtDpi(window.Left(), unsigned(dpi)));
  EXPECT_EQ(outer.top, TwipsToPixelsAtDpi(window.Top(), unsigned(dpi)));
}

// The flag fills the client area from its top-left corner, at its size in
// twips, and is still there when the window paints again.
TEST_F(LottoWindowTest, ShowsTheFlagAtTheTopLeftCornerAndPaintsItAgain) {
  HWND w = window.hwnd();
  // The same bitmap resource is loaded again as the reference. As a DIB section it keeps the
  // resource's own pixel format and is not converted to the display's.
  auto* flag = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                               MAKEINTRESOURCEW(DRAWMATE_IDB_FLAG), IMAGE_BITMAP, 0,
                                               0, LR_CREATEDIBSECTION));
  ASSERT_NE(flag, nullptr);
  BITMAP bitmap{};
  GetObjectW(flag, sizeof bitmap, &bitmap);
  HDC flag_dc = CreateCompatibleDC(nullptr);
  HGDIOBJ before = SelectObject(flag_dc, flag);
  // One pixel of the picture is taken as 1/96 inch, so the scale is 1 at 96 DPI and 1.5 at 144.
  const double scale = window.dpi() / 96.0;
  const auto sample = [&] {
    HDC dc = GetDC(w);
    int matching = 0, sampled = 0;
    // Points of the picture away from every control and from colour edges
    // that scaling blurs.
    for (int y = 4; y < bitmap.bmHeight; y += 23) {
      for (int x = 4; x < bitmap.bmWidth; x += 29) {
        // Aims at the middle of the scaled pixel. At a scale of 1.5, x = 4 gives 6 + 0.75, cut to
        // 6.
        const POINT at{int(x * scale + scale / 2), int(y * scale + scale / 2)};
        // The call returns the window itself only where no visible child covers the point.
        if (ChildWindowFromPointEx(w, at, CWP_SKIPINVISIBLE) != w) continue;
        const COLORREF want = GetPixel(flag_dc, x, y);
        bool same_around = true;
        for (int dy = -1; dy <= 1; ++dy) {
          // Only a point whose eight neighbours have its colour is compared. A neighbour outside
          // the bitmap reads as CLR_INVALID, so points on its border drop out too.
          for (int dx = -1; dx <= 1; ++dx) same_around &= GetPixel(flag_dc, x + dx, y + dy) == want;
        }
        if (!same_around) continue;
        ++sampled;
        if (GetPixel(dc, at.x, at.y) == want) ++matching;
      }
    }
    ReleaseDC(w, dc);
    // Without this, a run that skipped every point would pass with zero equal to zero.
    EXPECT_GT(sampled, 0);
    EXPECT_EQ(matching, sampled);
  };
  sample();
  // RDW_UPDATENOW paints before the call returns, so the second sample sees the new painting.
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  sample();
  // A bitmap cannot be deleted while it is selected into a device context, so it is taken out
  // first.
  SelectObject(flag_dc, before);
  DeleteDC(flag_dc);
  DeleteObject(flag);
}

TEST_F(LottoWindowTest, TheCountAndTheScrollBarAreNamedByTheirLabel) {
  // SUCCEEDED also accepts S_FALSE, returned when COM was already initialised on this thread. That
  // case needs its CoUninitialize as well.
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
    // CHILDID_SELF asks for the name of the control itself and not of one of its parts, such as a
    // scroll bar's arrows.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    // Neither control has a caption to serve as its name: the box's text is the count and the bar
    // has none. A missing name becomes an empty string and fails the comparison.
    EXPECT_EQ(Narrowed(name ? name : L""), "How Many Games?");
    // The caller owns the returned string, and SysFreeString accepts null. The interface is
    // released next, before COM is closed down.
    SysFreeString(name);
    accessible->Release();
  }
  CoUninitialize();
}

}  // namespace
}  // namespace drawmate::win32
