// The program's one window in a web page: the flag, the how-many selector, the
// four game options, the result rows and the command buttons, with its menus,
// built as DOM elements inside the page's host element. The elements come from
// the design's tables and every notification goes to the window's behaviour
// (FrmLottoHandlers), which it shares with the desktop windows.
//
//   frmLotto window(source, printer, platform);   // in <div id="drawmate">
//   window.MaxID;                                 // the rows on show
//
// Each element's id is its control's or menu item's design name; row k of the
// label array is "lblSet_k". One window to a page: it takes the page's input.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random_source.h"
#include "print/print_job.h"
#include "ui/core/frm_lotto_handlers.h"
#include "ui/web/web_control.h"

namespace drawmate {

class frmLotto final : private FormToolkit {
 public:
  frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
           const char* host_id = "drawmate");
  ~frmLotto() override;
  frmLotto(const frmLotto&) = delete;
  frmLotto& operator=(const frmLotto&) = delete;

 private:
  FrmLottoHandlers form_;

 public:
  // Between handlers: the number of result rows on show, and the index of the
  // row that the next AddRow fills.
  std::int16_t& MaxID = form_.MaxID;

  bool IsPrintingOn() { return form_.IsPrintingOn(); }
  const PrintJob& printJob() const { return form_.printJob(); }

  // Where Form_Load put the window, in twips.
  float Left() const { return left_; }
  float Top() const { return top_; }
  // The twips to a CSS pixel the window is laid out at, and whether it stands
  // in one column (a viewport narrower than the design).
  double LayoutTwipsPerPixel() const { return twips_per_pixel_; }
  bool InOneColumn() const { return column_; }

  // A notification of the page (ui/web/page_events.h).
  void Notify(int event, int argument);

 private:
  void CreateControls();
  void CreateMenus();
  // Lays the window out at the ratio its fonts ask, or smaller, with smaller
  // fonts, where the viewport cannot hold it; in one column on a viewport
  // narrower than the design.
  void FitToThePage();
  double TwipsPerPixelTextNeeds() const;
  void TellTheGames();

  // FormToolkit.
  Control& Find(ControlId id) override { return *controls_[static_cast<std::size_t>(id)]; }
  MenuItem& Find(MenuId id) override { return *menu_items_[static_cast<std::size_t>(id)]; }
  Control& Row(int k) override { return *rows_[static_cast<std::size_t>(k)]; }
  Control& LoadRow(int k) override;
  void UnloadRow(int k) override;
  TwipSize WindowOuterSize() const override;
  double TwipsPerPixel() const override { return twips_per_pixel_; }
  void SetWindowTop(float twips) override;
  void SetWindowLeft(float twips) override;
  void ShowMessage(const Message& message) override;
  void ShowBusy(bool busy) override;
  void SetClipboardText(const std::string& text) override;

  std::array<std::unique_ptr<web::WebControl>, kControlCount> controls_;
  std::array<std::unique_ptr<web::WebMenuItem>, kMenuCount> menu_items_;
  std::vector<web::WebControl*> rows_;  // row 0 is the design's lblSet
  std::vector<std::unique_ptr<web::WebControl>> loaded_rows_;
  double twips_per_pixel_ = kTwipsPerPixel;
  bool column_ = false;
  float left_ = 0;
  float top_ = 0;
};

}  // namespace drawmate
