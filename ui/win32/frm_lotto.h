// The program's one window on native Win32 controls: BUTTON, SCROLLBAR, EDIT
// and STATIC children on a window that shows the flag picture, with a menu
// bar. The controls come from the design's tables and every notification goes
// to the window's behaviour (FrmLottoHandlers), which it shares with the Qt window.
//
//   frmLotto window(instance, source, printer, platform);   // centred
//   window.Show(SW_SHOWNORMAL);
//   return RunMessageLoop(window);        // message_loop.h
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <vector>

#include "base/twips.h"
#include "engine/random_source.h"
#include "print/printer_device.h"
#include "ui/core/frm_lotto_handlers.h"
#include "ui/core/window_fit.h"
#include "ui/win32/flag_picture.h"
#include "ui/win32/remembered_focus.h"
#include "ui/win32/win32_control.h"
#include "ui/win32/window_keys.h"

namespace drawmate::win32 {

inline constexpr const wchar_t* kWindowClass = L"frmLotto";

class frmLotto final : private FormToolkit {
 public:
  frmLotto(HINSTANCE instance, RandomSource& source, PrinterDevice& printer,
           WindowPlatform& platform);
  ~frmLotto() override;
  frmLotto(const frmLotto&) = delete;
  frmLotto& operator=(const frmLotto&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Shows the window with the focus on Do Quick Picks.
  void Show(int how);

  FrmLottoHandlers& form() { return form_; }
  HWND control(ControlId id) const { return controls_[static_cast<std::size_t>(id)]->hwnd(); }
  HWND row(int k) const { return rows_[static_cast<std::size_t>(k)]->hwnd(); }
  int row_count() const { return static_cast<int>(rows_.size()); }
  HMENU menu() const { return menu_; }
  // The window's own keys, which the message loop translates before the dialog keys.
  HACCEL keys() const { return keys_.table(); }
  static UINT_PTR MenuCommand(MenuId id);
  // The screen's DPI, and the one the window is laid out at: the same unless
  // the screen's work area cannot hold the window as large as its font asks.
  unsigned dpi() const { return dpi_; }
  unsigned window_dpi() const { return window_dpi_; }
  // The font of the controls' text, which the labels that the window draws have too.
  HFONT font() const { return font_; }
  // Where Form_Load put the window, in twips, before any pixel rounding.
  float Left() const { return left_; }
  float Top() const { return top_; }

 private:
  // The messages the window answers, and its size at a DPI (frm_lotto.cpp).
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Run(FrmLottoHandlers::Handler handler);
  void OnCommand(int id, int notification);
  void OnScroll(int request, int thumb);
  static PixelExtent FrameExtentFor(unsigned dpi);
  SIZE OuterSize() const;
  void ApplyDpi(unsigned dpi);

  // Its controls, menus and rows (control_factory.cpp).
  void CreateControls();
  void CreateMenus();
  void KeepOptionsOffTheTabOrder();

  // What it draws itself (window_painting.cpp).
  SIZE PictureSize() const;
  void PreparePicture(HDC screen);
  void Paint();
  const ControlDesign* DesignOfChild(HWND child) const;
  void DrawLabel(const DRAWITEMSTRUCT& item);
  LRESULT ColoursOf(UINT message, HWND child, HDC dc);

  // FormToolkit; LoadRow and UnloadRow are in control_factory.cpp.
  Control& Find(ControlId id) override { return *controls_[static_cast<std::size_t>(id)]; }
  MenuItem& Find(MenuId id) override { return *menu_items_[static_cast<std::size_t>(id)]; }
  Control& Row(int k) override { return *rows_[static_cast<std::size_t>(k)]; }
  Control& LoadRow(int k) override;
  void UnloadRow(int k) override;
  TwipSize WindowOuterSize() const override;
  double TwipsPerPixel() const override { return static_cast<double>(kTwipsPerInch) / window_dpi_; }
  void SetWindowTop(float twips) override;
  void SetWindowLeft(float twips) override;
  void ShowMessage(const Message& message) override;
  void ShowBusy(bool busy) override;
  void SetClipboardText(const std::string& text) override;

  HINSTANCE instance_;
  FrmLottoHandlers form_;
  HWND hwnd_ = nullptr;
  HMENU menu_ = nullptr;
  FlagPicture flag_;                  // the picture behind the controls, in the resources
  HBITMAP scaled_picture_ = nullptr;  // the flag scaled once for a DPI other than 96
  unsigned picture_dpi_ = 0;          // the window's DPI that the picture was prepared for
  HFONT font_ = nullptr;  // the controls' font, in which the window draws the labels it draws
  HBRUSH white_ = nullptr;
  HCURSOR before_busy_ = nullptr;
  WindowKeys keys_;
  RememberedFocus focus_;
  bool busy_ = false;  // the busy pointer stands over the window
  unsigned dpi_ = 96;
  unsigned window_dpi_ = 96;
  std::array<std::unique_ptr<Win32Control>, kControlCount> controls_;
  std::array<std::unique_ptr<Win32MenuItem>, kMenuCount> menu_items_;
  std::vector<Win32Control*> rows_;  // the label array; element 0 is the design's
  std::vector<std::unique_ptr<Win32Control>> loaded_rows_;
  int drag_start_ = -1;  // the scroll bar's value when a drag of its thumb began
  float left_ = 0;
  float top_ = 0;
  bool terminated_ = false;
};

}  // namespace drawmate::win32
