// The window's controls and menus, made from the design's tables, and the
// result rows that a run loads and Clear unloads.
#include <array>

#include "base/wide_text_windows.h"
#include "ui/core/window_design.h"
#include "ui/win32/control_styles.h"
#include "ui/win32/frm_lotto.h"
#include "ui/win32/resource_ids.h"

namespace drawmate::win32 {

void frmLotto::CreateMenus() {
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

void frmLotto::CreateControls() {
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
    const PixelRect at = PixelsOf(d->place.left, d->place.top, d->place, window_dpi_);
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
        std::make_unique<Win32Control>(child, d->kind, d->place, window_dpi_);
  }
  rows_.push_back(controls_[static_cast<std::size_t>(ControlId::lblSet)].get());
  KeepOptionsOffTheTabOrder();
}

Control& frmLotto::LoadRow(int k) {
  const Win32Control& model = *rows_[0];
  const ControlDesign& d = DesignOf(ControlId::lblSet);
  DWORD style = static_cast<DWORD>(GetWindowLongPtrW(model.hwnd(), GWL_STYLE)) & ~DWORD{WS_VISIBLE};
  const TwipRect place{int(model.Left()), int(model.Top()), d.place.width, d.place.height};
  const PixelRect at = PixelsOf(place.left, place.top, place, window_dpi_);
  HWND child = CreateWindowExW(
      0, L"STATIC", Widened(model.Caption()).c_str(), style, at.x, at.y, at.width, at.height, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstRowId + k)), instance_, nullptr);
  // Drawn by the window, as row 0 is: no font of its own.
  auto row = std::make_unique<Win32Control>(child, d.kind, place, window_dpi_);
  rows_.push_back(row.get());
  loaded_rows_.push_back(std::move(row));
  return *rows_.back();
}

void frmLotto::UnloadRow(int k) {
  const auto index = static_cast<std::size_t>(k);
  DestroyWindow(rows_[index]->hwnd());
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  loaded_rows_.erase(loaded_rows_.begin() + static_cast<std::ptrdiff_t>(index - 1));
}

// The button control gives a checked radio button a tab stop; the option
// buttons are reached by their access keys and the mouse, never by Tab.
void frmLotto::KeepOptionsOffTheTabOrder() {
  for (const GameOption& o : kGameOptions) {
    HWND option = control(o.option);
    SetWindowLongPtrW(option, GWL_STYLE, GetWindowLongPtrW(option, GWL_STYLE) & ~WS_TABSTOP);
  }
}

}  // namespace drawmate::win32
