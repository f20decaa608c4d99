#include "ui/win32/remembered_focus.h"

namespace drawmate::win32 {

void RememberedFocus::Remember(HWND window) {
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) control_ = focus;
}

bool RememberedFocus::GiveBack(HWND window) {
  HWND to = control_;
  control_ = nullptr;
  // A control disabled or taken away meanwhile cannot take it.
  if (!to || !IsChild(window, to) || !IsWindowEnabled(to) || !IsWindowVisible(to)) {
    to = GetNextDlgTabItem(window, nullptr, FALSE);
  }
  if (!to) return false;
  SetFocus(to);
  return true;
}

}  // namespace drawmate::win32
