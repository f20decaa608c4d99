// The behaviour table on the Win32 window, worked with the messages that its
// controls and menu send when used: a button clicked (BM_CLICK), a menu
// command, the scroll bar's arrow and thumb requests, the close box's WM_CLOSE;
// keys as keyboard input through the system's queue, another top-level
// window activated, and the system's clipboard.
#include <windows.h>

#include <cstring>

#include "base/twips.h"
#include "tests/ui/core/window_conformance.h"
#include "tests/ui/win32/win32_window_test_support.h"
#include "ui/win32/clipboard_text.h"
#include "ui/win32/frm_lotto.h"
#include "ui/win32/resource_ids.h"

namespace drawmate::testing {
namespace {

using win32::frmLotto;

class Win32WindowDriver final : public WindowDriver {
 public:
  explicit Win32WindowDriver(WindowWorld& world)
      : window_(GetModuleHandleW(nullptr), world.source, world.printer, world.platform) {
    window_.Show(SW_SHOWNORMAL);
    SetForegroundWindow(window_.hwnd());
    Pump(window_.hwnd(), window_.keys());
  }

  // The system gives a disabled control no mouse input; BM_CLICK, sent
  // straight to the control, would press it all the same.
  void Click(ControlId id) override {
    HWND control = window_.control(id);
    if (!IsWindowEnabled(control)) return;
    Act([&] { SendMessageW(control, BM_CLICK, 0, 0); });
  }
  void Choose(MenuId id) override {
    Act([&] { SendMessageW(window_.hwnd(), WM_COMMAND, frmLotto::MenuCommand(id), 0); });
  }
  void Arrow(int step) override { Scroll(step > 0 ? SB_LINERIGHT : SB_LINELEFT, 0); }
  void Drag(int value) override {
    dragged_to_ = value;
    Scroll(SB_THUMBTRACK, value);
  }
  void Release() override { Scroll(SB_THUMBPOSITION, dragged_to_); }
  void Close() override {
    Act([&] { SendMessageW(window_.hwnd(), WM_CLOSE, 0, 0); });
    // The closed window ends the message loop; the next window's must not see that.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  void Press(Keystroke key) override {
    const auto [code, modifier] = VirtualKeyOf(key);
    Act([&] { Type(window_.hwnd(), window_.keys(), code, modifier); });
  }
  void SwitchAwayAndBack() override {
    HWND other = AnotherProgramsWindow();
    SetForegroundWindow(other);
    Pump(window_.hwnd(), window_.keys());
    EXPECT_EQ(GetForegroundWindow(), other) << "the other window did not become the active one";
    SetForegroundWindow(window_.hwnd());
    Pump(window_.hwnd(), window_.keys());
  }
  void PutOnClipboard(const std::string& text) override {
    win32::PutTextOnClipboard(nullptr, text);
  }

  // A tool's press straight to the control, whatever its state, then the
  // notification a tool can send in the control's name.
  void ToolPresses(ControlId id) override {
    HWND control = window_.control(id);
    Act([&] { SendMessageW(control, BM_CLICK, 0, 0); });
    Act([&] {
      SendMessageW(window_.hwnd(), WM_COMMAND, MAKEWPARAM(win32::ControlIdOf(id), BN_CLICKED),
                   reinterpret_cast<LPARAM>(control));
    });
  }
  // The thumb set, then the window told, as a tool that sets a value does.
  void ToolSetsCount(int value) override {
    HWND bar = window_.control(ControlId::hsbHowMany);
    Act([&] { SendMessageW(bar, SBM_SETPOS, WPARAM(value), TRUE); });
    Scroll(SB_THUMBPOSITION, value);
  }
  void ToolChooses(MenuId id) override { Choose(id); }

  ControlSeen Seen(ControlId id) override { return SeenOf(window_.control(id)); }
  int RowCount() override { return window_.row_count(); }
  ControlSeen Row(int k) override { return SeenOf(window_.row(k)); }
  PixelPoint RowPixels(int k) override {
    const RECT place = PlaceOf(window_.row(k));
    return {place.left, place.top};
  }
  double TwipsPerPixel() override { return double(kTwipsPerInch) / window_.dpi(); }
  int Pixels(double twips) override { return TwipsToPixelsAtDpi(twips, window_.dpi()); }
  bool MenuEnabled(MenuId id) override { return !(MenuState(id) & (MF_GRAYED | MF_DISABLED)); }
  bool MenuChecked(MenuId id) override { return MenuState(id) & MF_CHECKED; }
  std::optional<ControlId> Focus() override {
    HWND focus = GetFocus();
    for (const ControlDesign& d : kControlDesigns) {
      if (focus && focus == window_.control(d.id)) return d.id;
    }
    return std::nullopt;
  }
  std::vector<Message> TakeMessages() override { return std::exchange(messages_, {}); }
  TwipSize OuterSize() override {
    RECT outer;
    GetWindowRect(window_.hwnd(), &outer);
    return {PixelsToTwipsAtDpi(outer.right - outer.left, window_.dpi()),
            PixelsToTwipsAtDpi(outer.bottom - outer.top, window_.dpi())};
  }
  TwipPoint WindowPlace() override { return {window_.Left(), window_.Top()}; }
  std::string ClipboardText() override { return testing::ClipboardText(); }
  std::string LineEnd() override { return "\r\n"; }
  int MaxID() override { return window_.form().MaxID; }
  const PrintDocument& JobDocument() override { return window_.form().printJob().document(); }

 private:
  // Runs what the user does through the dialog loop, closing with OK the
  // message box it opens.
  void Act(const std::function<void()>& act) {
    const BoxSeen box = CloseMessageBoxOpenedBy([&] {
      act();
      Pump(window_.hwnd(), window_.keys());
    });
    if (!box.shown) return;
    messages_.push_back(
        {box.text, box.title, box.warning ? Message::Icon::kWarning : Message::Icon::kInformation});
  }
  void Scroll(int request, int thumb) {
    Act([&] {
      SendMessageW(window_.hwnd(), WM_HSCROLL, MAKEWPARAM(request, thumb),
                   reinterpret_cast<LPARAM>(window_.control(ControlId::hsbHowMany)));
    });
  }
  UINT MenuState(MenuId id) {
    return GetMenuState(window_.menu(), UINT(frmLotto::MenuCommand(id)), MF_BYCOMMAND);
  }

  // One window for every case, beside this one: Wine waits for a window
  // manager that this display does not have whenever a top-level window that
  // was once active is taken away, two seconds each time.
  static HWND AnotherProgramsWindow() {
    static HWND other =
        CreateWindowExW(0, L"STATIC", L"Another program", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0,
                        160, 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return other;
  }

  // The key and the modifier held with it.
  static std::pair<WORD, WORD> VirtualKeyOf(Keystroke key) {
    switch (key) {
      case Keystroke::kTab:
        return {VK_TAB, 0};
      case Keystroke::kLeft:
        return {VK_LEFT, 0};
      case Keystroke::kRight:
        return {VK_RIGHT, 0};
      case Keystroke::kUp:
        return {VK_UP, 0};
      case Keystroke::kDown:
        return {VK_DOWN, 0};
      case Keystroke::kPageUp:
        return {VK_PRIOR, 0};
      case Keystroke::kPageDown:
        return {VK_NEXT, 0};
      case Keystroke::kHome:
        return {VK_HOME, 0};
      case Keystroke::kEnd:
        return {VK_END, 0};
      case Keystroke::kAltM:
        return {'M', VK_MENU};
      case Keystroke::kAlt5:
        return {'5', VK_MENU};
      case Keystroke::kCtrlC:
        return {'C', VK_CONTROL};
      case Keystroke::kCtrlInsert:
        return {VK_INSERT, VK_CONTROL};
      case Keystroke::kEnter:
        return {VK_RETURN, 0};
      case Keystroke::kEscape:
        return {VK_ESCAPE, 0};
    }
    return {0, 0};
  }

  static ControlSeen SeenOf(HWND control) {
    ControlSeen seen{IsWindowEnabled(control) != FALSE, IsWindowVisible(control) != FALSE, {}, 0};
    const std::string kind = ClassOf(control);
    if (_stricmp(kind.c_str(), "ScrollBar") == 0) {
      seen.value = GetScrollPos(control, SB_CTL);
      return seen;
    }
    seen.caption = TextOf(control);
    if (_stricmp(kind.c_str(), "Button") == 0 &&
        (StyleOf(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
      seen.value = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    }
    return seen;
  }

  frmLotto window_;
  std::vector<Message> messages_;
  int dragged_to_ = 0;
};

}  // namespace

std::unique_ptr<WindowDriver> MakeWindowDriver(WindowWorld& world) {
  return std::make_unique<Win32WindowDriver>(world);
}

INSTANTIATE_TEST_SUITE_P(Win32, WindowConformance, ConformanceCases(), ConformanceCaseName);

}  // namespace drawmate::testing
