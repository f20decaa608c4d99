#include "ui/win32/frm_lotto.h"

#include <commctrl.h>

#include <optional>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "ui/core/scroll_request.h"
#include "ui/core/window_design.h"
#include "ui/win32/clipboard_text.h"
#include "ui/win32/control_styles.h"
#include "ui/win32/fitted_message_box.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_scale.h"

namespace drawmate::win32 {

namespace {

// What an arrow, a click in the track or Home and End ask of the scroll bar;
// nothing for the thumb's requests, which the window answers itself.
std::optional<ScrollRequest> RequestOf(int request) {
  switch (request) {
    case SB_LINELEFT:
      return ScrollRequest::kLineLeft;
    case SB_LINERIGHT:
      return ScrollRequest::kLineRight;
    case SB_PAGELEFT:
      return ScrollRequest::kPageLeft;
    case SB_PAGERIGHT:
      return ScrollRequest::kPageRight;
    case SB_LEFT:
      return ScrollRequest::kToMin;
    case SB_RIGHT:
      return ScrollRequest::kToMax;
    default:
      return std::nullopt;
  }
}

}  // namespace

UINT_PTR frmLotto::MenuCommand(MenuId id) { return MenuCommandOf(id); }

frmLotto::frmLotto(HINSTANCE instance, RandomSource& source, PrinterDevice& printer,
                   WindowPlatform& platform)
    : instance_(instance), form_(*this, source, printer, platform) {
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);

  RegisterProgramWindowClass(instance, &frmLotto::Procedure, kWindowClass);
  white_ = CreateSolidBrush(ToColorRef(kWhite));
  flag_ = FindFlagPicture(instance);

  // Everything is made at its final size for the DPI the window will most
  // likely get, so that nothing is moved, sized or laid out twice before the
  // window is shown; a window that lands on a screen of another DPI is laid
  // out again for it.
  dpi_ = GetDpiForSystem();
  if (dpi_ == 0) dpi_ = 96;
  const WindowScale scale = WindowScaleFor(dpi_, FrameExtentFor(dpi_));
  window_dpi_ = scale.window_dpi;
  font_ = MessageFontFor(scale.font_dpi);
  CreateMenus();
  const SIZE outer = OuterSize();
  const std::wstring caption = Widened(kWindowDesign.caption);
  hwnd_ =
      CreateWindowExW(kWindowExStyle, kWindowClass, caption.c_str(), kWindowStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, outer.cx, outer.cy, nullptr, menu_, instance, this);
  CreateControls();
  const unsigned dpi = GetDpiForWindow(hwnd_);
  if (dpi != 0 && dpi != dpi_) ApplyDpi(dpi);
  form_.Form_Load();
}

frmLotto::~frmLotto() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (scaled_picture_) DeleteObject(scaled_picture_);
  if (white_) DeleteObject(white_);
}

void frmLotto::Show(int how) {
  ShowWindow(hwnd_, how);
  UpdateWindow(hwnd_);
  Find(kFirstFocus).SetFocus();
}

PixelExtent frmLotto::FrameExtentFor(unsigned dpi) {
  RECT outer{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&outer, kWindowStyle, TRUE, kWindowExStyle, dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

SIZE frmLotto::OuterSize() const {
  // The client area at the window's DPI, the frame as the screen's DPI draws it.
  const PixelExtent frame = FrameExtentFor(dpi_);
  return {TwipsToPixelsAtDpi(kWindowDesign.client_width, window_dpi_) + frame.width,
          TwipsToPixelsAtDpi(kWindowDesign.client_height, window_dpi_) + frame.height};
}

void frmLotto::ApplyDpi(unsigned dpi) {
  dpi_ = dpi;
  const WindowScale scale = WindowScaleFor(dpi_, FrameExtentFor(dpi_));
  window_dpi_ = scale.window_dpi;
  HFONT font = MessageFontFor(scale.font_dpi);
  for (const ControlDesign& d : kControlDesigns) {
    const Win32Control& c = *controls_[static_cast<std::size_t>(d.id)];
    c.Relayout();
    if (font && !DrawnByTheWindow(d)) {
      SendMessageW(c.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  for (const auto& row : loaded_rows_) row->Relayout();
  if (font) {
    if (font_) DeleteObject(font_);
    font_ = font;
  }
  const SIZE outer = OuterSize();
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

TwipSize frmLotto::WindowOuterSize() const {
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  return {PixelsToTwipsAtDpi(outer.right - outer.left, window_dpi_),
          PixelsToTwipsAtDpi(outer.bottom - outer.top, window_dpi_)};
}

void frmLotto::SetWindowTop(float twips) {
  top_ = twips;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, outer.left, TwipsToPixelsAtDpi(top_, window_dpi_), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmLotto::SetWindowLeft(float twips) {
  left_ = twips;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, TwipsToPixelsAtDpi(left_, window_dpi_), outer.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmLotto::ShowMessage(const Message& message) {
  const UINT icon = message.icon == Message::Icon::kWarning ? MB_ICONWARNING : MB_ICONINFORMATION;
  FittedMessageBox(hwnd_, Widened(message.prompt).c_str(), Widened(message.title).c_str(),
                   MB_OK | icon);
}

void frmLotto::ShowBusy(bool busy) {
  busy_ = busy;
  if (busy) {
    before_busy_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else {
    SetCursor(before_busy_ ? before_busy_ : LoadCursorW(nullptr, IDC_ARROW));
  }
}

void frmLotto::SetClipboardText(const std::string& text) { PutTextOnClipboard(hwnd_, text); }

LRESULT CALLBACK frmLotto::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<frmLotto*>(create->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<frmLotto*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT frmLotto::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(ControlIdOf(FrmLottoHandlers::DefaultButton()), DC_HASDEFID);
    case WM_HSCROLL:
      if (reinterpret_cast<HWND>(lparam) == control(ControlId::hsbHowMany)) {
        OnScroll(LOWORD(wparam), HIWORD(wparam));
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        focus_.Remember(hwnd_);
      } else if (HIWORD(wparam) == 0 && focus_.GiveBack(hwnd_)) {
        return 0;  // not minimised: the control takes the focus, not the window
      }
      break;
    case WM_SETFOCUS:
      if (focus_.GiveBack(hwnd_)) return 0;
      break;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole client area
    case WM_SETCURSOR:
      // While the window waits it still takes its messages, and each move of
      // the mouse would put the class's arrow back.
      if (!busy_) break;
      SetCursor(LoadCursorW(nullptr, IDC_WAIT));
      return TRUE;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return ColoursOf(message, reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam));
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      if (!terminated_) {
        terminated_ = true;
        form_.Form_Terminate();
      }
      PostQuitMessage(0);
      hwnd_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

// A handler runs to its end before the window is drawn again, as it would
// anyway; telling the window so spares a redraw for every row shown or moved.
// Only for the handlers that show or take away rows: one that opens a message
// box leaves the window free to redraw behind it.
void frmLotto::Run(FrmLottoHandlers::Handler handler) {
  const bool quiet =
      IsWindowVisible(hwnd_) && (handler == &FrmLottoHandlers::cmdDoQuickPick_Click ||
                                 handler == &FrmLottoHandlers::cmdClear_Click);
  if (!quiet) {
    (form_.*handler)();
    return;
  }
  SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  (form_.*handler)();
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void frmLotto::OnCommand(int id, int notification) {
  // Enter and Esc, as the dialog loop reports them: the default and the cancel button.
  if (id == IDOK) id = ControlIdOf(FrmLottoHandlers::DefaultButton());
  if (id == IDCANCEL) id = ControlIdOf(FrmLottoHandlers::CancelButton());
  if (id == kCopyCommand) return form_.Form_Copy();
  if (id == kGoToCountCommand) return form_.lblHowMany_AccessKey();
  // The handlers refuse what a disabled control or item is sent (BM_CLICK
  // presses even a disabled button, and anyone can send WM_COMMAND).
  for (const ControlDesign& d : kControlDesigns) {
    if (ControlIdOf(d.id) != id || notification != BN_CLICKED) continue;
    if (d.kind == ControlKind::kOptionButton) {
      KeepOptionsOffTheTabOrder();
      return form_.GameOptions_Change();
    }
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(d.id)) Run(click);
    return;
  }
  for (const MenuDesign& d : kMenuDesigns) {
    if (MenuCommand(d.id) != static_cast<UINT_PTR>(id)) continue;
    if (const FrmLottoHandlers::Handler click = FrmLottoHandlers::ClickHandlerOf(d.id)) Run(click);
    return;
  }
}

void frmLotto::OnScroll(int request, int thumb) {
  HWND bar = control(ControlId::hsbHowMany);
  // A locked scroll bar moves for no request; the handler puts back what moved
  // its thumb all the same (SBM_SETPOS sets even a disabled one).
  if (!IsWindowEnabled(bar)) return form_.hsbHowMany_Change();
  const int at = GetScrollPos(bar, SB_CTL);
  switch (request) {
    case SB_THUMBTRACK:
      // The thumb is being dragged: the Value follows it, Scroll reports it.
      if (drag_start_ < 0) drag_start_ = at;
      SetScrollPos(bar, SB_CTL, thumb, TRUE);
      form_.hsbHowMany_Scroll();
      return;
    case SB_THUMBPOSITION: {
      // Let go (or set by an assistive tool): a Change when the Value moved.
      const int from = drag_start_ >= 0 ? drag_start_ : -1;
      drag_start_ = -1;
      SetScrollPos(bar, SB_CTL, thumb, TRUE);
      if (thumb != from) form_.hsbHowMany_Change();
      return;
    }
    default:
      break;
  }
  const std::optional<ScrollRequest> asked = RequestOf(request);
  if (!asked) return;
  const int to = NextCount(*asked, at);
  if (to == at) return;  // at either end an arrow changes nothing
  SetScrollPos(bar, SB_CTL, to, TRUE);
  form_.hsbHowMany_Change();
}

}  // namespace drawmate::win32
