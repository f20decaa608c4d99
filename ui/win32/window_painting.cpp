// What the window draws itself: the flag behind the controls, the labels that
// stay readable when disabled, and the colours of the controls on white.
#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "ui/core/window_design.h"
#include "ui/win32/control_styles.h"
#include "ui/win32/frm_lotto.h"
#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {

// The picture at the client area's top-left corner, at its own size in twips:
// at 96 DPI pixel for pixel, drawn straight from the program's resources at
// every paint (a copy in the screen's pixels would hold another megabyte to
// spare a tenth of a millisecond per paint). For a screen of another DPI it is
// scaled once, so that each paint is a plain copy and not a halftoning.
SIZE frmLotto::PictureSize() const {
  // The picture's pixels are the design's, at its twips to the pixel.
  return {TwipsToPixelsAtDpi(flag_.width * kTwipsPerPixel, window_dpi_),
          TwipsToPixelsAtDpi(flag_.height * kTwipsPerPixel, window_dpi_)};
}

void frmLotto::PreparePicture(HDC screen) {
  if (scaled_picture_) DeleteObject(scaled_picture_);
  scaled_picture_ = nullptr;
  picture_dpi_ = window_dpi_;
  const SIZE size = PictureSize();
  if (!flag_ || (size.cx == flag_.width && size.cy == flag_.height)) return;
  scaled_picture_ = CreateCompatibleBitmap(screen, size.cx, size.cy);
  if (!scaled_picture_) return;
  HDC to = CreateCompatibleDC(screen);
  HGDIOBJ before = SelectObject(to, scaled_picture_);
  DrawFlagPicture(to, flag_, size);
  SelectObject(to, before);
  DeleteDC(to);
}

void frmLotto::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  if (picture_dpi_ != window_dpi_) PreparePicture(dc);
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
    DrawFlagPicture(dc, flag_, PictureSize());
  } else {
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, white_);
  }
  EndPaint(hwnd_, &paint);
}

const ControlDesign* frmLotto::DesignOfChild(HWND child) const {
  const int id = GetDlgCtrlID(child);
  if (id >= kFirstRowId && id < kFirstMenuId) return &DesignOf(ControlId::lblSet);
  for (const ControlDesign& d : kControlDesigns) {
    if (ControlIdOf(d.id) == id) return &d;
  }
  return nullptr;
}

void frmLotto::DrawLabel(const DRAWITEMSTRUCT& item) {
  const ControlDesign* design = DesignOfChild(item.hwndItem);
  if (!design) return;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, white_);
  const std::wstring text =
      Widened(Win32Control(item.hwndItem, design->kind, design->place, window_dpi_).Caption());
  HGDIOBJ before = font_ ? SelectObject(item.hDC, font_) : nullptr;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, design->text ? ToColorRef(*design->text) : GetSysColor(COLOR_WINDOWTEXT));
  area.left += GetSystemMetricsForDpi(SM_CXEDGE, window_dpi_);
  const UINT align = design->align == TextAlign::kCentre ? DT_CENTER : DT_LEFT;
  DrawTextW(item.hDC, text.c_str(), int(text.size()), &area,
            align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (before) SelectObject(item.hDC, before);
}

LRESULT frmLotto::ColoursOf(UINT message, HWND child, HDC dc) {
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

}  // namespace drawmate::win32
