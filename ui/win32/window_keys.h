// The window's own keys, which neither a control nor the dialog manager takes:
// Ctrl+C (and Ctrl+Insert) copies the games on show, and the access key of the
// count's label (Alt+M) reaches the scroll bar, because the dialog manager
// passes over the access key of a disabled label and never moves the focus to
// a control that is no tab stop. The message loop turns them into the
// window's commands before the dialog keys are looked at.
//
//   WindowKeys keys;
//   if (TranslateAcceleratorW(window, keys.table(), &message)) continue;   // WM_COMMAND
//   if (id == kCopyCommand) ...
#pragma once

#include <windows.h>

#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {

inline constexpr WORD kCopyCommand = kFirstKeyCommandId;
inline constexpr WORD kGoToCountCommand = kFirstKeyCommandId + 1;

class WindowKeys {
 public:
  WindowKeys();
  ~WindowKeys();
  WindowKeys(const WindowKeys&) = delete;
  WindowKeys& operator=(const WindowKeys&) = delete;

  HACCEL table() const { return table_; }

 private:
  HACCEL table_ = nullptr;
};

}  // namespace drawmate::win32
