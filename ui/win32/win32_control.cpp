/*
 * Puts the toolkit's controls and menu items over native ones by asking Windows at each call, so
 * enabled, visible, caption, check and scroll state have no copy here that could go stale. Only a
 * control's place is kept, in twips. Every move stores the new twips first and then goes through
 * Relayout, which turns them into pixels.
 */
#include "ui/win32/win32_control.h"

#include "base/twips.h"
#include "base/wide_text_windows.h"

namespace drawmate::win32 {

const wchar_t* WindowClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kCommandButton:
    case ControlKind::kOptionButton:
      return L"BUTTON";
    case ControlKind::kLabel:
      return L"STATIC";
    case ControlKind::kTextBox:
      return L"EDIT";
    case ControlKind::kScrollBar:
      return L"SCROLLBAR";
  }
  return L"STATIC";
}

// The corner comes apart from the size because a control may have moved; the left and top inside
// `size` are ignored. At 96 DPI, 5160 twips become 344 pixels.
PixelRect PixelsOf(double left, double top, const TwipRect& size, unsigned dpi) {
  return {TwipsToPixelsAtDpi(left, dpi), TwipsToPixelsAtDpi(top, dpi),
          TwipsToPixelsAtDpi(size.width, dpi), TwipsToPixelsAtDpi(size.height, dpi)};
}

// Reads the DPI through the pointer at each call, so after a DPI change a moved control keeps its
// current twips, not its design corner.
void Win32Control::Relayout() const {
  const PixelRect at = PixelsOf(left_, top_, place_, *window_dpi_);
  SetWindowPos(hwnd_, nullptr, at.x, at.y, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Control::Visible() const {
  // The control's own setting, whether or not the window is on show yet.
  return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string Win32Control::Caption() const {
  // One extra character leaves room for the terminating null; the count actually copied then trims
  // it off.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), int(text.size()))));
  return Narrowed(text);
}

void Win32Control::SetCaption(const std::string& caption) {
  SetWindowTextW(hwnd_, Widened(caption).c_str());
}

void Win32Control::SetLeft(double twips) {
  left_ = twips;
  Relayout();
}

void Win32Control::SetTop(double twips) {
  top_ = twips;
  Relayout();
}

int Win32Control::Value() const {
  if (kind_ == ControlKind::kOptionButton) {
    return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  }
  if (kind_ == ControlKind::kScrollBar) {
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd_, SB_CTL, &info);
    return info.nPos;
  }
  return 0;
}

// Neither call notifies the parent window, so no Change or Click handler runs from here. Checking
// one option button does not clear the others in its group.
void Win32Control::SetValue(int value) {
  if (kind_ == ControlKind::kOptionButton) {
    SendMessageW(hwnd_, BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  if (kind_ == ControlKind::kScrollBar) SetScrollPos(hwnd_, SB_CTL, value, TRUE);
}

// For an item the menu lacks, GetMenuState returns all bits set: it reads as disabled, yet as
// checked.
bool Win32MenuItem::Enabled() const {
  return (GetMenuState(menu_, UINT(id_), MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED)) == 0;
}

void Win32MenuItem::SetEnabled(bool enabled) {
  EnableMenuItem(menu_, UINT(id_),
                 static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
}

bool Win32MenuItem::Checked() const {
  return (GetMenuState(menu_, UINT(id_), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void Win32MenuItem::SetChecked(bool checked) {
  CheckMenuItem(menu_, UINT(id_),
                static_cast<UINT>(MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED)));
}

}  // namespace drawmate::win32
