// The window's handlers' view of a native control or menu item: a Control or
// MenuItem handle over an HWND or a menu command, with the place kept in twips
// and turned into pixels at the DPI the window is laid out at (the screen's,
// or less where the screen cannot hold the window so large).
//
//   Win32Control clear(hwnd_of_cmdClear, ControlKind::kCommandButton, {5160, 5520, 1695, 495},
//                      window_dpi);
//   clear.SetEnabled(true);                 // EnableWindow
//   clear.Relayout();                       // to the pixels of the window's DPI now
#pragma once

#include <windows.h>

#include "ui/core/form_toolkit.h"

namespace drawmate::win32 {

struct PixelRect {
  int x, y, width, height;
};

// A place in twips (its corner at `left`, `top`; the size of `size`) in the
// pixels of a screen of `dpi`.
PixelRect PixelsOf(double left, double top, const TwipRect& size, unsigned dpi);

// The system's window class that makes a control of this kind.
const wchar_t* WindowClassOf(ControlKind kind);

class Win32Control final : public Control {
 public:
  // `window_dpi` is the window's, and outlives the control.
  Win32Control(HWND hwnd, ControlKind kind, TwipRect place, const unsigned& window_dpi)
      : hwnd_(hwnd), kind_(kind), place_(place), window_dpi_(&window_dpi) {}

  HWND hwnd() const { return hwnd_; }
  ControlKind kind() const { return kind_; }
  const TwipRect& place() const { return place_; }
  // Moves and sizes the control to its twips at the window's DPI.
  void Relayout() const;

  bool Enabled() const override { return IsWindowEnabled(hwnd_) != FALSE; }
  void SetEnabled(bool enabled) override { EnableWindow(hwnd_, enabled ? TRUE : FALSE); }
  bool Visible() const override;
  void SetVisible(bool visible) override { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  double Left() const override { return left_; }
  void SetLeft(double twips) override;
  double Top() const override { return top_; }
  void SetTop(double twips) override;
  int Value() const override;
  void SetValue(int value) override;
  void SetFocus() override { ::SetFocus(hwnd_); }

 private:
  HWND hwnd_;
  ControlKind kind_;
  TwipRect place_;
  const unsigned* window_dpi_;
  double left_ = place_.left;
  double top_ = place_.top;
};

class Win32MenuItem final : public MenuItem {
 public:
  Win32MenuItem(HMENU menu, UINT_PTR id) : menu_(menu), id_(id) {}

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Checked() const override;
  void SetChecked(bool checked) override;

 private:
  HMENU menu_;  // the menu that holds the item
  UINT_PTR id_;
};

}  // namespace drawmate::win32
