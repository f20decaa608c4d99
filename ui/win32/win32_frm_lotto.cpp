#include "ui/win32/win32_frm_lotto.h"
#include "ui/win32/fitted_message_box.h"

#include <commctrl.h>

#include <algorithm>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "ui/core/lotto_layout.h"
#include "ui/win32/clipboard_text.h"
#include "ui/win32/fitted_message_box.h"
#include "ui/win32/layout_scale.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/window_class.h"

namespace drawmate::win32 {

namespace {

// A fixed single border: a caption with the system menu and the minimise box,
// no sizing frame and no maximise box.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

COLORREF ToColorRef(Colour c) { return RGB(c.red, c.green, c.blue); }

// A label that must stay readable when disabled is drawn by the window
// (DrawLabel), in the window's font. It is given no font of its own: a static
// control under Wine keeps the font it is given in a record that outlives the
// control, 24 bytes for every result row made and unloaded.
bool DrawnByTheWindow(const ControlDesign& d) {
  return d.kind == ControlKind::kLabel && d.readable_when_disabled;
}

DWORD StyleOf(const ControlDesign& d) {
  DWORD style = WS_CHILD;
  if (d.visible) style |= WS_VISIBLE;
  if (d.tab_stop) style |= WS_TABSTOP;
  if (!d.enabled) style |= WS_DISABLED;
  if (d.border) style |= WS_BORDER;
  const bool centred = d.align == TextAlign::kCentre;
  switch (d.kind) {
    case ControlKind::kCommandButton:
      style |= d.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      // The first button starts the window's first group for the arrow keys.
      if (d.tab_index == 0) style |= WS_GROUP;
      break;
    case ControlKind::kOptionButton:
      style |= BS_AUTORADIOBUTTON;
      if (d.id == ControlId::opt6) style |= WS_GROUP;  // the option group starts here
      break;
    case ControlKind::kLabel:
      // Row captions are plain text: no "&" in them is an access key. The
      // count's label shows its key (Alt+M, which the window's keys take to
      // the count). A disabled static draws its text grey; one that must stay
      // readable is drawn by the window (DrawLabel).
      style |= WS_GROUP;
      if (AccessKeyOf(d.caption) == '\0') style |= SS_NOPREFIX;
      if (DrawnByTheWindow(d)) {
        style |= SS_OWNERDRAW;
      } else {
        style |= centred ? SS_CENTER | SS_CENTERIMAGE : SS_LEFT | SS_CENTERIMAGE;
      }
      break;
    case ControlKind::kTextBox:
      style |= ES_READONLY | WS_BORDER | (d.multi_line ? ES_MULTILINE : 0) |
               (centred ? ES_CENTER : ES_LEFT);
      break;
    case ControlKind::kScrollBar:
      style |= SBS_HORZ;
      break;
  }
  return style;
}

// A scroll bar's text is its name for assistive tools: the caption of the
// label that names it, without the label's access key.
std::string CaptionOf(const ControlDesign& d) {
  if (d.named_by && d.kind == ControlKind::kScrollBar) {
    return WithoutAccessKey(DesignOf(*d.named_by).caption);
  }
  return d.caption;
}

}  // namespace

UINT_PTR Win32FrmLotto::MenuCommand(MenuId id) { return MenuCommandOf(id); }

Win32FrmLotto::Win32FrmLotto(HINSTANCE instance, RandomSource& source, PrinterDevice& printer,
                             WindowPlatform& platform)
    : instance_(instance), form_(*this, source, printer, platform) {
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);

  RegisterProgramWindowClass(instance, &Win32FrmLotto::Procedure, kWindowClass);
  white_ = CreateSolidBrush(ToColorRef(kWhite));
  flag_ = FindBuiltInPicture(instance);

  // Everything is made at its final size for the DPI the window will most
  // likely get, so that nothing is moved, sized or laid out twice before the
  // window is shown; a window that lands on a screen of another DPI is laid
  // out again for it.
  dpi_ = GetDpiForSystem();
  if (dpi_ == 0) dpi_ = 96;
  const LayoutScale scale = LayoutScaleFor(dpi_, FrameExtentFor(dpi_));
  layout_dpi_ = scale.layout_dpi;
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

Win32FrmLotto::~Win32FrmLotto() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (scaled_picture_) DeleteObject(scaled_picture_);
  if (white_) DeleteObject(white_);
}

void Win32FrmLotto::Show(int how) {
  ShowWindow(hwnd_, how);
  UpdateWindow(hwnd_);
  Find(kFirstFocus).SetFocus();
}

void Win32FrmLotto::CreateMenus() {
  menu_ = CreateMenu();
  std::array<HMENU, kMenuCount> popups{};
  for (const MenuDesign& d : kMenuDesigns) {
    const auto i = static_cast<std::size_t>(d.id);
    HMENU parent = d.parent ? popups[static_cast<std::size_t>(*d.parent)] : menu_;
    const std::wstring caption = Widened(d.caption);
    UINT_PTR command = MenuCommand(d.id);
    if (d.opens_menu) {
      popups[i] = CreatePopupMenu();
      command = reinterpret_cast<UINT_PTR>(popups[i]);
      AppendMenuW(parent, MF_POPUP | MF_STRING, command, caption.c_str());
    } else if (d.separator) {
      AppendMenuW(parent, MF_SEPARATOR, command, nullptr);
    } else {
      AppendMenuW(parent, static_cast<UINT>(MF_STRING | (d.checked ? MF_CHECKED : MF_UNCHECKED)),
                  command, caption.c_str());
    }
    menu_items_[i] = std::make_unique<Win32MenuItem>(parent, command);
  }
}

void Win32FrmLotto::CreateControls() {
  // Row 0 comes last, so that the scroll bar follows the count and its label:
  // a screen reader names a control without a caption by the label before it.
  std::array<const ControlDesign*, kControlCount> order{};
  std::size_t n = 0;
  for (const ControlDesign& d : kControlDesigns) {
    if (d.id != ControlId::lblSet) order[n++] = &d;
  }
  order[n] = &DesignOf(ControlId::lblSet);
  for (const ControlDesign* d : order) {
    const std::wstring caption = Widened(CaptionOf(*d));
    const PixelRect at = PixelsOf(d->place.left, d->place.top, d->place, layout_dpi_);
    HWND child = CreateWindowExW(0, WindowClassOf(d->kind), caption.c_str(), StyleOf(*d), at.x,
                                 at.y, at.width, at.height, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdOf(d->id))),
                                 instance_, nullptr);
    if (font_ && !DrawnByTheWindow(*d)) {
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (d->kind == ControlKind::kOptionButton && d->selected) {
      SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (d->kind == ControlKind::kScrollBar) {
      SCROLLINFO info{sizeof info,
                      SIF_RANGE | SIF_POS | SIF_PAGE,
                      kHowManyScroll.min,
                      kHowManyScroll.max,
                      0,
                      kHowManyScroll.value,
                      0};
      SetScrollInfo(child, SB_CTL, &info, FALSE);
    }
    controls_[static_cast<std::size_t>(d->id)] =
        std::make_unique<Win32Control>(child, d->kind, d->place, layout_dpi_);
  }
  rows_.push_back(controls_[static_cast<std::size_t>(ControlId::lblSet)].get());
  KeepOptionsOffTheTabOrder();
}

PixelExtent Win32FrmLotto::FrameExtentFor(unsigned dpi) {
  RECT outer{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&outer, kWindowStyle, TRUE, kWindowExStyle, dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

SIZE Win32FrmLotto::OuterSize() const {
  // The client area at the layout's DPI, the frame as the screen's DPI draws it.
  const PixelExtent frame = FrameExtentFor(dpi_);
  return {TwipsToPixelsAtDpi(kWindowDesign.client_width, layout_dpi_) + frame.width,
          TwipsToPixelsAtDpi(kWindowDesign.client_height, layout_dpi_) + frame.height};
}

void Win32FrmLotto::ApplyDpi(unsigned dpi) {
  dpi_ = dpi;
  const LayoutScale scale = LayoutScaleFor(dpi_, FrameExtentFor(dpi_));
  layout_dpi_ = scale.layout_dpi;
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

Control& Win32FrmLotto::LoadRow(int k) {
  const Win32Control& model = *rows_[0];
  const ControlDesign& d = DesignOf(ControlId::lblSet);
  DWORD style = static_cast<DWORD>(GetWindowLongPtrW(model.hwnd(), GWL_STYLE)) & ~DWORD{WS_VISIBLE};
  const TwipRect place{int(model.Left()), int(model.Top()), d.place.width, d.place.height};
  const PixelRect at = PixelsOf(place.left, place.top, place, layout_dpi_);
  HWND child = CreateWindowExW(
      0, L"STATIC", Widened(model.Caption()).c_str(), style, at.x, at.y, at.width, at.height, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstRowId + k)), instance_, nullptr);
  // Drawn by the window, as row 0 is: no font of its own.
  auto row = std::make_unique<Win32Control>(child, d.kind, place, layout_dpi_);
  rows_.push_back(row.get());
  loaded_rows_.push_back(std::move(row));
  return *rows_.back();
}

void Win32FrmLotto::UnloadRow(int k) {
  const auto index = static_cast<std::size_t>(k);
  DestroyWindow(rows_[index]->hwnd());
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  loaded_rows_.erase(loaded_rows_.begin() + static_cast<std::ptrdiff_t>(index - 1));
}

TwipSize Win32FrmLotto::WindowOuterSize() const {
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  return {PixelsToTwipsAtDpi(outer.right - outer.left, layout_dpi_),
          PixelsToTwipsAtDpi(outer.bottom - outer.top, layout_dpi_)};
}

void Win32FrmLotto::SetWindowTop(float twips) {
  top_ = twips;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, outer.left, TwipsToPixelsAtDpi(top_, layout_dpi_), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FrmLotto::SetWindowLeft(float twips) {
  left_ = twips;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  SetWindowPos(hwnd_, nullptr, TwipsToPixelsAtDpi(left_, layout_dpi_), outer.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FrmLotto::ShowMessage(const Message& message) {
  const UINT icon = message.icon == Message::Icon::kWarning ? MB_ICONWARNING : MB_ICONINFORMATION;
  FittedMessageBox(hwnd_, Widened(message.prompt).c_str(), Widened(message.title).c_str(),
                   MB_OK | icon);
}

void Win32FrmLotto::ShowBusy(bool busy) {
  busy_ = busy;
  if (busy) {
    before_busy_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else {
    SetCursor(before_busy_ ? before_busy_ : LoadCursorW(nullptr, IDC_ARROW));
  }
}

void Win32FrmLotto::SetClipboardText(const std::string& text) { PutTextOnClipboard(hwnd_, text); }

LRESULT CALLBACK Win32FrmLotto::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<Win32FrmLotto*>(create->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32FrmLotto*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT Win32FrmLotto::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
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
void Win32FrmLotto::Run(FrmLottoHandlers::Handler handler) {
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

// The button control gives a checked radio button a tab stop; the option
// buttons are reached by their access keys and the mouse, never by Tab.
void Win32FrmLotto::KeepOptionsOffTheTabOrder() {
  for (ControlId id : {ControlId::opt6, ControlId::opt5, ControlId::opt4, ControlId::opt3}) {
    HWND option = control(id);
    SetWindowLongPtrW(option, GWL_STYLE, GetWindowLongPtrW(option, GWL_STYLE) & ~WS_TABSTOP);
  }
}

void Win32FrmLotto::OnCommand(int id, int notification) {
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

void Win32FrmLotto::OnScroll(int request, int thumb) {
  HWND bar = control(ControlId::hsbHowMany);
  // A locked scroll bar moves for no request; the handler puts back what moved
  // its thumb all the same (SBM_SETPOS sets even a disabled one).
  if (!IsWindowEnabled(bar)) return form_.hsbHowMany_Change();
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, SB_CTL, &info);
  int to = info.nPos;
  switch (request) {
    case SB_LINELEFT:
      to -= kHowManyScroll.small_change;
      break;
    case SB_LINERIGHT:
      to += kHowManyScroll.small_change;
      break;
    case SB_PAGELEFT:
      to -= kHowManyScroll.large_change;
      break;
    case SB_PAGERIGHT:
      to += kHowManyScroll.large_change;
      break;
    case SB_LEFT:
      to = info.nMin;
      break;
    case SB_RIGHT:
      to = info.nMax;
      break;
    case SB_THUMBTRACK:
      // The thumb is being dragged: the Value follows it, Scroll reports it.
      if (drag_start_ < 0) drag_start_ = info.nPos;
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
      return;
  }
  to = std::max(info.nMin, std::min(info.nMax, to));
  if (to == info.nPos) return;  // at either end an arrow changes nothing
  SetScrollPos(bar, SB_CTL, to, TRUE);
  form_.hsbHowMany_Change();
}

// The picture at the client area's top-left corner, at its own size in twips:
// at 96 DPI pixel for pixel, drawn straight from the program's resources at
// every paint (a copy in the screen's pixels would hold another megabyte to
// spare a tenth of a millisecond per paint). For a screen of another DPI it is
// scaled once, so that each paint is a plain copy and not a halftoning.
SIZE Win32FrmLotto::PictureSize() const {
  // The picture's pixels are the design's, at its twips to the pixel.
  return {TwipsToPixelsAtDpi(flag_.width * kTwipsPerPixel, layout_dpi_),
          TwipsToPixelsAtDpi(flag_.height * kTwipsPerPixel, layout_dpi_)};
}

void Win32FrmLotto::PreparePicture(HDC screen) {
  if (scaled_picture_) DeleteObject(scaled_picture_);
  scaled_picture_ = nullptr;
  picture_dpi_ = layout_dpi_;
  const SIZE size = PictureSize();
  if (!flag_ || (size.cx == flag_.width && size.cy == flag_.height)) return;
  scaled_picture_ = CreateCompatibleBitmap(screen, size.cx, size.cy);
  if (!scaled_picture_) return;
  HDC to = CreateCompatibleDC(screen);
  HGDIOBJ before = SelectObject(to, scaled_picture_);
  DrawBuiltInPicture(to, flag_, size);
  SelectObject(to, before);
  DeleteDC(to);
}

void Win32FrmLotto::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  if (picture_dpi_ != layout_dpi_) PreparePicture(dc);
  if (scaled_picture_) {
    // Only what needs repainting.
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ before = SelectObject(source, scaled_picture_);
    const RECT& r = paint.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source, r.left, r.top, SRCCOPY);
    SelectObject(source, before);
    DeleteDC(source);
  } else if (flag_) {
    // The paint's clipping keeps it to what needs repainting.
    DrawBuiltInPicture(dc, flag_, PictureSize());
  } else {
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, white_);
  }
  EndPaint(hwnd_, &paint);
}

const ControlDesign* Win32FrmLotto::DesignOfChild(HWND child) const {
  const int id = GetDlgCtrlID(child);
  if (id >= kFirstRowId && id < kFirstMenuId) return &DesignOf(ControlId::lblSet);
  for (const ControlDesign& d : kControlDesigns) {
    if (ControlIdOf(d.id) == id) return &d;
  }
  return nullptr;
}

void Win32FrmLotto::DrawLabel(const DRAWITEMSTRUCT& item) {
  const ControlDesign* design = DesignOfChild(item.hwndItem);
  if (!design) return;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, white_);
  const std::wstring text =
      Widened(Win32Control(item.hwndItem, design->kind, design->place, layout_dpi_).Caption());
  HGDIOBJ before = font_ ? SelectObject(item.hDC, font_) : nullptr;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, design->text ? ToColorRef(*design->text) : GetSysColor(COLOR_WINDOWTEXT));
  area.left += GetSystemMetricsForDpi(SM_CXEDGE, layout_dpi_);
  const UINT align = design->align == TextAlign::kCentre ? DT_CENTER : DT_LEFT;
  DrawTextW(item.hDC, text.c_str(), int(text.size()), &area,
            align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (before) SelectObject(item.hDC, before);
}

LRESULT Win32FrmLotto::ColoursOf(UINT message, HWND child, HDC dc) {
  const ControlDesign* design = DesignOfChild(child);
  if (!design || !design->back) {
    return DefWindowProcW(hwnd_, message, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(child));
  }
  // White is the one back colour of the design.
  SetBkColor(dc, ToColorRef(*design->back));
  SetTextColor(dc, design->text ? ToColorRef(*design->text) : GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(white_);
}

int RunMessageLoop(const Win32FrmLotto& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.hwnd() && (TranslateAcceleratorW(window.hwnd(), window.keys(), &message) ||
                          IsDialogMessageW(window.hwnd(), &message))) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace drawmate::win32
